// The report mail after "-runprofile ... -exit", through the built main
// program, the built mail sender and the loopback SMTP server: the close's
// save of the settings must leave the report keys alone until the mail
// sender has taken them, so every mail carries its attachment and its
// profile list, try after try.
#include "program_fixture.h"
#include "shared/scrambler.h"
#include "support/smtp_test_server.h"
#include "support/wait_for.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>

namespace {

// The processes of Program whose environment holds Entry ("NAME=value").
QList<pid_t> ProcessesOf(const QString &Program, const QByteArray &Entry) {
  QList<pid_t> pids;
  const QString wanted = QFileInfo(Program).canonicalFilePath();
  for (const QString &name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const pid_t pid = name.toInt(&number);
    if (!number || QFileInfo("/proc/" + name + "/exe").canonicalFilePath() != wanted)
      continue;
    QFile environ("/proc/" + name + "/environ");
    if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(Entry))
      pids << pid;
  }
  return pids;
}

QByteArray MailSection(int Port) {
  const auto s = [](const QString &Text) {
    return ScrambleText(Text, ScramblerKey(), 0, 5).toLatin1();
  };
  return "[settings]\r\nlanguage=1\r\n[mail]\r\nnotenabled=1\r\nnotonlyonerrors=0\r\nnotemail=" +
         s("admin@kovra.test") + "\r\nnotsmtp=" + s("127.0.0.1") +
         "\r\nnotport=" + s(QString::number(Port)) +
         "\r\nnotsenderemail=" + s("backup@kovra.test") + "\r\nnotsendername=" + s("Backup") +
         "\r\nnotauthtype=0\r\nnotssltype=0\r\n";
}

TEST_F(ProgramTest, TheReportMailAfterExitKeepsItsAttachmentTryAfterTry) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  ASSERT_TRUE(WriteBytes(UserSettings() + "settings.dat", MailSection(server.Port())));
  const QString source = Path("source/");
  ASSERT_TRUE(WriteBytes(source + "file.txt", "data"));
  ASSERT_TRUE(WriteProfiles(QStringLiteral("[Daily]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F5}"
                                           "\r\nsourcedir=%1\r\ndestinationdir=%2\r\n"
                                           "copymode=_Mirroring\r\n")
                                .arg(source, Path("destination/"))));
  const QString report = UserSettings() + "Profile log for Daily.html";

  for (int attempt = 1; attempt <= 5; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Daily", "-nopreview", "-exit"}), 0);
    // The mail sender runs on after the main program: wait for its mail,
    // then for its end (it has then deleted the report and taken the keys).
    ASSERT_TRUE(testsupport::WaitForFileContent(
        server.EventLogPath(),
        [&](const QByteArray &Events) { return Events.count("\"event\": \"data\"") >= attempt; }))
        << ReadText(UserSettings() + "settings.dat").toStdString();
    for (const pid_t pid : ProcessesOf(KOVRA_SEND_MAIL_PROGRAM,
                                       "XDG_CONFIG_HOME=" + QFile::encodeName(Path("config"))))
      ASSERT_TRUE(testsupport::WaitForProcessEnd(pid));
    EXPECT_TRUE(ReadText(UserSettings() + "settings.dat").contains("emailreportfilepath=\r\n"))
        << ReadText(UserSettings() + "settings.dat").toStdString()
        << ReadText(UserSettings() + "logs/system/exceptions.log").toStdString()
        << ReadText(SystemLog()).toStdString();

    const QJsonObject mail = server.Messages().value(attempt - 1).value("message").toObject();
    const QJsonArray attachments = mail.value("attachments").toArray();
    ASSERT_EQ(attachments.size(), 1) << QJsonDocument(mail).toJson().toStdString();
    EXPECT_EQ(attachments[0].toObject().value("filename").toString(), "Profile log for Daily.html");
    EXPECT_TRUE(mail.value("html").toString().contains("<i>Daily</i>"));
    EXPECT_FALSE(QFileInfo::exists(report));
  }
}

// Waits for the Count-th mail, then for every mail sender of this test to
// end (it has then deleted the report files it attached).
void WaitForMailsAndSenders(const SmtpTestServer &Server, int Count, const QByteArray &Config) {
  ASSERT_TRUE(testsupport::WaitForFileContent(Server.EventLogPath(), [&](const QByteArray &Events) {
    return Events.count("\"event\": \"data\"") >= Count;
  }));
  for (const pid_t pid : ProcessesOf(KOVRA_SEND_MAIL_PROGRAM, "XDG_CONFIG_HOME=" + Config))
    ASSERT_TRUE(testsupport::WaitForProcessEnd(pid));
}

TEST_F(ProgramTest, AQueueSendsOneMailWithEveryProfilesReportAndLeavesNoReportFile) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  ASSERT_TRUE(WriteBytes(UserSettings() + "settings.dat", MailSection(server.Port())));
  // Names with a comma, names in other scripts, names the clean-up makes
  // equal; the last four form a group, whose profiles run in one pass.
  const QStringList names{"One", "A, B", "日本", "中文", "x/y", "x:y", "G1", "G2", "G3", "G4"};
  QString profiles;
  for (int i = 0; i < names.size(); ++i) {
    const QString source = Path(QStringLiteral("source%1/").arg(i));
    ASSERT_TRUE(WriteBytes(source + "file.txt", "data"));
    profiles += QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E%2}\r\n"
                               "sourcedir=%3\r\ndestinationdir=%4\r\ncopymode=_SimpleCopy\r\n%5")
                    .arg(names[i])
                    .arg(i, 3, 10, QLatin1Char('0'))
                    .arg(source, Path(QStringLiteral("destination%1/").arg(i)),
                         i >= 6 ? QStringLiteral("group=Four\r\n") : QString());
  }
  ASSERT_TRUE(WriteProfiles(profiles));
  const QByteArray config = QFile::encodeName(Path("config"));

  const struct {
    QStringList Queue;
    bool HandedOver; // to an instance started without a run of its own
    QString Group;   // run as this group instead of by name
    int Copied;      // files the queue copies
  } cases[] = {
      {{"日本", "中文", "A, B"}, false, {}, 3},
      {{"x/y", "x:y", "One"}, true, {}, 3},
      {{"G1", "G2", "G3", "G4"}, false, "Four", 4},
      // Run again, the queues find nothing to copy; each profile still
      // sends its report and is named in the mail.
      {{"日本", "中文", "A, B"}, false, {}, 0},
      {{"G1", "G2", "G3", "G4"}, false, "Four", 0},
  };
  int mails = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Queue.join(" | ").toStdString());
    const QStringList args = (c.Group.isEmpty() ? QStringList{"-runprofile"} + c.Queue
                                                : QStringList{"-rungroup", c.Group}) +
                             QStringList{"-nopreview", "-exit"};
    if (c.HandedOver) {
      QProcess first;
      const TEndsInOrder guard{first};
      Prepare(first, KOVRA_MAIN_PROGRAM, {});
      first.start();
      ASSERT_TRUE(WaitForSocket(first));
      EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, args), 0);
      // The request asked for "-exit": the instance ends after its queue.
      ASSERT_TRUE(first.waitForFinished(180000));
    } else {
      EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, args), 0) << ReadText(SystemLog()).toStdString();
    }
    ++mails;
    WaitForMailsAndSenders(server, mails, config);
    // One mail for the queue, with one report for each of its profiles.
    const QList<QJsonObject> messages = server.Messages();
    ASSERT_EQ(messages.size(), mails);
    const QJsonObject mail = messages.last().value("message").toObject();
    const QJsonArray attachments = mail.value("attachments").toArray();
    // Each report holds its own profile's run, one block, also in a group,
    // whose profiles share one pass of the queue; a name keeps every
    // character a file name can hold.
    QMap<QString, QString> files;
    for (const QJsonValue &attachment : attachments) {
      const QString report = QString::fromUtf8(
          QByteArray::fromBase64(attachment.toObject().value("data").toString().toLatin1()));
      EXPECT_EQ(report.count("<!-- START LOG"), 1) << report.toStdString();
      files.insert(attachment.toObject().value("filename").toString(), report);
    }
    EXPECT_EQ(attachments.size(), c.Queue.size()) << QJsonDocument(mail).toJson().toStdString();
    EXPECT_EQ(files.size(), c.Queue.size()) << "every report its own file";
    for (const QString &name : c.Queue) {
      if (name.contains(QRegularExpression("[,/:]")))
        continue;
      const QString file = "Profile log for " + name + ".html";
      EXPECT_TRUE(files.contains(file)) << QStringList(files.keys()).join(" | ").toStdString();
      EXPECT_TRUE(files.value(file).contains("</b></span>: " + name.toHtmlEscaped() + "</span>"))
          << name.toStdString();
    }
    for (const QString &name : c.Queue)
      EXPECT_TRUE(mail.value("html").toString().contains(name.toHtmlEscaped()))
          << name.toStdString();
    // Its summary counts the files the queue copied.
    const QRegularExpressionMatch processed =
        QRegularExpression("Processed data: <b>(\\d+)</b>").match(mail.value("html").toString());
    ASSERT_TRUE(processed.hasMatch()) << mail.value("html").toString().toStdString();
    EXPECT_EQ(processed.captured(1).toInt(), c.Copied);
    EXPECT_TRUE(QDir(UserSettings()).entryList({"Profile log for*"}).isEmpty())
        << QDir(UserSettings()).entryList().join(' ').toStdString();
  }
}

} // namespace
