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

