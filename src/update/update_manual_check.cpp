// The worker never waits for the main thread (its answer is queued), so
// waiting for it at the close cannot block.
#include "update/update_manual_check.h"

#include "shared/logs.h"

std::mutex &UpdateCheckLock() {
  static std::mutex lock;
  return lock;
}

TManualUpdateCheck::TManualUpdateCheck(QObject *Parent) : QObject(Parent) {}

TManualUpdateCheck::~TManualUpdateCheck() {
  Stop();
}

bool TManualUpdateCheck::Start(const TUpdateServiceSettings &Settings) {
  if (FRunning.exchange(true))
    return false;
  FTask.WaitForFinished();
  FStop = false;
  const quint64 generation = ++FGeneration;
  FTask = RunOnWorker(
      this,
      [this, Settings] {
        const std::lock_guard<std::mutex> lock(UpdateCheckLock());
        return TUpdateClient(Settings, &FStop).CheckForUpdatesAvailable();
      },
      [this, generation](TUpdateCheckResponse Response) { Answer(generation, Response); },
      // A check that broke answers as one that found nothing, so the
      // command comes back.
      [this, generation](const QString &Failure) {
        TLogsExceptions::WriteExceptionLog(QStringLiteral("[Update check] ") + Failure);
        Answer(generation, updNone);
      });
  // A check that got no thread answers the same way, as a later call.
  if (FTask.Refused())
    QMetaObject::invokeMethod(
        this, [this, generation] { Answer(generation, updNone); }, Qt::QueuedConnection);
  return true;
}

void TManualUpdateCheck::Answer(quint64 Generation, TUpdateCheckResponse Response) {
  if (Generation != FGeneration || FStop.load())
    return;
  FRunning = false;
  emit Finished(static_cast<int>(Response));
}

void TManualUpdateCheck::Stop() {
  FStop = true;
  ++FGeneration;
  FTask.WaitForFinished();
  FRunning = false;
}
