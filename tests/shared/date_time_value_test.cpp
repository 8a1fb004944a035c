// The date value of stored files: encoding, decoding and the edge conversions.
#include "shared/clock.h"
#include "shared/date_time_value.h"
#include "shared/test_seams.h"

#include <gtest/gtest.h>
#include <thread>
#include <time.h>

using namespace DateTimeValue;

TEST(DateTimeValue, KnownDaysAndTimes) {
  struct Case {
    int y, m, d, h, n, s, ms;
    double value;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, 0, 0.0},   {1900, 1, 1, 0, 0, 0, 0, 2.0},
      {1970, 1, 1, 0, 0, 0, 0, 25569.0}, {2000, 1, 1, 12, 0, 0, 0, 36526.5},
      {1899, 12, 29, 6, 0, 0, 0, -1.25},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(c.value, EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, c.ms)) << c.y;
    const QDateTime back = ToQDateTime(c.value);
    EXPECT_EQ(QDate(c.y, c.m, c.d), back.date());
    EXPECT_EQ(QTime(c.h, c.n, c.s, c.ms), back.time());
  }
}

TEST(DateTimeValue, InvalidPartsGiveZero) {
  EXPECT_EQ(0.0, EncodeDateTime(2023, 2, 30));
  EXPECT_EQ(0.0, EncodeTime(24, 0, 0));
}

TEST(DateTimeValue, MillisecondsSurviveTheRoundTrip) {
  const QDateTime when(QDate(2023, 9, 17), QTime(15, 52, 31, 999));
  EXPECT_EQ(when, ToQDateTime(FromQDateTime(when)));
}

// A wall-clock reading in milliseconds gives the very value its date and
// time give, bit for bit: the clock makes "now" this way.
TEST(DateTimeValue, WallClockMillisecondsGiveTheValueOfTheirDateAndTime) {
  const QDateTime cases[] = {
      QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 999), Qt::UTC),
      QDateTime(QDate(1970, 1, 1), QTime(23, 59, 59, 999), Qt::UTC),
      QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
      QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC),
      QDateTime(QDate(2023, 9, 17), QTime(15, 52, 31, 999), Qt::UTC),
      QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC),
      QDateTime(QDate(2026, 12, 15), QTime(0, 0, 0, 1), Qt::UTC),
  };
  for (const QDateTime &when : cases) {
    SCOPED_TRACE(when.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(FromQDateTime(when), FromWallClockMSecs(when.toMSecsSinceEpoch()));
  }
}

TEST(Clock, FixedTimeIsSeenAndReleased) {
  const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 59));
  {
    Clock::ScopedFixedTime fixed(when);
    EXPECT_EQ(when, Clock::NowDateTime());
    EXPECT_DOUBLE_EQ(EncodeDate(2024, 2, 29), Clock::Today());
  }
  EXPECT_NE(when, Clock::NowDateTime());
}

// The clock's local time in zones whose offsets are no whole hours, each
// read on a fresh thread, so that no offset read earlier can stand in.
TEST(Clock, NowIsTheLocalWallClockOfTheZone) {
  const QByteArray oldZone = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  for (const char *zone : {"UTC0", "NPT-5:45", "NST3:30"}) {
    SCOPED_TRACE(zone);
    qputenv("TZ", zone);
    tzset();
    double before = 0, now = 0, after = 0;
    std::thread([&] {
      before = FromQDateTime(QDateTime::currentDateTime());
      now = Clock::Now();
      after = FromQDateTime(QDateTime::currentDateTime());
    }).join();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
  }
  if (hadZone)
    qputenv("TZ", oldZone);
  else
    qunsetenv("TZ");
  tzset();
}
