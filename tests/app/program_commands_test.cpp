// Command lines a script gives the built program, out of process: a double
// quote in a profile name, the line of the exported start script that names
// several profiles in one value, the system-log lines that say which named
// profiles did not run, and a run cancelled by "-exit" or SIGTERM.
#include "program_fixture.h"
#include "shared/startup_state.h"
#include "store/profile_export.h"
#include "support/wait_for.h"

#include <QDirIterator>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A profile section copying Source to Destination (missing folders: the run
// copies nothing and still ends).
QString ProfileSection(const QString &Name, int Number, const QString &Source = {},
                       const QString &Destination = {}, const QString &Extra = {}) {
  return QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E%2}\r\n"
                        "sourcedir=%3\r\ndestinationdir=%4\r\ncopymode=_SimpleCopy\r\n%5")
      .arg(Name)
      .arg(Number, 3, 10, QLatin1Char('0'))
      .arg(Source, Destination, Extra);
}

class CommandsTest : public ProgramTest {
protected:
  // A source folder with one file named after the profile.
  QString Source(const QString &Name) {
    const QString folder = Path("src-" + Name) + '/';
    EXPECT_TRUE(WriteBytes(folder + "file.txt", Name.toUtf8()));
    return folder;
  }
  QString Destination(const QString &Name) const { return Path("dst-" + Name) + '/'; }
  bool Copied(const QString &Name) const {
    return QFileInfo::exists(Destination(Name) + "file.txt");
  }
};

TEST_F(CommandsTest, AQuoteInAProfileNameNeitherSwallowsExitNorStopsTheRun) {
  const QString name = QStringLiteral("Odd \"one");
  ASSERT_TRUE(WriteProfiles(ProfileSection(name, 1, Source("odd"), Destination("odd"))));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", name, "-nopreview", "-exit"}), 0);
  EXPECT_TRUE(Copied("odd")) << ReadText(SystemLog()).toStdString();

  // The same name handed over to a running instance.
  ASSERT_TRUE(QFile::remove(Destination("odd") + "file.txt"));
  QProcess first;
  Prepare(first, KOVRA_MAIN_PROGRAM, {});
  first.start();
  ASSERT_TRUE(WaitForSocket(first));
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", name, "-nopreview", "-exit"}), 1);
  ASSERT_TRUE(first.waitForFinished(180000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(Copied("odd")) << ReadText(SystemLog()).toStdString();
}

TEST_F(CommandsTest, TheExportedScriptOfSeveralProfilesRunsEachOfThem) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Alpha", 1, Source("alpha"), Destination("alpha")) +
                            ProfileSection("Beta", 2, Source("beta"), Destination("beta"))));
  // The script exactly as the export writes it, for this program folder.
  StartUpState().ProgramFolder = QFileInfo(KOVRA_MAIN_PROGRAM).absolutePath() + '/';
  TBatchOptions options;
  options.NoPreview = true;
  options.Exit = true;
  const QString script = Path("start.sh");
  ASSERT_TRUE(TProfileExport::WriteBatchFile({"Alpha", "Beta"}, options, script));
  ASSERT_TRUE(ReadText(script).contains("'Alpha, Beta'")) << ReadText(script).toStdString();
  EXPECT_EQ(RunWith("/bin/sh", {script}, Environment()).ExitCode, 0);
  EXPECT_TRUE(Copied("alpha")) << ReadText(SystemLog()).toStdString();
  EXPECT_TRUE(Copied("beta"));
}

TEST_F(CommandsTest, ANameWithACommaThatNamesAProfileWins) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Alpha", 1, Source("alpha"), Destination("alpha")) +
                            ProfileSection("Beta", 2, Source("beta"), Destination("beta")) +
                            ProfileSection("Alpha, Beta", 3, Source("both"), Destination("both"))));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "alpha, beta", "-nopreview", "-exit"}), 0);
  EXPECT_TRUE(Copied("both"));
  EXPECT_FALSE(Copied("alpha"));
  EXPECT_FALSE(Copied("beta"));
}

TEST_F(CommandsTest, EveryNameThatDoesNotRunHasItsSystemLogLine) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Active", 1, Source("active"), Destination("active")) +
                            ProfileSection("Switched off", 2, Source("off"), Destination("off"),
                                           "state=psInactive\r\n")));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM,
                {"-runprofile", "Missing", "Switched off", "Active, Gone", "-nopreview", "-exit"}),
            0);
  const QString log = ReadText(SystemLog());
  EXPECT_TRUE(log.contains("there is no profile \"Missing\"")) << log.toStdString();
  EXPECT_TRUE(log.contains("there is no profile \"Gone\""));
  EXPECT_TRUE(log.contains("the profile \"Switched off\" is not active"));
  EXPECT_TRUE(Copied("active"));
  EXPECT_FALSE(Copied("off"));

  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-rungroup", "Nobody", "-exit"}), 0);
  EXPECT_TRUE(ReadText(SystemLog()).contains("the group \"Nobody\" has no active profile"));
}

// The run is held by its before-program, which waits on a FIFO, so the
// pause and the program's end reach it wherever the machine's speed would
// have left a copy.
TEST_F(CommandsTest, ARunCancelledByExitOrSigtermNamesNoForeignSystemError) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}");
  const QString hold = Path("hold");
  ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
  ASSERT_TRUE(WriteProfiles(ProfileSection("Held", 1, Source("held"), Destination("held"))));
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "SIGTERM" : "-exit");
    QDir(UserSettings() + "logs").removeRecursively();
    const QString started = Path(bySignal ? "started-2" : "started-1");
    ASSERT_TRUE(WriteBytes(
        UserSettings() + "profile-meta/" + guid + "/2.rbp",
        QStringLiteral("cmd,/C : > '%1'; read x < '%2',0,-1,0,0\r\n").arg(started, hold).toUtf8()));
    QProcess program;
    Prepare(program, KOVRA_MAIN_PROGRAM, {"-runprofile", "Held", "-nopreview"});
    program.start();
    ASSERT_TRUE(WaitForSocket(program));
    ASSERT_TRUE(testsupport::WaitForFile(started));
    // Held where it is, then cancelled by the program's end.
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-pause"}), 1);
    if (bySignal)
      program.terminate(); // timeout hands SIGTERM on to the program
    else
      EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 1);
    ASSERT_TRUE(program.waitForFinished(180000));
    EXPECT_EQ(program.exitCode(), 0);
    // The end leaves the before-program running; it is let go here.
    const int writer = ::open(QFile::encodeName(hold).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) {
      EXPECT_EQ(::write(writer, "go\n", 3), 3);
      ::close(writer);
    }
    QString runLog;
    QDirIterator it(UserSettings() + "logs", {"log-*.log"}, QDir::Files);
    while (it.hasNext())
      runLog += ReadText(it.next());
    ASSERT_TRUE(runLog.contains("Operation cancelled")) << runLog.toStdString();
    EXPECT_FALSE(runLog.contains("Error code")) << runLog.toStdString();
    EXPECT_FALSE(Copied("held"));
  }
}

} // namespace
