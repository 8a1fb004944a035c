// Entry of the updater: the program body with its services (the start-up
// may ask, and the window is its own); at its end the updater goes on as
// the main program when its course says so.
#include "startup/gui/program_entry.h"
#include "updater/gui/updater_main_form.h"
#include "updater/gui/updater_services.h"

int main(int argc, char **argv) {
  TProgramEntry entry;
  entry.Usage = &TStartUpStrings::UpdaterUsage;
  entry.CommandLine = &UpdaterCommandLine();
  entry.Body = [](const QStringList &) { return UpdaterProgramMain(UpdaterServices()); };
  // A new main program that cannot run (a file that is no program for this
  // machine) is told of once the updater's own objects have gone.
  entry.SuccessorCannotRun = TellMainProgramCannotRun;
  return RunProgramEntry(argc, argv, entry);
}
