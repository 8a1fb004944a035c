// Small date conversions for schedules, file names and statistics, and
// durations written as words. Values are TDateTime wall-clock values; "today"
// always comes from the program's clock so tests can fix it.
#pragma once

#include "shared/date_time_value.h"

#include <QString>
#include <QStringList>

class TDateTimeUtils {
public:
  // A Date argument of -1 means today.
  static constexpr TDateTime kToday = -1;

  // "yyyymmdd" (names the daily run-log files).
  static QString DateStamp(TDateTime Date = kToday);
  // 0 for Monday to 6 for Sunday.
  static int DayOfWeekMondayFirst(TDateTime Date = kToday);
  // Date with its time replaced by the time of day of Seconds (milliseconds 0).
  static TDateTime SetTimeOfDay(TDateTime Date, qint64 Seconds);
  // Unix seconds and TDateTime, without time-zone conversion.
  static TDateTime UnixSecondsToDateTime(qint64 Seconds);
  static qint64 DateTimeToUnixSeconds(TDateTime DateTime);
};

// Seconds as words, e.g. "1 hour 2 minutes and 5 seconds". Words: "and", then
// singular and plural of second, minute, hour, day, month and year (13 texts).
// A month counts 30 days and a year 360 days.
QString DurationToWords(qint64 Seconds, const QStringList &Words);
// The same with the words of the program's language.
QString DurationToWords(qint64 Seconds);
