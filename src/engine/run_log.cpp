// How a line of the run log is made: its time stamp, its kind's markup, the
// escaping and the tags (the store of lines, a run's block, the day's file,
// the reports and the clean-up have files of their own). Lines are HTML
// fragments; the pieces that come from outside (paths, names, messages)
// are escaped where they enter a line, nowhere else, so nothing is escaped
// twice.
#include "engine/run_log.h"

#include "engine/copy_process_vars.h"
#include "engine/run_log_parts.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/strings_utils.h"
#include "store/option_records.h"

#include <ctime>

const QString LogLineSeparator = QStringLiteral("&nbsp;&nbsp;&nbsp;|&nbsp;&nbsp;&nbsp;");

namespace {

const QString kLongPathPrefix = QStringLiteral("\\\\?\\");
const QString kRed = QStringLiteral("FF0000");

QString ColouredTag(const QString &Colour, const QString &Text) {
  return QStringLiteral("<span style=\"color:#%1;\"><b>[%2]</b></span>").arg(Colour, Text);
}

} // namespace

namespace RunLogParts {

QString DifferenceHint(TFileDifferenceType Difference) {
  const auto texts = FileComparisonStrings();
  QString text;
  switch (Difference) {
  case fdtSourceNewerThanDest:
    text = texts->SourceNewerThanDest;
    break;
  case fdtDestNewerThanSource:
    text = texts->DestNewerThanSource;
    break;
  case fdtFileSizeSourceBiggerThanDest:
    text = texts->FileSizeSourceBiggerThanDest;
    break;
  case fdtFileSizeDestBiggerThanSource:
    text = texts->FileSizeDestBiggerThanSource;
    break;
  case fdtBinarySourceNotEqualBinaryDest:
    text = texts->BinarySourceNotEqualBinaryDest;
    break;
  case fdtSourceArchiveBitSet:
    text = texts->SourceArchiveBitSet;
    break;
  case fdtNone:
    break;
  }
  if (text.isEmpty())
    return QString();
  return QStringLiteral(" <i><small>") + ColouredTag(kRed, text) + QStringLiteral("</small></i>");
}

// The time stamp of a line. Its text changes once a second, and a run
// writes a line per file: each thread keeps the text of the current second
// (reading the local time costs a look at the time zone).
QString StampText() {
  if (Clock::HasSource())
    return DateTimeToStr(Clock::Now());
  struct TCached {
    time_t Second = -1;
    QString Text;
  };
  thread_local TCached cached;
  const time_t second = ::time(nullptr);
  if (second != cached.Second) {
    cached.Text = DateTimeToStr(Clock::Now());
    cached.Second = second;
  }
  return cached.Text;
}

} // namespace RunLogParts

using RunLogParts::DifferenceHint;
using RunLogParts::StampText;

KV_DEFINE_HOOK_RECORD(TRunLogHooks, RunLogHooks)

void AppendHtmlEscaped(QByteArray &Out, QByteArrayView Utf8) {
  qsizetype from = 0;
  for (qsizetype i = 0; i < Utf8.size(); ++i) {
    const char *entity = nullptr;
    switch (Utf8[i]) {
    case '&':
      entity = "&amp;";
      break;
    case '<':
      entity = "&lt;";
      break;
    case '>':
      entity = "&gt;";
      break;
    case '"':
      entity = "&quot;";
      break;
    case '\r':
      entity = "&#13;";
      break;
    case '\n':
      entity = "&#10;";
      break;
    default:
      continue;
    }
    Out.append(Utf8.data() + from, i - from);
    Out.append(entity);
    from = i + 1;
  }
  Out.append(Utf8.data() + from, Utf8.size() - from);
}

QString HtmlEscape(const QString &Text) {
  QString escaped = Text.toHtmlEscaped();
  // A file name may hold line breaks; written raw they would split a line
  // of the block (and the block markers every reader looks for).
  escaped.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
  escaped.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
  return escaped;
}

QRegularExpression TLogFunctions::BlockMarkerPattern(const QString &Head, const QString &GUID) {
  // The GUID is matched as it stands: its braces are no pattern.
  return QRegularExpression(QStringLiteral("<!-- %1 LOG (.*) \"").arg(Head) +
                            QRegularExpression::escape(HtmlEscape(GUID)) +
                            QStringLiteral("\" #(.*) -->"));
}

QString TLogFunctions::ErrorTag() {
  return ColouredTag(kRed, GeneralStrings()->Error);
}

QString TLogFunctions::AdviceTag() {
  return ColouredTag(QStringLiteral("FF8000"), GeneralStrings()->Advice);
}

QString TLogFunctions::InformationTag() {
  return ColouredTag(QStringLiteral("008000"), GeneralStrings()->Information);
}

namespace {

// One line into Lines; Session, when given, is the run it belongs to: its
// counts and its stop.
void AddLine(const QString &Text, quint8 Kind, TRunLogLines *Lines, TRunSession *Session, int Index,
             bool KeepTextBlanks, bool AddLastError) {
  const TEventLogging level = GeneralOptions.FLogType;
  if (Text.trimmed().isEmpty() || !Lines)
    return;
  // An error or a note is one of the run whether or not the log keeps it:
  // the summary, the statistics and the profile's state count them, here
  // and nowhere else. The statistics count only once the run is under way.
  if (Session) {
    if (Kind == lkError) {
      Session->Progress().iCopyErrors.fetch_add(1);
      if (Session->UnderWay())
        TLogsStatistics::AddToCounter(*Session, TIniStatistic::errors, 1);
    } else if (Kind == lkAdvice) {
      Session->Progress().iCopyAdvices.fetch_add(1);
    }
  }
  if (level == elLogNothing)
    return;
  const bool stopping = Session ? Session->StopRequested() : IsStopRequested(nullptr);
  if (stopping && Kind == lkAction)
    return;

  QString line = Text;
  if (Kind != lkRaw) {
    const QString stamp = StampText();
    line = KeepTextBlanks ? stamp.trimmed() + LogLineSeparator + Text
                          : (stamp + LogLineSeparator + Text).trimmed();
  }
  if (AddLastError && Kind == lkError && platform::LastError() != 0) {
    if (!stopping)
      line += QStringLiteral(" (<b>") +
              HtmlEscape(TStringsUtils::LastErrorText(MessageDialogs()->ErrorCode).trimmed()) +
              QStringLiteral("</b>)");
    platform::SetLastError(0);
  }
  if (level == elLogOnlyErrorsAndSummary && Kind == lkAction)
    return;

  switch (Kind) {
  case lkAction:
    line = QStringLiteral("<span class=\"action\">%1</span><br />").arg(line);
    break;
  case lkSummary:
    line = QStringLiteral("<span class=\"summary\">%1</span><br />").arg(line);
    break;
  case lkError:
    line = QStringLiteral("<span class=\"error\">%1</span><br />").arg(line);
    break;
  case lkInformation:
    line = QStringLiteral("<span class=\"information\">%1</span><br />").arg(line);
    break;
  case lkAdvice:
    line = QStringLiteral("<span class=\"advice\">%1</span><br />").arg(line);
    break;
  default:
    break;
  }
  line.remove(kLongPathPrefix);
  if (Index < 0)
    Lines->Add(line);
  else
    Lines->Insert(Index, line);
}

} // namespace

void TLogFunctions::AddProfileLogLine(const QString &Text, quint8 Kind, TRunLogLines *List,
                                      int Index, bool KeepTextBlanks, bool AddLastError) {
  AddLine(Text, Kind, List, nullptr, Index, KeepTextBlanks, AddLastError);
}

void TLogFunctions::AddProfileLogLine(const QString &Text, quint8 Kind, TRunSession &Session,
                                      int Index, bool KeepTextBlanks, bool AddLastError) {
  AddLine(Text, Kind, &Session.LogLines(), &Session, Index, KeepTextBlanks, AddLastError);
}

QString TLogFunctions::FileActionText(const QString &Title, const QString &Source,
                                      const QString &Dest, TFileDifferenceType Difference) {
  return Title + GeneralStrings()->SpaceColon + QLatin1Char(' ') + HtmlEscape(Source) +
         QStringLiteral("  =>  ") + HtmlEscape(Dest) + DifferenceHint(Difference);
}

QString TLogFunctions::ItemText(const QString &Title, const QString &Path) {
  return Title + GeneralStrings()->SpaceColon + QLatin1Char(' ') + HtmlEscape(Path);
}

void TLogsExceptionsRun::LogProcessException(TRunSession &Session, const QString &Section,
                                             const TFileEntry_CopyProcess *Entry,
                                             const QString &Message) {
  try {
    const auto texts = GeneralStrings();
    const QString item = Entry ? Entry->sSourceDirItem() : texts->Unknown;
    const QString message = Message.trimmed();
    QString text;
    QString line;
    if (!message.isEmpty()) {
      text = FormatText(texts->ErrorInSectionN, {Section, message, item});
      line = FormatText(texts->ErrorInSectionN,
                        {HtmlEscape(Section), HtmlEscape(message), HtmlEscape(item)});
      TLogsExceptions::WriteExceptionLog(text, true);
    } else {
      text = FormatText(texts->UnknownError, {Section, item});
      line = FormatText(texts->UnknownError, {HtmlEscape(Section), HtmlEscape(item)});
    }
    TLogFunctions::AddProfileLogLine(TLogFunctions::ErrorTag() + QLatin1Char(' ') + line, lkError,
                                     Session, -1, false, true);
    TLogsSystem::WriteSystemLog(text, false);
  } catch (...) {
  }
}
