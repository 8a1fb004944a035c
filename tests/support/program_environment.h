// The environment of a built program that a test runs: the test's own
// environment with HOME and the XDG folders moved into fresh private folders
// below Folder (so the program finds no user's settings and leaves none),
// and the offscreen platform.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

inline QProcessEnvironment ProgramEnvironment(const QString &Folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    const QString path = Folder + QStringLiteral("/env/") + QString::fromLatin1(name);
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QString::fromLatin1(name), path);
  }
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

} // namespace testsupport
