// Small routines a run calls from the copy thread, the finishing step and
// the profile watchers: the excluded-day test, the next scheduled run, the
// per-item stop check that parks a worker while the run is paused, and the
// run-log line of a cancelled run. Starting profiles by name belongs to the
// main window's run queue.
#pragma once

#include "shared/hook_record.h"

#include <atomic>
#include <functional>

class TProfileData;
class TRunSession;

// Set by a worker when it runs, cleared while it is parked by a pause: the
// pause command knows the work has stopped once every worker cleared it.
extern std::atomic<bool> RunAcknowledged;

// HasRunningWatch: the profile has a watch with a running watcher (only
// then is a next run scheduled); default: no watch.
// clang-format off
#define KV_HOOKS_TRunHelperHooks(HOOK, MEMBER) \
  HOOK(std::function<bool(const TProfileData &Profile)>, HasRunningWatch)
// clang-format on
struct TRunHelperHooks {
  KV_HOOK_RECORD(TRunHelperHooks)
};
TRunHelperHooks &RunHelperHooks();

namespace RunHelpers {

// Today's week day (by the clock) is one of the profile's excluded days.
bool IsTodayExcluded(const TProfileData &Profile);
// After a run of an interval profile with a running watch: next run = now +
// interval + 1 s (unchanged when that is not later than now).
void ScheduleNextRun(TProfileData &Profile);
// Waits while the run is paused, then answers whether Session's run or the
// whole queue was asked to stop.
bool CheckStopRequest(const TRunSession &Session);
// Sets or clears the pause and wakes every parked worker.
void SetPauseRequested(bool Paused);
// "[Error] Operation cancelled" of Session's run: one more error of the run
// (and of its statistics). Not AsError (a run cancelled before the user
// confirmed it): the same words as information, no error.
void LogProfileCancelled(TRunSession &Session, bool AsError = true);

} // namespace RunHelpers
