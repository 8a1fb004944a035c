// ISO 8601 text of stored dates. The value is a local wall-clock time and is
// written unchanged with the letter "Z": stored files rely on that exact form
// ("2023-09-17T15:52:31.000Z"), so it reads back as the very value written.
#pragma once

#include "shared/date_time_value.h"

#include <QString>

// "yyyy-mm-ddThh:nn:ss.zzzZ" of the value, no time-zone conversion.
QString DateToISO8601(TDateTime Value);

// Parses extended ISO 8601 ("yyyy-mm-dd", optionally "Thh:mm[:ss[.fff]]" and
// "Z" or a numeric offset "+hh:mm", "+hhmm", "+hh"). A text with an offset is
// shifted by it to the "Z" form; a text without zone is taken as it stands.
// False when the text is no such date.
bool TryISO8601ToDate(QStringView Text, TDateTime &Value);
