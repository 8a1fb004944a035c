// Date, time and number formatting with Delphi's format letters ("mm" month,
// "nn" minutes, "/" and ":" the configured separators). Stored format strings,
// path tokens and log lines use these letters, so they are interpreted here
// rather than by QLocale; day and month names come from the program's
// language (SharedTexts()), never from the system locale.
#pragma once

#include "shared/date_time_value.h"
#include "shared/format_settings.h"

#include <QString>

// Formats Value by Format. Letters (case-insensitive): c, d..dddddd, m..mmmm
// (minutes right after an hour), yy/yyyy, h/hh (12-hour when an am/pm marker
// follows), n/nn, s/ss, z/zzz, t/tt, am/pm, a/p, ampm, aaa/aaaa; "/" and ":"
// print the separators; text in '...' or "..." is copied; anything else is
// copied as it stands.
QString FormatDateTime(const QString &Format, TDateTime Value,
                       const TFormatSettings &Settings = FormatSettings());

// Short date, a blank and the long time; the time is left out when it is
// exactly midnight.
QString DateTimeToStr(TDateTime Value, const TFormatSettings &Settings = FormatSettings());

// Delphi's "%.Nn": fixed decimals with thousands separators.
QString FormatFloatN(double Value, int Decimals,
                     const TFormatSettings &Settings = FormatSettings());

// Delphi's "%.Nf": fixed decimals with the decimal separator, no grouping.
QString FormatFloatF(double Value, int Decimals,
                     const TFormatSettings &Settings = FormatSettings());
