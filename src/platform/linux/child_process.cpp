// Children are started by a clone of our own that shares the memory and
// waits for the exec (as posix_spawn does; no shell, exec failures reported
// to the caller): between the clone and the exec the child gives itself back
// what this process settled for itself (its raised limit of open files, the
// signals it catches or ignores, its signal mask), which posix_spawn cannot
// do for a limit. A detached start makes the program a grandchild in a
// session of its own and lets the child end at once, which leaves the
// program to init so no zombie waits for us. Each gets the user's environment
// (platform::UserEnvironmentEntries), not what this process settled for
// itself.
#include "platform/child_process.h"

#include "platform/last_error.h"
#include "platform/linux/deadline_io.h"
#include "platform/raw_names.h"
#include "platform/user_environment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The null-ended vector of Storage's texts for exec; Storage owns the
// bytes.
std::vector<char *> ExecVector(QList<QByteArray> &Storage) {
  std::vector<char *> vector;
  vector.reserve(Storage.size() + 1);
  for (QByteArray &item : Storage)
    vector.push_back(item.data());
  vector.push_back(nullptr);
  return vector;
}

// The argument vector of Program and Arguments; Storage owns the bytes.
std::vector<char *> ArgumentVector(const QString &Program, const QStringList &Arguments,
                                   QList<QByteArray> &Storage) {
  Storage.append(StringToRawName(Program));
  for (const QString &argument : Arguments)
    Storage.append(StringToRawName(argument));
  return ExecVector(Storage);
}

// The user's environment as a vector for exec; Storage owns the bytes.
std::vector<char *> EnvironmentVector(QList<QByteArray> &Storage) {
  Storage = UserEnvironmentEntries();
  return ExecVector(Storage);
}

// The stack of a child that shares our memory until its exec: it makes a
// handful of system calls there.
constexpr size_t kChildStackBytes = 64 * 1024;

// What a child needs between its clone and its exec, all made before the
// clone: the child may only make system calls.
struct TChildStart {
  const char *Program = nullptr;
  char *const *Argv = nullptr;
  char *const *Envp = nullptr;
  // Empty: the folder of this process.
  const char *Folder = nullptr;
  // The mask of the thread that starts it, where no settings were kept.
  sigset_t CallerMask{};
  // Where the child writes the error its exec or its folder ended with.
  int ErrorPipe = -1;
  // Where the child's output and error output go, its input then empty;
  // -1: it keeps ours.
  int OutputFd = -1;
  // The stack of the grandchild of a detached start.
  char *GrandchildStack = nullptr;
};

[[noreturn]] void EndChild(int Pipe, int Error) {
  while (::write(Pipe, &Error, sizeof Error) < 0 && errno == EINTR) {
  }
  ::_exit(127);
}

int BecomeProgram(void *Start) {
  const TChildStart &start = *static_cast<const TChildStart *>(Start);
  if (start.Folder && ::chdir(start.Folder) != 0)
    EndChild(start.ErrorPipe, errno);
  if (start.OutputFd >= 0) {
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
        ::dup2(start.OutputFd, STDOUT_FILENO) < 0 || ::dup2(start.OutputFd, STDERR_FILENO) < 0)
      EndChild(start.ErrorPipe, errno);
  }
  GiveBackUserProcessSettings(&start.CallerMask);
  ::execve(start.Program, start.Argv, start.Envp);
  EndChild(start.ErrorPipe, errno);
}

int BecomeProgramDetached(void *Start) {
  const TChildStart &start = *static_cast<const TChildStart *>(Start);
  // A session of its own: the end of this process's terminal or session
  // leader does not end the program.
  ::setsid();
  // The clone returns once the grandchild has become the program (or
  // failed, and said why): this child then ends, and the program is
  // nobody's child to wait for.
  if (::clone(BecomeProgram, start.GrandchildStack, CLONE_VM | CLONE_VFORK | SIGCHLD, Start) < 0)
    EndChild(start.ErrorPipe, errno);
  ::_exit(0);
}

// Reaps the child Pid, waiting for its end.
void Reap(pid_t Pid) {
  while (::waitpid(Pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Starts Program with Arguments in Folder: the child's process id (with
// Detached, that of the child that has ended already and is reaped), or -1
// with the last error set.
pid_t StartProgram(const QString &Program, const QStringList &Arguments, const QString &Folder,
                   bool Detached, int OutputFd = -1) {
  QList<QByteArray> storage;
  const std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);
  QList<QByteArray> environment;
  const std::vector<char *> envp = EnvironmentVector(environment);
  const QByteArray folder = StringToRawName(Folder);

  int pipe[2] = {-1, -1};
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    SetLastErrorFromErrno();
    return -1;
  }
  void *stacks = ::mmap(nullptr, 2 * kChildStackBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stacks == MAP_FAILED) {
    SetLastErrorFromErrno();
    ::close(pipe[0]);
    ::close(pipe[1]);
    return -1;
  }
  // Stacks grow down: each starts at the end of its part.
  char *const base = static_cast<char *>(stacks);
  TChildStart start;
  start.Program = storage.first().constData();
  start.Argv = argv.data();
  start.Envp = envp.data();
  start.Folder = Folder.isEmpty() ? nullptr : folder.constData();
  start.ErrorPipe = pipe[1];
  start.OutputFd = OutputFd;
  start.GrandchildStack = base + 2 * kChildStackBytes;

  // No handler of ours may run in a child that shares our memory: every
  // signal waits until the child has put the defaults in place.
  sigset_t all;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &start.CallerMask);
  const pid_t pid = ::clone(Detached ? BecomeProgramDetached : BecomeProgram,
                            base + kChildStackBytes, CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
  const int cloneError = errno;
  ::pthread_sigmask(SIG_SETMASK, &start.CallerMask, nullptr);
  ::close(pipe[1]);

  int error = pid < 0 ? cloneError : 0;
  if (pid >= 0) {
    // Nothing to read (the end of the pipe) once the program runs.
    ssize_t n = 0;
    while ((n = ::read(pipe[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (n != sizeof error)
      error = 0;
  }
  ::close(pipe[0]);
  ::munmap(stacks, 2 * kChildStackBytes);
  if (pid >= 0 && (Detached || error != 0))
    Reap(pid);
  if (error != 0) {
    SetLastError(error);
    return -1;
  }
  return pid;
}

} // namespace

qint64 SpawnChild(const QString &Program, const QStringList &Arguments,
                  const QString &WorkingDirectory, int OutputFd) {
  return StartProgram(Program, Arguments, WorkingDirectory, false, OutputFd);
}

bool SpawnDetached(const QString &Program, const QStringList &Arguments,
                   const QString &WorkingDirectory) {
  return StartProgram(Program, Arguments, WorkingDirectory, true) >= 0;
}

bool ReplaceProcess(const QString &Program, const QStringList &Arguments) {
  QList<QByteArray> storage;
  std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);
  QList<QByteArray> environment;
  std::vector<char *> envp = EnvironmentVector(environment);
  // The program that takes this process's place gets what the process was
  // started with; should the exec fail, the process goes on as it was.
  struct rlimit files {};
  const bool filesRead = ::getrlimit(RLIMIT_NOFILE, &files) == 0;
  sigset_t mask;
  ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  std::array<struct sigaction, NSIG> actions{};
  std::array<bool, NSIG> actionRead{};
  for (int signal = 1; signal < NSIG; ++signal)
    actionRead[signal] = ::sigaction(signal, nullptr, &actions[signal]) == 0;
  GiveBackUserProcessSettings(&mask);
  ::execve(storage.first().constData(), argv.data(), envp.data());
  SetLastErrorFromErrno();
  for (int signal = 1; signal < NSIG; ++signal)
    if (actionRead[signal] && signal != SIGKILL && signal != SIGSTOP)
      ::sigaction(signal, &actions[signal], nullptr);
  if (filesRead)
    ::setrlimit(RLIMIT_NOFILE, &files);
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  return false;
}

TChildState PollChild(qint64 Pid, int &ExitCode) {
  int status = 0;
  const pid_t done = waitpid(static_cast<pid_t>(Pid), &status, WNOHANG);
  if (done == 0)
    return TChildState::Running;
  if (done < 0) {
    SetLastErrorFromErrno();
    return TChildState::Failed;
  }
  if (WIFEXITED(status))
    ExitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    ExitCode = 128 + WTERMSIG(status);
  return TChildState::Exited;
}

} // namespace platform

namespace platform {

void ReapChildInBackground(qint64 Pid) {
  int exitCode = 0;
  QCoreApplication *app = QCoreApplication::instance();
  if (PollChild(Pid, exitCode) != TChildState::Running || app == nullptr)
    return;
  // The watch lives on the application's thread, whichever thread gives up
  // the child, and goes once it has reaped it.
  QMetaObject::invokeMethod(
      app, [Pid, app] { new TChildEndWatch(Pid, nullptr, app); }, Qt::QueuedConnection);
}

// The interval at which a child is looked at where the kernel has no
// process-end descriptors.
constexpr int kChildPollMs = 25;

TChildState WaitForChildWithin(qint64 Pid, int LimitMs, int &ExitCode) {
  const detail::TDeadline deadline(LimitMs);
  bool gone = false;
  const int handle = OpenProcessEndHandle(Pid, gone);
  TChildState state = PollChild(Pid, ExitCode);
  while (state == TChildState::Running && deadline.Left() > 0) {
    if (handle >= 0)
      detail::WaitFor(handle, POLLIN, deadline);
    else
      ::poll(nullptr, 0, std::min(kChildPollMs, deadline.Left()));
    state = PollChild(Pid, ExitCode);
  }
  if (handle >= 0)
    ::close(handle);
  return state;
}

TCapturedRun RunCaptured(const QString &Program, const QStringList &Arguments, int LimitMs,
                         qsizetype MaxOutput) {
  TCapturedRun run;
  int pipeFds[2] = {-1, -1};
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    run.Error = errno;
    return run;
  }
  const qint64 pid = SpawnChild(Program, Arguments, QString(), pipeFds[1]);
  const int spawnError = pid < 0 ? LastError() : 0;
  ::close(pipeFds[1]);
  const int output = pipeFds[0];
  if (pid < 0) {
    ::close(output);
    run.Error = spawnError;
    SetLastError(spawnError);
    return run;
  }
  run.Started = true;
  const detail::TDeadline deadline(LimitMs);
  bool gone = false;
  const int end = OpenProcessEndHandle(pid, gone);
  bool outputOpen = true;
  // Reads what the pipe holds now; false once it has ended.
  const auto drain = [&] {
    char chunk[4096];
    for (;;) {
      const ssize_t got = ::read(output, chunk, sizeof chunk);
      if (got > 0) {
        const qsizetype room = std::max<qsizetype>(0, MaxOutput - run.Output.size());
        run.Output.append(chunk, std::min<qsizetype>(room, got));
        continue;
      }
      if (got < 0 && errno == EINTR)
        continue;
      return !(got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK));
    }
  };
  for (;;) {
    if (PollChild(pid, run.ExitCode) != TChildState::Running) {
      // Ended: what it wrote is in the pipe, unless a child of its own
      // still holds the pipe open, which is not waited for.
      drain();
      run.Ended = true;
      break;
    }
    const int left = deadline.Left();
    if (left <= 0) {
      ::kill(static_cast<pid_t>(pid), SIGKILL);
      int status = 0;
      while (::waitpid(static_cast<pid_t>(pid), &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    pollfd waits[2] = {{output, POLLIN, 0}, {end, POLLIN, 0}};
    const nfds_t count = end >= 0 ? 2 : 1;
    if (!outputOpen)
      waits[0].fd = -1;
    ::poll(waits, count, end >= 0 ? left : std::min(kChildPollMs, left));
    if (outputOpen && (waits[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
      outputOpen = drain();
  }
  if (end >= 0)
    ::close(end);
  ::close(output);
  return run;
}

TChildEndWatch::TChildEndWatch(qint64 Pid, std::function<void(int ExitCode)> Ended, QObject *Parent)
    : QObject(Parent), FPid(Pid), FEnded(std::move(Ended)) {
  bool gone = false;
  FHandle = OpenProcessEndHandle(Pid, gone);
  if (FHandle >= 0) {
    FNotifier = new QSocketNotifier(FHandle, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TChildEndWatch::Check);
    return;
  }
  FPoll = new QTimer(this);
  connect(FPoll, &QTimer::timeout, this, &TChildEndWatch::Check);
  // A child reaped already is answered from the event loop too, never
  // inside the constructor.
  FPoll->start(gone ? 0 : kChildPollMs);
}

TChildEndWatch::~TChildEndWatch() {
  Stop();
}

void TChildEndWatch::Stop() {
  delete FNotifier;
  FNotifier = nullptr;
  delete FPoll;
  FPoll = nullptr;
  if (FHandle >= 0)
    ::close(FHandle);
  FHandle = -1;
}

void TChildEndWatch::Check() {
  int exitCode = -1;
  const TChildState state = PollChild(FPid, exitCode);
  if (state == TChildState::Running)
    return;
  Stop();
  if (state == TChildState::Failed)
    exitCode = -1;
  // Without a receiver the watch only reaps, and goes with it.
  if (!FEnded) {
    deleteLater();
    return;
  }
  // The receiver may destroy the watch.
  const std::function<void(int)> ended = std::move(FEnded);
  FEnded = nullptr;
  ended(exitCode);
}

} // namespace platform

namespace platform {

int OpenProcessEndHandle(qint64 Pid, bool &Gone) {
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(Pid), 0));
  Gone = fd < 0 && errno == ESRCH;
  if (fd < 0)
    SetLastErrorFromErrno();
  return fd;
}

} // namespace platform
