// Every built program answers "--help" (and "-h") with its usage and
// "--version" with its version on the standard output and ends with 0, at
// once: no display is looked for (the DISPLAY set here is a socket that
// takes the connection and never answers, which a display check would wait
// for and name), nothing is written; the main program stays no instance.
#include "support/hermetic_env.h"
#include "support/qstring_print.h"
#include "support/wait_for.h"
#include "support/x_servers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Runs five programs with three arguments each. The first loop starts all fifteen processes and
// the second collects them, so they run side by side. Each has its own root folder, named after
// program and argument, and both loops must build that name alike. They share one fake X server,
// which is asked for connections only after the last process has ended.
TEST(UsageAnswer, EveryProgramAnswersHelpAndVersionAndEnds) {
  testsupport::TFakeXServer silent;
  ASSERT_TRUE(silent.ListenLocal());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString version = QStringLiteral(KOVRA_TEST_FILE_VERSION);
  const QString copyright = QStringLiteral(KOVRA_TEST_LEGAL_COPYRIGHT);
  const struct {
    const char *Program;
    const char *Usage;
  } programs[] = {
      {"kovra", "Usage: kovra [command]\n\nStarts Kovra Rizero, or hands the command to the "},
      {"kovra-send-mail", "Usage: kovra-send-mail [-sendreport]\n\nWithout an argument, "},
      {"kovra-updater", "Usage: kovra-updater [source_helper]\n\nInstalls "},
      {"kovra-help", "Usage: kovra-help [#loadHelpPage=PAGE]\n\nShows the help of Kovra Rizero"},
      {"kvsettingsconverter", "Usage: kvsettingsconverter\n\nConverts "},
  };
  struct Run {
    QString Program;
    QString Argument;
    QString Expected;
    // True for "--version", whose output is compared in full; a usage text is checked by its
    // beginning and its final line break.
    bool Whole;
    // A QProcess can be neither copied nor moved; behind the pointer it stays in place while its
    // Run moves into the vector, already started.
    std::unique_ptr<QProcess> Process;
  };
  std::vector<Run> runs;
  for (const auto &p : programs) {
    for (const char *argument : {"--help", "-h", "--version"}) {
      const bool asksVersion = QLatin1String(argument) == QLatin1String("--version");
      Run run{p.Program, argument,
              asksVersion ? QStringLiteral("%1 (Kovra Rizero) version %2\n%3\n")
                                .arg(p.Program, version, copyright)
                          : QString::fromUtf8(p.Usage),
              asksVersion, std::make_unique<QProcess>()};
      const QString root = dir.filePath(QStringLiteral("%1%2").arg(p.Program, argument));
      QProcessEnvironment env = testsupport::HermeticEnvironment(root);
      // A platform named here would override Qt's own choice, and a program might then never look
      // at the DISPLAY set below.
      env.remove("QT_QPA_PLATFORM");
      env.insert("DISPLAY", QStringLiteral(":%1").arg(silent.Number()));
      env.insert("XAUTHORITY", root + "/home/.Xauthority");
      run.Process->setProcessEnvironment(env);
      run.Process->setWorkingDirectory(root);
      // A program that hangs is ended after 60 seconds with exit code 124, which fails the check
      // for 0; otherwise timeout passes on the program's own code.
      run.Process->start("/usr/bin/timeout",
                         {"60", QStringLiteral(KOVRA_PROGRAM_FOLDER) + p.Program, argument});
      runs.push_back(std::move(run));
    }
  }
  for (Run &run : runs) {
    SCOPED_TRACE((run.Program + " " + run.Argument).toStdString());
    ASSERT_TRUE(run.Process->waitForFinished(testsupport::kWaitLimitMs));
    EXPECT_EQ(run.Process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.Process->exitCode(), 0);
    const QString output = QString::fromUtf8(run.Process->readAllStandardOutput());
    if (run.Whole) {
      EXPECT_EQ(output, run.Expected);
    } else {
      EXPECT_TRUE(output.startsWith(run.Expected)) << output.toStdString();
      EXPECT_TRUE(output.endsWith('\n'));
    }
    EXPECT_EQ(QString::fromLocal8Bit(run.Process->readAllStandardError()), QString());
    const QString root = dir.filePath(run.Program + run.Argument);
    // A folder that does not exist gives an empty list too, so the program need not have created
    // it.
    EXPECT_EQ(QDir(root + "/config").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList())
        << "the program wrote settings";
  }
  EXPECT_EQ(silent.Next(0), -1) << "a program asked the X server";
}
