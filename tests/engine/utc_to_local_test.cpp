// The listing's conversion of file times to local wall-clock values answers
// exactly what QDateTime answers, also at and around every change of a
// zone's offset, in zones whose changes fall on half hours or odd minutes,
// and after the zone itself changed.
#include "engine/utc_to_local.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

namespace {

TDateTime ByQt(qint64 Ms) {
  return Ms == 0 ? 0 : DateTimeValue::FromQDateTime(QDateTime::fromMSecsSinceEpoch(Ms));
}

class UtcToLocalTest : public testing::Test {
protected:
  void UseZone(const char *Zone) {
    qputenv("TZ", Zone);
    UtcToLocal::Refresh();
  }
  ~UtcToLocalTest() override {
    if (hadTz_)
      qputenv("TZ", oldTz_);
    else
      qunsetenv("TZ");
    UtcToLocal::Refresh();
  }

  // The instants (seconds) in [From, To) at which the zone's offset changes.
  static std::vector<qint64> Changes(qint64 From, qint64 To) {
    const auto offset = [](qint64 Seconds) {
      const time_t t = static_cast<time_t>(Seconds);
      struct tm local {};
      localtime_r(&t, &local);
      return local.tm_gmtoff;
    };
    std::vector<qint64> changes;
    for (qint64 hour = From; hour < To; hour += 3600) {
      if (offset(hour) == offset(hour + 3600))
        continue;
      qint64 low = hour;
      qint64 high = hour + 3600; // offset(low) != offset(high)
      while (high - low > 1) {
        const qint64 middle = (low + high) / 2;
        (offset(middle) == offset(low) ? low : high) = middle;
      }
      changes.push_back(high);
    }
    return changes;
  }

  QByteArray oldTz_ = qgetenv("TZ");
  bool hadTz_ = qEnvironmentVariableIsSet("TZ");
};

TEST_F(UtcToLocalTest, EqualsQDateTimeAroundEveryChangeOfOffset) {
  // 2024-01-01 .. 2025-01-01 UTC.
  constexpr qint64 kFrom = 1704067200;
  constexpr qint64 kTo = 1735689600;
  // Berlin (hourly changes), Lord Howe (a change of 30 minutes at a half
  // hour of UTC), St John's and Kolkata (half-hour offsets), a zone whose
  // changes fall on odd minutes, and UTC.
  for (const char *zone : {"Europe/Berlin", "Australia/Lord_Howe", "America/St_Johns",
                           "Asia/Kolkata", "XST-1:17XDT,M3.5.0/2:13,M10.5.0/3:41", "UTC"}) {
    SCOPED_TRACE(zone);
    UseZone(zone);
    const std::vector<qint64> changes = Changes(kFrom, kTo);
    if (std::string(zone) != "UTC" && std::string(zone) != "Asia/Kolkata") {
      ASSERT_EQ(2u, changes.size()) << "the zone's data is missing";
    }
    for (const qint64 change : changes) {
      // Every second of the minute around the change, then every 7 s for two
      // hours either side (the conversion keeps offsets per hour, so the
      // order of the calls matters: forwards, then backwards).
      for (qint64 s = change - 30; s <= change + 30; ++s)
        for (const qint64 ms : {s * 1000, s * 1000 + 999})
          ASSERT_EQ(ByQt(ms), UtcToLocal::FromUtcMs(ms)) << ms;
      for (qint64 s = change + 7200; s >= change - 7200; s -= 7)
        ASSERT_EQ(ByQt(s * 1000 + 123), UtcToLocal::FromUtcMs(s * 1000 + 123)) << s;
    }
  }
}

TEST_F(UtcToLocalTest, EqualsQDateTimeOverTheWholeRangeAndAtItsEdges) {
  UseZone("Europe/Berlin");
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<qint64> instants(-4102444800000LL, 4102444800000LL);
  for (int i = 0; i < 20000; ++i) {
    const qint64 ms = instants(random);
    ASSERT_EQ(ByQt(ms), UtcToLocal::FromUtcMs(ms)) << ms;
  }
  // Not set, before the epoch, the first day (a local value could fall
  // before the epoch), the end of the 32-bit range and beyond.
  for (const qint64 ms : {0LL, -1LL, -86400001LL, 1LL, 86399999LL, 86400000LL, 2147483646999LL,
                          2147483647000LL, 2147483648123LL, 253402300799000LL})
    EXPECT_EQ(ByQt(ms), UtcToLocal::FromUtcMs(ms)) << ms;
  EXPECT_EQ(0.0, UtcToLocal::FromUtcMs(0));
}

TEST_F(UtcToLocalTest, FollowsAChangeOfZoneAfterARefresh) {
  const qint64 ms = 1718454896789LL; // 2024-06-15 12:34:56.789 UTC
  UseZone("Europe/Berlin");
  const TDateTime berlin = UtcToLocal::FromUtcMs(ms);
  EXPECT_EQ(DateTimeValue::EncodeDateTime(2024, 6, 15, 14, 34, 56, 789), berlin);
  UseZone("Asia/Kolkata");
  EXPECT_EQ(DateTimeValue::EncodeDateTime(2024, 6, 15, 18, 4, 56, 789), UtcToLocal::FromUtcMs(ms));
  EXPECT_EQ(ByQt(ms), UtcToLocal::FromUtcMs(ms));
}

} // namespace
