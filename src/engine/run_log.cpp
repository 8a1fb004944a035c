// The run log's lines, blocks, day files and the scans over them. Lines are
// HTML fragments; the pieces that come from outside (paths, names, messages)
// are escaped where they enter a line, nowhere else, so nothing is escaped
// twice.
#include "engine/run_log.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "platform/child_process.h"
#include "platform/last_error.h"
// by path: the run log and the day logs of the program's own logs folder
#include "shared/by_path.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/date_time_utils.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/main_thread.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "shared/text_encoding.h"
#include "shared/worker_task.h"
#include "startup/startup_dialogs.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/program_settings.h"
#include "store/tokens.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <ctime>
#include <mutex>

const QString LogLineSeparator = QStringLiteral("&nbsp;&nbsp;&nbsp;|&nbsp;&nbsp;&nbsp;");

namespace {

const QString kLongPathPrefix = QStringLiteral("\\\\?\\");
const QString kRed = QStringLiteral("FF0000");
const QString kLabelColour = QStringLiteral("FFDD81");
const QString kSummaryColour = QStringLiteral("FAEFA1");

// The run's block: number and date of its markers. The number is 255 outside
// a run.
struct TRunBlock {
  quint8 Number = 255;
  QString Date;
  QString GUID;
  // The index of the block's first line in its list: a profile's report
  // holds its own block, not those of the profiles the queue ran before it.
  int FirstLine = 0;
  // BeginProfileLog switched logging off for a profile without a log; the
  // level in force before is put back at the end.
  bool LoggingSwitchedOff = false;
  TEventLogging SavedLevel = elLogEverything;
};
TRunBlock RunBlock;

QString Marker(const QString &Head) {
  return QStringLiteral("<!-- %1 %2 \"%3\" #%4 -->")
      .arg(Head, RunBlock.Date, RunBlock.GUID, QString::number(RunBlock.Number));
}

QString ColouredTag(const QString &Colour, const QString &Text) {
  return QStringLiteral("<span style=\"color:#%1;\"><b>[%2]</b></span>").arg(Colour, Text);
}

QString Label(const QString &Colour, const QString &Text, const QString &Name) {
  return QStringLiteral("<span style=\"background-color:#%1;\"><b>%2</b></span>: %3")
      .arg(Colour, Text, Name);
}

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

QString LogsFolder() {
  return StartUpState().SettingsFolder + DiffVariables::LogsFolderName;
}

// The name of a day's run log, and nothing else ("system.log" or a user's
// "notes.log" in the folder are never touched).
bool IsRunLogName(const QString &Name) {
  static const QRegularExpression pattern(QStringLiteral("^log-\\d{8}\\.log$"));
  return pattern.match(Name).hasMatch();
}

// The speed part of the summary, or the compression ratio of an archive run.
QString SpeedPart(const TProfileData &Profile, const TCopyProcessVars &Figures) {
  const TCopyProcessVars &v = Figures;
  const auto texts = GeneralStrings();
  const double ratio = v.iArchiveCompressionRatio.load();
  if (v.iCopyCnt >= 1 && ratio == 0) {
    if (Profile.SaveFileToFileList)
      return QString();
    qint64 paused = v.iPausedTime / 40;
    if (paused < 0)
      paused = 0;
    qint64 duration = v.iProcessFinished - paused - v.iProcessStarted;
    if (duration < 1)
      duration = 1;
    QString part = QStringLiteral(", ~ <b>%1</b> / %2")
                       .arg(FormatByteSize(v.iBytesCopied / duration, 2, true), texts->Second);
    const double perSecond =
        TGenFunctions::RoundTo(static_cast<double>(v.iCopyCnt) / static_cast<double>(duration), 2);
    if (perSecond > 0)
      part +=
          QStringLiteral(" [~ <b>%1</b> %2]").arg(FormatFloatF(perSecond, 2), texts->FilesPlural);
    return part;
  }
  if (ratio < 0)
    return QStringLiteral(", ~ <b>%1</b> / %2 [~ <b>%3</b> %4]")
        .arg(FormatByteSize(0, 0, true), texts->Second, FormatFloatF(0, 2), texts->FilesPlural);
  if (ratio > 0) {
    QString shown = QString::number(std::min(ratio, 100.0), 'g', 15);
    shown.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    return QStringLiteral(", %1%2 <b>%3%4</b>")
        .arg(texts->CompressionRatio, texts->SpaceColon, shown, texts->PercentColon);
  }
  return QString();
}

// The report mail of a queue: one mail after its last profile with every
// profile's report. A command line's profiles become due a second apart, so
// one request may run in several passes of the run queue, each of which
// resets its own totals: the totals of the passes before the mail is handed
// over are carried here, and Pending says that report files wait for it.
struct TMailReportCarry {
  std::mutex Lock;
  qint64 Copied = 0;
  qint64 Errors = 0;
  bool Pending = false;
};
TMailReportCarry &MailReportCarry() {
  static TMailReportCarry carry;
  return carry;
}

// The mail hand-over after the last profile of a queue. The log of a run
// outside a queue ends on the copy thread, but "settings.dat" is written by
// the main thread alone (its saves would race): the counts are taken here,
// the save and the mail sender's start, which reads the saved keys, follow
// on the main thread.
// Queue: the totals of the pass whose last profile ended (none: only the
// carried totals of earlier passes go).
void HandOverMailReport(TQueueTotals *Queue) {
  qint64 copied = 0;
  qint64 errors = 0;
  {
    TMailReportCarry &carry = MailReportCarry();
    const std::lock_guard<std::mutex> lock(carry.Lock);
    copied = carry.Copied + (Queue ? Queue->Copied.load() : 0);
    errors = carry.Errors + (Queue ? Queue->Errors.load() : 0);
    carry.Copied = 0;
    carry.Errors = 0;
    carry.Pending = false;
  }
  if (Queue)
    Queue->Reset();
  RunOnMainThread([copied, errors] {
    TEmailNotificationOptions &mail = EmailNotificationOptions;
    if (mail.FNotificationsEnabled) {
      mail.FEmailReportCopyCount = static_cast<int>(std::min<qint64>(copied, INT_MAX));
      mail.FEmailReportCopyErrors = static_cast<int>(std::min<qint64>(errors, INT_MAX));
      SaveMailReportKeys();
      const QString program = StartUpState().ProgramFolder + DiffVariables::SendMailProgramFileName;
      if (!platform::SpawnDetached(
              program, {DiffVariables::SwitchPrefix + QStringLiteral("sendreport")}, QString()))
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("Could not start the mail sender \"%1\"").arg(program), true);
    }
    mail.FEmailReportProfileList.clear();
    mail.FEmailReportFilePath.clear();
  });
}

std::atomic<bool> LogCheckRunning{false};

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

} // namespace

namespace {
// Lines go into blocks of this size; a longer line gets a block of its own.
constexpr qsizetype kLogBlockBytes = 1024 * 1024;
// The day's file gets the lines in pieces of about this many characters.
constexpr qsizetype kLogPieceChars = 512 * 1024;
} // namespace

namespace {
// The lines of a thread's batch, one after the other, with their lengths.
struct TLogBatch {
  const TRunLogLines *Owner = nullptr;
  int Depth = 0;
  QByteArray Bytes;
  std::vector<qsizetype> Lengths;
};
thread_local TLogBatch tLogBatch;
constexpr std::size_t kLogBatchLines = 256;
} // namespace

TRunLogLines::TBatch::TBatch(TRunLogLines &Lines) : FOuter(&Lines) {
  TLogBatch &batch = tLogBatch;
  if (batch.Owner && batch.Owner != FOuter) {
    FOuter = nullptr; // a batch of another list is running: lines go directly
    return;
  }
  batch.Owner = FOuter;
  ++batch.Depth;
}

TRunLogLines::TBatch::~TBatch() {
  if (!FOuter)
    return;
  FOuter->Flush();
  if (--tLogBatch.Depth == 0)
    tLogBatch.Owner = nullptr;
}

TRunLogLines::TLineRef TRunLogLines::Store(const char *Bytes, qsizetype Size) const {
  // The line's end goes in with it, so the save copies lines as they stand.
  const qsizetype stored = Size + 2;
  if (FBlocks.empty() || FBlocks.back().size() + stored > FBlocks.back().capacity()) {
    FBlocks.emplace_back();
    FBlocks.back().reserve(std::max(kLogBlockBytes, stored));
  }
  QByteArray &block = FBlocks.back();
  TLineRef ref;
  ref.Block = static_cast<quint32>(FBlocks.size() - 1);
  ref.Offset = static_cast<quint32>(block.size());
  ref.Length = static_cast<quint32>(Size);
  block.append(Bytes, Size);
  block.append("\r\n", 2);
  return ref;
}

void TRunLogLines::Flush() const {
  TLogBatch &batch = tLogBatch;
  if (batch.Owner != this || batch.Lengths.empty())
    return;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    const char *at = batch.Bytes.constData();
    for (const qsizetype length : batch.Lengths) {
      FLines.push_back(Store(at, length));
      at += length;
    }
  }
  batch.Bytes.clear();
  batch.Lengths.clear();
}

QString TRunLogLines::LineAt(const TLineRef &Ref) const {
  return QString::fromUtf8(FBlocks[Ref.Block].constData() + Ref.Offset, Ref.Length);
}

int TRunLogLines::Add(const QString &Line) {
  return AddUtf8(QByteArrayView(Line.toUtf8()));
}

int TRunLogLines::AddUtf8(QByteArrayView Line) {
  TLogBatch &batch = tLogBatch;
  if (batch.Owner == this) {
    batch.Bytes.append(Line);
    batch.Lengths.push_back(Line.size());
    if (batch.Lengths.size() >= kLogBatchLines)
      Flush();
    return -1;
  }
  const std::lock_guard<std::mutex> lock(FLock);
  FLines.push_back(Store(Line.constData(), Line.size()));
  return static_cast<int>(FLines.size()) - 1;
}

void TRunLogLines::Insert(int Index, const QString &Line) {
  Flush();
  const QByteArray bytes = Line.toUtf8();
  const std::lock_guard<std::mutex> lock(FLock);
  if (Index < 0 || Index > static_cast<int>(FLines.size()))
    return;
  FLines.insert(FLines.begin() + Index, Store(bytes.constData(), bytes.size()));
}

void TRunLogLines::Clear() {
  if (tLogBatch.Owner == this) {
    tLogBatch.Bytes.clear();
    tLogBatch.Lengths.clear();
  }
  const std::lock_guard<std::mutex> lock(FLock);
  FLines = {};
  FBlocks = {};
}

int TRunLogLines::Count() const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  return static_cast<int>(FLines.size());
}

QString TRunLogLines::Text(int From) const {
  QString text;
  WritePieces(
      kLogPieceChars,
      [&text](const QString &Piece) {
        text += Piece;
        return true;
      },
      From);
  return text;
}

bool TRunLogLines::WritePieces(qsizetype PieceChars,
                               const std::function<bool(const QString &Piece)> &Write,
                               int From) const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  QString piece;
  for (std::size_t i = static_cast<std::size_t>(std::max(From, 0)); i < FLines.size(); ++i) {
    const TLineRef &ref = FLines[i];
    piece += LineAt(ref);
    piece += QLatin1String("\r\n");
    if (piece.size() >= PieceChars) {
      if (!Write(piece))
        return false;
      piece.clear();
    }
  }
  return piece.isEmpty() || Write(piece);
}

bool TRunLogLines::WriteBytePieces(
    qsizetype PieceBytes, const std::function<bool(const QByteArray &Piece)> &Write) const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  QByteArray piece;
  piece.reserve(PieceBytes + 4096);
  for (const TLineRef &ref : FLines) {
    const char *line = FBlocks[ref.Block].constData() + ref.Offset;
    const QByteArrayView text(line, ref.Length);
    if (!text.contains('\r') && !text.contains('\n')) {
      piece.append(line, ref.Length + 2);
    } else {
      // Lone CR and lone LF become CR LF, as in every text file we write.
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
          piece.append("\r\n", 2);
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        } else {
          piece.append(text[i]);
        }
      }
      piece.append("\r\n", 2);
    }
    if (piece.size() >= PieceBytes) {
      if (!Write(piece))
        return false;
      piece.clear();
    }
  }
  return piece.isEmpty() || Write(piece);
}

bool TRunLogLines::HasText() const {
  Flush();
  const std::lock_guard<std::mutex> lock(FLock);
  for (const TLineRef &ref : FLines) {
    const char *line = FBlocks[ref.Block].constData() + ref.Offset;
    for (quint32 i = 0; i < ref.Length; ++i) {
      const uchar c = static_cast<uchar>(line[i]);
      if (c >= 0x80) {
        // Blanks beyond ASCII (a no-break space) count as blanks too.
        const QString text = LineAt(ref);
        if (!std::all_of(text.cbegin(), text.cend(), [](QChar C) { return C.isSpace(); }))
          return true;
        break;
      }
      if (!QChar::isSpace(c))
        return true;
    }
  }
  return false;
}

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

void TLogFunctions::BeginProfileLog(const TProfileData &Profile, TRunLogLines *List, int Index,
                                    TCopyProcessVars *Figures) {
  RunBlock.LoggingSwitchedOff = false;
  if (!Profile.LogEnabled) {
    RunBlock.SavedLevel = GeneralOptions.FLogType;
    RunBlock.LoggingSwitchedOff = true;
    GeneralOptions.SetLogType(elLogNothing);
  }
  // A run's block starts with the run's times unset (they are measured for
  // the block's speed).
  if (Figures) {
    Figures->iProcessStarted = 0;
    Figures->iProcessFinished = 0;
  }
  if (GeneralOptions.FLogType == elLogNothing)
    return;

  // The number only tells two runs of one profile on one day apart for the
  // block matching; it is never a key.
  RunBlock.Number = static_cast<quint8>(QRandomGenerator::global()->bounded(126));
  RunBlock.Date = TDateTimeUtils::DateStamp();
  RunBlock.GUID = HtmlEscape(Profile.GUID);
  // A run outside the queue has the list to itself, and its start line goes
  // in at Index, in front of what the run logged before.
  const int count = List ? List->Count() : 0;
  RunBlock.FirstLine = Index >= 0 ? std::min(Index, count) : count;
  AddProfileLogLine(Marker(QStringLiteral("START LOG")), lkRaw, List);
  AddProfileLogLine(QStringLiteral("<div style=\"white-space:nowrap;\">"), lkRaw, List);
  AddProfileLogLine(
      QStringLiteral("<span class=\"logstart\">%1</span>")
          .arg(Label(kLabelColour, GeneralStrings()->LogStart, HtmlEscape(Profile.ProfileName()))),
      lkSummary, List, Index);
}

void TLogFunctions::EndProfileLog(const TProfileData &Profile, TRunLogLines *List,
                                  TQueueTotals &Queue, const TCopyProcessVars &Figures,
                                  bool Stopped) {
  if (GeneralOptions.FLogType == elLogNothing) {
    if (RunBlock.LoggingSwitchedOff) {
      GeneralOptions.SetLogType(RunBlock.SavedLevel);
      RunBlock.LoggingSwitchedOff = false;
    }
    return;
  }
  const auto texts = GeneralStrings();
  const TCopyProcessVars &v = Figures;
  QString count = FormatFloatN(static_cast<double>(v.iCopyCnt.load()), 0);
  const QString zeroDecimals = QStringLiteral(",00");
  if (count.endsWith(zeroDecimals))
    count.chop(zeroDecimals.size());
  const QString colon = texts->SpaceColon;
  const QString summary = QStringLiteral("%1%2 <b>%3</b>, %4%2 <b>%5</b>, %6%2 <b>%7</b>%8")
                              .arg(texts->ProcessedFiles, colon, count, texts->Errors,
                                   QString::number(v.iCopyErrors.load()), texts->Advices,
                                   QString::number(v.iCopyAdvices.load()), SpeedPart(Profile, v));
  AddProfileLogLine(
      QStringLiteral("<span style=\"background-color:#%1;\"><b>&raquo; %2</b></span>: %3")
          .arg(kSummaryColour, texts->LogSummary, summary),
      lkSummary, List);
  AddProfileLogLine(QStringLiteral("<span class=\"logend\">%1</span><br />")
                        .arg(Label(kLabelColour, texts->LogEnd, HtmlEscape(Profile.ProfileName()))),
                    lkSummary, List, -1, true);
  AddProfileLogLine(QStringLiteral("</div>"), lkRaw, List);
  AddProfileLogLine(Marker(QStringLiteral("END LOG")), lkRaw, List);
  RunBlock.Number = 255;

  // The block's text is built only for a report that needs it.
  const QString logText =
      List && (Profile.SaveReportToDiskEnabled || EmailNotificationOptions.FNotificationsEnabled)
          ? List->Text(RunBlock.FirstLine)
          : QString();
  if (Profile.SaveReportToDiskEnabled) {
    TLogsDebug::WriteDebugLog(PreparationDebugHead(Profile.ProfileName()) +
                              (Profile.SaveFileToFileList
                                   ? QStringLiteral("saving profile report to disk (file list)")
                                   : QStringLiteral("saving profile report to disk")));
    TGenFunctions::SaveProfileReport(Profile, logText, v.iCopyCnt, v.iCopyErrors,
                                     EmailNotificationOptions.FEmailReportProfileList, false);
  }
  if (EmailNotificationOptions.FNotificationsEnabled) {
    // The profile is named in the mail exactly when its report goes with
    // it, also for a run that found nothing to copy.
    QString &list = EmailNotificationOptions.FEmailReportProfileList;
    list = list.trimmed().isEmpty() ? Profile.ProfileName()
                                    : list.trimmed() + QLatin1Char(',') + Profile.ProfileName();
    TGenFunctions::SaveProfileReport(Profile, logText, v.iCopyCnt, v.iCopyErrors,
                                     EmailNotificationOptions.FEmailReportProfileList, true);
    TMailReportCarry &carry = MailReportCarry();
    const std::lock_guard<std::mutex> lock(carry.Lock);
    carry.Pending = true;
  }

  const auto &isLast = RunLogHooks().IsLastQueuedProfile;
  if (!isLast || isLast() || Stopped)
    HandOverMailReport(&Queue);
}

void TLogFunctions::CarryMailReportTotals(const TQueueTotals &Queue) {
  TMailReportCarry &carry = MailReportCarry();
  const std::lock_guard<std::mutex> lock(carry.Lock);
  if (!carry.Pending)
    return;
  carry.Copied += Queue.Copied.load();
  carry.Errors += Queue.Errors.load();
}

void TLogFunctions::HandOverPendingMailReport() {
  {
    TMailReportCarry &carry = MailReportCarry();
    const std::lock_guard<std::mutex> lock(carry.Lock);
    if (!carry.Pending)
      return;
  }
  HandOverMailReport(nullptr);
}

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

QString TLogFunctions::LogToPlainText(const QString &Text) {
  QString text = Text.trimmed();
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('<')) {
      const qsizetype close = text.indexOf(QLatin1Char('>'), i);
      if (close < 0)
        break;
      i = close;
      continue;
    }
    plain += text.at(i);
  }
  plain.replace(LogLineSeparator, QStringLiteral("|"));
  plain.remove(QStringLiteral("&raquo;"));
  plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  plain.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  plain.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  plain.replace(QStringLiteral("&#13;"), QStringLiteral("\r"));
  plain.replace(QStringLiteral("&#10;"), QStringLiteral("\n"));
  plain.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return plain;
}

QString TLogFunctions::BuildLogPage(const QString &LogText, const QString &ProfileList,
                                    bool WithSummary, bool AsHTML, const QString &Title,
                                    qint64 CopiedCount, qint64 ErrorCount) {
  const auto texts = GeneralStrings();
  const QString log = LogText.trimmed();
  const QString profiles = TStringsUtils::NormalizeCommaList(ProfileList);
  const QString copied = QString::number(CopiedCount);
  const QString errors = QString::number(ErrorCount);
  const QString colon = texts->SpaceColon;
  QStringList lines;
  if (AsHTML) {
    const QString lang = LanguageCode(GeneralOptions.FLanguage).toLower();
    const QString title = HtmlEscape(Title);
    lines << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
          << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"%1\" "
                            "lang=\"%1\">")
                 .arg(lang)
          << QStringLiteral("<head>") << QStringLiteral(" <style type=\"text/css\">")
          << QStringLiteral("  <!--")
          << QStringLiteral("   body { font-size: 12pt; font-family: Tahoma; }")
          << QStringLiteral("  -->") << QStringLiteral(" </style>")
          << QStringLiteral(" <meta http-equiv=\"Content-Type\" "
                            "content=\"text/html;charset=utf-8\" />")
          << QStringLiteral(" <title>%1</title>").arg(title) << QStringLiteral("</head>")
          << QStringLiteral("<body>") << QStringLiteral(" <div>")
          << QStringLiteral("  <h1 style=\"font-size:160%;\"><b><i>%1</i></b></h1>").arg(title);
    if (WithSummary)
      lines << QStringLiteral("  <h4>%1</h4>").arg(texts->LogSummary)
            << QStringLiteral("  %1%2 <b>%3</b><br />").arg(texts->ProcessedFiles, colon, copied)
            << QStringLiteral("  %1%2 <b>%3</b><br />").arg(texts->Errors, colon, errors);
    lines << QStringLiteral(" </div>");
    if (WithSummary)
      lines << QStringLiteral(" <hr />")
            << QStringLiteral(" <h5>%1 <i>%2</i></h5>").arg(texts->ProfileLog, HtmlEscape(profiles))
            << QStringLiteral(" ") << QStringLiteral(" <small>");
    else
      lines << QStringLiteral("\r\n <hr />\r\n <br />\r\n");
    lines << (log.isEmpty() ? QStringLiteral(" ") + texts->LoggingDisabled : log);
    if (WithSummary)
      lines << QStringLiteral(" </small>");
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
  } else {
    lines << Title << QString() << texts->LogSummary << QString()
          << texts->ProcessedFiles + colon + QLatin1Char(' ') + copied
          << texts->Errors + colon + QLatin1Char(' ') + errors << QString();
    if (WithSummary)
      lines << QString() << texts->ProfileLog + QLatin1Char(' ') + profiles << QString();
    else
      lines << QString() << QString();
    lines << (log.isEmpty() ? QStringLiteral(" ") + texts->LoggingDisabled : log);
  }
  return lines.join(QStringLiteral("\r\n")).trimmed();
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

bool TLogFunctions::DeleteOldLogs(bool Force, bool DeleteAll, int Days) {
  if (Days == 0)
    return false;
  const QStringList files = RunLogFiles();
  if (files.isEmpty())
    return true;
  if (!Force &&
      ShowSimpleMessageDialog(MessageDialogs()->DeleteOldLogFiles, DiffVariables::ProductTitle,
                              mtConfirmation, mbYes | mbNo, mbYes) != mrYes)
    return false;
  if (!DeleteAll && Days < 0)
    Days = GeneralOptions.FLogsSaveTime;
  const TDateTime now = Clock::Now();
  for (const QString &file : files) {
    // by path: a day log of the logs folder
    if (!TFilesUtils::FileExists(file))
      continue;
    // by path: the same day log
    const double age = std::trunc(std::fabs(now - TFilesUtils::GetFileModifiedTime(file)));
    if (DeleteAll || age > Days)
      // by path: a day log of the program's own logs folder
      TFilesUtils::DeleteFile(file, false);
  }
  return true;
}

bool TLogFunctions::ProfileHasLogs(const QString &GUID, const QString &ProfileName,
                                   const std::function<bool()> &KeepGoing) {
  const QRegularExpression start = BlockMarkerPattern(QStringLiteral("START"), GUID);
  const QRegularExpression end = BlockMarkerPattern(QStringLiteral("END"), GUID);
  for (const QString &file : RunLogFiles()) {
    if (KeepGoing && !KeepGoing())
      return false;
    QString text;
    if (!ReadLogFile(file, text) || !text.contains(HtmlEscape(GUID)))
      continue;
    if (!start.isValid() || !end.isValid()) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Could not check for logs for profile \"%1\" [Regex error]: %2")
              .arg(ProfileName, start.isValid() ? end.errorString() : start.errorString()));
      continue;
    }
    const QRegularExpressionMatch s = start.match(text);
    const QRegularExpressionMatch e = end.match(text);
    if (s.hasMatch() && e.hasMatch() && s.captured(1) == e.captured(1) &&
        s.captured(2) == e.captured(2))
      return true;
  }
  return false;
}

void TLogFunctions::CheckProfileHasLogs(const TProfileData &Profile) {
  const TRunLogHooks &hooks = RunLogHooks();
  const QString guid = Profile.GUID;
  const QString name = Profile.ProfileName();
  if (ProgramExiting || (hooks.IsProfileRunning && hooks.IsProfileRunning(guid)))
    return;
  bool expected = false;
  if (!LogCheckRunning.compare_exchange_strong(expected, true))
    return;
  if (hooks.SetProfileHasLogs)
    hooks.SetProfileHasLogs(false);
  const TWorkerTask task = RunOnWorker(
      QCoreApplication::instance(),
      [guid, name] {
        const TRunLogHooks &h = RunLogHooks();
        auto stillWanted = [&] {
          return !ProgramExiting && !(h.IsProfileRunning && h.IsProfileRunning(guid)) &&
                 (!h.IsSelectedProfile || h.IsSelectedProfile(guid));
        };
        bool hasLogs = false;
        try {
          hasLogs = ProfileHasLogs(guid, name, stillWanted);
        } catch (const std::exception &E) {
          TLogsExceptions::WriteExceptionLog(
              QStringLiteral("Could not check for logs for profile \"%1\" [General error]: %2")
                  .arg(name, QString::fromUtf8(E.what())));
        }
        return hasLogs;
      },
      // The answer is given on the main thread, which owns the commands; the
      // check counts as running until then.
      [guid](bool HasLogs) {
        const TRunLogHooks &main = RunLogHooks();
        if (!ProgramExiting && !(main.IsProfileRunning && main.IsProfileRunning(guid)) &&
            (!main.IsSelectedProfile || main.IsSelectedProfile(guid)) && main.SetProfileHasLogs)
          main.SetProfileHasLogs(HasLogs);
        LogCheckRunning = false;
      });
  // Without a thread the commands stay as they are; the next choice asks again.
  if (task.Refused())
    LogCheckRunning = false;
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

void TEngineRunLogCleanUp::DeleteRunLogsOlderThan(int Days) {
  TLogFunctions::DeleteOldLogs(true, false, Days);
}
