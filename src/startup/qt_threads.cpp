// A refused QThread start leaves no trace but Qt's warning: Qt writes
// "QThread::start: Thread creation error" and carries on. While the threads
// are started, a message handler of its own watches for that warning (and
// keeps it off the error output; the start says what happened in its own
// words); every other message goes to the handler before it.
#include "startup/qt_threads.h"

#include "language/startup_texts.h"
#include "language/text_format.h"
#include "platform/descriptors.h"
#include "startup/unattended.h"

#include <QDBusConnection>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> gRefused{false};
QtMessageHandler gPrevious = nullptr;

void WatchForRefusal(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (Message.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
    gRefused = true;
    return;
  }
  if (gPrevious)
    gPrevious(Type, Context, Message);
}

// A helper thread's event loop needs a descriptor of its own (two where the
// system has no event descriptors) from the moment it is made.
constexpr long kThreadDescriptors = 2;

// True when Needed descriptors are free; else says so on the error output.
bool HasDescriptors(long Needed) {
  const long free = platform::FreeDescriptors();
  if (free < 0 || free >= Needed)
    return true;
  ReportUnattendedMessage(
      QString(), FormatText(StartUpStrings()->TooFewDescriptors, {qint64(free), qint64(Needed)}));
  return false;
}

} // namespace

bool DescriptorsForStart() {
  platform::RaiseOpenFileLimit();
  return HasDescriptors(kStartDescriptors);
}

bool StartQtHelperThreads() {
  // Both threads' loops are made below; without their descriptors the
  // toolkit would end the program by a signal.
  if (!HasDescriptors(2 * kThreadDescriptors))
    return false;
  gRefused = false;
  gPrevious = qInstallMessageHandler(WatchForRefusal);
  QThreadPool *pool = QThreadPool::globalInstance();
  // One thread, kept: Qt's splits never ask the system for another.
  pool->setExpiryTimeout(-1);
  pool->setMaxThreadCount(1);
  pool->start([] {});
  // The bus's connection thread is made with the first connection object,
  // which connects to nothing yet.
  if (!gRefused)
    const QDBusConnection probe(QStringLiteral("kovra-start"));
  // On a display the platform theme and the accessibility bridge connect to
  // the session bus by themselves: their connection is made now, to the bus
  // the entry settled on (ChooseOffscreenPlatformWithoutDisplay), which
  // completed its handshake, or to none at once. Without a display nothing
  // of the toolkit's asks for the bus.
  if (!gRefused && !RunsWithoutDisplay())
    QDBusConnection::sessionBus();
  qInstallMessageHandler(gPrevious);
  if (!gRefused)
    return true;
  ReportUnattendedMessage(QString(), StartUpStrings()->NoThread);
  return false;
}

void QuitWithoutThread() {
  std::fflush(nullptr);
  std::_Exit(1);
}
