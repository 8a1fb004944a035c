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

qint32 TMathUtils::Percent(qint64 Total, qint64 Part) {
  if (Total <= 0 || Part <= 0)
    return 0;
  const double value = static_cast<double>(Part) / static_cast<double>(Total) * 100.0 + 0.5;
  if (value >= static_cast<double>(std::numeric_limits<qint32>::max()))
    return std::numeric_limits<qint32>::max();
  return static_cast<qint32>(value);
}
