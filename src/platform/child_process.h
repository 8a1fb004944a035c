// Starting programs directly (never through a shell) and watching the ones
// we wait for. A child that is waited for is our own child, so its end and
// exit status come from waitpid, without any "still active" guesswork.
// Every program started here (and the one ReplaceProcess becomes) gets the
// user's environment and what the process was started with of what it
// settled for itself: the limit of open files, the signal mask and the
// signals it was started ignoring (KeepUserProcessSettings).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace platform {

// Starts Program with Arguments (argv[1..]) in WorkingDirectory (the current
// folder when empty) and returns its process id, or -1 with the last error
// set when it could not be started (missing file, no right to run it, a
// working folder that does not exist). The caller must reap the child with
// PollChild until it reports the end.
// With OutputFd: the child's output and error output go to that
// descriptor, and its input is empty (/dev/null).
qint64 SpawnChild(const QString &Program, const QStringList &Arguments,
                  const QString &WorkingDirectory, int OutputFd = -1);

// Starts a program that nobody waits for; it is not our child afterwards,
// so it leaves no zombie behind. True when it was started.
bool SpawnDetached(const QString &Program, const QStringList &Arguments,
                   const QString &WorkingDirectory);

// Replaces this process by Program with Arguments (argv[1..]): the process
// keeps its id, its parent and its standard channels, so whoever waits for
// it (a scheduler, a shell) waits for Program and gets its exit status.
// Descriptors opened close-on-exec go. Returns only when the replacement
// failed, with the last error set.
bool ReplaceProcess(const QString &Program, const QStringList &Arguments);

enum class TChildState { Running, Exited, Failed };

// Checks a child of SpawnChild without blocking; on Exited, ExitCode holds
// its exit status (128 + signal number when a signal ended it).
TChildState PollChild(qint64 Pid, int &ExitCode);

// How a run of RunCaptured went.
struct TCapturedRun {
  // The program could not be started: Error says why (a missing file, no
  // right to run it, no program for this machine).
  bool Started = false;
  int Error = 0;
  // It ended by itself within the limit, with ExitCode as PollChild
  // answers it; otherwise it was killed at the limit.
  bool Ended = false;
  int ExitCode = -1;
  // Its output and error output, in the order written, at most the bytes
  // asked for (the rest is read and dropped, so it never waits to write).
  QByteArray Output;
};

// Runs Program with Arguments as SpawnChild does (no shell, the user's
// environment), its input empty and both its outputs captured, and waits
// at most LimitMs for it to end, blocking the calling thread; a program
// still running then is killed. For a worker's short question to a
// program.
TCapturedRun RunCaptured(const QString &Program, const QStringList &Arguments, int LimitMs,
                         qsizetype MaxOutput);

// Waits at most LimitMs for a child of SpawnChild to end, blocking the
// calling thread (nothing else is handled meanwhile; for a start before its
// event loop runs): Exited with ExitCode as PollChild answers it, or
// Running once the limit has passed.
TChildState WaitForChildWithin(qint64 Pid, int LimitMs, int &ExitCode);

} // namespace platform

namespace platform {

// Reaps a child of SpawnChild that nobody waits for any more once it ends,
// so it does not linger as a zombie: a child end watch on the application's
// thread takes it, no thread of its own. Without an application object a
// child still running stays unreaped until this process ends.
void ReapChildInBackground(qint64 Pid);

// A descriptor that becomes readable once the process Pid has ended (a
// child not yet reaped counts as ended), for poll or a socket notifier; the
// caller closes it. -1 when the process is gone already (Gone is then true)
// or the kernel offers no such descriptor.
int OpenProcessEndHandle(qint64 Pid, bool &Gone);

} // namespace platform

namespace platform {

// Watches a child of SpawnChild from the thread it is made on, which runs
// an event loop: once the child has ended it is reaped and Ended gets its
// exit status (as PollChild answers it; -1 when it could not be read), once;
// without Ended the watch only reaps the child and then deletes itself.
// The end arrives through the child's process-end descriptor on a socket
// notifier; on a kernel without such descriptors (before Linux 5.3) the
// child is looked at on a timer. Destroying the watch stops it and leaves
// the child alone.
class TChildEndWatch : public QObject {
public:
  TChildEndWatch(qint64 Pid, std::function<void(int ExitCode)> Ended, QObject *Parent = nullptr);
  ~TChildEndWatch() override;

private:
  void Check();
  void Stop();

  qint64 FPid;
  std::function<void(int)> FEnded;
  int FHandle = -1;
  QSocketNotifier *FNotifier = nullptr;
  QTimer *FPoll = nullptr;
};

} // namespace platform
