// The built mail sender logs in by CRAM-SHA1, out of process as the main
// program starts it: a report mail over STARTTLS reaches the loopback
// server, which checks the login's digest.
#include "shared/scrambler.h"
#include "support/program_environment.h"
#include "support/scoped_env.h"
#include "support/smtp_test_server.h"
#include "support/test_files.h"

#include <QProcess>

namespace {

// Copies the built program into a temporary folder together with its own settings, runs it once as
// a child process, and judges it from outside by its exit code and by what the server recorded.
// The server has to start before the settings are written, because they carry its port.
TEST(SendMailProgramFile, ReportMailLogsInByCramSha1) {
  ASSERT_TRUE(TestCertificates::Instance().Ready());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("program/");
  ASSERT_TRUE(QDir().mkpath(folder + "Kovra"));
  const QString program = QStringLiteral(KOVRA_SEND_MAIL_PROGRAM);
  ASSERT_TRUE(QFile::copy(program, folder + "kovra-send-mail"));
  ASSERT_TRUE(QFile(folder + "kovra-send-mail").setPermissions(QFile::permissions(program)));
  ASSERT_TRUE(testsupport::WriteFile(folder + "portable", "\r\n"));

  SmtpTestServer server;
  SmtpTestServer::Options options;
  options.Mode = QStringLiteral("starttls");
  // User name and password joined by a colon; they must match notusername and notpassword below.
  // The euro sign is not ASCII, so the digests agree only if both sides encode the password to the
  // same bytes.
  options.Auth = QStringLiteral("mailer:s3cr€t pass");
  ASSERT_TRUE(server.Start(options));
  const auto s = [](const QString &Text) {
    return ScrambleText(Text, ScramblerKey(), 0, 5).toLatin1();
  };
  // Authentication 4 is CRAM-SHA1, encryption 2 STARTTLS.
  ASSERT_TRUE(testsupport::WriteFile(
      folder + "Kovra/settings.dat",
      "[settings]\r\nlanguage=1\r\n[mail]\r\nnotenabled=1\r\nnotemail=" + s("admin@kovra.test") +
          "\r\nnotsmtp=" + s("127.0.0.1") + "\r\nnotport=" + s(QString::number(server.Port())) +
          "\r\nnotusername=" + s("mailer") + "\r\nnotpassword=" + s("s3cr€t pass") +
          "\r\nnotsenderemail=" + s("backup@kovra.test") + "\r\nnotsendername=" + s("Backup") +
          "\r\nnotauthtype=4\r\nnotssltype=2\r\nemailreportprofilelist=Daily\r\n"
          "emailreportcopycount=1\r\nemailreportcopyingerrors=0\r\n"));

  QProcessEnvironment env = testsupport::ProgramEnvironment(dir.path());
  // The child is a separate process, so the test's CA file reaches it through the environment.
  env.insert("KOVRA_CA_BUNDLE", TestCertificates::Instance().CaFile());
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(dir.path());
  // timeout ends a hanging program after 60 seconds with exit code 124, well inside the 90-second
  // wait, so a hang shows up as a wrong exit code.
  process.start("timeout", {"60", folder + "kovra-send-mail", "-sendreport"});
  ASSERT_TRUE(process.waitForFinished(90000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  const QList<QJsonObject> logins = server.Events("auth");
  // Stops the test here on an empty list, before logins[0] would read out of range.
  ASSERT_EQ(logins.size(), 1);
  EXPECT_EQ(logins[0].value("mechanism").toString(), "CRAM-SHA1");
  EXPECT_TRUE(logins[0].value("ok").toBool());
  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].value("tls").toBool());
  EXPECT_TRUE(messages[0].value("authenticated").toBool());
}

} // namespace
