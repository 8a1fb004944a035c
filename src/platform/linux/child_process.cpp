// Children are started with posix_spawn (no shell, exec failures reported to
// the caller); detached starts go through QProcess::startDetached, which
// leaves the program to init so no zombie waits for us. Each gets the
// user's environment (platform::UserEnvironmentEntries), not what this
// process settled for itself.
#include "platform/child_process.h"

#include "platform/last_error.h"
#include "platform/linux/deadline_io.h"
#include "platform/raw_names.h"
#include "platform/user_environment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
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

} // namespace

qint64 SpawnChild(const QString &Program, const QStringList &Arguments,
                  const QString &WorkingDirectory, int OutputFd) {
  QList<QByteArray> storage;
  std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const QByteArray folder = StringToRawName(WorkingDirectory);
  if (!WorkingDirectory.isEmpty())
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
  if (OutputFd >= 0) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, OutputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, OutputFd, STDERR_FILENO);
  }
  QList<QByteArray> environment;
  std::vector<char *> envp = EnvironmentVector(environment);
  pid_t pid = -1;
  const int error =
      posix_spawn(&pid, storage.first().constData(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    SetLastError(error);
    return -1;
  }
  return pid;
}

bool SpawnDetached(const QString &Program, const QStringList &Arguments,
                   const QString &WorkingDirectory) {
  QProcess process;
  process.setProgram(Program);
  process.setArguments(Arguments);
  process.setWorkingDirectory(WorkingDirectory);
  process.setProcessEnvironment(UserProcessEnvironment());
  return process.startDetached();
}

bool ReplaceProcess(const QString &Program, const QStringList &Arguments) {
  QList<QByteArray> storage;
  std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);
  QList<QByteArray> environment;
  std::vector<char *> envp = EnvironmentVector(environment);
  ::execve(storage.first().constData(), argv.data(), envp.data());
  SetLastErrorFromErrno();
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
