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
  // A portable copy of the built main program in the program folder, its
  // settings Settings (with "%1" for the service's address); its path.
  QString PortableProgram(const QString &Settings) {
    EXPECT_TRUE(testsupport::MakeHermeticFolders(Root()));
    const QString program = ProgramFolder() + "kovra";
    EXPECT_TRUE(QFile::copy(KOVRA_MAIN_PROGRAM, program));
    EXPECT_TRUE(
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(WriteFile(ProgramFolder() + "portable", "\r\n"));
    EXPECT_TRUE(WriteFile(SettingsFile(), Settings.arg(Service.Url()).toUtf8()));
    return program;
  }
  QString Root() const { return Path("run-root"); }
  QString SettingsFile() const { return ProgramFolder() + "Kovra/settings.dat"; }
};

TEST_F(UpdateProgramCheckTest, OverdueCheckRunsSoonAfterTheStart) {
  const QString root = Root();
  // Checks every 7 days, the last one due three weeks ago; the service is
  // closed, so the check ends with its first answer.
  const QString program = PortableProgram(
      "[settings]\r\nlanguage=1\r\nautoupdaterenabled=1\r\nautoupdatercheckinterval=7\r\n"
      "autoupdaternextcheck=2026-01-02T03:04:05.000Z\r\n[update]\r\nupdateurl=%1\r\n");
  ASSERT_FALSE(HasFailure());
  const QString settings = SettingsFile();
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

// "-checkforupdates" without a display, where the check finds an update:
// the notice that says so fades in on the offscreen platform, whose
// answers to the fade ("This plugin does not support setting window
// opacity", once a step) stay off the error output, which a scheduler
// mails. The start's error output holds nothing of the toolkit's.
TEST_F(UpdateProgramCheckTest, ACheckWithoutADisplayWritesNoToolkitNotices) {
  const QString root = Root();
  const QString program = PortableProgram(
      "[settings]\r\nlanguage=1\r\n[update]\r\nupdateurl=%1\r\nappplatform=x64\r\n");
  ASSERT_FALSE(HasFailure());
  const QString settings = SettingsFile();
  // The service offers another main program than the one installed.
  Service.Answer("check-updates-open", "0");
  Service.Answer("check-release-file-exists", "0");
  Service.Answer("release-file-content", "2026.12.0");
  Service.Answer("reinstall-needed-file-content", "false");
  Service.Answer("filelist-file-exists&architecture=x64", "0");
  const QByteArray offered("another main program");
  Service.Answer(
      "filelist-file-content&architecture=x64",
      QStringLiteral("kovra-x64,kovra,0,s,%1,0,%2").arg(offered.size()).arg(Md5Of(offered)));
  Service.Answer("increment-download&action=update_check", "0");

  QProcess running;
  testsupport::PrepareHermeticProgram(running, root, program, {"-checkforupdates"});
  running.setProcessChannelMode(QProcess::SeparateChannels);
  running.start();
  ASSERT_TRUE(running.waitForStarted());
  const bool checked =
      testsupport::WaitForFileContent(Service.RequestLogPath(), [](const QByteArray &Log) {
        return Log.contains("increment-download&action=update_check");
      });
  EXPECT_EQ(testsupport::RunHermeticProgram(root, program, {"-exit"}), 0);
  EXPECT_TRUE(running.waitForFinished(testsupport::kWaitLimitMs));
  ASSERT_TRUE(checked) << "no check was made";
  EXPECT_EQ(running.exitCode(), 0);
  // The check's answer was taken in before the close: its time is saved.
  const TMemIniFile ini(settings, true);
  EXPECT_GT(ini.ReadISO8601("update", "LC", 0), 0);
  EXPECT_EQ(QString::fromLocal8Bit(running.readAllStandardError()).toStdString(), "");
}
