// The worker never waits for the main thread (its answer is queued), so
// waiting for it at the close cannot block.
#include "update/update_manual_check.h"

#include "shared/logs.h"

#include <utility>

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
        bool refused = false;
        const TUpdateCheckResponse response =
            TUpdateClient(Settings, &FStop).CheckForUpdatesAvailable(&refused);
        return std::make_pair(response, refused);
      },
      [this, generation](const std::pair<TUpdateCheckResponse, bool> &Result) {
        Answer(generation, Result.first, Result.second);
      },
      // A check that broke answers with no outcome: the command comes back,
      // and the user hears that the service could not be used.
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

void TManualUpdateCheck::Answer(quint64 Generation, TUpdateCheckResponse Response,
                                bool ListRefused) {
  if (Generation != FGeneration || FStop.load())
    return;
  FRunning = false;
  emit Finished(static_cast<int>(Response), ListRefused);
}

void TManualUpdateCheck::Stop() {
  FStop = true;
  ++FGeneration;
  FTask.WaitForFinished();
  FRunning = false;
}
