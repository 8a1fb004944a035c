// The running totals of what profile runs did, kept in "meta/statistics.dat"
// of the settings folder, and the per-run counters (in the run's session)
// the engine raises while a run goes on. The end of a run adds the counters
// to the stored totals and sets them back to zero, whatever happens on the
// way, so a run's figures are never added twice.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>

class TRunSession;

class TLogsStatistics {
public:
  // Adds Amount to Session's counter of Counter when its profile keeps
  // statistics; safe from any thread.
  static void AddToCounter(TRunSession &Session, TIniStatistic Counter, qint64 Amount);
  // The current value of one of Session's counters.
  static qint64 RunCounter(const TRunSession &Session, TIniStatistic Counter);
};

// The statistics file of the settings folder.
QString StatisticsFileName();

// Saving and resetting the totals: TGenFunctions (engine/gen_functions.h).
