// Statistics: the run counters are atomics raised from the copy workers; the
// file is read, added to and written on the main thread after a run.
#include "engine/statistics.h"

#include "engine/gen_functions.h"
#include "engine/run_session.h"
#include "shared/diff_variables.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <array>
#include <atomic>
#include <exception>

namespace {

std::array<std::atomic<qint64>, EnumCount<TIniStatistic>()> RunCounters{};

QString StatsSection() {
  return IniSectionName(TIniSections::stats);
}

} // namespace

void TLogsStatistics::AddToCounter(TIniStatistic Counter, qint64 Amount) {
  // Only the profile's own switch decides; outside a run nothing counts.
  const TRunSession *session = ActiveRunSession();
  AddToCounter(session ? &session->Profile() : nullptr, Counter, Amount);
}

void TLogsStatistics::AddToCounter(const TProfileData *Profile, TIniStatistic Counter,
                                   qint64 Amount) {
  if (!Profile || !Profile->StatisticsEnabled)
    return;
  RunCounters[static_cast<size_t>(Counter)].fetch_add(Amount);
}

qint64 TLogsStatistics::RunCounter(TIniStatistic Counter) {
  return RunCounters[static_cast<size_t>(Counter)].load();
}

QString StatisticsFileName() {
  return StartUpState().SettingsFolder + DiffVariables::MetaFolderName +
         DiffVariables::StatisticsFileName;
}

void TGenFunctions::SaveStatistics() {
  try {
    TMemIniFile ini(StatisticsFileName(), StartUpState().ReadOnlyMode);
    try {
      for (int i = 0; i < EnumCount<TIniStatistic>(); ++i) {
        const QString key = StatisticKey(static_cast<TIniStatistic>(i));
        ini.WriteInt64(StatsSection(), key,
                       ini.ReadInt64(StatsSection(), key, 0) + RunCounters[i].load());
      }
    } catch (const std::exception &E) {
      TLogsExceptions::LogException(E);
    }
    ini.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
  ResetRunCounters();
}

void TGenFunctions::ResetStatistics() {
  try {
    TMemIniFile ini(StatisticsFileName(), StartUpState().ReadOnlyMode);
    for (int i = 0; i < EnumCount<TIniStatistic>(); ++i)
      ini.WriteInteger(StatsSection(), StatisticKey(static_cast<TIniStatistic>(i)), 0);
    ini.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
}

void TGenFunctions::ResetRunCounters() {
  for (auto &counter : RunCounters)
    counter.store(0);
}
