// The main program's tray.
#include "app/gui/tray_shell.h"

#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/main_window_progress.h"
#include "app/gui/progress_tray.h"
#include "app/gui/tray_icon.h"
#include "app/run_requests.h"
#include "shared/startup_state.h"
#include "ui/info_windows.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QProgressBar>

// Ties the main window to the tray: installs the icon, fills the hooks of the information windows
// and the tray progress window, and keeps the profile submenus current. RebuildProfileMenus marks
// a build as owed, and BuildProfileMenus carries it out and clears the mark. After
// HoldProfileMenus the build waits for BuildProfileMenusAfterPaint or for the menu to be opened,
// whichever comes first. The destructor withdraws the tray menu, the progress host and the icon.
TTrayShell::TTrayShell(TKovraMainForm &Window, std::unique_ptr<ITrayIcon> Icon) : FWindow(Window) {
  // An icon passed in takes precedence over the window's own. With neither, a null icon is
  // installed and the tray functions do nothing.
  if (!Icon && Window.TrayIcon())
    Icon = std::make_unique<TQtTrayIcon>(Window.TrayIcon());
  TTrayIconUtils::Install(std::move(Icon));

  TInfoWindowHooks &hooks = *FInfoWindows;
  hooks.MainWindow = [&Window]() -> QWidget * { return &Window; };
  hooks.MainWindowHiddenInTray = [&Window] { return Window.HiddenInTray(); };
  hooks.HideMainWindow = [&Window] {
    Window.hide();
    // Adds the minimised bit to the state the window has, so a maximised window keeps that bit as
    // well.
    Window.setWindowState(Window.windowState() | Qt::WindowMinimized);
  };
  hooks.RestoreMainWindow = [&Window] {
    Window.showNormal();
    Window.raise();
  };

  TProgressTrayHooks tray;
  tray.MainWindow = [&Window]() -> QWidget * { return &Window; };
  tray.HiddenInTray = [&Window] { return Window.HiddenInTray(); };
  tray.ShowHide = [&Window] { Window.programShowHide(false, true); };
  tray.MainBar = [&Window] { return Window.Controls().ProgressBar1; };
  tray.PauseResume = [&Window] { Window.PauseResumeCopy(); };
  // The hints are read from the tool buttons at each call, so a tool tip changed later is picked
  // up.
  tray.PauseHint = [&Window] { return Window.Controls().ToolButton2->toolTip(); };
  tray.StopHint = [&Window] { return Window.Controls().ToolButton5->toolTip(); };
  tray.Stop = [&Window] { Window.ProfileRunQueue().profileStopCopy(false); };
  FProgressTray = std::make_unique<TFormProgressTray>(std::move(tray));
  InstalledTrayProgressHost() = FProgressTray.get();
  Window.ProgressView().SetTrayWindow(FProgressTray.get());

  // The overlay follows the end of each queue pass (states of finished runs).
  connect(&Window.RunQueue(), &TRunQueue::QueueFinished, this,
          [] { TTrayIconUtils::UpdateOverlay(); });
  // The submenus are built when the menu shows if a held build is still
  // owed then.
  connect(Window.Controls().ProfilesTrayMenu1, &QMenu::aboutToShow, this,
          [this] { BuildProfileMenus(); });
  // The signals tell only of later changes, so the profiles and states already there need one pass
  // of their own.
  RebuildProfileMenus();
  TTrayIconUtils::UpdateOverlay();
  connect(&Window.Profiles(), &TMainWindowProfiles::ProfilesChanged, this,
          [this] { RebuildProfileMenus(); });
}

TTrayShell::~TTrayShell() {
  // The profile removals stop reaching the tray menu with the tray.
  TProfileUtilsSystemTrayAdd::Release(FWindow.Controls().ProfilesTrayMenu1);
  // Another host may have been installed since; only this object's own is withdrawn. FProgressTray
  // is still alive here, as members are destroyed after the destructor's body.
  if (InstalledTrayProgressHost() == FProgressTray.get())
    InstalledTrayProgressHost() = nullptr;
  TTrayIconUtils::Install(nullptr);
}

void TTrayShell::RebuildProfileMenus() {
  // Marked even while builds are held, so several changes during a hold end in a single build.
  FMenusOwed = true;
  if (!FMenusHeld)
    BuildProfileMenus();
}

void TTrayShell::HoldProfileMenus() {
  FMenusHeld = true;
}

void TTrayShell::BuildProfileMenusAfterPaint() {
  // A visible window gets its first paint before the submenus are built. A hidden one may not
  // paint for a long time, so nothing is waited for and the build runs at once.
  if (FWindow.isVisible() && !FWindow.FirstPaintDone) {
    FWindow.installEventFilter(this);
    return;
  }
  FMenusHeld = false;
  BuildProfileMenus();
}

bool TTrayShell::eventFilter(QObject *Watched, QEvent *Event) {
  // The build waits until the paint has been handled and the loop is back.
  if (Watched == &FWindow && Event->type() == QEvent::Paint) {
    // One paint is enough. Taking the filter off here keeps later paints from queuing further
    // builds.
    FWindow.removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
          FMenusHeld = false;
          BuildProfileMenus();
        },
        Qt::QueuedConnection);
  }
  // The paint event is watched, not consumed: the base class returns false, and the window goes on
  // to handle it.
  return QObject::eventFilter(Watched, Event);
}

void TTrayShell::BuildProfileMenus() {
  // With nothing owed the call ends here, so it can be made each time the menu opens without
  // building anything again.
  if (!FMenusOwed)
    return;
  FMenusOwed = false;
  QMenu *menu = FWindow.Controls().ProfilesTrayMenu1;
  TProfileUtilsSystemTrayAdd::THandlers handlers;
  TProfileRunQueue *queue = &FWindow.ProfileRunQueue();
  handlers.Run = [queue](const QString &Name) {
    // Tested when the command runs, not when the menu is built. While a profile is running the
    // click is dropped, not queued.
    if (queue->NoProfileRunning())
      queue->profileStartCopy({Name}, false, true);
  };
  handlers.Settings = [this, queue](const QString &Name) {
    // EditProfile may be unset, and calling an empty function would throw.
    if (EditProfile && queue->NoProfileRunning())
      EditProfile(Name);
  };
  handlers.ReadOnly = [] { return StartUpState().ReadOnlyMode; };
  handlers.Rebuilding = [this](bool On) { FWindow.RunQueue().TrayMenuRebuilding = On; };
  TProfileUtilsSystemTrayAdd::Profiles(menu, handlers);
}
