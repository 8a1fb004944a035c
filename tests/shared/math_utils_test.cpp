// Integer helpers: unit shifts, rounding halves away from zero, the
// rounded multiply-divide and the percentages at their edges.
#include "shared/math_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(TMathUtils, UnitsToBytes) {
  EXPECT_EQ(1, TMathUtils::UnitsToBytes(1, 0));
  EXPECT_EQ(1024, TMathUtils::UnitsToBytes(1, 1));
  EXPECT_EQ(2097152, TMathUtils::UnitsToBytes(2, 2));
  EXPECT_EQ(5LL << 30, TMathUtils::UnitsToBytes(5, 3));
  EXPECT_EQ(1LL << 60, TMathUtils::UnitsToBytes(1, 6));
  // Shifts of 64 bits or more leave nothing.
  EXPECT_EQ(0, TMathUtils::UnitsToBytes(1, 7));
  EXPECT_EQ(0, TMathUtils::UnitsToBytes(1, 255));
}

TEST(TMathUtils, RoundHalfAway) {
  const std::pair<double, qint64> cases[] = {
      {2.5, 3},   {-2.5, -3}, {2.4, 2},          {-2.4, -2}, {0.5, 1},
      {-0.5, -1}, {0.0, 0},   {1e30, INT64_MAX}, {3.5, 4},   {-1e30, INT64_MIN}};
  for (const auto &[x, expected] : cases)
    EXPECT_EQ(expected, TMathUtils::RoundHalfAway(x)) << x;
}

TEST(TMathUtils, MulDivRound) {
  const std::tuple<qint32, qint32, qint32, qint32> cases[] = {
      {5, 3, 2, 8},
      {5, 3, 0, -1},
      {-5, 3, 2, -8},
      {7, 1, 3, 2},
      {1, 1, 3, 0},
      {2, 1, 3, 1},
      // The product is taken in 64 bits.
      {2147483647, 2147483647, 2147483647, 2147483647},
      {100000, 100000, 1000, 10000000},
      // A result outside 32 bits is refused like a division by 0.
      {2147483647, 2, 1, -1},
  };
  for (const auto &[a, b, c, expected] : cases)
    EXPECT_EQ(expected, TMathUtils::MulDivRound(a, b, c)) << a << " " << b << " " << c;
}

TEST(TMathUtils, Percentages) {
  const std::tuple<qint64, qint64, qint32> percent[] = {
      {0, 5, 0},  {3, 1, 33},  {3, 2, 67},   {10, 0, 0},      {-1, 5, 0},
      {5, -1, 0}, {200, 1, 1}, {1000, 1, 0}, {100, 100, 100}, {1, 3, 300},
  };
  for (const auto &[total, part, expected] : percent)
    EXPECT_EQ(expected, TMathUtils::Percent(total, part)) << total << " " << part;

  const std::tuple<qint32, qint64, qint64> percentOf[] = {
      {50, 200, 100},
      {0, 5, 0},
      {33, 10, 3},
      {150, 10, 15},
      {5, -1, 0},
      {-5, 100, 0},
      {10, 10000000000LL, 1000000000LL},
  };
  for (const auto &[p, value, expected] : percentOf)
    EXPECT_EQ(expected, TMathUtils::PercentOf(p, value)) << p << " " << value;
}

} // namespace
