// Finds the windows that code under test shows modally, the moment they are
// shown: an application event filter sees each modal window's show event
// and hands the window to the handler from a zero-time timer, which runs
// once the window's own modal loop is running. Nothing polls; a window that
// never opens simply never reaches the handler.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

class TModalWindows : public QObject {
public:
  // Handler is offered each window that is shown modally while this object
  // lives, and the modal window already open when it is made; it answers
  // whether it took the window. A window taken is not offered again until
  // it is shown anew.
  explicit TModalWindows(std::function<bool(QWidget &)> Handler) : FHandler(std::move(Handler)) {
    QApplication::instance()->installEventFilter(this);
    OfferOpenWindow();
  }
  ~TModalWindows() override { QApplication::instance()->removeEventFilter(this); }
  TModalWindows(const TModalWindows &) = delete;
  TModalWindows &operator=(const TModalWindows &) = delete;

  // No further window reaches the handler.
  void Stop() { FHandler = nullptr; }
  // Offers the modal window open now (if the handler has not taken it yet)
  // at the next round of events.
  void OfferOpenWindow() {
    QTimer::singleShot(0, this, [this] {
      if (QWidget *open = QApplication::activeModalWidget())
        Offer(open);
    });
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Show && !Event->spontaneous()) {
      auto *window = qobject_cast<QWidget *>(Watched);
      if (window && window->isWindow() && window->isModal()) {
        const QPointer<QWidget> shown(window);
        QTimer::singleShot(0, this, [this, shown] {
          if (shown)
            Offer(shown);
        });
      }
    } else if (Event->type() == QEvent::Hide) {
      FTaken.removeAll(Watched);
    }
    return false;
  }

private:
  void Offer(QWidget *Window) {
    if (!FHandler || !Window->isVisible() || FTaken.contains(Window))
      return;
    FTaken.append(Window);
    const std::function<bool(QWidget &)> handler = FHandler;
    const QPointer<QObject> window(Window);
    if (!handler(*Window) && window)
      FTaken.removeAll(window);
  }

  std::function<bool(QWidget &)> FHandler;
  QList<QPointer<QObject>> FTaken;
};

// Runs Act on the first window of type T that is shown modally (or is
// open already), then stops. A window that Act leaves open is closed with
// done(LeftOpen) when it is a dialogue, so a failed check inside Act never
// holds the test; Act's result for that case is up to the test.
template <typename T> class TWhenModal {
public:
  explicit TWhenModal(std::function<void(T &)> Act, int LeftOpen = -100)
      : FWindows([this, Act = std::move(Act), LeftOpen](QWidget &Window) {
          T *window = qobject_cast<T *>(&Window);
          if (!window)
            return false;
          FWindows.Stop();
          ++FSeen;
          const QPointer<QWidget> open(&Window);
          Act(*window);
          if (open && open->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(open.data()))
              dialog->done(LeftOpen);
            else
              open->close();
          }
          return true;
        }) {}
  // How many windows Act ran on (0 or 1).
  int Seen() const { return FSeen; }

private:
  int FSeen = 0;
  TModalWindows FWindows;
};

// Writes down the class of every window shown modally while it lives and
// closes it (a dialogue with reject()), so that a test that expects none
// goes on to fail rather than wait.
class TRefusedModalWindows {
public:
  TRefusedModalWindows()
      : FWindows([this](QWidget &Window) {
          Opened << QString::fromLatin1(Window.metaObject()->className());
          if (auto *dialog = qobject_cast<QDialog *>(&Window))
            dialog->reject();
          else
            Window.close();
          return true;
        }) {}

  QStringList Opened;

private:
  TModalWindows FWindows;
};

} // namespace testsupport
