// Runs a built program out of process the way every such test must: fresh
// HOME and XDG folders below Root ("home", "config", "data" and a private
// "run"), no display (offscreen), under `timeout`.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <sys/stat.h>

namespace testsupport {

// Creates the four folders below Root (no trailing "/").
inline bool MakeHermeticFolders(const QString &Root) {
  for (const char *sub : {"home", "config", "data", "run"})
    if (!QDir().mkpath(Root + QLatin1Char('/') + QLatin1String(sub)))
      return false;
  return ::chmod(QFile::encodeName(Root + QStringLiteral("/run")).constData(), 0700) == 0;
}

inline void PrepareHermeticProgram(QProcess &Process, const QString &Root, const QString &Program,
                                   const QStringList &Args) {
  QProcessEnvironment env;
  env.insert("PATH", "/usr/bin:/bin");
  env.insert("HOME", Root + QStringLiteral("/home"));
  env.insert("XDG_CONFIG_HOME", Root + QStringLiteral("/config"));
  env.insert("XDG_DATA_HOME", Root + QStringLiteral("/data"));
  env.insert("XDG_RUNTIME_DIR", Root + QStringLiteral("/run"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  Process.setProcessEnvironment(env);
  Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Process.setProgram(QStringLiteral("/usr/bin/timeout"));
  Process.setArguments(QStringList{"120", Program} + Args);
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
