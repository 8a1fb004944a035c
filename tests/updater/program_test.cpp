// The built programs out of process, in fresh HOME and XDG folders under
// `timeout`, from a portable program folder of their own: kovra-updater on
// fixture staging folders, and the whole hand-over from the main program's
// start to the updater and back to the main program, in the same process,
// so its caller gets the status of the program's real end.
#include "updater/updater_fixture.h"

#include "platform/last_error.h"
#include "platform/process_list.h"
#include "shared/diff_variables.h"
#include "shared/ini_file.h"
#include "support/descriptor_limit.h"
#include "support/hermetic_program.h"
#include "support/privileged.h"
#include "support/qstring_print.h"
#include "support/virtual_display.h"
#include "support/wait_for.h"

#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class UpdaterProgramTest : public UpdaterFixture {
protected:
  void SetUp() override {
    UpdaterFixture::SetUp();
    ASSERT_TRUE(testsupport::MakeHermeticFolders(Dir.path()));
    ASSERT_TRUE(WriteFile(ProgramFolder() + "portable", "\r\n"));
    InstallProgram(KOVRA_UPDATER_PROGRAM, "kovra-updater");
  }

  void InstallProgram(const QString &Built, const QString &Name) {
    QFile::remove(ProgramFolder() + Name);
    ASSERT_TRUE(QFile::copy(Built, ProgramFolder() + Name));
    ASSERT_TRUE(QFile::setPermissions(ProgramFolder() + Name,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther));
  }

  void WriteMainRecorder() { WriteRecorder("kovra", MainRecord()); }
  QString MainRecord() const { return Path("main-started"); }

  int Run(const QString &Program, const QStringList &Args) const {
    return testsupport::RunHermeticProgram(Dir.path(), Program, Args);
  }
  bool Recorded(const char *Key) const {
    return TMemIniFile(SettingsFile(), true).ValueExists("update", QLatin1String(Key));
  }
  // The processes that run a program of the program folder now.
  QList<qint64> Running(const QString &Name) const {
    QList<qint64> running;
    for (const platform::TProcessEntry &process : platform::ListUserProcesses())
      if (process.ExePath == QFileInfo(ProgramFolder() + Name).canonicalFilePath())
        running << process.Pid;
    return running;
  }
  QList<qint64> RunningMainPrograms() const { return Running("kovra"); }
  // Waits until no main program of the program folder runs any more.
  void WaitForNoMainProgram() const {
    for (const qint64 pid : RunningMainPrograms())
      ASSERT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(pid)));
  }

  QString SystemLog() const { return SettingsFolder() + "logs/system/system.log"; }
  QString ExceptionsLog() const {
    return QString::fromUtf8(ReadFile(SettingsFolder() + "logs/system/exceptions.log"));
  }
  QString SocketPath() const {
    return Path("run/kovra-rizero-") + QString(DiffVariables::SingleInstanceName) + ".socket";
  }

  // A staged update of one file, named by the settings again (an earlier
  // installation removed the folder and the key), with Settings as the
  // rest of "settings.dat".
  void StageUpdate(const QByteArray &Content, const QString &Settings = "[settings]\r\n") {
    ASSERT_TRUE(QDir().mkpath(Staging()));
    ASSERT_EQ(::chmod(QFile::encodeName(Staging()).constData(), 0700), 0);
    Updated = {{"docs/new/readme.txt", Content}};
    StageAll();
    ASSERT_TRUE(WriteFile(
        SettingsFile(),
        (Settings + QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging())).toUtf8()));
  }
  // Profiles that each copy a folder of their own, named after them.
  void WriteProfiles(const QStringList &Names) {
    QString text;
    int number = 0;
    for (const QString &name : Names) {
      ASSERT_TRUE(WriteFile(Source(name) + "file.txt", name.toUtf8()));
      text += QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E%2}\r\n"
                             "sourcedir=%3\r\ndestinationdir=%4\r\ncopymode=_SimpleCopy\r\n")
                  .arg(name)
                  .arg(++number, 3, 10, QLatin1Char('0'))
                  .arg(Source(name), Destination(name));
    }
    ASSERT_TRUE(WriteFile(SettingsFolder() + "profiles.dat", text.toUtf8()));
  }
  QString Source(const QString &Name) const { return Path("src-" + Name + "/"); }
  QString Destination(const QString &Name) const { return Path("dst-" + Name + "/"); }

  // The main program with Args in Env, started under `timeout`.
  void StartMain(QProcess &Process, const QStringList &Args, const QProcessEnvironment &Env) const {
    testsupport::PrepareProgram(Process, Env, ProgramFolder() + "kovra", Args);
    Process.start();
  }
  // Its status once it has ended by itself, -1 when it did not.
  static int StatusAtEnd(QProcess &Process) {
    if (!Process.waitForFinished(300000)) {
      Process.kill();
      Process.waitForFinished();
      return -1;
    }
    return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
  }
};

// As the main program's start hands over: "-startupdater" and that start's
// command line ("-start" for one without).
TEST_F(UpdaterProgramTest, InstallsTheStagedUpdateAndStartsTheMainProgram) {
  Updated.remove("kovra");
  StageAll();
  WriteMainRecorder();
  ASSERT_EQ(Run(ProgramFolder() + "kovra-updater", {"-startupdater", "-start"}), 0);
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), Updated["lib/extra.so"]);
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), Updated["docs/new/readme.txt"]);
  EXPECT_TRUE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));
  EXPECT_FALSE(QFileInfo::exists(List()));
  ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
  EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "origin-updater -start");
}

// "-startupdater" alone, as typed by hand, without a display: the staged
// update is installed, and no main program follows that would stay hidden
// for ever; the updater ends with 0.
TEST_F(UpdaterProgramTest, WithoutADisplayTheSwitchAloneInstallsAndEnds) {
  Updated.remove("kovra");
  StageAll();
  WriteMainRecorder();
  QProcess updater;
  testsupport::PrepareProgram(updater, testsupport::HermeticEnvironment(Dir.path()),
                              ProgramFolder() + "kovra-updater", {"-startupdater"});
  updater.start();
  ASSERT_EQ(StatusAtEnd(updater), 0) << updater.readAllStandardError().toStdString();
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), Updated["lib/extra.so"]);
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), Updated["docs/new/readme.txt"]);
  EXPECT_TRUE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));
  EXPECT_FALSE(QFileInfo::exists(MainRecord())) << "a main program followed";
  EXPECT_TRUE(Running("kovra-updater").isEmpty());
}

// One installation at a time: an updater whose installation lock another
// process holds says on the error output that it waits, waits for the
// lock's release (the test's, here), then installs and goes on as the main
// program with its command line.
TEST_F(UpdaterProgramTest, AnUpdaterSaysThatItWaitsForTheInstallationLock) {
  Updated.remove("kovra");
  StageAll();
  WriteMainRecorder();
  const int lock = ::open(QFile::encodeName(SettingsFolder() + "update.lock").constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  QProcess updater;
  testsupport::PrepareProgram(updater, testsupport::HermeticEnvironment(Dir.path()),
                              ProgramFolder() + "kovra-updater", {"-startupdater", "-exit"});
  updater.setProcessChannelMode(QProcess::SeparateChannels);
  updater.setReadChannel(QProcess::StandardError);
  updater.start();
  const QString waiting =
      QStringLiteral("Another program of Kovra Rizero is installing an update (it holds "
                     "\"%1update.lock\"); this program waits for it to end, at most 30 seconds.\n")
          .arg(SettingsFolder());
  QString errors;
  while (!errors.contains(waiting) && updater.waitForReadyRead(testsupport::kWaitLimitMs))
    errors += QString::fromLocal8Bit(updater.readAllStandardError());
  ASSERT_EQ(errors, waiting);
  EXPECT_FALSE(Recorded("LI")) << "installed while the lock was held";
  ::close(lock);
  ASSERT_EQ(StatusAtEnd(updater), 0);
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), Updated["lib/extra.so"]);
  EXPECT_TRUE(Recorded("LI"));
  ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
  EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "origin-updater -exit");
}

// Asked how to use it ("--help" and its short forms), the updater prints
// its usage to the standard output, in the user's language, and ends: the
// staged update stays staged, no window, no main program.
TEST_F(UpdaterProgramTest, HelpPrintsTheUsageAndInstallsNothing) {
  Updated.remove("kovra");
  StageAll();
  WriteMainRecorder();
  const QMap<QString, QByteArray> before = ProgramFiles();
  const struct {
    const char *Argument;
    const char *Language;
    const char *Starts;
  } cases[] = {{"--help", "en_GB.UTF-8", "Usage: kovra-updater [source_helper]\n\nInstalls "},
               {"-h", "C", "Usage: kovra-updater"},
               {"--help", "de_DE.UTF-8", "Aufruf: kovra-updater [source_helper]\n\nInstalliert "}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Argument);
    QProcessEnvironment env = testsupport::HermeticEnvironment(Dir.path());
    env.insert("LANG", c.Language);
    QProcess updater;
    testsupport::PrepareProgram(updater, env, ProgramFolder() + "kovra-updater", {c.Argument});
    updater.start();
    ASSERT_EQ(StatusAtEnd(updater), 0);
    const QString usage = QString::fromUtf8(updater.readAllStandardOutput());
    EXPECT_TRUE(usage.startsWith(QString::fromUtf8(c.Starts))) << usage.toStdString();
    EXPECT_TRUE(usage.endsWith('\n'));
    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_TRUE(Recorded("updatefilespath"));
    EXPECT_FALSE(Recorded("LI"));
    EXPECT_TRUE(QFileInfo::exists(List()));
    EXPECT_FALSE(QFileInfo::exists(MainRecord()));
  }
}

TEST_F(UpdaterProgramTest, RefusedUpdateChangesNothingAndStillStartsTheMainProgram) {
  Updated.remove("kovra");
  StageAll();
  QByteArray list = ReadFile(List());
  list.replace(UpdateStaging::CheckDigest(Staging() + "lib/extra.so").toUtf8(),
               QByteArray(32, 'b'));
  ASSERT_TRUE(WriteFile(List(), list));
  // Its log lines write dates as the main program does, in the format the
  // user chose there.
  ASSERT_TRUE(
      WriteFile(SettingsFile(),
                ReadFile(SettingsFile())
                    .replace("[settings]\r\n", "[settings]\r\nformatsettingsdefault=dtfUS\r\n")));
  WriteMainRecorder();
  const QMap<QString, QByteArray> before = ProgramFiles();
  ASSERT_EQ(Run(ProgramFolder() + "kovra-updater", {"-startupdater", "-start"}), 0);
  EXPECT_EQ(ProgramFiles(), before);
  EXPECT_FALSE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));
  const QString exceptions =
      QString::fromUtf8(ReadFile(SettingsFolder() + "logs/system/exceptions.log"));
  EXPECT_TRUE(exceptions.contains("nothing installed"));
  const QRegularExpression us(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "));
  for (const QString &line : exceptions.split("\r\n", Qt::SkipEmptyParts))
    EXPECT_TRUE(us.match(line).hasMatch()) << line.toStdString();
  // No key names the staged files any more: they go with their folder.
  EXPECT_FALSE(QFileInfo::exists(Staging()));
  // The main program is told why.
  EXPECT_EQ(TMemIniFile(SettingsFile(), true).ReadString("update", "updaterefused", QString()),
            "ChangedFile");
  ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
}

// A new main program whose staged copy came without its exec bit (copied
// through a filesystem without modes, say) is installed with the mode of
// the program it replaces, and the updater goes on as it. Where the main
// program cannot run at all because the installed one had no exec bit
// either, the updater says why on the error output and ends with a
// failure, and no main program runs. One that is no program for this
// machine (an exec format error when the updater tries it) is not
// installed: the updater goes on as the program in place, which is told
// why.
TEST_F(UpdaterProgramTest, TheNewMainProgramKeepsTheModeOfTheOneItReplaces) {
  struct Case {
    const char *Name;
    mode_t Installed;
    bool Program; // a script that runs; else bytes of no machine's program
    int Status;
  };
  const Case cases[] = {{"an installed program", 0750, true, 0},
                        {"an installed file that cannot run", 0640, true, 1},
                        {"a program for no machine", 0750, false, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(MainRecord());
    WriteMainRecorder();
    const QByteArray installed = ReadFile(ProgramFolder() + "kovra");
    ASSERT_EQ(::chmod(QFile::encodeName(ProgramFolder() + "kovra").constData(), c.Installed), 0);
    ASSERT_TRUE(QDir().mkpath(Staging()));
    Updated = {{"kovra",
                c.Program
                    ? QStringLiteral("#!/bin/sh\necho new \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                          .arg(MainRecord())
                          .toUtf8()
                    : QByteArray("\x7f"
                                 "ELF") +
                          QByteArray(60, '\x01')}};
    StageAll();
    ASSERT_EQ(::chmod(QFile::encodeName(Staging() + "kovra").constData(), 0644), 0);
    ASSERT_TRUE(
        WriteFile(SettingsFile(),
                  QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8()));

    QProcess updater;
    testsupport::PrepareProgram(updater, testsupport::HermeticEnvironment(Dir.path()),
                                ProgramFolder() + "kovra-updater", {"-startupdater", "-start"});
    updater.setProcessChannelMode(QProcess::SeparateChannels);
    updater.start();
    ASSERT_EQ(StatusAtEnd(updater), c.Status);
    const QString errors = QString::fromLocal8Bit(updater.readAllStandardError());
    EXPECT_EQ(ReadFile(ProgramFolder() + "kovra"), c.Program ? Updated["kovra"] : installed);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ProgramFolder() + "kovra").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.Installed);
    if (!c.Program) {
      // The program in place follows, and takes the refusal at its start.
      ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
      EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "origin-updater -start");
      const TMemIniFile settings(SettingsFile(), true);
      EXPECT_EQ(settings.ReadString("update", "updaterefused", QString()),
                "MainProgramDoesNotStart");
      EXPECT_EQ(settings.ReadString("update", "updaterefusedcause", QString()),
                platform::SystemErrorText(ENOEXEC));
      EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "kovra.kvupdate-new"));
    } else if (c.Status == 0) {
      ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
      EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "new origin-updater -start");
      EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    } else {
      EXPECT_FALSE(QFileInfo::exists(MainRecord()));
      EXPECT_TRUE(RunningMainPrograms().isEmpty());
      // The reason is the system's, in the language of its locale.
      EXPECT_TRUE(
          errors.contains(QStringLiteral("kovra could not be started: \"%1kovra\" cannot be run (")
                              .arg(ProgramFolder())))
          << errors.toStdString();
      EXPECT_TRUE(ExceptionsLog().contains("ould not start")) << ExceptionsLog().toStdString();
    }
  }
}

// An update whose new main program does not start here (a text file, or a
// program whose loader misses a library) is refused before anything is
// replaced: the updater goes on as the main program in place, which starts
// and takes the refusal to tell it (the cause in the system's words, which
// the exceptions log holds too: the loader's line names the library); it
// still answers its "--version" afterwards.
TEST_F(UpdaterProgramTest, AMainProgramThatDoesNotStartHereIsNotInstalled) {
  struct Case {
    const char *Name;
    QByteArray Staged;
    QString Cause;
  };
  const Case cases[] = {
      {"a text file", "the new main program", platform::SystemErrorText(ENOEXEC)},
      {"a missing library", MainProgramNeedingAMissingLibrary(), MissingLibrary},
  };
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(Path("stage")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Staging()));
    Updated = {{"kovra", c.Staged}, {"docs/new/readme.txt", "a new file"}};
    StageAll();
    ASSERT_TRUE(
        WriteFile(SettingsFile(),
                  QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8()));
    const QMap<QString, QByteArray> before = ProgramFiles();

    QProcess updater;
    testsupport::PrepareProgram(updater, testsupport::HermeticEnvironment(Dir.path()),
                                ProgramFolder() + "kovra-updater", {"-startupdater", "-start"});
    updater.start();
    ASSERT_TRUE(updater.waitForStarted());
    // The updater goes on as the program in place, which takes the refusal
    // to tell it.
    ASSERT_TRUE(testsupport::WaitForFileContent(SettingsFile(), [](const QByteArray &Text) {
      return Text.contains("[update]") && !Text.contains("updatefilespath") &&
             !Text.contains("updaterefused");
    }));
    EXPECT_EQ(Run(ProgramFolder() + "kovra", {"-exit"}), 0);
    EXPECT_EQ(StatusAtEnd(updater), 0);
    EXPECT_EQ(ProgramFiles(), before);
    // The cause in the system's words: the loader's line names the library.
    EXPECT_TRUE(ExceptionsLog().contains("the new main program does not start"))
        << ExceptionsLog().toStdString();
    EXPECT_TRUE(ExceptionsLog().contains(c.Cause)) << ExceptionsLog().toStdString();
    EXPECT_EQ(Run(ProgramFolder() + "kovra", {"--version"}), 0);
  }
}

// The updater refuses a changed file and goes on as the main program,
// which takes the refusal to tell it once (the window's test shows the
// message): the key goes and stays gone after the program closed.
TEST_F(UpdaterProgramTest, TheMainProgramTakesTheRefusalOfTheUpdater) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  StageAll();
  QByteArray list = ReadFile(List());
  list.replace(UpdateStaging::CheckDigest(Staging() + "kovra").toUtf8(), QByteArray(32, 'c'));
  ASSERT_TRUE(WriteFile(List(), list));
  const QMap<QString, QByteArray> before = ProgramFiles();

  QProcess first;
  StartMain(first, {}, testsupport::HermeticEnvironment(Dir.path()));
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_TRUE(testsupport::WaitForFile(SystemLog()));
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Kovra Rizero initialised in ");
  }));
  ASSERT_TRUE(testsupport::WaitForFileContent(SettingsFile(), [](const QByteArray &Text) {
    // The updater removes the staging key as it stores the refusal, and the
    // program takes the refusal.
    return Text.contains("[update]") && !Text.contains("updatefilespath") &&
           !Text.contains("updaterefused");
  }));
  EXPECT_EQ(ProgramFiles(), before);

  ASSERT_EQ(Run(ProgramFolder() + "kovra", {"-exit"}), 0);
  EXPECT_EQ(StatusAtEnd(first), 0);
  EXPECT_FALSE(Recorded("updaterefused"));
}

// Started by hand with nothing to install, the updater starts the main
// program only where it could show itself: without a display it ends and
// leaves no program behind (a hidden one would take every later start's
// command line); on a display it hands over to the main program's update
// check in portable mode.
TEST_F(UpdaterProgramTest, ByHandTheMainProgramFollowsOnlyOnADisplay) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  ASSERT_EQ(Run(ProgramFolder() + "kovra-updater", {}), 0);
  EXPECT_TRUE(RunningMainPrograms().isEmpty());
  EXPECT_TRUE(Running("kovra-updater").isEmpty());
  EXPECT_FALSE(QFileInfo::exists(SystemLog())) << "the main program never started";

  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  testsupport::TVirtualDisplay display;
  ASSERT_TRUE(display.Start()) << display.Error.toStdString();
  WriteMainRecorder();
  const QProcessEnvironment env =
      testsupport::OnDisplay(testsupport::HermeticEnvironment(Dir.path()), display);
  QProcess updater;
  testsupport::PrepareProgram(updater, env, ProgramFolder() + "kovra-updater", {});
  updater.start();
  EXPECT_EQ(StatusAtEnd(updater), 1);
  ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
  EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "-noportabledialogue -checkforupdates");
}

// Without a display and with nothing staged the updater has nothing to do
// and nobody to show the main program to: started by hand, or with the
// switch of a main program's hand-over but no command line of such a start
// to continue, it says so in one line and ends, and leaves no main program
// running hidden.
TEST_F(UpdaterProgramTest, WithoutADisplayAndNothingStagedItSaysSoAndEnds) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  ASSERT_TRUE(WriteFile(SettingsFile(), "[settings]\r\n"));
  for (const QStringList &arguments : {QStringList{"-startupdater"}, QStringList{}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess updater;
    testsupport::PrepareProgram(updater, testsupport::HermeticEnvironment(Dir.path()),
                                ProgramFolder() + "kovra-updater", arguments);
    updater.setProcessChannelMode(QProcess::SeparateChannels);
    updater.start();
    EXPECT_EQ(StatusAtEnd(updater), 0);
    EXPECT_EQ(QString::fromLocal8Bit(updater.readAllStandardError()),
              "No update is staged, so there is nothing to install; without a display the main "
              "program is not started either.\n");
    EXPECT_TRUE(RunningMainPrograms().isEmpty());
    EXPECT_TRUE(Running("kovra-updater").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(SystemLog())) << "the main program never started";
  }
}

// A plain start meets a staged update: the process goes on as the updater,
// which installs and goes on as the main program again, which runs until
// it is told to exit; the whole time it is the process its caller started.
TEST_F(UpdaterProgramTest, HandOverFromTheMainProgramAndBack) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  StageUpdate("installed by the updater");

  QProcess first;
  StartMain(first, {}, testsupport::HermeticEnvironment(Dir.path()));
  ASSERT_TRUE(first.waitForStarted());
  // The main program after the update says in its system log when its
  // start is done (the start before the update wrote the log's first line).
  ASSERT_TRUE(testsupport::WaitForFile(SystemLog()));
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Kovra Rizero initialised in ");
  }));
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), "installed by the updater");
  EXPECT_TRUE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));
  EXPECT_EQ(RunningMainPrograms().size(), 1);
  EXPECT_TRUE(Running("kovra-updater").isEmpty());

  // A hand-over the running program took ends the second start with 0, and
  // the first start with the program's own end.
  ASSERT_EQ(Run(ProgramFolder() + "kovra", {"-exit"}), 0);
  EXPECT_EQ(StatusAtEnd(first), 0);
  const QString log = QString::fromUtf8(ReadFile(SystemLog()));
  EXPECT_EQ(log.count("Kovra Rizero starting"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Kovra Rizero initialised in "), 1);
  EXPECT_EQ(log.count("Kovra Rizero closed"), 1);
  EXPECT_TRUE(RunningMainPrograms().isEmpty());
}

// A scheduled run that meets a staged update: the start goes on as the
// updater, which installs and goes on as the main program with the command
// line; the profile runs, the program ends as "-exit" asked, and the
// scheduler gets the run's own status, a failure as a failure. The staging
// folder is gone whole each time.
TEST_F(UpdaterProgramTest, AScheduledStartThatInstallsAnUpdateEndsWithItsRunsStatus) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  WriteProfiles({"Nightly run"});
  struct Case {
    QString Profile;
    int Status;
  };
  const Case cases[] = {{"Nightly run", 0}, {"No such profile", 2}};
  int attempt = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Profile.toStdString());
    const QByteArray content = "installed for run " + QByteArray::number(++attempt);
    StageUpdate(content);
    QProcess start;
    StartMain(start, {"-runprofile", c.Profile, "-nopreview", "-exit"},
              testsupport::HermeticEnvironment(Dir.path()));
    EXPECT_EQ(StatusAtEnd(start), c.Status) << ReadFile(SystemLog()).toStdString();
    WaitForNoMainProgram();
    EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), content);
    EXPECT_TRUE(Recorded("LI"));
    EXPECT_FALSE(Recorded("updatefilespath"));
    EXPECT_FALSE(QFileInfo::exists(Staging()));
  }
  EXPECT_EQ(ReadFile(Destination("Nightly run") + "file.txt"), "Nightly run");
  const QString log = QString::fromUtf8(ReadFile(SystemLog()));
  EXPECT_EQ(log.count("Kovra Rizero starting"), 4) << log.toStdString();
  EXPECT_EQ(log.count("Kovra Rizero closed"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Profile run \"Nightly run\" finished"), 1) << log.toStdString();
  EXPECT_FALSE(ExceptionsLog().contains("Update error")) << ExceptionsLog().toStdString();
}

// A scheduled run started under a soft limit of open files below its hard
// one meets a staged update: the start raises its own limit, goes on as the
// updater, which raises its own and goes on as the main program again; each
// hands the next the limit the process was started with, so the program
// after the profile's run (which writes what `ulimit -Sn` says) gets that
// limit too, not the one the programs raised for themselves.
TEST_F(UpdaterProgramTest, TheProgramsOfAnUpdatesHandOverPassTheStartsLimitOfOpenFilesOn) {
  constexpr rlim_t kSoft = 1024;
  const QStringList underLimit = testsupport::SoftLimitBelowHardPrefix(kSoft);
  if (underLimit.isEmpty())
    KV_SKIP_OR_FAIL("the hard limit of open files is no higher than 1024");
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  WriteProfiles({"Nightly run"});
  const QString record = Path("after-limit");
  ASSERT_TRUE(
      WriteFile(SettingsFolder() + "profile-meta/{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E001}/3.rap",
                QStringLiteral("cmd,/C ulimit -Sn > '%1.part' && mv '%1.part' '%1',0,0,-1,0,0\r\n")
                    .arg(record)
                    .toUtf8()));
  StageUpdate("installed for a run under a low limit");

  QProcess start;
  testsupport::PrepareProgram(start, testsupport::HermeticEnvironment(Dir.path()),
                              ProgramFolder() + "kovra",
                              {"-runprofile", "Nightly run", "-nopreview", "-exit"}, underLimit);
  start.start();
  EXPECT_EQ(StatusAtEnd(start), 0) << ReadFile(SystemLog()).toStdString();
  WaitForNoMainProgram();
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"),
            "installed for a run under a low limit");
  EXPECT_EQ(ReadFile(Destination("Nightly run") + "file.txt"), "Nightly run");
  ASSERT_TRUE(testsupport::WaitForFile(record)) << ExceptionsLog().toStdString();
  EXPECT_EQ(ReadFile(record).trimmed(), QByteArray::number(qulonglong(kSoft)));
}

// A start that waits out its start delay takes a second start's command
// line (the second start ends with 0: taken) and then hands over to the
// updater: the command goes with it and the profile runs after the update.
// The delay is waited once: the start the updater continues does not wait
// it again. The steps of the delay are shortened through the program's own
// seam.
TEST_F(UpdaterProgramTest, ACommandTakenDuringTheStartDelayRunsAfterTheUpdate) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  WriteProfiles({"Nightly run"});
  StageUpdate("installed after the delay", "[settings]\r\ndelayprogramstart=1\r\n");
  QProcessEnvironment env = testsupport::HermeticEnvironment(Dir.path());
  env.insert("KOVRA_START_DELAY_STEP_MS", "100");

  QProcess first;
  StartMain(first, {}, env);
  ASSERT_TRUE(first.waitForStarted());
  // It listens from the start of its delay on.
  ASSERT_TRUE(testsupport::WaitForFileWhileRunning(SocketPath(), pid_t(first.processId())));
  QProcess second;
  StartMain(second, {"-runprofile", "Nightly run", "-nopreview", "-exit"}, env);
  EXPECT_EQ(StatusAtEnd(second), 0);

  // The handed-over "-exit" ends the program once the profile has run.
  EXPECT_EQ(StatusAtEnd(first), 0) << ReadFile(SystemLog()).toStdString();
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), "installed after the delay");
  EXPECT_EQ(ReadFile(Destination("Nightly run") + "file.txt"), "Nightly run");
  const QString log = QString::fromUtf8(ReadFile(SystemLog()));
  EXPECT_EQ(log.count("Profile run \"Nightly run\" finished"), 1) << log.toStdString();
  EXPECT_EQ(log.count("Kovra Rizero starting"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Start delayed by 1 minute(s)"), 1) << log.toStdString();
  EXPECT_FALSE(ExceptionsLog().contains("Update error")) << ExceptionsLog().toStdString();
  WaitForNoMainProgram();
}

// Two starts at once on one staged update, try after try: one of them
// installs it, the other's updater (if it came to one) waits for the first
// and finds nothing left, so nothing is installed twice and no failure is
// written; each start's command runs once and each start ends with 0.
TEST_F(UpdaterProgramTest, TwoStartsRacingAnUpdateInstallItOnceAndRunEveryCommandOnce) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  WriteProfiles({"Morning", "Evening"});
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    const QByteArray content = "installed in race " + QByteArray::number(attempt);
    StageUpdate(content);
    QFile::remove(SystemLog());
    QFile::remove(SettingsFolder() + "logs/system/exceptions.log");
    QProcess morning;
    QProcess evening;
    const QProcessEnvironment env = testsupport::HermeticEnvironment(Dir.path());
    StartMain(morning, {"-runprofile", "Morning", "-nopreview", "-exit"}, env);
    StartMain(evening, {"-runprofile", "Evening", "-nopreview", "-exit"}, env);
    EXPECT_EQ(StatusAtEnd(morning), 0) << ReadFile(SystemLog()).toStdString();
    EXPECT_EQ(StatusAtEnd(evening), 0) << ReadFile(SystemLog()).toStdString();
    WaitForNoMainProgram();

    EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), content);
    EXPECT_FALSE(Recorded("updatefilespath"));
    EXPECT_FALSE(QFileInfo::exists(Staging()));
    const QString log = QString::fromUtf8(ReadFile(SystemLog()));
    EXPECT_EQ(log.count("Profile run \"Morning\" finished"), 1) << log.toStdString();
    EXPECT_EQ(log.count("Profile run \"Evening\" finished"), 1) << log.toStdString();
    EXPECT_TRUE(ExceptionsLog().isEmpty()) << ExceptionsLog().toStdString();
    EXPECT_TRUE(Running("kovra-updater").isEmpty());
  }
}
