// A failure ends with a status that says so, in every program of the suite,
// and a line on the error output names what failed and why; the built
// programs run out of process.
//
// The answer to "--help" or "--version" that cannot be written (the
// standard output a full device) ends with 1. A save that fails by a cause
// the test sets (a file the program may read but not replace, a folder where
// a file is to go) ends with 1 and names the file and the cause. Under a low
// limit of open files, the main program's "-exit", the mail sender's report
// mode and the updater's installation each run once for every limit of a
// range that reaches from a start that cannot begin to one that has room
// for everything: whatever the limit, each ends by itself with 0 (it did
// all it was started for and said nothing) or with 1 (it names what it
// could not do), never by a signal. The inherited descriptors other than
// the three standard ones are closed in the child, so the range is the
// program's own.
#include "startup/qt_threads.h"
#include "support/hermetic_env.h"
#include "support/privileged.h"
#include "support/qstring_print.h"
#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

const QString kCause = QStringLiteral("Too many open files");

// How many descriptors past those a start wants free (kStartDescriptors,
// beside the three standard ones) give each program room for all it was
// started for.
constexpr int kRoomAfterStart = 8;

// The limits of open files the programs run under: from a start that cannot
// begin (below 4, `timeout` itself cannot load its library) to one that has
// room for everything, whatever the start-up wants.
std::vector<int> LimitsOfOpenFiles() {
  std::vector<int> limits;
  for (int limit = 4; limit <= static_cast<int>(kStartDescriptors) + 3 + kRoomAfterStart; ++limit)
    limits.push_back(limit);
  return limits;
}

// One run of a built program.
struct TRun {
  QString Root;
  int Limit = 0; // of open files; 0: the test's own
  std::unique_ptr<QProcess> Process;
  int Status = -1;
  QString Errors;
};

// Starts Program of Folder with Args in Root's hermetic folders; with a
// Limit, under that limit of open files, and with nothing open beyond the
// standard descriptors; with Full, the standard output is /dev/full.
void Start(TRun &Run, const QString &Folder, const QString &Program, const QStringList &Args,
           bool Full = false, const QStringList &Prefix = {}) {
  Run.Process = std::make_unique<QProcess>();
  QProcess &process = *Run.Process;
  process.setProcessEnvironment(testsupport::HermeticEnvironment(Run.Root));
  if (Full)
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
  const int limit = Run.Limit;
  if (limit > 0)
    process.setChildProcessModifier([limit] {
      // Descriptors closed on exec go anyway (the pipe that reports a
      // failed exec among them).
      for (int fd = 3; fd < 1024; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
          ::close(fd);
      }
      const rlimit files{rlim_t(limit), rlim_t(limit)};
      ::setrlimit(RLIMIT_NOFILE, &files);
    });
  process.start(QStringLiteral("/usr/bin/timeout"),
                QStringList{QStringLiteral("60")} + Prefix + QStringList{Folder + Program} + Args);
}

void Finish(TRun &Run) {
  QProcess &process = *Run.Process;
  if (process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit)
    Run.Status = process.exitCode();
  Run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
}

// The settings folder of a run's hermetic folders.
QString Settings(const TRun &Run) {
  return Run.Root + QStringLiteral("/config/Kovra/");
}

// Every line of an error output names a file not saved or a log not
// written, or the settings folder the start could not write to, each with
// the cause.
void ExpectOnlyNamedFailures(const TRun &Run) {
  const QStringList lines = Run.Errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_FALSE(lines.isEmpty()) << "ended with " << Run.Status << " and said nothing";
  bool folderLine = false;
  for (const QString &line : lines) {
    if (line.startsWith(QLatin1String("Error: This program can not write to the configuration "
                                      "directory"))) {
      folderLine = true;
      continue;
    }
    if (folderLine) {
      // The folder and its cause on the line after, then the dialogue's rest.
      if (line.contains(QLatin1String(" » "))) {
        EXPECT_TRUE(line.endsWith("(" + kCause + ")")) << line.toStdString();
      }
      continue;
    }
    const bool named = (line.startsWith(QLatin1String("The file ")) &&
                        line.contains(QLatin1String(" could not be saved"))) ||
                       (line.startsWith(QLatin1String("The log file ")) &&
                        line.contains(QLatin1String(" could not be written"))) ||
                       line.startsWith(QLatin1String("The update was not installed")) ||
                       line.startsWith(QLatin1String("This program cannot start: its limit of "
                                                     "open files leaves "));
    if (named && !line.startsWith(QLatin1String("The update")) &&
        !line.startsWith(QLatin1String("This program cannot start"))) {
      EXPECT_TRUE(line.endsWith(kCause + ".")) << line.toStdString();
    }
    // The refusal's text goes on over two more lines; the toolkit says
    // itself which of its plugins it could not open.
    if (!named && !line.contains(QLatin1String("is unchanged; you can check for updates")) &&
        !line.startsWith(QLatin1String("qt.")))
      ADD_FAILURE() << "an unexpected line: " << line.toStdString();
  }
}

} // namespace

TEST(FailureStatus, AnAnswerThatCannotBeWrittenEndsWithOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<TRun> runs;
  std::vector<QString> names;
  for (const char *program :
       {"kovra", "kovra-send-mail", "kovra-updater", "kovra-help", "kvsettingsconverter"})
    for (const char *argument : {"--help", "--version"}) {
      TRun &run = runs.emplace_back();
      run.Root = dir.filePath(QStringLiteral("%1%2").arg(QLatin1String(program), argument));
      names.push_back(QStringLiteral("%1 %2").arg(QLatin1String(program), argument));
      Start(run, QStringLiteral(KOVRA_PROGRAM_FOLDER), program, {argument}, true);
    }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(names[i].toStdString());
    Finish(runs[i]);
    EXPECT_EQ(runs[i].Status, 1);
    EXPECT_EQ(runs[i].Errors, "The answer could not be written to the standard output (No space "
                              "left on device).\n");
  }
}

// The programs' work under every limit of open files of a range that
// reaches from a start that cannot begin to one that has room for
// everything: whatever the limit, a program ends by itself, never by a
// signal (the toolkit aborts where it cannot make a thread's event loop),
// and a run that ends with 0 did all it was started for and said nothing,
// while one that did not ends with 1 and names each file it could not save
// and the cause. Which limit makes which step fail is the machine's and the
// moment's: nothing here counts on one.
TEST(FailureStatus, UnderALowLimitOfOpenFilesEveryProgramEndsWithItsStatus) {
  const struct {
    const char *Program;
    QStringList Arguments;
    QByteArray Settings;
    QByteArray Profiles;
    // What "settings.dat" holds after a run that did its work.
    QString Saved;
  } programs[] = {
      {"kovra",
       {"-exit"},
       "[settings]\r\nlanguage=1\r\n",
       "[Daily]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0C1}\r\n",
       "correctshutdown=1"},
      {"kovra-send-mail",
       {"-sendreport"},
       "[settings]\r\nlanguage=1\r\n[mail]\r\nnotenabled=1\r\n"
       "emailreportprofilelist=Daily\r\nemailreportcopycount=3\r\n",
       {},
       "emailreportcopycount=0"},
  };
  for (const auto &program : programs) {
    SCOPED_TRACE(program.Program);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<TRun> runs;
    for (const int limit : LimitsOfOpenFiles()) {
      TRun &run = runs.emplace_back();
      run.Root = dir.filePath(QStringLiteral("limit-%1").arg(limit));
      run.Limit = limit;
      ASSERT_TRUE(QDir().mkpath(Settings(run)));
      ASSERT_TRUE(WriteFile(Settings(run) + "settings.dat", program.Settings));
      if (!program.Profiles.isEmpty()) {
        ASSERT_TRUE(WriteFile(Settings(run) + "profiles.dat", program.Profiles));
      }
      Start(run, QStringLiteral(KOVRA_PROGRAM_FOLDER), program.Program, program.Arguments);
    }
    bool clean = false;
    for (TRun &run : runs) {
      SCOPED_TRACE(testing::Message() << "a limit of " << run.Limit << " open files");
      Finish(run);
      // `timeout` ends with 128 and the signal's number where the program
      // was ended by one (134: an abort), and with 124 where it hung.
      ASSERT_TRUE(run.Status == 0 || run.Status == 1)
          << "ended with " << run.Status << ": " << run.Errors.toStdString();
      if (run.Status == 0) {
        clean = true;
        EXPECT_EQ(run.Errors, QString());
        EXPECT_TRUE(ReadFile(Settings(run) + "settings.dat").contains(program.Saved.toUtf8()))
            << "ended with 0 without saving its settings";
        continue;
      }
      EXPECT_EQ(run.Status, 1);
      ExpectOnlyNamedFailures(run);
    }
    EXPECT_TRUE(clean) << "no limit of the range let the program do its work";
  }
}

// A save of "settings.dat" that fails, by a cause the test sets: the
// settings folder is open to everyone and sticky, and the file there is
// root's, so the program, run as another user, reads the file and may make
// files in the folder but cannot put its save in the file's place. The
// main program's "-exit" writes "correctshutdown=1" at its close; the mail
// sender's report mode with a report due that it cannot send (no
// recipient) takes the report, emptying its keys. Each says which file it
// could not save and why, and ends with 1; the file stays as it was.
TEST(FailureStatus, ASaveOfTheSettingsThatFailsEndsWithOne) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("needs root to run the programs as another user");
  const struct {
    const char *Program;
    QStringList Arguments;
    QByteArray Settings;
    QByteArray Profiles;
  } programs[] = {
      {"kovra",
       {"-exit"},
       "[settings]\r\nlanguage=1\r\n",
       "[Daily]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0C1}\r\n"},
      {"kovra-send-mail",
       {"-sendreport"},
       "[settings]\r\nlanguage=1\r\n[mail]\r\nnotenabled=1\r\n"
       "emailreportprofilelist=Daily\r\nemailreportcopycount=3\r\n",
       {}},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  std::vector<TRun> runs;
  for (const auto &program : programs) {
    TRun &run = runs.emplace_back();
    run.Root = dir.filePath(QLatin1String(program.Program));
    ASSERT_TRUE(QDir().mkpath(Settings(run)));
    ASSERT_TRUE(WriteFile(Settings(run) + "settings.dat", program.Settings));
    if (!program.Profiles.isEmpty()) {
      ASSERT_TRUE(WriteFile(Settings(run) + "profiles.dat", program.Profiles));
    }
    testsupport::HermeticEnvironment(run.Root);
    for (const char *mine : {"home", "data", "run"})
      ASSERT_EQ(::chown(QFile::encodeName(run.Root + "/" + mine).constData(), 65534, 65534), 0);
    for (const QString &open : {run.Root, run.Root + "/config"})
      ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Settings(run)).constData(), 01777), 0);
    for (const char *file : {"settings.dat", "profiles.dat"})
      ::chmod(QFile::encodeName(Settings(run) + file).constData(), 0644);
    Start(run, QStringLiteral(KOVRA_PROGRAM_FOLDER), program.Program, program.Arguments, false,
          {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    TRun &run = runs[i];
    SCOPED_TRACE(programs[i].Program);
    Finish(run);
    EXPECT_EQ(run.Status, 1) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(
        QStringLiteral("The file %1settings.dat could not be saved, the previous one is kept: "
                       "Error code #1: Operation not permitted.\n")
            .arg(Settings(run))))
        << run.Errors.toStdString();
    EXPECT_EQ(ReadFile(Settings(run) + "settings.dat"), programs[i].Settings);
  }
}

// The updater started by hand ("-startupdater") on a staged update of one
// file, in a portable program folder of its own: where it installs it,
// it ends with 0; where a copy into the program folder fails, the program
// files stay as they were, and it says why and ends with 1. It runs under
// each limit of open files of a range, and once where the program folder
// holds a file where the update's folder is to go, which no limit changes.
TEST(FailureStatus, TheUpdaterEndsWithOneWhereItLeftTheUpdateOut) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString built = QStringLiteral(KOVRA_PROGRAM_FOLDER) + "kovra-updater";
  std::vector<TRun> runs;
  // Limit 0: the test's own limit, and the file in the way.
  std::vector<int> limits{0};
  for (const int limit : LimitsOfOpenFiles())
    limits.push_back(limit);
  for (const int limit : limits) {
    TRun &run = runs.emplace_back();
    run.Root = dir.filePath(QStringLiteral("limit-%1").arg(limit));
    run.Limit = limit;
    const QString program = run.Root + "/program/";
    const QString staging = run.Root + "/stage/~kvTemp-Ab3dE6gH.x1Z/";
    ASSERT_TRUE(QDir().mkpath(program + "Kovra"));
    ASSERT_TRUE(QDir().mkpath(staging + "docs"));
    ASSERT_EQ(::chmod(QFile::encodeName(staging).constData(), 0700), 0);
    ASSERT_TRUE(QFile::copy(built, program + "kovra-updater"));
    ASSERT_TRUE(QFile::setPermissions(program + "kovra-updater", QFile::permissions(built)));
    ASSERT_TRUE(WriteFile(program + "portable", "\r\n"));
    if (limit == 0) {
      ASSERT_TRUE(WriteFile(program + "docs", "not a folder"));
    }
    ASSERT_TRUE(WriteFile(staging + "docs/readme.txt", "new readme"));
    // The list's digest: MD5 over the file's MD5 in hexadecimal.
    const QByteArray md5 = QCryptographicHash::hash("new readme", QCryptographicHash::Md5).toHex();
    ASSERT_TRUE(WriteFile(staging + "files_to_update.txt",
                          "docs/readme.txt," +
                              QCryptographicHash::hash(md5, QCryptographicHash::Md5).toHex()));
    ASSERT_TRUE(WriteFile(
        program + "Kovra/settings.dat",
        QStringLiteral("[settings]\r\n[update]\r\nupdatefilespath=%1\r\n").arg(staging).toUtf8()));
    Start(run, program, "kovra-updater", {"-startupdater"});
  }
  bool clean = false;
  for (TRun &run : runs) {
    SCOPED_TRACE(testing::Message() << "a limit of " << run.Limit << " open files");
    Finish(run);
    ASSERT_TRUE(run.Status == 0 || run.Status == 1)
        << "ended with " << run.Status << ": " << run.Errors.toStdString();
    const QString installed = run.Root + "/program/docs/readme.txt";
    if (run.Status == 0) {
      ASSERT_NE(run.Limit, 0) << "ended with 0 with a file in the update's way";
      clean = true;
      EXPECT_EQ(run.Errors, QString());
      EXPECT_EQ(ReadFile(installed), "new readme") << "ended with 0 without installing";
      continue;
    }
    ExpectOnlyNamedFailures(run);
    EXPECT_FALSE(QFile::exists(installed));
    if (run.Limit == 0) {
      EXPECT_TRUE(run.Errors.contains(
          QStringLiteral("The update was not installed: the program folder could not be "
                         "written.")))
          << run.Errors.toStdString();
      EXPECT_EQ(ReadFile(run.Root + "/program/docs"), "not a folder");
    }
  }
  EXPECT_TRUE(clean) << "no limit of the range let the updater do its work";
}
