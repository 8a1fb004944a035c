// The main program's small windows.
#include "app/gui/shell_windows.h"

#include "app/device_change_notifier.h"
#include "app/gui/intro_tour.h"
#include "app/gui/intro_window.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/new_drive_window.h"
#include "app/jump_list.h"
#include "app/run_requests.h"
#include "editor/profile_editor.h"
#include "engine/io_cleaner.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/profile_list.h"
#include "store/profile_tree_tray.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

// Wires the introduction, its tour and the new-drive window to the main window through callbacks
// filled in here. The tour is built before the introduction, whose StartTour hook goes through
// FTour. From then on signals drive the work: a mounted drive leads to DriveMounted and a changed
// profile list to RebuildJumpList, and both do nothing once the program is exiting. The callbacks
// hold the main window by reference, so it must outlive the windows that call them.
TShellWindows::TShellWindows(TKovraMainForm &Window)
    : FWindow(Window), FNewDrive(std::make_unique<TFormNewDriveInfo>()) {
  const auto searchBarShown = [&Window] {
    return Window.Layout().BottomBarShown() &&
           Window.Layout().BottomBarKind() == TMainWindowLayout::BottomBarSearch;
  };
  // Shown or hidden at once, without the bar's animation.
  const auto showSearchBar = [&Window, searchBarShown](bool Show) {
    // Toggle is not told the wanted state, so it is called only when that state differs from the
    // present one. Without the test, asking for a bar that is already open would close it.
    if (Show != searchBarShown())
      Window.Layout().Toggle(TMainWindowLayout::BottomBarSearch, false);
  };
  TIntroTour::THooks tour;
  tour.MainWindow = [&Window]() -> QWidget * { return &Window; };
  tour.ShowSearchBar = [showSearchBar] { showSearchBar(true); };
  tour.ViewCommand = Window.Controls().IconSize3;
  tour.ViewButton = Window.Controls().Image6;
  // Showing forces the toolbar visible. The other way hands the decision back to the layout
  // instead of hiding it outright.
  tour.ShowToolBar = [&Window](bool Show) {
    if (Show)
      Window.Controls().ToolBar1->show();
    else
      Window.Layout().ApplyToolBarPosition();
  };
  tour.HelpMenu = Window.Controls().Help1;
  FTour = std::make_unique<TIntroTour>(std::move(tour));
  TIntroHooks intro;
  intro.MainWindow = [&Window]() -> QWidget * { return &Window; };
  intro.RunIdle = [&Window] { return Window.RunQueue().QueueIdle(); };
  intro.SearchBarShown = searchBarShown;
  intro.ShowSearchBar = showSearchBar;
  intro.StartTour = [this] { FTour->StartTour(); };
  // A dialogue of the main window: window managers keep it in front of it.
  FIntro = std::make_unique<TFormIntro>(std::move(intro), &Window);
  connect(Window.Controls().ShowFirstStartDialog1, &QAction::triggered, this, [this] {
    // Set before the window is shown, so the mark is in place when it appears.
    FIntro->bSenderIsMainForm = true;
    ShowIntroduction();
  });
  FNewDrive->MainWindow = [&Window]() -> QWidget * { return &Window; };
  // "Yes" opens the profile wizard with the drive as the new profile's source.
  FNewDrive->OpenWizard = [](const TNewDriveProfileRequest &Request) {
    profileNewForDrive(Request.Source, Request.AutoRun);
  };
  connect(&Window.DriveNotifier(), &TzkXDeviceChangeNotifier::OnDeviceMounted, this,
          &TShellWindows::DriveMounted);
  connect(&Window.Profiles(), &TMainWindowProfiles::ProfilesChanged, this,
          &TShellWindows::RebuildJumpList);
}

TShellWindows::~TShellWindows() = default;

void TShellWindows::ShowIntroductionAtFirstStart() {
  if (!StartUpState().FirstStart || StartUpState().Silent || ProgramExiting)
    return;
  FIntro->bIsFirstStart = true;
  ShowIntroduction();
}

void TShellWindows::ShowIntroduction() {
  FIntro->show();
  FIntro->raise();
  FIntro->activateWindow();
}

void TShellWindows::RebuildJumpList() {
  if (ProgramExiting)
    return;
  const auto texts = GeneralStrings();
  QString tasks = texts->Different;
  // Indexing the first character of an empty string is out of range, hence the test. Just that
  // character changes: "other tasks" would become "Other tasks".
  if (!tasks.isEmpty())
    tasks[0] = tasks[0].toUpper();
  // A menu text can carry a "&" marker for its shortcut key, which has no meaning outside a menu
  // and is taken out here.
  const TJumpListCaptions captions{tasks, StripHotKey(FWindow.Controls().Website1->text()),
                                   texts->FindUpdates};
  // The queue counts as busy for the length of the write. An exit between setting and clearing the
  // flag would leave it marked busy.
  FWindow.RunQueue().JumpListBusy = true;
  TJumpListFunctions::addProfiles(captions, QCoreApplication::applicationFilePath());
  FWindow.RunQueue().JumpListBusy = false;
}

void TShellWindows::DriveMounted(const QString &MountPoint, const QString &VolumeName) {
  // The list's existence is tested here because ProfileList() is used right below. While Offered()
  // is true a further drive is dropped, not kept for later.
  if (ProgramExiting || StartUpState().Silent || !ProfileListExists() || FNewDrive->Offered())
    return;
  // Profiles that match the drive do not end the method here; the result is one input to
  // NewDriveNoticeWanted, which decides.
  const bool profilesRun = !ProfilesForConnectedDrive(ProfileList(), MountPoint).isEmpty();
  if (!NewDriveNoticeWanted(MountPoint, profilesRun))
    return;
  // A volume reported without a label is named by its label read again,
  // else by its kind ("Removable disk").
  FNewDrive->Offer(MountPoint,
                   VolumeName.trimmed().isEmpty() ? DriveNameShown(MountPoint) : VolumeName);
}
