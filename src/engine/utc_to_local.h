// File times come from the listing as UTC milliseconds and become local
// wall-clock TDateTime values for the plan and the preview. Asking the C
// library (or QDateTime, which re-reads the time-zone state on every call)
// three times per listed entry is a large share of a listing's time, so the
// zone's offset is kept per hour of UTC where it does not change within that
// hour; hours with a change are converted instant by instant, so results
// around daylight-saving changes stay exact.
#pragma once

#include "shared/date_time_value.h"

#include <QtGlobal>

namespace UtcToLocal {

// Re-reads the time-zone state (TZ, /etc/localtime) and forgets every kept
// offset. A listing calls it before it converts, so a zone change between
// runs is followed.
void Refresh();

// The local wall-clock value of Ms (UTC milliseconds since 1970); 0 for 0.
// Equal to DateTimeValue::FromQDateTime(QDateTime::fromMSecsSinceEpoch(Ms)).
TDateTime FromUtcMs(qint64 Ms);

} // namespace UtcToLocal
