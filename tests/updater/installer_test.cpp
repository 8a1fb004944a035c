// The updater's installation in process on fixture staging folders: a good
// installation, every refusal leaving the program folder byte for byte as
// it was, and an installation killed at each of its steps leaving every
// file old or new, then completed by the next run.
#include "updater/updater_fixture.h"

#include "platform/last_error.h"
#include "shared/ini_file.h"
#include "startup/test_seams.h"
#include "startup/update_installer.h"

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

class UpdateInstallerTest : public UpdaterFixture {
protected:
  TUpdateInstaller Installer() const {
    return TUpdateInstaller(ProgramFolder(), SettingsFile(), false);
  }
  QMap<QString, QByteArray> AfterUpdate() const {
    QMap<QString, QByteArray> files = Installed;
    files.insert(Updated);
    return files;
  }
  bool KeyPresent() const {
    return TMemIniFile(SettingsFile(), true).ValueExists("update", "updatefilespath");
  }
  bool InstallationRecorded() const {
    return TMemIniFile(SettingsFile(), true).ValueExists("update", "LI");
  }
};

TEST_F(UpdateInstallerTest, VerifiedFilesAreInstalledAndRecorded) {
  StageAll();
  TUpdateInstaller installer = Installer();
  ASSERT_TRUE(installer.Open());
  EXPECT_EQ(installer.Staging(), Staging());
  installer.LoadAndVerify();
  EXPECT_TRUE(installer.Verified());
  EXPECT_EQ(installer.LineCount(), 3);
  QList<QPair<int, int>> progress;
  installer.Install([&progress](int Line, int Count) { progress.append({Line, Count}); });
  EXPECT_EQ(installer.Installed(), 3);
  EXPECT_EQ(progress, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  {
    // A refusal of an earlier try is not told after this installation.
    TMemIniFile IniF(SettingsFile());
    IniF.WriteString("update", "updaterefused", "ChangedFile");
    ASSERT_TRUE(IniF.UpdateFile());
  }
  installer.Finish();

  EXPECT_EQ(ProgramFiles(), AfterUpdate());
  EXPECT_FALSE(QFileInfo::exists(List()));
  // The staging folder goes whole, with the subfolders the moves emptied.
  EXPECT_FALSE(QFileInfo::exists(Staging()));
  EXPECT_TRUE(QFileInfo::exists(Path("stage")));
  EXPECT_TRUE(InstallationRecorded());
  EXPECT_FALSE(KeyPresent());
  EXPECT_FALSE(TMemIniFile(SettingsFile(), true).ValueExists("update", "updaterefused"));
  EXPECT_TRUE(Settings().contains("LC=2026-01-02T03:04:05.000Z"));
  EXPECT_FALSE(installer.ConverterListed());
}

// The service writes names with "\\"; whether the staged files lay in
// subfolders or at the top, the staging folder goes.
TEST_F(UpdateInstallerTest, BackslashNamesAndTheEmptiedStagingFolder) {
  ASSERT_TRUE(WriteFile(Staging() + "lib/extra.so", "new extra"));
  ASSERT_TRUE(WriteFile(
      List(), "lib\\extra.so," + UpdateStaging::CheckDigest(Staging() + "lib/extra.so").toUtf8()));
  TUpdateInstaller installer = Installer();
  ASSERT_TRUE(installer.Open());
  installer.LoadAndVerify();
  ASSERT_TRUE(installer.Verified());
  installer.Install();
  installer.Finish();
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), "new extra");
  EXPECT_FALSE(QFileInfo::exists(Staging()));

  Updated = {{"kovra", "#!/bin/sh\n# new main\n"}};
  ASSERT_TRUE(QDir().mkpath(Staging()));
  StageAll();
  ASSERT_TRUE(
      WriteFile(SettingsFile(),
                QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8()));
  TUpdateInstaller second = Installer();
  ASSERT_TRUE(second.Open());
  second.LoadAndVerify();
  second.Install();
  second.Finish();
  EXPECT_EQ(ReadFile(ProgramFolder() + "kovra"), "#!/bin/sh\n# new main\n");
  EXPECT_FALSE(QFileInfo::exists(Staging()));
}

TEST_F(UpdateInstallerTest, RefusedUpdatesChangeNoProgramFile) {
  struct Case {
    const char *Name;
    std::function<void()> Spoil;
    // What the main program is told at its next start.
    const char *Refusal;
  };
  const auto replaceList = [this](const QByteArray &From, const QByteArray &To) {
    QByteArray text = ReadFile(List());
    text.replace(From, To);
    ASSERT_TRUE(WriteFile(List(), text));
  };
  const auto digestOf = [this](const QString &Name) {
    return UpdateStaging::CheckDigest(Staging() + Name).toUtf8();
  };
  // Another staged main program, listed with its digest.
  const auto restageMain = [&](const QByteArray &Bytes) {
    const QByteArray was = digestOf("kovra");
    ASSERT_TRUE(WriteFile(Staging() + "kovra", Bytes));
    replaceList(was, digestOf("kovra"));
  };
  const std::vector<Case> cases = {
      {"another digest", [&] { replaceList(digestOf("kovra"), QByteArray(32, 'a')); },
       "ChangedFile"},
      {"an upper-case digest", [&] { replaceList(digestOf("kovra"), digestOf("kovra").toUpper()); },
       "ChangedFile"},
      {"a line with three fields",
       [&] { replaceList(digestOf("lib/extra.so"), digestOf("lib/extra.so") + ",x"); },
       "DamagedList"},
      {"a line without a digest",
       [&] { ASSERT_TRUE(WriteFile(List(), ReadFile(List()) + "\r\nkovra-help")); }, "DamagedList"},
      {"a name outside the program folder",
       [&] {
         ASSERT_TRUE(WriteFile(Path("stage/outside"), "x"));
         ASSERT_TRUE(
             WriteFile(List(), ReadFile(List()) + "\r\n../outside," +
                                   UpdateStaging::CheckDigest(Path("stage/outside")).toUtf8()));
       },
       "OutsideName"},
      {"an absolute name", [&] { replaceList("kovra,", (Staging() + "kovra,").toUtf8()); },
       "OutsideName"},
      {"a missing staged file", [&] { QFile::remove(Staging() + "lib/extra.so"); }, "MissingFile"},
      {"a staged link",
       [&] {
         ASSERT_TRUE(WriteFile(Path("elsewhere"), Updated["kovra"]));
         QFile::remove(Staging() + "kovra");
         ASSERT_TRUE(QFile::link(Path("elsewhere"), Staging() + "kovra"));
       },
       "MissingFile"},
      {"a folder in a file's place",
       [&] { QDir().mkpath(ProgramFolder() + "docs/new/readme.txt"); }, "FolderInTheWay"},
      {"a folder linked out of the program folder",
       [&] {
         QDir().mkpath(Path("outside"));
         ASSERT_TRUE(QFile::link(Path("outside"), ProgramFolder() + "docs"));
       },
       "OutsideName"},
      {"a file in a folder's place: the copy fails",
       [&] { ASSERT_TRUE(WriteFile(ProgramFolder() + "docs", "a file")); }, "NotWritable"},
      // "docs/new" is made for the first file before the copy into "lib"
      // fails: the new folders go again.
      {"a file in a later folder's place: the new folders go",
       [&] {
         ASSERT_TRUE(QDir(ProgramFolder() + "lib").removeRecursively());
         ASSERT_TRUE(WriteFile(ProgramFolder() + "lib", "a file"));
       },
       "NotWritable"},
      // The new main program is tried before it replaces the old one.
      {"a main program that is a text file", [&] { restageMain("new main program, longer"); },
       "MainProgramDoesNotStart"},
      {"a main program that needs a missing library",
       [&] { restageMain(MainProgramNeedingAMissingLibrary()); }, "MainProgramDoesNotStart"},
      {"a main program that exits with 3", [&] { restageMain("#!/bin/sh\nexit 3\n"); },
       "MainProgramDoesNotStart"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(Path("stage")).removeRecursively();
    QFile::remove(ProgramFolder() + "docs");
    QDir(ProgramFolder() + "docs").removeRecursively();
    if (QFileInfo(ProgramFolder() + "lib").isFile()) {
      QFile::remove(ProgramFolder() + "lib");
      ASSERT_TRUE(WriteFile(ProgramFolder() + "lib/extra.so", Installed["lib/extra.so"]));
    }
    ASSERT_TRUE(QDir().mkpath(Staging()));
    StageAll();
    ASSERT_TRUE(
        WriteFile(SettingsFile(),
                  QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8()));
    c.Spoil();
    const QMap<QString, QByteArray> before = ProgramFiles();
    const QStringList foldersBefore = ProgramFolders();

    TUpdateInstaller installer = Installer();
    ASSERT_TRUE(installer.Open());
    installer.LoadAndVerify();
    installer.Install();
    EXPECT_EQ(installer.Installed(), 0);
    installer.Finish();

    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_EQ(ProgramFolders(), foldersBefore) << "a refused update leaves no new folder";
    EXPECT_FALSE(InstallationRecorded());
    EXPECT_FALSE(KeyPresent());
    EXPECT_EQ(TMemIniFile(SettingsFile(), true).ReadString("update", "updaterefused", QString()),
              QString::fromLatin1(c.Refusal));
    // Its cause in the system's words: the loader's line names the library.
    const QString cause =
        TMemIniFile(SettingsFile(), true).ReadString("update", "updaterefusedcause", QString());
    EXPECT_EQ(cause, installer.RefusalCause());
    const QString name = QString::fromLatin1(c.Name);
    if (name.contains("is a text file"))
      EXPECT_EQ(cause, platform::SystemErrorText(ENOEXEC));
    else if (name.contains("missing library"))
      EXPECT_TRUE(cause.contains(MissingLibrary)) << cause.toStdString();
    else if (name.contains("exits with 3"))
      EXPECT_EQ(cause, "it ended with status 3");
    else
      EXPECT_TRUE(cause.isEmpty()) << cause.toStdString();
    EXPECT_FALSE(QFileInfo::exists(List()));
    // With the key gone nothing could install the staged files later: the
    // work folder goes with them.
    EXPECT_FALSE(QFileInfo::exists(Staging()));
    EXPECT_TRUE(QFileInfo::exists(Path("stage")));
  }
}

// Of a refused update only a folder named as our work folders are removes
// itself whole; a folder of any other name that the key named keeps what it
// holds (it may not be ours).
TEST_F(UpdateInstallerTest, ARefusedUpdateRemovesOnlyAFolderNamedAsOurWorkFolders) {
  struct Case {
    const char *Folder;
    bool Removed;
  };
  const Case cases[] = {
      {"stage/~kvTemp-Zz9yX8wV.a0B/", true},
      {"stage/~kvTemp-rel/", false},
      {"stage/~kvTemp-Ab3dE6gH.x1Z2/", false},
      {"stage/~kvTemp-Ab3dE6g-.x1Z/", false},
      {"stage/downloads/", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Folder);
    const QString folder = Path(c.Folder);
    ASSERT_TRUE(WriteFile(folder + "kovra", "spoilt"));
    ASSERT_TRUE(WriteFile(folder + "files_to_update.txt", "kovra," + QByteArray(32, 'a')));
    ASSERT_TRUE(WriteFile(
        SettingsFile(), QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(folder).toUtf8()));
    const QMap<QString, QByteArray> before = ProgramFiles();
    TUpdateInstaller installer = Installer();
    ASSERT_TRUE(installer.Open());
    installer.LoadAndVerify();
    EXPECT_FALSE(installer.Verified());
    installer.Install();
    installer.Finish();
    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_FALSE(KeyPresent());
    EXPECT_EQ(QFileInfo::exists(folder), !c.Removed);
    if (!c.Removed) {
      EXPECT_EQ(ReadFile(folder + "kovra"), "spoilt");
    }
  }
}

TEST_F(UpdateInstallerTest, NothingStagedOrNothingListed) {
  // A staging folder without a list: nothing installed, the key goes.
  TUpdateInstaller installer = Installer();
  ASSERT_TRUE(installer.Open());
  installer.LoadAndVerify();
  EXPECT_EQ(installer.LineCount(), 0);
  installer.Install();
  installer.Finish();
  EXPECT_EQ(ProgramFiles(), Installed);
  EXPECT_FALSE(InstallationRecorded());
  EXPECT_FALSE(KeyPresent());

  // No key, a relative or a vanished folder: no staging at all.
  for (const QString &value : {QString(), QStringLiteral("~kvTemp-rel/"), Path("stage/gone/")}) {
    ASSERT_TRUE(WriteFile(
        SettingsFile(), QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(value).toUtf8()));
    EXPECT_FALSE(Installer().Open()) << value.toStdString();
  }

  // Read-only: the settings stay as they are.
  StageAll();
  const QByteArray settings =
      QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8();
  ASSERT_TRUE(WriteFile(SettingsFile(), settings));
  TUpdateInstaller readOnly(ProgramFolder(), SettingsFile(), true);
  ASSERT_TRUE(readOnly.Open());
  readOnly.LoadAndVerify();
  readOnly.Install();
  readOnly.Finish();
  EXPECT_EQ(ProgramFiles(), AfterUpdate());
  EXPECT_EQ(ReadFile(SettingsFile()), settings);
}

TEST_F(UpdateInstallerTest, ConverterInTheListIsNoted) {
  Updated = {{"kvsettingsconverter", "new converter"}};
  StageAll();
  TUpdateInstaller installer = Installer();
  ASSERT_TRUE(installer.Open());
  installer.LoadAndVerify();
  installer.Install();
  EXPECT_TRUE(installer.ConverterListed());
}

// The process is killed after each change the installation makes; every
// program file is then old or new, never partly written, and the next
// run completes the update.
TEST_F(UpdateInstallerTest, KilledInstallationLeavesEachFileOldOrNew) {
  const QMap<QString, QByteArray> after = AfterUpdate();
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE(killAt);
    QDir(Path("stage")).removeRecursively();
    QDir(ProgramFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Staging()));
    for (auto it = Installed.cbegin(); it != Installed.cend(); ++it)
      ASSERT_TRUE(WriteFile(ProgramFolder() + it.key(), it.value()));
    ASSERT_TRUE(
        WriteFile(SettingsFile(),
                  QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8()));
    StageAll();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetUpdateInstallStepHook([killAt](int Step) {
        if (Step == killAt)
          ::raise(SIGKILL);
      });
      TUpdateInstaller installer = Installer();
      if (installer.Open()) {
        installer.LoadAndVerify();
        installer.Install();
        installer.Finish();
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

    bool someNew = false;
    bool someOld = false;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
      const QString file = ProgramFolder() + it.key();
      const QByteArray bytes = ReadFile(file);
      const bool isNew = bytes == it.value() && QFileInfo(file).isFile();
      const bool isOld =
          Installed.contains(it.key()) ? bytes == Installed[it.key()] : !QFileInfo::exists(file);
      EXPECT_TRUE(isNew || isOld) << it.key().toStdString();
      someNew = someNew || (isNew && !isOld);
      someOld = someOld || (isOld && !isNew);
    }
    // A mix of versions is marked, so the next program of the suite to
    // start completes it.
    const QString mark = TUpdateInstaller::MarkFile(ProgramFolder());
    if (someNew && someOld) {
      EXPECT_EQ(ReadFile(mark), SettingsFile().toUtf8());
    }
    if (!killed) {
      // Every step has been tried.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      EXPECT_EQ(ProgramFiles(), after);
      EXPECT_TRUE(InstallationRecorded());
      break;
    }
    EXPECT_FALSE(InstallationRecorded());

    // The next start runs the updater again on the same staging folder.
    TUpdateInstaller again = Installer();
    ASSERT_TRUE(again.Open());
    again.LoadAndVerify();
    ASSERT_TRUE(again.Verified());
    again.Install();
    again.Finish();
    EXPECT_EQ(ProgramFiles(), after);
    EXPECT_TRUE(InstallationRecorded());
    EXPECT_FALSE(QFileInfo::exists(mark));
    ASSERT_LT(killAt, 50);
  }
}
