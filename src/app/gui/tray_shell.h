// The tray side of the main program in one place: the tray icon behind its
// interface, the overlay kept in step with the profiles, the profile
// submenus of the tray menu, and the progress pop-up as the run's tray host.
#pragma once

#include "ui/info_windows.h"

#include <QObject>

#include <functional>
#include <memory>

class ITrayIcon;
class TFormProgressTray;
class TKovraMainForm;

class TTrayShell : public QObject {
  Q_OBJECT
public:
  // Icon: the tray icon to use (nullptr: the window's own Qt tray icon,
  // none when the desktop has no tray).
  TTrayShell(TKovraMainForm &Window, std::unique_ptr<ITrayIcon> Icon = nullptr);
  ~TTrayShell() override;

  TFormProgressTray &ProgressTray() { return *FProgressTray; }
  // Rebuilds the tray menu's profile submenus (after profiles were added,
  // deleted or restored, or the language changed); while they are held, only
  // marks them for the next build.
  void RebuildProfileMenus();
  // The start: the submenus are not built until BuildProfileMenusAfterPaint
  // (or the menu is about to show), so the first paint does not wait for
  // them.
  void HoldProfileMenus();
  // The submenus are built once the main window has painted for the first
  // time, at once when it is not shown.
  void BuildProfileMenusAfterPaint();
  // Opens the profile editor for a profile named in the tray menu (unset:
  // the command does nothing).
  std::function<void(const QString &ProfileName)> EditProfile;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // Builds the submenus when a rebuild is owed.
  void BuildProfileMenus();

  TKovraMainForm &FWindow;
  bool FMenusHeld = false;
  bool FMenusOwed = true;
  // The pop-ups reach the main window while the tray lives.
  THookScope<TInfoWindowHooks> FInfoWindows{InfoWindowHooks()};
  std::unique_ptr<TFormProgressTray> FProgressTray;
};
