// Children are started with posix_spawn (no shell, exec failures reported to
// the caller); detached starts go through QProcess::startDetached, which
// leaves the program to init so no zombie waits for us.
#include "platform/child_process.h"

#include "platform/last_error.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace platform {

namespace {

// The argument vector of Program and Arguments; Storage owns the bytes.
std::vector<char *> ArgumentVector(const QString &Program, const QStringList &Arguments,
                                   QList<QByteArray> &Storage) {
  Storage.append(QFile::encodeName(Program));
  for (const QString &argument : Arguments)
    Storage.append(QFile::encodeName(argument));
  std::vector<char *> argv;
  argv.reserve(Storage.size() + 1);
  for (QByteArray &item : Storage)
    argv.push_back(item.data());
  argv.push_back(nullptr);
  return argv;
}

} // namespace

qint64 SpawnChild(const QString &Program, const QStringList &Arguments,
                  const QString &WorkingDirectory) {
  QList<QByteArray> storage;
  std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const QByteArray folder = QFile::encodeName(WorkingDirectory);
  if (!WorkingDirectory.isEmpty())
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
  pid_t pid = -1;
  const int error =
      posix_spawn(&pid, storage.first().constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    SetLastError(error);
    return -1;
  }
  return pid;
}

bool SpawnDetached(const QString &Program, const QStringList &Arguments,
                   const QString &WorkingDirectory) {
  return QProcess::startDetached(Program, Arguments, WorkingDirectory);
}

bool ReplaceProcess(const QString &Program, const QStringList &Arguments) {
  QList<QByteArray> storage;
  std::vector<char *> argv = ArgumentVector(Program, Arguments, storage);
  ::execve(storage.first().constData(), argv.data(), environ);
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
  std::thread([Pid] {
    int status = 0;
    while (waitpid(static_cast<pid_t>(Pid), &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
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
