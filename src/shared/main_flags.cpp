// Storage of the process-wide run flags (see main_flags.h).
#include "shared/main_flags.h"

std::atomic<bool> StartUpPhase{false};
std::atomic<bool> ProgramExiting{false};
std::atomic<bool> StopRequested{false};
std::atomic<bool> CancelAllRequested{false};
std::atomic<bool> PauseRequested{false};
std::atomic<bool> QueueRunning{false};

bool IsStopRequested() {
  return StopRequested.load() || CancelAllRequested.load();
}
