// The waits run a local event loop on the main thread, so window updates,
// timers and posted progress events go on while the caller waits. A local
// QEventLoop also ends when QCoreApplication::exit() is called, which is how
// a quitting application cuts a long delay short.
#include "shared/delay_with_messages.h"

#include "shared/main_flags.h"
#include "shared/main_thread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <memory>

void DelayWithMessages(int Milliseconds, bool ProcessMessages) {
  if (Milliseconds <= 0 || ProgramExiting.load())
    return;
  if (!ProcessMessages || !IsMainThread() || QCoreApplication::closingDown()) {
    // Nothing to serve: the thread sleeps at the pause gate, which the
    // program's close opens at once.
    SleepUnlessProgramExiting(std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(Milliseconds));
    return;
  }
  QEventLoop loop;
  // The flag is set by code that runs inside this loop or on other threads;
  // its descriptor turns readable the moment it is set, so the wait ends
  // then without looking at it in steps.
  std::unique_ptr<QSocketNotifier> exiting;
  if (const int handle = ProgramExitingHandle(); handle >= 0) {
    exiting = std::make_unique<QSocketNotifier>(handle, QSocketNotifier::Read);
    QObject::connect(exiting.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  }
  QTimer end;
  end.setSingleShot(true);
  end.setTimerType(Qt::PreciseTimer);
  QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                   &QEventLoop::quit);
  end.start(Milliseconds);
  loop.exec();
}
