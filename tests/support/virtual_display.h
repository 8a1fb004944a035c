// A real X display for tests of programs started on one: an Xvfb server of
// the test's own on a free display number, which the server names on its
// standard output once it takes connections (-displayfd), so the test waits
// for that line and never for a time. It ends with the object.
#pragma once

#include "support/wait_for.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace testsupport {

class TVirtualDisplay {
public:
  TVirtualDisplay() = default;
  ~TVirtualDisplay() {
    if (FServer.state() == QProcess::NotRunning)
      return;
    FServer.terminate();
    if (!FServer.waitForFinished(kWaitLimitMs))
      FServer.kill();
    FServer.waitForFinished(kWaitLimitMs);
  }
  TVirtualDisplay(const TVirtualDisplay &) = delete;
  TVirtualDisplay &operator=(const TVirtualDisplay &) = delete;

  static QString ServerProgram() { return QStringLiteral("/usr/bin/Xvfb"); }
  static bool Installed() { return QFileInfo(ServerProgram()).isExecutable(); }

  // Starts the server; false (Error says why) when it did not come up.
  bool Start() {
    FServer.setProgram(ServerProgram());
    FServer.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FServer.start();
    QByteArray output;
    while (!output.contains('\n') && FServer.waitForReadyRead(kWaitLimitMs))
      output += FServer.readAllStandardOutput();
    bool ok = false;
    const int number = output.trimmed().toInt(&ok);
    if (!ok) {
      Error = QStringLiteral("Xvfb named no display: \"%1\" (%2)")
                  .arg(QString::fromLocal8Bit(output), FServer.errorString());
      return false;
    }
    FDisplay = QStringLiteral(":%1").arg(number);
    return true;
  }

  // ":N", for DISPLAY.
  QString Display() const { return FDisplay; }
  QString Error;

private:
  QProcess FServer;
  QString FDisplay;
};

} // namespace testsupport
