// Statistics: the run counters are atomics raised from the copy workers; the
// file is read, added to and written on the main thread after a run.
#include "engine/statistics.h"

#include "engine/gen_functions.h"
#include "engine/run_session.h"
// by path: the program's statistics file
#include "shared/by_path.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <exception>

namespace {

QString StatsSection() {
  return IniSectionName(TIniSections::stats);
}

} // namespace

void TLogsStatistics::AddToCounter(TRunSession &Session, TIniStatistic Counter, qint64 Amount) {
  // Only the profile's own switch decides.
  if (!Session.Profile().StatisticsEnabled)
    return;
  Session.Statistics()[static_cast<size_t>(Counter)].fetch_add(Amount);
}

qint64 TLogsStatistics::RunCounter(const TRunSession &Session, TIniStatistic Counter) {
  return Session.Statistics()[static_cast<size_t>(Counter)].load();
}

QString StatisticsFileName() {
  return StartUpState().SettingsFolder + DiffVariables::MetaFolderName +
         DiffVariables::StatisticsFileName;
}

void TGenFunctions::SaveStatistics(TRunSession &Session) {
  TRunStatistics &counters = Session.Statistics();
  try {
    // by path: the program's statistics file
    TMemIniFile ini(StatisticsFileName(), StartUpState().ReadOnlyMode);
    try {
      for (int i = 0; i < EnumCount<TIniStatistic>(); ++i) {
        const QString key = StatisticKey(static_cast<TIniStatistic>(i));
        ini.WriteInt64(StatsSection(), key,
                       ini.ReadInt64(StatsSection(), key, 0) + counters[i].load());
      }
    } catch (const std::exception &E) {
      TLogsExceptions::LogException(E);
    }
    ini.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
  // Saved once: a second save of the same run adds nothing.
  for (auto &counter : counters)
    counter.store(0);
}

void TGenFunctions::ResetStatistics() {
  try {
    // by path: the program's statistics file
    TMemIniFile ini(StatisticsFileName(), StartUpState().ReadOnlyMode);
    for (int i = 0; i < EnumCount<TIniStatistic>(); ++i)
      ini.WriteInteger(StatsSection(), StatisticKey(static_cast<TIniStatistic>(i)), 0);
    ini.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
}
