// Entry of the mail sender: the program body with its services (the
// start-up may ask, and the settings window is its own). Report mode runs
// wherever the main program runs, also without a display.
#include "sendmail/gui/sendmail_services.h"
#include "startup/gui/program_entry.h"

int main(int argc, char **argv) {
  TProgramEntry entry;
  entry.Usage = &TStartUpStrings::SendMailUsage;
  entry.CommandLine = &SendMailCommandLine();
  entry.Body = [](const QStringList &) { return SendMailProgramMain(SendMailServices()); };
  return RunProgramEntry(argc, argv, entry);
}
