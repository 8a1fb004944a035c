// The built main program run out of process: each run in fresh HOME and XDG
// folders under `timeout`, its exit code, its standard error output and the
// files it leaves. Without a display unless a test asks for one.
#pragma once

#include "shared/diff_variables.h"
#include "support/program_fixture.h"
#include "support/test_files.h"
#include "support/wait_for.h"

#include <QProcess>

using testsupport::ReadText;
using testsupport::TProgramRun;
inline bool WriteBytes(const QString &Name, const QByteArray &Bytes) {
  return testsupport::WriteFile(Name, Bytes);
}

class ProgramTest : public testsupport::TProgramFixture {
protected:
  QString SystemLog() const { return UserSettings() + "logs/system/system.log"; }

  QString SocketPath() const {
    return Path("run/kovra-rizero-") + QString(DiffVariables::SingleInstanceName) + ".socket";
  }
  // Waits for the running instance's socket; false when the instance ends
  // first.
  bool WaitForSocket(QProcess &Instance) {
    return Instance.waitForStarted() &&
           testsupport::WaitForFileWhileRunning(SocketPath(), pid_t(Instance.processId()));
  }
  // Hands "-exit" to the running instance and waits for its clean end.
  void ExitInstance(QProcess &Instance) {
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 1);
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
