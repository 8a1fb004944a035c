// Date helpers work on TDateTime values as they stand: no time-zone
// conversion, so stored schedules and statistics keep their wall-clock meaning.
#include "shared/date_time_utils.h"

#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/shared_texts.h"

#include <cmath>

namespace {

// Turns dates and counts of seconds into stamps, weekday numbers, times of day, Unix seconds and
// worded durations. The three helpers that take a calendar date pass it through DateOrToday first,
// which replaces the kToday marker with the current day from Clock. The Unix and duration
// functions use their argument as given.
constexpr qint64 kSecondsPerDay = 86400;
// Twelve months of 30 days, matching the month and day sums in DurationToWords, so 360 days read
// as one year and no months.
constexpr qint64 kSecondsPerYear = 360 * kSecondsPerDay;

TDateTime DateOrToday(TDateTime date) {
  return date == TDateTimeUtils::kToday ? Clock::Today() : date;
}

} // namespace

QString TDateTimeUtils::DateStamp(TDateTime Date) {
  return FormatDateTime(QStringLiteral("yyyymmdd"), DateOrToday(Date));
}

int TDateTimeUtils::DayOfWeekMondayFirst(TDateTime Date) {
  // Qt counts Monday as 1, so the result runs from 0 (Monday) to 6 (Sunday); an invalid date gives
  // -1.
  return DateTimeValue::DatePart(DateOrToday(Date)).dayOfWeek() - 1;
}

TDateTime TDateTimeUtils::SetTimeOfDay(TDateTime Date, qint64 Seconds) {
  const QDate date = DateTimeValue::DatePart(DateOrToday(Date));
  // Whole days in Seconds are dropped and the date stays: 90061 gives 01:01:01 on the same day.
  return DateTimeValue::EncodeDateTime(
      date.year(), date.month(), date.day(), static_cast<int>(Seconds / 3600 % 24),
      static_cast<int>(Seconds / 60 % 60), static_cast<int>(Seconds % 60));
}

TDateTime TDateTimeUtils::UnixSecondsToDateTime(qint64 Seconds) {
  return static_cast<double>(Seconds) / kSecondsPerDay + DateTimeValue::kUnixDateDelta;
}

qint64 TDateTimeUtils::DateTimeToUnixSeconds(TDateTime DateTime) {
  // Rounds, because a second is not an exact fraction of a day in a double and cutting off could
  // lose one.
  return std::llround((DateTime - DateTimeValue::kUnixDateDelta) * kSecondsPerDay);
}

QString DurationToWords(qint64 Seconds, const QStringList &Words) {
  const qint64 days = Seconds / kSecondsPerDay;
  // Years, months, days, hours, minutes, seconds.
  const qint64 amounts[6] = {Seconds / kSecondsPerYear, days / 30 % 12,    days % 30,
                             Seconds / 3600 % 24,       Seconds / 60 % 60, Seconds % 60};
  // Index of each quantity's singular word in Words.
  const int singular[6] = {11, 9, 7, 5, 3, 1};
  QStringList parts;
  for (int k = 0; k < 6; ++k) {
    const bool isSeconds = k == 5;
    // Zero amounts are skipped, except the seconds of a duration under 300: 0 still yields a part,
    // 240 gives 4 minutes and 0 seconds, and 300 only 5 minutes.
    if (amounts[k] > 0 || (isSeconds && Seconds < 300)) {
      const QString word = Words.value(amounts[k] == 1 ? singular[k] : singular[k] + 1);
      parts << QString::number(amounts[k]) + QLatin1Char(' ') + word + QLatin1Char(' ');
    }
  }
  const QString andWord = Words.value(0);
  QString text;
  if (parts.size() == 1) {
    text = parts.first();
  } else if (parts.size() == 2) {
    text = parts.at(0) + andWord + QLatin1Char(' ') + parts.at(1);
  } else if (parts.size() > 2) {
    for (qsizetype k = 0; k + 1 < parts.size(); ++k)
      text += parts.at(k);
    text += andWord + QLatin1Char(' ') + parts.last();
  }
  // Every part ends in a blank that separates it from the next; the last one is removed here.
  return text.trimmed();
}

QString DurationToWords(qint64 Seconds) {
  return DurationToWords(Seconds, SharedTexts().DurationWords);
}
