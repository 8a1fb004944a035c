// The details panel beside the profile list: one row per property of the
// selected profile, and the rule that decides whether the folder-size row
// shows the cached size or starts a measuring. Both are pure, so the panel's
// texts are tested as tables; the window fills its tree from the rows.
#pragma once

#include "shared/date_time_value.h"

#include <QString>
#include <QVector>

class TProfileData;

// One row of the details tree.
struct TProfileListDetailsData {
  QString Caption;
  QString SubCaption;
  bool IsDirectorySizeNode = false;
  bool operator==(const TProfileListDetailsData &) const = default;
};

// The rows in their order; the folder-size row has an empty value (see
// FolderSizeRow).
QVector<TProfileListDetailsData> ProfileDetailsRows(const TProfileData &Profile);

// What the folder-size row needs to decide.
struct TFolderSizeInput {
  bool SourceExists = false;
  // The first paint is some time past.
  bool ProgramReady = false;
  // A measuring may start (none ran since the last end, no run, the main
  // window in front).
  bool MeasuringAllowed = false;
  bool MeasuringRunning = false;
  qint64 CachedSize = 0;
  TDateTime LastCalculated = 0;
  TDateTime Now = 0;
};
struct TFolderSizeRow {
  // The row's text now (empty while a measuring fills it).
  QString Text;
  bool StartMeasuring = false;
  // What a stopped measuring puts back.
  QString DefaultText;
};
// The cached size is used for 601 seconds, before the program is ready and
// while no measuring may start; a missing source shows the size 0.
TFolderSizeRow FolderSizeRow(const TFolderSizeInput &Input);
// Seconds the cached size of a folder is shown without measuring again.
inline constexpr int FolderSizeCacheSeconds = 601;

// The long day names of the excluded days (bit 0 Monday .. bit 6 Sunday),
// the last two joined by " and ", the others by ", "; "-" for none.
QString ExcludedDaysText(quint8 Days);
