// One test HTTP(S) server process on 127.0.0.1 (tests/fixtures/http/
// test_server.py under Debian's Python), stopped with the object. Every
// request line it receives lands in a log the test reads back.
#pragma once

#include "support/python_server.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace testsupport {

class TestHttpServer {
public:
  // Folder holds the request log; Cert and Key make it serve HTTPS.
  bool Start(const QString &Folder, const QString &Cert = {}, const QString &Key = {}) {
    logPath_ = Folder + QStringLiteral("/requests-%1.log").arg(quintptr(this));
    QStringList args{QStringLiteral(KOVRA_FIXTURES_DIR "/http/test_server.py"),
                     QStringLiteral("--log"), logPath_};
    if (!Cert.isEmpty())
      args << QStringLiteral("--cert") << Cert << QStringLiteral("--key") << Key;
    return server_.Start(args);
  }
  int Port() const { return server_.Port(); }
  QString Url(const QString &Scheme, const QString &Path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(Scheme).arg(server_.Port()).arg(Path);
  }
  // The request lines received so far ("GET /path?query").
  QStringList Requests() const {
    QFile file(logPath_);
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

private:
  PythonServerProcess server_;
  QString logPath_;
};

} // namespace testsupport
