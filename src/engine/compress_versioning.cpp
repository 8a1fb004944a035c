// Archive versioning over a listing: the order oldest first is an index
// vector, so the listing keeps its byte-wise order for the planning.
#include "engine/compress_versioning.h"

#include "platform/raw_names.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>

namespace {

// Decides which archives of a folder listing are due for deletion by setting flags on the entries;
// it removes nothing itself. FilterArchiveVersions takes an index order from OldestFirst and makes
// three passes over the oldest part of it. The first pass marks or ignores entries by name, the
// second clears marks on kept days, and the third clears them on the newest entries left. The
// passes must stay in this order, because the later ones only take marks away.
QDate LocalDate(qint64 Ms) {
  return QDateTime::fromMSecsSinceEpoch(Ms).date();
}

// Cuts spaces and control characters (up to 0x20) from both ends, so a filter of blanks alone
// becomes empty and counts as no filter.
QString TrimmedFilter(const QString &Filter) {
  qsizetype begin = 0;
  qsizetype end = Filter.size();
  while (begin < end && Filter.at(begin).unicode() <= 0x20)
    ++begin;
  while (end > begin && Filter.at(end - 1).unicode() <= 0x20)
    --end;
  return Filter.mid(begin, end - begin);
}

} // namespace

int TCompressVersioningUtils::CompareArchiveTimes(const TListedEntry &A, const TListedEntry &B) {
  if (A.ModifiedMs < B.ModifiedMs)
    return -1;
  return A.ModifiedMs > B.ModifiedMs ? 1 : 0;
}

std::vector<int> TCompressVersioningUtils::OldestFirst(const TFileListing &List) {
  std::vector<int> order(List.Entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&List](int A, int B) {
    return CompareArchiveTimes(List.Entries[A], List.Entries[B]) < 0;
  });
  return order;
}

bool TCompressVersioningUtils::IsKeptDay(TDateTime Date, TDateHelperSet DateHelperSet) {
  const QDate day = DateTimeValue::ToQDateTime(Date).date();
  if ((DateHelperSet & SetBit(dhsStartOfTheMonth)) && day.day() == 1)
    return true;
  if ((DateHelperSet & SetBit(dhsEndOfTheMonth)) && day.day() == day.daysInMonth())
    return true;
  if ((DateHelperSet & SetBit(dhsStartOfTheYear)) && day.month() == 1 && day.day() == 1)
    return true;
  if ((DateHelperSet & SetBit(dhsEndOfTheYear)) && day.month() == 12 && day.day() == 31)
    return true;
  return false;
}

void TCompressVersioningUtils::FilterArchiveVersions(TFileListing &List, int KeepCount,
                                                     TDayOfWeekSet DayOfWeekSet,
                                                     TDateHelperSet DateHelperSet,
                                                     const QString &NameFilter) {
  const std::vector<int> order = OldestFirst(List);
  const int count = static_cast<int>(order.size());
  const QString filter = TrimmedFilter(NameFilter);
  // Candidates: every entry with a filter, else all but the newest N - 1.
  int candidates = count;
  // With 10 entries and KeepCount 3 the 8 oldest are candidates; with 2 entries and KeepCount 5
  // the result of -2 is raised to 0.
  if (filter.isEmpty() && KeepCount > 0)
    candidates = std::max(0, std::min(count, count - KeepCount + 1));
  for (int i = 0; i < candidates; ++i) {
    TListedEntry &entry = List.Entries[order[i]];
    if (filter.isEmpty() || RawNameToString(List.Name(entry)).contains(filter, Qt::CaseSensitive))
      entry.ScheduledForDeletion = true;
    else
      entry.IgnoreFileInLoop = true;
  }
  for (int i = 0; i < candidates; ++i) {
    TListedEntry &entry = List.Entries[order[i]];
    if (entry.IgnoreFileInLoop)
      continue;
    const QDate date = LocalDate(entry.ModifiedMs);
    // Only the day matters here; noon keeps the converted value well away from the neighbouring
    // dates.
    if (DateHelperSet != 0 &&
        IsKeptDay(DateTimeValue::FromQDateTime(QDateTime(date, QTime(12, 0))), DateHelperSet))
      entry.ScheduledForDeletion = false;
    // Qt numbers Monday as 1, so bit 0 of the set is Monday and bit 6 is Sunday.
    if (DayOfWeekSet != 0 && (DayOfWeekSet & SetBit(date.dayOfWeek() - 1)))
      entry.ScheduledForDeletion = false;
  }
  // The keep rule spares the newest N - 1 candidates (every one for N <= 1).
  int visited = 0;
  // An entry already spared for its day still uses up a place here. With 8 candidates and
  // KeepCount 3, the newest 2 are spared and at most 6 stay marked.
  for (int i = candidates - 1; i >= 0; --i) {
    TListedEntry &entry = List.Entries[order[i]];
    if (entry.IgnoreFileInLoop)
      continue;
    entry.ScheduledForDeletion = false;
    ++visited;
    if (KeepCount > 1 && visited >= KeepCount - 1)
      break;
  }
}
