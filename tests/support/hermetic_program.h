// Runs a built program out of process the way every such test must: fresh
// HOME and XDG folders below Root ("home", "config", "data" and a private
// "run"), no display (offscreen), under `timeout`.
#pragma once

#include "support/hermetic_env.h"

#include <QProcess>
#include <QStringList>

namespace testsupport {

// Program with Args in Env under `timeout` (which ends it after
// LimitSeconds) and under Prefix (for example setpriv or unshare) when
// given; its error output goes to the test's. The program is killed when
// `timeout` dies: a test that fails early kills `timeout`, and a program
// left running would keep the test's output open and stall the whole suite.
inline void PrepareProgram(QProcess &Process, const QProcessEnvironment &Env,
                           const QString &Program, const QStringList &Args,
                           const QStringList &Prefix = {}, int LimitSeconds = 120) {
  Process.setProcessEnvironment(Env);
  Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Process.setProgram(QStringLiteral("/usr/bin/timeout"));
  Process.setArguments(QStringList{QString::number(LimitSeconds)} + Prefix +
                       QStringList{QStringLiteral("/usr/bin/setpriv"),
                                   QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), Program} +
                       Args);
}

inline void PrepareHermeticProgram(QProcess &Process, const QString &Root, const QString &Program,
                                   const QStringList &Args) {
  PrepareProgram(Process, HermeticEnvironment(Root), Program, Args);
}

// Runs it to its end; its exit code, -1 when it did not end normally.
inline int RunHermeticProgram(const QString &Root, const QString &Program,
                              const QStringList &Args) {
  QProcess process;
  PrepareHermeticProgram(process, Root, Program, Args);
  process.start();
  if (!process.waitForFinished(180000))
    return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace testsupport
