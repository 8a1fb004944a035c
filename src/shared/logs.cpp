#include "shared/logs.h"

#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/format_settings.h"
#include "shared/shared_texts.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "shared/strings_utils.h"

#include <QFile>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>

// Each entry opens, appends and closes its file: nothing is buffered, so a
// crash loses no line. Entries are separated by a line break written in front
// of each entry when the file exists, so a file never ends with one.
namespace {

std::mutex gSystemMutex;
std::mutex gExceptionMutex;
std::recursive_mutex gDebugMutex;
std::atomic<bool> gDebugEnabled{false};

// The shared debug stop watch; touched only under gDebugMutex.
std::optional<TStopwatch> gStopwatch;

// The date and time of an entry as the program's current format settings
// write them, as text and as UTF-8.
struct TStamp {
  QString Text;
  QByteArray Utf8;
};

// Formatting a date costs more than the rest of an entry, and a load of many
// profiles writes hundreds of entries a second. Each thread keeps the stamp
// of the second it last wrote in, for as long as the format settings and the
// language's day and month names are those it was made with. Made anew for
// each entry: under a format that shows milliseconds, and in the first second
// of a day (exactly midnight shows the date alone).
const TStamp &Stamp() {
  struct TMade {
    bool Valid = false;
    TFormatSettings Settings;
    unsigned Texts = 0;
    bool ShowsMilliseconds = false;
    qint64 Second = -1;
    TStamp Stamp;
  };
  thread_local TMade made;
  const TDateTime now = Clock::Now();
  const TFormatSettings &settings = FormatSettings();
  const unsigned texts = SharedTextsGeneration();
  if (!made.Valid || texts != made.Texts || !(settings == made.Settings)) {
    made.Valid = true;
    made.Settings = settings;
    made.Texts = texts;
    made.Second = -1;
    made.ShowsMilliseconds = false;
    for (const QString *format : {&settings.ShortDateFormat, &settings.LongDateFormat,
                                  &settings.ShortTimeFormat, &settings.LongTimeFormat})
      made.ShowsMilliseconds |= format->contains(QLatin1Char('z'), Qt::CaseInsensitive);
  }
  const qint64 ms = now > 0 ? qRound64(now * DateTimeValue::kMSecsPerDay) : -1;
  const bool reusable =
      !made.ShowsMilliseconds && ms >= 0 && ms % qint64(DateTimeValue::kMSecsPerDay) >= 1000;
  const qint64 second = reusable ? ms / 1000 : -1;
  if (second < 0 || second != made.Second) {
    made.Stamp.Text = DateTimeToStr(now, settings);
    made.Stamp.Utf8 = made.Stamp.Text.toUtf8();
    made.Second = second;
  }
  return made.Stamp;
}

// Between an entry's stamp and its text.
constexpr char kSeparator[] = "   |   ";

QString Separator() {
  return QLatin1String(kSeparator);
}

bool Writable() {
  return !StartUpState().ReadOnlyMode && !StartUpState().SettingsFolder.isEmpty();
}

// " (last error: " + the last-error text + ")" when the thread has a last
// error; reading it clears it.
QString LastErrorSuffix() {
  if (platform::LastError() <= 0)
    return {};
  return QStringLiteral(" (last error: ") + TStringsUtils::LastErrorText(QString()) +
         QStringLiteral(")");
}

// Appends text in the file's own encoding; with separate the text gets a line
// break in front when the file exists. Missing folders are created.
bool Append(const QString &path, const QString &text, bool separate = true) {
  return TFilesUtils::AppendTextToFile(path, text, separate);
}

QString SystemFolder() {
  return StartUpState().SettingsFolder + "logs/system/";
}

// "system.log" in the settings folder, made again only when the folder
// changes: the load of many profiles writes three entries for each. Its
// burst is made with the same string, which it then recognises at once.
const QString &SystemLogPath() {
  struct TMade {
    QString Folder;
    QString Path;
  };
  thread_local TMade made;
  const QString &folder = StartUpState().SettingsFolder;
  if (made.Path.isEmpty() || folder.constData() != made.Folder.constData() ||
      folder.size() != made.Folder.size()) {
    made.Folder = folder;
    made.Path = SystemFolder() + DiffVariables::SystemLogFileName;
  }
  return made.Path;
}

// A system-log entry as its file takes it when it is UTF-8: the line break
// that parts it from the file's last entry, a blank line with
// BlankLineBefore, the stamp, the separator and the text with CR LF line
// ends. Most texts are plain ASCII on one line, and their characters are
// the bytes; others are converted as a whole.
QByteArray SystemLogEntry(const QByteArray &Stamp, const QString &Text, bool BlankLineBefore) {
  constexpr qsizetype kSeparatorSize = qsizetype(sizeof kSeparator) - 1;
  const qsizetype head = (BlankLineBefore ? 4 : 2) + Stamp.size() + kSeparatorSize;
  QByteArray entry(head + Text.size(), Qt::Uninitialized);
  char *out = entry.data();
  std::memcpy(out, "\r\n\r\n", BlankLineBefore ? 4 : 2);
  out += BlankLineBefore ? 4 : 2;
  std::memcpy(out, Stamp.constData(), size_t(Stamp.size()));
  out += Stamp.size();
  std::memcpy(out, kSeparator, size_t(kSeparatorSize));
  out += kSeparatorSize;
  const QChar *in = Text.constData();
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const char16_t c = in[i].unicode();
    if (c >= 0x80 || c == u'\r' || c == u'\n') {
      entry.truncate(head);
      return entry.append(TFilesUtils::ToCrLf(Text).toUtf8());
    }
    out[i] = char(c);
  }
  return entry;
}

std::mutex gFailureMutex;
std::vector<TLogWriteFailure> gFailures;
// Set while this thread reports a failed log in the other one: when that
// one fails too, its failure is noted but not reported back.
thread_local bool tReportingFailedLog = false;

// File could not be written (the thread's last error says why): noted, and
// Line with that error written by Write to the other log.
void ReportFailedLog(const QString &File, const QString &Line,
                     const std::function<void(const QString &)> &Write) {
  TLogWriteFailures::Note(File, platform::LastError());
  if (tReportingFailedLog)
    return;
  tReportingFailedLog = true;
  Write(Line);
  tReportingFailedLog = false;
}

} // namespace

void TLogsSystem::WriteSystemLog(const QString &Text, bool BlankLineBefore, bool AddLastError) {
  if (!Writable())
    return;
  // The entry is made as UTF-8 with CR LF line ends, which a UTF-8 file
  // (every file this program made) takes as it is.
  const QByteArray &stamp = Stamp().Utf8;
  const QByteArray entry =
      SystemLogEntry(stamp, AddLastError ? Text + LastErrorSuffix() : Text, BlankLineBefore);
  const QString file = SystemLogPath();
  {
    std::lock_guard<std::mutex> lock(gSystemMutex);
    if (TFilesUtils::AppendUtf8EntryToFile(file, entry))
      return;
  }
  // The failed append left its system error as the thread's last error. The
  // other log is written outside this one's lock (it may report back here).
  ReportFailedLog(file, QStringLiteral("Could not write to system.log"),
                  [](const QString &Line) { TLogsExceptions::WriteExceptionLog(Line, true); });
}

TLogsSystem::TBurst::TBurst() {
  if (Writable())
    FBurst = std::make_unique<TAppendBurst>(SystemLogPath());
}

TLogsSystem::TBurst::~TBurst() = default;

void TLogsExceptions::WriteExceptionLog(const QString &Text, bool AddLastError) {
  if (!Writable() || Text.trimmed().isEmpty())
    return;
  QString line = Stamp().Text + Separator() + Text;
  // One entry is one line: texts from this system carry bare LF breaks as
  // well as CR LF, and the append would turn either into a line end.
  line.remove(QStringLiteral("\r\n"));
  line.remove(QChar('\n'));
  line.remove(QChar('\r'));
  const QString suffix = AddLastError ? LastErrorSuffix() : QString();
  const QString file = SystemFolder() + DiffVariables::ExceptionsLogFileName;
  {
    std::lock_guard<std::mutex> lock(gExceptionMutex);
    if (Append(file, line + suffix))
      return;
  }
  ReportFailedLog(file, QStringLiteral("Could not write to exceptions.log"),
                  [](const QString &Line) { TLogsSystem::WriteSystemLog(Line, false, true); });
}

namespace {
void NoteFailure(const TLogWriteFailure &Failure) {
  const std::lock_guard<std::mutex> lock(gFailureMutex);
  for (const TLogWriteFailure &failure : gFailures)
    if (failure.File == Failure.File)
      return;
  gFailures.push_back(Failure);
}
} // namespace

void TLogWriteFailures::Note(const QString &File, int Error) {
  NoteFailure({File, Error, false});
}

void TLogWriteFailures::NoteUnsaved(const QString &File, int Error) {
  NoteFailure({File, Error, true});
}

std::vector<TLogWriteFailure> TLogWriteFailures::Take() {
  const std::lock_guard<std::mutex> lock(gFailureMutex);
  std::vector<TLogWriteFailure> failures;
  failures.swap(gFailures);
  return failures;
}

void TLogsExceptions::LogException(const std::exception &E) {
  if (dynamic_cast<const EEncodingError *>(&E))
    return;
  WriteExceptionLog(QString::fromUtf8(E.what()), true);
}

namespace {
void DebugLog(const QString &Text, bool Start, bool Stop) {
  if (!gDebugEnabled || !Writable())
    return;
  std::lock_guard<std::recursive_mutex> lock(gDebugMutex);
  const QString path = StartUpState().SettingsFolder + DiffVariables::DebugLogFileName;
  std::int64_t ticks = -1, ms = -1;
  if (Start) {
    gStopwatch.emplace();
  } else if (Stop && gStopwatch) {
    const TStopwatch::TReading took = gStopwatch->Read();
    ms = took.Milliseconds;
    ticks = took.Ticks;
    gStopwatch.reset();
  }
  const QString suffix = LastErrorSuffix();
  bool ok;
  if (Stop) {
    const QString reading = (ticks < 0 || ms < 0)
                                ? QString()
                                : QStringLiteral(" (%1 ticks, %2 ms)").arg(ticks).arg(ms) + suffix;
    ok = reading.isEmpty() || Append(path, reading, false);
  } else {
    ok = Append(path, Stamp().Text + Separator() + Text + suffix);
  }
  if (!ok) {
    // Reporting the failure in the same file would fail the same way; one
    // line on standard error is all that can be done.
    std::fprintf(stderr, "debug.log could not be written\n");
  }
}
} // namespace

void TLogsDebug::WriteDebugLog(const QString &Text, bool StartStopwatch) {
  DebugLog(Text, StartStopwatch, false);
}

void TLogsDebug::StopDebugStopwatch() {
  DebugLog(QString(), false, true);
}

void TLogsDebug::SetEnabled(bool Enabled) {
  gDebugEnabled = Enabled;
}

bool TLogsDebug::Enabled() {
  return gDebugEnabled;
}
