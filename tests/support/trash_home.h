// A private home and data folder for trash tests. GLib reads HOME and
// XDG_DATA_HOME once per process, so they are set once, before its first use,
// and every trash test of the process shares them (each starts by clearing
// the data folder).
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace testsupport {

struct TrashHome {
  QString Home;     // $HOME
  QString DataHome; // $XDG_DATA_HOME, the trash is DataHome + "/Trash"
  QString Work;     // a folder for files to trash, on the same filesystem as Home
};

inline const TrashHome &IsolatedTrashHome() {
  static QTemporaryDir base(QDir::tempPath() + QStringLiteral("/kovra-trash-XXXXXX"));
  static const TrashHome home = [] {
    TrashHome h;
    h.Home = base.path() + QStringLiteral("/home");
    h.DataHome = base.path() + QStringLiteral("/home/data");
    h.Work = base.path() + QStringLiteral("/work");
    QDir().mkpath(h.Home);
    QDir().mkpath(h.Work);
    ::setenv("HOME", QFile::encodeName(h.Home).constData(), 1);
    ::setenv("XDG_DATA_HOME", QFile::encodeName(h.DataHome).constData(), 1);
    return h;
  }();
  return home;
}

} // namespace testsupport
