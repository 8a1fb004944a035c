// An installation of a staged update cut short in its renames (the updater
// killed) leaves new and old program files side by side. The built programs
// that find it complete it before anything else and go on at the new
// version: a program whose own file the update replaces goes on as the new
// file (here a script that records its start), the settings converter of
// the update runs as after an installation, and the update is recorded and
// cleaned up as the updater does it. A program that starts while an
// installation is at work waits for its lock instead.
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

  QTemporaryDir Dir;
  QMap<QString, QByteArray> Expected;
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
// starts then waits for it, and finds the update complete once the lock is
// let go; it installs nothing itself.
TEST_F(UnfinishedInstallationTest, AProgramWaitsForTheInstallationAtWork) {
  LeaveCutShort({{"docs/readme.txt", "new readme"}, {"lib/extra.so", "new extra"}});
  const int lock = ::open(QFile::encodeName(SettingsFolder() + "update.lock").constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);

  QProcess help;
  Start(help, "kovra-help", {"#loadHelpPage="});
  ASSERT_TRUE(help.waitForStarted());
  // The kernel lists a process that waits for a lock with an arrow before
  // its lock's line, which names the process.
  const auto waiting = [this] {
    for (const platform::TProcessEntry &process : Processes())
      for (const QByteArray &line : ReadFile("/proc/locks").split('\n'))
        if (line.contains("->") &&
            line.simplified().split(' ').contains(QByteArray::number(process.Pid)))
          return true;
    return false;
  };
  ASSERT_TRUE(
      testsupport::SpinUntil([&] { return waiting() || help.state() != QProcess::Running; }));
  ASSERT_TRUE(waiting()) << "the help viewer did not wait for the installation";

  // The installation at work finishes and lets go.
  ASSERT_TRUE(WriteFile(ProgramFolder() + "lib/extra.so", "installed by the installer at work"));
  QFile::remove(ProgramFolder() + "lib/extra.so.kvupdate-new");
  ASSERT_TRUE(QFile::remove(Mark()));
  ::close(lock);

  // Without a display the viewer then says it needs one, as any start does.
  EXPECT_EQ(StatusAtEnd(help), 1);
  EXPECT_EQ(QString::fromLocal8Bit(help.readAllStandardError()),
            "The help viewer needs a display to show its window: no display is set, or its X "
            "server refused the connection or did not answer.\n");
  EXPECT_EQ(ReadFile(ProgramFolder() + "lib/extra.so"), "installed by the installer at work");
  EXPECT_TRUE(QFileInfo::exists(Staging() + "lib/extra.so"));
}
