// The built programs out of process, in fresh HOME and XDG folders under
// `timeout`, from a portable program folder of their own: kovra-updater on
// fixture staging folders, and the whole hand-over from the main program's
// start to the updater and back to the main program.
#include "updater/updater_fixture.h"

#include "platform/process_list.h"
#include "shared/ini_file.h"
#include "support/hermetic_program.h"
#include "support/wait_for.h"

#include <QRegularExpression>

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
  // The main programs of the program folder that run now.
  QList<qint64> RunningMainPrograms() const {
    QList<qint64> running;
    for (const platform::TProcessEntry &process : platform::ListUserProcesses())
      if (process.ExePath == QFileInfo(ProgramFolder() + "kovra").canonicalFilePath())
        running << process.Pid;
    return running;
  }
};

TEST_F(UpdaterProgramTest, InstallsTheStagedUpdateAndStartsTheMainProgram) {
  Updated.remove("kovra");
  StageAll();
  WriteMainRecorder();
  ASSERT_EQ(Run(ProgramFolder() + "kovra-updater", {"-startupdater"}), 0);
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), Updated["lib/extra.so"]);
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), Updated["docs/new/readme.txt"]);
  EXPECT_TRUE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));
  EXPECT_FALSE(QFileInfo::exists(List()));
  ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
  EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "origin-updater");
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
  ASSERT_EQ(Run(ProgramFolder() + "kovra-updater", {"-startupdater"}), 0);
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

// The user chose to install; the updater refuses a changed file and starts
// the main program again, which takes the refusal to tell it once (the
// window's test shows the message): the key goes and stays gone after the
// program closed.
TEST_F(UpdaterProgramTest, TheMainProgramTakesTheRefusalOfTheUpdater) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  StageAll();
  QByteArray list = ReadFile(List());
  list.replace(UpdateStaging::CheckDigest(Staging() + "kovra").toUtf8(), QByteArray(32, 'c'));
  ASSERT_TRUE(WriteFile(List(), list));
  const QMap<QString, QByteArray> before = ProgramFiles();

  ASSERT_EQ(Run(ProgramFolder() + "kovra", {}), 1);
  ASSERT_TRUE(testsupport::WaitForFileContent(SettingsFile(), [](const QByteArray &Text) {
    // The updater removes the staging key as it stores the refusal.
    return Text.contains("[update]") && !Text.contains("updatefilespath") &&
           !Text.contains("updaterefused");
  }));
  EXPECT_EQ(ProgramFiles(), before);

  const QList<qint64> running = RunningMainPrograms();
  ASSERT_EQ(running.size(), 1);
  ASSERT_EQ(Run(ProgramFolder() + "kovra", {"-exit"}), 0);
  ASSERT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(running.first())));
  EXPECT_FALSE(Recorded("updaterefused"));
}

// Started by hand in portable mode, the updater hands over to the main
// program's update check.
TEST_F(UpdaterProgramTest, WithoutParametersTheMainProgramChecksForUpdates) {
  WriteMainRecorder();
  ASSERT_EQ(Run(ProgramFolder() + "kovra-updater", {}), 1);
  ASSERT_TRUE(testsupport::WaitForFile(MainRecord()));
  EXPECT_EQ(ReadFile(MainRecord()).trimmed(), "-noportabledialogue -checkforupdates");
  EXPECT_TRUE(Recorded("updatefilespath"));
}

// The main program finds the staged update at its start, starts the
// updater and ends; the updater waits for it, installs and starts the main
// program again, which then runs until it is told to exit.
TEST_F(UpdaterProgramTest, HandOverFromTheMainProgramAndBack) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  Updated = {{"docs/new/readme.txt", "installed by the updater"}};
  StageAll();

  ASSERT_EQ(Run(ProgramFolder() + "kovra", {}), 1);
  // The second main program listens from its start on, and says in its
  // system log when the start is done.
  const QString socket = Path("run/kovra-rizero-{6234844C-F3CE-4DBF-8D15-CBE98765E7B0}.socket");
  ASSERT_TRUE(testsupport::WaitForFile(socket));
  ASSERT_TRUE(testsupport::WaitForFileContent(
      SettingsFolder() + "logs/system/system.log",
      [](const QByteArray &Log) { return Log.contains("Kovra Rizero initialised in "); }));
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), "installed by the updater");
  EXPECT_TRUE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));

  QList<qint64> running;
  for (const platform::TProcessEntry &process : platform::ListUserProcesses())
    if (process.ExePath == QFileInfo(ProgramFolder() + "kovra").canonicalFilePath())
      running << process.Pid;
  ASSERT_EQ(running.size(), 1);
  // A hand-over the running program took ends the second start with 0.
  ASSERT_EQ(Run(ProgramFolder() + "kovra", {"-exit"}), 0);
  ASSERT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(running.first())));

  const QString log = QString::fromUtf8(ReadFile(SettingsFolder() + "logs/system/system.log"));
  EXPECT_EQ(log.count("Kovra Rizero starting"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Kovra Rizero initialised in "), 1);
  EXPECT_EQ(log.count("Kovra Rizero closed"), 1);
}

// A scheduled run that meets a staged update: the main program hands its
// command line to the updater, which installs and starts the main program
// again with it; the profile runs and, as "-exit" asked, no main program
// stays behind. The staging folder is gone whole.
TEST_F(UpdaterProgramTest, AScheduledRunSurvivesAStagedUpdateAndEnds) {
  InstallProgram(KOVRA_MAIN_PROGRAM, "kovra");
  Updated = {{"docs/new/readme.txt", "installed by the updater"}};
  StageAll();
  const QString source = Path("source/");
  const QString destination = Path("destination/");
  ASSERT_TRUE(WriteFile(source + "sub/file.txt", "scheduled data"));
  ASSERT_TRUE(WriteFile(SettingsFolder() + "profiles.dat",
                        QStringLiteral("[Nightly run]\r\nguid={0A1B2C3D-4E5F-6071-8293-"
                                       "A4B5C6D7E8F9}\r\nsourcedir=%1\r\ndestinationdir=%2\r\n"
                                       "copymode=_Mirroring\r\n")
                            .arg(source, destination)
                            .toUtf8()));

  ASSERT_EQ(Run(ProgramFolder() + "kovra", {"-runprofile", "Nightly run", "-nopreview", "-exit"}),
            1);
  // The main program started again closes once its run is done.
  const QString systemLog = SettingsFolder() + "logs/system/system.log";
  ASSERT_TRUE(testsupport::WaitForFileContent(
      systemLog, [](const QByteArray &Log) { return Log.contains("Kovra Rizero closed"); }));
  for (const qint64 pid : RunningMainPrograms())
    ASSERT_TRUE(testsupport::WaitForProcessEnd(static_cast<pid_t>(pid)));
  EXPECT_TRUE(RunningMainPrograms().isEmpty());

  EXPECT_EQ(ReadFile(destination + "sub/file.txt"), "scheduled data");
  EXPECT_EQ(ReadFile(ProgramFolder() + "docs/new/readme.txt"), "installed by the updater");
  EXPECT_TRUE(Recorded("LI"));
  EXPECT_FALSE(Recorded("updatefilespath"));
  EXPECT_FALSE(QFileInfo::exists(Staging()));
  const QString log = QString::fromUtf8(ReadFile(systemLog));
  EXPECT_EQ(log.count("Kovra Rizero starting"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Kovra Rizero closed"), 1) << log.toStdString();
}
