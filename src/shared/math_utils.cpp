// Integer helpers; every conversion from floating point is range-checked,
// because an out-of-range conversion has no defined result.
#include "shared/math_utils.h"

#include <cmath>
#include <limits>

qint64 TMathUtils::UnitsToBytes(qint64 Value, quint8 Steps) {
  const int shift = 10 * Steps;
  if (shift >= 64)
    return 0;
  return static_cast<qint64>(static_cast<quint64>(Value) << shift);
}

qint64 TMathUtils::RoundHalfAway(double X) {
  const double rounded = std::round(X);
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
    return rounded < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
  return static_cast<qint64>(rounded);
}

qint32 TMathUtils::MulDivRound(qint32 A, qint32 B, qint32 C) {
  if (C == 0)
    return -1;
  const qint64 product = static_cast<qint64>(A) * B;
  const qint64 result = RoundHalfAway(static_cast<double>(product) / C);
  if (result < std::numeric_limits<qint32>::min() || result > std::numeric_limits<qint32>::max())
    return -1;
  return static_cast<qint32>(result);
}

qint32 TMathUtils::Percent(qint64 Total, qint64 Part) {
  if (Total <= 0 || Part <= 0)
    return 0;
  const double value = static_cast<double>(Part) / static_cast<double>(Total) * 100.0 + 0.5;
  if (value >= static_cast<double>(std::numeric_limits<qint32>::max()))
    return std::numeric_limits<qint32>::max();
  return static_cast<qint32>(value);
}

qint64 TMathUtils::PercentOf(qint32 Percent, qint64 Value) {
  if (Percent <= 0 || Value <= 0)
    return 0;
  const double value = Percent / 100.0 * static_cast<double>(Value);
  if (value >= 9223372036854775808.0)
    return std::numeric_limits<qint64>::max();
  return static_cast<qint64>(value);
}
