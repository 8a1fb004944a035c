// The one clock of the suite. Every "now" of schedules, logs, file names and
// tokens is read here, so tests can fix the instant.
#pragma once

#include "shared/date_time_value.h"

#include <QDateTime>
#include <functional>

namespace Clock {

// The current local wall-clock time.
TDateTime Now();
// Today at midnight.
TDateTime Today();
// The same instant as a QDateTime in local time.
QDateTime NowDateTime();

// Replaces the source of "now" (tests); an empty function restores the system clock.
void SetNowSource(std::function<QDateTime()> source);
// A source other than the system clock is installed.
bool HasSource();

// Fixes the clock for the lifetime of the object (tests).
class ScopedFixedTime {
public:
  explicit ScopedFixedTime(const QDateTime &when);
  ~ScopedFixedTime();
  ScopedFixedTime(const ScopedFixedTime &) = delete;
  ScopedFixedTime &operator=(const ScopedFixedTime &) = delete;
};

} // namespace Clock
