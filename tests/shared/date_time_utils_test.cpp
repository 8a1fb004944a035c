// Date helpers and durations in words, at fixed instants.
#include "shared/clock.h"
#include "shared/date_time_utils.h"
#include "shared/shared_texts.h"
#include "shared/test_seams.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace DateTimeValue;

// Checks the date helpers and the wording of durations against literal results. Dates are day
// counts held in a double, with the time of day as the fraction, so computed dates are compared
// with EXPECT_DOUBLE_EQ. Where "now" matters, the clock is fixed for the length of the test.
TEST(DateTimeUtils, DateHelpers) {
  EXPECT_EQ("20230907", TDateTimeUtils::DateStamp(EncodeDate(2023, 9, 7)));
  // The last second of the year must still give that day's stamp, not round up to the next.
  EXPECT_EQ("20231231", TDateTimeUtils::DateStamp(EncodeDateTime(2023, 12, 31, 23, 59, 59)));
  // Sunday 17th to Monday 18th of September 2023.
  EXPECT_EQ(6, TDateTimeUtils::DayOfWeekMondayFirst(EncodeDate(2023, 9, 17)));
  EXPECT_EQ(0, TDateTimeUtils::DayOfWeekMondayFirst(EncodeDate(2023, 9, 18)));
  // A Friday, counted from Monday as 0; the late hour must not push it to Saturday.
  EXPECT_EQ(4, TDateTimeUtils::DayOfWeekMondayFirst(EncodeDateTime(2023, 9, 22, 23, 0, 0)));
}

TEST(DateTimeUtils, MinusOneIsTodayOfTheClock) {
  Clock::ScopedFixedTime fixed(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
  EXPECT_EQ("20240229", TDateTimeUtils::DateStamp());
  // 29 February 2024 is a Thursday, hence 3. The -1 stands for today here and is not read as a day
  // count.
  EXPECT_EQ(3, TDateTimeUtils::DayOfWeekMondayFirst(-1));
  EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 2, 29, 0, 1, 0), TDateTimeUtils::SetTimeOfDay(-1, 60));
}

TEST(DateTimeUtils, TimeOfDayFromSeconds) {
  // The old time and its milliseconds are replaced; the date stays.
  EXPECT_DOUBLE_EQ(
      EncodeDateTime(2023, 9, 17, 1, 0, 0),
      TDateTimeUtils::SetTimeOfDay(EncodeDateTime(2023, 9, 17, 15, 52, 31, 500), 3600));
}

TEST(DateTimeUtils, UnixSecondsWithoutTimeZone) {
  EXPECT_DOUBLE_EQ(25569.0, TDateTimeUtils::UnixSecondsToDateTime(0));
  // 129600 seconds are one and a half days, so 25569 + 1.5 = 25570.5.
  EXPECT_DOUBLE_EQ(25570.5, TDateTimeUtils::UnixSecondsToDateTime(129600));
  EXPECT_EQ(1694965951,
            TDateTimeUtils::DateTimeToUnixSeconds(EncodeDateTime(2023, 9, 17, 15, 52, 31)));
  EXPECT_DOUBLE_EQ(EncodeDateTime(2023, 9, 17, 15, 52, 31),
                   TDateTimeUtils::UnixSecondsToDateTime(1694965951));
  // Rounded to the nearest second.
  EXPECT_EQ(0, TDateTimeUtils::DateTimeToUnixSeconds(25569.0 + 0.4 / 86400));
  EXPECT_EQ(1, TDateTimeUtils::DateTimeToUnixSeconds(25569.0 + 0.6 / 86400));
  // Instants before 1970 give negative seconds: one day earlier is -86400.
  EXPECT_EQ(-86400, TDateTimeUtils::DateTimeToUnixSeconds(25568.0));
}

// A month counts as 30 days and a year as 12 such months, so 360 * 86400 = 31104000 seconds make
// one year, and one second less gives 11 months and 29 days. Units that are zero are left out,
// except that a duration of 0 still says "0 seconds". The "and" stands only before the last unit.
TEST(DurationToWords, EnglishWords) {
  struct Case {
    qint64 seconds;
    const char *expected;
  } cases[] = {
      {3725, "1 hour 2 minutes and 5 seconds"},
      {90, "1 minute and 30 seconds"},
      {300, "5 minutes"},
      {299, "4 minutes and 59 seconds"},
      {301, "5 minutes and 1 second"},
      {0, "0 seconds"},
      {1, "1 second"},
      {3600, "1 hour"},
      {86400 + 60, "1 day and 1 minute"},
      {31104000, "1 year"},
      {31103999, "11 months 29 days 23 hours 59 minutes and 59 seconds"},
      {2 * 31104000 + 30 * 86400, "2 years and 1 month"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(QString::fromUtf8(c.expected), DurationToWords(c.seconds)) << c.seconds;
}

TEST(DurationToWords, WordsOfTheCaller) {
  // The order is fixed: the joining word first, then singular and plural of each unit from second
  // up to year.
  const QStringList german = {"und",    "Sekunde", "Sekunden", "Minute", "Minuten",
                              "Stunde", "Stunden", "Tag",      "Tage",   "Monat",
                              "Monate", "Jahr",    "Jahre"};
  EXPECT_EQ("1 Stunde 2 Minuten und 5 Sekunden", DurationToWords(3725, german));
  // Too few words give blank words, never a crash.
  EXPECT_EQ("1 minute  30 seconds",
            DurationToWords(90, QStringList{"", "second", "seconds", "minute"}));
}
