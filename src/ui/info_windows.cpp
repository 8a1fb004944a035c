// The tray pop-ups' placement, one-at-a-time rule and fades.
#include "ui/info_windows.h"

#include "shared/main_flags.h"
#include "ui/message_dialogue.h"
#include "ui/unasked_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

QPointer<QWidget> CurrentInfoWindow;

namespace InfoWindowPlacement {

TTaskbarEdge TaskbarEdge(const QRect &Monitor, const QRect &WorkArea) {
  // Candidates in the order that wins a tie; the bottom also stands for
  // "no panel".
  const std::pair<TTaskbarEdge, int> gaps[] = {
      {TTaskbarEdge::Bottom, Monitor.bottom() - WorkArea.bottom()},
      {TTaskbarEdge::Top, WorkArea.top() - Monitor.top()},
      {TTaskbarEdge::Right, Monitor.right() - WorkArea.right()},
      {TTaskbarEdge::Left, WorkArea.left() - Monitor.left()},
  };
  TTaskbarEdge edge = TTaskbarEdge::Bottom;
  int widest = 0;
  for (const auto &[side, gap] : gaps)
    if (gap > widest) {
      widest = gap;
      edge = side;
    }
  return edge;
}

int TaskbarThickness(const QRect &Monitor, const QRect &WorkArea) {
  return (Monitor.width() - WorkArea.width()) + (Monitor.height() - WorkArea.height());
}

QPoint PopupPosition(const QRect &Monitor, TTaskbarEdge Edge, int Thickness, const QSize &Size) {
  const int w = Size.width();
  const int h = Size.height();
  switch (Edge) {
  case TTaskbarEdge::Top:
    return {Monitor.left() + Monitor.width() - w, Monitor.top() + Thickness};
  case TTaskbarEdge::Left:
    return {Monitor.left() + Thickness, Monitor.top() + Monitor.height() - h};
  case TTaskbarEdge::Right:
    return {Monitor.left() + Monitor.width() - w - Thickness, Monitor.top() + Monitor.height() - h};
  case TTaskbarEdge::Bottom:
    break;
  }
  return {Monitor.left() + Monitor.width() - w, Monitor.top() + Monitor.height() - Thickness - h};
}

} // namespace InfoWindowPlacement

KV_DEFINE_HOOK_RECORD(TInfoWindowHooks, InfoWindowHooks)

TInfoWindowEvents &TInfoWindowEvents::Instance() {
  static TInfoWindowEvents events;
  return events;
}

namespace {

QWidget *MainWindow() {
  const TInfoWindowHooks &hooks = InfoWindowHooks();
  return hooks.MainWindow ? hooks.MainWindow() : nullptr;
}

bool MainWindowHiddenInTray() {
  const TInfoWindowHooks &hooks = InfoWindowHooks();
  return hooks.MainWindowHiddenInTray && hooks.MainWindowHiddenInTray();
}

QScreen *ScreenNearestMainWindow() {
  if (QWidget *main = MainWindow())
    if (QScreen *screen = QGuiApplication::screenAt(main->frameGeometry().center()))
      return screen;
  if (QWidget *main = MainWindow())
    if (main->screen())
      return main->screen();
  return QGuiApplication::primaryScreen();
}

void Place(QWidget *Form) {
  QScreen *screen = ScreenNearestMainWindow();
  if (!screen)
    return;
  const QRect monitor = screen->geometry();
  const QRect work = screen->availableGeometry();
  Form->move(InfoWindowPlacement::PopupPosition(
      monitor, InfoWindowPlacement::TaskbarEdge(monitor, work),
      InfoWindowPlacement::TaskbarThickness(monitor, work), Form->size()));
}

// One transition of a pop-up: the fade's timer and direction. A request in
// the other direction while a fade runs turns it round.
class TInfoWindowFade : public QObject {
public:
  TInfoWindowFade(QWidget *Form, bool &Busy) : QObject(Form), FForm(Form), FBusy(&Busy) {
    setObjectName(QStringLiteral("InfoWindowFade"));
    FTimer.setInterval(TInfoWindowUtils::FadeStepMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
  }

  void Start(bool Show, bool &Busy) {
    FBusy = &Busy;
    FShowing = Show;
    FSteps = 0;
    *FBusy = true;
    if (Show)
      StartShow();
    else
      StartHide();
  }

  // A running fade goes the other way from where it stands.
  void Turn(bool Show) { FShowing = Show; }

  // A show waits for the modal window the user works in to close; a hide
  // meanwhile calls it off.
  bool WaitingToShow = false;

  bool Running() const { return FTimer.isActive(); }
  bool Showing() const { return FShowing; }

private:
  void StartShow() {
    Place(FForm);
    FAlpha = TInfoWindowUtils::FadingSupported() ? 0 : 255;
    FForm->setWindowOpacity(FAlpha / 255.0);
    FForm->show();
    FForm->raise();
    FForm->activateWindow();
    if (MainWindowHiddenInTray() && InfoWindowHooks().HideMainWindow)
      InfoWindowHooks().HideMainWindow();
    Continue();
  }

  void StartHide() {
    if (!TInfoWindowUtils::FadingSupported())
      FAlpha = 0;
    Continue();
  }

  // Runs the next step now when the fade is done, else on the timer.
  void Continue() {
    if ((FShowing && FAlpha >= 255) || (!FShowing && FAlpha <= 0))
      Finish();
    else
      FTimer.start();
  }

  void Step() {
    FAlpha = std::clamp(FAlpha + (FShowing ? 1 : -1) * TInfoWindowUtils::FadeStep, 0, 255);
    ++FSteps;
    FForm->setWindowOpacity(FAlpha / 255.0);
    if ((FShowing && FAlpha >= 255) || (!FShowing && FAlpha <= 0)) {
      FTimer.stop();
      Finish();
    }
  }

  void Finish() {
    FTimer.stop();
    const int steps = FSteps;
    if (!FShowing) {
      FForm->close();
      if (!MainWindowHiddenInTray() && InfoWindowHooks().RestoreMainWindow)
        InfoWindowHooks().RestoreMainWindow();
    }
    *FBusy = false;
    if (FShowing)
      emit TInfoWindowEvents::Instance().Shown(FForm, steps);
    else
      emit TInfoWindowEvents::Instance().Hidden(FForm, steps);
  }

  QWidget *FForm;
  bool *FBusy;
  QTimer FTimer;
  bool FShowing = true;
  int FAlpha = 0;
  int FSteps = 0;
};

TInfoWindowFade *FadeOf(QWidget *Form, bool &Busy) {
  auto *fade = Form->findChild<TInfoWindowFade *>(QStringLiteral("InfoWindowFade"),
                                                  Qt::FindDirectChildrenOnly);
  return fade ? fade : new TInfoWindowFade(Form, Busy);
}

} // namespace

bool TInfoWindowUtils::FadingSupported() {
  // Wayland compositors decide a window's opacity themselves.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TInfoWindowUtils::MakePopupWindow(QWidget *Form, bool StaysOnTop) {
  Form->setParent(nullptr);
  Form->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint |
                       (StaysOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));
}

void TInfoWindowUtils::ShowHideInfoWindow(QWidget *Form, bool Show, bool &Busy) {
  if (!Form || MessageDialogueShown)
    return;
  // Another pop-up is open: ask again once it may have closed. A hide waits
  // as well, so the one open pop-up always finishes first.
  if (CurrentInfoWindow && CurrentInfoWindow != Form && !ProgramExiting) {
    QPointer<QWidget> form(Form);
    bool *busy = &Busy;
    QTimer::singleShot(WaitStepMs, Form, [form, Show, busy] {
      if (form)
        ShowHideInfoWindow(form, Show, *busy);
    });
    return;
  }
  TInfoWindowFade *fade = FadeOf(Form, Busy);
  if (!Show)
    fade->WaitingToShow = false;
  // Shown in front of a modal window the user works in, the pop-up would
  // take its focus: it comes once that window has closed.
  if (Show && !Form->isVisible() && !fade->Running() && ModalWindowOpen() && !ProgramExiting) {
    if (!fade->WaitingToShow) {
      fade->WaitingToShow = true;
      QPointer<TInfoWindowFade> waiting(fade);
      bool *busy = &Busy;
      WhenNoModalWindow(fade, [waiting, busy] {
        if (!waiting || !waiting->WaitingToShow)
          return;
        waiting->WaitingToShow = false;
        ShowHideInfoWindow(static_cast<QWidget *>(waiting->parent()), true, *busy);
      });
    }
    return;
  }
  if (fade->Running()) {
    // A fade under way in the other direction turns round.
    if (fade->Showing() != Show)
      fade->Turn(Show);
    return;
  }
  if (Show == Form->isVisible())
    return;
  fade->Start(Show, Busy);
}
