// TDateTime: the date value every stored file, schedule and token works with.
// Days since 1899-12-30 as a double, the fraction being the time of day, in
// local wall-clock time; 0 means "not set". Values before the epoch keep the
// time of day as a positive fraction (-1.25 is 1899-12-29 06:00), so that
// stored values and date arithmetic behave as users' files expect.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>

using TDateTime = double;

namespace DateTimeValue {

constexpr double kMSecsPerDay = 86400000.0;
// Days between 1899-12-30 and the Unix epoch 1970-01-01.
constexpr double kUnixDateDelta = 25569.0;

// Whole days since 1899-12-30 of a calendar date.
double DateToDays(const QDate &date);
// The calendar date of whole days since 1899-12-30.
QDate DaysToDate(std::int64_t days);

// Builds a value from its parts; an invalid date or time gives 0.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int msec = 0);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);

// The calendar date and the time of day of a value (time rounded to the millisecond).
QDate DatePart(TDateTime value);
QTime TimePart(TDateTime value);

// Conversions at the edges: the wall-clock value is kept as it is.
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDateTime(const QDateTime &value);
// The value of a wall-clock reading given as milliseconds since 1970-01-01
// 00:00 of that clock: the same as FromQDateTime of that date and time,
// without working out a calendar date.
TDateTime FromWallClockMSecs(std::int64_t msecs);

// The whole-day part and the time fraction of a value.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

} // namespace DateTimeValue
