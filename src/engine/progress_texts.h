// The words of the progress display, built from the language's text
// records: time left, speed, remaining elements, elapsed time and the
// percentage hints. The progress model gives numbers; these give the texts.
#pragma once

#include "engine/progress_model.h"

#include <QString>

class TProgressTexts {
public:
  // "Approximately <duration>", "A few seconds remaining" or "Calculating
  // ..."; WithRemaining appends " remaining" to a duration (the caption and
  // the collapsed line).
  static QString TimeLeft(const TTimeLeftView &View, bool WithRemaining);
  // "<size> / second (N Thread|Threads)", or "Calculating ..." while no
  // speed is known.
  static QString Speed(const TSpeedView &View);
  // "<count> (<size>)", the count with thousands separators and no decimals.
  static QString Remaining(const TRemainingView &View);
  static QString Remaining(qint64 Count, qint64 Bytes, int Decimals);
  // The elapsed time as words, "Calculating ..." for 0.
  static QString Elapsed(qint64 Seconds);
  // A bar's hint: "<percent>%".
  static QString BarHint(int Percent);
  // The tray icon's hint: "<profile> running: <percent>%".
  static QString TrayPercent(const QString &ProfileName, int Percent);
  // A count with thousands separators and without decimals.
  static QString Count(qint64 Value);
};
