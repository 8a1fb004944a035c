// Update runs against the fake service with a scripted window: what is
// downloaded, checked and staged, what the staging list holds, and that a
// file failing its check, a name outside the folder or a cancel leave
// nothing staged.
#include "update/test_seams.h"
#include "update/update_fixture.h"
#include "update/update_thread.h"

#include "shared/date_time_utils.h"
#include "shared/date_time_value.h"
#include "shared/ini_file.h"
#include "shared/update_staging.h"
#include "store/program_settings.h"
#include "support/wait_for.h"

#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The window's side of a run: records every call in order and answers the
// confirmation as told. Like the window, it counts an update as staged when
// the staging folder holds files.
class ScriptedView : public TUpdateRunView {
public:
  QStringList Calls;
  TUpdateConfirmation Answer{true, true, true, false};
  QList<TUpdateOffer> Offers;
  QList<TUpdateMessage> Messages;
  std::function<void()> OnFinished;

  void ShowLookingForUpdates() override { Calls << "LookingForUpdates"; }
  void SetFinish(bool Visible, TUpdateCheckResponse Response) override {
    Calls << QStringLiteral("SetFinish(%1,%2)").arg(Visible).arg(EnumToName(Response));
  }
  void ShowIsCurrent() override { Calls << "IsCurrent"; }
  void AddDetailsRow(const TUpdateFileEntry &Entry, qint64 LocalSize) override {
    Calls << QStringLiteral("Row(%1,%2,%3)").arg(Entry.LocalName, Entry.LocalState).arg(LocalSize);
  }
  void PrepareDetails(qint64 Program, qint64 Additional) override {
    Calls << QStringLiteral("Prepare(%1,%2)").arg(Program).arg(Additional);
  }
  TUpdateConfirmation ConfirmUpdates(const TUpdateOffer &Offer) override {
    Calls << "Confirm";
    Offers << Offer;
    return Answer;
  }
  void ShowDownloading() override { Calls << "Downloading"; }
  void ClearStatus() override { Calls << "ClearStatus"; }
  void ShowInstallState(bool ShowFinish) override {
    Calls << QStringLiteral("InstallState(%1)").arg(ShowFinish);
    const QString staging = UpdateVars().UpdateDownloadPath();
    UpdateVars().bInstallUpdates = !staging.isEmpty() && UpdateVars().iUpdateCnt > 0 &&
                                   !QDir(staging).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries);
  }
  void ShowLastCheckAndInstallation() override { Calls << "LastCheck"; }
  void ShowMessage(TUpdateMessage Message) override {
    Calls << "Message";
    Messages << Message;
  }
  void ShowUpdateDiscarded() override { Calls << "Discarded"; }
  void StopUpdateChecker() override { Calls << "StopChecker"; }
  void RunFinished() override {
    Calls << "Finished";
    if (OnFinished)
      OnFinished();
  }
};

} // namespace

class UpdateRunTest : public UpdateTest {
protected:
  void SetUp() override {
    UpdateTest::SetUp();
    ASSERT_TRUE(WriteFile(SettingsFolder() + "settings.dat", "[settings]\r\nlanguage=1\r\n"));
    UpdateVars().bInstallUpdates = false;
    UpdateVars().SetUpdateDownloadPath(QString());
    UpdateVars().iUpdateCnt = 0;
  }
  void TearDown() override {
    UpdateVars().stopUpdateThread();
    UpdateVars().bInstallUpdates = false;
    UpdateVars().SetUpdateDownloadPath(QString());
    UpdateTest::TearDown();
  }

  TUpdateRunSettings RunSettings() const {
    TUpdateRunSettings settings;
    settings.Service = Settings();
    return settings;
  }

  // Starts a run and serves its main-thread calls until it has finished.
  void Run(const TUpdateRunSettings &Settings) {
    QEventLoop loop;
    View.OnFinished = [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); };
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] {
      ADD_FAILURE() << "the run did not finish";
      loop.quit();
    });
    limit.start(testsupport::kWaitLimitMs);
    ASSERT_TRUE(UpdateVars().StartUpdateThread(View, Settings));
    loop.exec();
    UpdateVars().stopUpdateThread();
  }
  void Run() { Run(RunSettings()); }

  ScriptedView View;
  const TRestoreScope<TUpdateInstallHooks> Hooks{UpdateInstallHooks()};
};

TEST_F(UpdateRunTest, ChosenFilesAreCheckedStagedAndListed) {
  const QByteArray main("new main program"), extra("extra library"), updater("new updater");
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "old main"));
  ASSERT_EQ(0, ::chmod(QFile::encodeName(ProgramFolder() + "kovra").constData(), 0750));
  const QStringList lines = {
      ListLine("kovra-x64", "kovra", "0", main, "s", 1767225600),
      ListLine("extra-x64", "lib\\extra.so", "1", extra, "o"),
      ListLine("updater-x64", "kovra-updater", "0", updater, "r"),
  };
  ServeRelease("2026.12.7", lines);
  Offer("kovra-x64", main);
  Offer("extra-x64", extra);
  Offer("updater-x64", updater);

  Run();

  // The whole conversation, downloads from the last line to the first.
  const QStringList fileList = FileListRequests();
  EXPECT_EQ(Service.Requests(),
            QStringList({"check-updates-open", "none", "check-release-file-exists",
                         "release-file-content", "reinstall-needed-file-content"}) +
                fileList +
                QStringList({"increment-download&action=update_count",
                             "check-file-available&architecture=x64&file=updater-x64",
                             "download-file&file=updater-x64&architecture=x64",
                             "check-file-available&architecture=x64&file=extra-x64",
                             "download-file&file=extra-x64&architecture=x64",
                             "check-file-available&architecture=x64&file=kovra-x64",
                             "download-file&file=kovra-x64&architecture=x64"}));
  ASSERT_EQ(View.Offers.size(), 1);
  EXPECT_EQ(View.Offers[0].ProgramUpdateSize, main.size() + updater.size());
  EXPECT_EQ(View.Offers[0].AdditionalUpdateSize, extra.size());
  EXPECT_FALSE(View.Offers[0].ReleaseOlder);

  // The staging folder is a private work folder, recorded at once.
  const QString staging = RecordedStaging();
  ASSERT_TRUE(staging.startsWith(Path("tmp/~kvTemp-"))) << staging.toStdString();
  EXPECT_EQ(staging, UpdateVars().UpdateDownloadPath());
  EXPECT_EQ((QFileInfo(staging).permissions() & (QFile::ReadOther | QFile::WriteOther)).toInt(), 0);
  EXPECT_EQ(ReadFile(staging + "kovra"), main);
  EXPECT_EQ(ReadFile(staging + "lib/extra.so"), extra);
  EXPECT_EQ(ReadFile(staging + "kovra-updater"), updater);
  // A replaced program keeps its mode; the listed time is set.
  EXPECT_EQ(QFileInfo(staging + "kovra").permissions(),
            QFileInfo(ProgramFolder() + "kovra").permissions());
  EXPECT_EQ(QFileInfo(staging + "kovra").lastModified(),
            DateTimeValue::ToQDateTime(TDateTimeUtils::UnixSecondsToDateTime(1767225600)));
  // The list: UTF-8, CR LF, no line break at the end, the updater never in it.
  EXPECT_EQ(ReadFile(staging + "files_to_update.txt"),
            QStringLiteral("lib/extra.so,%1\r\nkovra,%2")
                .arg(UpdateStaging::CheckDigestOfMd5(Md5Of(extra)),
                     UpdateStaging::CheckDigestOfMd5(Md5Of(main)))
                .toUtf8());
  EXPECT_EQ(UpdateVars().iUpdateCnt, 3);
  EXPECT_TRUE(UpdateVars().bInstallUpdates);
  // Staged is not installed: the installation's date is the updater's.
  EXPECT_EQ(UpdateOptions.FUpdateLastInstallation, 0);
  EXPECT_TRUE(View.Calls.contains("InstallState(1)"));
  EXPECT_TRUE(View.Messages.isEmpty());
  EXPECT_EQ(View.Calls.first(), "LookingForUpdates");
  EXPECT_EQ(View.Calls.last(), "Finished");
  // Nothing was written into the program folder.
  EXPECT_EQ(ReadFile(ProgramFolder() + "kovra"), "old main");
  EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + "kovra-updater"));
}

// Any file that does not arrive exactly as listed ends the run as
// discarded and nothing of it stays staged, also not the files before it;
// the log names the file and what was wrong with it, and no key is left
// pointing at the staging folder that is gone.
TEST_F(UpdateRunTest, FilesFailingTheirCheckStageNothing) {
  const QByteArray main("new main program"), extra("extra library");
  struct Case {
    const char *Name;
    QByteArray Served;
    QString Logged;
  };
  const std::vector<Case> cases = {
      {"shorter than listed", "extra libr", "the service sent 10 of the listed 13 bytes"},
      {"another digest", "extra librarY",
       QStringLiteral("its MD5 is %1, the file list says %2")
           .arg(Md5Of("extra librarY"), Md5Of(extra))},
      {"longer than listed", "extra library and more and more",
       "the service sent more than the listed 13 bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    View.Calls.clear();
    QFile::remove(ExceptionsLog());
    // Downloaded last to first: the main program is staged before the
    // extra file fails.
    ServeRelease("2026.12.7", {ListLine("extra-x64", "extra.so", "1", extra),
                               ListLine("kovra-x64", "kovra", "0", main)});
    Offer("kovra-x64", main);
    Offer("extra-x64", c.Served);

    Run();

    EXPECT_TRUE(View.Calls.contains("Discarded")) << View.Calls.join(' ').toStdString();
    EXPECT_FALSE(View.Calls.contains("SetFinish(1,updServerNotAvailable)"));
    EXPECT_FALSE(View.Calls.contains("InstallState(1)"));
    EXPECT_TRUE(StagingFolders().isEmpty()) << StagingFolders().join(' ').toStdString();
    EXPECT_EQ(UpdateVars().iUpdateCnt, 0);
    EXPECT_FALSE(UpdateVars().bInstallUpdates);
    EXPECT_TRUE(RecordedStaging().isEmpty());
    EXPECT_TRUE(UpdateOptions.FUpdateFilePath.isEmpty());
    const QString log = QString::fromUtf8(ReadFile(ExceptionsLog()));
    EXPECT_TRUE(
        log.contains("the download of \"extra.so\" (\"extra-x64\") was refused: " + c.Logged))
        << log.toStdString();
  }
}

// A transfer that breaks off is no refusal: the service counts as not
// available, and still nothing stays staged.
TEST_F(UpdateRunTest, FailedTransferStagesNothing) {
  const QByteArray main("new main program");
  ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", main)});
  Service.Answer("check-file-available&architecture=x64&file=kovra-x64", "0");
  Service.Answer("download-file&file=kovra-x64&architecture=x64", "gone", 404);
  Run();
  EXPECT_TRUE(View.Calls.contains("SetFinish(1,updServerNotAvailable)"))
      << View.Calls.join(' ').toStdString();
  EXPECT_FALSE(View.Calls.contains("Discarded"));
  EXPECT_TRUE(StagingFolders().isEmpty());
  EXPECT_TRUE(RecordedStaging().isEmpty());
  EXPECT_TRUE(QString::fromUtf8(ReadFile(ExceptionsLog()))
                  .contains("the download of \"kovra\" (\"kovra-x64\") failed"));
}

TEST_F(UpdateRunTest, NameOutsideTheFolderIsNeverDownloaded) {
  ServeRelease("2026.12.7", {ListLine("evil", "../../escape", "0", "evil")});
  Offer("evil", "evil");
  Run();
  EXPECT_TRUE(View.Calls.contains("Discarded")) << View.Calls.join(' ').toStdString();
  EXPECT_FALSE(View.Calls.contains("Confirm"));
  EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
  EXPECT_TRUE(StagingFolders().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path("escape")));
  EXPECT_TRUE(QString::fromUtf8(ReadFile(ExceptionsLog()))
                  .contains("the file list was refused at \"../../escape\" (\"evil\"): its name "
                            "lies outside the program folder"));
}

TEST_F(UpdateRunTest, CancelDuringADownloadLeavesNoStagingFolder) {
  const QByteArray main(200000, 'k');
  ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", main)});
  Offer("kovra-x64", main);
  const QString marker = Path("stalled");
  Service.AnswerFile("download-file&file=kovra-x64&architecture=x64", Path("served/kovra-x64"),
                     1000, marker);

  // The run is stopped once the service has sent part of the file.
  QEventLoop loop;
  QFileSystemWatcher watcher({Dir.path()});
  QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, [&] {
    if (QFileInfo::exists(marker))
      loop.quit();
  });
  QTimer limit;
  QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] {
    ADD_FAILURE() << "the download did not start";
    loop.quit();
  });
  limit.start(testsupport::kWaitLimitMs);
  ASSERT_TRUE(UpdateVars().StartUpdateThread(View, RunSettings()));
  loop.exec();
  const QString staging = RecordedStaging();
  EXPECT_TRUE(QFileInfo(staging).isDir());
  UpdateVars().stopUpdateThread();

  EXPECT_FALSE(QFileInfo::exists(staging));
  EXPECT_TRUE(StagingFolders().isEmpty());
  // The key stays until the next start finds its folder gone.
  EXPECT_EQ(RecordedStaging(), staging);
  EXPECT_FALSE(View.Calls.contains("Finished"));
}

TEST_F(UpdateRunTest, DeclinedOrEmptyChoiceDownloadsNothing) {
  ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", "new main")});
  Offer("kovra-x64", "new main");
  for (const TUpdateConfirmation &answer : {TUpdateConfirmation{false, true, true, false},
                                            TUpdateConfirmation{true, false, false, false},
                                            TUpdateConfirmation{true, false, true, false}}) {
    View.Calls.clear();
    View.Answer = answer;
    Service.ClearRequests();
    Run();
    EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
    EXPECT_TRUE(StagingFolders().isEmpty());
    EXPECT_TRUE(View.Calls.contains("SetFinish(1,updNone)") || View.Calls.contains("LastCheck"))
        << View.Calls.join(' ').toStdString();
  }
}

TEST_F(UpdateRunTest, EndsOfARunWithoutDownloads) {
  struct Case {
    const char *Name;
    std::function<void()> Serve;
    QString Expected;
    QStringList Requests;
  };
  const QString line = ListLine("kovra-x64", "kovra", "0", "new main");
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "new main"));
  const std::vector<Case> cases = {
      {"closed",
       [&] { Service.Answer("check-updates-open", "1"); },
       "SetFinish(0,updUpdatesClosed)",
       {"check-updates-open"}},
      {"unreachable",
       [&] { Service.Answer("check-updates-open", "0", 502); },
       "SetFinish(0,updServerNotAvailable)",
       {"check-updates-open"}},
      {"no base address",
       [&] { Service.Answer("none", ""); },
       "SetFinish(1,updServerNotAvailable)",
       {"check-updates-open", "none"}},
      {"up to date", [] {}, "IsCurrent", {}},
      {"an empty file list",
       [&] { Service.Answer("filelist-file-content&architecture=x64", ""); },
       "SetFinish(1,updServerNotAvailable)",
       {}},
      // Closed between the run's open-check and the file list's: the
      // waiting display still ends, with the closed state.
      {"closed in the file-list step",
       [&] {
         Service.AnswerSequence("check-updates-open", {{"0", 200}, {"1", 200}});
       },
       "SetFinish(0,updUpdatesClosed)",
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ClearCachedServerAnswer();
    ServeRelease("2026.12.5", {line});
    c.Serve();
    View.Calls.clear();
    Service.ClearRequests();
    Run();
    EXPECT_TRUE(View.Calls.contains(c.Expected)) << View.Calls.join(' ').toStdString();
    if (!c.Requests.isEmpty()) {
      EXPECT_EQ(Service.Requests(), c.Requests);
    }
    EXPECT_FALSE(UpdateVars().bUpdating);
    EXPECT_EQ(View.Calls.last(), "Finished");
  }
}

TEST_F(UpdateRunTest, ReinstallDemandStopsTheRun) {
  const QString line = ListLine("kovra-x64", "kovra", "0", "new main");
  struct Case {
    const char *Answer;
    bool Message;
  };
  for (const Case &c : {Case{"true", true}, Case{"TRUE,2026.12.5", false}, Case{"true,0", false},
                        Case{"true,2026.12.6", true}, Case{"false", false}}) {
    SCOPED_TRACE(c.Answer);
    ServeRelease("2026.12.7", {line});
    Service.Answer("reinstall-needed-file-content", QLatin1String(c.Answer));
    View.Calls.clear();
    View.Messages.clear();
    View.Answer = {false, false, false, false};
    Service.ClearRequests();
    Run();
    const bool stopped = QString::fromLatin1(c.Answer).toLower().startsWith("true");
    EXPECT_EQ(View.Messages.size(), c.Message ? 1 : 0);
    if (c.Message) {
      EXPECT_EQ(View.Messages.first(), TUpdateMessage::ReinstallNeeded);
    }
    EXPECT_EQ(Service.Requests().contains("filelist-file-content&architecture=x64"), !stopped);
    EXPECT_EQ(View.Calls.contains("Confirm"), !stopped);
  }
}

// The offer says that the folder cannot take the download, and whether a
// system package's manager updates it, before anything is confirmed; a
// silent run, which asks nothing, says it in a message.
TEST_F(UpdateRunTest, UnwritableProgramFolderLeavesTheDownloadToThePackageManager) {
  ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", "new main")});
  Offer("kovra-x64", "new main");
  for (const bool packaged : {true, false})
    for (const bool silent : {false, true}) {
      SCOPED_TRACE(silent);
      SCOPED_TRACE(packaged);
      View.Calls.clear();
      View.Offers.clear();
      View.Messages.clear();
      Service.ClearRequests();
      TUpdateRunSettings settings = RunSettings();
      settings.ProgramFolderWritable = false;
      settings.ProgramFolderPackaged = packaged;
      settings.SilentUpdate = silent;
      Run(settings);
      if (silent) {
        EXPECT_FALSE(View.Calls.contains("Confirm"));
        EXPECT_EQ(View.Messages,
                  QList<TUpdateMessage>{packaged ? TUpdateMessage::UpdatedByPackageManager
                                                 : TUpdateMessage::ProgramFolderNotWritable});
      } else {
        ASSERT_EQ(View.Offers.size(), 1);
        EXPECT_FALSE(View.Offers[0].DownloadAllowed);
        EXPECT_EQ(View.Offers[0].PackageManaged, packaged);
        EXPECT_TRUE(View.Messages.isEmpty());
      }
      EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
      EXPECT_TRUE(StagingFolders().isEmpty());
    }
}

// Only a folder of root's below /usr is a system package's; a folder that
// merely cannot be written (another user's, a read-only mount) is not.
TEST(UpdateProgramFolder, PackageManagedFolders) {
  QTemporaryDir own;
  ASSERT_TRUE(own.isValid());
  ASSERT_TRUE(QDir().mkpath(own.path() + "/usr/lib"));
  struct Case {
    QString Folder;
    bool Packaged;
  };
  const Case cases[] = {
      {"/usr/bin/", true},
      {"/usr/lib/../bin", true},
      {"/usr/lib/../../tmp/", false},
      {own.path() + "/usr/lib/", false},
      {own.path() + "/", false},
      {"/usr/no-such-folder/", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IsPackageManagedFolder(c.Folder), c.Packaged) << c.Folder.toStdString();
}

TEST_F(UpdateRunTest, InstallNeedsTheUpdater) {
  QList<TUpdateMessage> shown;
  int restarts = 0;
  const THookScope<TUpdateInstallHooks> hooks(UpdateInstallHooks());
  hooks->ShowMessage = [&shown](TUpdateMessage Message) { shown << Message; };
  hooks->RestartProgram = [&restarts] { ++restarts; };
  ASSERT_TRUE(WriteFile(SettingsFolder() + "settings.dat",
                        "[settings]\r\ncorrectshutdown=1\r\nlanguage=1\r\n"));
  EXPECT_FALSE(InstallUpdates());
  EXPECT_EQ(shown, QList<TUpdateMessage>{TUpdateMessage::UpdaterNotFound});

  // A staged updater is enough: the next start moves it into place.
  ASSERT_TRUE(WriteFile(Path("tmp/~kvTemp-stage/kovra-updater"), "updater"));
  UpdateVars().SetUpdateDownloadPath(Path("tmp/~kvTemp-stage/"));
  EXPECT_TRUE(InstallUpdates());
  EXPECT_EQ(restarts, 1);
  const TMemIniFile ini(SettingsFolder() + "settings.dat", true);
  EXPECT_FALSE(ini.ValueExists("settings", "correctshutdown"));
  EXPECT_EQ(ini.ReadInteger("settings", "language", 0), 1);
}
