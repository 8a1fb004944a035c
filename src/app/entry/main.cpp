// Entry of the main program "kovra".
#include "app/gui/program_main.h"
#include "startup/gui/program_entry.h"

int main(int argc, char **argv) {
  TProgramEntry entry;
  entry.Usage = &TStartUpStrings::MainUsage;
  entry.Application = [](int &Argc, char **Argv) {
    return std::make_unique<TKovraApplication>(Argc, Argv);
  };
  entry.Body = [] { return ProgramMain(QCoreApplication::arguments().mid(1)); };
  return RunProgramEntry(argc, argv, entry);
}
