// The main program's composition: every hook it gives the libraries is
// installed while its services live and taken down with them, and a dry run
// from the command line with "-exit" shows its preview (closed here) before
// the program closes.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/program_main.h"
#include "app/gui/shell_windows.h"
#include "app/gui/tray_icon.h"
#include "app/gui/tray_shell.h"
#include "app/main_form_actions.h"
#include "app/profile_delete.h"
#include "app/profile_watch.h"
#include "controls/control_accessibility.h"
#include "editor/preview_window.h"
#include "engine/compress.h"
#include "engine/copy_routines.h"
#include "engine/copy_thread.h"
#include "engine/io_cleaner.h"
#include "engine/progress_handler.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "language/gui/translate_form.h"
#include "options/options_hooks.h"
#include "shared/clock.h"
#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_export.h"
#include "store/profile_file.h"
#include "store/profile_import.h"
#include "store/profile_list.h"
#include "store/settings_hooks.h"
#include "support/modal_windows.h"
#include "support/program_state.h"
#include "support/test_scopes.h"
#include "support/trash_home.h"
#include "ui/message_dialogue.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <optional>

// The start-up's dialogue slot (startup/startup_dialogs.h, whose names the
// message dialogue's header declares again).
class TStartUpDialogs;
TStartUpDialogs *StartUpDialogs();
void SetStartUpDialogs(TStartUpDialogs *Dialogs);

namespace {

// The hooks of every record linked into the program, by whether they hold
// something: the records list their own members, so a hook added to a
// record is checked here without naming it.
QStringList HooksWhere(bool Set) {
  QStringList hooks;
  VisitHookRecords([&](const char *Record, const char *Hook, bool IsSet) {
    if (IsSet == Set)
      hooks << QLatin1String(Record) + QLatin1Char('.') + QLatin1String(Hook);
  });
  return hooks;
}

class MainServicesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/settings/", dir_.path() + "/");
    ProgramOptions.FMsgBoxShowCountdown = false;
    ASSERT_TRUE(QDir().mkpath(StartUpState().SettingsFolder));
  }
  // The profiles a test loaded go with it: a later test's window builds its
  // list from what the profile list holds, and a load frees what it held.
  void TearDown() override {
    DestroyProfileLists();
    state_.reset();
  }
  QString Path(const QString &Sub) const { return dir_.path() + QLatin1Char('/') + Sub; }

  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
};

// The records of the walk by name, each once.
QStringList WalkedRecords() {
  QStringList records;
  VisitHookRecords([&](const char *Record, const char *, bool) {
    if (!records.contains(QLatin1String(Record)))
      records << QLatin1String(Record);
  });
  return records;
}

TEST_F(MainServicesTest, EveryHookIsInstalledWhileTheServicesLive) {
  QStringList installed;
  QStringList windowsOwn;
  {
    // The start-up's dialogues come before the window, as in the program,
    // and stay for the program's life (here: this block's).
    const TSlotScope<StartUpDialogs, SetStartUpDialogs> startUp;
    InstallProgramStartUpGui();
    TKovraMainForm window;
    {
      TMainProgramServices services(window);
      // The tray and the small windows follow the services, as in the
      // program.
      TTrayShell tray(window);
      TShellWindows shellWindows(window);
      EXPECT_EQ(HooksWhere(false), QStringList());
      installed = HooksWhere(true);
    }
    // What the window installs for itself stays while it lives; nothing of
    // the services' does.
    windowsOwn = HooksWhere(true);
  }
  // Every record linked into the program is installed, by the names the
  // walk itself gives.
  const QStringList records = WalkedRecords();
  EXPECT_FALSE(records.isEmpty());
  for (const QString &record : records)
    EXPECT_FALSE(installed
                     .filter(QRegularExpression(
                         QStringLiteral("^%1\\.").arg(QRegularExpression::escape(record))))
                     .isEmpty())
        << record.toStdString();
  windowsOwn.sort();
  EXPECT_EQ(windowsOwn, QStringList({"ProfileListHeader.", "ProfileSaveHost.", "ProgramMainWindow.",
                                     "StartUpDialogs.", "TProfileEnvironment.Observer"}))
      << "the services leave hooks behind";
  EXPECT_EQ(HooksWhere(true), QStringList()) << "the window leaves hooks behind";
}

// Before its first window the program gives Qt the interfaces of its own
// controls (Qt keeps the one it made first for a widget) and installs its
// start-up dialogues.
TEST_F(MainServicesTest, TheStartInstallsTheControlsInterfacesBeforeAnyWindow) {
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> startUp;
  EXPECT_FALSE(ControlAccessibilityInstalled());
  InstallProgramStartUpGui();
  EXPECT_TRUE(ControlAccessibilityInstalled());
  EXPECT_NE(StartUpDialogs(), nullptr);
  TKovraMainForm window;
  QAccessibleInterface *tabs =
      QAccessible::queryAccessibleInterface(window.findChild<QWidget *>("KvTabs1"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
}

// The profiles the program's command line switches off load inactive for
// this run only; without that switch every profile keeps its state.
TEST_F(MainServicesTest, TheCommandLinesDisabledProfilesLoadInactiveForThisRun) {
  QFile profiles(StartUpState().SettingsFolder + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  profiles.write("[Alpha]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E811}\r\n"
                 "[Beta]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E812}\r\n");
  profiles.close();
  const auto load = [](const QStringList &Parameters) {
    TKovraMainForm window;
    TMainProgramServices services(window, Parameters);
    TProfileUtilsLoad::LoadAllProfiles();
    QStringList disabled;
    for (const char *name : {"Alpha", "Beta"}) {
      TProfileData *profile = ProfileList().FindProfile(QLatin1String(name));
      if (profile && profile->DisabledForThisRun && profile->ProfileState() == psInactive)
        disabled << QLatin1String(name);
    }
    DestroyProfileLists();
    return disabled;
  };
  EXPECT_EQ(load({"-disableprofiles", "beta"}), QStringList({"Beta"}));
  EXPECT_EQ(load({}), QStringList());
}

// What the run's windows are told, and on which thread.
class RecordingView : public TProgressView {
public:
  void ProgressBar(TProgressMessage Bar, int, int Code) override {
    Heard << QStringLiteral("bar %1 %2").arg(int(Bar)).arg(Code);
    OnMainThread = OnMainThread && QThread::currentThread() == qApp->thread();
  }
  void StatusText(TProcessTypes, const QString &Text) override {
    Heard << "status " + Text;
    OnMainThread = OnMainThread && QThread::currentThread() == qApp->thread();
  }
  QStringList Heard;
  bool OnMainThread = true;
};

TEST_F(MainServicesTest, TheCopyThreadsAndArchiveStepsMessagesReachTheWindowsOnTheMainThread) {
  TKovraMainForm window;
  TMainProgramServices services(window);
  RecordingView view;
  ProgressHandler().AddView(&view);
  const TProcessTypes savedType = ProgressHandler().ProgressType();
  ProgressHandler().SetProgressType(ptProgressWithDetails);
  std::thread copyThread([] {
    CompressHooks().ShowPreparingText("Preparing archive data ... 50%");
    CompressHooks().ResetCompressGUI(nullptr);
    CopyThreadHooks().ShowProcessFinishing("Process is being completed ...");
  });
  copyThread.join();
  // Nothing reached the windows from the copy thread itself.
  EXPECT_EQ(view.Heard, QStringList());
  QEventLoop loop;
  QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  loop.exec();
  ProgressHandler().RemoveView(&view);
  ProgressHandler().SetProgressType(savedType);
  const QString normal = QStringLiteral("bar %1 %2")
                             .arg(int(TProgressMessage::pmDetailsBar))
                             .arg(int(TProgressMessage::pmBarNormal));
  EXPECT_EQ(view.Heard, QStringList({"status Preparing archive data ... 50%", normal,
                                     "status Process is being completed ..."}));
  EXPECT_TRUE(view.OnMainThread);
}

TEST_F(MainServicesTest, ADryRunWithExitWritesItsPlanToTheRunLogAndCloses) {
  QFile source(Path("src/a.txt"));
  ASSERT_TRUE(QDir().mkpath(Path("src")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write("a");
  source.close();
  QFile profiles(StartUpState().SettingsFolder + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  profiles.write(QStringLiteral("[Dry]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FA}\r\n"
                                "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n")
                     .arg(Path("src"), Path("dst"))
                     .toUtf8());
  profiles.close();

  TKovraMainForm window;
  TMainProgramServices services(window);
  TProfileUtilsLoad::LoadAllProfiles();
  int previews = 0;
  // Nobody would see a preview before the program ends: none may open (a
  // modal one that did is found and closed from inside its loop).
  testsupport::TModalWindows closer([&previews](QWidget &Window) {
    auto *preview = qobject_cast<TFormProfilePreview *>(&Window);
    if (!preview)
      return false;
    ++previews;
    preview->close();
    return true;
  });
  // The limit only turns a hang into a failure.
  QEventLoop loop;
  bool closed = false;
  QObject::connect(&window, &TKovraMainForm::ProgramClosed, &loop, [&] {
    closed = true;
    loop.quit();
  });
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  window.ProcessStartUpParameters({"-runprofile", "Dry", "-dryrun", "-exit"});
  loop.exec();
  closer.Stop();
  EXPECT_TRUE(closed);
  EXPECT_EQ(previews, 0);
  EXPECT_FALSE(QFile::exists(Path("dst/a.txt")));
  // The plan is in the run log instead.
  QString log;
  for (const QString &name :
       QDir(StartUpState().SettingsFolder + "logs").entryList({"log-*.log"}, QDir::Files)) {
    QFile file(StartUpState().SettingsFolder + "logs/" + name);
    if (file.open(QIODevice::ReadOnly))
      log += QString::fromUtf8(file.readAll());
  }
  EXPECT_TRUE(log.contains("PREVIEW - no data will be copied")) << log.toStdString();
  EXPECT_TRUE(log.contains(Path("src") + "/a.txt  =>  " + Path("dst") + "/a.txt"))
      << log.toStdString();
}

TEST_F(MainServicesTest, TheImportAndExportCommandsOpenTheirWizards) {
  QFile profiles(StartUpState().SettingsFolder + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  profiles.write("[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FB}\r\n");
  profiles.close();
  TProfileUtilsLoad::LoadAllProfiles();
  TKovraMainForm window;
  TMainProgramServices services(window);
  window.Profiles().ProfileListChanged();
  for (const char *command : {"ImportProfiles1", "ExportProfiles1"}) {
    QString opened;
    // The wizards are modal: each is found and closed from inside its loop.
    QTimer::singleShot(0, &window, [&opened] {
      if (QWidget *modal = QApplication::activeModalWidget()) {
        opened = QLatin1String(modal->metaObject()->className());
        modal->close();
      }
    });
    auto *action = window.findChild<QAction *>(QLatin1String(command));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
    EXPECT_EQ(opened, std::strcmp(command, "ImportProfiles1") == 0 ? "TFormProfilesImport"
                                                                   : "TFormProfilesExport")
        << command;
  }
  DestroyProfileLists();
}

// The deletion reaches the list through the services: the user is asked,
// the profile's row goes with it, and a recycled one leaves the tab.
TEST_F(MainServicesTest, DeletingAndRecyclingReachTheProfileList) {
  // Deleting for good looks for launchers in a private home only.
  testsupport::IsolatedTrashHome();
  QFile profiles(StartUpState().SettingsFolder + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  profiles.write("[Alpha]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E801}\r\n"
                 "[Beta]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E802}\r\n"
                 "[Gamma]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E803}\r\n");
  profiles.close();

  TKovraMainForm window;
  TMainProgramServices services(window);
  TProfileUtilsLoad::LoadAllProfiles();
  TMainWindowProfiles &list = window.Profiles();
  list.ProfileListChanged();
  ASSERT_EQ(list.Model().NodeCount(), 3);
  QStringList asked;
  list.ConfirmDeleteProfiles = [&](const QString &Text) {
    asked << Text;
    return true;
  };
  TProfileData *beta = ProfileList().FindProfile("Beta");
  ASSERT_TRUE(beta);
  EXPECT_TRUE(TProfileUtilsDelete::DeleteProfiles(false, {beta}, false, false));
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(ProfileList().Count(), 2);
  EXPECT_EQ(list.Model().NodeCount(), 2);
  EXPECT_FALSE(list.Model().NodeOf(beta).isValid());

  TProfileData *alpha = ProfileList().FindProfile("Alpha");
  ASSERT_TRUE(alpha);
  EXPECT_TRUE(TProfileUtilsDelete::DeleteProfiles(true, {alpha}, true, false));
  EXPECT_EQ(asked.size(), 1);
  EXPECT_TRUE(alpha->RecycleBin());
  EXPECT_EQ(list.VisibleProfiles(), QVector<TProfileData *>({ProfileList().FindProfile("Gamma")}));
}

// The way a user met a crash: every profile into the recycle bin, then out
// of it for good, then an import that replaces what is left. Each profile's
// watch goes with it, and the watch list's ticks long after every profile's
// time reach none of the freed profiles and run nothing.
TEST_F(MainServicesTest, DeletedAndReplacedProfilesTakeTheirWatchesAlong) {
  testsupport::IsolatedTrashHome();
  QDateTime now(QDate(2024, 3, 5), QTime(9, 0));
  const testsupport::TSwitchScope<Clock::SetNowSource> clock([&now] { return now; });
  const TRestoreScope savedList(ProfileListOptions);
  ProfileListOptions.FRecycleBinEnabled = true;
  ASSERT_TRUE(QDir().mkpath(Path("src")));
  QFile profiles(StartUpState().SettingsFolder + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  for (const char *name : {"Alpha", "Beta", "Gamma", "Delta"})
    profiles.write(QStringLiteral("[%1]\r\nguid=%2\r\nsourcedirectory=%3\r\n"
                                  "destinationdirectory=%4\r\nintervalmode=imEveryMinutes\r\n"
                                  "interval=1\r\n")
                       .arg(QLatin1String(name), NewProfileGUID(), Path("src"),
                            Path(QStringLiteral("dst-%1").arg(QLatin1String(name))))
                       .toUtf8());
  profiles.close();

  TKovraMainForm window;
  TMainProgramServices services(window);
  TProfileUtilsLoad::LoadAllProfiles();
  window.Profiles().ProfileListChanged();
  window.Profiles().ConfirmDeleteProfiles = [](const QString &) { return true; };
  TProfileWatchList &watches = window.Watches();
  ASSERT_EQ(watches.Count(), 4);

  const QList<TProfileData *> binned = {ProfileList().FindProfile("Alpha"),
                                        ProfileList().FindProfile("Beta")};
  ASSERT_TRUE(TProfileUtilsDelete::SelectedProfiles(binned, false));
  EXPECT_EQ(watches.Count(), 4) << "a binned profile may come back";
  ASSERT_TRUE(TProfileUtilsDelete::SelectedProfiles(binned, true));
  EXPECT_EQ(watches.Count(), 2);

  // The two left are exported and imported again in their place.
  TProfileData *gamma = ProfileList().FindProfile("Gamma");
  ASSERT_TRUE(TProfileExport::WriteExportFile({gamma, ProfileList().FindProfile("Delta")},
                                              Path("export.kvp-export")));
  TProfileImport import;
  ASSERT_TRUE(import.Open(Path("export.kvp-export"))) << import.LastError().toStdString();
  ASSERT_TRUE(import.Import(TImportMode::Replace).Done);
  EXPECT_EQ(ProfileList().Count(), 2);
  EXPECT_EQ(watches.GetProfileWatchIndex(ProfileList().FindProfile("Gamma")), -1)
      << "an imported profile gets its watch at the next start";
  EXPECT_EQ(watches.Count(), 0);
  const QString log = [this] {
    QFile f(StartUpState().SettingsFolder + "logs/system/system.log");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }();
  for (const char *name : {"Alpha", "Beta", "Gamma", "Delta"})
    EXPECT_TRUE(log.contains(
        QStringLiteral("Profile watch thread for profile \"%1\" stopped").arg(QLatin1String(name))))
        << name;

  now = now.addSecs(2 * 3600);
  watches.Step();
  EXPECT_TRUE(window.RunQueue().QueueIdle());
  DestroyProfileLists();
}

} // namespace
