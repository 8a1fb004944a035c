// The fixture of the tests that run built programs out of process: each test
// gets a temporary folder with fresh HOME and XDG folders ("home", "config",
// "data" and a private "run"), the programs run there without a display
// and under `timeout`, and their exit code and error output come back.
#pragma once

#include "support/hermetic_env.h"
#include "support/hermetic_program.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace testsupport {

// The program that the `timeout` process Timeout runs (its only child); 0
// while it has none.
inline pid_t ChildProcessOf(pid_t Timeout) {
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(Timeout));
  if (!children.open(QIODevice::ReadOnly))
    return 0;
  return pid_t(children.readAll().trimmed().split(' ').value(0).toInt());
}

// Kills the program that Timeout (a `timeout` process) runs, and then
// Timeout: a failed check must not leave a program behind that ignores
// SIGTERM while it is stuck.
inline void KillProgramUnder(QProcess &Timeout) {
  if (Timeout.state() == QProcess::NotRunning)
    return;
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(Timeout.processId()));
  if (children.open(QIODevice::ReadOnly))
    for (const QByteArray &pid : children.readAll().trimmed().split(' '))
      if (pid.toInt() > 0)
        ::kill(pid.toInt(), SIGKILL);
  Timeout.kill();
  Timeout.waitForFinished(60000);
}

// Ends the program under `timeout` in order (timeout hands SIGTERM on) when
// a failed check leaves the test early, and hard when it does not end:
// killing timeout alone would leave the program running.
struct TEndsInOrder {
  QProcess &Instance;
  ~TEndsInOrder() {
    if (Instance.state() == QProcess::NotRunning)
      return;
    Instance.terminate();
    if (!Instance.waitForFinished(60000))
      KillProgramUnder(Instance);
  }
};

// What one run of a program did.
struct TProgramRun {
  int ExitCode = -1; // -1: killed, crashed or timed out
  QString Errors;    // its standard error output
};

class TProgramFixture : public ::testing::Test {
protected:
  // LimitSeconds is what `timeout` allows one run; the test's own wait for
  // the run is longer, so `timeout` always ends a hung program first.
  explicit TProgramFixture(int LimitSeconds = 120) : FLimitSeconds(LimitSeconds) {}

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(MakeHermeticFolders(dir_.path()));
  }

  QString Path(const QString &Sub) const { return dir_.path() + QLatin1Char('/') + Sub; }
  // The settings folder the programs use here.
  QString UserSettings() const { return Path(QStringLiteral("config/Kovra/")); }
  // The fresh folders of this test, offscreen, nothing else of ours.
  QProcessEnvironment Environment() const { return HermeticEnvironment(dir_.path()); }

  // Sets Process up to run Program with Args under `timeout` (and under
  // Prefix, for example setpriv or unshare, when given); its error output
  // goes to the test's.
  void Prepare(QProcess &Process, const QString &Program, const QStringList &Args,
               const QProcessEnvironment &Env, const QStringList &Prefix = {}) const {
    PrepareProgram(Process, Env, Program, Args, Prefix, FLimitSeconds);
  }
  void Prepare(QProcess &Process, const QString &Program, const QStringList &Args) const {
    Prepare(Process, Program, Args, Environment());
  }
  // Runs the program to its end; the standard error output is kept.
  TProgramRun RunWith(const QString &Program, const QStringList &Args,
                      const QProcessEnvironment &Env, const QStringList &Prefix = {}) const {
    QProcess process;
    Prepare(process, Program, Args, Env, Prefix);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    TProgramRun run;
    if (!process.waitForFinished(RunWaitMs()))
      return run;
    run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
      run.ExitCode = process.exitCode();
    return run;
  }
  // Its exit code, -1 when it did not end normally.
  int Run(const QString &Program, const QStringList &Args) const {
    return RunWith(Program, Args, Environment()).ExitCode;
  }
  // How long a test waits for one run: beyond its `timeout`.
  int RunWaitMs() const { return (FLimitSeconds + 60) * 1000; }

  QTemporaryDir dir_;

private:
  int FLimitSeconds;
};

} // namespace testsupport
