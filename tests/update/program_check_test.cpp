// The built main program's automatic update check, out of process against
// the fake update service: a check that fell due while the program was
// closed is made soon after the start, and the next one is set an interval
// ahead.
#include "update/update_fixture.h"

#include "shared/clock.h"
#include "support/hermetic_program.h"
#include "support/wait_for.h"

#include <QProcess>

class UpdateProgramCheckTest : public UpdateTest {
protected:
  // The built main program, portable in the test's program folder with
  // Settings as its "settings.dat"; its path.
  QString InstallPortableProgram(const QString &Settings) {
    const QString program = ProgramFolder() + "kovra";
    EXPECT_TRUE(QFile::copy(KOVRA_MAIN_PROGRAM, program));
    EXPECT_TRUE(
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(WriteFile(ProgramFolder() + "portable", "\r\n"));
    EXPECT_TRUE(WriteFile(ProgramFolder() + "Kovra/settings.dat", Settings.toUtf8()));
    return program;
  }
};

TEST_F(UpdateProgramCheckTest, OverdueCheckRunsSoonAfterTheStart) {
  const QString root = Path("run-root");
  ASSERT_TRUE(testsupport::MakeHermeticFolders(root));
  // Checks every 7 days, the last one due three weeks ago; the service is
  // closed, so the check ends with its first answer.
  const QString program =
      InstallPortableProgram(QStringLiteral("[settings]\r\nlanguage=1\r\nautoupdaterenabled=1"
                                            "\r\nautoupdatercheckinterval=7\r\n"
                                            "autoupdaternextcheck=2026-01-02T03:04:05.000Z"
                                            "\r\n[update]\r\nupdateurl=%1\r\n")
                                 .arg(Service.Url()));
  const QString settings = ProgramFolder() + "Kovra/settings.dat";
  Service.Answer("check-updates-open", "1");

  QProcess running;
  testsupport::PrepareHermeticProgram(running, root, program, {});
  running.start();
  ASSERT_TRUE(running.waitForStarted());
  const bool checked =
      testsupport::WaitForFileContent(Service.RequestLogPath(), [](const QByteArray &Log) {
        return Log.contains("check-updates-open");
      });
  const TDateTime checkedBy = Clock::Now();
  EXPECT_EQ(testsupport::RunHermeticProgram(root, program, {"-exit"}), 0);
  EXPECT_TRUE(running.waitForFinished(testsupport::kWaitLimitMs));
  ASSERT_TRUE(checked) << "no check was made";

  const TMemIniFile ini(settings, true);
  const TDateTime next = ini.ReadISO8601("settings", "autoupdaternextcheck", 0);
  EXPECT_GE(next, checkedBy + 6.9);
  EXPECT_LE(next, Clock::Now() + 7.1);
}

// "-checkforupdates" behind a network's login page (every address answers
// with status 200 and a page of its own) or a service that answers nothing:
// the program tells the user that the update server could not be found,
// never that it is being maintained, which only the service's own answer
// says.
TEST_F(UpdateProgramCheckTest, ALoginPageIsNoMaintenance) {
  const QString root = Path("run-root");
  ASSERT_TRUE(testsupport::MakeHermeticFolders(root));
  const QString program = InstallPortableProgram(
      QStringLiteral("[settings]\r\nlanguage=1\r\n[update]\r\nupdateurl=%1\r\n")
          .arg(Service.Url()));
  struct Case {
    const char *Name;
    QString Answer;
    const char *Told;
  };
  const Case cases[] = {
      {"a login page",
       "<!DOCTYPE html>\n<html><head><title>Hotel WiFi</title></head><body><form "
       "action=\"/login\"><input name=\"room\"></form></body></html>\n",
       "Update server could not be found"},
      {"an empty answer", "", "Update server could not be found"},
      {"the service closed", "1", "The server is currently being maintained"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Service.Answer("check-updates-open", c.Answer);
    QProcess running;
    testsupport::PrepareHermeticProgram(running, root, program, {"-checkforupdates"});
    running.setProcessChannelMode(QProcess::SeparateChannels);
    running.setReadChannel(QProcess::StandardError);
    running.start();
    ASSERT_TRUE(running.waitForStarted());
    QByteArray errors;
    while (!errors.contains("Update server could not be found") &&
           !errors.contains("The server is currently being maintained") &&
           running.waitForReadyRead(testsupport::kWaitLimitMs))
      errors += running.readAllStandardError();
    EXPECT_EQ(testsupport::RunHermeticProgram(root, program, {"-exit"}), 0);
    EXPECT_TRUE(running.waitForFinished(testsupport::kWaitLimitMs));
    errors += running.readAllStandardError();
    EXPECT_TRUE(errors.contains(c.Told)) << errors.toStdString();
  }
}
