// The pause parks workers at the pause gate (shared/main_flags.h), which
// every change of the run flags opens.
#include "engine/run_helpers.h"

#include "engine/gen_functions.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "language/general_strings.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/date_time_utils.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/profile_data.h"

std::atomic<bool> RunAcknowledged{true};

KV_DEFINE_HOOK_RECORD(TRunHelperHooks, RunHelperHooks)

namespace RunHelpers {

bool IsTodayExcluded(const TProfileData &Profile) {
  const int day = TDateTimeUtils::DayOfWeekMondayFirst(Clock::Today());
  return (Profile.ExcludeDays() >> day) & 1u;
}

void ScheduleNextRun(TProfileData &Profile) {
  switch (Profile.IntervalMode()) {
  case imEveryMinutes:
  case imEveryHours:
  case imOnceDay:
  case imEveryDays:
    break;
  default:
    return;
  }
  const auto &hasWatch = RunHelperHooks().HasRunningWatch;
  if (!hasWatch || !hasWatch(Profile))
    return;
  const TDateTime now = Clock::Now();
  const TDateTime next =
      now + (static_cast<double>(Profile.ConvertIntervalToTime()) + 1.0) * 1000.0 / 86400000.0;
  const QString name = QLatin1Char('"') + Profile.ProfileName() + QLatin1Char('"');
  if (now < next) {
    TLogsDebug::WriteDebugLog(QStringLiteral("[CALC NEXT RUN] Setting next run of %1 to %2")
                                  .arg(name, DateTimeToStr(next)));
    Profile.SetNextRun(next);
  } else {
    TLogsDebug::WriteDebugLog(
        QStringLiteral("[CALC NEXT RUN] Could not set next run of %1: now=%2, set to=%3")
            .arg(name, DateTimeToStr(now), DateTimeToStr(next)));
  }
}

bool CheckStopRequest(const TRunSession &Session) {
  if (PauseRequested.load()) {
    RunAcknowledged.store(false);
    // A stop asked for during the pause is reported once the pause ends.
    WaitWhilePaused(nullptr);
    RunAcknowledged.store(true);
  }
  return Session.StopRequested();
}

void SetPauseRequested(bool Paused) {
  PauseRequested.store(Paused);
}

void LogProfileCancelled(TRunSession &Session, bool AsError) {
  // A cancel is no system error: whatever call failed last before it (a
  // missing file looked for long ago) has nothing to do with it.
  TLogFunctions::AddProfileLogLine(
      (AsError ? TLogFunctions::ErrorTag() : TLogFunctions::InformationTag()) + QLatin1Char(' ') +
          GeneralStrings()->ProcessCancelled,
      AsError ? lkError : lkInformation, Session, -1, false, false);
}

} // namespace RunHelpers
