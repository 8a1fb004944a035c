// Which older archives in a compress profile's destination folder a new
// archive replaces. The numbers are kept exactly: "keep N" keeps the newest
// N - 1 archives out of the candidates and spares N - 1 more among them, so
// 2N - 2 older archives survive beside the new one, and N of 1 or less
// deletes nothing. Without a name filter every listed file is a candidate,
// other profiles' archives included; the deletions run only after the new
// archive exists.
#pragma once

#include "engine/file_listing.h"
#include "shared/date_time_value.h"
#include "store/profile_data.h"

#include <vector>

class TCompressVersioningUtils {
public:
  // -1 when A was written earlier than B, 1 when later, 0 when equal.
  static int CompareArchiveTimes(const TListedEntry &A, const TListedEntry &B);
  // The indexes of List's entries, oldest first (stable for equal times).
  static std::vector<int> OldestFirst(const TFileListing &List);
  // Sets ScheduledForDeletion and IgnoreFileInLoop on the entries of List.
  static void FilterArchiveVersions(TFileListing &List, int KeepCount, TDayOfWeekSet DayOfWeekSet,
                                    TDateHelperSet DateHelperSet, const QString &NameFilter);
  // Date (local) falls on one of the kept days of DateHelperSet.
  static bool IsKeptDay(TDateTime Date, TDateHelperSet DateHelperSet);
};
