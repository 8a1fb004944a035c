// Entry of the settings converter: the program body with its services (the
// start-up may have to ask: first start, unwritable settings folder); the
// converter itself shows no window.
#include "settingsconverter/gui/converter_services.h"
#include "startup/gui/program_entry.h"

int main(int argc, char **argv) {
  TProgramEntry entry;
  entry.Usage = &TStartUpStrings::ConverterUsage;
  entry.CommandLine = &ConverterCommandLine();
  entry.Body = [](const QStringList &) { return ConverterProgramMain(ConverterServices()); };
  return RunProgramEntry(argc, argv, entry);
}
