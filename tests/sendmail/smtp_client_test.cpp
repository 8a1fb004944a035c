// The SMTP client against the aiosmtpd test server: delivery in clear, with
// STARTTLS and with implicit TLS, each login method (CRAM-SHA1 by the
// client's own exchange), and every way a mail must not go out (no STARTTLS
// offered, untrusted or foreign certificate, TLS 1.1 only, refused
// recipient, wrong password, a login the server does not offer, header
// injection).
#include "sendmail/mail_message.h"
#include "sendmail/smtp_client.h"
#include "support/scoped_env.h"
#include "support/smtp_test_server.h"
#include "support/wait_for.h"

#include <QTemporaryDir>

#include <future>

namespace {

// Runs real transfers against local test servers and checks them from both ends: Send drives one
// client to its end and reduces it to an Outcome, while the server's event log and parsed messages
// show what arrived. The fixture sets the certificate bundle in the environment before a client
// starts. Only one transfer may run at a time across clients, so several tests also check that the
// busy state is lifted afterwards. The closing tests cover header texts, addresses and the
// quoted-printable encoder without a server.
struct Outcome {
  bool Started = false;
  bool Sent = false;
  QString Error;
};

// A message that is valid as it stands, with no login or TLS type set, so that each test changes
// just what it is about.
TSmtpMessage Message(int Port) {
  TSmtpMessage message;
  message.Host = QStringLiteral("127.0.0.1");
  message.Port = Port;
  message.Sender = QStringLiteral("backup@kovra.test");
  message.Receiver = QStringLiteral("admin@kovra.test");
  message.Subject = QStringLiteral("Plain subject");
  message.FromName = QStringLiteral("Backup Box");
  message.HtmlBody = QStringLiteral("<p>Hello</p>");
  return message;
}

// Blocks until the transfer is over. If Start refuses, there is nothing to wait for, and only the
// error text is read. Otherwise the callback fulfils the promise, Join follows, and the result is
// read last.
Outcome Send(const TSmtpMessage &Message) {
  TSmtpClient client;
  std::promise<void> done;
  Outcome outcome;
  outcome.Started = client.Start(Message, [&done] { done.set_value(); });
  if (outcome.Started) {
    // The client's own limit ends every transfer; this only keeps a broken
    // build from hanging the suite.
    if (done.get_future().wait_for(std::chrono::seconds(60)) != std::future_status::ready)
      ADD_FAILURE() << "the transfer did not end";
    // The callback refers to done, which is declared after client and so destroyed before it.
    // Joining first makes sure the transfer no longer touches the promise.
    client.Join();
  }
  outcome.Sent = client.Sent();
  outcome.Error = client.ErrorText();
  return outcome;
}

class SmtpClientTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(TestCertificates::Instance().Ready()); }
  // Member initialisers run before SetUp, so the variable is already set when a test starts its
  // client.
  ScopedEnv bundle_{"KOVRA_CA_BUNDLE", TestCertificates::Instance().CaFile()};
};

TEST_F(SmtpClientTest, PlainDeliveryGreetsWithTheHostNameAndBuildsAValidMessage) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  TSmtpMessage message = Message(server.Port());
  // Not ASCII and too long for one encoded word, so the subject has to be encoded and folded, then
  // come back as one text.
  message.Subject = QStringLiteral("Rapport du 13/12/2026 – sauvegarde «Documents» terminée "
                                   "avec succès, aucune erreur signalée");
  message.FromName = QStringLiteral("Sicherung Müller \"Büro\"");
  message.HtmlBody =
      QStringLiteral("<p>Grüße – ✓</p>\r\n.\r\n<p>") + QString(200, u'x') + QStringLiteral("</p>");
  const Outcome outcome = Send(message);
  ASSERT_TRUE(outcome.Sent) << outcome.Error.toStdString();

  const QList<QJsonObject> greetings = server.Events("ehlo");
  ASSERT_FALSE(greetings.isEmpty());
  EXPECT_EQ(greetings.first().value("name").toString(), SmtpGreetingName());
  // The greeting must not be filled from the sender's display name, which is free text.
  EXPECT_NE(SmtpGreetingName(), message.FromName);

  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].value("mail_from").toString(), "backup@kovra.test");
  EXPECT_EQ(messages[0].value("rcpt").toArray(), QJsonArray{"admin@kovra.test"});
  EXPECT_FALSE(messages[0].value("tls").toBool());
  const QJsonObject parsed = messages[0].value("message").toObject();
  EXPECT_EQ(parsed.value("subject").toString(), message.Subject);
  // The quotes inside the name come back with backslashes, because the name travels as a quoted
  // string.
  EXPECT_EQ(parsed.value("from").toString(),
            QStringLiteral("\"Sicherung Müller \\\"Büro\\\"\" <backup@kovra.test>"));
  EXPECT_EQ(parsed.value("to").toString(), "admin@kovra.test");
  EXPECT_FALSE(parsed.value("date").toString().isEmpty());
  EXPECT_TRUE(parsed.value("message_id").toString().endsWith("@" + SmtpGreetingName() + ">"));
  // Exactly one, since a header added both by the message builder and by the transport would be
  // counted twice.
  EXPECT_EQ(parsed.value("mime_version_count").toInt(), 1);
  // 7-bit transport: every byte ASCII, no line beyond the limit.
  EXPECT_TRUE(parsed.value("seven_bit").toBool());
  EXPECT_LE(parsed.value("longest_line").toInt(), 998);
  EXPECT_EQ(parsed.value("html_encoding").toString(), "quoted-printable");
  EXPECT_EQ(parsed.value("html_charset").toString(), "utf-8");
  // A line holding one dot survives the transfer (dot stuffing).
  EXPECT_EQ(parsed.value("html").toString().replace("\r\n", "\n").toStdString(),
            QString(message.HtmlBody).replace("\r\n", "\n").toStdString());
}

TEST_F(SmtpClientTest, AttachmentsArriveByNameInBase64) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  QTemporaryDir dir;
  const QString first = dir.filePath("Profile log for Daily.html");
  const QString second = dir.filePath("Profile log for Büro.html");
  // 3000 bytes run through all 256 values at least eleven times, so NUL, CR, LF and bytes above
  // 127 all have to survive.
  QByteArray binary;
  for (int i = 0; i < 3000; ++i)
    binary.append(char(i % 256));
  for (const auto &[name, bytes] :
       {std::pair{first, QByteArray("<p>log</p>\r\n")}, std::pair{second, binary}}) {
    // The file is closed at the end of each pass, so its content is on disk before the client
    // reads it.
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  TSmtpMessage message = Message(server.Port());
  message.Attachments = {first, second};
  const Outcome outcome = Send(message);
  ASSERT_TRUE(outcome.Sent) << outcome.Error.toStdString();
  // value(0) gives an empty object if no message arrived, so the size check below fails cleanly
  // instead of indexing into an empty list.
  const QJsonArray attachments =
      server.Messages().value(0).value("message").toObject().value("attachments").toArray();
  ASSERT_EQ(attachments.size(), 2);
  EXPECT_EQ(attachments[0].toObject().value("filename").toString(), "Profile log for Daily.html");
  EXPECT_EQ(attachments[1].toObject().value("filename").toString(), "Profile log for Büro.html");
  EXPECT_EQ(attachments[0].toObject().value("encoding").toString(), "base64");
  EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject().value("data").toString().toLatin1()),
            QByteArray("<p>log</p>\r\n"));
  EXPECT_EQ(QByteArray::fromBase64(attachments[1].toObject().value("data").toString().toLatin1()),
            binary);
}

// Delivery over TLS and every login method the client maps to libcurl.
TEST_F(SmtpClientTest, EncryptedDeliveryAndLogins) {
  struct Case {
    const char *Name;
    const char *Mode;
    TSmtpSslType Ssl;
    TSmtpAuthType Auth;
    const char *Mechanism; // expected AUTH event, nullptr: none
  };
  // Each row pairs a server mode with the matching client setting, so every one must deliver. The
  // CRAM-SHA1 rows repeat all three link types because that login runs through the client's own
  // exchange.
  const Case cases[] = {
      {"STARTTLS without login", "starttls", smtpTlsExplicit, smtpAuthNone, nullptr},
      {"STARTTLS PLAIN", "starttls", smtpTlsExplicit, smtpAuthPlain, "PLAIN"},
      {"STARTTLS LOGIN", "starttls", smtpTlsExplicit, smtpAuthLogin, "LOGIN"},
      {"STARTTLS CRAM-MD5", "starttls", smtpTlsExplicit, smtpAuthCramMD5, "CRAM-MD5"},
      {"implicit TLS without login", "implicit", smtpTlsImplicit, smtpAuthNone, nullptr},
      {"implicit TLS LOGIN", "implicit", smtpTlsImplicit, smtpAuthLogin, "LOGIN"},
      {"implicit TLS XOAUTH2 bearer", "implicit", smtpTlsImplicit, smtpAuthXOAuth2, "XOAUTH2"},
      {"clear text PLAIN", "plain", smtpTlsNone, smtpAuthPlain, "PLAIN"},
      {"clear text CRAM-MD5", "plain", smtpTlsNone, smtpAuthCramMD5, "CRAM-MD5"},
      {"STARTTLS CRAM-SHA1", "starttls", smtpTlsExplicit, smtpAuthCramSha1, "CRAM-SHA1"},
      {"implicit TLS CRAM-SHA1", "implicit", smtpTlsImplicit, smtpAuthCramSha1, "CRAM-SHA1"},
      {"clear text CRAM-SHA1", "plain", smtpTlsNone, smtpAuthCramSha1, "CRAM-SHA1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // A new server for each row, so the counts of messages and logins below belong to this row
    // alone.
    SmtpTestServer server;
    SmtpTestServer::Options options;
    options.Mode = QLatin1String(c.Mode);
    // The euro sign and the space check that the password reaches the server unchanged, whichever
    // encoding the login method wraps it in.
    options.Auth = QStringLiteral("mailer:s3cr€t pass");
    ASSERT_TRUE(server.Start(options));
    TSmtpMessage message = Message(server.Port());
    message.SSLType = c.Ssl;
    message.AuthType = c.Auth;
    message.Username = QStringLiteral("mailer");
    message.Password = QStringLiteral("s3cr€t pass");
    const Outcome outcome = Send(message);
    EXPECT_TRUE(outcome.Sent) << outcome.Error.toStdString();
    const QList<QJsonObject> messages = server.Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].value("tls").toBool(), c.Ssl != smtpTlsNone);
    const QList<QJsonObject> logins = server.Events("auth");
    // The server has an account and the message carries a name and password in these rows too, yet
    // without a login method none of it may be sent.
    if (c.Mechanism == nullptr) {
      EXPECT_TRUE(logins.isEmpty());
      continue;
    }
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].value("mechanism").toString(), QLatin1String(c.Mechanism));
    EXPECT_TRUE(logins[0].value("ok").toBool());
    EXPECT_TRUE(messages[0].value("authenticated").toBool());
  }
}

// With STARTTLS the greeting after the handshake is encrypted, and the
// credentials are only sent after it (also by the client's own exchange).
TEST_F(SmtpClientTest, StartTlsComesBeforeTheLogin) {
  // One login made by libcurl and one by the client's own exchange; both must keep the same order.
  for (const TSmtpAuthType auth : {smtpAuthPlain, smtpAuthCramSha1}) {
    SCOPED_TRACE(int(auth));
    SmtpTestServer server;
    SmtpTestServer::Options options;
    options.Mode = QStringLiteral("starttls");
    options.Auth = QStringLiteral("mailer:pw");
    ASSERT_TRUE(server.Start(options));
    TSmtpMessage message = Message(server.Port());
    message.SSLType = smtpTlsExplicit;
    message.AuthType = auth;
    message.Username = QStringLiteral("mailer");
    message.Password = QStringLiteral("pw");
    ASSERT_TRUE(Send(message).Sent);
    QStringList sequence;
    for (const QJsonObject &event : server.Events())
      sequence << event.value("event").toString() +
                      (event.value("tls").toBool() ? QStringLiteral("+tls") : QString());
    // The client greets in clear, greets again after the handshake, logs in and then sends the
    // data. The auth entry has no "+tls" suffix, so its place after "ehlo+tls" is what shows that
    // the login came after encryption.
    EXPECT_EQ(sequence, QStringList({"ehlo", "ehlo+tls", "auth", "data+tls"}));
  }
}

// The client's own CRAM-SHA1 exchange sends the message as libcurl would:
// every part arrives, and a line of one dot survives.
TEST_F(SmtpClientTest, CramSha1DeliversTheWholeMessage) {
  SmtpTestServer server;
  SmtpTestServer::Options options;
  options.Auth = QStringLiteral("mailer:pw");
  ASSERT_TRUE(server.Start(options));
  QTemporaryDir dir;
  const QString attachment = dir.filePath("Profile log for Büro.html");
  QByteArray bytes;
  // A period of 251 does not line up with power-of-two blocks: losing 256 bytes would shift the
  // pattern by 5 and show up in the comparison.
  for (int i = 0; i < 10000; ++i)
    bytes.append(char(i % 251));
  QFile file(attachment);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  // This QFile lives until the end of the test, so it has to be closed here for the buffered bytes
  // to be on disk before Send reads them.
  file.close();
  TSmtpMessage message = Message(server.Port());
  message.AuthType = smtpAuthCramSha1;
  message.Username = QStringLiteral("mailer");
  message.Password = QStringLiteral("pw");
  message.Subject = QStringLiteral("Sicherung «Büro» beendet");
  // Lines of one and two dots must neither end the data early nor lose a dot, and the run of 300
  // letters needs soft line breaks.
  message.HtmlBody = QStringLiteral("<p>Grüße</p>\r\n.\r\n..\r\n<p>") + QString(300, u'y') +
                     QStringLiteral("</p>");
  message.Attachments = {attachment};
  const Outcome outcome = Send(message);
  ASSERT_TRUE(outcome.Sent) << outcome.Error.toStdString();
  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].value("authenticated").toBool());
  const QJsonObject parsed = messages[0].value("message").toObject();
  EXPECT_EQ(parsed.value("subject").toString(), message.Subject);
  EXPECT_TRUE(parsed.value("seven_bit").toBool());
  EXPECT_LE(parsed.value("longest_line").toInt(), 998);
  EXPECT_EQ(parsed.value("html").toString().replace("\r\n", "\n").toStdString(),
            QString(message.HtmlBody).replace("\r\n", "\n").toStdString());
  const QJsonArray attachments = parsed.value("attachments").toArray();
  ASSERT_EQ(attachments.size(), 1);
  EXPECT_EQ(attachments[0].toObject().value("filename").toString(), "Profile log for Büro.html");
  EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject().value("data").toString().toLatin1()),
            bytes);
}

// A server that does not offer CRAM-SHA1 refuses it: no mail, and the
// error says so.
TEST_F(SmtpClientTest, CramSha1NotOfferedIsRefused) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  TSmtpMessage message = Message(server.Port());
  message.AuthType = smtpAuthCramSha1;
  message.Username = QStringLiteral("mailer");
  message.Password = QStringLiteral("pw");
  const Outcome outcome = Send(message);
  EXPECT_FALSE(outcome.Sent);
  // The error has to name the method, so that the user can tell a missing login method from a
  // wrong password.
  EXPECT_TRUE(outcome.Error.contains("CRAM-SHA1")) << outcome.Error.toStdString();
  EXPECT_TRUE(server.Messages().isEmpty());
}

// A server that goes silent during the client's own exchange: Abort ends
// the transfer, and so does the time limit.
TEST_F(SmtpClientTest, CramSha1ExchangeEndsOnAbortAndOnTheTimeLimit) {
  // The first pass ends the transfer from outside, the second lets the time limit of 3000 ms do
  // it.
  for (const bool abort : {true, false}) {
    SCOPED_TRACE(abort);
    SmtpTestServer server;
    SmtpTestServer::Options options;
    options.Auth = QStringLiteral("mailer:pw");
    options.StallAuth = true;
    ASSERT_TRUE(server.Start(options));
    TSmtpMessage message = Message(server.Port());
    message.AuthType = smtpAuthCramSha1;
    message.Username = QStringLiteral("mailer");
    message.Password = QStringLiteral("pw");
    TSmtpClient client;
    // Set only in the second pass, so that in the first it is Abort and not this short limit that
    // ends the transfer.
    if (!abort)
      client.SetTimeLimitMs(3000);
    std::promise<void> ended;
    ASSERT_TRUE(client.Start(message, [&ended] { ended.set_value(); }));
    if (abort) {
      // Waits until the server has gone silent in the middle of the login. An earlier Abort could
      // hit the connection phase and miss the exchange under test.
      ASSERT_TRUE(
          testsupport::WaitForFileContent(server.EventLogPath(), [](const QByteArray &Events) {
            return Events.contains("auth-stalled");
          }));
      client.Abort();
      // A wait of zero seconds: by the time Abort returns, the end callback must already have run.
      EXPECT_EQ(ended.get_future().wait_for(std::chrono::seconds(0)), std::future_status::ready);
      EXPECT_EQ(client.ErrorText(), "The transfer was stopped");
    } else {
      ASSERT_EQ(ended.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
      // As in Send, the client is joined before its result is read.
      client.Join();
      EXPECT_EQ(client.ErrorText(), "The SMTP server did not answer in time");
    }
    EXPECT_FALSE(client.Sent());
    EXPECT_FALSE(MailSendBusy());
  }
}

// Every case in which no mail may leave, and nothing may be delivered.
TEST_F(SmtpClientTest, NoMailWhenTheLinkOrTheServerIsNotAsRequired) {
  struct Case {
    const char *Name;
    const char *Mode;
    // Which certificate the server shows: a good one, one from an unknown issuer, or one for
    // another host.
    const char *Certificate;
    TSmtpSslType Ssl;
    TSmtpAuthType Auth;
    const char *Password;
    bool RefuseRecipient;
  };
  // Each row has one thing wrong and the rest right. The password is "pw", which the server
  // accepts, except in the two rows about a wrong password.
  const Case cases[] = {
      // Explicit TLS never falls back to clear text, with or without a login.
      {"no STARTTLS offered", "plain", "server", smtpTlsExplicit, smtpAuthNone, "pw", false},
      {"no STARTTLS offered, login", "plain", "server", smtpTlsExplicit, smtpAuthPlain, "pw",
       false},
      {"untrusted certificate", "implicit", "untrusted", smtpTlsImplicit, smtpAuthNone, "pw",
       false},
      {"untrusted certificate, STARTTLS", "starttls", "untrusted", smtpTlsExplicit, smtpAuthPlain,
       "pw", false},
      {"certificate of another host", "implicit", "other", smtpTlsImplicit, smtpAuthNone, "pw",
       false},
      {"TLS 1.1 only", "tls11", "server", smtpTlsImplicit, smtpAuthNone, "pw", false},
      {"wrong password", "plain", "server", smtpTlsNone, smtpAuthLogin, "wrong", false},
      {"wrong password, CRAM-SHA1", "plain", "server", smtpTlsNone, smtpAuthCramSha1, "wrong",
       false},
      {"no STARTTLS offered, CRAM-SHA1", "plain", "server", smtpTlsExplicit, smtpAuthCramSha1, "pw",
       false},
      {"untrusted certificate, CRAM-SHA1", "implicit", "untrusted", smtpTlsImplicit,
       smtpAuthCramSha1, "pw", false},
      {"recipient refused", "plain", "server", smtpTlsNone, smtpAuthNone, "pw", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    SmtpTestServer server;
    SmtpTestServer::Options options;
    options.Mode = QLatin1String(c.Mode);
    options.Certificate = QLatin1String(c.Certificate);
    options.Auth = QStringLiteral("mailer:pw");
    options.RefuseRecipient = c.RefuseRecipient;
    ASSERT_TRUE(server.Start(options));
    TSmtpMessage message = Message(server.Port());
    message.SSLType = c.Ssl;
    message.AuthType = c.Auth;
    message.Username = QStringLiteral("mailer");
    message.Password = QLatin1String(c.Password);
    const Outcome outcome = Send(message);
    // Start accepts all these messages; the failure comes during the transfer, unlike in
    // RefusedBeforeConnecting.
    EXPECT_TRUE(outcome.Started);
    EXPECT_FALSE(outcome.Sent);
    EXPECT_FALSE(outcome.Error.isEmpty());
    // The password must not leak into the error text. In the rows where it is "wrong", this also
    // means that the message itself cannot use that word.
    EXPECT_FALSE(outcome.Error.contains(QLatin1String(c.Password)));
    EXPECT_TRUE(server.Messages().isEmpty());
    // Picks the rows where the link already fails, so no login may have been tried. "no STARTTLS
    // offered, login" is one of them: its mode is "plain", but the client asks for explicit TLS.
    // The rows left out use clear text by choice, and there a login attempt is allowed.
    if (QLatin1String(c.Mode) != QLatin1String("plain") || c.Ssl == smtpTlsExplicit) {
      EXPECT_TRUE(server.Events("auth").isEmpty());
    }
  }
}

// Refused before any connection: nothing reaches the server.
TEST_F(SmtpClientTest, RefusedBeforeConnecting) {
  // One server for all rows, because its event log must still be empty after the last of them.
  SmtpTestServer server;
  SmtpTestServer::Options options;
  options.Auth = QStringLiteral("mailer:pw");
  ASSERT_TRUE(server.Start(options));
  struct Case {
    const char *Name;
    // Spoils one field of an otherwise valid message, so a refusal can come only from that field.
    std::function<void(TSmtpMessage &)> Change;
  };
  // Ports 0 and 65536 lie just outside the valid range 1 to 65535, and a host of two blanks counts
  // as none. The recipient with CR LF would add a second RCPT TO command if it were passed on, and
  // a ">" would close the address early.
  const Case cases[] = {
      {"port -1", [](TSmtpMessage &m) { m.Port = -1; }},
      {"port 0", [](TSmtpMessage &m) { m.Port = 0; }},
      {"port 65536", [](TSmtpMessage &m) { m.Port = 65536; }},
      {"no server", [](TSmtpMessage &m) { m.Host = QStringLiteral("  "); }},
      {"recipient with CR LF",
       [](TSmtpMessage &m) { m.Receiver = QStringLiteral("a@kovra.test>\r\nRCPT TO:<b@x.test"); }},
      {"recipient with LF", [](TSmtpMessage &m) { m.Receiver = QStringLiteral("a@b.test\n"); }},
      {"sender with a tab", [](TSmtpMessage &m) { m.Sender = QStringLiteral("a@b\t.test"); }},
      {"sender with >", [](TSmtpMessage &m) { m.Sender = QStringLiteral("a@b.test> X"); }},
      {"empty recipient", [](TSmtpMessage &m) { m.Receiver.clear(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TSmtpMessage message = Message(server.Port());
    message.AuthType = smtpAuthPlain;
    message.Username = QStringLiteral("mailer");
    message.Password = QStringLiteral("pw");
    c.Change(message);
    const Outcome outcome = Send(message);
    EXPECT_FALSE(outcome.Started);
    EXPECT_FALSE(outcome.Sent);
    EXPECT_FALSE(outcome.Error.isEmpty());
  }
  EXPECT_TRUE(server.Events().isEmpty());
  // A refused Start must not leave the busy state set, or no later mail could go out.
  EXPECT_FALSE(MailSendBusy());
}

TEST_F(SmtpClientTest, RefusedConnectionEndsTheTransfer) {
  // Start still succeeds here, because the connection is tried only in the transfer; the refusal
  // arrives as its error.
  const Outcome outcome = Send(Message(ClosedPort()));
  EXPECT_TRUE(outcome.Started);
  EXPECT_FALSE(outcome.Sent);
  EXPECT_FALSE(outcome.Error.isEmpty());
  EXPECT_FALSE(MailSendBusy());
}

TEST_F(SmtpClientTest, OneMailAtATimeAndAbortEndsASilentTransfer) {
  // Gives no answer, so the first transfer stays open for as long as the test needs it.
  SilentSocket silent;
  ASSERT_GT(silent.Port(), 0);
  TSmtpClient first;
  std::promise<void> ended;
  ASSERT_TRUE(first.Start(Message(silent.Port()), [&ended] { ended.set_value(); }));
  // Checked without any wait: the busy state must be set by the time Start returns.
  EXPECT_TRUE(MailSendBusy());

  TSmtpClient second;
  // Another client object is refused too, so the limit is not kept per client. The empty callback
  // is enough, as no transfer begins.
  EXPECT_FALSE(second.Start(Message(silent.Port()), [] {}));
  EXPECT_FALSE(second.ErrorText().isEmpty());

  first.Abort();
  EXPECT_EQ(ended.get_future().wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_FALSE(first.Sent());
  EXPECT_FALSE(MailSendBusy());
}

TEST(MailHeaderTest, TextsAndAddresses) {
  // Plain ASCII passes through unencoded.
  EXPECT_EQ(EncodeMailHeaderText("Kovra Rizero - Report of 1/2/26 3:04 PM"),
            QByteArray("Kovra Rizero - Report of 1/2/26 3:04 PM"));
  // Line breaks never reach a header line as such.
  const QByteArray injected = EncodeMailHeaderText("Hi\r\nBcc: x@y.test");
  // A line feed may be present only if the text also holds CR LF followed by a space, which is how
  // a header line is folded.
  EXPECT_FALSE(injected.contains('\n') && !injected.contains("\r\n "));
  EXPECT_TRUE(injected.startsWith("=?UTF-8?B?"));
  // 40 euro signs are 120 bytes in UTF-8. A word of 75 characters spends 12 on its frame, which
  // leaves room for 60 of base64, or 45 bytes, so at least three words are needed.
  for (const QByteArray &word : EncodeMailHeaderText(QString(40, QChar(0x20AC))).split('\n'))
    EXPECT_LE(word.trimmed().size(), 75);

  // Without a name there is only the address in angle brackets, with no empty quotes in front.
  EXPECT_EQ(FormatMailbox("", "a@b.test"), QByteArray("<a@b.test>"));
  EXPECT_EQ(FormatMailbox("Back \\ up", "a@b.test"), QByteArray("\"Back \\\\ up\" <a@b.test>"));
  EXPECT_EQ(CleanMailAddress("  a@b.test "), "a@b.test");
  // Blanks around an address are trimmed, but a line break makes the whole address invalid, even
  // at the very end where trimming would have hidden it.
  EXPECT_EQ(CleanMailAddress("a@b.test\r\n"), "");
  EXPECT_EQ(CleanMailAddress("a@b.test\r\nX"), "");
  // 0x7f is a control character that a check for codes below 0x20 would miss.
  EXPECT_EQ(CleanMailAddress(QString("a") + QChar(0x7f) + "@b.test"), "");
  EXPECT_FALSE(SmtpGreetingName().isEmpty());
  // The name is a single argument of the greeting command, and a blank would split it.
  EXPECT_FALSE(SmtpGreetingName().contains(' '));
}

} // namespace

namespace {

TEST(MailMessageTest, QuotedPrintableKeepsLinesShortSevenBitAndFreeOfLeadingDots) {
  struct Case {
    QByteArray Text;
    QByteArray Encoded;
  };
  // Blanks and tabs are encoded at the end of a line, where a transport might strip them. Only the
  // first dot of a line becomes =2E, so ".." gives "=2E." and the dot in "x." stays. A lone CR is
  // encoded as data, while a lone LF counts as a line end and becomes CR LF. The literal with "e"
  // is split because \x9f would otherwise take the letter as another hex digit.
  const Case cases[] = {
      {"a=b", "a=3Db"},
      {"Gr\xc3\xbc\xc3\x9f"
       "e",
       "Gr=C3=BC=C3=9Fe"},
      {"end \r\nnext\t", "end=20\r\nnext=09"},
      {".\r\n..\r\nx.", "=2E\r\n=2E.\r\nx."},
      {"a\rb", "a=0Db"},
      {"one\ntwo", "one\r\ntwo"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(QuotedPrintable(c.Text), c.Encoded) << c.Text.toStdString();

  // A long line breaks softly; no line grows past 76 characters or starts
  // with a dot, and the text comes back whole.
  const QByteArray longLine = QByteArray(74, 'x') + "..." + QByteArray(200, '=') + "\xc3\xa4";
  // The 74 letters put the three dots right where the first soft break falls, so a continuation
  // line could begin with one. The 200 equals signs grow to 600 characters, which tests that no
  // break lands inside an escape.
  const QByteArray encoded = QuotedPrintable(longLine);
  QByteArray decoded;
  // Splitting at LF leaves the CR on each line; it is removed first so that the limit of 76 counts
  // the text alone.
  for (const QByteArray &line : encoded.split('\n')) {
    const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
    EXPECT_LE(text.size(), 76);
    EXPECT_FALSE(text.startsWith('.'));
    // The cast is needed where char is signed: there 0xC3 would be negative and pass as smaller
    // than 128.
    for (const char c : text)
      EXPECT_TRUE(uchar(c) < 128);
    // A closing "=" marks a soft break and is dropped. It cannot be confused with data, since an
    // encoded equals sign ends in "D". The input has no line break of its own, so the pieces are
    // joined directly.
    decoded += text.endsWith('=') ? text.chopped(1) : text;
  }
  QByteArray plain;
  for (qsizetype i = 0; i < decoded.size(); ++i)
    if (decoded.at(i) == '=') {
      // Reads the two hex digits after the sign: "3D" is 61, the equals sign itself. Together with
      // the loop's own step, the i += 2 below moves past all three characters.
      plain += char(decoded.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      plain += decoded.at(i);
    }
  EXPECT_EQ(plain, longLine);
}

} // namespace
