// Command lines a script gives the built program, out of process: a double
// quote in a profile name, the line of the exported start script that names
// several profiles in one value, the system-log lines that say which named
// profiles did not run, and a run cancelled by "-exit" or SIGTERM.
#include "app/main_form_actions.h"
#include "program_fixture.h"
#include "shared/startup_state.h"
#include "store/profile_export.h"
#include "support/wait_for.h"

#include <QDate>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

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
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", name, "-nopreview", "-exit"}), 0);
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

TEST_F(CommandsTest, TheLongestRunOfPartsThatNamesAProfileIsThatProfile) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Alpha", 1, Source("alpha"), Destination("alpha")) +
                            ProfileSection("Beta", 2, Source("beta"), Destination("beta")) +
                            ProfileSection("Beta, Gamma", 3, Source("bg"), Destination("bg"))));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Alpha, Beta, Gamma", "-nopreview", "-exit"}),
            0)
      << ReadText(SystemLog()).toStdString();
  EXPECT_TRUE(Copied("alpha"));
  EXPECT_TRUE(Copied("bg"));
  EXPECT_FALSE(Copied("beta"));
}

TEST_F(CommandsTest, EveryNameThatDoesNotRunHasItsSystemLogLine) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Active", 1, Source("active"), Destination("active")) +
                            ProfileSection("Switched off", 2, Source("off"), Destination("off"),
                                           "state=psInactive\r\n")));
  // The names that did not run make the status say so, and the error
  // output says which and why.
  const testsupport::TProgramRun run =
      RunWith(KOVRA_MAIN_PROGRAM,
              {"-runprofile", "Missing", "Switched off", "Active, Gone", "-nopreview", "-exit"},
              Environment());
  ASSERT_EQ(run.ExitCode, 2);
  const QString log = ReadText(SystemLog());
  EXPECT_TRUE(log.contains("there is no profile \"Missing\"")) << log.toStdString();
  EXPECT_TRUE(log.contains("there is no profile \"Gone\""));
  EXPECT_TRUE(log.contains("the profile \"Switched off\" is not active"));
  EXPECT_TRUE(Copied("active"));
  EXPECT_FALSE(Copied("off"));
  for (const char *told : {"There is no profile \"Missing\"; it is not run.\n",
                           "There is no profile \"Gone\"; it is not run.\n",
                           "The profile \"Switched off\" is not active; it is not run.\n"})
    EXPECT_TRUE(run.Errors.contains(QLatin1String(told))) << told << "\n"
                                                          << run.Errors.toStdString();
  EXPECT_FALSE(run.Errors.contains("Active")) << run.Errors.toStdString();

  const testsupport::TProgramRun group =
      RunWith(KOVRA_MAIN_PROGRAM, {"-rungroup", "Nobody", "-exit"}, Environment());
  ASSERT_EQ(group.ExitCode, 2);
  EXPECT_TRUE(ReadText(SystemLog()).contains("the group \"Nobody\" has no active profile"));
  EXPECT_EQ(group.Errors, "The group \"Nobody\" has no active profile; nothing is run.\n");

  // A profile refused by its checks: its reason, as its run log gives it.
  ASSERT_TRUE(WriteProfiles(
      ProfileSection("Gone source", 3, Path("nowhere") + '/', Destination("nowhere"))));
  const testsupport::TProgramRun refused = RunWith(
      KOVRA_MAIN_PROGRAM, {"-runprofile", "Gone source", "-nopreview", "-exit"}, Environment());
  ASSERT_EQ(refused.ExitCode, 2);
  EXPECT_TRUE(refused.Errors.contains("Gone source")) << refused.Errors.toStdString();
  EXPECT_FALSE(Copied("nowhere"));
}

// A profile that shows its preview, run where nobody can see the preview:
// with "-exit", and without a display in a program that stays open. The
// preview takes its default answer (OK: there is room for the copy), says
// so on the error output, and the run goes on; the program that stays open
// ends at a later "-exit".
TEST_F(CommandsTest, APreviewNobodyCanSeeTakesItsDefaultAnswer) {
  const QString preview = QStringLiteral("showpreview=1\r\naskmebeforerunning=0\r\n");
  ASSERT_TRUE(
      WriteProfiles(ProfileSection("Shown", 1, Source("shown"), Destination("shown"), preview)));
  const TProgramRun run =
      RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Shown", "-exit"}, Environment());
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(Copied("shown"));
  EXPECT_TRUE(run.Errors.contains("Preview of \"Shown\": OK")) << run.Errors.toStdString();

  ASSERT_TRUE(QFile::remove(Destination("shown") + "file.txt"));
  QProcess program;
  Prepare(program, KOVRA_MAIN_PROGRAM, {"-runprofile", "Shown"});
  program.setProcessChannelMode(QProcess::SeparateChannels);
  program.start();
  TEndsInOrder ends{program};
  ASSERT_TRUE(testsupport::WaitForFile(Destination("shown") + "file.txt"))
      << "the run waits in a preview nobody sees";
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  ASSERT_TRUE(program.waitForFinished(180000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(
      QString::fromLocal8Bit(program.readAllStandardError()).contains("Preview of \"Shown\": OK"));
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
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-pause"}), 0);
    if (bySignal)
      program.terminate(); // timeout hands SIGTERM on to the program
    else
      EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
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

// A request for the profile that runs right now is not queued behind it;
// it says so in the system log, as every other request that runs nothing.
TEST_F(CommandsTest, ARequestForTheRunningProfileSaysThatItIsNotRunOnceMore) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}");
  const QString hold = Path("hold");
  const QString started = Path("started");
  ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
  ASSERT_TRUE(WriteProfiles(ProfileSection("Held", 1, Source("held"), Destination("held"))));
  ASSERT_TRUE(WriteBytes(
      UserSettings() + "profile-meta/" + guid + "/2.rbp",
      QStringLiteral("cmd,/C : > '%1'; read x < '%2',0,-1,0,0\r\n").arg(started, hold).toUtf8()));
  QProcess program;
  const TEndsInOrder guard{program};
  Prepare(program, KOVRA_MAIN_PROGRAM, {"-runprofile", "Held", "-nopreview", "-exit"});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  ASSERT_TRUE(testsupport::WaitForFile(started));

  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Held", "-nopreview"}), 0);
  EXPECT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Command line: the profile \"Held\" is running; it is not run once more");
  })) << ReadText(SystemLog()).toStdString();
  // Let go, the run ends, and with it the program, as its "-exit" asked.
  const int writer = ::open(QFile::encodeName(hold).constData(), O_WRONLY);
  ASSERT_GE(writer, 0);
  EXPECT_EQ(::write(writer, "go\n", 3), 3);
  ::close(writer);
  ASSERT_TRUE(program.waitForFinished(180000));
  EXPECT_EQ(program.exitCode(), 0) << ReadText(SystemLog()).toStdString();
  EXPECT_EQ(ReadText(SystemLog()).count("Profile run \"Held\" started"), 1);
  EXPECT_TRUE(Copied("held"));
}

// Requests for a profile handed over one right after the other's run
// ended, before the profile's watch has taken the run's end in: each is
// run, or has its system-log line. The watch then sets the profile's next
// run anew, which must not be the request's due time.
TEST_F(CommandsTest, ARequestTakenRightAfterTheProfileRanIsRun) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Quick", 1, Source("quick"), Destination("quick"))));
  QProcess program;
  const TEndsInOrder guard{program};
  Prepare(program, KOVRA_MAIN_PROGRAM, {});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  const QByteArray finished("Profile run \"Quick\" finished");
  const QByteArray refused("Command line: the profile \"Quick\"");
  constexpr int kRequests = 8;
  for (int i = 1; i <= kRequests; ++i) {
    ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Quick", "-nopreview"}), 0);
    ASSERT_TRUE(testsupport::WaitForFileContent(
        SystemLog(),
        [&](const QByteArray &Log) { return Log.count(finished) + Log.count(refused) >= i; }))
        << "request " << i << " was dropped:\n"
        << ReadText(SystemLog()).toStdString();
  }
  ExitInstance(program);
  const QString log = ReadText(SystemLog());
  EXPECT_EQ(log.count(QString::fromUtf8(finished)), kRequests) << log.toStdString();
  EXPECT_FALSE(log.contains(QString::fromUtf8(refused))) << log.toStdString();
}

// Two lines of a script, back to back, each asking for the same profile
// with "-nopreview -exit": each start runs it once, for its own command
// line and without a preview, another profile not at all, and neither
// leaves its request's due time behind as the profile's stored next run,
// which the next start would take for the schedule's and run the profile
// by, before its own command line and without its options.
TEST_F(CommandsTest, BackToBackRunRequestStartsEachRunTheProfileOnceWithTheirOptions) {
  const QString preview = QStringLiteral("showpreview=1\r\naskmebeforerunning=0\r\n");
  ASSERT_TRUE(
      WriteProfiles(ProfileSection("Daily", 1, Source("daily"), Destination("daily"), preview) +
                    ProfileSection("Other", 2, Source("other"), Destination("other"), preview)));
  static const QRegularExpression nextRun(
      QStringLiteral("\\[Daily\\][^\\[]*\\r\\nnextrun=([^\\r\\n]*)"));
  constexpr int kStarts = 3;
  for (int i = 1; i <= kStarts; ++i) {
    SCOPED_TRACE(i);
    // Something new each time: a run without "-nopreview" would show it.
    const QString fresh = QStringLiteral("new-%1.txt").arg(i);
    ASSERT_TRUE(WriteBytes(Path("src-daily/") + fresh, "new"));
    const TProgramRun run =
        RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Daily", "-nopreview", "-exit"}, Environment());
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_FALSE(run.Errors.contains("Preview of")) << run.Errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Destination("daily") + fresh));
    const QString log = ReadText(SystemLog());
    EXPECT_EQ(log.count("Profile run \"Daily\" started"), i) << log.toStdString();
    EXPECT_FALSE(log.contains("Profile run \"Other\"")) << log.toStdString();
    EXPECT_FALSE(Copied("other"));
    // The stored next run is the schedule's: a manual profile has none (the
    // zero date) or one far off.
    const QRegularExpressionMatch stored = nextRun.match(ReadText(UserSettings() + "profiles.dat"));
    if (stored.hasMatch()) {
      QString value = stored.captured(1).trimmed();
      value.chop(value.endsWith('Z') ? 1 : 0);
      const QDateTime due = QDateTime::fromString(value, Qt::ISODateWithMs);
      EXPECT_TRUE(!due.isValid() || due.date() == QDate(1899, 12, 30) ||
                  due > QDateTime::currentDateTime().addDays(1))
          << stored.captured(1).toStdString();
    }
  }
}

} // namespace

namespace {

// The text of every run log of the settings folder, without its markup.
QString RunLogText(const QString &SettingsFolder) {
  QString text;
  QDirIterator it(SettingsFolder + "logs", {"log-*.log"}, QDir::Files);
  while (it.hasNext())
    text += ReadText(it.next());
  text.remove(QRegularExpression("<[^>]*>"));
  text.replace("&nbsp;", " ");
  return text;
}

TEST_F(CommandsTest, TheExitStatusSaysHowTheRunsOfTheCommandLineEnded) {
  // "Broken" copies one file and fails on the other: its destination holds
  // a file where the source has a folder.
  const QString broken = Source("broken");
  ASSERT_TRUE(WriteBytes(broken + "sub/file.txt", "in a folder"));
  ASSERT_TRUE(WriteBytes(Destination("broken") + "sub", "a file"));
  ASSERT_TRUE(WriteProfiles(
      ProfileSection("Good", 1, Source("good"), Destination("good")) +
      ProfileSection("Broken", 2, broken, Destination("broken")) +
      ProfileSection("No source", 3, Path("gone/"), Destination("gone")) +
      ProfileSection("Off", 4, Source("off"), Destination("off"), "state=psInactive\r\n")));
  const struct {
    QStringList Names;
    int Status;
  } cases[] = {
      {{"Good"}, 0},
      // The worst run decides.
      {{"Good", "Broken"}, 1},
      {{"No source"}, 2},
      {{"Good", "Missing"}, 2},
      {{"Off"}, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Names.join(", ").toStdString());
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM,
                  QStringList{"-runprofile"} + c.Names + QStringList{"-nopreview", "-exit"}),
              c.Status)
        << ReadText(SystemLog()).toStdString();
  }
  EXPECT_TRUE(Copied("good"));
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);

  // A run handed over to a running instance is the instance's: the second
  // start says that the command arrived, and the instance, started without
  // a run of its own, ends with 0.
  QProcess first;
  const TEndsInOrder guard{first};
  Prepare(first, KOVRA_MAIN_PROGRAM, {});
  first.start();
  ASSERT_TRUE(WaitForSocket(first));
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Broken", "-nopreview", "-exit"}), 0);
  ASSERT_TRUE(first.waitForFinished(180000));
  EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(CommandsTest, ADryRunNobodyCanSeeWritesItsPlanToTheRunLogAndEnds) {
  ASSERT_TRUE(WriteBytes(Source("plan") + "sub/second.txt", "two"));
  ASSERT_TRUE(WriteBytes(Destination("plan") + "extra.txt", "extra"));
  ASSERT_TRUE(WriteProfiles(ProfileSection("Plan", 1, Source("plan"), Destination("plan"))
                                .replace("_SimpleCopy", "_ExactCopy")));
  const auto expectPlan = [this] {
    const QString log = RunLogText(UserSettings());
    EXPECT_TRUE(log.contains("PREVIEW - no data will be copied")) << log.toStdString();
    EXPECT_TRUE(log.contains("data to process: 2")) << log.toStdString();
    EXPECT_TRUE(
        log.contains("File will be copied/moved from source to destination: " + Source("plan") +
                     "sub/second.txt  =>  " + Destination("plan") + "sub/second.txt"))
        << log.toStdString();
    EXPECT_TRUE(
        log.contains("File or directory will be deleted: " + Destination("plan") + "extra.txt"));
    // A plan, nothing done.
    EXPECT_FALSE(Copied("plan"));
    EXPECT_TRUE(QFileInfo::exists(Destination("plan") + "extra.txt"));
  };
  for (const QStringList &options :
       {QStringList{"-dryrun", "-exit"}, QStringList{"-dryrun", "-nopreview", "-exit"},
        QStringList{"-previewonly", "-exit"}}) {
    SCOPED_TRACE(options.join(' ').toStdString());
    QDir(UserSettings() + "logs").removeRecursively();
    ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, QStringList{"-runprofile", "Plan"} + options), 0);
    expectPlan();
  }

  // Without "-exit" and without a display the program stays, and the plan
  // goes to the run log all the same.
  for (const QString &name : QDir(UserSettings() + "logs").entryList({"log-*.log"}))
    ASSERT_TRUE(QFile::remove(UserSettings() + "logs/" + name));
  QProcess program;
  const TEndsInOrder guard{program};
  Prepare(program, KOVRA_MAIN_PROGRAM, {"-runprofile", "Plan", "-dryrun"});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  ASSERT_TRUE(testsupport::WaitForFileContent(
      UserSettings() + "logs/" + QDate::currentDate().toString("'log-'yyyyMMdd'.log'"),
      [](const QByteArray &Log) { return Log.contains("<!-- END LOG "); }));
  expectPlan();
  ExitInstance(program);
}

TEST_F(CommandsTest, ASigtermWhileARunsPreviewIsOpenCancelsTheRunAndEnds) {
  // The preview is on (the profile's default) and nobody answers it. It
  // is shown only where the program has a display: the platform list names
  // the user's X11 platform first, which the program takes for a display,
  // and Qt, finding no X server, paints offscreen.
  // The question before the run is off, so its countdown does not stand
  // before the preview.
  ASSERT_TRUE(WriteProfiles(ProfileSection("Shown", 1, Source("shown"), Destination("shown"),
                                           "askmebeforerunning=0\r\n")));
  QProcess program;
  const TEndsInOrder guard{program};
  Prepare(program, KOVRA_MAIN_PROGRAM, {"-runprofile", "Shown", "-debuglog", "enabled"});
  QProcessEnvironment environment = program.processEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb;offscreen");
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  program.setProcessEnvironment(environment);
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  ASSERT_TRUE(
      testsupport::WaitForFileContent(UserSettings() + "debug.log", [](const QByteArray &Log) {
        return Log.contains("show profile preview");
      }));
  program.terminate(); // timeout hands SIGTERM on to the program
  ASSERT_TRUE(program.waitForFinished(180000)) << ReadText(SystemLog()).toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(Copied("shown"));
  EXPECT_TRUE(ReadText(UserSettings() + "debug.log").contains("profile preview cancelled"));
  EXPECT_TRUE(ReadText(SystemLog()).contains("Kovra Rizero closed"));
}

} // namespace

namespace {

// A profile waits in the queue behind "Held", whose before-program holds
// its run until the test lets it go: waiting for its schedule (here: its
// run at the program's start), for a request of a real run or for a dry
// run. A second request for it joins that run only when it asks for the
// same run; a dry run or another destination is a run of its own behind it,
// and neither request changes the other's options. Every start that hands
// a request over ends with 0, and so does the instance.
// It takes about two minutes on a loaded machine: each of the nine rows
// starts the real program three or four times (the instance, the requests
// handed over, the exit) and runs two profiles' passes, and every step
// waits for the program's own line; nothing is waited for that does not
// come. Each row is a pair of requests that shares no state with the others.
TEST_F(CommandsTest, ARequestJoinsAWaitingRunOnlyWhenItAsksForTheSameRun) {
  const QString hold = Path("hold");
  ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
  const QString heldGuid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}");
  enum class Waiting { Schedule, Real, DryRun };
  const QStringList real{"-runprofile", "P"};
  const QStringList dryRun{"-runprofile", "P", "-dryrun"};
  const QStringList elsewhere{"-runprofile", "P", "-destinationdir", Destination("other")};
  const struct {
    const char *Name;
    Waiting Waits;
    QStringList Joining;
    int Runs;     // runs of P
    bool Copied;  // into its own destination
    bool Other;   // into the other destination
    int Previews; // dry runs of P
  } cases[] = {
      {"schedule, then a real run", Waiting::Schedule, real, 1, true, false, 0},
      {"schedule, then a dry run", Waiting::Schedule, dryRun, 2, true, false, 1},
      {"schedule, then elsewhere", Waiting::Schedule, elsewhere, 2, true, true, 0},
      {"real, then real", Waiting::Real, real, 1, true, false, 0},
      {"real, then a dry run", Waiting::Real, dryRun, 2, true, false, 1},
      {"real, then elsewhere", Waiting::Real, elsewhere, 2, true, true, 0},
      {"dry run, then real", Waiting::DryRun, real, 2, true, false, 1},
      {"dry run, then a dry run", Waiting::DryRun, dryRun, 1, false, false, 1},
      {"dry run, then elsewhere", Waiting::DryRun, elsewhere, 2, false, true, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(UserSettings() + "logs").removeRecursively();
    QFile::remove(UserSettings() + "debug.log");
    QDir(Destination("p")).removeRecursively();
    QDir(Destination("other")).removeRecursively();
    const QString started = Path("started");
    QFile::remove(started);
    // The schedule's runs: both run at the program's start, "Held" first.
    const QString atStart =
        c.Waits == Waiting::Schedule
            ? QStringLiteral("onstartend=1\r\nintervalmode=imEveryMinutes\r\ninterval=600\r\n")
            : QString();
    ASSERT_TRUE(
        WriteProfiles(ProfileSection("Held", 1, Source("held"), Destination("held"),
                                     "showpreview=0\r\n" + atStart) +
                      ProfileSection("P", 2, Source("p"), Destination("p"),
                                     "showpreview=0\r\naskmebeforerunning=0\r\n" + atStart)));
    ASSERT_TRUE(WriteBytes(
        UserSettings() + "profile-meta/" + heldGuid + "/2.rbp",
        QStringLiteral("cmd,/C : > '%1'; read x < '%2',0,-1,0,0\r\n").arg(started, hold).toUtf8()));

    QProcess program;
    const TEndsInOrder guard{program};
    QStringList own{"-debuglog", "enabled"};
    if (c.Waits != Waiting::Schedule)
      own << QStringList{"-runprofile", "Held", "-nopreview"};
    Prepare(program, KOVRA_MAIN_PROGRAM, own);
    program.start();
    ASSERT_TRUE(WaitForSocket(program));
    ASSERT_TRUE(testsupport::WaitForFile(started)) << ReadText(SystemLog()).toStdString();
    if (c.Waits != Waiting::Schedule) {
      ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, c.Waits == Waiting::Real ? real : dryRun), 0);
    }
    ASSERT_TRUE(
        testsupport::WaitForFileContent(UserSettings() + "debug.log", [](const QByteArray &Log) {
          return Log.contains("[QUEUE] Profile \"P\" added to the queue");
        }));
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, c.Joining), 0);
    const QByteArray answer = c.Runs == 1 ? "the profile \"P\" waits in the run queue"
                                          : "the profile \"P\" is in the run queue for another run";
    ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&answer](const QByteArray &Log) {
      return Log.contains(answer);
    })) << ReadText(SystemLog()).toStdString();
    // Let go: the pass runs every waiting run, then the program ends.
    const int writer = ::open(QFile::encodeName(hold).constData(), O_WRONLY);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(::write(writer, "go\n", 3), 3);
    ::close(writer);
    ASSERT_TRUE(
        testsupport::WaitForFileContent(UserSettings() + "debug.log", [](const QByteArray &Log) {
          return Log.contains("[PROFILE FINALISATION] All queued profiles finished and cleaned up");
        }));
    ExitInstance(program);
    const QString log = ReadText(SystemLog());
    EXPECT_EQ(log.count("Profile run \"P\" started"), c.Runs) << log.toStdString();
    EXPECT_EQ(Copied("p"), c.Copied);
    EXPECT_EQ(QFileInfo::exists(Destination("other") + "file.txt"), c.Other);
    EXPECT_EQ(RunLogText(UserSettings()).count("PREVIEW - no data will be copied"), c.Previews);
  }
}

} // namespace

namespace {

// Command lines a script gets wrong: each ends with 2 and one line on the
// error output that names the word at fault, and nothing of it is done:
// no start of the program (the settings folder stays untouched), and
// nothing handed to a running instance. A word that begins with a dash
// that is no minus sign (as a document writes it) is one, wherever it
// stands. Two dashes, a second "-runprofile", the updater's mark and the
// forms whose outcome the program defines are no mistakes: those lines
// run.
TEST_F(CommandsTest, AMistypedCommandLineDoesNothingAndEndsWithTwo) {
  ASSERT_TRUE(WriteProfiles(ProfileSection("Daily", 1, Source("daily"), Destination("daily")) +
                            ProfileSection("Other", 2, Source("other"), Destination("other"))));
  const struct {
    QStringList Args;
    const char *Said;
  } mistyped[] = {
      {{"-runprofile", "", "-nopreview", "-exit"}, "The switch \"-runprofile\" names no profile"},
      {{"-runprofile", "-nopreview", "-exit"}, "The switch \"-runprofile\" names no profile"},
      {{"-rungroup", "-exit"}, "The switch \"-rungroup\" names no profile"},
      {{"-runprofle", "Daily", "-nopreview", "-exit"}, "\"-runprofle\" is not a switch"},
      {{"--runprofle", "Daily", "-exit"}, "\"--runprofle\" is not a switch"},
      {{"/runprofile", "Daily", "-nopreview", "-exit"}, "\"/runprofile\" follows no switch"},
      {{"-runprofile", "Daily", "-nopreview", "-exit", "now"}, "\"now\" follows no switch"},
      {{"-rungroup", "Nightly", "-rungroup", "Weekly", "-exit"},
       "\"-rungroup Nightly\" and \"-rungroup Weekly\" ask for different things"},
      {{"-runprofile", "Daily", "-destinationdir", "-exit"},
       "The switch \"-destinationdir\" needs a value"},
      {{"-runprofile", "Daily", "-multithreading", "many", "-exit"},
       "\"-multithreading many\": the switch takes one of these values"},
      {{"-runprofile", "Daily", "-lowmemorywarning", "-exit"},
       "The switch \"-lowmemorywarning\" needs a value"},
      {{"-runprofile", "Daily", "\u2014exit"},
       "\"\u2014exit\" begins with \"\u2014\", which is not the minus sign"},
      {{"-runprofile", "Daily", "\u2013nopreview", "Other", "-exit"},
       "\"\u2013nopreview\" begins with \"\u2013\""},
      {{"-runprofile", "Daily", "\u2212Other", "-exit"}, "\"\u2212Other\" begins with \"\u2212\""},
      {{"\uff0drunprofile", "Daily", "-exit"}, "\"\uff0drunprofile\" begins with"},
      {{"-switchtosilentmod"}, "\"-switchtosilentmod\" is not a switch"},
      {{"-startupdater"}, "\"-startupdater\" is not a switch"},
      {{"-debuglog", "maybe"},
       "\"-debuglog maybe\": the switch takes one of these values: "
       "enabled, disabled."},
  };
  const auto expectRefused = [&](bool InstanceRuns) {
    for (const auto &c : mistyped) {
      SCOPED_TRACE(c.Args.join(' ').toStdString());
      const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, c.Args, Environment());
      EXPECT_EQ(run.ExitCode, 2) << run.Errors.toStdString();
      EXPECT_EQ(run.Errors.count('\n'), 1) << run.Errors.toStdString();
      EXPECT_TRUE(run.Errors.contains(c.Said)) << run.Errors.toStdString();
      EXPECT_TRUE(run.Errors.contains("Nothing was done. \"kovra --help\" lists the switches."))
          << run.Errors.toStdString();
      EXPECT_EQ(QFileInfo::exists(SystemLog()), InstanceRuns);
    }
  };
  expectRefused(false);
  EXPECT_FALSE(QFileInfo::exists(UserSettings() + "settings.dat"));

  // Refused before any hand-over: the running instance hears of none.
  {
    QProcess program;
    const TEndsInOrder guard{program};
    Prepare(program, KOVRA_MAIN_PROGRAM, {});
    program.start();
    ASSERT_TRUE(WaitForSocket(program));
    expectRefused(true);
    ExitInstance(program);
    EXPECT_FALSE(ReadText(SystemLog()).contains("Command line:"))
        << ReadText(SystemLog()).toStdString();
    EXPECT_FALSE(ReadText(SystemLog()).contains("Profile run"))
        << ReadText(SystemLog()).toStdString();
  }
  EXPECT_FALSE(Copied("daily"));

  // What a script may write for the same runs.
  const struct {
    QStringList Args;
    QStringList Copied;
  } meant[] = {
      {{"--runprofile", "Daily", "--nopreview", "--EXIT"}, {"daily"}},
      {{"-runprofile", "Daily", "-nopreview", "-runprofile", "Other", "-exit"}, {"daily", "other"}},
      {{"origin-updater", "-runprofile", "Other", "-nopreview", "-exit"}, {"other"}},
      // The run switch first in the table wins; a value the run takes
      // without acting on it leaves the profile's own setting.
      {{"-runprofile", "Daily", "-rungroup", "Nightly", "-nopreview", "-exit"}, {"daily"}},
      {{"-runprofile", "Daily", "-multithreading", "enabled", "-nopreview", "-exit"}, {"daily"}},
      {{"-runprofile", "Daily", "-multithreading", "enabled", "many", "-nopreview", "-exit"},
       {"daily"}},
      {{"-runprofile", "Daily", "-lowmemorywarning", "maybe", "-nopreview", "-exit"}, {"daily"}},
      {{"-switchtosilentmode", "-runprofile", "Other", "-nopreview", "-exit"}, {"other"}},
      {{"-runprofile", "Daily", "-nopreview", "-exit", "-restart"}, {"daily"}},
  };
  for (const auto &c : meant) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    QDir(Destination("daily")).removeRecursively();
    QDir(Destination("other")).removeRecursively();
    const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, c.Args, Environment());
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    for (const QString &name : {QStringLiteral("daily"), QStringLiteral("other")})
      EXPECT_EQ(Copied(name), c.Copied.contains(name)) << name.toStdString();
  }
}

// The processor's edge cases, row by row, through the built program: a
// quoted name with a blank runs and the program closes after it; "-exit"
// alone closes at once; two names run in their order; a group named in
// lower case runs its profiles; "-multithreading enabled 8" runs with 8
// threads, and followed by another switch (or by no number) with the
// profile's own setting; the jump list's task with a word more is taken and
// does nothing; "setforeground " is a command line, not the bring-to-front
// text; an empty word between a switch and its name changes nothing.
TEST_F(CommandsTest, TheProcessorsEdgeCasesDoWhatTheyDefine) {
  ASSERT_TRUE(WriteProfiles(
      ProfileSection("My Rizero", 1, Source("mine"), Destination("mine")) +
      ProfileSection("Alpha", 2, Source("alpha"), Destination("alpha"), "group=Nightly\r\n") +
      ProfileSection("Beta", 3, Source("beta"), Destination("beta"), "group=NIGHTLY\r\n") +
      ProfileSection("Other", 4, Source("other"), Destination("other"), "group=Weekly\r\n")));
  // The profile's own setting: three threads.
  ASSERT_TRUE(WriteBytes(UserSettings() + "settings.dat",
                         "[settings]\r\nusemultithreading=1\r\nmtmaxthreadnr=3\r\n"));
  const auto fresh = [this] {
    for (const char *name : {"mine", "alpha", "beta", "other"})
      QDir(Destination(name)).removeRecursively();
    QFile::remove(SystemLog());
    QFile::remove(UserSettings() + "debug.log");
  };
  const auto started = [this](const QString &Name) {
    return ReadText(SystemLog()).indexOf("Profile run \"" + Name + "\" started");
  };

  fresh();
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "My Rizero", "-exit"}), 0);
  EXPECT_TRUE(Copied("mine")) << ReadText(SystemLog()).toStdString();

  fresh();
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Beta", "Alpha", "-nopreview", "-exit"}), 0);
  EXPECT_GE(started("Alpha"), 0) << ReadText(SystemLog()).toStdString();
  EXPECT_LT(started("Beta"), started("Alpha")) << ReadText(SystemLog()).toStdString();

  fresh();
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-rungroup", "nightly", "-nopreview", "-exit"}), 0);
  EXPECT_TRUE(Copied("alpha"));
  EXPECT_TRUE(Copied("beta"));
  EXPECT_FALSE(Copied("other"));

  // The thread count the run takes, as its debug log names it.
  const struct {
    QStringList Threads;
    const char *Count;
  } threads[] = {
      {{"-multithreading", "enabled", "8"}, "thread count: 8"},
      {{"-multithreading", "enabled", "-nopreview"}, "thread count: 3"},
      {{"-multithreading", "enabled", "many", "-nopreview"}, "thread count: 3"},
      {{"-multithreading", "enabled", "0", "-nopreview"}, "thread count: 3"},
      {{"-multithreading", "enabled", "99", "-nopreview"}, "thread count: 1"},
  };
  for (const auto &c : threads) {
    SCOPED_TRACE(c.Threads.join(' ').toStdString());
    fresh();
    const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM,
                                    QStringList{"-runprofile", "Other", "-debuglog", "enabled"} +
                                        c.Threads + QStringList{"-nopreview", "-exit"},
                                    Environment());
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(Copied("other"));
    EXPECT_TRUE(ReadText(UserSettings() + "debug.log").contains(c.Count))
        << ReadText(UserSettings() + "debug.log").toStdString();
  }

  // "setforeground " as a command line: a word that follows no switch.
  const TProgramRun foreground = RunWith(KOVRA_MAIN_PROGRAM, {"setforeground "}, Environment());
  EXPECT_EQ(foreground.ExitCode, 2);
  EXPECT_TRUE(foreground.Errors.contains("\"setforeground\" follows no switch"))
      << foreground.Errors.toStdString();

  // Handed to a running instance: the jump list's task with a word more,
  // an empty word before a name, and "-exit" alone, which closes it.
  fresh();
  QProcess program;
  const TEndsInOrder guard{program};
  Prepare(program, KOVRA_MAIN_PROGRAM, {});
  program.start();
  ASSERT_TRUE(WaitForSocket(program));
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-jumplist", "web", "extra"}), 0);
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "", "Other", "-nopreview"}), 0);
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Profile run \"Other\" finished");
  })) << ReadText(SystemLog()).toStdString();
  EXPECT_TRUE(Copied("other"));
  ExitInstance(program);
}

// "-cancel" with a word after it (a profile's name, as the overview writes
// it) cancels the whole queue, as "-cancel" alone does: the running backup
// stops and the start that asked for it closes.
TEST_F(CommandsTest, CancelWithANameCancelsTheRunningQueue) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}");
  const QString hold = Path("hold");
  ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
  ASSERT_TRUE(WriteProfiles(ProfileSection("Nightly", 1, Source("held"), Destination("held"))));
  for (const QStringList &cancel : {QStringList{"-cancel", "Nightly"}, QStringList{"-cancel"}}) {
    SCOPED_TRACE(cancel.join(' ').toStdString());
    QDir(UserSettings() + "logs").removeRecursively();
    const QString started = Path("started-" + QString::number(cancel.size()));
    ASSERT_TRUE(WriteBytes(
        UserSettings() + "profile-meta/" + guid + "/2.rbp",
        QStringLiteral("cmd,/C : > '%1'; read x < '%2',0,-1,0,0\r\n").arg(started, hold).toUtf8()));
    QProcess program;
    const TEndsInOrder guard{program};
    Prepare(program, KOVRA_MAIN_PROGRAM, {"-runprofile", "Nightly", "-nopreview", "-exit"});
    program.start();
    ASSERT_TRUE(WaitForSocket(program));
    ASSERT_TRUE(testsupport::WaitForFile(started));
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, cancel), 0);
    ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
      return Log.contains("All pending profiles cancelled") &&
             Log.contains("Profile run \"Nightly\" cancelled");
    })) << ReadText(SystemLog()).toStdString();
    // The before-program is let go; the cancelled run copies nothing, and
    // the start's "-exit" closes it with the status of a run cut short.
    const int writer = ::open(QFile::encodeName(hold).constData(), O_WRONLY);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(::write(writer, "go\n", 3), 3);
    ::close(writer);
    ASSERT_TRUE(program.waitForFinished(180000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(RunLogText(UserSettings()).contains("Operation cancelled"))
        << RunLogText(UserSettings()).toStdString();
    EXPECT_FALSE(Copied("held"));
  }
}

// Every launcher names a profile in a form the check takes: the jump list
// and a shortcut with "-runprofile" and its name, the exported script with
// its list. A name that begins with a dash (or a dash of formatted text) is
// given as a list of one (", -x"), which the program reads as that name;
// a name with a tab stays one name when a second start hands it over.
TEST_F(CommandsTest, TheLaunchersNameEveryProfileInAFormTheCheckTakes) {
  const QString dashed = QStringLiteral("-x");
  const QString pasted = QString(QChar(0x2013)) + "y";
  const QString tabbed = QStringLiteral("A\tB");
  ASSERT_TRUE(WriteProfiles(ProfileSection(dashed, 1, Source("dashed"), Destination("dashed")) +
                            ProfileSection(pasted, 2, Source("pasted"), Destination("pasted")) +
                            ProfileSection(tabbed, 3, Source("tabbed"), Destination("tabbed")) +
                            ProfileSection("A", 4, Source("a"), Destination("a")) +
                            ProfileSection("B", 5, Source("b"), Destination("b"))));
  StartUpState().ProgramFolder = QFileInfo(KOVRA_MAIN_PROGRAM).absolutePath() + '/';
  const struct {
    QString Name;
    const char *Copied;
  } names[] = {{dashed, "dashed"}, {pasted, "pasted"}, {tabbed, "tabbed"}};
  for (const auto &c : names) {
    SCOPED_TRACE(c.Copied);
    const QStringList launcher = ProfileLauncherArguments(c.Name);
    // Alone, and handed over to a running instance.
    QDir(Destination(c.Copied)).removeRecursively();
    const TProgramRun run =
        RunWith(KOVRA_MAIN_PROGRAM, launcher + QStringList{"-nopreview", "-exit"}, Environment());
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(Copied(c.Copied)) << ReadText(SystemLog()).toStdString();
    QDir(Destination(c.Copied)).removeRecursively();
    {
      QProcess program;
      const TEndsInOrder guard{program};
      Prepare(program, KOVRA_MAIN_PROGRAM, {});
      program.start();
      ASSERT_TRUE(WaitForSocket(program));
      EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, launcher + QStringList{"-nopreview"}), 0);
      ExitInstance(program);
    }
    EXPECT_TRUE(Copied(c.Copied)) << ReadText(SystemLog()).toStdString();
    // The exported script of that profile alone.
    QDir(Destination(c.Copied)).removeRecursively();
    TBatchOptions options;
    options.NoPreview = true;
    options.Exit = true;
    const QString script = Path(QStringLiteral("start-%1.sh").arg(c.Copied));
    ASSERT_TRUE(TProfileExport::WriteBatchFile({c.Name}, options, script));
    EXPECT_EQ(RunWith("/bin/sh", {script}, Environment()).ExitCode, 0)
        << ReadText(script).toStdString();
    EXPECT_TRUE(Copied(c.Copied));
  }
  // A tab splits nothing: "A" and "B" never ran.
  EXPECT_FALSE(Copied("a"));
  EXPECT_FALSE(Copied("b"));
}

} // namespace
