// A test server written in Python, run under /usr/bin/python3 (never a
// python3 that comes first on PATH) on 127.0.0.1: it prints the port it
// chose on its first output line, and it is killed with this object.
#pragma once

#include "support/wait_for.h"

#include <QProcess>
#include <QStringList>

class PythonServerProcess {
public:
  // Script and its arguments; false when it did not start or named no port.
  bool Start(const QStringList &ScriptAndArguments) {
    process_.setProgram(QStringLiteral("/usr/bin/python3"));
    process_.setArguments(ScriptAndArguments);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(testsupport::kWaitLimitMs))
      return false;
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(testsupport::kWaitLimitMs))
        return false;
    port_ = process_.readLine().trimmed().toInt();
    return port_ > 0;
  }
  ~PythonServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  int Port() const { return port_; }

private:
  QProcess process_;
  int port_ = 0;
};
