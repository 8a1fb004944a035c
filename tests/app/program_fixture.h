// The built main program run out of process: each run in fresh HOME and XDG
// folders under `timeout`, its exit code, its standard error output and the
// files it leaves. Without a display unless a test asks for one.
#pragma once

#include "shared/diff_variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

inline QString ReadText(const QString &Name) {
  QFile file(Name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline bool WriteBytes(const QString &Name, const QByteArray &Bytes) {
  QDir().mkpath(QFileInfo(Name).absolutePath());
  QFile file(Name);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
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

class ProgramTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char *sub : {"home", "config", "data", "run"})
      ASSERT_TRUE(QDir().mkpath(Path(sub)));
    ::chmod(QFile::encodeName(Path("run")).constData(), 0700);
  }
  QString Path(const QString &Sub) const { return dir_.path() + QLatin1Char('/') + Sub; }
  QString UserSettings() const { return Path("config/Kovra/"); }
  QString SystemLog() const { return UserSettings() + "logs/system/system.log"; }

  // The fresh folders of this test, offscreen, nothing else of ours.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    env.insert("HOME", Path("home"));
    env.insert("XDG_CONFIG_HOME", Path("config"));
    env.insert("XDG_DATA_HOME", Path("data"));
    env.insert("XDG_RUNTIME_DIR", Path("run"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }
  void Prepare(QProcess &Process, const QString &Program, const QStringList &Args) {
    Prepare(Process, Program, Args, Environment());
  }
  void Prepare(QProcess &Process, const QString &Program, const QStringList &Args,
               const QProcessEnvironment &Env, const QStringList &Prefix = {}) {
    Process.setProcessEnvironment(Env);
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Process.setProgram(QStringLiteral("/usr/bin/timeout"));
    Process.setArguments(QStringList{"120"} + Prefix + QStringList{Program} + Args);
  }
  int Run(const QString &Program, const QStringList &Args) {
    return RunWith(Program, Args, Environment()).ExitCode;
  }
  // Runs under Prefix (for example setpriv or unshare) with Env; the
  // standard error output is kept.
  TProgramRun RunWith(const QString &Program, const QStringList &Args,
                      const QProcessEnvironment &Env, const QStringList &Prefix = {}) {
    QProcess process;
    Prepare(process, Program, Args, Env, Prefix);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    TProgramRun run;
    if (!process.waitForFinished(180000))
      return run;
    run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
      run.ExitCode = process.exitCode();
    return run;
  }
  QString SocketPath() const {
    return Path("run/kovra-rizero-") + QString(DiffVariables::SingleInstanceName) + ".socket";
  }
  // Waits for the running instance's socket, which answers from the start
  // on, and for its system log, so a test can wait on the log's lines next
  // (false when the instance ended instead).
  bool WaitForSocket(QProcess &Instance) {
    while (!QFileInfo::exists(SocketPath()) || !QFileInfo::exists(SystemLog()))
      if (Instance.waitForFinished(20))
        return false;
    return true;
  }
  // Hands "-exit" to the running instance and waits for its clean end.
  void ExitInstance(QProcess &Instance) {
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
    const bool ended = Instance.waitForFinished(180000);
    if (!ended) {
      Instance.terminate();
      Instance.waitForFinished(60000);
    }
    EXPECT_TRUE(ended) << ReadText(SystemLog()).toStdString();
    EXPECT_EQ(Instance.exitCode(), 0);
  }
  bool WriteProfiles(const QString &Text) {
    return WriteBytes(UserSettings() + "profiles.dat", Text.toUtf8());
  }

  QTemporaryDir dir_;
};
