// The SMTP client on libcurl's multi interface. The worker thread polls the
// transfer in steps that Abort can cut short (curl_multi_wakeup), so the
// caller can stop a silent server and then safely delete the attachments.
// Credentials go only into libcurl's options, or for CRAM-SHA1 (which
// libcurl lacks) into the one digest this client computes itself; no error
// text built here carries them. For CRAM-SHA1 libcurl still makes the
// connection, with its TLS, certificate checks and STARTTLS, and stops
// after the greeting (connect-only); the login and the mail then go over
// that connection from here.
#include "sendmail/smtp_client.h"

#include "language/sendmail_strings.h"
#include "language/text_format.h"
#include "sendmail/mail_message.h"
#include "shared/http_object.h"

#include <QElapsedTimer>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSysInfo>

#include <curl/curl.h>
#include <poll.h>

namespace {

std::atomic<int> RunningMails{0};

// SMTP allows 512 bytes a reply line and servers keep well within a few
// dozen lines a reply (the EHLO list). A reply far beyond that comes from a
// broken or hostile server: the transfer ends there, rather than holding
// whatever the server goes on sending.
constexpr qsizetype kMaxReplyLine = 2048;
constexpr qsizetype kMaxReply = 64 * 1024;

QString ReplyTooLongText() {
  return MailSenderGeneralStrings()->ServerReplyTooLong;
}

// libcurl hands each reply line of its own SMTP exchange to the header
// function, whole (it clips a line past its buffer itself and holds no more
// of it); a reply past the limits stops the transfer. libcurl also stops by
// itself once it has counted 300 KiB of replies (some builds count a line
// by the bytes read with it, and stop long before a reply reaches the limit
// here): a transfer that failed after more reply bytes than a reply may
// hold failed on a reply too long as well.
struct TReplyGuard {
  qsizetype Reply = 0;
  bool TooLong = false;
};

size_t CheckReplyLine(char *Data, size_t Size, size_t Count, void *Guard) {
  auto *guard = static_cast<TReplyGuard *>(Guard);
  const auto length = static_cast<qsizetype>(Size * Count);
  guard->Reply += length;
  if (length > kMaxReplyLine || guard->Reply > kMaxReply) {
    guard->TooLong = true;
    return 0;
  }
  // A reply's last line has no "-" after its code.
  if (length < 4 || Data[3] != '-')
    guard->Reply = 0;
  return Size * Count;
}

// Releases every libcurl object of one transfer on every path.
struct TCurlTransfer {
  CURL *Easy = nullptr;
  CURLM *Multi = nullptr;
  CURLU *Url = nullptr;
  curl_slist *Recipients = nullptr;
  bool Added = false;

  ~TCurlTransfer() {
    if (Added)
      curl_multi_remove_handle(Multi, Easy);
    curl_easy_cleanup(Easy);
    curl_multi_cleanup(Multi);
    curl_url_cleanup(Url);
    curl_slist_free_all(Recipients);
  }
};

bool IsPrintableAscii(const QString &Text) {
  for (const QChar c : Text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e)
      return false;
  return true;
}

// The length of the longest start of Bytes, at most Max bytes, that ends on
// a UTF-8 character boundary.
qsizetype Utf8Cut(const QByteArray &Bytes, qsizetype From, qsizetype Max) {
  qsizetype end = std::min(Bytes.size(), From + Max);
  while (end < Bytes.size() && end > From && (uchar(Bytes.at(end)) & 0xC0) == 0x80)
    --end;
  return end - From;
}

const char *LoginOptions(TSmtpAuthType Type) {
  switch (Type) {
  case smtpAuthPlain:
    return "AUTH=PLAIN";
  case smtpAuthLogin:
    return "AUTH=LOGIN";
  case smtpAuthCramMD5:
    return "AUTH=CRAM-MD5";
  case smtpAuthNtlm:
    return "AUTH=NTLM";
  case smtpAuthAutoSelect:
    return "AUTH=*";
  case smtpAuthXOAuth2:
    return "AUTH=XOAUTH2";
  case smtpAuthOAuthBearer:
    return "AUTH=OAUTHBEARER";
  default:
    return nullptr;
  }
}

} // namespace

TSmtpAuthType SmtpAuthTypeFromOrdinal(int Ordinal) {
  return Ordinal >= 0 && Ordinal < SmtpAuthTypeCount ? TSmtpAuthType(Ordinal) : smtpAuthNone;
}

TSmtpSslType SmtpSslTypeFromOrdinal(int Ordinal) {
  return Ordinal >= 0 && Ordinal < SmtpSslTypeCount ? TSmtpSslType(Ordinal) : smtpTlsNone;
}

bool MailSendBusy() {
  return RunningMails.load() > 0;
}

QByteArray EncodeMailHeaderText(const QString &Text) {
  if (IsPrintableAscii(Text))
    return Text.toLatin1();
  // 45 bytes give 60 Base64 characters: each word stays within 75.
  const QByteArray bytes = Text.toUtf8();
  QByteArray result;
  for (qsizetype from = 0; from < bytes.size();) {
    qsizetype length = Utf8Cut(bytes, from, 45);
    if (length <= 0)
      length = std::min<qsizetype>(45, bytes.size() - from);
    if (!result.isEmpty())
      result += "\r\n ";
    result += "=?UTF-8?B?" + bytes.mid(from, length).toBase64() + "?=";
    from += length;
  }
  return result;
}

QByteArray FormatMailbox(const QString &Name, const QString &Address) {
  const QByteArray address = "<" + Address.toUtf8() + ">";
  if (Name.trimmed().isEmpty())
    return address;
  if (IsPrintableAscii(Name)) {
    QString quoted = Name;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return "\"" + quoted.toLatin1() + "\" " + address;
  }
  return EncodeMailHeaderText(Name) + " " + address;
}

QString CleanMailAddress(const QString &Address) {
  // Only blanks are trimmed: a line break at either end is refused like one
  // inside.
  qsizetype first = 0;
  qsizetype last = Address.size();
  while (first < last && Address.at(first) == QLatin1Char(' '))
    ++first;
  while (last > first && Address.at(last - 1) == QLatin1Char(' '))
    --last;
  const QString address = Address.mid(first, last - first);
  for (const QChar c : address)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSpace() || c == QLatin1Char('<') ||
        c == QLatin1Char('>'))
      return QString();
  return address;
}

QString SmtpGreetingName() {
  static const QRegularExpression hostName(
      QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*"
                     "[A-Za-z0-9])?)*$"));
  const QString name = QSysInfo::machineHostName();
  return hostName.match(name).hasMatch() ? name : QStringLiteral("localhost");
}

TSmtpClient::TSmtpClient() {
  EnsureCurlInitialised();
}

TSmtpClient::~TSmtpClient() {
  Abort();
}

QString TSmtpClient::ErrorText() const {
  std::lock_guard lock(FMutex);
  return FErrorText;
}

void TSmtpClient::SetError(const QString &Text) {
  std::lock_guard lock(FMutex);
  FErrorText = Text;
}

bool TSmtpClient::Start(const TSmtpMessage &Message, std::function<void()> Finished,
                        QObject *Context) {
  Join();
  FWorkerThread = std::thread::id();
  FSent = false;
  FAbort = false;
  SetError(QString());

  TSmtpMessage message = Message;
  message.Sender = CleanMailAddress(Message.Sender);
  message.Receiver = CleanMailAddress(Message.Receiver);
  if (message.Receiver.isEmpty() || message.Sender.isEmpty()) {
    SetError(MailSenderGeneralStrings()->InvalidAddress);
    return false;
  }
  if (message.Port < 1 || message.Port > 65535) {
    SetError(FormatText(MailSenderGeneralStrings()->InvalidPort, {message.Port}));
    return false;
  }
  if (message.Host.trimmed().isEmpty()) {
    SetError(MailSenderGeneralStrings()->NoSmtpServer);
    return false;
  }
  int expected = 0;
  if (!RunningMails.compare_exchange_strong(expected, 1)) {
    SetError(MailSenderGeneralStrings()->AnotherMailBeingSent);
    return false;
  }
  FTask = RunOnWorker(
      Context,
      [this, message] {
        FWorkerThread = std::this_thread::get_id();
        Run(message);
        RunningMails = 0;
      },
      [Finished = std::move(Finished)] {
        if (Finished)
          Finished();
      });
  if (!FTask.Refused())
    return true;
  RunningMails = 0;
  SetError(MailSenderGeneralStrings()->NoThread);
  return false;
}

void TSmtpClient::Abort() {
  FAbort = true;
  {
    std::lock_guard lock(FMutex);
    if (FMulti != nullptr)
      curl_multi_wakeup(static_cast<CURLM *>(FMulti));
  }
  Join();
}

void TSmtpClient::Join() {
  if (FWorkerThread.load() != std::this_thread::get_id())
    FTask.WaitForFinished();
}

namespace {

// The conversation after a connect-only transfer: commands and the
// server's replies over libcurl's connection (and its TLS), each wait cut
// into short polls so Abort and the time limit end it promptly.
class TSmtpConversation {
public:
  TSmtpConversation(CURL *Easy, const std::atomic<bool> &Abort, const QElapsedTimer &Clock,
                    int LimitMs)
      : FEasy(Easy), FAbort(Abort), FClock(Clock), FLimitMs(LimitMs) {
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(Easy, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK)
      FSocket = socket;
  }

  bool Send(const QByteArray &Bytes) {
    qsizetype from = 0;
    while (from < Bytes.size()) {
      if (!Going())
        return false;
      size_t sent = 0;
      const CURLcode result =
          curl_easy_send(FEasy, Bytes.constData() + from, size_t(Bytes.size() - from), &sent);
      if (result == CURLE_AGAIN) {
        if (!Wait(POLLOUT))
          return false;
        continue;
      }
      if (result != CURLE_OK)
        return Fail(QString::fromUtf8(curl_easy_strerror(result)));
      from += qsizetype(sent);
    }
    return true;
  }

  // The next reply: its code (0 when none came) and its text, the lines of
  // a reply of several lines joined by blanks. A server that keeps sending
  // cannot keep the reply going past the limits, the time limit or a stop:
  // each turn checks them, and only the bytes that came since the last turn
  // are searched for the line's end.
  int Reply(QByteArray &Text) {
    Text.clear();
    qsizetype replyBytes = 0;
    for (;;) {
      // A CR at the end of the bytes searched before may begin the CR LF.
      const qsizetype end = FBuffer.indexOf("\r\n", std::max<qsizetype>(FSearched - 1, 0));
      if (end >= 0) {
        const QByteArray line = FBuffer.left(end);
        FBuffer.remove(0, end + 2);
        FSearched = 0;
        replyBytes += end + 2;
        if (end + 2 > kMaxReplyLine || replyBytes > kMaxReply) {
          Fail(ReplyTooLongText());
          return 0;
        }
        const bool last = line.size() < 4 || line.at(3) != '-';
        Text += (Text.isEmpty() ? QByteArray() : QByteArray(" ")) + line.mid(4).trimmed();
        if (last) {
          bool ok = false;
          const int code = line.left(3).toInt(&ok);
          return ok ? code : 0;
        }
        continue;
      }
      FSearched = FBuffer.size();
      if (FBuffer.size() > kMaxReplyLine) {
        Fail(ReplyTooLongText());
        return 0;
      }
      if (!Going())
        return 0;
      char data[4096];
      size_t received = 0;
      const CURLcode result = curl_easy_recv(FEasy, data, sizeof data, &received);
      if (result == CURLE_AGAIN) {
        if (!Wait(POLLIN))
          return 0;
        continue;
      }
      if (result != CURLE_OK || received == 0) {
        Fail(MailSenderGeneralStrings()->ServerClosedConnection);
        return 0;
      }
      FBuffer.append(data, qsizetype(received));
    }
  }

  // Sends a command and checks the reply's code; a refusal names the step.
  bool Command(const QByteArray &Line, std::initializer_list<int> Accepted, const QString &Step,
               QByteArray *Text = nullptr) {
    if (!Send(Line + "\r\n"))
      return false;
    QByteArray reply;
    const int code = Reply(reply);
    if (Text != nullptr)
      *Text = reply;
    if (code == 0)
      return false;
    for (const int accepted : Accepted)
      if (code == accepted)
        return true;
    return Fail(QStringLiteral("%1: %2 %3").arg(Step).arg(code).arg(QString::fromUtf8(reply)));
  }

  QString ErrorText() const { return FError; }

private:
  bool Fail(const QString &Text) {
    if (FError.isEmpty())
      FError = Text;
    return false;
  }

  // False (with the reason) once the transfer is stopped or the time is up.
  bool Going() {
    if (FAbort)
      return Fail(MailSenderGeneralStrings()->TransferStopped);
    if (FClock.elapsed() >= FLimitMs)
      return Fail(MailSenderGeneralStrings()->ServerDidNotAnswer);
    return true;
  }

  // Waits until the socket is ready for Events, the transfer is stopped or
  // the time is up.
  bool Wait(short Events) {
    if (FSocket == CURL_SOCKET_BAD)
      return Fail(MailSenderGeneralStrings()->ConnectionGone);
    for (;;) {
      if (!Going())
        return false;
      const qint64 left = FLimitMs - FClock.elapsed();
      pollfd wait{int(FSocket), Events, 0};
      const int ready = ::poll(&wait, 1, int(std::min<qint64>(left, 100)));
      if (ready > 0)
        return true;
      if (ready < 0 && errno != EINTR)
        return Fail(MailSenderGeneralStrings()->ConnectionFailed);
    }
  }

  CURL *FEasy;
  const std::atomic<bool> &FAbort;
  const QElapsedTimer &FClock;
  const int FLimitMs;
  curl_socket_t FSocket = CURL_SOCKET_BAD;
  QByteArray FBuffer;
  // The start of FBuffer searched for a line's end without finding one.
  qsizetype FSearched = 0;
  QString FError;
};

size_t ReadMessage(char *Data, size_t Size, size_t Count, void *Source) {
  const qint64 read = static_cast<TMailMessageSource *>(Source)->Read(Data, qint64(Size * Count));
  return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

} // namespace

int TSmtpClient::PerformTransfer(void *Easy, void *Multi) {
  auto *curl = static_cast<CURL *>(Easy);
  auto *multi = static_cast<CURLM *>(Multi);
  {
    std::lock_guard lock(FMutex);
    FMulti = multi;
  }
  int running = 1;
  while (running > 0 && !FAbort) {
    if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0 || FAbort)
      break;
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  {
    std::lock_guard lock(FMutex);
    FMulti = nullptr;
  }
  CURLcode result = CURLE_FAILED_INIT;
  int left = 0;
  while (CURLMsg *msg = curl_multi_info_read(multi, &left))
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl)
      result = msg->data.result;
  return int(result);
}

void TSmtpClient::Run(const TSmtpMessage &Message) {
  QElapsedTimer clock;
  clock.start();
  TMailMessageSource source;
  if (!source.Open(Message)) {
    SetError(source.ErrorText());
    return;
  }
  TCurlTransfer t;
  t.Easy = curl_easy_init();
  t.Multi = curl_multi_init();
  t.Url = curl_url();
  if (t.Easy == nullptr || t.Multi == nullptr || t.Url == nullptr) {
    SetError(MailSenderGeneralStrings()->MailSetUpFailed);
    return;
  }
  CURL *curl = t.Easy;

  // The URL's path is the name the client greets with.
  QString host = Message.Host.trimmed();
  if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
    host = QLatin1Char('[') + host + QLatin1Char(']');
  const bool implicitTls = Message.SSLType == smtpTlsImplicit;
  if (curl_url_set(t.Url, CURLUPART_SCHEME, implicitTls ? "smtps" : "smtp", 0) != CURLUE_OK ||
      curl_url_set(t.Url, CURLUPART_HOST, host.toUtf8().constData(), 0) != CURLUE_OK ||
      curl_url_set(t.Url, CURLUPART_PORT, QByteArray::number(Message.Port).constData(), 0) !=
          CURLUE_OK ||
      curl_url_set(t.Url, CURLUPART_PATH, ("/" + SmtpGreetingName()).toUtf8().constData(),
                   CURLU_URLENCODE) != CURLUE_OK) {
    SetError(MailSenderGeneralStrings()->InvalidSmtpServerName);
    return;
  }
  curl_easy_setopt(curl, CURLOPT_CURLU, t.Url);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(FTimeLimitMs));
  ApplyCurlPeerVerification(curl);
  if (Message.SSLType == smtpTlsExplicit)
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (IsLoopbackHostName(host))
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  TReplyGuard replyGuard;
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CheckReplyLine);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &replyGuard);

  const bool ownLogin = Message.AuthType == smtpAuthCramSha1;
  const QByteArray username = Message.Username.toUtf8();
  const QByteArray password = Message.Password.toUtf8();
  if (ownLogin) {
    // Greeting, EHLO and STARTTLS by libcurl; no login of its own.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  } else {
    if (const char *options = LoginOptions(Message.AuthType)) {
      curl_easy_setopt(curl, CURLOPT_USERNAME, username.constData());
      curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, options);
      if (Message.AuthType == smtpAuthXOAuth2 || Message.AuthType == smtpAuthOAuthBearer)
        curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, password.constData());
      else
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = "<" + Message.Sender.toUtf8() + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    t.Recipients = curl_slist_append(nullptr, ("<" + Message.Receiver.toUtf8() + ">").constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, t.Recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
  }

  if (curl_multi_add_handle(t.Multi, curl) != CURLM_OK) {
    SetError(MailSenderGeneralStrings()->MailSetUpFailed);
    return;
  }
  t.Added = true;
  const auto result = CURLcode(PerformTransfer(curl, t.Multi));
  if (FAbort) {
    SetError(MailSenderGeneralStrings()->TransferStopped);
    return;
  }
  if (result != CURLE_OK) {
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    long replyBytes = 0;
    curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &replyBytes);
    SetError(replyGuard.TooLong || replyBytes > kMaxReply ? ReplyTooLongText()
             : !source.ErrorText().isEmpty()              ? source.ErrorText()
             : detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(result))
                                : detail);
    return;
  }
  if (!ownLogin) {
    FSent = true;
    return;
  }

  // CRAM-SHA1: the server's challenge answered with the user name and the
  // HMAC-SHA1 of the challenge keyed with the password; then the mail.
  TSmtpConversation talk(curl, FAbort, clock, FTimeLimitMs);
  const auto texts = MailSenderGeneralStrings();
  QByteArray challenge;
  QByteArray reply;
  const auto done = [&](bool Ok) {
    if (!Ok)
      SetError(talk.ErrorText());
    return Ok;
  };
  if (!done(talk.Command("AUTH CRAM-SHA1", {334}, texts->CramSha1Refused, &challenge)))
    return;
  const QByteArray digest = QMessageAuthenticationCode::hash(QByteArray::fromBase64(challenge),
                                                             password, QCryptographicHash::Sha1)
                                .toHex();
  if (!done(
          talk.Command((username + ' ' + digest).toBase64(), {235}, texts->AuthenticationFailed)) ||
      !done(talk.Command("MAIL FROM:<" + Message.Sender.toUtf8() + ">", {250},
                         texts->SenderRefused)) ||
      !done(talk.Command("RCPT TO:<" + Message.Receiver.toUtf8() + ">", {250, 251},
                         texts->RecipientRefused)) ||
      !done(talk.Command("DATA", {354}, texts->MailRefused)))
    return;
  // No line of the message starts with a dot (see TMailMessageSource).
  char buffer[16384];
  for (;;) {
    const qint64 read = source.Read(buffer, sizeof buffer);
    if (read < 0) {
      SetError(source.ErrorText());
      return;
    }
    if (read == 0)
      break;
    if (!done(talk.Send(QByteArray::fromRawData(buffer, read))))
      return;
  }
  if (!done(talk.Command(".", {250}, texts->MailRefused)))
    return;
  talk.Command("QUIT", {221}, QString());
  FSent = true;
}
