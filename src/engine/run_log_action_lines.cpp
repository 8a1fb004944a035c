// The action lines of the files a run copies or moves, one per file: made as
// UTF-8 straight into the log where they can be, as text where they cannot.
#include "engine/run_log.h"

#include "engine/copy_process_vars.h"
#include "engine/run_log_parts.h"
#include "engine/run_session.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "store/option_records.h"

using RunLogParts::DifferenceHint;
using RunLogParts::StampText;

namespace {

// The action line of a copied or moved file, made as UTF-8 straight into
// the log: the same bytes AddProfileLogLine makes of FileActionText, for
// the plan's paths whose names are UTF-8 and need nothing removed or
// trimmed. False when the line must be made as text instead. The pieces
// that stay the same for many lines in a row (the stamp within its second,
// the title, the hint) are made again only when their text changes.
bool AddFileActionBytes(TRunLogLines &Log, const QString &Title,
                        const TFileEntry_CopyProcess &Entry) {
  struct TPieces {
    QString Stamp;
    QString Title;
    QString SpaceColon;
    QByteArray Head; // the line up to the source path
    std::shared_ptr<const TFileComparisonStrings> Hints;
    TFileDifferenceType Difference = fdtNone;
    QByteArray Hint;
    QByteArray Line;
  };
  thread_local TPieces pieces;
  const QString stamp = StampText();
  const QString &spaceColon = GeneralStrings()->SpaceColon;
  if (pieces.Head.isEmpty() || stamp != pieces.Stamp || Title != pieces.Title ||
      spaceColon != pieces.SpaceColon) {
    pieces.Stamp = stamp;
    pieces.Title = Title;
    pieces.SpaceColon = spaceColon;
    // A line is trimmed: blanks before the stamp are none of it.
    qsizetype lead = 0;
    while (lead < stamp.size() && stamp[lead].isSpace())
      ++lead;
    pieces.Head =
        QByteArrayLiteral("<span class=\"action\">") +
        (stamp.mid(lead) + LogLineSeparator + Title + spaceColon + QLatin1Char(' ')).toUtf8();
  }
  const auto hints = FileComparisonStrings();
  if (hints != pieces.Hints || Entry.aFileDifferenceType != pieces.Difference) {
    pieces.Hints = hints;
    pieces.Difference = Entry.aFileDifferenceType;
    pieces.Hint = DifferenceHint(pieces.Difference).toUtf8();
  }
  // Emptied, not freed: the line's room serves the next one.
  QByteArray &line = pieces.Line;
  line.resize(0);
  line += pieces.Head;
  if (!Entry.AppendLogItem(line, true))
    return false;
  line += "  =>  ";
  if (!Entry.AppendLogItem(line, false))
    return false;
  if (pieces.Hint.isEmpty()) {
    // A name ending in a blank would lose it to the trimming.
    const uchar last = static_cast<uchar>(line.back());
    if (last >= 0x80 || QChar::isSpace(last))
      return false;
  }
  line += pieces.Hint;
  line += "</span><br />";
  Log.AddUtf8(line);
  return true;
}

void LogFileAction(TRunSession &Session, const QString &Title,
                   const TFileEntry_CopyProcess &Entry) {
  const TEventLogging level = GeneralOptions.FLogType;
  // An action line counts nothing, so a line no log keeps is not made.
  if (level == elLogNothing || level == elLogOnlyErrorsAndSummary || Session.StopRequested())
    return;
  if (!AddFileActionBytes(Session.LogLines(), Title, Entry))
    TLogFunctions::AddProfileLogLine(TLogFunctions::FileActionText(Title, Entry.sSourceDirItem(),
                                                                   Entry.sDestDirItem(),
                                                                   Entry.aFileDifferenceType),
                                     lkAction, Session);
}

} // namespace

void TLogFunctions::LogFileCopied(TRunSession &Session, const TFileEntry_CopyProcess &Entry) {
  LogFileAction(Session, GeneralStrings()->FileCopied, Entry);
}

void TLogFunctions::LogFileMoved(TRunSession &Session, const TFileEntry_CopyProcess &Entry) {
  LogFileAction(Session, GeneralStrings()->FileMoved, Entry);
}
