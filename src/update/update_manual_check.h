// The update check of the menu command and the "-checkforupdates" switch:
// one at a time, on a worker thread, under the program's update-check lock;
// the answer arrives on the main thread through Finished.
#pragma once

#include "shared/worker_task.h"
#include "update/update_client.h"

#include <QObject>
#include <atomic>
#include <mutex>

// Held around the menu's check, so two of them never ask the service at once.
std::mutex &UpdateCheckLock();

class TManualUpdateCheck : public QObject {
  Q_OBJECT
public:
  explicit TManualUpdateCheck(QObject *Parent = nullptr);
  ~TManualUpdateCheck() override;

  bool Running() const { return FRunning.load(); }
  // Starts a check; false while one runs.
  bool Start(const TUpdateServiceSettings &Settings);
  // Cuts a check in progress short and waits for its end (the close).
  void Stop();

signals:
  // The check's answer (a TUpdateCheckResponse); ListRefused: the service's
  // file list named a file that cannot be trusted.
  void Finished(int Response, bool ListRefused);

private:
  void Answer(quint64 Generation, TUpdateCheckResponse Response, bool ListRefused = false);

  TWorkerTask FTask;
  // Counts the checks started and stopped: an answer that arrives after its
  // check was stopped is not given.
  quint64 FGeneration = 0;
  std::atomic<bool> FRunning{false};
  std::atomic<bool> FStop{false};
};
