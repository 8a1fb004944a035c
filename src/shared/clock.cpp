// The clock behind Clock::Now(): the system clock unless a test installed
// its own source; the lock lets worker threads read it while a test swaps it.
#include "shared/clock.h"

#include "shared/test_seams.h"

#include <limits>
#include <mutex>

namespace Clock {

namespace {
std::mutex gMutex;
std::function<QDateTime()> gSource;

// The system clock's local time. Reading the local offset from UTC looks at
// the system's time zone file each time, and a load of many profiles reads
// the clock several times for each; the offset changes only on a whole
// second, so each thread reads it once a second. The value is made from the
// local milliseconds straight away: a QDateTime would work out the calendar
// date only for it to be counted back into days.
TDateTime SystemLocalNow() {
  const qint64 ms = QDateTime::currentMSecsSinceEpoch();
  const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
  struct TOffset {
    qint64 Second = std::numeric_limits<qint64>::min();
    int Seconds = 0;
  };
  thread_local TOffset offset;
  if (second != offset.Second) {
    offset.Seconds = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::LocalTime).offsetFromUtc();
    offset.Second = second;
  }
  return DateTimeValue::FromWallClockMSecs(ms + qint64(offset.Seconds) * 1000);
}
} // namespace

QDateTime NowDateTime() {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gSource)
      return gSource();
  }
  return QDateTime::currentDateTime();
}

TDateTime Now() {
  // The same wall-clock date and time as NowDateTime() gives.
  return HasSource() ? DateTimeValue::FromQDateTime(NowDateTime()) : SystemLocalNow();
}

TDateTime Today() {
  return DateTimeValue::DateOf(Now());
}

bool HasSource() {
  std::lock_guard<std::mutex> lock(gMutex);
  return static_cast<bool>(gSource);
}

void SetNowSource(std::function<QDateTime()> source) {
  std::lock_guard<std::mutex> lock(gMutex);
  gSource = std::move(source);
}

ScopedFixedTime::ScopedFixedTime(const QDateTime &when) {
  SetNowSource([when] { return when; });
}

ScopedFixedTime::~ScopedFixedTime() {
  SetNowSource({});
}

} // namespace Clock
