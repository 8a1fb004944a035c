// The program body: in process with the start-up's questions answered by
// the test, and the built program run out of process in report mode from a
// portable program folder.
#include "sendmail/mail_language.h"
#include "sendmail/sendmail_program.h"
#include "shared/scrambler.h"
#include "shared/version_block.h"
#include "startup/startup_fixture.h"
#include "support/program_environment.h"
#include "support/smtp_test_server.h"

#include <QProcessEnvironment>

namespace {

// Builds the text of a settings.dat. The address, server, port and sender fields are scrambled,
// while the switches, the language and the report keys stay plain. The fixed counts, 3 copied and
// 1 error, end up in the mail's body, where the out-of-process test looks for the 1.
QByteArray MailSettings(int Port, bool Enabled, int Language, const QString &ReportFiles) {
  const auto s = [](const QString &Text) {
    return ScrambleText(Text, ScramblerKey(), 0, 5).toLatin1();
  };
  return "[settings]\r\nlanguage=" + QByteArray::number(Language) +
         "\r\n[mail]\r\nnotenabled=" + (Enabled ? "1" : "0") +
         "\r\nnotemail=" + s("admin@kovra.test") + "\r\nnotsmtp=" + s("127.0.0.1") +
         "\r\nnotport=" + s(QString::number(Port)) +
         "\r\nnotsenderemail=" + s("backup@kovra.test") + "\r\nnotsendername=" + s("Backup") +
         "\r\nnotauthtype=0\r\nnotssltype=0\r\nemailreportprofilelist=Daily\r\n"
         "emailreportfilepath=" +
         ReportFiles.toUtf8() + "\r\nemailreportcopycount=3\r\nemailreportcopyingerrors=1\r\n";
}

TEST(SendMailProgram, ReportModeNeedsExactlyTheOneSwitch) {
  const struct {
    QStringList Params;
    bool Report;
  } cases[] = {
      {{"-sendreport"}, true},       {{" -SENDREPORT "}, true},
      {{"-SendReport"}, true},       {{}, false},
      {{"-sendreport", "x"}, false}, {{"x", "-sendreport"}, false},
      {{"sendreport"}, false},       {{"/sendreport"}, false},
      {{"-sendreports"}, false},
  };
  // Blanks around the switch and its letter case do not matter, so " -SENDREPORT " counts. A
  // second parameter before or after it, a missing dash or one letter more makes the call an
  // ordinary one.
  for (const auto &c : cases)
    EXPECT_EQ(IsReportModeCall(c.Params), c.Report) << c.Params.join('|').toStdString();
}

class SendMailProgramTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    // With the marker in place the start-up has no question to ask. The test of the cancelled
    // start-up removes it again to get one.
    ASSERT_TRUE(WriteFile(Marker(), "\r\n"));
    ASSERT_TRUE(server_.Start({}));
    report_ = PortableFolder() + "Profile log for Daily.html";
    ASSERT_TRUE(WriteFile(report_, "<p>log</p>"));
  }
  // The mail sender's language outlives a single test, and the French case switches it, so English
  // is set again here for the tests that follow.
  void TearDown() override {
    ApplyMailSenderLanguage(1);
    StartUpTest::TearDown();
  }
  // Runs the program body in this process with the Params the test has set and returns its exit
  // code. The real services stay in use except for the dialogs and the window.
  int Run() {
    // Cleared for each call, because one test runs the program twice and must see the window open
    // both times.
    windowShown_ = false;
    TSendMailServices services = SendMailCoreServices(Path("program/kovra-send-mail"));
    services.StartUpDialogs = &Dialogs;
    // Stands in for the settings window: it only notes the call and returns 0 at once, which is
    // the exit code the window test then expects.
    services.RunSettingsWindow = [this] {
      windowShown_ = true;
      return 0;
    };
    return SendMailProgramMain(services);
  }

  SmtpTestServer server_;
  QString report_;
  bool windowShown_ = false;
};

TEST_F(SendMailProgramTest, ReportSwitchSendsTheReportInTheStoredLanguage) {
  ASSERT_TRUE(
      WriteFile(PortableFolder() + "settings.dat", MailSettings(server_.Port(), true, 2, report_)));
  Params = {" -SendReport "};
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(windowShown_);
  const QList<QJsonObject> messages = server_.Messages();
  ASSERT_EQ(messages.size(), 1);
  const QJsonObject mail = messages[0].value("message").toObject();
  // The French wording can only come from language=2 in settings.dat, since the fixture leaves
  // English behind after each test.
  EXPECT_TRUE(mail.value("subject").toString().startsWith("Kovra Rizero - Rapport du "));
  EXPECT_EQ(mail.value("attachments").toArray().size(), 1);
  EXPECT_FALSE(QFile::exists(report_));
}

TEST_F(SendMailProgramTest, NotificationsOffSendNothing) {
  ASSERT_TRUE(WriteFile(PortableFolder() + "settings.dat",
                        MailSettings(server_.Port(), false, 1, report_)));
  Params = {"-sendreport"};
  // Nothing to send is no failure: the exit code is 0, as after a sent mail, and the report file
  // stays.
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(windowShown_);
  EXPECT_TRUE(server_.Messages().isEmpty());
  EXPECT_TRUE(QFile::exists(report_));
}

TEST_F(SendMailProgramTest, AnyOtherCommandLineOpensTheWindow) {
  ASSERT_TRUE(
      WriteFile(PortableFolder() + "settings.dat", MailSettings(server_.Port(), true, 1, report_)));
  for (const QStringList &params : {QStringList{"-sendreport", "x"}, QStringList{}}) {
    Params = params;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(windowShown_);
  }
  EXPECT_TRUE(server_.Messages().isEmpty());
  EXPECT_TRUE(QFile::exists(report_));
}

TEST_F(SendMailProgramTest, CancelledStartUpEndsWithOneAndSendsNothing) {
  // A settings folder beside the program without the marker: the start-up
  // asks, and the user cancels.
  ASSERT_TRUE(QFile::remove(Marker()));
  ASSERT_TRUE(
      WriteFile(PortableFolder() + "settings.dat", MailSettings(server_.Port(), true, 1, report_)));
  Dialogs.Answers = {mrCancel};
  Params = {"-sendreport"};
  // The cancelled question ends the program with 1 before either path is taken, so neither mail
  // nor window follows although the switch was given.
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Dialogs.Asked.size(), 1);
  EXPECT_FALSE(windowShown_);
  EXPECT_TRUE(server_.Messages().isEmpty());
  EXPECT_TRUE(QFile::exists(report_));
}

// The built program, as the main program starts it.
TEST(SendMailProgramFile, ReportModeOutOfProcess) {
  const QString program = QStringLiteral(KOVRA_SEND_MAIL_PROGRAM);
  EXPECT_FALSE(GetFileVersionValue(program, "FileVersion", true).isEmpty());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("program/");
  ASSERT_TRUE(QDir().mkpath(folder + "Kovra"));
  ASSERT_TRUE(QFile::copy(program, folder + "kovra-send-mail"));
  // The copy has to be executable like the built program, or the start below fails.
  ASSERT_TRUE(QFile(folder + "kovra-send-mail").setPermissions(QFile::permissions(program)));
  ASSERT_TRUE(WriteFile(folder + "portable", "\r\n"));
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  const QString report = folder + "Kovra/Profile log for Daily.html";
  ASSERT_TRUE(WriteFile(report, "<p>log</p>"));
  ASSERT_TRUE(
      WriteFile(folder + "Kovra/settings.dat", MailSettings(server.Port(), true, 1, report)));

  QProcess process;
  process.setProcessEnvironment(testsupport::ProgramEnvironment(dir.path()));
  process.setWorkingDirectory(dir.path());
  // The timeout command ends a hanging program after 60 seconds with an exit code other than 0.
  // The 90 seconds waited below are longer, so that the command acts first and no process is left
  // running.
  process.start("timeout", {"60", folder + "kovra-send-mail", "-SENDREPORT"});
  ASSERT_TRUE(process.waitForFinished(90000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].value("message").toObject().value("html").toString().contains(
      "  Errors: <b>1</b><br />"));
  EXPECT_FALSE(QFile::exists(report));
}

} // namespace
