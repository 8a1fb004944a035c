// Percentages and rounding as the progress displays and the run log use them.
#include "engine/gen_functions.h"

#include <cmath>

int TGenFunctions::Percentage(double Total, double Part) {
  if (Total <= 0 || Part <= 0)
    return 0;
  return static_cast<int>(std::trunc(Part / Total * 100 + 0.5));
}

double TGenFunctions::PercentageRounded(double Total, double Part, quint8 Digits) {
  if (Total <= 0 || Part <= 0)
    return 0;
  return RoundTo(Part / Total * 100, Digits);
}

double TGenFunctions::RoundTo(double Value, int Digits) {
  const double factor = std::pow(10.0, Digits);
  // nearbyint rounds ties to the even neighbour in the default rounding mode.
  return std::nearbyint(Value * factor) / factor;
}

int TGenFunctions::PercentClamped(qint64 Total, qint64 Part) {
  if (Total <= 0 || Part <= 0)
    return 0;
  if (Part >= Total)
    return 100;
  // Part < Total here, so Part / Total * 100 < 100; long double keeps the
  // 64-bit operands exact enough for a whole percent.
  return static_cast<int>(static_cast<long double>(Part) * 100 / static_cast<long double>(Total));
}
