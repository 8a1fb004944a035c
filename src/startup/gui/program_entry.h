// What every program of the suite does from its main to its end, written
// once: the answer to "--help" and "--version", the descriptors its
// toolkit needs, the platform where no display answers, the application
// object with Qt's helper threads, the check of the command line against
// the program's own switches, the program's own body, and at the end the
// process's successor (the updater, or a program an update replaced).
// Each main only names its usage text, its switches, its application object
// and its body, so a new step of every start is added here, not five times.
#pragma once

#include "startup/command_switches.h"
#include "startup/usage_answer.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct TProgramEntry {
  // The usage text "--help" prints.
  TUsageText Usage = nullptr;
  // The program's switches: a command line with a mistake is refused
  // before the body runs (status 2, one line on the error output).
  const TCommandLineGrammar *CommandLine = nullptr;
  // The application object; a plain QApplication where none is given.
  std::function<std::unique_ptr<QApplication>(int &Argc, char **Argv)> Application;
  // The program itself, run while its application object stands, with its
  // parameters (without the program; a switch written with two dashes has
  // one, as the start-up's hooks give them too); its answer is the
  // program's status.
  std::function<int(const QStringList &Parameters)> Body;
  // Tells of a successor that cannot run, after the body's application
  // object has gone: with an application object of its own where there
  // is a display. Without it only the status says so.
  std::function<void(const QString &Program, const QString &Reason)> SuccessorCannotRun;
};

// Runs the program as its main: returns the status the process ends with.
int RunProgramEntry(int &Argc, char **Argv, const TProgramEntry &Entry);
