// The program body of kovra-updater: the shortened start-up (its texts in
// the system's language, never the stored one), the hand-over to the main
// program when started by hand in portable mode, then the window that
// carries out the installation.
#pragma once

#include "shared/hook_record.h"
#include "startup/command_switches.h"
#include "startup/startup_utils.h"
#include "updater/updater_sequence.h"

#include <QString>
#include <QStringList>
#include <functional>

class TStartUpDialogs;

// What the updater relies on, gathered in one place: its start-up, the
// start-up's questions and the window that carries out the installation.
// The program's start fills it (updater/gui/updater_services.h).
// StartUp: the shorter start-up: the portable question allowed, the admin
// switch only as the first parameter, the system's language.
// StartUpDialogs: the start-up's questions and error box (installed by the
// program body).
// RunWindow: the installation window.
// clang-format off
#define KV_HOOKS_TUpdaterServices(HOOK, MEMBER) \
  MEMBER(TProgramStartUpOptions, StartUp) \
  HOOK(TStartUpDialogs *, StartUpDialogs) \
  HOOK(std::function<int()>, RunWindow)
// clang-format on
struct TUpdaterServices {
  KV_HOOK_RECORD(TUpdaterServices)
};

// The services without the window. ProgramFile stands for the updater's own
// file (empty: this process's executable).
TUpdaterServices UpdaterCoreServices(const QString &ProgramFile = QString());

// The updater's command line: "source_helper" (an outside starter) or
// "runasadmin" (its own restart) first; "-startupdater" followed by the
// command line of the main program's start that handed over, which the
// main program checked; "-admin" and the start-up's "-noportabledialogue".
// Anything else is refused before the program runs.
const TCommandLineGrammar &UpdaterCommandLine();

// The first parameter asking the updater not to start the main program
// afterwards (an outside starter does that itself).
bool UpdaterStartedBySourceHelper(const QStringList &Parameters);

// Whether the updater goes on as the main program at its end: always after
// the hand-over of a main program's start with a command line
// ("-startupdater -runprofile ..."), never for an outside starter
// ("source_helper"); a start without one (by hand, or "-startupdater"
// alone) only where the program could show itself (WithDisplay), so no
// hidden program is left running.
TMainProgramStart MainProgramStartFor(const QStringList &Parameters, bool WithDisplay);

// What the main program is started with after the installation, besides
// "origin-updater": the parameters that followed "-startupdater", which are
// the command line of the main program's start that handed over (so a
// "-runprofile ... -exit" from a schedule runs and ends after the update).
// None for any other start.
QStringList MainProgramParameters(const QStringList &Parameters);

// Fills the updater's texts for Language (0 DE ... 4 RO); an index outside
// 0 to 4 changes nothing.
void ApplyUpdaterLanguage(int Language);

// Installs the services' start-up dialogues; then 1 when the start-up
// stops or after the portable hand-over to the main program (only where it
// can show itself), otherwise the return value of RunWindow (0), run while
// this updater holds the install lock.
int UpdaterProgramMain(const TUpdaterServices &Services);
