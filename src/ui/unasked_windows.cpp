// Waiting for the modal windows to close (see the header).
#include "ui/unasked_windows.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Sees modal windows close and runs what waited for the last of them.
class TModalWatch : public QObject {
public:
  static TModalWatch &Instance() {
    static TModalWatch *watch = nullptr;
    if (!watch) {
      watch = new TModalWatch(qApp);
      qApp->installEventFilter(watch);
    }
    return *watch;
  }

  void Add(QObject *Context, std::function<void()> Action) {
    FWaiting.append({Context, std::move(Action)});
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Hide && !FWaiting.isEmpty() && Watched->isWidgetType()) {
      const auto *window = static_cast<QWidget *>(Watched);
      // Once the window's own close has run to its end.
      if (window->isWindow() && window->windowModality() != Qt::NonModal)
        QTimer::singleShot(0, this, [this] { RunWaiting(); });
    }
    return false;
  }

private:
  using QObject::QObject;

  struct TWaiting {
    QPointer<QObject> Context;
    std::function<void()> Action;
  };

  // One at a time: an action that opens a modal window of its own (a
  // question) leaves the others waiting for that one too.
  void RunWaiting() {
    while (!FWaiting.isEmpty() && !ModalWindowOpen()) {
      const TWaiting next = FWaiting.takeFirst();
      if (next.Context)
        next.Action();
    }
  }

  QList<TWaiting> FWaiting;
};

// Gives the focus back to the window that had it when the window it
// watches is activated before its first paint; gone after that paint (or
// when the window hides unpainted).
class TFocusKeeper : public QObject {
public:
  TFocusKeeper(QWidget *Window, QWidget *Active) : QObject(Window), FActive(Active) {
    Window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched != parent())
      return false;
    if (Event->type() == QEvent::Paint || Event->type() == QEvent::Hide) {
      deleteLater();
    } else if (Event->type() == QEvent::WindowActivate && FActive && FActive->isVisible()) {
      const QPointer<QWidget> back = std::exchange(FActive, nullptr);
      back->activateWindow();
    }
    return false;
  }

private:
  QPointer<QWidget> FActive;
};

} // namespace

void ShowWithoutActivating(QWidget *Window) {
  QWidget *active = QApplication::activeWindow();
  Window->setAttribute(Qt::WA_ShowWithoutActivating);
  // The attribute reaches the window system only through the native
  // window, which takes it over when it is made: one made before (a
  // window placed as the transient of another first) is told here, or
  // the window manager activates it on the show.
  if (QWindow *native = Window->windowHandle())
    native->setProperty("_q_showWithoutActivating", true);
  if (active && active != Window && !Window->isVisible())
    new TFocusKeeper(Window, active);
  Window->show();
  Window->raise();
}

bool ModalWindowOpen() {
  return QApplication::activeModalWidget() != nullptr;
}

void WhenNoModalWindow(QObject *Context, std::function<void()> Action) {
  if (!ModalWindowOpen()) {
    Action();
    return;
  }
  TModalWatch::Instance().Add(Context, std::move(Action));
}
