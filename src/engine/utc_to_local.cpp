// Offsets per UTC hour, one small table per thread (listings run on two
// threads at once), emptied by a generation counter when the zone is read
// again.
#include "engine/utc_to_local.h"

#include <QDateTime>

#include <array>
#include <atomic>
#include <ctime>

namespace UtcToLocal {

namespace {

constexpr qint64 kHourMs = 3600000;
constexpr qint64 kDayMs = 86400000;
// The fast path covers the times files really carry: from the second day of
// 1970 (a local value never falls before the epoch there) to the end of the
// 32-bit time range. Other instants go the way of QDateTime itself.
constexpr qint64 kFastFromMs = kDayMs;
constexpr qint64 kFastToMs = 2147483647LL * 1000;

std::atomic<unsigned> gGeneration{1};

struct Slot {
  qint64 Hour = -1;
  long OffsetSeconds = 0;
  bool Constant = false; // the same offset at the hour's first and last second
};

struct Table {
  unsigned Generation = 0;
  std::array<Slot, 256> Slots;
};

thread_local Table tTable;

bool OffsetAt(qint64 Seconds, long &Offset) {
  const time_t t = static_cast<time_t>(Seconds);
  struct tm local {};
  if (!::localtime_r(&t, &local))
    return false;
  Offset = local.tm_gmtoff;
  return true;
}

TDateTime ByQt(qint64 Ms) {
  return DateTimeValue::FromQDateTime(QDateTime::fromMSecsSinceEpoch(Ms));
}

} // namespace

void Refresh() {
  ::tzset();
  gGeneration.fetch_add(1);
}

TDateTime FromUtcMs(qint64 Ms) {
  if (Ms == 0)
    return 0;
  if (Ms < kFastFromMs || Ms >= kFastToMs)
    return ByQt(Ms);
  Table &table = tTable;
  const unsigned generation = gGeneration.load(std::memory_order_relaxed);
  if (table.Generation != generation) {
    table.Slots.fill(Slot());
    table.Generation = generation;
  }
  const qint64 hour = Ms / kHourMs;
  Slot &slot = table.Slots[static_cast<size_t>(hour) % table.Slots.size()];
  if (slot.Hour != hour) {
    long first = 0;
    long last = 0;
    if (!OffsetAt(hour * 3600, first) || !OffsetAt(hour * 3600 + 3599, last))
      return ByQt(Ms);
    slot.Hour = hour;
    slot.OffsetSeconds = first;
    slot.Constant = first == last;
  }
  long offset = slot.OffsetSeconds;
  if (!slot.Constant && !OffsetAt(Ms / 1000, offset))
    return ByQt(Ms);
  // The same arithmetic as DateTimeValue::EncodeDateTime: whole days since
  // 1899-12-30 plus the exact fraction of the day's milliseconds.
  const qint64 local = Ms + static_cast<qint64>(offset) * 1000;
  const qint64 days = local / kDayMs;
  const qint64 msOfDay = local % kDayMs;
  return static_cast<double>(days + static_cast<qint64>(DateTimeValue::kUnixDateDelta)) +
         static_cast<double>(msOfDay) / DateTimeValue::kMSecsPerDay;
}

} // namespace UtcToLocal
