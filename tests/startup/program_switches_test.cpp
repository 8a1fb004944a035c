// Every built program knows its own switches: a word it does not take (a
// switch it does not know, a word that begins with a dash of formatted
// text, a word that follows no switch where the program takes none) ends
// it with status 2 and one line that names the word, before it does
// anything; the lines its callers give it run. Without a display, on the
// offscreen platform the test names.
#include "support/hermetic_env.h"
#include "support/qstring_print.h"
#include "support/wait_for.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TLine {
  const char *Program;
  QStringList Arguments;
  int Status;
  // The whole error output, or the start of its one line where Refused.
  QString Said;
  bool Refused = false;
};

TEST(ProgramSwitches, EachProgramRefusesWordsItDoesNotTakeAndRunsItsCallersLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString dash = QString(QChar(0x2014));
  const QString nothingToInstall =
      "No update is staged, so there is nothing to install; without a display the main program "
      "is not started either.\n";
  const TLine lines[] = {
      // The refused words, each named.
      {"kovra-updater", {"--bogus-option"}, 2, "Error: \"--bogus-option\" is not a switch", true},
      {"kovra-updater", {"-startupdatr"}, 2, "Error: \"-startupdatr\" is not a switch", true},
      {"kovra-updater",
       {dash + "startupdater"},
       2,
       "Error: \"" + dash + "startupdater\" begins with \"" + dash + "\"",
       true},
      {"kovra-updater", {"source_helper", "extra"}, 2, "Error: \"extra\" follows no switch", true},
      {"kvsettingsconverter",
       {"--bogus-option"},
       2,
       "Error: \"--bogus-option\" is not a switch",
       true},
      {"kvsettingsconverter", {"-convert"}, 2, "Error: \"-convert\" is not a switch", true},
      {"kvsettingsconverter", {"convert"}, 2, "Error: \"convert\" follows no switch", true},
      {"kovra-send-mail", {"-sendreprot"}, 2, "Error: \"-sendreprot\" is not a switch", true},
      {"kovra-send-mail",
       {dash + "sendreport"},
       2,
       "Error: \"" + dash + "sendreport\" begins with \"" + dash + "\"",
       true},
      {"kovra-help", {"--bogus-option"}, 2, "Error: \"--bogus-option\" is not a switch", true},
      {"kovra", {"--bogus-option"}, 2, "Error: \"--bogus-option\" is not a switch", true},
      // What the suite's callers give them: the main program's hand-over
      // to the updater (a start without a command line) and the outside
      // starter's mark, the updater's start of the converter, the report
      // mode, the help viewer's page (it needs a display, which the
      // offscreen platform is not).
      {"kovra-updater", {"-startupdater"}, 0, nothingToInstall},
      {"kovra-updater", {"--startupdater"}, 0, nothingToInstall},
      {"kovra-updater", {"source_helper"}, 0, nothingToInstall},
      {"kvsettingsconverter", {}, 0, ""},
      {"kovra-send-mail", {"-sendreport"}, 0, ""},
      {"kovra-send-mail", {"--sendreport"}, 0, ""},
      {"kovra-help",
       {"#loadHelpPage=intro"},
       1,
       "The help viewer needs a display to show its window: no display is set, or its X server "
       "refused the connection or did not answer.\n"},
  };
  struct TRunning {
    const TLine *Line;
    QString Root;
    std::unique_ptr<QProcess> Process;
  };
  std::vector<TRunning> runs;
  for (const TLine &line : lines) {
    const QString root = dir.filePath(QString::number(runs.size()));
    QProcessEnvironment env = testsupport::HermeticEnvironment(root);
    // Not a first start: no question about the settings folder.
    EXPECT_TRUE(QDir().mkpath(root + "/config/Kovra"));
    // Each program alone in its folder, so it starts nothing else.
    const QString folder = root + "/program/";
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(
        QFile::copy(QStringLiteral(KOVRA_PROGRAM_FOLDER) + line.Program, folder + line.Program));
    QFile(folder + line.Program)
        .setPermissions(QFile::permissions(QStringLiteral(KOVRA_PROGRAM_FOLDER) + line.Program));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(root);
    process->start("/usr/bin/timeout", QStringList{"120", folder + line.Program} + line.Arguments);
    runs.push_back({&line, root, std::move(process)});
  }
  for (TRunning &run : runs) {
    const TLine &line = *run.Line;
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(line.Program, line.Arguments.join(' ')).toStdString());
    ASSERT_TRUE(run.Process->waitForFinished(testsupport::kWaitLimitMs));
    EXPECT_EQ(run.Process->exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(run.Process->readAllStandardError());
    EXPECT_EQ(run.Process->exitCode(), line.Status) << errors.toStdString();
    if (!line.Refused) {
      EXPECT_EQ(errors, line.Said);
      continue;
    }
    EXPECT_TRUE(errors.startsWith(line.Said)) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith(QStringLiteral(" Nothing was done. \"%1 --help\" lists the "
                                               "switches.\n")
                                    .arg(line.Program)))
        << errors.toStdString();
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    // Nothing was done: no file in the settings folder.
    EXPECT_EQ(QDir(run.Root + "/config/Kovra").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList())
        << "the program wrote settings";
  }
}

} // namespace
