// Easing curves. t/d is taken in single precision and results are rounded
// halves to even, so an animation shows the same frames wherever it runs.
// A duration of 0 or less has no intermediate frames: it answers the end.
#include "shared/easing_utils.h"

#include <cmath>
#include <numbers>

namespace {

// The elapsed fraction in single precision.
double Fraction(int t, int d) {
  return static_cast<double>(static_cast<float>(t) / static_cast<float>(d));
}

int RoundEven(double v) {
  return static_cast<int>(std::nearbyint(v));
}

} // namespace

int TEasingUtils::EaseInQuart(int t, int b, int c, int d) {
  if (d <= 0)
    return b + c;
  return RoundEven(b + c * std::pow(Fraction(t, d), 4));
}

int TEasingUtils::EaseOutQuart(int t, int b, int c, int d) {
  if (d <= 0)
    return b + c;
  return RoundEven(b - c * (std::pow(Fraction(t, d) - 1.0, 4) - 1.0));
}

int TEasingUtils::EaseInQuint(int t, int b, int c, int d) {
  if (d <= 0)
    return b + c;
  return RoundEven(b + c * std::pow(Fraction(t, d), 5));
}

int TEasingUtils::EaseOutQuint(int t, int b, int c, int d) {
  if (d <= 0)
    return b + c;
  return RoundEven(b + c * (std::pow(Fraction(t, d) - 1.0, 5) + 1.0));
}

int TEasingUtils::EaseOutBounce(int t, int b, int c, int d) {
  if (d <= 0)
    return b + c;
  double x = Fraction(t, d);
  double v;
  if (x < 1 / 2.75) {
    v = c * (7.5625 * x * x);
  } else if (x < 2 / 2.75) {
    x -= 1.5 / 2.75;
    v = c * (7.5625 * x * x + 0.75);
  } else if (x < 2.5 / 2.75) {
    x -= 2.25 / 2.75;
    v = c * (7.5625 * x * x + 0.9375);
  } else {
    x -= 2.625 / 2.75;
    v = c * (7.5625 * x * x + 0.984375);
  }
  return RoundEven(v + b);
}

int TEasingUtils::EaseOutElastic(int t, int b, int c, int d) {
  if (t == 0)
    return b;
  if (d <= 0)
    return b + c;
  const double x = Fraction(t, d);
  if (x == 1.0)
    return b + c;
  const double p = 0.3 * d;
  const double s = p / 4;
  return RoundEven(b + c +
                   c * std::pow(2.0, -10.0 * x) * std::sin((t - s) * 2 * std::numbers::pi / p));
}

int TEasingUtils::Ease(int Kind, int t, int b, int c, int d) {
  switch (Kind) {
  case 0:
    return EaseInQuart(t, b, c, d);
  case 1:
    return EaseOutQuart(t, b, c, d);
  case 2:
    return EaseInQuint(t, b, c, d);
  case 4:
    return EaseOutBounce(t, b, c, d);
  case 5:
    return EaseOutElastic(t, b, c, d);
  default:
    return EaseOutQuint(t, b, c, d);
  }
}
