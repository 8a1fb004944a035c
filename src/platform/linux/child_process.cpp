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
                  const QString &WorkingDirectory) {
  QList<QByteArray> storage;
  std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const QByteArray folder = StringToRawName(WorkingDirectory);
  if (!WorkingDirectory.isEmpty())
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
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
