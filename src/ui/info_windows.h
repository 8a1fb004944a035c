// The tray pop-ups: small frameless windows that appear beside the desktop's
// panel (the update notice and a run's progress). Only one is open at a
// time; a request for another waits on a timer until the open one has
// closed. Each is placed in the corner of the screen nearest the main window
// on the panel's side (the panel's edge is read from the difference between
// the screen and its work area) and fades in and out in 51 steps where the
// platform supports window opacity. Nothing here waits in a nested event
// loop: every wait and fade step is a timer.
#pragma once

#include "shared/hook_record.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

enum class TTaskbarEdge : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

namespace InfoWindowPlacement {
// The side where the work area leaves room for a panel (the widest gap;
// none: the bottom).
TTaskbarEdge TaskbarEdge(const QRect &Monitor, const QRect &WorkArea);
// (monitor width - work width) + (monitor height - work height).
int TaskbarThickness(const QRect &Monitor, const QRect &WorkArea);
// The pop-up's top-left corner for a panel at Edge of that thickness.
QPoint PopupPosition(const QRect &Monitor, TTaskbarEdge Edge, int Thickness, const QSize &Size);
} // namespace InfoWindowPlacement

// The pop-up that is open now (nullptr: none).
extern QPointer<QWidget> CurrentInfoWindow;

// What the pop-ups need of the main window; unset parts count as "no main
// window" (the primary screen, not hidden in the tray, nothing to restore).
// clang-format off
#define KV_HOOKS_TInfoWindowHooks(HOOK, MEMBER) \
  HOOK(std::function<QWidget *()>, MainWindow) \
  HOOK(std::function<bool()>, MainWindowHiddenInTray) \
  HOOK(std::function<void()>, HideMainWindow) \
  HOOK(std::function<void()>, RestoreMainWindow)
// clang-format on
struct TInfoWindowHooks {
  KV_HOOK_RECORD(TInfoWindowHooks)
};
TInfoWindowHooks &InfoWindowHooks();

// The state of one pop-up, kept by its window and written only by it (and
// by ShowHideInfoWindow, which its window hands Busy): Busy while a show or
// hide of it is under way, Shown while it is open.
struct TInfoWindowState {
  bool Busy = false;
  bool Shown = false;
};

// Reports the end of each show and hide (for the windows that follow one,
// and for tests).
class TInfoWindowEvents : public QObject {
  Q_OBJECT
public:
  static TInfoWindowEvents &Instance();

signals:
  // The pop-up has faded in (or was shown without fading); Steps is the
  // number of fade steps it took.
  void Shown(QWidget *Form, int Steps);
  // The pop-up has faded out and is closed.
  void Hidden(QWidget *Form, int Steps);
};

class TInfoWindowUtils {
public:
  static constexpr int WaitStepMs = 25;
  static constexpr int FadeStepMs = 5;
  static constexpr int FadeStep = 5;

  // Shows or hides Form (a pop-up). Dropped while the message dialogue is
  // shown; waits while another pop-up is open; nothing when Form already is
  // in the asked state. Busy (the pop-up's own flag, which must outlive the
  // call) is set for the transition and cleared at its end.
  static void ShowHideInfoWindow(QWidget *Form, bool Show, bool &Busy);
  // Whether the pop-ups fade (window opacity works on this platform).
  static bool FadingSupported();
  // The flags every pop-up window carries: a frameless top-level tool window
  // (above other windows when StaysOnTop) without a transient parent, so
  // minimising the main window leaves it in place.
  static void MakePopupWindow(QWidget *Form, bool StaysOnTop);
};
