// Integer arithmetic with the rounding rules the progress displays, size
// settings and statistics rely on.
#pragma once

#include <QtGlobal>

class TMathUtils {
public:
  // Value shifted left by 10 bits per step (1 kibibyte, 2 mebibytes ...);
  // bits shifted beyond 64 are lost, so 7 or more steps give 0.
  static qint64 UnitsToBytes(qint64 Value, quint8 Steps);
  // Part / Total * 100 + 0.5, truncated; 0 unless both are above 0.
  static qint32 Percent(qint64 Total, qint64 Part);
};
