// The one stopwatch behind every timing line of the logs ("... in %d
// milliseconds (%d ticks)", the debug log's " (T ticks, M ms)"): both figures
// come from a single reading, and a tick is always 100 ns, so the two
// numbers of a line always agree.
#pragma once

#include <QElapsedTimer>
#include <QString>

class TStopwatch {
public:
  static constexpr qint64 NanosecondsPerTick = 100;
  static constexpr qint64 TicksPerMillisecond = 1000000 / NanosecondsPerTick;

  struct TReading {
    qint64 Milliseconds = 0;
    qint64 Ticks = 0;
  };

  // A started stopwatch.
  TStopwatch() { FTimer.start(); }
  void Restart() { FTimer.start(); }
  TReading Read() const {
    const qint64 ticks = FTimer.nsecsElapsed() / NanosecondsPerTick;
    return TReading{ticks / TicksPerMillisecond, ticks};
  }
  // Format with %1 = milliseconds and %2 = ticks, in that order.
  QString Arg(const QString &Format) const {
    const TReading r = Read();
    return Format.arg(QString::number(r.Milliseconds), QString::number(r.Ticks));
  }

private:
  QElapsedTimer FTimer;
};
