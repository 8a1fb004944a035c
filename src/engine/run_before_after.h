// The user's own programs started before and after a profile run. The
// parameter text is split into arguments once, then environment variables
// and tokens are expanded inside each argument, so a profile name or a path
// can never turn into a second command. Only the explicit command-interpreter
// entry ("cmd"/"cmd.exe" with "/C ...") is a command line the user wrote for
// a shell: it runs with /bin/sh -c, and every token value put into it is
// shell-quoted.
//
// Both lists run as worker tasks while the main thread goes on (the run
// goes on from the before-programs' callback), so the walk works on a copy
// of what it needs, never on the profile object, and an entry's delay and
// its wait for the program sleep on the worker: the main thread never waits
// for them. The program's close goes on once the after-programs' tasks have
// ended (WhenAfterWorkersEnded): an after-program's delay holds also then,
// and every program of the list is started after it, unless the close
// waits for nothing more (CloseWithoutWaiting: the session's end, a signal,
// "-exit force"): then a task in its delay wakes at once, and the programs
// it had still to start are left unstarted and noted (TakeNotStarted).
// Once ProgramExiting is set the before-programs' task starts no further
// entry, no after-programs' task begins, and a task stops waiting for a
// started program (which the process reaper then collects).
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/profiles_types.h"
#include "store/tokens.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QObject;

class TProfileData;

struct TRunAppEntryCopy {
  QString FilePath;
  QString ParamRaw;
  bool bForceExecution = false;
  bool bWaitForCompletion = false;
  bool bStopExecutionOnError = false;
  int iDelay = 0;
  int iShowCommand = 0;
  TRunAppOn aRunAppOnType = raBeforeProfile;
};

// The profile's program list with the token values of the moment.
struct TRunAppListCopy {
  QString ProfileName;
  QString ProfileGUID;
  TTokenContext Context;
  std::vector<TRunAppEntryCopy> Entries;

  static TRunAppListCopy From(const TProfileData &Profile);
  // Whether an entry runs at Type (before or after the profile).
  bool HasEntries(TRunAppOn Type) const;
};

// A program to run after a profile, as the close tells of it: one whose
// delay the close waits out, or one the close left unstarted.
struct TAfterProgramNote {
  QString ProfileName;
  QString ProfileGUID;
  // The program as its entry names it (the interpreter's command line for
  // the interpreter entry).
  QString Program;
  // When its delay ends; none for a program left unstarted.
  std::optional<std::chrono::steady_clock::time_point> DelayEnds;
};

class TCopyProcessUtilsRunBeforeAfter {
public:
  // True when at least one program could not be started.
  static bool RunBefore(const TRunAppListCopy &List, bool Run);
  static bool RunAfter(const TRunAppListCopy &List, bool Run);
  // RunAfter as a worker task (none for a list without programs to run
  // after the profile); the task is counted until it ends. False when the
  // system gave no thread: the programs were not started.
  static bool StartAfterWorker(TRunAppListCopy List, bool Run);
  // Runs Then on Context's thread (the main thread) once no task runs any
  // more: at once when none does, else queued after the last one's end,
  // and not at all when Context is gone by then.
  static void WhenAfterWorkersEnded(QObject *Context, std::function<void()> Then);
  static int RunningAfterWorkers();
  // Calls Then on Context's thread (the main thread) for each task that is
  // in an after-program's delay now, and for each one that begins a delay
  // later, until Context is gone or StopWatchingDelays is called.
  static void WatchAfterDelays(QObject *Context, std::function<void(TAfterProgramNote)> Then);
  static void StopWatchingDelays();
  // The programs the tasks left unstarted because the close waited for
  // nothing more, in their order, taken off the list.
  static std::vector<TAfterProgramNote> TakeNotStarted();
  static bool RunEntries(const TRunAppListCopy &List, TRunAppOn EntryType, bool Run);

  // The program's arguments: split once, then expanded one by one.
  static QStringList ProgramArguments(const QString &ParamRaw, const TTokenContext &Context);
  // The interpreter entry's command line for /bin/sh -c ("/C " dropped),
  // token values shell-quoted.
  static QString InterpreterCommand(const QString &ParamRaw, const TTokenContext &Context);
};
