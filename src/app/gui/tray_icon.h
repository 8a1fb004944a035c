// The tray icon: its picture (the program icon, with a small overlay that
// shows the state of the profiles), its balloons, and the per-profile
// submenus of its menu. The icon itself sits behind ITrayIcon: the program
// installs a Qt tray icon, tests a recording fake (no desktop tray exists
// offscreen). The rules that pick the overlay and the submenu entries are
// plain functions over the profile list.
#pragma once

#include "engine/run_profile.h"
#include "shared/profiles_types.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class TProfileList;

// The notification-area icon.
class ITrayIcon {
public:
  virtual ~ITrayIcon() = default;
  virtual void SetIcon(const QIcon &Icon) = 0;
  virtual void SetToolTip(const QString &Text) = 0;
  virtual void SetVisible(bool Visible) = 0;
  // A balloon (a desktop notification); TimeoutMs 0 leaves the time to the
  // notification service.
  virtual void ShowMessage(const QString &Title, const QString &Text, TBalloonFlags Flags,
                           int TimeoutMs) = 0;
  // The desktop still has a tray to show the icon in (a tray host can go
  // while the program runs).
  virtual bool Available() const { return true; }
};

// The desktop's tray through QSystemTrayIcon (not owned).
class TQtTrayIcon : public ITrayIcon {
public:
  explicit TQtTrayIcon(QSystemTrayIcon *Tray) : FTray(Tray) {}
  void SetIcon(const QIcon &Icon) override;
  void SetToolTip(const QString &Text) override;
  void SetVisible(bool Visible) override;
  void ShowMessage(const QString &Title, const QString &Text, TBalloonFlags Flags,
                   int TimeoutMs) override;
  bool Available() const override;

private:
  QSystemTrayIcon *FTray;
};

// A set of profile states as a 16-bit mask (bit n for ordinal n).
using TProfileNodeStateSet = quint16;
constexpr TProfileNodeStateSet StateSet(std::initializer_list<TProfileNodeState> States) {
  TProfileNodeStateSet set = 0;
  for (const TProfileNodeState s : States)
    if (static_cast<int>(s) <= 15)
      set |= static_cast<TProfileNodeStateSet>(1u << static_cast<int>(s));
  return set;
}

class TTrayIconUtils {
public:
  static constexpr int BalloonTimeoutSeconds = 20;
  // The overlay's offset from the icon's top-left corner at 16 pixels.
  static constexpr int OverlayOffset = -3;

  enum class TIconChoice { Plain, Unchanged, Overlay };
  // What SetOverlay does: no profile other than quick-copy profiles, or
  // psActive: the plain icon; a state in Unchanged: nothing; otherwise the
  // state's overlay.
  static TIconChoice OverlayChoice(TProfileNodeState State, TProfileNodeStateSet Unchanged,
                                   int NonQuickCopyProfiles);

  // The installed icon (nullptr: the desktop has no tray; everything here
  // then does nothing).
  static void Install(std::unique_ptr<ITrayIcon> Icon);
  static ITrayIcon *Installed();

  static void SetOverlay(TProfileNodeState State, TProfileNodeStateSet Unchanged);
  static void SetOverlayForState(TProfileNodeState State);
  // The overlay for the state of the profiles.
  static void UpdateOverlay();
  // The plain icon ("icon", or "icon_silentmode" in silent mode).
  static void ResetIcon();
  // Plain with Overlay drawn over it (offset up and left); a null result
  // when either picture is missing.
  static QIcon MergeOverlayIcon(const QIcon &Plain, const QPixmap &Overlay);
  // A balloon of 20 seconds.
  static void ShowBalloon(const QString &Title, const QString &Text, TBalloonFlags Flags);
  // The state SetOverlay used last (psActive: the plain icon).
  static TProfileNodeState ShownState();

  // Shown or hidden ("Hide the system tray icon"). A hidden icon counts as
  // no tray: hiding the window to it minimises instead.
  static void SetVisible(bool Visible);
  // An icon is installed and shown, in a tray the desktop still has: the
  // one way back to a window hidden in the tray.
  static bool Visible();
  // The hint: the program's title (it names silent mode) and under it the
  // next-run label of the main window, each kept until it changes.
  static void SetHintTitle(const QString &Title);
  static void ShowNextRun(const QString &Label);
  static QString Hint();
};

// One profile's submenu of the tray menu.
struct TTrayProfileEntry {
  int Index = 0;   // the profile's position in the profile list
  QString Caption; // its trimmed name
};

class TProfileUtilsSystemTrayAdd {
public:
  // The profiles that get a submenu: all but those in the recycle bin and
  // quick-copy profiles, numbered by their list position.
  static QList<TTrayProfileEntry> Entries(const TProfileList &List);

  // What the submenus' commands do (the run queue and the profile editor),
  // once the event loop is back after the click.
  struct THandlers {
    std::function<void(const QString &ProfileName)> Run;
    std::function<void(const QString &ProfileName)> Settings;
    std::function<bool()> ReadOnly;
    // Brackets the rebuild (the run queue drops requests meanwhile).
    std::function<void(bool Rebuilding)> Rebuilding;
  };
  // Rebuilds the submenus "trayProfile<N>" (with "...run" and "...settings")
  // under Menu; nothing while a rebuild runs or the program is exiting.
  // Menu becomes the tray menu the profile removals free entries from, until
  // Release(Menu) or its end.
  static void Profiles(QMenu *Menu, const THandlers &Handlers);
  // The profile removals no longer reach Menu (nothing when another menu is
  // the installed one).
  static void Release(const QMenu *Menu);
};
