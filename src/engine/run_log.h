// The run log: one HTML block per profile run, collected in memory while the
// queue works and appended to the day's file "logs/log-YYYYMMDD.log" after
// the queue. Every file path, profile name and message that enters a line is
// HTML-escaped there, so a file named "<!-- END LOG" can never end a block
// early nor inject markup into the log viewer or the mail; LogToPlainText
// decodes the escapes again.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"
#include "shared/hook_record.h"
#include "store/settings_hooks.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <QByteArray>

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

class TCopyProcessVars;
class TFileEntry_CopyProcess;
class TProfileData;
class TRunSession;
struct TQueueTotals;

// Line kinds.
enum : quint8 {
  lkAction = 0,
  lkSummary = 1,
  lkError = 2,
  lkRaw = 3,
  lkInformation = 4,
  lkAdvice = 5,
};

// The run log's lines of a queue, added to from any thread. A first copy of
// a million files writes a million lines: they are kept as UTF-8 in large
// blocks (a third of what a list of strings takes), each followed by the
// CR LF it is saved with, and saved a piece of bytes at a time, never as
// one text.
class TRunLogLines {
public:
  // While a thread holds a batch, the lines it adds reach the list together
  // (when the batch is full and when it ends), in their order: a worker
  // that logs every file it copies takes the list's lock once per batch,
  // not once per file. What the thread reads of the list includes its batch.
  class TBatch {
  public:
    explicit TBatch(TRunLogLines &Lines);
    ~TBatch();
    TBatch(const TBatch &) = delete;
    TBatch &operator=(const TBatch &) = delete;

  private:
    TRunLogLines *FOuter;
  };

  // Appends a line; answers its index (-1 while it waits in a batch).
  int Add(const QString &Line);
  // The same for a line made as UTF-8.
  int AddUtf8(QByteArrayView Line);
  // Inserts a line before Index (0..Count); another index changes nothing.
  void Insert(int Index, const QString &Line);
  void Clear();
  // The number of lines, the calling thread's batch included.
  int Count() const;
  // The lines from index From on (all by default), each followed by CR LF.
  QString Text(int From = 0) const;
  // The lines in order from index From on, each followed by CR LF, handed to
  // Write in pieces of whole lines of about PieceChars characters; stops when
  // Write answers false and answers whether every piece was written.
  bool WritePieces(qsizetype PieceChars, const std::function<bool(const QString &Piece)> &Write,
                   int From = 0) const;
  // The same as UTF-8 bytes, every line break inside a line written as CR LF
  // too, pieces of about PieceBytes bytes.
  bool WriteBytePieces(qsizetype PieceBytes,
                       const std::function<bool(const QByteArray &Piece)> &Write) const;
  // Some line holds more than blanks.
  bool HasText() const;

private:
  struct TLineRef {
    quint32 Block = 0;
    quint32 Offset = 0;
    quint32 Length = 0;
  };
  QString LineAt(const TLineRef &Ref) const;
  TLineRef Store(const char *Bytes, qsizetype Size) const;
  // Moves the calling thread's batch into the list.
  void Flush() const;

  mutable std::mutex FLock;
  mutable std::vector<QByteArray> FBlocks;
  mutable std::vector<TLineRef> FLines;
};

// What the run log asks of the main window; each has a default that holds
// until the main program installs its own.
// IsLastQueuedProfile: the profile just run was the last one of the queue,
// and no profile of a run request waits to join it (default true).
// SetProfileHasLogs: the "delete log for profile" commands are enabled when
// the selected profile has logs; called on the main thread.
// IsSelectedProfile: the check may go on, still exactly one profile is
// selected and it is the profile of GUID (asked from the check's worker
// before each file and on the main thread before the answer; default true).
// IsProfileRunning: the profile of GUID is being run now (asked like
// IsSelectedProfile; default false).
// clang-format off
#define KV_HOOKS_TRunLogHooks(HOOK, MEMBER) \
  HOOK(std::function<bool()>, IsLastQueuedProfile) \
  HOOK(std::function<void(bool HasLogs)>, SetProfileHasLogs) \
  HOOK(std::function<bool(const QString &GUID)>, IsSelectedProfile) \
  HOOK(std::function<bool(const QString &GUID)>, IsProfileRunning)
// clang-format on
struct TRunLogHooks {
  KV_HOOK_RECORD(TRunLogHooks)
};
TRunLogHooks &RunLogHooks();

// "&", "<", ">", '"' and the line breaks CR and LF as entities.
QString HtmlEscape(const QString &Text);
// The same on UTF-8 text, appended to Out.
void AppendHtmlEscaped(QByteArray &Out, QByteArrayView Utf8);

// The separator between a line's time stamp and its text.
extern const QString LogLineSeparator;

class TLogFunctions {
public:
  // Adds one line of Kind to List (appended for a negative Index), filtered
  // by the run-log level: a line of the queue's own, which no run counts.
  static void AddProfileLogLine(const QString &Text, quint8 Kind, TRunLogLines *List,
                                int Index = -1, bool KeepTextBlanks = false,
                                bool AddLastError = true);
  // The same for a line of Session's run, into the session's lines, from
  // any of its threads: its errors and notes are counted in that session's
  // figures and statistics, whenever the line comes, and its action lines
  // are left out once that run was asked to stop.
  static void AddProfileLogLine(const QString &Text, quint8 Kind, TRunSession &Session,
                                int Index = -1, bool KeepTextBlanks = false,
                                bool AddLastError = true);
  // The lines of a planned action of Session's run: "Title: SOURCE  =>
  // DEST" and a hint for the difference kind that selected it.
  static void LogFileCopied(TRunSession &Session, const TFileEntry_CopyProcess &Entry);
  static void LogFileMoved(TRunSession &Session, const TFileEntry_CopyProcess &Entry);
  // "Title: SOURCE  =>  DEST" + hint, paths escaped (the text of an action line).
  static QString FileActionText(const QString &Title, const QString &Source, const QString &Dest,
                                TFileDifferenceType Difference);
  // "Title: PATH", the path escaped.
  static QString ItemText(const QString &Title, const QString &Path);
  // The coloured "[Error]", "[Note]" or "[Information]" tag of a line.
  static QString ErrorTag();
  static QString AdviceTag();
  static QString InformationTag();

  // Opens the block; Figures, when given, are the run's, whose times the
  // block measures from its start.
  static void BeginProfileLog(const TProfileData &Profile, TRunLogLines *List, int Index = -1,
                              TCopyProcessVars *Figures = nullptr);
  // Closes the block with the summary of the run's Figures; after the
  // queue's last profile, or after a run that was asked to stop (Stopped),
  // the report mail goes with the totals of Queue's pass (reset then).
  static void EndProfileLog(const TProfileData &Profile, TRunLogLines *List, TQueueTotals &Queue,
                            const TCopyProcessVars &Figures, bool Stopped);
  // A pass of the run queue ends and resets its totals next: a report mail
  // still waiting for later profiles keeps them.
  static void CarryMailReportTotals(const TQueueTotals &Queue);
  // Hands the waiting report mail over now (the profiles it waited for will
  // not come: the request is done or the program closes). Main thread.
  static void HandOverPendingMailReport();
  // Appends the list's text to today's file (an empty line before it when
  // the file already exists). Text that could not be written is named in
  // the system and exceptions logs and noted as a failed log
  // (TLogWriteFailures).
  static void SaveProfileLog(const TRunLogLines &List);
  // A block of Profile's own, outside its runs, holding Lines of Kind,
  // appended to today's file at once: what became of the profile after
  // its run (a program to run after it that the close left unstarted).
  static void SaveProfileNote(const TProfileData &Profile, const QStringList &Lines, quint8 Kind);
  static QString GetLogFileName(TDateTime Date = -1);
  // The file's text, trimmed (empty for a missing file); false (Text empty)
  // when the file cannot be read or holds bytes no log ever contains (a NUL
  // byte).
  static bool ReadLogFile(const QString &FileName, QString &Text);
  // The file's bytes as they stand, NUL bytes included, for scans that decode
  // only the lines they keep: false (Bytes empty) when the file cannot be
  // read, true with no bytes for a missing file.
  static bool ReadLogFileBytes(const QString &FileName, QByteArray &Bytes);
  static QString LogToPlainText(const QString &Text);
  static QString BuildLogPage(const QString &LogText, const QString &ProfileList, bool WithSummary,
                              bool AsHTML, const QString &Title, qint64 CopiedCount,
                              qint64 ErrorCount);
  // Deletes run logs ("log-YYYYMMDD.log" directly in "logs/", never other
  // files): all, or those older than Days whole days (the retention setting
  // when negative). Unless Force the user is asked first.
  static bool DeleteOldLogs(bool Force, bool DeleteAll, int Days);
  // The run-log files of "logs/" (full paths, sorted).
  static QStringList RunLogFiles();
  // Whether a run log holds a whole block (START and END markers with the
  // same date and number) of the profile; KeepGoing is asked before each file.
  static bool ProfileHasLogs(const QString &GUID, const QString &ProfileName,
                             const std::function<bool()> &KeepGoing = {});
  // A block's START or END marker line of the profile (Head "START" or
  // "END"); group 1 is the date, group 2 the run's number.
  static QRegularExpression BlockMarkerPattern(const QString &Head, const QString &GUID);
  // Runs ProfileHasLogs on a worker and reports through the hooks; one check
  // at a time.
  static void CheckProfileHasLogs(const TProfileData &Profile);
};

class TLogsExceptionsRun {
public:
  // An exception caught inside the copy job: exceptions.log (when it has a
  // message), an error line of Session's run, system.log and the error
  // statistics. Never raises.
  static void LogProcessException(TRunSession &Session, const QString &Section,
                                  const TFileEntry_CopyProcess *Entry, const QString &Message);
};

// The first settings apply's clean-up of old run logs, for the store's hook.
class TEngineRunLogCleanUp : public TRunLogCleanUp {
public:
  void DeleteRunLogsOlderThan(int Days) override;
};
