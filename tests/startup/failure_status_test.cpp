// A failure ends with a status that says so, in every program of the suite,
// and a line on the error output names what failed and why; the built
// programs run out of process.
//
// The answer to "--help" or "--version" that cannot be written (the
// standard output a full device) ends with 1. Under a low limit of open
// files, the main program's "-exit", the mail sender's report mode and the
// updater's installation each run once for every limit of a range that
// reaches from a start that cannot begin to one that has room for
// everything: whatever the limit, a run that ends with 0 did all it was
// started for and said nothing, and one that did not ends with 1 and names
// each file it could not save (and the cause, "Too many open files"). Some
// limit of each range makes the program fail at its last save: that is the
// case that ended with 0 and said nothing. The inherited descriptors other
// than the three standard ones are closed in the child, so the range is
// the program's own. Each range begins where the program's start runs at
// all: below it the toolkit's own start aborts, and the main program takes
// its single-instance lock, which it cannot open, for another instance's
// and tries it again for a minute.
#include "support/hermetic_env.h"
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
           bool Full = false) {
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
                QStringList{QStringLiteral("60"), Folder + Program} + Args);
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
                       line.startsWith(QLatin1String("The update was not installed"));
    if (named && !line.startsWith(QLatin1String("The update"))) {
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

// The main program's "-exit" and the mail sender's report mode, each under
// every limit of its range. A close of "-exit" that saves "settings.dat"
// writes "correctshutdown=1" there; the report mode with a report due that
// it cannot send (no recipient) takes the report, emptying its keys there.
// A run that could not save the file ends with 1 and names it.
TEST(FailureStatus, ASaveOfTheSettingsThatFailsEndsWithOne) {
  const struct {
    const char *Program;
    QStringList Arguments;
    int LastLimit;
    QByteArray Settings;
    QByteArray Profiles;
    // What "settings.dat" holds after a run that did its work.
    QString Saved;
  } programs[] = {
      {"kovra",
       {"-exit"},
       26,
       "[settings]\r\nlanguage=1\r\n",
       "[Daily]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0C1}\r\n",
       "correctshutdown=1"},
      {"kovra-send-mail",
       {"-sendreport"},
       20,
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
    for (int limit = 8; limit <= program.LastLimit; ++limit) {
      TRun &run = runs.emplace_back();
      run.Root = dir.filePath(QStringLiteral("limit-%1").arg(limit));
      run.Limit = limit;
      ASSERT_TRUE(QDir().mkpath(Settings(run)));
      ASSERT_TRUE(WriteFile(Settings(run) + "settings.dat", program.Settings));
      if (!program.Profiles.isEmpty())
        ASSERT_TRUE(WriteFile(Settings(run) + "profiles.dat", program.Profiles));
      Start(run, QStringLiteral(KOVRA_PROGRAM_FOLDER), program.Program, program.Arguments);
    }
    bool settingsNotSaved = false;
    bool clean = false;
    for (TRun &run : runs) {
      SCOPED_TRACE(testing::Message() << "a limit of " << run.Limit << " open files");
      Finish(run);
      if (run.Status == 0) {
        clean = true;
        EXPECT_EQ(run.Errors, QString());
        EXPECT_TRUE(ReadFile(Settings(run) + "settings.dat").contains(program.Saved.toUtf8()))
            << "ended with 0 without saving its settings";
        continue;
      }
      EXPECT_EQ(run.Status, 1);
      ExpectOnlyNamedFailures(run);
      settingsNotSaved =
          settingsNotSaved ||
          run.Errors.contains(
              QStringLiteral("The file %1settings.dat could not be saved, the previous one is "
                             "kept: ")
                  .arg(Settings(run)));
    }
    EXPECT_TRUE(settingsNotSaved) << "no limit of the range failed the save";
    EXPECT_TRUE(clean) << "no limit of the range let the program do its work";
  }
}

// The updater started by hand ("-startupdater") on a staged update of one
// file, in a portable program folder of its own: where it installs it,
// it ends with 0; where a copy into the program folder fails, the program
// files stay as they were, and it says why and ends with 1.
TEST(FailureStatus, TheUpdaterEndsWithOneWhereItLeftTheUpdateOut) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString built = QStringLiteral(KOVRA_PROGRAM_FOLDER) + "kovra-updater";
  std::vector<TRun> runs;
  for (int limit = 8; limit <= 16; ++limit) {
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
  bool leftOut = false;
  bool clean = false;
  for (TRun &run : runs) {
    SCOPED_TRACE(testing::Message() << "a limit of " << run.Limit << " open files");
    Finish(run);
    const QString installed = run.Root + "/program/docs/readme.txt";
    if (run.Status == 0) {
      clean = true;
      EXPECT_EQ(run.Errors, QString());
      EXPECT_EQ(ReadFile(installed), "new readme") << "ended with 0 without installing";
      continue;
    }
    EXPECT_EQ(run.Status, 1);
    ExpectOnlyNamedFailures(run);
    EXPECT_FALSE(QFile::exists(installed));
    leftOut = leftOut || run.Errors.contains(QStringLiteral("The update was not installed: the "
                                                            "program folder could not be "
                                                            "written."));
  }
  EXPECT_TRUE(leftOut) << "no limit of the range made a copy into the program folder fail";
  EXPECT_TRUE(clean) << "no limit of the range let the updater do its work";
}
