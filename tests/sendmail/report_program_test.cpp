// The built mail sender in report mode, out of process as the main program
// starts it, from a portable program folder of its own: which files a
// "settings.dat" written by someone else can get mailed and deleted, what a
// mail that fails leaves behind, servers that send a reply without end, and
// the date format of its log lines.
#include "shared/scrambler.h"
#include "support/hermetic_program.h"
#include "support/smtp_test_server.h"
#include "support/test_files.h"
#include "support/wait_for.h"

#include <QRegularExpression>

#include <unistd.h>

using testsupport::ReadFile;
using testsupport::ReadText;
using testsupport::WriteFile;

namespace {

class ReportProgramTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(Settings()));
    const QString built = QStringLiteral(KOVRA_SEND_MAIL_PROGRAM);
    ASSERT_TRUE(QFile::copy(built, Folder() + "kovra-send-mail"));
    ASSERT_TRUE(QFile(Folder() + "kovra-send-mail").setPermissions(QFile::permissions(built)));
    ASSERT_TRUE(WriteFile(Folder() + "portable", "\r\n"));
  }

  QString Path(const QString &Relative) const { return dir_.filePath(Relative); }
  QString Folder() const { return Path("program/"); }
  QString Settings() const { return Folder() + "Kovra/"; }
  QString Log(const QString &Name) const { return ReadText(Settings() + "logs/system/" + Name); }

  // Notifications on for the server at Port with the login "mailer"/"pw"
  // by the authentication of that ordinal, the report keys naming Files,
  // then Extra lines of the section "settings".
  void WriteSettings(int Port, const QString &Files, int Auth = 0,
                     const QByteArray &Extra = QByteArray()) {
    const auto s = [](const QString &Text) {
      return ScrambleText(Text, ScramblerKey(), 0, 5).toLatin1();
    };
    ASSERT_TRUE(WriteFile(
        Settings() + "settings.dat",
        "[settings]\r\nlanguage=1\r\n" + Extra + "[mail]\r\nnotenabled=1\r\nnotemail=" +
            s("admin@kovra.test") + "\r\nnotsmtp=" + s("127.0.0.1") +
            "\r\nnotport=" + s(QString::number(Port)) + "\r\nnotusername=" + s("mailer") +
            "\r\nnotpassword=" + s("pw") + "\r\nnotsenderemail=" + s("backup@kovra.test") +
            "\r\nnotauthtype=" + QByteArray::number(Auth) +
            "\r\nnotssltype=0\r\nemailreportprofilelist=Daily\r\nemailreportfilepath=" +
            Files.toUtf8() + "\r\nemailreportcopycount=1\r\nemailreportcopyingerrors=0\r\n"));
  }

  // "-sendreport"; the exit code, -1 when it did not end by itself.
  int Run() const {
    return testsupport::RunHermeticProgram(dir_.path(), Folder() + "kovra-send-mail",
                                           {"-sendreport"});
  }

  QTemporaryDir dir_;
};

QStringList AttachmentNames(const QJsonObject &Message) {
  QStringList names;
  for (const QJsonValue &attachment :
       Message.value("message").toObject().value("attachments").toArray())
    names << attachment.toObject().value("filename").toString();
  return names;
}

// A "settings.dat" handed over from elsewhere names the program's own files,
// a decoy and look-alikes: only the reports by their names, as the main
// program writes them in any language, are mailed and then deleted; each
// other entry is left alone and gets one line in the system log.
TEST_F(ReportProgramTest, OnlyReportFilesOfTheSettingsFolderAreMailedAndDeleted) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  const QString s = Settings();
  const QStringList reports{s + "Profile log for Daily.html",
                            s + QString::fromUtf8("Profilprotokoll für Büro.html")};
  const QStringList others{
      s + "profiles.dat",
      s + "decoy.txt",
      s + "Profile log for Daily.txt",
      Path("elsewhere/Profile log for Daily.html"),
      s + "logs/Profile log for Daily.html",
      s + "../Kovra/Profile log for Daily.html",
      s + "Profile log for Link.html", // a link to profiles.dat
      s + "Profile log for Hard.html", // a second name of profiles.dat
      s + "Profile log for Folder.html",
  };
  for (const QString &file : reports + others.mid(0, 5))
    ASSERT_TRUE(WriteFile(file, QFileInfo(file).fileName().toUtf8()));
  ASSERT_TRUE(QFile::link(s + "profiles.dat", s + "Profile log for Link.html"));
  ASSERT_EQ(::link(QFile::encodeName(s + "profiles.dat").constData(),
                   QFile::encodeName(s + "Profile log for Hard.html").constData()),
            0);
  ASSERT_TRUE(QDir().mkpath(s + "Profile log for Folder.html"));
  WriteSettings(server.Port(), (QStringList{others[0], others[1], s + "settings.dat", reports[0]} +
                                others.mid(2) + QStringList{reports[1]})
                                   .join(','));

  EXPECT_EQ(Run(), 0);
  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(AttachmentNames(messages[0]),
            QStringList({"Profile log for Daily.html",
                         QString::fromUtf8("Profilprotokoll für Büro.html")}));
  for (const QString &report : reports)
    EXPECT_FALSE(QFileInfo::exists(report)) << report.toStdString();
  for (const QString &file : others.mid(0, 5))
    EXPECT_EQ(ReadFile(file), QFileInfo(file).fileName().toUtf8()) << file.toStdString();
  EXPECT_TRUE(QFileInfo(s + "Profile log for Link.html").isSymLink());
  EXPECT_EQ(ReadFile(s + "Profile log for Hard.html"), "profiles.dat");
  EXPECT_TRUE(QFileInfo(s + "Profile log for Folder.html").isDir());
  const QString systemLog = Log("system.log");
  EXPECT_EQ(systemLog.count("is no report file of the settings folder"), others.size() + 1)
      << systemLog.toStdString();
  for (const QString &file : others)
    EXPECT_TRUE(systemLog.contains("\"" + file + "\"")) << file.toStdString();
  // settings.dat itself was named too: it is still there, less the report
  // keys the mail sender took after the mail.
  EXPECT_TRUE(ReadText(s + "settings.dat").contains("notenabled=1\r\n"));
  EXPECT_TRUE(ReadText(s + "settings.dat").contains("emailreportfilepath=\r\n"));
}

// A mail that could not go out keeps its reports and its report keys, and
// the system log says where the reports are; the mail sender's status says
// that it failed, and the next call sends them. Its log lines carry the
// date format the user chose for the main program.
TEST_F(ReportProgramTest, AFailedMailKeepsItsReportsForTheNextTry) {
  const QString report = Settings() + "Profile log for Daily.html";
  ASSERT_TRUE(WriteFile(report, "<p>log</p>"));
  WriteSettings(ClosedPort(), report, 0, "formatsettingsdefault=dtfUS\r\n");

  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ReadFile(report), "<p>log</p>");
  EXPECT_TRUE(ReadText(Settings() + "settings.dat").contains("emailreportfilepath=" + report));
  const QString systemLog = Log("system.log");
  EXPECT_TRUE(systemLog.contains("the report mail was not sent; its reports stay in \"" +
                                 Settings() + "\": Profile log for Daily.html"))
      << systemLog.toStdString();
  const QString exceptions = Log("exceptions.log");
  EXPECT_TRUE(exceptions.contains("the report mail was not sent")) << exceptions.toStdString();
  const QRegularExpression us(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "));
  for (const QString &line : (systemLog + "\r\n" + exceptions).split("\r\n", Qt::SkipEmptyParts))
    EXPECT_TRUE(us.match(line).hasMatch()) << line.toStdString();

  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  WriteSettings(server.Port(), report);
  EXPECT_EQ(Run(), 0);
  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(AttachmentNames(messages[0]), QStringList{"Profile log for Daily.html"});
  EXPECT_FALSE(QFileInfo::exists(report));
}

// A server that answers with a reply without end, over libcurl's exchange
// and over the mail sender's own CRAM-SHA1 login: the mail sender stops
// reading at the reply's limit and says why, long before its time limit,
// and what the server got to send stays far below what it would have sent
// to a client that kept reading.
TEST_F(ReportProgramTest, AReplyWithoutEndEndsTheMail) {
  const struct {
    const char *Flood;
    int Auth; // 1 PLAIN by libcurl, 4 CRAM-SHA1 by the mail sender
  } cases[] = {
      {"ehlo-lines", 1},
      {"auth-lines", 4},
      {"auth-noeol", 4},
  };
  const QString report = Settings() + "Profile log for Daily.html";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Flood);
    ASSERT_TRUE(WriteFile(report, "<p>log</p>"));
    QFile::remove(Settings() + "logs/system/exceptions.log");
    SmtpTestServer server;
    SmtpTestServer::Options options;
    options.Flood = QLatin1String(c.Flood);
    ASSERT_TRUE(server.Start(options));
    WriteSettings(server.Port(), report, c.Auth);

    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Log("exceptions.log").contains("The SMTP server's reply is too long."))
        << Log("exceptions.log").toStdString();
    EXPECT_TRUE(QFileInfo::exists(report));
    ASSERT_TRUE(testsupport::WaitForFileContent(
        server.EventLogPath(), [](const QByteArray &Events) { return Events.contains("flood"); }));
    const QList<QJsonObject> floods = server.Events("flood");
    ASSERT_EQ(floods.size(), 1);
    EXPECT_EQ(floods[0].value("end").toString(), "closed");
    // The kernel's socket buffers hold a few MiB of it; the rest was never
    // read.
    EXPECT_LT(floods[0].value("sent").toDouble(), 32.0 * 1024 * 1024);
  }
}

} // namespace
