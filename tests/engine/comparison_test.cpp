// The comparison of one entry as a table: every type in both forms, the
// logic, Force, the newer-file guard and the time-shift modes at their edges.
#include "engine/file_comparison.h"
#include "engine_fixture.h"

#include <optional>
#include <stdexcept>

namespace {

// Feeds hand-built file entries to the two comparison functions and checks both results of each
// call: the returned decision whether the file is planned, and the reason written into the
// Difference field of the entry passed first. Small builders make the entries, the settings and a
// canned content answer, so the tables need no files on disk. Two tests loop over rows of the same
// struct, one per direction; the third uses a content check that throws, then reads the log. Times
// are offsets from one base, a whole number of seconds, so an offset of 999 still falls within the
// same second.
constexpr qint64 kT = 1735732800000; // ms

// Birth and access times default to the base time, so a row that varies only the last write leaves
// the other times equal. The three times are adjacent integers of one type, and a swapped pair
// would compile unnoticed. Setting the archive flag means spelling out all times first, as in
// File(1, kT, kT, kT, true).
TListedEntry File(qint64 Size, qint64 ModifiedMs, qint64 BirthMs = kT, qint64 AccessMs = kT,
                  bool Archive = false) {
  TListedEntry entry;
  entry.Flags = lfFile | (Archive ? lfArchive : 0);
  entry.Size = Size;
  entry.ModifiedMs = ModifiedMs;
  entry.BirthMs = BirthMs;
  entry.AccessMs = AccessMs;
  return entry;
}

// Fills in only the types and the logic. The newer-file guard and the time shift keep the defaults
// of the settings type, and tests that need them set those fields on the returned copy.
TComparisonSettings Settings(TFileComparisonTypes Primary, TFileComparisonTypes Secondary = fcNone,
                             TFileComparisonLogics Logic = fclAnd) {
  TComparisonSettings settings;
  settings.Primary = Primary;
  settings.Secondary = Secondary;
  settings.Logic = Logic;
  return settings;
}

// Stands in for reading both files: the returned function ignores its argument and gives the fixed
// answer, so binary and hash rows don't depend on real content.
TContentEqual Answer(bool Equal) {
  return [Equal](bool) { return Equal; };
}

// Rows are filled by position, and force, contentEqual and planned are neighbouring bools, so
// reordering these fields would silently change what the rows mean.
struct Case {
  const char *what;
  TComparisonSettings settings;
  TListedEntry source;
  // Empty means that the other side has no such file; the loops turn it into a null pointer.
  std::optional<TListedEntry> destination;
  bool force;
  bool contentEqual;
  bool planned;
  // Expected even when the file is not planned: the guard and the time shift can drop a copy while
  // the difference found before stays recorded.
  TFileDifferenceType kind;
};

} // namespace

TEST(ComparisonTest, SourceFormTable) {
  TComparisonSettings guarded = Settings(fcFileSize);
  guarded.DoNotOverwriteNewer = true;
  TComparisonSettings equalShift = Settings(fcLastModificationDate);
  equalShift.ShiftSeconds = 3600;
  equalShift.ShiftMode = tzcmEqual;
  // Copied from the equal-shift settings, so the date type carries over while mode and seconds are
  // replaced.
  TComparisonSettings biggerShift = equalShift;
  biggerShift.ShiftMode = tzcmBigger;
  biggerShift.ShiftSeconds = 10;
  // Must be copied after the 10 seconds are set above, because it takes them over and changes only
  // the mode.
  TComparisonSettings smallerShift = biggerShift;
  smallerShift.ShiftMode = tzcmSmaller;

  // The shift rows pin the edges in whole seconds: with 3600 s and the equal mode, a gap of
  // 3600999 ms still counts as 3600 and drops the copy, while 3601000 ms counts as 3601 and is
  // planned. The bigger and smaller modes are strict: with 10 s, gaps of 11 s and 9 s respectively
  // drop the copy, and exactly 10 s is planned in both. Equal last-write times yield
  // fdtDestNewerThanSource, which is why the forced equal file expects that kind.
  const Case cases[] = {
      {"none plans equal files", Settings(fcNone), File(1, kT), File(1, kT), false, true, true,
       fdtNone},
      {"size and date (and): equal size, newer", Settings(fcFileSize, fcLastModificationDate),
       File(5, kT + 1000), File(5, kT), false, true, false, fdtNone},
      {"size or date: equal size, newer", Settings(fcFileSize, fcLastModificationDate, fclOr),
       File(5, kT + 1000), File(5, kT), false, true, true, fdtSourceNewerThanDest},
      {"size: source bigger", Settings(fcFileSize), File(9, kT), File(5, kT), false, true, true,
       fdtFileSizeSourceBiggerThanDest},
      {"size: destination bigger", Settings(fcFileSize), File(1, kT), File(5, kT), false, true,
       true, fdtFileSizeDestBiggerThanSource},
      {"size: missing destination", Settings(fcFileSize), File(1, kT), std::nullopt, false, true,
       true, fdtNone},
      {"modified: older source", Settings(fcLastModificationDate), File(1, kT), File(1, kT + 1),
       false, true, false, fdtDestNewerThanSource},
      {"modified: one millisecond newer", Settings(fcLastModificationDate), File(1, kT + 1),
       File(1, kT), false, true, true, fdtSourceNewerThanDest},
      // A copy is born when it is written: birth times say nothing of which
      // side is newer, so the creation type compares last-write times.
      {"creation: a copy born later with the same last write", Settings(fcFileCreationDate),
       File(1, kT, kT), File(1, kT, kT + 9000), false, true, false, fdtDestNewerThanSource},
      {"creation: a source born earlier but written later", Settings(fcFileCreationDate),
       File(1, kT + 5000, kT), File(1, kT, kT + 9000), false, true, true, fdtSourceNewerThanDest},
      {"creation: a source born later but written earlier", Settings(fcFileCreationDate),
       File(1, kT, kT + 9000), File(1, kT + 5000, kT), false, true, false, fdtDestNewerThanSource},
      {"access uses access times", Settings(fcLastAccessDate), File(1, kT, kT, kT),
       File(1, kT, kT, kT + 1), false, true, false, fdtDestNewerThanSource},
      {"force plans an equal file", Settings(fcLastModificationDate), File(1, kT), File(1, kT),
       true, true, true, fdtDestNewerThanSource},
      {"force does not apply to the archive bit", Settings(fcArchiveBit), File(1, kT), std::nullopt,
       true, true, false, fdtNone},
      {"archive bit set", Settings(fcArchiveBit), File(1, kT, kT, kT, true), File(1, kT), false,
       true, true, fdtSourceArchiveBitSet},
      {"binary unequal", Settings(fcBinary), File(1, kT), File(1, kT), false, false, true,
       fdtBinarySourceNotEqualBinaryDest},
      {"binary equal", Settings(fcBinary), File(1, kT), File(1, kT), false, true, false, fdtNone},
      {"hash unequal, destination missing", Settings(fcHash), File(1, kT), std::nullopt, false,
       false, true, fdtBinarySourceNotEqualBinaryDest},
      {"guard: newer destination of another size", guarded, File(1, kT), File(2, kT + 1000), false,
       true, false, fdtFileSizeDestBiggerThanSource},
      {"guard: a destination created later but written earlier is replaced", guarded,
       File(1, kT + 1000, kT), File(2, kT, kT + 9000), false, true, true,
       fdtFileSizeDestBiggerThanSource},
      {"guard: older destination", guarded, File(1, kT + 1000), File(2, kT), false, true, true,
       fdtFileSizeDestBiggerThanSource},
      {"shift equal: exactly one hour", equalShift, File(1, kT + 3600000), File(1, kT), false, true,
       false, fdtSourceNewerThanDest},
      {"shift equal: one hour and a second", equalShift, File(1, kT + 3601000), File(1, kT), false,
       true, true, fdtSourceNewerThanDest},
      {"shift equal: within the same second", equalShift, File(1, kT + 3600999), File(1, kT), false,
       true, false, fdtSourceNewerThanDest},
      {"shift bigger: 11 s over 10", biggerShift, File(1, kT + 11000), File(1, kT), false, true,
       false, fdtSourceNewerThanDest},
      {"shift bigger: exactly 10 s", biggerShift, File(1, kT + 10000), File(1, kT), false, true,
       true, fdtSourceNewerThanDest},
      {"shift smaller: 9 s under 10", smallerShift, File(1, kT + 9000), File(1, kT), false, true,
       false, fdtSourceNewerThanDest},
      {"shift smaller: exactly 10 s", smallerShift, File(1, kT + 10000), File(1, kT), false, true,
       true, fdtSourceNewerThanDest},
  };
  for (const Case &c : cases) {
    // A copy, because the comparison writes Difference into the entry and the table is const.
    TListedEntry source = c.source;
    const TListedEntry *destination = c.destination ? &*c.destination : nullptr;
    // The call has to come before the check of Difference, which it fills in. A failed expectation
    // prints the row's text and lets the remaining rows run.
    EXPECT_EQ(
        CompareFilesSourceBlock(c.settings, source, destination, c.force, Answer(c.contentEqual)),
        c.planned)
        << c.what;
    EXPECT_EQ(source.Difference, c.kind) << c.what;
  }
}

// The opposite direction: whether a destination file should go back to the source. The kinds still
// speak of the real sides, so a later destination gives fdtDestNewerThanSource and is planned, and
// equal times give fdtSourceNewerThanDest and are not.
TEST(ComparisonTest, DestinationFormTable) {
  TComparisonSettings guarded = Settings(fcLastModificationDate);
  guarded.DoNotOverwriteNewer = true;
  // Size says nothing about age, so here the guard alone can block the copy: sizes 3 and 1 are
  // planned without it, but not once the source was written at kT + 6000 against kT + 5000 for the
  // destination.
  TComparisonSettings guardedBySize = Settings(fcFileSize);
  guardedBySize.DoNotOverwriteNewer = true;
  // Binary and hash part ways in this direction: with both files present and unequal content, the
  // binary type plans nothing and records fdtNone, while the hash type plans the copy.
  const Case cases[] = {
      // "source" is the destination entry here, "destination" the source entry.
      {"dates: destination newer", Settings(fcLastModificationDate), File(1, kT + 1), File(1, kT),
       false, true, true, fdtDestNewerThanSource},
      {"dates: destination older", Settings(fcLastModificationDate), File(1, kT), File(1, kT + 1),
       false, true, false, fdtSourceNewerThanDest},
      {"dates: no time-shift test",
       [] {
         // The same settings and the same gap of 3600000 ms drop the copy in the source table;
         // here the file must be planned.
         TComparisonSettings s = Settings(fcLastModificationDate);
         s.ShiftSeconds = 3600;
         s.ShiftMode = tzcmEqual;
         return s;
       }(),
       File(1, kT + 3600000), File(1, kT), false, true, true, fdtDestNewerThanSource},
      {"creation: a copy born later with the same last write is not copied back",
       Settings(fcFileCreationDate), File(1, kT, kT + 9000), File(1, kT, kT), false, true, false,
       fdtSourceNewerThanDest},
      {"creation: a destination written later is copied back", Settings(fcFileCreationDate),
       File(1, kT + 5000, kT), File(1, kT, kT + 9000), false, true, true, fdtDestNewerThanSource},
      {"source missing", Settings(fcLastModificationDate), File(1, kT), std::nullopt, false, true,
       true, fdtNone},
      {"size differs", Settings(fcFileSize), File(3, kT), File(1, kT), false, true, true,
       fdtFileSizeDestBiggerThanSource},
      {"binary: both exist", Settings(fcBinary), File(3, kT), File(1, kT), false, false, false,
       fdtNone},
      {"binary: source missing", Settings(fcBinary), File(3, kT), std::nullopt, false, false, true,
       fdtBinarySourceNotEqualBinaryDest},
      {"hash differs", Settings(fcHash), File(3, kT), File(3, kT), false, false, true,
       fdtBinarySourceNotEqualBinaryDest},
      {"archive bit of the destination", Settings(fcArchiveBit), File(1, kT, kT, kT, true),
       File(1, kT), false, true, true, fdtSourceArchiveBitSet},
      {"guard: a source created later but written earlier takes the newer destination", guarded,
       File(1, kT + 5000, kT), File(1, kT, kT + 9000), false, true, true, fdtDestNewerThanSource},
      {"guard keeps a source written later", guardedBySize, File(3, kT + 5000, kT),
       File(1, kT + 6000, kT + 9000), false, true, false, fdtFileSizeDestBiggerThanSource},
      {"guard lets a newer destination back", guarded, File(1, kT + 5000, kT + 5000),
       File(1, kT, kT), false, true, true, fdtDestNewerThanSource},
  };
  for (const Case &c : cases) {
    // Undoes the swapped field names: the row's first entry is the destination, which this
    // function takes first and marks with the difference. The force column has no effect here,
    // since the function has no such parameter.
    TListedEntry destination = c.source;
    const TListedEntry *source = c.destination ? &*c.destination : nullptr;
    EXPECT_EQ(CompareFilesDestBlock(c.settings, destination, source, Answer(c.contentEqual)),
              c.planned)
        << c.what;
    EXPECT_EQ(destination.Difference, c.kind) << c.what;
  }
}

// Uses the engine fixture because the failure is expected in a log file below its settings folder.
TEST_F(EngineTest, ComparisonThatRaisesKeepsTheResultSoFar) {
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // returning void.
  const TContentEqual raises = [](bool) -> bool { throw std::runtime_error("unreadable"); };
  // One second newer than the destination, so the date test says yes before the hash test throws;
  // with equal times the second expectation could not show that an earlier yes survives.
  TListedEntry source = File(1, kT + 1000);
  const TListedEntry destination = File(1, kT);
  // The first test raises: not planned.
  EXPECT_FALSE(CompareFilesSourceBlock(Settings(fcBinary), source, &destination, false, raises));
  // The second test of "and" raises after the first said yes: planned.
  EXPECT_TRUE(CompareFilesSourceBlock(Settings(fcLastModificationDate, fcHash), source,
                                      &destination, false, raises));
  // Read after both calls, so the text shows that a failure was logged, not which of the two calls
  // logged it.
  QFile log(settings() + "logs/system/exceptions.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains(
      "[PROFILE PREPARATION] CompareFilesSourceBlock: Could not compare source and destination "
      "file"));
}
