// The one clock of the suite. Every "now" of schedules, logs, file names and
// tokens is read here, so tests can fix the instant (test_seams.h).
#pragma once

#include "shared/date_time_value.h"

#include <QDateTime>

namespace Clock {

// The current local wall-clock time.
TDateTime Now();
// Today at midnight.
TDateTime Today();
// The same instant as a QDateTime in local time.
QDateTime NowDateTime();

// A source other than the system clock is installed (test_seams.h).
bool HasSource();

} // namespace Clock
