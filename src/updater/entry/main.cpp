// Entry of the updater: a QApplication (the start-up may ask, and the
// window is its own), then the program body with its services; at its end
// the updater goes on as the main program when its course says so.
#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/unattended.h"
#include "startup/usage_answer.h"
#include "updater/gui/updater_main_form.h"
#include "updater/gui/updater_services.h"

#include <QApplication>

#include <optional>

int main(int argc, char **argv) {
  if (const int answered = AnswerUsageOrVersion(argc, argv, &TStartUpStrings::UpdaterUsage);
      answered >= 0)
    return answered;
  // Too few descriptors would end the toolkit's start by a signal.
  if (!DescriptorsForStart())
    return 1;
  // Without a display to reach, the offscreen platform (else Qt aborts).
  ChooseOffscreenPlatformWithoutDisplay();
  int status = 0;
  {
    QApplication app(argc, argv);
    if (!StartQtHelperThreads())
      QuitWithoutThread();
    status = UpdaterProgramMain(UpdaterServices());
  }
  // A new main program that cannot run (a file that is no program for this
  // machine) is told of once the updater's own objects have gone: the box
  // gets an application object of its own.
  return RunProcessSuccessor(status, [&argc, argv](const QString &Program, const QString &Reason) {
    std::optional<QApplication> app;
    if (!RunsWithoutDisplay())
      app.emplace(argc, argv);
    TellMainProgramCannotRun(Program, Reason);
  });
}
