// Conversions of TDateTime values. Pre-epoch values keep a positive time of
// day, so the split into days and milliseconds is done here in one place.
#include "shared/date_time_value.h"

#include <cmath>

namespace DateTimeValue {

namespace {
// 1899-12-30, constant-initialised so that values computed during static
// initialisation of other files (constants, tables) do not see an empty date.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);

// Whole days and the milliseconds of the day, with the negative-value rule.
std::int64_t SplitDays(TDateTime value, int &msOfDay) {
  double days = std::trunc(value);
  double fraction = std::fabs(value - days);
  std::int64_t ms = std::llround(fraction * kMSecsPerDay);
  std::int64_t wholeDays = static_cast<std::int64_t>(days);
  if (ms >= static_cast<std::int64_t>(kMSecsPerDay)) {
    ms = 0;
    wholeDays += value < 0 ? -1 : 1;
  }
  msOfDay = static_cast<int>(ms);
  return wholeDays;
}
} // namespace

double DateToDays(const QDate &date) {
  return static_cast<double>(kEpoch.daysTo(date));
}

QDate DaysToDate(std::int64_t days) {
  return kEpoch.addDays(days);
}

TDateTime EncodeDate(int year, int month, int day) {
  const QDate date(year, month, day);
  if (!date.isValid())
    return 0;
  return DateToDays(date);
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
      msec > 999)
    return 0;
  return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / kMSecsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
  const QDate date(year, month, day);
  if (!date.isValid() || !QTime(hour, minute, second, msec).isValid())
    return 0;
  const double days = DateToDays(date);
  const double time = EncodeTime(hour, minute, second, msec);
  // Before the epoch the time of day still counts forward from midnight.
  return days < 0 ? days - time : days + time;
}

QDate DatePart(TDateTime value) {
  int ms = 0;
  return DaysToDate(SplitDays(value, ms));
}

QTime TimePart(TDateTime value) {
  int ms = 0;
  SplitDays(value, ms);
  return QTime::fromMSecsSinceStartOfDay(ms);
}

QDateTime ToQDateTime(TDateTime value) {
  return QDateTime(DatePart(value), TimePart(value), Qt::LocalTime);
}

TDateTime FromQDateTime(const QDateTime &value) {
  if (!value.isValid())
    return 0;
  // The date is worked out of the stored moment on each call: once is enough.
  const QDate d = value.date();
  const QTime t = value.time();
  return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

TDateTime FromWallClockMSecs(std::int64_t msecs) {
  const auto perDay = static_cast<std::int64_t>(kMSecsPerDay);
  std::int64_t day = msecs / perDay;
  std::int64_t msOfDay = msecs % perDay;
  if (msOfDay < 0) {
    msOfDay += perDay;
    --day;
  }
  // EncodeDateTime's sums, which are exact up to the last division.
  const double days = static_cast<double>(day) + kUnixDateDelta;
  const double time = static_cast<double>(msOfDay) / kMSecsPerDay;
  return days < 0 ? days - time : days + time;
}

TDateTime DateOf(TDateTime value) {
  return std::trunc(value);
}

TDateTime TimeOf(TDateTime value) {
  return std::fabs(value - std::trunc(value));
}

} // namespace DateTimeValue
