// The hand-over to a staged update: a trusted staged updater moves from the
// work folder into the program folder and the updater becomes the process's
// successor with "-startupdater" when there is something to install;
// anything another account could have changed is refused with one log line
// and the key goes. While another updater installs, nothing is touched.
#include "startup/startup_fixture.h"

#include "shared/ini_file.h"
#include "shared/process_utils.h"
#include "shared/update_staging.h"

#include <sys/stat.h>
#include <unistd.h>

class UpdaterHandOverTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(UserFolder()));
    ASSERT_TRUE(QDir().mkpath(Staging()));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(Staging()).constData(), 0700));
    SetProcessSuccessor(QString(), {});
  }
  void TearDown() override {
    SetProcessSuccessor(QString(), {});
    StartUpTest::TearDown();
  }

  QString Staging() const { return Path("stage/~kvTemp-Ab3dE6gH.x1Z/"); }
  void StageList() { ASSERT_TRUE(WriteFile(Staging() + "files_to_update.txt", "a,b")); }
  // The updater of the program folder as the successor, with Arguments.
  QStringList UpdaterWith(const QStringList &Arguments) const {
    return QStringList{ProgramFolder() + "kovra-updater"} + Arguments;
  }

  void StageKey(const QString &Folder) {
    ASSERT_TRUE(WriteFile(
        UserFolder() + "settings.dat",
        QStringLiteral("[settings]\r\n[update]\r\nupdatefilespath=%1\r\n").arg(Folder).toUtf8()));
  }

  // An updater program.
  void WriteUpdater(const QString &FileName, mode_t Mode) {
    ASSERT_TRUE(WriteFile(FileName, "#!/bin/sh\n"));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(FileName).constData(), Mode));
  }

  bool KeyPresent() const {
    TMemIniFile ini(UserFolder() + "settings.dat", true);
    return ini.ValueExists("update", "updatefilespath");
  }

  QString ExceptionsLog() const {
    return QString::fromUtf8(ReadFile(UserFolder() + "logs/system/exceptions.log"));
  }
};

TEST_F(UpdaterHandOverTest, MovesTheTrustedUpdaterAndStartsIt) {
  StageKey(Staging());
  StageList();
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra-updater", "old updater"));
  WriteUpdater(Staging() + "kovra-updater", 0755);

  EXPECT_FALSE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().StopFlag);
  EXPECT_EQ(ProcessSuccessor(), UpdaterWith({"-startupdater", "-start"}));
  EXPECT_FALSE(QFileInfo::exists(Staging() + "kovra-updater"));
  EXPECT_TRUE(QFileInfo(ProgramFolder() + "kovra-updater").isExecutable());
  // The start was logged before the hand-over; the key stays for the updater.
  EXPECT_TRUE(ReadFile(UserFolder() + "logs/system/system.log").contains("Kovra Rizero starting"));
  EXPECT_TRUE(KeyPresent());
}

// The updater gets this start's command line after its own switch, each
// parameter as it was (blanks kept), to start the main program with it
// again; the program's own restart marker is not passed on, and a start
// without a command line is handed over as "-start", so the updater knows
// it continues a start of the main program.
TEST_F(UpdaterHandOverTest, HandsTheCommandLineToTheUpdater) {
  struct Case {
    QStringList Params;
    QStringList Arguments;
  };
  const Case cases[] = {
      {{"-runprofile", "Nightly run", "-nopreview", "-exit"},
       {"-startupdater", "-runprofile", "Nightly run", "-nopreview", "-exit"}},
      {{"relaunch#BDB736D78636"}, {"-startupdater", "-start"}},
      {{}, {"-startupdater", "-start"}},
  };
  WriteUpdater(ProgramFolder() + "kovra-updater", 0755);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Arguments.join(' ').toStdString());
    SetProcessSuccessor(QString(), {});
    StageKey(Staging());
    StageList();
    Params = c.Params;
    TStartUpUtils::DetectWindowsVersion();
    EXPECT_FALSE(ProgramStartUp(Options()));
    EXPECT_EQ(ProcessSuccessor(), UpdaterWith(c.Arguments));
  }
}

TEST_F(UpdaterHandOverTest, StartsTheInstalledUpdaterForAStagedList) {
  StageKey(Staging());
  StageList();
  WriteUpdater(ProgramFolder() + "kovra-updater", 0755);
  EXPECT_FALSE(ProgramStartUp(Options()));
  EXPECT_EQ(ProcessSuccessor(), UpdaterWith({"-startupdater", "-start"}));
  EXPECT_TRUE(KeyPresent());
}

// While another updater installs (it holds the install lock), the start
// reads nothing of the staged update, moves nothing and drops no key: it
// hands over all the same, and its updater waits for the first one.
TEST_F(UpdaterHandOverTest, WhileAnUpdaterInstallsTheStartHandsOverAndTouchesNothing) {
  StageKey(Staging());
  WriteUpdater(ProgramFolder() + "kovra-updater", 0755);
  // A staged updater alone would normally be moved and its key dropped.
  WriteUpdater(Staging() + "kovra-updater", 0755);
  UpdateStaging::TInstallLock installing(UserFolder());
  ASSERT_EQ(installing.Acquire(), UpdateStaging::TInstallLock::Held);
  Params = {"-runprofile", "Nightly run", "-exit"};

  EXPECT_FALSE(ProgramStartUp(Options()));
  EXPECT_EQ(ProcessSuccessor(),
            UpdaterWith({"-startupdater", "-runprofile", "Nightly run", "-exit"}));
  EXPECT_TRUE(KeyPresent());
  EXPECT_TRUE(QFileInfo::exists(Staging() + "kovra-updater"));
  EXPECT_TRUE(ExceptionsLog().isEmpty()) << ExceptionsLog().toStdString();
}

// An update of the updater alone has nothing left to install once the
// updater is in place: the program starts as usual.
TEST_F(UpdaterHandOverTest, UpdaterAloneIsMovedAndTheStartGoesOn) {
  StageKey(Staging());
  WriteUpdater(Staging() + "kovra-updater", 0755);
  EXPECT_TRUE(ProgramStartUp(Options()));
  EXPECT_TRUE(QFileInfo(ProgramFolder() + "kovra-updater").isExecutable());
  EXPECT_FALSE(QFileInfo::exists(Staging()));
  EXPECT_FALSE(KeyPresent());
  EXPECT_TRUE(ProcessSuccessor().isEmpty());
  EXPECT_TRUE(ExceptionsLog().isEmpty()) << ExceptionsLog().toStdString();
}

TEST_F(UpdaterHandOverTest, RefusesUntrustedFilesAndFolders) {
  struct Case {
    const char *Name;
    std::function<void()> Prepare;
    QString Folder;
  };
  const QString other = Path("stage/updates/");
  const std::vector<Case> cases = {
      {"group-writable updater", [this] { WriteUpdater(Staging() + "kovra-updater", 0775); },
       Staging()},
      {"symbolic link",
       [this] {
         WriteUpdater(Path("elsewhere"), 0755);
         ASSERT_TRUE(QFile::link(Path("elsewhere"), Staging() + "kovra-updater"));
       },
       Staging()},
      {"other-writable staging folder",
       [this] {
         WriteUpdater(Staging() + "kovra-updater", 0755);
         ::chmod(QFile::encodeName(Staging()).constData(), 0777);
       },
       Staging()},
      {"folder not named as a work folder",
       [this, other] {
         QDir().mkpath(other);
         WriteUpdater(other + "kovra-updater", 0755);
       },
       other},
      {"group-writable updater already in the program folder",
       [this] { WriteUpdater(ProgramFolder() + "kovra-updater", 0775); }, Staging()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(Path("stage")).removeRecursively();
    QFile::remove(ProgramFolder() + "kovra-updater");
    QFile::remove(UserFolder() + "logs/system/exceptions.log");
    ASSERT_TRUE(QDir().mkpath(Staging()));
    ::chmod(QFile::encodeName(Staging()).constData(), 0700);
    StageList();
    c.Prepare();
    StageKey(c.Folder);
    StartUpState().StopFlag = false;

    EXPECT_TRUE(ProgramStartUp(Options()));
    EXPECT_FALSE(KeyPresent());
    const QString log = ExceptionsLog();
    EXPECT_EQ(1, log.count("Update error:")) << log.toStdString();
    EXPECT_TRUE(ProcessSuccessor().isEmpty());
    if (QString(c.Name) != "group-writable updater already in the program folder") {
      EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "kovra-updater"));
    }
  }
}

TEST_F(UpdaterHandOverTest, MissingStagingFolderOrUpdaterDropsTheKey) {
  // An empty value names no folder (it must not become the root folder).
  for (const QString &folder : {Path("stage/~kvTemp-gone0000.abc/"), QString()}) {
    SCOPED_TRACE(folder.toStdString());
    StageKey(folder);
    EXPECT_TRUE(ProgramStartUp(Options()));
    EXPECT_FALSE(KeyPresent());
    EXPECT_TRUE(ExceptionsLog().isEmpty()) << ExceptionsLog().toStdString();
  }

  StageKey(Staging());
  StageList();
  EXPECT_TRUE(ProgramStartUp(Options()));
  EXPECT_FALSE(KeyPresent());
  EXPECT_TRUE(ExceptionsLog().isEmpty());
}

TEST_F(UpdaterHandOverTest, ReadOnlyModeKeepsTheFileAsItIs) {
  StageKey(Path("stage/~kvTemp-gone0000.abc/"));
  const QByteArray before = ReadFile(UserFolder() + "settings.dat");
  StartUpState().SettingsFolder = UserFolder();
  StartUpState().ProgramFolder = ProgramFolder();
  StartUpState().ReadOnlyMode = true;
  TStartUpUtils::HandOverToUpdater();
  EXPECT_EQ(before, ReadFile(UserFolder() + "settings.dat"));
}

// A relative value would be read against whatever folder the program was
// started in: it names no staging folder, and nothing found there is run.
TEST_F(UpdaterHandOverTest, RelativeStagingFolderIsNotUsed) {
  WriteUpdater(Staging() + "kovra-updater", 0755);
  StageList();
  StageKey(QStringLiteral("~kvTemp-Ab3dE6gH.x1Z/"));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Path("stage")));
  const bool goOn = ProgramStartUp(Options());
  QDir::setCurrent(before);
  EXPECT_TRUE(goOn);
  EXPECT_FALSE(KeyPresent());
  EXPECT_TRUE(QFileInfo::exists(Staging() + "kovra-updater"));
  EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "kovra-updater"));
  EXPECT_TRUE(ExceptionsLog().isEmpty()) << ExceptionsLog().toStdString();
}
