// The record holds the start of each run that has not ended, one stored
// date and a line end for each.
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

void BeginProfileRunRecord(const TProfileData &Profile, TRunSession &Session, TDateTime Start) {
  const QString record = ProfileRecordFile(Profile, RunInProgressFileName);
  if (record.isEmpty() || StartUpState().ReadOnlyMode)
    return;
  QByteArray bytes;
  // by path: the profile's record in the settings folder
  if (TFilesUtils::ReadFileBytes(record, bytes)) {
    // One line for each run that did not end: a run killed before its block
    // was written took its own notes of earlier runs along, so the lines
    // stay until a run ends and its block names them all.
    for (const QByteArray &line : bytes.split('\n')) {
      const QString text = QString::fromUtf8(line).trimmed();
      if (text.isEmpty())
        continue;
      // A line cut short by the end of the machine still tells of the run;
      // its file's time is then the nearest start there is.
      TDateTime started = 0;
      if (!TryISO8601ToDate(text, started))
        // by path: the same record
        started = TFilesUtils::GetFileModifiedTime(record);
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::AdviceTag() + QLatin1Char(' ') +
              FormatText(ListingStrings()->PreviousRunNotEnded, {DateTimeToStr(started)}),
          lkAdvice, Session, -1, false, false);
    }
    // A line cut short gets its line end, so the next start is a line of
    // its own.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
      // by path: the profile's record in the settings folder
      platform::AppendToFile(record, QByteArrayLiteral("\r\n"));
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
