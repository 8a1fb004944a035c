// The running totals of what profile runs did, kept in "meta/statistics.dat"
// of the settings folder, and the per-run counters the engine raises while a
// run goes on. The end of a run adds the counters to the stored totals and
// sets them back to zero, whatever happens on the way, so a run's figures are
// never added twice.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>

class TProfileData;

class TLogsStatistics {
public:
  // Adds Amount to the run counter of Counter when Profile (by default the
  // active run's profile) keeps statistics; safe from any thread.
  static void AddToCounter(TIniStatistic Counter, qint64 Amount);
  static void AddToCounter(const TProfileData *Profile, TIniStatistic Counter, qint64 Amount);
  // The current value of one run counter.
  static qint64 RunCounter(TIniStatistic Counter);
};

// The statistics file of the settings folder.
QString StatisticsFileName();

// Saving and resetting the totals: TGenFunctions (engine/gen_functions.h).
