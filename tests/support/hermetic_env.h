// The environment of a program a test runs out of process: fresh HOME and
// XDG folders below one folder of the test, the offscreen platform and a
// plain PATH, so the program reads and writes nothing of the machine's user.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

#include <sys/stat.h>

namespace testsupport {

// Makes Root's "home", "config", "data" and "run" folders (the last
// private); false when one could not be made.
inline bool MakeHermeticFolders(const QString &Root) {
  for (const char *sub : {"home", "config", "data", "run"})
    if (!QDir().mkpath(Root + QLatin1Char('/') + QLatin1String(sub)))
      return false;
  return ::chmod(QFile::encodeName(Root + QStringLiteral("/run")).constData(), 0700) == 0;
}

// Makes the folders and answers the environment that points the program at
// them.
inline QProcessEnvironment HermeticEnvironment(const QString &Root) {
  MakeHermeticFolders(Root);
  QProcessEnvironment env;
  env.insert("PATH", "/usr/bin:/bin");
  env.insert("HOME", Root + QStringLiteral("/home"));
  env.insert("XDG_CONFIG_HOME", Root + QStringLiteral("/config"));
  env.insert("XDG_DATA_HOME", Root + QStringLiteral("/data"));
  env.insert("XDG_RUNTIME_DIR", Root + QStringLiteral("/run"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

} // namespace testsupport
