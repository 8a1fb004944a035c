// The built main program run out of process: each run in fresh HOME and XDG
// folders under `timeout`, its exit code, its standard error output and the
// files it leaves. Without a display unless a test asks for one.
#pragma once

#include "shared/diff_variables.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "support/wait_for.h"

#include <QFile>
#include <QProcess>

#include <csignal>

using testsupport::ReadText;
using testsupport::TProgramRun;
inline bool WriteBytes(const QString &Name, const QByteArray &Bytes) {
  return testsupport::WriteFile(Name, Bytes);
}

using testsupport::KillProgramUnder;
using testsupport::TEndsInOrder;

class ProgramTest : public testsupport::TProgramFixture {
protected:
  QString SystemLog() const { return UserSettings() + "logs/system/system.log"; }

  QString SocketPath() const {
    return Path("run/kovra-rizero-") + QString(DiffVariables::SingleInstanceName) + ".socket";
  }
  // Waits for the running instance's socket, which answers from the start
  // on, and for its system log, so a test can wait on the log's lines next
  // (false when the instance ended instead).
  bool WaitForSocket(QProcess &Instance) {
    if (!Instance.waitForStarted())
      return false;
    const pid_t pid = pid_t(Instance.processId());
    return testsupport::WaitForFileWhileRunning(SocketPath(), pid) &&
           testsupport::WaitForFileWhileRunning(SystemLog(), pid);
  }
  // Hands "-exit" to the running instance and waits for its clean end.
  void ExitInstance(QProcess &Instance) {
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
    const bool ended = Instance.waitForFinished(RunWaitMs());
    if (!ended) {
      Instance.terminate();
      Instance.waitForFinished(60000);
    }
    EXPECT_TRUE(ended) << ReadText(SystemLog()).toStdString();
    EXPECT_EQ(Instance.exitCode(), 0);
  }
  bool WriteProfiles(const QString &Text) {
    return WriteBytes(UserSettings() + "profiles.dat", Text.toUtf8());
  }
};
