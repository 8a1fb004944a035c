// The clock behind Clock::Now(): the system clock unless a test installed
// its own source; the lock lets worker threads read it while a test swaps it.
#include "shared/clock.h"

#include <mutex>

namespace Clock {

namespace {
std::mutex gMutex;
std::function<QDateTime()> gSource;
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
  return DateTimeValue::FromQDateTime(NowDateTime());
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
