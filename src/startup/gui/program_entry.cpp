// The order is the one each step needs: the usage answer comes before
// anything may wait (a display test) or change (an installation); the
// descriptors before the toolkit's start, which would end the program by a
// signal without them; the platform before the application object, whose
// own connection aborts where a display refuses it; the helper threads
// before the body, which paints and reaches the bus through them. The
// command line is checked once the application object has taken the
// toolkit's own options ("-platform", "-style") off it, and before the
// body does anything of it.
#include "startup/gui/program_entry.h"

#include "shared/process_utils.h"
#include "startup/qt_threads.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"

#include <optional>

int RunProgramEntry(int &Argc, char **Argv, const TProgramEntry &Entry) {
  if (const int answered = AnswerUsageOrVersion(Argc, Argv, Entry.Usage); answered >= 0)
    return answered;
  if (!DescriptorsForStart())
    return 1;
  // Also a start that only hands its command line over, or that only says
  // it needs a display, needs a platform.
  ChooseOffscreenPlatformWithoutDisplay();
  int status = 0;
  {
    const std::unique_ptr<QApplication> app = Entry.Application
                                                  ? Entry.Application(Argc, Argv)
                                                  : std::make_unique<QApplication>(Argc, Argv);
    if (!StartQtHelperThreads())
      QuitWithoutThread();
    QStringList parameters = QCoreApplication::arguments().mid(1);
    TCommandLineFault fault;
    if (Entry.CommandLine) {
      parameters = NormaliseSwitches(parameters, *Entry.CommandLine);
      fault = CheckCommandLine(parameters, *Entry.CommandLine);
    }
    StartUpHooks().Parameters = [parameters] { return parameters; };
    if (fault)
      status = RefuseCommandLine(fault);
    else
      status = Entry.Body ? Entry.Body(parameters) : 0;
  }
  // A start that handed over to the updater goes on as the updater, which
  // goes on as the main program again; a start that completed an
  // installation cut short, which replaced the program's file, goes on as
  // the new file. Whoever waits for this process gets the status of the
  // real end.
  if (!Entry.SuccessorCannotRun)
    return RunProcessSuccessor(status);
  return RunProcessSuccessor(status,
                             [&Argc, Argv, &Entry](const QString &Program, const QString &Reason) {
                               std::optional<QApplication> app;
                               if (!RunsWithoutDisplay())
                                 app.emplace(Argc, Argv);
                               Entry.SuccessorCannotRun(Program, Reason);
                             });
}
