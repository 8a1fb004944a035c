// The built main program on a real X display whose server ends under it (a
// crashed desktop, an ssh session that forwarded the display closed): the
// program ends as at the end of the session, with a status of its own and
// never by a signal, whether it is idle, runs a profile or its close waits
// for a program to run after a profile; what it keeps is saved, the run
// under way counted, and the programs left waiting after a profile named.
#include "program_fixture.h"
#include "support/ini_sections.h"
#include "support/privileged.h"
#include "support/virtual_display.h"
#include "support/wait_for.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DisplayLossTest : public ProgramTest {
protected:
  QString RunLog() const {
    QString text;
    QDirIterator it(UserSettings() + "logs", {"log-*.log"}, QDir::Files);
    while (it.hasNext())
      text += ReadText(it.next());
    return text;
  }
  bool WaitForLogLine(const QByteArray &Line) const {
    return testsupport::WaitForFileContent(
        SystemLog(), [&Line](const QByteArray &Log) { return Log.contains(Line); });
  }
};

// Each case starts the program on its own X server, waits for the state the
// case names (and, where the case is settled, for the program to answer a
// later start from its loop), and ends the server. Where the server ends
// while the program makes its window, the close cannot run any more (the
// toolkit finds the connection broken inside that work): what it saves is
// saved at once, and the program ends with its status all the same.
TEST_F(DisplayLossTest, TheEndOfTheXServerEndsTheProgramAsTheSessionsEndDoes) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0D1}");
  const QString meta = UserSettings() + "profile-meta/" + guid;
  ASSERT_TRUE(WriteBytes(Path("source/letter.txt"), "dear sir"));
  const QString hold = Path("hold");
  ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
  const QString started = Path("started");
  const struct {
    const char *Name;
    QStringList Args;
    // The programs before and after the run (none: the file is removed).
    QByteArray Before;
    QByteArray After;
    // The line of the system log that says the state is reached.
    QByteArray Reached;
    // The program answered a later start after that: the close runs.
    bool Settled;
    // What profiles.dat counts of the run afterwards (empty: no run).
    QString Executed;
    int Status;
  } cases[] = {
      {"starting", {}, {}, {}, "initialised in", false, {}, 0},
      {"idle", {}, {}, {}, "initialised in", true, {}, 0},
      // Held in its program before the copy: the run is under way. The
      // session's end cancels it; it is counted, and it did not run.
      {"running a profile",
       {"-runprofile", "Daily", "-nopreview", "-exit"},
       QStringLiteral("cmd,/C : > '%1'; read x < '%2',0,-1,0,0\r\n").arg(started, hold).toUtf8(),
       {},
       "Profile run \"Daily\" started",
       true,
       "1",
       2},
      // The close waits for the delay of the program after the copy.
      {"the close waiting for a program after the run",
       {"-runprofile", "Daily", "-nopreview", "-exit"},
       {},
       QStringLiteral("cmd,/C : > '%1',2147483647,0,0,0,0\r\n").arg(Path("after")).toUtf8(),
       "The close waits",
       true,
       "1",
       0},
  };
  // The settings of a start before, without a display: no start here asks
  // anything.
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    for (const QString &folder :
         {UserSettings() + "logs", UserSettings() + "profile-meta", Path("backup")})
      QDir(folder).removeRecursively();
    ASSERT_TRUE(WriteProfiles(QStringLiteral("[Daily]\r\nguid=%1\r\nsourcedir=%2\r\n"
                                             "destinationdir=%3\r\ncopymode=_SimpleCopy\r\n")
                                  .arg(guid, Path("source/"), Path("backup/"))));
    if (!c.Before.isEmpty()) {
      ASSERT_TRUE(WriteBytes(meta + "/2.rbp", c.Before));
    }
    if (!c.After.isEmpty()) {
      ASSERT_TRUE(WriteBytes(meta + "/3.rap", c.After));
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SystemLog()).path()));

    testsupport::TVirtualDisplay display;
    ASSERT_TRUE(display.Start()) << display.Error.toStdString();
    QProcess program;
    const TEndsInOrder guard{program};
    const QProcessEnvironment onDisplay = testsupport::OnDisplay(Environment(), display);
    Prepare(program, KOVRA_MAIN_PROGRAM, c.Args, onDisplay);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(WaitForLogLine(c.Reached)) << ReadText(SystemLog()).toStdString();
    if (c.Settled) {
      const TProgramRun later = RunWith(KOVRA_MAIN_PROGRAM, {}, onDisplay);
      ASSERT_EQ(later.ExitCode, 0) << later.Errors.toStdString();
    }

    ASSERT_TRUE(display.Kill());
    ASSERT_TRUE(program.waitForFinished(RunWaitMs())) << "the program went on without its display";
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // `timeout` reports a program that a signal ended as 128 and more.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.Status) << errors.toStdString();
    EXPECT_TRUE(errors.contains("The connection to the display " + display.Display() + " ended"))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains("X11 connection broke")) << errors.toStdString();
    const QString log = ReadText(SystemLog());
    EXPECT_TRUE(log.contains("The connection to the display \"" + display.Display() + "\" ended"))
        << log.toStdString();
    if (c.Settled)
      EXPECT_TRUE(log.contains("Kovra Rizero closed")) << log.toStdString();
    EXPECT_TRUE(log.contains("Program settings saved")) << log.toStdString();
    if (!c.Executed.isEmpty()) {
      EXPECT_EQ(testsupport::IniSections(UserSettings() + "profiles.dat")["Daily"]["executedcount"],
                c.Executed);
    }
    if (!c.After.isEmpty()) {
      EXPECT_TRUE(errors.contains("was not started")) << errors.toStdString();
      EXPECT_TRUE(RunLog().contains("was not started")) << RunLog().toStdString();
      EXPECT_FALSE(QFileInfo::exists(Path("after")));
    }
    // The program before the run is let go.
    if (!c.Before.isEmpty()) {
      const int writer = ::open(QFile::encodeName(hold).constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        EXPECT_EQ(::write(writer, "go\n", 3), 3);
        ::close(writer);
      }
    }
  }
}

} // namespace
