// The programs a profile starts before and after its run, through the
// built program: the run waits for the ones before on a worker while the
// program's own loop goes on, and goes on itself when they end; the close
// waits for the delay of a program after it.
#include "program_run.h"

#include "support/descriptor_limit.h"
#include "support/ini_sections.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

class RunProgramsTest : public ProgramRunTest {
protected:
  // Runs the profile "Later" with "-exit" and waits until the close waits
  // for the delay of a program to run after it.
  bool StartUntilTheCloseWaits(QProcess &Program,
                               QProcess::ProcessChannelMode Output = QProcess::ForwardedChannels) {
    Prepare(Program, {"-runprofile", "Later", "-nopreview", "-exit"});
    Program.setProcessChannelMode(Output);
    Program.start();
    const QString log = Settings() + "logs/system/system.log";
    return Program.waitForStarted() && QDir().mkpath(QFileInfo(log).path()) &&
           testsupport::WaitForFileContent(
               log, [](const QByteArray &Text) { return Text.contains("The close waits"); });
  }
};

// The before-program (waited for, after its delay) waits in turn for a line
// the test writes. Meanwhile the program answers: a second start hands its
// command line over and ends, and nothing is copied yet. Once the test lets
// the program go, the run copies and the program ends with it ("-exit").
TEST_F(RunProgramsTest, TheRunWaitsForItsBeforeProgramWhileTheProgramAnswers) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0B1}");
  const QString started = Path("started");
  const QString hold = Path("hold");
  ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
  File("source/letter.txt", "dear sir");
  profiles_ = QStringLiteral("[Held]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                             "copymode=_SimpleCopy\r\n")
                  .arg(guid, Path("source/"), Path("backup/"));
  WriteProfiles();
  // The program holds its end of the pipe open before it says it started,
  // so the test's line never waits for it.
  ASSERT_TRUE(WriteBytes(Settings() + "profile-meta/" + guid + "/2.rbp",
                         QStringLiteral("cmd,/C exec 3<>'%1'; : > '%2'; read x <&3,50,-1,0,0\r\n")
                             .arg(hold, started)
                             .toUtf8()));

  QProcess program;
  const testsupport::TEndsInOrder guard{program};
  Prepare(program, {"-runprofile", "Held", "-nopreview", "-exit"});
  program.start();
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_TRUE(testsupport::WaitForFileWhileRunning(started, pid_t(program.processId())))
      << ExceptionsLog().toStdString();
  EXPECT_EQ(Run({}), 0) << "the program took no command line while its run waited";
  EXPECT_FALSE(QFileInfo::exists(Path("backup/letter.txt")));

  const int writer = ::open(QFile::encodeName(hold).constData(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  EXPECT_EQ(::write(writer, "go\n", 3), 3);
  ::close(writer);
  ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
  EXPECT_EQ(program.exitCode(), 0) << SystemLog().toStdString();
  EXPECT_EQ(ReadText(Path("backup/letter.txt")), "dear sir") << Problems(RunLog());
}

// A program to run after the copy, with a delay, in a run of "-runprofile
// ... -exit": the program's close begins as soon as the run has ended, and
// the delay still holds; the close waits for it and for the program's
// start. The program before the run and the one after it each write the
// moment they start (the system's clock, as `date` reads it): the one
// after starts at least its delay after the one before. (A slow machine
// only widens that gap; the delay cut short by the close started the
// program right after the copy.)
TEST_F(RunProgramsTest, AnAfterProgramsDelayHoldsWhenTheRunEndsTheProgram) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0B2}");
  constexpr qint64 kDelayMs = 2000;
  File("source/letter.txt", "dear sir");
  profiles_ = QStringLiteral("[Later]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                             "copymode=_SimpleCopy\r\n")
                  .arg(guid, Path("source/"), Path("backup/"));
  WriteProfiles();
  // Each writes its moment under a name of its own and gives it its final
  // name, so the test never reads half of it.
  const auto moment = [this](const QString &Name) {
    return QStringLiteral("/C date +%s%N > '%1.part' && mv '%1.part' '%1'").arg(Path(Name));
  };
  const QString meta = Settings() + "profile-meta/" + guid;
  ASSERT_TRUE(WriteBytes(meta + "/2.rbp",
                         QStringLiteral("cmd,%1,0,-1,0,0\r\n").arg(moment("before")).toUtf8()));
  // Two programs after the copy: the close that follows the run at once
  // leaves out neither.
  ASSERT_TRUE(
      WriteBytes(meta + "/3.rap", QStringLiteral("cmd,%1,%2,0,0,0,0\r\ncmd,%3,0,0,0,0,0\r\n")
                                      .arg(moment("after"))
                                      .arg(kDelayMs)
                                      .arg(moment("last"))
                                      .toUtf8()));

  EXPECT_EQ(RunProfiles({"Later"}), 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(Path("backup/letter.txt")), "dear sir");
  ASSERT_TRUE(testsupport::WaitForFile(Path("after"))) << "the program after the copy never ran";
  EXPECT_TRUE(testsupport::WaitForFile(Path("last"))) << "the second program after it never ran";
  bool readBefore = false, readAfter = false;
  const qint64 before = ReadText(Path("before")).trimmed().toLongLong(&readBefore);
  const qint64 after = ReadText(Path("after")).trimmed().toLongLong(&readAfter);
  ASSERT_TRUE(readBefore && readAfter);
  EXPECT_GE((after - before) / 1000000, kDelayMs)
      << "the program after the copy started " << (after - before) / 1000000
      << " ms after the one before it";
}

// Two programs to run after the copy, the first with the longest delay the
// list takes (24.8 days), in a run of "-runprofile ... -exit": the close
// saves first (profiles.dat counts the run) and then waits, saying so on
// its error output and in its system log; a later plain "-exit" is told
// the same and ends at once. A signal (SIGTERM, SIGHUP) or "-exit force"
// of a later start ends the wait at once: the program ends, neither program
// is started, and the run log names both.
TEST_F(RunProgramsTest, TheCloseTellsOfAnAfterProgramsDelayAndASignalOrAForcedExitEndsIt) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0B3}");
  File("source/letter.txt", "dear sir");
  const QString meta = Settings() + "profile-meta/" + guid;
  ASSERT_TRUE(WriteBytes(meta + "/3.rap", QStringLiteral("cmd,/C : > '%1',2147483647,0,0,0,0\r\n"
                                                         "cmd,/C : > '%2',0,0,0,0,0\r\n")
                                              .arg(Path("after"), Path("last"))
                                              .toUtf8()));
  const struct {
    const char *Name;
    std::function<void(pid_t Program)> Stop;
  } cases[] = {
      {"SIGTERM", [](pid_t Program) { ::kill(Program, SIGTERM); }},
      {"SIGHUP", [](pid_t Program) { ::kill(Program, SIGHUP); }},
      {"-exit force",
       [this](pid_t) {
         EXPECT_EQ(Run({"-exit", "force"}), 0);
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each run copies the letter anew: the programs after it run only
    // after a run that processed something.
    for (const QString &folder : {Settings() + "logs", Path("backup")})
      platform::RemoveTree(QFile::encodeName(folder));
    profiles_ = QStringLiteral("[Later]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                               "copymode=_SimpleCopy\r\n")
                    .arg(guid, Path("source/"), Path("backup/"));
    WriteProfiles();

    QProcess program;
    const testsupport::TEndsInOrder guard{program};
    ASSERT_TRUE(StartUntilTheCloseWaits(program, QProcess::SeparateChannels))
        << SystemLog().toStdString();
    EXPECT_TRUE(SystemLog().contains("Later")) << SystemLog().toStdString();
    EXPECT_EQ(testsupport::IniSections(Settings() + "profiles.dat")["Later"]["executedcount"], "1");
    EXPECT_EQ(ReadText(Path("backup/letter.txt")), "dear sir");
    const testsupport::TProgramRun plain = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, Environment());
    EXPECT_EQ(plain.ExitCode, 0) << plain.Errors.toStdString();

    const pid_t running = testsupport::ChildProcessOf(pid_t(program.processId()));
    ASSERT_GT(running, 0);
    c.Stop(running);
    ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
    EXPECT_EQ(program.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_GE(errors.count("closes once the program"), 2) << errors.toStdString();
    EXPECT_EQ(errors.count("was not started"), 2) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("after")));
    EXPECT_FALSE(QFileInfo::exists(Path("last")));
    const QString runLog = RunLog();
    EXPECT_EQ(runLog.count("was not started"), 2) << Problems(runLog);
    EXPECT_TRUE(runLog.contains(Path("after")) && runLog.contains(Path("last")))
        << Problems(runLog);
    // The lines come after the run's summary: the block that holds them
    // sums them up, so the last summary counts them.
    EXPECT_EQ(LastSummary(runLog).Errors, 2) << Problems(runLog);
    EXPECT_GT(runLog.lastIndexOf("Summary"), runLog.lastIndexOf("was not started"));
    EXPECT_EQ(SystemLog().count("was not started: the close did not wait"), 2)
        << SystemLog().toStdString();
  }
}

// A scheduled start while the close waits for the delay of a program to run
// after a profile (up to 24.8 days): the closing instance takes nothing but
// a request to end, and the start is told at once what is in the way, until
// when, and how to end that wait, and ends with 3 without running anything.
// "-exit force" then ends the wait, and the program after the run is not
// started.
TEST_F(RunProgramsTest, AStartWhileTheCloseWaitsForAnAfterProgramIsToldWhatFor) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0B4}");
  File("source/letter.txt", "dear sir");
  File("other/note.txt", "note");
  profiles_ = QStringLiteral("[Later]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                             "copymode=_SimpleCopy\r\n")
                  .arg(guid, Path("source/"), Path("backup/"));
  AddProfile("Other", Path("other/"), Path("other-backup/"), "_SimpleCopy");
  WriteProfiles();
  ASSERT_TRUE(WriteBytes(
      Settings() + "profile-meta/" + guid + "/3.rap",
      QStringLiteral("cmd,/C : > '%1',2147483647,0,0,0,0\r\n").arg(Path("after")).toUtf8()));
  QProcess program;
  const testsupport::TEndsInOrder guard{program};
  ASSERT_TRUE(StartUntilTheCloseWaits(program)) << SystemLog().toStdString();
  const pid_t instance = testsupport::ChildProcessOf(pid_t(program.processId()));
  ASSERT_GT(instance, 0);

  const testsupport::TProgramRun later =
      RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Other", "-nopreview", "-exit"}, Environment());
  EXPECT_EQ(later.ExitCode, 3) << later.Errors.toStdString();
  EXPECT_EQ(later.Errors.count('\n'), 1) << later.Errors.toStdString();
  EXPECT_TRUE(later.Errors.contains(QStringLiteral("is closing (process %1)").arg(instance)))
      << later.Errors.toStdString();
  EXPECT_TRUE(later.Errors.contains("waits until ")) << later.Errors.toStdString();
  EXPECT_TRUE(later.Errors.contains(Path("after"))) << later.Errors.toStdString();
  EXPECT_TRUE(later.Errors.contains("after the profile \"Later\"")) << later.Errors.toStdString();
  EXPECT_TRUE(later.Errors.contains("\"kovra -exit force\" ends that wait"))
      << later.Errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("other-backup/note.txt")));

  EXPECT_EQ(Run({"-exit", "force"}), 0);
  ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(Path("after")));
  EXPECT_FALSE(SystemLog().contains("Profile run \"Other\""));
}

// Started under a soft limit of open files below its hard one (as a login
// gets 1024 under a hard limit of many thousands), the program raises its
// own limit to the hard one, and every program it starts gets the limit it
// was started with back: the program before the run (waited for), those
// after it (one through the command interpreter, one not waited for) and
// the desktop's launcher that opens a document after it (a stand-in
// xdg-open first on the path) each write what `ulimit -Sn` says; the one
// before also reads its parent's, the program's own.
TEST_F(RunProgramsTest, EveryProgramTheRunStartsGetsTheLimitOfOpenFilesTheProgramWasStartedWith) {
  constexpr rlim_t kSoft = 1024;
  rlim_t hardLimit = 0;
  const QStringList underLimit = testsupport::SoftLimitBelowHardPrefix(kSoft, &hardLimit);
  if (underLimit.isEmpty())
    KV_SKIP_OR_FAIL("the hard limit of open files is no higher than 1024");
  const QString hard = QString::number(hardLimit);

  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0B4}");
  File("source/letter.txt", "dear sir");
  profiles_ = QStringLiteral("[Limits]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                             "copymode=_SimpleCopy\r\n")
                  .arg(guid, Path("source/"), Path("backup/"));
  WriteProfiles();
  // Each writes its soft limit (and its parent's) under a name of its own
  // and gives the file its final name, so the test never reads half of it.
  const QString recorder = Path("bin/record-limit");
  File("bin/record-limit",
       "#!/bin/sh\n"
       "{ ulimit -Sn; awk '/^Max open files/ { print $4 }' /proc/$PPID/limits; } > \"$1.part\"\n"
       "mv \"$1.part\" \"$1\"\n");
  File("bin/xdg-open", QStringLiteral("#!/bin/sh\n"
                                      "{ ulimit -Sn; echo \"$1\"; } > '%1.part'\n"
                                      "mv '%1.part' '%1'\n")
                           .arg(Path("opened"))
                           .toUtf8());
  for (const QString &program : {recorder, Path("bin/xdg-open")})
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
  File("notes.txt", "to read after the run");
  const QString meta = Settings() + "profile-meta/" + guid;
  ASSERT_TRUE(
      WriteBytes(meta + "/2.rbp",
                 QStringLiteral("%1,\"%2\",0,-1,0,0\r\n").arg(recorder, Path("before")).toUtf8()));
  ASSERT_TRUE(
      WriteBytes(meta + "/3.rap",
                 QStringLiteral("cmd,/C ulimit -Sn > '%1.part' && mv '%1.part' '%1',0,0,-1,0,0\r\n"
                                "%2,\"%3\",0,0,0,0,0\r\n"
                                "%4,,0,0,0,0,0\r\n")
                     .arg(Path("interpreter"), recorder, Path("unwaited"), Path("notes.txt"))
                     .toUtf8()));

  QProcessEnvironment env = Environment();
  env.insert("PATH", Path("bin") + ":/usr/bin:/bin");
  QProcess program;
  const testsupport::TEndsInOrder guard{program};
  TProgramFixture::Prepare(program, QStringLiteral(KOVRA_MAIN_PROGRAM),
                           {"-runprofile", "Limits", "-nopreview", "-exit"}, env, underLimit);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start();
  ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
  EXPECT_EQ(program.exitCode(), 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(Path("backup/letter.txt")), "dear sir");

  const QString soft = QString::number(kSoft);
  const struct {
    const char *Started;
    QString Record;
  } started[] = {{"before the run, waited for", Path("before")},
                 {"after it, through the interpreter", Path("interpreter")},
                 {"after it, not waited for", Path("unwaited")},
                 {"the launcher of a document after it", Path("opened")}};
  for (const auto &s : started) {
    SCOPED_TRACE(s.Started);
    ASSERT_TRUE(testsupport::WaitForFile(s.Record)) << ExceptionsLog().toStdString();
    EXPECT_EQ(ReadText(s.Record).split('\n').value(0), soft);
  }
  EXPECT_EQ(ReadText(Path("before")).split('\n').value(1), hard) << "the program's own limit";
  EXPECT_EQ(ReadText(Path("opened")).split('\n').value(1), Path("notes.txt"));
}

} // namespace
