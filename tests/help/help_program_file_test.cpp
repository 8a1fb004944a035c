// The help viewer as the other windows start it: the launcher finds
// "kovra-help" in the program folder and hands it one argument; the built
// program, run on a display of the test's own (Xvfb) from a program folder
// of its own, opens the page its argument names and shows the main
// program's version in its caption. On the offscreen platform, where its
// window would never be seen, it says so and ends.
#include "shared/help_launcher.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/privileged.h"
#include "support/program_environment.h"
#include "support/virtual_display.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool WriteExecutable(const QString &Path, const QByteArray &Text) {
  QFile file(Path);
  if (!file.open(QIODevice::WriteOnly) || file.write(Text) != Text.size())
    return false;
  file.close();
  return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ReadAll(const QString &Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class HelpLauncherTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    StartUpState().ProgramFolder = dir_.path() + "/";
  }

  QTemporaryDir dir_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

TEST_F(HelpLauncherTest, StartsTheViewerWithTheOnePageArgument) {
  const QString out = dir_.filePath("arguments");
  // The stand-in writes its arguments, one per line, then renames the file
  // into place so the test sees it complete.
  ASSERT_TRUE(WriteExecutable(dir_.filePath("kovra-help"),
                              "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out.toUtf8() +
                                  ".tmp'\nmv '" + out.toUtf8() + ".tmp' '" + out.toUtf8() + "'\n"));
  for (const QString &pageId :
       {QStringLiteral("profile_interval"), QString(), QStringLiteral("a b; \"c\" $HOME")}) {
    QFile::remove(out);
    ASSERT_TRUE(StartHelpViewer(pageId));
    ASSERT_TRUE(testsupport::WaitForFile(out));
    // One argument, exactly as given: no shell split or expanded it.
    EXPECT_EQ(ReadAll(out), "1\n#loadHelpPage=" + pageId + "\n");
  }
}

TEST_F(HelpLauncherTest, NothingHappensWithoutTheViewer) {
  EXPECT_FALSE(StartHelpViewer("overview"));
  ASSERT_TRUE(QDir().mkpath(dir_.filePath("kovra-help")));
  EXPECT_FALSE(StartHelpViewer("overview")) << "a folder is no program";
}

// Runs the built viewer from a fresh program folder on Display and returns
// its trace line "ready|caption|page|current node" once the window is up.
QString RunViewer(const testsupport::TVirtualDisplay &Display, const QString &Argument,
                  bool WithMainProgram) {
  QTemporaryDir dir;
  EXPECT_TRUE(dir.isValid());
  const QString folder = dir.filePath("program/");
  EXPECT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(QFile::copy(KOVRA_HELP_PROGRAM, folder + "kovra-help"));
  QFile(folder + "kovra-help").setPermissions(QFile::permissions(KOVRA_HELP_PROGRAM));
  if (WithMainProgram) {
    EXPECT_TRUE(QFile::link(KOVRA_MAIN_PROGRAM, folder + "kovra"));
  }

  QProcessEnvironment env = testsupport::ProgramEnvironment(dir.path());
  env.remove("QT_QPA_PLATFORM");
  env.insert("DISPLAY", Display.Display());
  env.insert("XAUTHORITY", dir.filePath("no-authority"));
  env.insert("QT_LOGGING_RULES", "kovra.help.debug=true");
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(dir.path());
  process.setReadChannel(QProcess::StandardError);
  process.start(folder + "kovra-help", {Argument});
  EXPECT_TRUE(process.waitForStarted());

  QString output;
  QString ready;
  while (ready.isEmpty() && process.waitForReadyRead(testsupport::kWaitLimitMs)) {
    output += QString::fromUtf8(process.readAllStandardError());
    for (const QString &line : output.split('\n'))
      if (line.contains("ready|") && output.contains(line + "\n"))
        ready = line.mid(line.indexOf("ready|"));
  }
  EXPECT_EQ(process.state(), QProcess::Running) << output.toStdString();
  process.terminate();
  process.waitForFinished();
  EXPECT_FALSE(QFile::exists(folder + "Kovra")) << "the viewer writes nothing";
  return ready;
}

class HelpProgramFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!testsupport::TVirtualDisplay::Installed())
      KV_SKIP_OR_FAIL("Xvfb is not installed");
    ASSERT_TRUE(display_.Start()) << display_.Error.toStdString();
  }
  testsupport::TVirtualDisplay display_;
};

TEST_F(HelpProgramFileTest, OpensTheNamedPageWithTheMainProgramsVersion) {
  QString version = KOVRA_TEST_FILE_VERSION;
  version.remove(0, version.indexOf('.') + 1);
  EXPECT_EQ(RunViewer(display_, "#loadHelpPage=profile_interval", true),
            "ready|Kovra Rizero Help (kovra Version " + version + ")|profile_interval|Interval");
}

TEST_F(HelpProgramFileTest, AnEmptyPageIdentifierOpensTheOverview) {
  EXPECT_EQ(RunViewer(display_, "#loadHelpPage=", false),
            "ready|Kovra Rizero Help|overview|Overview");
}

TEST_F(HelpProgramFileTest, AnIdentifierTheIndexLacksOpensTheOverview) {
  EXPECT_EQ(RunViewer(display_, "#loadHelpPage=profile_mode", false),
            "ready|Kovra Rizero Help|overview|Overview");
}

// The offscreen platform named by the user is no display for a program
// that is nothing but a window: without DISPLAY, and also beside a display
// that would take it, the viewer says in one line that it needs one and
// ends with 1, with nothing of the toolkit's on the error output.
TEST_F(HelpProgramFileTest, OnTheOffscreenPlatformTheViewerSaysItNeedsADisplayAndEnds) {
  for (const bool besideADisplay : {false, true}) {
    SCOPED_TRACE(besideADisplay ? "DISPLAY set" : "no DISPLAY");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = testsupport::ProgramEnvironment(dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    if (besideADisplay)
      env.insert("DISPLAY", display_.Display());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start("/usr/bin/timeout", {"120", KOVRA_HELP_PROGRAM, "#loadHelpPage=intro"});
    ASSERT_TRUE(process.waitForFinished(testsupport::kWaitLimitMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()).toStdString(),
              "The help viewer needs a display to show its window: no display is set, or its X "
              "server refused the connection or did not answer.\n");
  }
}

} // namespace
