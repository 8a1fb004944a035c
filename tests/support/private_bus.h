// A session bus of a test's own: a dbus-daemon started with the session
// configuration, its address read from its first line of output, ended with
// the object. Address stays empty where no bus could be started.
#pragma once

#include "support/wait_for.h"

#include <QFile>
#include <QProcess>
#include <QString>

namespace testsupport {

class TPrivateBus {
public:
  TPrivateBus() {
    const QString daemon = QStringLiteral("/usr/bin/dbus-daemon");
    if (!QFile::exists(daemon))
      return;
    FProcess.start(daemon, {"--session", "--nofork", "--print-address=1"});
    if (!FProcess.waitForStarted() || !FProcess.waitForReadyRead(kWaitLimitMs))
      return;
    Address = QString::fromUtf8(FProcess.readLine()).trimmed();
  }
  ~TPrivateBus() {
    FProcess.terminate();
    FProcess.waitForFinished();
  }
  TPrivateBus(const TPrivateBus &) = delete;
  TPrivateBus &operator=(const TPrivateBus &) = delete;

  QString Address;

private:
  QProcess FProcess;
};

} // namespace testsupport
