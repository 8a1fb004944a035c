// Shell execution on Linux: programs are our own children (posix_spawn) so a
// wait reads their real end from waitpid; documents, folders and addresses
// go to the desktop opener. A wait has no time limit (programs run before or
// after a backup may take long) but ends when the program is closing, and
// then leaves the started program running. A wait sleeps in poll on the
// process's pidfd, which becomes readable when the process ends, beside the
// descriptor that the program's close makes readable.
#include "shared/process_utils.h"

#include "platform/child_process.h"
#include "platform/last_error.h"
#include "platform/process_list.h"
#include "shared/desktop_services.h"
#include "shared/logs.h"
#include "shared/main_flags.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kPollStep = 25;

// A program is an executable file the kernel can run: a binary or a script
// with "#!". Files on FAT, NTFS or SMB mounts all carry execute bits, and a
// document there must still open in its viewer.
bool IsProgramFile(const QFileInfo &Info) {
  if (!Info.isFile() || !Info.isExecutable())
    return false;
  QFile file(Info.absoluteFilePath());
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray head = file.read(4);
  return head.startsWith("#!") || head == QByteArray("\x7f"
                                                     "ELF");
}

// Sleeps in poll until Handle (a process-end descriptor) is readable; false
// when the program's close came first. The close makes a descriptor of its
// own readable, so nothing wakes in steps to look at the flag.
bool WaitForHandle(int Handle) {
  pollfd waits[2] = {{Handle, POLLIN, 0}, {ProgramExitingHandle(), POLLIN, 0}};
  const nfds_t count = waits[1].fd >= 0 ? 2 : 1;
  for (;;) {
    if (ProgramExiting.load())
      return false;
    const int n = ::poll(waits, count, count == 2 ? -1 : kPollStep);
    if (n < 0 && errno != EINTR)
      return false;
    if (n > 0 && waits[0].revents != 0)
      return true;
  }
}

// A step of the waits on a kernel without process-end descriptors; the
// program's close ends it at once.
void PollStep() {
  SleepUnlessProgramExiting(std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(kPollStep));
}

// Waits while a process of that name runs; each one found is waited for on
// its handle, then the list is read again.
void WaitWhileNameRuns(const QString &Name) {
  while (!ProgramExiting.load()) {
    const qint64 pid = FirstProcessNamed(Name);
    if (pid < 0)
      return;
    bool gone = false;
    const int handle = platform::OpenProcessEndHandle(pid, gone);
    if (handle >= 0) {
      WaitForHandle(handle);
      ::close(handle);
    } else if (!gone) {
      PollStep();
    }
  }
}

// Waits for a child to end; returns its exit code, -1 when the wait was cut
// short or the child could not be watched.
int WaitForChild(qint64 Pid) {
  bool gone = false;
  const int handle = platform::OpenProcessEndHandle(Pid, gone);
  if (handle >= 0) {
    const bool ended = WaitForHandle(handle);
    ::close(handle);
    if (!ended) {
      platform::ReapChildInBackground(Pid);
      return -1;
    }
  }
  // The child has ended, so the first poll reaps it; on a kernel without
  // process handles the poll repeats in steps.
  for (;;) {
    int exitCode = -1;
    switch (platform::PollChild(Pid, exitCode)) {
    case platform::TChildState::Exited:
      return exitCode;
    case platform::TChildState::Failed:
      return -1;
    case platform::TChildState::Running:
      break;
    }
    if (ProgramExiting.load()) {
      platform::ReapChildInBackground(Pid);
      return -1;
    }
    PollStep();
  }
}

} // namespace

bool IsCommandInterpreter(const QString &FileName) {
  return FileName.compare(QLatin1String("cmd"), Qt::CaseInsensitive) == 0 ||
         FileName.compare(QLatin1String("cmd.exe"), Qt::CaseInsensitive) == 0;
}

bool ShellExecuteAndWait(quintptr /*Owner*/, const QString &Verb, const QString &FileName,
                         const QString &Params, const QString &Directory, int /*ShowCommand*/,
                         bool Wait, bool /*ProcessMessages*/, bool WaitForNameGone, int *ExitCode) {
  if (ExitCode != nullptr)
    *ExitCode = -1;
  if (FileName.startsWith(QLatin1String("http://")) ||
      FileName.startsWith(QLatin1String("https://")))
    return OpenUrlOnDesktop(QUrl(FileName));

  if (Verb.compare(QLatin1String("runas"), Qt::CaseInsensitive) == 0) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("ShellExecuteAndWait: starting \"%1\" with elevated rights (runas) is not "
                       "supported on this system; nothing was started")
            .arg(FileName));
    return false;
  }

  const bool interpreter = IsCommandInterpreter(FileName);
  const QFileInfo info(FileName);
  if (!interpreter && !info.exists())
    return false;

  QString program;
  QStringList arguments;
  if (interpreter) {
    // "/C " asks the interpreter to run one command line and end, which is
    // what "sh -c" does.
    const QString command = Params.startsWith(QLatin1String("/C ")) ? Params.mid(3) : Params;
    program = QStringLiteral("/bin/sh");
    arguments = QStringList{QStringLiteral("-c"), command};
  } else if (IsProgramFile(info)) {
    program = info.absoluteFilePath();
    arguments = QProcess::splitCommand(Params);
  } else {
    // Documents and folders have no process of their own to wait for.
    const bool opened = OpenUrlOnDesktop(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (opened && Wait && WaitForNameGone)
      WaitWhileNameRuns(info.fileName());
    return opened;
  }

  if (!Wait)
    return platform::SpawnDetached(program, arguments, Directory);

  const qint64 pid = platform::SpawnChild(program, arguments, Directory);
  if (pid < 0)
    return false;
  if (WaitForNameGone) {
    WaitWhileNameRuns(info.fileName());
    int exitCode = -1;
    if (platform::PollChild(pid, exitCode) == platform::TChildState::Running)
      platform::ReapChildInBackground(pid);
    else if (ExitCode != nullptr)
      *ExitCode = exitCode;
    return true;
  }
  const int exitCode = WaitForChild(pid);
  if (ExitCode != nullptr)
    *ExitCode = exitCode;
  return true;
}

bool StartProgramWithArguments(const QString &Program, const QStringList &Arguments, bool Wait,
                               bool /*ProcessMessages*/, int *ExitCode) {
  if (ExitCode != nullptr)
    *ExitCode = -1;
  const QFileInfo info(Program);
  if (!info.exists())
    return false;
  if (!IsProgramFile(info))
    return OpenUrlOnDesktop(QUrl::fromLocalFile(info.absoluteFilePath()));
  if (!Wait)
    return platform::SpawnDetached(info.absoluteFilePath(), Arguments, QString());
  const qint64 pid = platform::SpawnChild(info.absoluteFilePath(), Arguments, QString());
  if (pid < 0)
    return false;
  const int exitCode = WaitForChild(pid);
  if (ExitCode != nullptr)
    *ExitCode = exitCode;
  return true;
}

qint64 FirstProcessNamed(const QString &ExeName) {
  QString name = ExeName;
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
    name.chop(4);
  if (name.isEmpty())
    return -1;
  for (const platform::TProcessEntry &process : platform::ListUserProcesses())
    if (process.ExeName.compare(name, Qt::CaseInsensitive) == 0)
      return process.Pid;
  return -1;
}

QList<qint64> ProgramProcesses(const QString &Folder, const QString &ExeName) {
  QList<qint64> result;
  // /proc/<pid>/exe holds the resolved path, so the folder is compared in
  // its resolved form too.
  const QString folder = QFileInfo(Folder).canonicalFilePath();
  if (folder.isEmpty() || ExeName.isEmpty())
    return result;
  const qint64 self = QCoreApplication::applicationPid();
  for (const platform::TProcessEntry &process : platform::ListUserProcesses()) {
    if (process.Pid == self || process.ExeName.compare(ExeName, Qt::CaseInsensitive) != 0)
      continue;
    if (QFileInfo(process.ExePath).path() == folder)
      result.append(process.Pid);
  }
  return result;
}

bool IsProgramRunningIn(const QString &Folder, const QString &ExeName) {
  return !ProgramProcesses(Folder, ExeName).isEmpty();
}

int SignalProgramProcesses(const QString &Folder, const QString &ExeName, int Signal) {
  int sent = 0;
  for (const qint64 pid : ProgramProcesses(Folder, ExeName))
    if (::kill(static_cast<pid_t>(pid), Signal) == 0)
      ++sent;
  return sent;
}

namespace {

QStringList &Successor() {
  static QStringList successor;
  return successor;
}

} // namespace

void SetProcessSuccessor(const QString &Program, const QStringList &Arguments) {
  Successor() = Program.isEmpty() ? QStringList() : QStringList{Program} + Arguments;
}

QStringList ProcessSuccessor() {
  return Successor();
}

int RunProcessSuccessor(
    int ExitCode,
    const std::function<void(const QString &Program, const QString &Reason)> &CannotStart) {
  const QStringList successor = ProcessSuccessor();
  if (successor.isEmpty())
    return ExitCode;
  const QString program = successor.first();
  const QStringList arguments = successor.mid(1);
  platform::ReplaceProcess(program, arguments);
  // The system's reason, as the replacement failed (a file that is no
  // program for this machine, say): the start on its own fails alike.
  const QString reason = platform::SystemErrorText(platform::LastError());
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not continue as \"%1\" (%2); it is started on its own")
          .arg(program, reason));
  if (!platform::SpawnDetached(program, arguments, QString())) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("Could not start \"%1\"").arg(program), true);
    if (CannotStart)
      CannotStart(program, reason);
    // The program that was to go on did not start at all: no success.
    return ExitCode != 0 ? ExitCode : 1;
  }
  return ExitCode;
}
