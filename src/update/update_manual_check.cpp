// The worker never waits for the main thread (its answer is queued), so
// joining it at the close cannot block.
#include "update/update_manual_check.h"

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
  if (FThread.joinable())
    FThread.join();
  FStop = false;
  FThread = std::thread([this, Settings] {
    TUpdateCheckResponse response = updNone;
    {
      const std::lock_guard<std::mutex> lock(UpdateCheckLock());
      response = TUpdateClient(Settings, &FStop).CheckForUpdatesAvailable();
    }
    if (!FStop.load())
      emit Finished(static_cast<int>(response));
    FRunning = false;
  });
  return true;
}

void TManualUpdateCheck::Stop() {
  FStop = true;
  if (FThread.joinable())
    FThread.join();
  FRunning = false;
}
