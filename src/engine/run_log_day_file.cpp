// The day's file of the run log, "logs/log-YYYYMMDD.log": where the blocks
// of a queue are appended, and how a log is read back.
#include "engine/run_log.h"

#include "engine/run_log_parts.h"
#include "platform/last_error.h"
// by path: the run log and the day logs of the program's own logs folder
#include "shared/by_path.h"
#include "shared/date_time_utils.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "shared/text_encoding.h"

#include <QDir>

using RunLogParts::kLogPieceChars;

namespace {

QString LogsFolder() {
  return StartUpState().SettingsFolder + DiffVariables::LogsFolderName;
}

// The name of a day's run log, and nothing else ("system.log" or a user's
// "notes.log" in the folder are never touched).
bool IsRunLogName(const QString &Name) {
  static const QRegularExpression pattern(QStringLiteral("^log-\\d{8}\\.log$"));
  return pattern.match(Name).hasMatch();
}

} // namespace

void TLogFunctions::SaveProfileLog(const TRunLogLines &List) {
  if (StartUpState().ReadOnlyMode || !List.HasText())
    return;
  const QString path = GetLogFileName();
  try {
    // The first piece parts the queue's lines from what the day's file
    // already holds; the others follow it directly.
    bool first = true;
    if (List.WriteBytePieces(kLogPieceChars, [&](const QByteArray &Piece) {
          // by path: the day's run log in the logs folder
          const bool written = TFilesUtils::AppendUtf8ToFile(path, Piece, first);
          first = false;
          return written;
        }))
      return;
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
  // The blocks are lost: the failure is named where it may still be read
  // (the system log's entries are small) and noted for the program's
  // caller.
  const int code = platform::LastError();
  TLogWriteFailures::Note(path, code);
  const QString line = QStringLiteral("Could not save the run log \"%1\"").arg(path);
  TLogsSystem::WriteSystemLog(line, false, true);
  platform::SetLastError(code);
  TLogsExceptions::WriteExceptionLog(line, true);
}

QString TLogFunctions::GetLogFileName(TDateTime Date) {
  return LogsFolder() +
         QString(DiffVariables::RunLogFileNameFormat).arg(TDateTimeUtils::DateStamp(Date));
}

bool TLogFunctions::ReadLogFile(const QString &FileName, QString &Text) {
  Text.clear();
  QByteArray bytes;
  if (!ReadLogFileBytes(FileName, bytes))
    return false;
  // A log is text: a NUL byte only stands where a crash left a hole in the
  // file, and whatever follows it cannot be trusted.
  if (bytes.contains('\0')) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("LOG EXCEPTION [load log]: The file holds NUL bytes: ") + FileName, true);
    return false;
  }
  TEncoding encoding = DetectBytesEncoding(bytes, TEncoding::UTF8);
  Text = DecodeTextOrAnsi(bytes, encoding).trimmed();
  return true;
}

bool TLogFunctions::ReadLogFileBytes(const QString &FileName, QByteArray &Bytes) {
  Bytes.clear();
  // by path: a run log of the logs folder
  if (!TFilesUtils::FileExists(FileName))
    return true;
  try {
    // by path: the same run log
    Bytes = TFilesUtils::ReadFileBytesOrRaise(FileName);
    return true;
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("LOG EXCEPTION [load log]: ") + QString::fromUtf8(E.what()), true);
    return false;
  }
}

QStringList TLogFunctions::RunLogFiles() {
  QStringList files;
  // by path: the program's own logs folder
  const QDir folder(LogsFolder());
  // by path: the names in the logs folder
  for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
    if (IsRunLogName(name))
      files << folder.filePath(name);
  return files;
}
