// A known moment inside a run of the built program, without waiting for a
// time: the first open of one file or folder by anyone is held (fanotify's
// permission events, which need root) until a step of the test has run on
// the gate's thread, then every open goes on. A listing opens each folder
// it reads, a copy each file it copies, so a test changes the disk while
// the program is at that point. A gate on reads instead holds the Nth read
// of a file (each read or in-kernel copy call of the copy is one), so a test
// finds a copy half done.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <thread>
#include <unistd.h>

namespace programrun {

class OpenGate {
public:
  OpenGate() = default;
  OpenGate(const OpenGate &) = delete;
  OpenGate &operator=(const OpenGate &) = delete;
  // Any open still held goes on when the gate ends.
  ~OpenGate() { Stop(); }

  // Holds the first open of Path (a folder too); Step runs then. False with
  // the reason in Why when the gate cannot be set (no root, no fanotify).
  // With Reads, the Nth read of the file Path is held instead.
  bool Start(const QString &Path, std::function<void()> Step, QString *Why, bool Reads = false,
             int Nth = 1) {
    step_ = std::move(Step);
    holdAt_ = Nth;
    group_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (group_ < 0 || stop_ < 0 ||
        ::fanotify_mark(group_, FAN_MARK_ADD, Reads ? FAN_ACCESS_PERM : FAN_OPEN_PERM | FAN_ONDIR,
                        AT_FDCWD, QFile::encodeName(Path).constData()) != 0) {
      *Why = QStringLiteral("fanotify: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
    thread_ = std::thread([this] { Serve(); });
    return true;
  }
  // The step has run (something opened the path).
  bool Passed() const { return passed_.load(); }
  // Ends the gate (before the test opens the path itself).
  void Stop() {
    if (thread_.joinable()) {
      const quint64 one = 1;
      (void)::write(stop_, &one, sizeof one);
      thread_.join();
    }
    for (int *fd : {&group_, &stop_})
      if (*fd >= 0) {
        ::close(*fd);
        *fd = -1;
      }
  }

private:
  void Serve() {
    alignas(fanotify_event_metadata) char buffer[4096];
    for (;;) {
      pollfd fds[2] = {{group_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR)
          continue;
        return;
      }
      if (fds[1].revents)
        return;
      const ssize_t got = ::read(group_, buffer, sizeof buffer);
      if (got <= 0)
        continue;
      auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer);
      for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
        if (++seen_ == holdAt_ && !passed_.exchange(true) && step_)
          step_();
        const fanotify_response answer{event->fd, FAN_ALLOW};
        (void)::write(group_, &answer, sizeof answer);
        if (event->fd >= 0)
          ::close(event->fd);
      }
    }
  }

  int group_ = -1;
  int stop_ = -1;
  std::function<void()> step_;
  int holdAt_ = 1;
  int seen_ = 0;
  std::atomic<bool> passed_{false};
  std::thread thread_;
};

// A run made while a gate on Path holds its first open (with Reads: its
// Nth read) for Step.
struct TGatedRun {
  bool Set = false; // the gate could be set (else Why says why)
  QString Why;
  bool Passed = false; // the run opened Path and Step ran
  int Status = -1;     // Run's answer
};
inline TGatedRun RunGated(const QString &Path, std::function<void()> Step,
                          const std::function<int()> &Run, bool Reads = false, int Nth = 1) {
  TGatedRun result;
  OpenGate gate;
  result.Set = gate.Start(Path, std::move(Step), &result.Why, Reads, Nth);
  if (!result.Set)
    return result;
  result.Status = Run();
  gate.Stop();
  result.Passed = gate.Passed();
  return result;
}

// The program Program run with Args in Env and killed (SIGKILL) once it
// opens Path (with Reads: at its Nth read of the file), within WaitMs.
struct TKilledRun {
  bool Set = false; // the gate could be set (else Why says why)
  QString Why;
  bool Ended = false;  // the program ended within WaitMs
  bool Passed = false; // the program reached Path and was killed there
  bool Crashed = false;
};
inline TKilledRun RunKilledAt(const QString &Path, const QString &Program, const QStringList &Args,
                              const QProcessEnvironment &Env, int WaitMs, bool Reads = false,
                              int Nth = 1) {
  TKilledRun result;
  QProcess program;
  program.setProcessEnvironment(Env);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  std::promise<qint64> started;
  std::shared_future<qint64> pid = started.get_future().share();
  OpenGate gate;
  result.Set = gate.Start(
      Path,
      [pid] {
        if (pid.get() > 0)
          ::kill(static_cast<pid_t>(pid.get()), SIGKILL);
      },
      &result.Why, Reads, Nth);
  if (!result.Set)
    return result;
  program.start(Program, Args);
  started.set_value(program.waitForStarted() ? program.processId() : 0);
  result.Ended = program.waitForFinished(WaitMs);
  gate.Stop();
  result.Passed = gate.Passed();
  result.Crashed = program.exitStatus() == QProcess::CrashExit;
  return result;
}

} // namespace programrun
