// The record holds the start of the run as a stored date and a line end.
#include "engine/run_in_progress.h"

#include "engine/archive_in_progress.h"
#include "engine/run_log.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
// by path: the record of the run under way, in the settings folder
#include "shared/by_path.h"
#include "shared/date_format.h"
#include "shared/iso8601.h"
#include "shared/startup_state.h"

void BeginProfileRunRecord(const TProfileData &Profile, TRunLogLines *Log, TDateTime Start) {
  const QString record = ProfileRecordFile(Profile, RunInProgressFileName);
  if (record.isEmpty() || StartUpState().ReadOnlyMode)
    return;
  QByteArray bytes;
  // by path: the profile's record in the settings folder
  if (TFilesUtils::ReadFileBytes(record, bytes)) {
    // A record cut short by the end of the machine still tells of the run;
    // its file's time is then the nearest start there is.
    TDateTime started = 0;
    if (!TryISO8601ToDate(QString::fromUtf8(bytes).trimmed(), started))
      // by path: the same record
      started = TFilesUtils::GetFileModifiedTime(record);
    TLogFunctions::AddProfileLogLine(
        TLogFunctions::AdviceTag() + QLatin1Char(' ') +
            FormatText(ListingStrings()->PreviousRunNotEnded, {DateTimeToStr(started)}),
        lkAdvice, Log, -1, false, false);
    // by path: the profile's record in the settings folder
    TFilesUtils::DeleteFile(record, false);
  }
  // Not synced: the record only has to outlive the program, and a run pays
  // nothing for it.
  // by path: the profile's record in the settings folder
  platform::AppendToFile(record, (DateToISO8601(Start) + QStringLiteral("\r\n")).toUtf8());
}

void EndProfileRunRecord(const TProfileData &Profile) {
  const QString record = ProfileRecordFile(Profile, RunInProgressFileName);
  // by path: the profile's record in the settings folder
  if (!record.isEmpty() && !StartUpState().ReadOnlyMode && TFilesUtils::FileExists(record))
    RemoveProfileRecord(record);
}
