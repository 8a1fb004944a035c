// The four ways the user can have dates, times and numbers written (ISO, EU,
// US, or the system's own settings), applied to the program-wide format
// settings, plus the sample texts the options page shows for each of them.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"
#include "shared/format_settings.h"

#include <QChar>
#include <QLocale>
#include <QString>

class TFormatSettingsUtilsShared {
public:
  // Writes the preset's separators and formats into FormatSettings().
  static void SetFormatSettings(TFormatSettingsDefaults DateTimeFormat);

  // Settings of the user's locale with the given separators; a null character
  // takes the separator from FormatSettings(). Short date "dd/mm/yyyy", long
  // date "dddd, dd. mm yyyy".
  static TFormatSettings FormatSettingsCreate(QChar DecimalSeparator, QChar ThousandSeparator,
                                              QChar TimeSeparator, QChar DateSeparator);

  static TFormatSettings GetFormatSettingsISO();
  static TFormatSettings GetFormatSettingsEU();
  static TFormatSettings GetFormatSettingsUS();
  static TFormatSettings GetFormatSettingsWindows();

  // The preset's short date, a blank and its short time.
  static QString GetDateTimeFormatISO(TDateTime aDate);
  static QString GetDateTimeFormatEU(TDateTime aDate);
  static QString GetDateTimeFormatUS(TDateTime aDate);
  // DateTimeToStr with GetFormatSettingsWindows().
  static QString GetDateTimeFormatWindows(TDateTime aDate);

  // The sample number 2147483647.01 with two decimals and thousands separators.
  static QString GetNumberISO();
  static QString GetNumberEU();
  static QString GetNumberUS();
  static QString GetNumberWindows();

  // The sample size 37337693398 bytes with two decimals and short units.
  static QString GetFileSizeISO();
  static QString GetFileSizeEU();
  static QString GetFileSizeUS();
  static QString GetFileSizeWindows();
};

// The separators and formats of one preset (dtfWindows: the captured system ones).
TFormatSettings PresetFormatSettings(TFormatSettingsDefaults Preset);

// Settings built from a locale: its decimal and group separators ("," and "."
// when blank), its separators and date/time formats converted to Delphi's
// letters, its am/pm texts. Day and month names are not part of it.
TFormatSettings FormatSettingsFromLocale(const QLocale &Locale);

// A Qt date/time pattern in Delphi's letters; the characters DateSeparator and
// TimeSeparator become the "/" and ":" placeholders.
QString QtPatternToDelphiFormat(const QString &Pattern, QChar DateSeparator, QChar TimeSeparator);

// Captures the system's settings; the start-up calls it once, before any
// preset is applied, and dtfWindows uses this capture from then on.
void CaptureSystemFormatSettings();
// The captured system settings (captured on first use when start-up did not).
TFormatSettings SystemFormatSettings();
