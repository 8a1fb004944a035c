// The progress display's texts from the current language's records; each
// call takes the records once, so a language switch never mixes two
// languages in one text.
#include "engine/progress_texts.h"

#include "language/detailed_progress_strings.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/date_format.h"
#include "shared/date_time_utils.h"
#include "shared/strings_utils.h"

// Turns the numbers of the progress model's views into finished display texts and keeps no state
// between calls. The numbers arrive in small view structures or as plain values, the words come
// from the language records, and the caller gets a QString ready to show. Where a value is not
// known yet, the record's calculating text takes the place of the number. The larger texts are put
// together from the smaller ones, so a count looks the same alone and inside the remaining text.
QString TProgressTexts::TimeLeft(const TTimeLeftView &View, bool WithRemaining) {
  const auto general = GeneralStrings();
  const auto detailed = DetailedProgressStrings();
  switch (View.Kind) {
  case TTimeLeftView::tlFewSeconds:
    return detailed->DetailedAFewSecondsRemaining;
  case TTimeLeftView::tlCalculating:
    return general->IsCalculating;
  case TTimeLeftView::tlDuration:
    // The other two kinds have returned complete sentences by now, so WithRemaining touches
    // durations alone.
    break;
  }
  QString text = general->Approximately + QLatin1Char(' ') + DurationToWords(View.Seconds);
  if (WithRemaining)
    text += QLatin1Char(' ') + detailed->DetailedRemaining;
  return text;
}

QString TProgressTexts::Speed(const TSpeedView &View) {
  const auto general = GeneralStrings();
  if (View.Calculating)
    return general->IsCalculating;
  // The singular word stands for exactly 1; 0 threads takes the plural.
  const QString threads = QString::number(View.Threads) + QLatin1Char(' ') +
                          (View.Threads == 1 ? general->Thread : general->Threads);
  return FormatText(QStringLiteral("%s / ") + general->Second,
                    {FormatByteSize(View.BytesPerSecond, View.Decimals, true)}) +
         QStringLiteral(" (") + threads + QLatin1Char(')');
}

QString TProgressTexts::Count(qint64 Value) {
  // No decimals are asked for, so a separator with "00" behind it never
  // appears; cut it anyway should a format give one.
  QString text = FormatFloatN(static_cast<double>(Value), 0);
  // With "." as the separator, "1,234.00" would lose its last three characters and become "1,234".
  const QString zeros = FormatSettings().DecimalSeparator + QStringLiteral("00");
  if (text.endsWith(zeros))
    text.chop(zeros.size());
  return text;
}

QString TProgressTexts::Remaining(qint64 Count, qint64 Bytes, int Decimals) {
  // The class name is needed because the parameter Count hides the method of the same name.
  return TProgressTexts::Count(Count) + QStringLiteral(" (") +
         FormatByteSize(Bytes, Decimals, true) + QLatin1Char(')');
}

QString TProgressTexts::Remaining(const TRemainingView &View) {
  return Remaining(View.Count, View.Bytes, View.Decimals);
}

QString TProgressTexts::Elapsed(qint64 Seconds) {
  if (Seconds == 0)
    return GeneralStrings()->IsCalculating;
  return DurationToWords(Seconds);
}

QString TProgressTexts::BarHint(int Percent) {
  return QString::number(Percent) + GeneralStrings()->PercentColon;
}

QString TProgressTexts::TrayPercent(const QString &ProfileName, int Percent) {
  // The percentage is joined on after formatting, so its '%' never reaches the format text.
  return FormatText(GeneralStrings()->Running, {ProfileName}) + QStringLiteral(": ") +
         QString::number(Percent) + QLatin1Char('%');
}
