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

TEST(TMathUtils, Percentages) {
  const std::tuple<qint64, qint64, qint32> percent[] = {
      {0, 5, 0},  {3, 1, 33},  {3, 2, 67},   {10, 0, 0},      {-1, 5, 0},
      {5, -1, 0}, {200, 1, 1}, {1000, 1, 0}, {100, 100, 100}, {1, 3, 300},
  };
  for (const auto &[total, part, expected] : percent)
    EXPECT_EQ(expected, TMathUtils::Percent(total, part)) << total << " " << part;
}

} // namespace
