// A real X display for tests of programs started on one: an Xvfb server of
// the test's own on a display number of its own, which the server names on
// its standard output once it takes connections (-displayfd), so the test
// waits for that line and never for a time. It ends with the object.
// The number is the test's choice, not the first free one: servers that
// look for one from 0 while another server ends can be handed a number whose
// socket the ending server then takes away with it. The server never resets:
// one that resets whenever its last client leaves (every client it refuses
// counts) compiles its keymap again each time, takes no client meanwhile,
// and on a loaded machine leaves a client waiting for seconds.
#pragma once

#include "support/wait_for.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>
#include <unistd.h>

namespace testsupport {

class TVirtualDisplay {
public:
  TVirtualDisplay() = default;
  ~TVirtualDisplay() {
    if (FServer.state() == QProcess::NotRunning)
      return;
    // A stopped server hears the end only once it runs again.
    Resume();
    FServer.terminate();
    if (!FServer.waitForFinished(kWaitLimitMs))
      FServer.kill();
    FServer.waitForFinished(kWaitLimitMs);
  }
  TVirtualDisplay(const TVirtualDisplay &) = delete;
  TVirtualDisplay &operator=(const TVirtualDisplay &) = delete;

  static QString ServerProgram() { return QStringLiteral("/usr/bin/Xvfb"); }
  static bool Installed() { return QFileInfo(ServerProgram()).isExecutable(); }

  // Starts the server; false (Error says why) when it did not come up. The
  // numbers tried depend on the process, so tests that start at once try
  // different ones; a number another server holds is left for the next.
  // Extra: further arguments of the server ("-auth", FILE for one that
  // takes only the clients that bring a cookie of that file).
  bool Start(const QStringList &Extra = {}) {
    FExtra = Extra;
    int number = 1000 + int(::getpid() % 4000) * 7;
    for (int tries = 0; tries < 20; ++tries, number += 13) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
          QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        continue;
      if (StartOn(number))
        return true;
    }
    if (Error.isEmpty())
      Error = QStringLiteral("Xvfb found every display number it tried taken");
    return false;
  }

  // ":N", for DISPLAY.
  QString Display() const { return FDisplay; }
  int Number() const { return FDisplay.mid(1).toInt(); }
  // Stops the server (SIGSTOP): it takes no client and answers none until
  // it is resumed; the kernel still queues connections for it.
  bool Pause() { return Signal(SIGSTOP); }
  bool Resume() { return Signal(SIGCONT); }
  // Ends the server at once, as a crash of the desktop does (its clients
  // find their connections closed), and waits for its end.
  bool Kill() { return Signal(SIGKILL) && FServer.waitForFinished(kWaitLimitMs); }
  QString Error;

private:
  bool StartOn(int Number) {
    FServer.setProgram(ServerProgram());
    FServer.setArguments(QStringList{QStringLiteral(":%1").arg(Number),
                                     QStringLiteral("-displayfd"), QStringLiteral("1"),
                                     QStringLiteral("-screen"), QStringLiteral("0"),
                                     QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                                     QStringLiteral("tcp"), QStringLiteral("-noreset")} +
                         FExtra);
    FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FServer.start();
    QByteArray output;
    while (!output.contains('\n') && FServer.waitForReadyRead(kWaitLimitMs))
      output += FServer.readAllStandardOutput();
    bool ok = false;
    if (output.trimmed().toInt(&ok) == Number && ok) {
      FDisplay = QStringLiteral(":%1").arg(Number);
      return true;
    }
    Error = QStringLiteral("Xvfb did not take display :%1: \"%2\" (%3)")
                .arg(Number)
                .arg(QString::fromLocal8Bit(output), FServer.errorString());
    if (FServer.state() != QProcess::NotRunning) {
      FServer.kill();
      FServer.waitForFinished(kWaitLimitMs);
    }
    return false;
  }

  bool Signal(int Number) {
    return FServer.state() != QProcess::NotRunning &&
           ::kill(pid_t(FServer.processId()), Number) == 0;
  }

  QProcess FServer;
  QString FDisplay;
  QStringList FExtra;
};

// Env with the program pointed at Display instead of the offscreen platform.
inline QProcessEnvironment OnDisplay(QProcessEnvironment Env, const TVirtualDisplay &Display) {
  Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  Env.insert(QStringLiteral("DISPLAY"), Display.Display());
  return Env;
}

} // namespace testsupport
