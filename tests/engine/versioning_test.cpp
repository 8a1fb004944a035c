// Archive versioning: which of a folder's older archives a new one replaces.
#include "engine/compress_versioning.h"
#include "platform/raw_names.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using DateTimeValue::EncodeDate;

// Local time, because kept days are calendar days. Noon leaves room on both sides: a clock change
// of an hour within a series of 24-hour steps gives 11:00 or 13:00, still on the same date.
qint64 LocalNoonMs(int Year, int Month, int Day) {
  return QDateTime(QDate(Year, Month, Day), QTime(12, 0)).toMSecsSinceEpoch();
}

// Archives named "a0".."aN" written one day apart from 2025-03-03 (a
// Monday), listed in name order; Filtered names get "-daily".
TFileListing Archives(int Count, const std::vector<int> &Filtered = {}) {
  TFileListing listing;
  for (int i = 0; i < Count; ++i) {
    TListedEntry entry;
    entry.Flags = lfFile;
    entry.ModifiedMs = LocalNoonMs(2025, 3, 3) + qint64(i) * 86400000;
    // The numbers are not padded, so name order matches age only up to ten archives; "a10" would
    // sort before "a2".
    QByteArray name = "a" + QByteArray::number(i);
    if (std::find(Filtered.begin(), Filtered.end(), i) != Filtered.end())
      name += "-daily";
    listing.AddEntry(entry, {}, name + ".zip");
  }
  return listing;
}

// "S" scheduled, "I" ignored, "-" kept, oldest first.
std::string Marks(const TFileListing &Listing) {
  // Walks the entries by age, so a mark's position is the archive's age rank, not its index in the
  // listing.
  std::string marks;
  for (int index : TCompressVersioningUtils::OldestFirst(Listing)) {
    const TListedEntry &entry = Listing.Entries[index];
    // The ignored flag is tested first: an entry that is both ignored and scheduled shows as "I".
    marks += entry.IgnoreFileInLoop ? 'I' : entry.ScheduledForDeletion ? 'S' : '-';
  }
  return marks;
}

} // namespace

// With the filter "daily", a1, a3, a5 and a8 lack the word and are ignored, neither kept nor
// deleted by the rule. Blanks and tabs around the filter make no difference. A keep count of 0 or
// 1, or one above the number of archives, schedules nothing.
TEST(VersioningTest, KeepCountsWithAndWithoutAFilter) {
  struct Case {
    int count;
    int keep;
    std::vector<int> filtered;
    const char *filter;
    const char *marks;
  } cases[] = {
      {10, 3, {}, "", "SSSSSS----"},
      {10, 3, {0, 2, 4, 6, 7, 9}, "daily", "SISISIS-I-"},
      {10, 3, {0, 2, 4, 6, 7, 9}, " daily\t", "SISISIS-I-"},
      {10, 1, {}, "", "----------"},
      {10, 0, {}, "", "----------"},
      {4, 2, {}, "", "SS--"},
      {2, 5, {}, "", "--"},
      {0, 3, {}, "", ""},
  };
  for (const Case &c : cases) {
    // A new listing for each case, since filtering leaves its marks in the entries.
    TFileListing listing = Archives(c.count, c.filtered);
    TCompressVersioningUtils::FilterArchiveVersions(listing, c.keep, 0, 0, c.filter);
    EXPECT_EQ(Marks(listing), c.marks) << c.count << " keep " << c.keep << " filter " << c.filter;
  }
}

TEST(VersioningTest, KeptDaysAndWeekdays) {
  EXPECT_TRUE(
      TCompressVersioningUtils::IsKeptDay(EncodeDate(2025, 3, 1), SetBit(dhsStartOfTheMonth)));
  EXPECT_TRUE(
      TCompressVersioningUtils::IsKeptDay(EncodeDate(2024, 2, 29), SetBit(dhsEndOfTheMonth)));
  // The last day of a February, but only the start-of-month bit is set: a day counts only for the
  // rules asked for.
  EXPECT_FALSE(
      TCompressVersioningUtils::IsKeptDay(EncodeDate(2025, 2, 28), SetBit(dhsStartOfTheMonth)));
  EXPECT_TRUE(
      TCompressVersioningUtils::IsKeptDay(EncodeDate(2025, 1, 1), SetBit(dhsStartOfTheYear)));
  EXPECT_TRUE(
      TCompressVersioningUtils::IsKeptDay(EncodeDate(2024, 12, 31), SetBit(dhsEndOfTheYear)));
  // 31 December satisfies the month's end as well as the year's.
  EXPECT_TRUE(
      TCompressVersioningUtils::IsKeptDay(EncodeDate(2024, 12, 31), SetBit(dhsEndOfTheMonth)));
  EXPECT_FALSE(TCompressVersioningUtils::IsKeptDay(EncodeDate(2024, 12, 31), 0));

  // Ten daily archives from Wednesday 25 December: with N = 2 all but the
  // newest are candidates; the Sunday and 31 December survive, and the keep
  // rule spares the newest candidate.
  TFileListing listing;
  for (int day = 25; day <= 34; ++day) {
    TListedEntry entry;
    entry.Flags = lfFile;
    // Day numbers run on past the month: 32 is 1 January 2025 and 34 is 3 January.
    const QDate date = QDate(2024, 12, 1).addDays(day - 1);
    entry.ModifiedMs = QDateTime(date, QTime(9, 0)).toMSecsSinceEpoch();
    listing.AddEntry(entry, {}, date.toString("yyyyMMdd").toLatin1() + ".7z");
  }
  // 25.12 Wed ... 31.12 Tue, 1.1 Wed, 2.1 Thu, 3.1 Fri.
  TCompressVersioningUtils::FilterArchiveVersions(listing, 2, SetBit(dowSunday),
                                                  SetBit(dhsEndOfTheYear), "");
  // Position 4 is Sunday the 29th, 6 is 31 December, 8 is 2 January, spared by the keep rule, and
  // 9 is the newest. 1 January at position 7 goes, as only the year's end is protected.
  EXPECT_EQ(Marks(listing), "SSSS-S-S--");
}

TEST(VersioningTest, EqualTimesKeepTheirOrder) {
  TFileListing listing;
  // Deliberately not in name order: sorting ties by name would give 1, 0, 2 instead of the
  // listing's own order.
  for (const char *name : {"b.zip", "a.zip", "c.zip"}) {
    TListedEntry entry;
    entry.Flags = lfFile;
    entry.ModifiedMs = LocalNoonMs(2025, 1, 6);
    listing.AddEntry(entry, {}, name);
  }
  const std::vector<int> order = TCompressVersioningUtils::OldestFirst(listing);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(TCompressVersioningUtils::CompareArchiveTimes(listing.Entries[0], listing.Entries[1]),
            0);
}
