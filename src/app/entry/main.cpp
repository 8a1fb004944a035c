// Entry of the main program "kovra".
#include "app/command_line.h"
#include "app/gui/program_main.h"
#include "startup/gui/program_entry.h"

// Fills in the usage text, switch table, application factory and body of the main program, then
// leaves the start-up and exit code to RunProgramEntry.
int main(int argc, char **argv) {
  TProgramEntry entry;
  entry.Usage = &TStartUpStrings::MainUsage;
  entry.CommandLine = &MainCommandLine();
  entry.Application = [](int &Argc, char **Argv) {
    return std::make_unique<TKovraApplication>(Argc, Argv);
  };
  entry.Body = ProgramMain;
  return RunProgramEntry(argc, argv, entry);
}
