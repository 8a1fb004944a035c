// The memory guard of a large run (see the header).
#include "engine/memory_guard.h"

#include "engine/run_log.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/logs.h"
#include "shared/strings_utils.h"
#include "store/option_records.h"

#include <QFile>

// A one-second timer compares free memory with the threshold, and the first low reading is logged,
// disarms the guard and queues the question. AskUser then pauses the run, waits for the window's
// answer and resumes or stops through the installed actions. Nothing is measured until
// SetEnabled(true), and DialogShownThisRun, shared by all guards, silences them until it is
// cleared.
std::atomic<bool> TMemoryGuard::DialogShownThisRun{false};

int TMemoryReading::FreePercent() const {
  if (TotalBytes <= 0)
    return 0;
  // Integer division drops the fraction, so 159 of 1000 bytes gives 15900 / 1000 = 15 and still
  // counts as low.
  return static_cast<int>(FreeBytes * 100 / TotalBytes);
}

TMemoryReading ReadSystemMemory() {
  TMemoryReading reading;
  // by path: the kernel's memory figures
  QFile file(QStringLiteral("/proc/meminfo"));
  if (!file.open(QIODevice::ReadOnly))
    return reading;
  for (const QByteArray &line : file.readAll().split('\n')) {
    // Collapsing the padding first makes the number the second part, whatever the column width.
    const QList<QByteArray> parts = line.simplified().split(' ');
    if (parts.size() < 2)
      continue;
    const qint64 kib = parts.at(1).toLongLong();
    if (parts.at(0) == "MemTotal:")
      reading.TotalBytes = kib * 1024;
    else if (parts.at(0) == "MemAvailable:")
      reading.FreeBytes = kib * 1024;
  }
  return reading;
}

TMemoryGuard::TMemoryGuard(IMemoryLowWindow *Window, TRunSession &Session,
                           TMemoryGuardActions Actions, QObject *Parent)
    : QObject(Parent), FWindow(Window), FSession(Session), FActions(std::move(Actions)) {
  FTimer.setInterval(1000);
  connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

void TMemoryGuard::Start() {
  FTimer.start();
}

void TMemoryGuard::Stop() {
  FTimer.stop();
}

bool TMemoryGuard::Tick() {
  try {
    if (!FEnabled.load() || DialogShownThisRun.load())
      return false;
    const TMemoryReading reading = Reading();
    FLastPercent = reading.FreePercent();
    // An unknown total also reads as 0 percent, so it must be ruled out first or a failed reading
    // would raise the warning.
    if (reading.TotalBytes <= 0 || FLastPercent > LowPercent)
      return false;
    // Disarmed before the question is queued; otherwise ticks during the delay would log and queue
    // it again.
    FEnabled.store(false);
    TLogFunctions::AddProfileLogLine(TLogFunctions::AdviceTag() + QLatin1Char(' ') +
                                         FormatText(GeneralStrings()->MemoryLowLog,
                                                    {FormatByteSize(reading.FreeBytes, 2, false),
                                                     FormatByteSize(reading.TotalBytes, 2, false)}),
                                     lkAdvice, FSession, -1, false, false);
    if (DialogDelayMs <= 0)
      QMetaObject::invokeMethod(this, &TMemoryGuard::AskUser, Qt::QueuedConnection);
    else
      QTimer::singleShot(DialogDelayMs, this, &TMemoryGuard::AskUser);
    return true;
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("THREAD EXCEPTION [memory guard]: ") +
                                       QString::fromUtf8(e.what()));
    return false;
  }
}

void TMemoryGuard::AskUser() {
  // Test and set in one step, so of several queued questions just the first goes on.
  if (DialogShownThisRun.exchange(true))
    return;
  if (FActions.Pause)
    FActions.Pause();
  bool dontShowAgain = false;
  // Without a window the answer counts as continue, so the run paused above is not left waiting.
  const int answer = FWindow ? FWindow->Ask(FLastPercent, dontShowAgain) : 1;
  if (dontShowAgain)
    ProgramOptions.FEnableLowMemoryWarning = false;
  // The run can end while the question is open, so this is asked after the answer; the "do not
  // show again" choice is already stored by then.
  if (FActions.RunEnded && FActions.RunEnded())
    return;
  if (answer == 1) {
    if (FActions.Resume)
      FActions.Resume();
  } else if (FActions.Stop) {
    FActions.Stop();
  }
}
