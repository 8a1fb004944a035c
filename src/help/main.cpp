// Entry of the help viewer: the program body with its services.
#include "help/gui/help_services.h"
#include "startup/gui/program_entry.h"

int main(int argc, char **argv) {
  TProgramEntry entry;
  entry.Usage = &TStartUpStrings::HelpUsage;
  entry.CommandLine = &HelpCommandLine();
  entry.Body = [](const QStringList &) { return HelpProgramMain(HelpServices()); };
  return RunProgramEntry(argc, argv, entry);
}
