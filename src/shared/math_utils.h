// Integer arithmetic with the rounding rules the progress displays, size
// settings and statistics rely on.
#pragma once

#include <QtGlobal>

class TMathUtils {
public:
  // Value shifted left by 10 bits per step (1 kibibyte, 2 mebibytes ...);
  // bits shifted beyond 64 are lost, so 7 or more steps give 0.
  static qint64 UnitsToBytes(qint64 Value, quint8 Steps);
  // Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
  static qint64 RoundHalfAway(double X);
  // A * B / C with a 64-bit product, rounded halves away from zero;
  // -1 when C is 0 or the result does not fit 32 bits.
  static qint32 MulDivRound(qint32 A, qint32 B, qint32 C);
  // Part / Total * 100 + 0.5, truncated; 0 unless both are above 0.
  static qint32 Percent(qint64 Total, qint64 Part);
  // Percent / 100 * Value, truncated; 0 unless both are above 0.
  static qint64 PercentOf(qint32 Percent, qint64 Value);
};
