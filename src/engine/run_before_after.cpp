// Starting the before- and after-programs of a profile (see the header).
#include "engine/run_before_after.h"

#include "engine/run_records.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/process_utils.h"
#include "shared/worker_task.h"
#include "store/profile_data.h"
#include "store/profile_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <utility>

namespace {

QString BoolText(bool Value) {
  return Value ? QStringLiteral("True") : QStringLiteral("False");
}

// The after-program tasks still running. Never destroyed: a task the close
// left behind still reports its end here.
struct TAfterWorkers {
  std::mutex Mutex;
  int Running = 0; // guarded by Mutex
  // What waits for the last of them to end (guarded by Mutex); each posts
  // its continuation to the main thread.
  std::vector<std::function<void()>> WhenEnded;
  // The tasks in a delay now, by a number of their own, and what is told
  // of each delay that begins (guarded by Mutex).
  std::map<quint64, TAfterProgramNote> InDelay;
  quint64 NextDelay = 0;
  std::function<void(const TAfterProgramNote &)> DelayWatch;
  // What the tasks left unstarted (guarded by Mutex).
  std::vector<TAfterProgramNote> NotStarted;
};

TAfterWorkers &AfterWorkers() {
  static auto *workers = new TAfterWorkers;
  return *workers;
}

// Counts a task out when it ends, also by an exception.
struct TAfterWorkerEnd {
  ~TAfterWorkerEnd() {
    TAfterWorkers &workers = AfterWorkers();
    std::vector<std::function<void()>> waiting;
    {
      const std::lock_guard<std::mutex> lock(workers.Mutex);
      if (--workers.Running == 0)
        waiting.swap(workers.WhenEnded);
    }
    for (const std::function<void()> &post : waiting)
      post();
  }
};

// Posts Then to Context's thread (the main thread) through the application
// object, which outlives every context; the context itself is looked at on
// its own thread.
std::function<void()> PostedTo(QObject *Context, std::function<void()> Then) {
  return [context = QPointer<QObject>(Context), Then = std::move(Then)] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [context, Then] {
          if (context)
            Then();
        },
        Qt::QueuedConnection);
  };
}

TAfterProgramNote NoteOf(const TRunAppListCopy &List, const TRunAppEntryCopy &Entry) {
  TAfterProgramNote note;
  note.ProfileName = List.ProfileName;
  note.ProfileGUID = List.ProfileGUID;
  note.Program = IsCommandInterpreter(Entry.FilePath)
                     ? Entry.FilePath + QLatin1Char(' ') + Entry.ParamRaw.trimmed()
                     : Entry.FilePath;
  return note;
}

// A task's after-program delay, known to the close while it lasts.
class TAfterDelay {
public:
  TAfterDelay(TAfterProgramNote Note) {
    TAfterWorkers &workers = AfterWorkers();
    std::function<void(const TAfterProgramNote &)> watch;
    {
      const std::lock_guard<std::mutex> lock(workers.Mutex);
      FNumber = workers.NextDelay++;
      workers.InDelay[FNumber] = Note;
      watch = workers.DelayWatch;
    }
    if (watch)
      watch(Note);
  }
  ~TAfterDelay() {
    TAfterWorkers &workers = AfterWorkers();
    const std::lock_guard<std::mutex> lock(workers.Mutex);
    workers.InDelay.erase(FNumber);
  }
  TAfterDelay(const TAfterDelay &) = delete;
  TAfterDelay &operator=(const TAfterDelay &) = delete;

private:
  quint64 FNumber = 0;
};

void NoteNotStarted(TAfterProgramNote Note) {
  TAfterWorkers &workers = AfterWorkers();
  const std::lock_guard<std::mutex> lock(workers.Mutex);
  workers.NotStarted.push_back(std::move(Note));
}

} // namespace

TRunAppListCopy TRunAppListCopy::From(const TProfileData &Profile) {
  TRunAppListCopy list;
  list.ProfileName = Profile.ProfileName();
  list.ProfileGUID = Profile.GUID;
  list.Context = Profile.TokenContext();
  for (const auto &entry : Profile.RunAppBeforeAfterList) {
    TRunAppEntryCopy copy;
    copy.FilePath = entry->FilePath();
    copy.ParamRaw = entry->Param_RAW();
    copy.bForceExecution = entry->bForceExecution;
    copy.bWaitForCompletion = entry->bWaitForCompletion;
    copy.bStopExecutionOnError = entry->bStopExecutionOnError;
    copy.iDelay = entry->iDelay;
    copy.iShowCommand = entry->iShowCommand;
    copy.aRunAppOnType = entry->aRunAppOnType;
    list.Entries.push_back(copy);
  }
  return list;
}

bool TRunAppListCopy::HasEntries(TRunAppOn Type) const {
  return std::any_of(Entries.cbegin(), Entries.cend(),
                     [Type](const TRunAppEntryCopy &Entry) { return Entry.aRunAppOnType == Type; });
}

bool TCopyProcessUtilsRunBeforeAfter::RunBefore(const TRunAppListCopy &List, bool Run) {
  return RunEntries(List, raBeforeProfile, Run);
}

bool TCopyProcessUtilsRunBeforeAfter::RunAfter(const TRunAppListCopy &List, bool Run) {
  return RunEntries(List, raAfterProfile, Run);
}

bool TCopyProcessUtilsRunBeforeAfter::StartAfterWorker(TRunAppListCopy List, bool Run) {
  // Most profiles start no program afterwards: no worker for them. A run
  // that ended under a close that had begun (the close cancelled it) starts
  // none either.
  if (!List.HasEntries(raAfterProfile) || ProgramExiting.load())
    return true;
  TAfterWorkers &workers = AfterWorkers();
  {
    const std::lock_guard<std::mutex> lock(workers.Mutex);
    ++workers.Running;
  }
  // Nothing comes back to a window: the task reports only its end.
  const TWorkerTask task = RunOnWorker(
      nullptr,
      [list = std::move(List), Run] {
        const TAfterWorkerEnd end;
        TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE FINALISATION] Profile \"%1\": "
                                                 "executing user files after the profile starts")
                                      .arg(list.ProfileName));
        RunAfter(list, Run);
      },
      [] {});
  if (!task.Refused())
    return true;
  // The programs may wait long for what they start: they never run on the
  // main thread instead.
  const TAfterWorkerEnd end;
  return false;
}

void TCopyProcessUtilsRunBeforeAfter::WhenAfterWorkersEnded(QObject *Context,
                                                            std::function<void()> Then) {
  TAfterWorkers &workers = AfterWorkers();
  {
    const std::lock_guard<std::mutex> lock(workers.Mutex);
    if (workers.Running > 0) {
      workers.WhenEnded.push_back(PostedTo(Context, std::move(Then)));
      return;
    }
  }
  Then();
}

int TCopyProcessUtilsRunBeforeAfter::RunningAfterWorkers() {
  TAfterWorkers &workers = AfterWorkers();
  const std::lock_guard<std::mutex> lock(workers.Mutex);
  return workers.Running;
}

void TCopyProcessUtilsRunBeforeAfter::WatchAfterDelays(
    QObject *Context, std::function<void(TAfterProgramNote)> Then) {
  TAfterWorkers &workers = AfterWorkers();
  std::vector<TAfterProgramNote> now;
  {
    const std::lock_guard<std::mutex> lock(workers.Mutex);
    workers.DelayWatch = [context = QPointer<QObject>(Context),
                          Then](const TAfterProgramNote &Note) {
      PostedTo(context.data(), [Then, Note] { Then(Note); })();
    };
    for (const auto &delay : workers.InDelay)
      now.push_back(delay.second);
  }
  for (TAfterProgramNote &note : now)
    Then(std::move(note));
}

void TCopyProcessUtilsRunBeforeAfter::StopWatchingDelays() {
  TAfterWorkers &workers = AfterWorkers();
  const std::lock_guard<std::mutex> lock(workers.Mutex);
  workers.DelayWatch = nullptr;
}

std::vector<TAfterProgramNote> TCopyProcessUtilsRunBeforeAfter::TakeNotStarted() {
  TAfterWorkers &workers = AfterWorkers();
  const std::lock_guard<std::mutex> lock(workers.Mutex);
  return std::exchange(workers.NotStarted, {});
}

QStringList TCopyProcessUtilsRunBeforeAfter::ProgramArguments(const QString &ParamRaw,
                                                              const TTokenContext &Context) {
  QStringList arguments = QProcess::splitCommand(ParamRaw);
  for (QString &argument : arguments) {
    argument = TPathsUtils::ExpandEnvironmentPath(argument);
    ExpandTokens(argument, &Context, TokenClassesAll);
  }
  return arguments;
}

QString TCopyProcessUtilsRunBeforeAfter::InterpreterCommand(const QString &ParamRaw,
                                                            const TTokenContext &Context) {
  QString command = ParamRaw.trimmed();
  if (command.startsWith(QLatin1String("/C "), Qt::CaseInsensitive))
    command = command.mid(3);
  command = TPathsUtils::ExpandEnvironmentPath(command);
  // The shell reads the command line, so each token is expanded on its own
  // and goes in as one quoted word; the text around it is the user's own.
  static const QRegularExpression token(QStringLiteral("\\{[^{}]*\\}"));
  QString result;
  qsizetype done = 0;
  auto it = token.globalMatch(command);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    QString value = match.captured(0);
    ExpandTokens(value, &Context, TokenClassesAll);
    result += command.mid(done, match.capturedStart() - done);
    result += value == match.captured(0) ? value : TProfileExport::ShellQuote(value);
    done = match.capturedEnd();
  }
  result += command.mid(done);
  return result;
}

bool TCopyProcessUtilsRunBeforeAfter::RunEntries(const TRunAppListCopy &List, TRunAppOn EntryType,
                                                 bool Run) {
  bool failed = false;
  // The close waits for nothing more: what this walk had still to start
  // after the profile is noted as left unstarted.
  bool leftOut = false;
  for (const TRunAppEntryCopy &entry : List.Entries) {
    // A close cancels what a run prepares; the programs after a run that
    // ended before the close began all run, and the close waits for them.
    if (ProgramExiting.load() && EntryType != raAfterProfile)
      break;
    if (entry.aRunAppOnType != EntryType)
      continue;
    const bool start = Run || (EntryType == raAfterProfile && entry.bForceExecution);
    const bool interpreter = IsCommandInterpreter(entry.FilePath);
    // by path: the program the user named to run
    if (start && !entry.FilePath.isEmpty() && (interpreter || QFileInfo::exists(entry.FilePath))) {
      if (EntryType == raAfterProfile && (leftOut || CloseWithoutWaiting.load())) {
        leftOut = true;
        NoteNotStarted(NoteOf(List, entry));
        continue;
      }
      TLogsDebug::WriteDebugLog(
          QStringLiteral("[PROFILE %1] Profile \"%2\": executing: %3, parameter: %4, show command: "
                         "%5, delay %6 ms, force execution %7, wait for completion %8, stop "
                         "execution on error %9")
              .arg(EntryType == raBeforeProfile ? QStringLiteral("PREPARATION")
                                                : QStringLiteral("FINALISATION"),
                   List.ProfileName, QFileInfo(entry.FilePath).fileName(), entry.ParamRaw)
              .arg(entry.iShowCommand + 1)
              .arg(entry.iDelay)
              .arg(BoolText(entry.bForceExecution), BoolText(entry.bWaitForCompletion),
                   BoolText(entry.bStopExecutionOnError)));
      // The list runs on a worker: the delay sleeps there, and the main
      // thread goes on meanwhile. An after-program's delay holds also when
      // the program closes meanwhile (a run of "-exit" is followed by the
      // close at once), and the close waits for it, unless it waits for
      // nothing more; a before-program's run is cancelled by the close, and
      // the walk ends without starting the program.
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(entry.iDelay);
      if (entry.iDelay > 0 && EntryType == raAfterProfile) {
        TAfterProgramNote note = NoteOf(List, entry);
        note.DelayEnds = until;
        const TAfterDelay delay(note);
        if (SleepUnlessSet(CloseWithoutWaiting, until)) {
          leftOut = true;
          note.DelayEnds.reset();
          NoteNotStarted(std::move(note));
          continue;
        }
      } else if (entry.iDelay > 0 && SleepUnlessProgramExiting(until)) {
        break;
      }
      bool started;
      if (interpreter)
        started = StartProgramWithArguments(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), InterpreterCommand(entry.ParamRaw, List.Context)},
            entry.bWaitForCompletion, true);
      else
        started = StartProgramWithArguments(entry.FilePath,
                                            ProgramArguments(entry.ParamRaw, List.Context),
                                            entry.bWaitForCompletion, true);
      if (!started)
        failed = true;
    }
    if (failed && entry.bStopExecutionOnError)
      break;
  }
  return failed;
}
