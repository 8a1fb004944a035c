// Easing curves at their start, middle and end, halves rounded to even.
#include "shared/easing_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(TEasingUtils, CurvesAtStartMiddleAndEnd) {
  // Kind, value at t = 0, 50 and 100 of a change from 0 by 100 in 100 ms.
  const std::tuple<int, int, int, int> cases[] = {
      {0, 0, 6, 100},   // 6.25
      {1, 0, 94, 100},  // 93.75
      {2, 0, 3, 100},   // 3.125
      {3, 0, 97, 100},  // 96.875
      {4, 0, 77, 100},  // 76.5625
      {5, 0, 102, 100}, // 101.5625: elastic overshoots
      {9, 0, 97, 100},  // unknown kinds are quintic out
      {-1, 0, 97, 100},
  };
  for (const auto &[kind, start, middle, end] : cases) {
    EXPECT_EQ(start, TEasingUtils::Ease(kind, 0, 0, 100, 100)) << kind;
    EXPECT_EQ(middle, TEasingUtils::Ease(kind, 50, 0, 100, 100)) << kind;
    EXPECT_EQ(end, TEasingUtils::Ease(kind, 100, 0, 100, 100)) << kind;
  }
}

TEST(TEasingUtils, StartValueAndNegativeChange) {
  EXPECT_EQ(200, TEasingUtils::EaseInQuart(0, 200, -100, 400));
  EXPECT_EQ(194, TEasingUtils::EaseInQuart(200, 200, -100, 400));
  EXPECT_EQ(100, TEasingUtils::EaseInQuart(400, 200, -100, 400));
  EXPECT_EQ(106, TEasingUtils::EaseOutQuart(200, 200, -100, 400));
  // Bounce: each of the four arcs.
  EXPECT_EQ(30, TEasingUtils::EaseOutBounce(20, 0, 100, 100)); // 30.25
  EXPECT_EQ(77, TEasingUtils::EaseOutBounce(60, 0, 100, 100)); // 77.25
  EXPECT_EQ(94, TEasingUtils::EaseOutBounce(80, 0, 100, 100)); // 94.0
  EXPECT_EQ(98, TEasingUtils::EaseOutBounce(95, 0, 100, 100)); // 98.45
}

TEST(TEasingUtils, HalvesRoundToEven) {
  // (1/2)^4 = 1/16 of 8, 24 and 40 is 0.5, 1.5 and 2.5.
  EXPECT_EQ(0, TEasingUtils::EaseInQuart(50, 0, 8, 100));
  EXPECT_EQ(2, TEasingUtils::EaseInQuart(50, 0, 24, 100));
  EXPECT_EQ(2, TEasingUtils::EaseInQuart(50, 0, 40, 100));
  EXPECT_EQ(-2, TEasingUtils::EaseInQuart(50, 0, -40, 100));
}

TEST(TEasingUtils, NoDurationAnswersTheEnd) {
  for (int kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(150, TEasingUtils::Ease(kind, 10, 50, 100, 0)) << kind;
    EXPECT_EQ(150, TEasingUtils::Ease(kind, 10, 50, 100, -5)) << kind;
  }
}

} // namespace
