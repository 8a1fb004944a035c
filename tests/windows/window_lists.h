// Every window of the five programs that a test can build, for the checks
// that walk them all. The main program's windows and the other programs'
// are built in files of their own, as their headers declare some names
// differently.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct TWindowCase {
  const char *Title;
  // A new window the caller owns; what it needs beyond itself lives as long
  // as the case.
  std::function<QWidget *()> Build;
};

std::vector<TWindowCase> MainProgramWindows();
// Folder: a temporary folder of the test's own.
std::vector<TWindowCase> OtherProgramWindows(const QString &Folder);
