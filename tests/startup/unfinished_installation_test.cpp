// An installation of a staged update cut short in its renames (the updater
// killed) leaves new and old program files side by side. The built programs
// that find it complete it before anything else and go on at the new
// version: a program whose own file the update replaces goes on as the new
// file (here a script that records its start), the settings converter of
// the update runs as after an installation, and the update is recorded and
// cleaned up as the updater does it. A program that starts while an
// installation is at work waits for its lock instead, says so, and gives up
// after a while.
#include "platform/process_list.h"
#include "shared/ini_file.h"
#include "shared/update_staging.h"
#include "support/hermetic_program.h"
#include "support/qstring_print.h"
#include "support/test_files.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class UnfinishedInstallationTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(testsupport::MakeHermeticFolders(Dir.path()));
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    ASSERT_TRUE(WriteFile(ProgramFolder() + "portable", "\r\n"));
    InstallBuiltPrograms();
  }

  // The built programs, in place of whatever an update left there.
  void InstallBuiltPrograms() {
    for (const char *program : {"kovra-help", "kvsettingsconverter", "kovra-send-mail"}) {
      const QString built = QStringLiteral(KOVRA_PROGRAM_FOLDER) + program;
      QFile::remove(ProgramFolder() + program);
      ASSERT_TRUE(QFile::copy(built, ProgramFolder() + program));
      ASSERT_TRUE(QFile::setPermissions(ProgramFolder() + program, QFile::permissions(built)));
    }
  }

  QString Path(const QString &Relative) const { return Dir.path() + '/' + Relative; }
  QString ProgramFolder() const { return Path("program/"); }
  QString SettingsFolder() const { return ProgramFolder() + "Kovra/"; }
  QString SettingsFile() const { return SettingsFolder() + "settings.dat"; }
  QString Staging() const { return Path("stage/~kvTemp-Ab3dE6gH.x1Z/"); }
  QString Mark() const { return ProgramFolder() + ".kvupdate-installing"; }
  QString Record(const QString &Name) const { return Path("started-" + Name); }

  // A program that records each of its starts with its arguments.
  QByteArray Recorder(const QString &Name) const {
    return QStringLiteral("#!/bin/sh\necho \"started $*\" >> '%1'\n").arg(Record(Name)).toUtf8();
  }

  // The update (name and new content, old content where a file was there)
  // as an updater leaves it when it was killed after renaming the first
  // file: that one is new, every other has its complete new copy beside it,
  // the staged copies and the key are all still there, and the mark names
  // the settings file.
  void LeaveCutShort(const QList<std::pair<QString, QByteArray>> &Update) {
    ASSERT_TRUE(QDir().mkpath(Staging()));
    ASSERT_EQ(::chmod(QFile::encodeName(Staging()).constData(), 0700), 0);
    Expected.clear();
    QStringList lines;
    bool first = true;
    for (const auto &[name, content] : Update) {
      ASSERT_TRUE(WriteFile(Staging() + name, content));
      QFile::setPermissions(Staging() + name,
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      lines << name + "," + UpdateStaging::CheckDigest(Staging() + name);
      const QString target = ProgramFolder() + name;
      ASSERT_TRUE(WriteFile(first ? target : target + ".kvupdate-new", content));
      QFile::setPermissions(first ? target : target + ".kvupdate-new",
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      if (!first && !QFileInfo::exists(target)) {
        ASSERT_TRUE(WriteFile(target, "old " + name.toUtf8()));
      }
      first = false;
      Expected[name] = content;
    }
    ASSERT_TRUE(WriteFile(Staging() + "files_to_update.txt", UpdateStaging::ListText(lines)));
    ASSERT_TRUE(
        WriteFile(SettingsFile(),
                  QStringLiteral("[update]\r\nupdatefilespath=%1\r\n").arg(Staging()).toUtf8()));
    ASSERT_TRUE(WriteFile(Mark(), SettingsFile().toUtf8()));
    ASSERT_TRUE(QFile::setPermissions(Mark(), QFile::ReadOwner | QFile::WriteOwner));
  }

  // Started without a display, under `timeout`.
  void Start(QProcess &Process, const QString &Program, const QStringList &Arguments) {
    QProcessEnvironment env = testsupport::HermeticEnvironment(Dir.path());
    env.remove("QT_QPA_PLATFORM");
    testsupport::PrepareProgram(Process, env, ProgramFolder() + Program, Arguments);
    Process.setProcessChannelMode(QProcess::SeparateChannels);
    Process.start();
  }
  static int StatusAtEnd(QProcess &Process) {
    if (!Process.waitForFinished(testsupport::kWaitLimitMs))
      return -1;
    return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
  }

  // The update is in place, recorded and gone from the staging folder.
  void ExpectCompleted() {
    for (auto it = Expected.cbegin(); it != Expected.cend(); ++it) {
      EXPECT_EQ(ReadFile(ProgramFolder() + it.key()), it.value()) << it.key().toStdString();
      EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + it.key() + ".kvupdate-new"));
    }
    EXPECT_FALSE(QFileInfo::exists(Mark()));
    EXPECT_FALSE(QFileInfo::exists(Staging()));
    const TMemIniFile settings(SettingsFile(), true);
    EXPECT_FALSE(settings.ValueExists("update", "updatefilespath"));
    EXPECT_TRUE(settings.ValueExists("update", "LI"));
  }
  QList<platform::TProcessEntry> Processes() const {
    const QString folder = QFileInfo(ProgramFolder()).canonicalFilePath() + '/';
    QList<platform::TProcessEntry> running;
    for (const platform::TProcessEntry &process : platform::ListUserProcesses())
      if (process.ExePath.startsWith(folder))
        running << process;
    return running;
  }
  QStringList ProgramsRunning() const {
    QStringList running;
    for (const platform::TProcessEntry &process : Processes())
      running << process.ExePath;
    return running;
  }

  // Holds the installation lock as an installation at work does; -1 when
  // it could not be had.
  int HoldInstallLock() const {
    const int lock = ::open(QFile::encodeName(SettingsFolder() + "update.lock").constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0 && ::flock(lock, LOCK_EX) != 0) {
      ::close(lock);
      return -1;
    }
    return lock;
  }
  QString WaitingLine() const {
    return QStringLiteral("Another program of Kovra Rizero is installing an update (it holds "
                          "\"%1update.lock\"); this program waits for it to end, at most 30 "
                          "seconds.")
        .arg(SettingsFolder());
  }
  // Reads the error output into ErrorOutput until it holds Text, or the
  // process ended.
  bool WaitForErrorLine(QProcess &Process, const QString &Text) {
    Process.setReadChannel(QProcess::StandardError);
    while (!ErrorOutput.contains(Text)) {
      if (!Process.waitForReadyRead(testsupport::kWaitLimitMs))
        return false;
      ErrorOutput += QString::fromLocal8Bit(Process.readAllStandardError());
    }
    return true;
  }

  static inline const QString kHelpLine =
      "The help viewer needs a display to show its window: no display is set, or its X server "
      "refused the connection or did not answer.\n";
  static inline const QString kMailLine = "The e-mail settings window needs a display; without "
                                          "one, only \"-sendreport\" can be used.\n";

  QTemporaryDir Dir;
  QMap<QString, QByteArray> Expected;
  QString ErrorOutput;
};

} // namespace

// Each program that can find the mark: the help viewer and the converter,
// whose own files the update replaces (the help viewer also runs the
// update's converter first), and the mail sender's report mode, which goes
// on by itself afterwards.
TEST_F(UnfinishedInstallationTest, EveryProgramCompletesItFirst) {
  struct Case {
    const char *Program;
    QStringList Arguments;
    QStringList Updated;
    // Each recorder's starts, in the end.
    QMap<QString, QByteArray> Starts;
  };
  const Case cases[] = {
      {"kovra-help",
       {"#loadHelpPage=intro"},
       {"docs/readme.txt", "kovra-help", "kvsettingsconverter", "lib/extra.so"},
       {{"kovra-help", "started #loadHelpPage=intro\n"}, {"kvsettingsconverter", "started \n"}}},
      {"kvsettingsconverter",
       {},
       {"docs/readme.txt", "kvsettingsconverter"},
       {{"kvsettingsconverter", "started \n"}}},
      {"kovra-send-mail", {"-sendreport"}, {"lib/extra.so", "docs/readme.txt"}, {}},
  };
  int round = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Program);
    InstallBuiltPrograms();
    QList<std::pair<QString, QByteArray>> update;
    for (const QString &name : c.Updated) {
      const bool program = !name.contains('/');
      update.append({name, program ? Recorder(name)
                                   : QStringLiteral("new %1 %2").arg(name).arg(round).toUtf8()});
    }
    LeaveCutShort(update);
    QProcess process;
    Start(process, c.Program, c.Arguments);
    EXPECT_EQ(StatusAtEnd(process), 0) << process.readAllStandardError().toStdString();
    ExpectCompleted();
    for (const QString &name :
         {QStringLiteral("kovra-help"), QStringLiteral("kvsettingsconverter")})
      EXPECT_EQ(ReadFile(Record(name)), c.Starts.value(name)) << name.toStdString();
    EXPECT_EQ(ProgramsRunning(), QStringList());
    for (const QString &name : c.Starts.keys())
      QFile::remove(Record(name));
    ++round;
  }
}

// An installation at work holds its lock while it renames: a program that
// starts then says that it waits for it, and finds the update complete once
// the lock is let go; it installs nothing itself.
TEST_F(UnfinishedInstallationTest, AProgramWaitsForTheInstallationAtWork) {
  LeaveCutShort({{"docs/readme.txt", "new readme"}, {"lib/extra.so", "new extra"}});
  const int lock = HoldInstallLock();
  ASSERT_GE(lock, 0);

  QProcess help;
  Start(help, "kovra-help", {"#loadHelpPage="});
  ASSERT_TRUE(WaitForErrorLine(help, WaitingLine())) << "the help viewer did not say it waits";

  // The installation at work finishes and lets go.
  ASSERT_TRUE(WriteFile(ProgramFolder() + "lib/extra.so", "installed by the installer at work"));
  QFile::remove(ProgramFolder() + "lib/extra.so.kvupdate-new");
  ASSERT_TRUE(QFile::remove(Mark()));
  ::close(lock);

  // Without a display the viewer then says it needs one, as any start does.
  EXPECT_EQ(StatusAtEnd(help), 1);
  EXPECT_EQ(ErrorOutput + QString::fromLocal8Bit(help.readAllStandardError()),
            WaitingLine() + "\n" + kHelpLine);
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), "installed by the installer at work");
  EXPECT_TRUE(QFileInfo::exists(Staging() + "lib/extra.so"));
}

// An installation whose lock is never let go (a hung installer, another
// machine's on a shared folder): each of the five programs, started at
// once, says that it waits, gives up at its limit, says so and ends with
// 1, installing nothing and starting nothing. The lock's holder is this
// test, which never lets go.
TEST_F(UnfinishedInstallationTest, EveryStartGivesUpOnAnInstallationThatDoesNotEnd) {
  for (const char *program : {"kovra", "kovra-updater"}) {
    const QString built = QStringLiteral(KOVRA_PROGRAM_FOLDER) + program;
    ASSERT_TRUE(QFile::copy(built, ProgramFolder() + program));
    ASSERT_TRUE(QFile::setPermissions(ProgramFolder() + program, QFile::permissions(built)));
  }
  LeaveCutShort({{"docs/readme.txt", "new readme"}, {"lib/extra.so", "new extra"}});
  const int lock = HoldInstallLock();
  ASSERT_GE(lock, 0);
  const struct {
    const char *Program;
    QStringList Arguments;
  } programs[] = {
      {"kovra-help", {"#loadHelpPage="}},
      {"kvsettingsconverter", {}},
      {"kovra", {"-runprofile", "Nightly", "-exit"}},
      {"kovra-send-mail", {"-sendreport"}},
      {"kovra-updater", {"-startupdater"}},
  };
  std::vector<std::unique_ptr<QProcess>> running;
  for (const auto &p : programs) {
    running.push_back(std::make_unique<QProcess>());
    Start(*running.back(), p.Program, p.Arguments);
  }
  for (size_t i = 0; i < running.size(); ++i) {
    SCOPED_TRACE(programs[i].Program);
    EXPECT_EQ(StatusAtEnd(*running[i]), 1);
    EXPECT_EQ(QString::fromLocal8Bit(running[i]->readAllStandardError()),
              WaitingLine() + "\nThe installation of an update did not end within 30 seconds; "
                              "this program does not start while it goes on. Start it again once "
                              "the installation has ended.\n");
  }
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), "old lib/extra.so");
  EXPECT_TRUE(QFileInfo::exists(Mark()));
  EXPECT_EQ(ProgramsRunning(), QStringList());
  ::close(lock);
}

// The update's settings converter runs before the program goes on; one
// that is still at work after a moment is named on the error output while
// the start waits for it (here it waits for a FIFO the test then opens),
// and the start goes on once it has ended.
TEST_F(UnfinishedInstallationTest, AStartSaysThatItWaitsForTheConverter) {
  const QString fifo = Path("converter-fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  LeaveCutShort({{"kvsettingsconverter",
                  QStringLiteral("#!/bin/sh\ncat '%1' > /dev/null\n").arg(fifo).toUtf8()},
                 {"docs/readme.txt", "new readme"}});
  QProcess help;
  Start(help, "kovra-help", {"#loadHelpPage="});
  ASSERT_TRUE(WaitForErrorLine(help, "The settings converter (process "));
  EXPECT_TRUE(
      ErrorOutput.endsWith(") has not ended yet; this program waits for it, at most 60 seconds.\n"))
      << ErrorOutput.toStdString();
  const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ::close(writer);
  EXPECT_EQ(StatusAtEnd(help), 1);
  EXPECT_EQ(QString::fromLocal8Bit(help.readAllStandardError()), kHelpLine);
  ExpectCompleted();
}

// A program that is nothing but a window completes the installation
// first, also without a display, and then says that it needs one: where
// the update replaced its own file, the new file goes on in the same
// process and says it.
TEST_F(UnfinishedInstallationTest, AWindowProgramCompletesItAndSaysItNeedsADisplay) {
  const struct {
    const char *Program;
    QStringList Arguments;
    bool Replaced;
    QString Line;
  } cases[] = {
      {"kovra-help", {"#loadHelpPage=intro"}, true, kHelpLine},
      {"kovra-send-mail", {}, true, kMailLine},
      {"kovra-send-mail", {}, false, kMailLine},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Program) + (c.Replaced ? " replaced" : ""));
    InstallBuiltPrograms();
    QList<std::pair<QString, QByteArray>> update = {{"docs/readme.txt", "new readme"}};
    // Not first: its new copy lies beside it, the installation renames it
    // over the file that runs.
    if (c.Replaced)
      update.append({c.Program, ReadFile(QStringLiteral(KOVRA_PROGRAM_FOLDER) + c.Program)});
    LeaveCutShort(update);
    QProcess process;
    Start(process, c.Program, c.Arguments);
    EXPECT_EQ(StatusAtEnd(process), 1);
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()), c.Line);
    ExpectCompleted();
    EXPECT_EQ(ProgramsRunning(), QStringList());
  }
}
