// The program-wide number and date format settings (separators and format
// strings in Delphi's format letters). Every formatting call of the program
// reads them; the chosen preset writes them.
#pragma once

#include <QChar>
#include <QString>

struct TFormatSettings {
  QChar DecimalSeparator = QLatin1Char(',');
  QChar ThousandSeparator = QLatin1Char('.');
  QChar DateSeparator = QLatin1Char('-');
  QChar TimeSeparator = QLatin1Char(':');
  QString ShortDateFormat = QStringLiteral("yyyy/mm/dd");
  QString LongDateFormat = QStringLiteral("dddd, dd. mmmm yyyy");
  QString ShortTimeFormat = QStringLiteral("hh:nn:ss");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
  QString TimeAMString = QStringLiteral("AM");
  QString TimePMString = QStringLiteral("PM");

  bool operator==(const TFormatSettings &) const = default;
};

// The program-wide settings; set at start and when the user picks a preset.
TFormatSettings &FormatSettings();
