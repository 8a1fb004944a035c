// The mail sender's program body: the shared start-up with its own settings
// load, then report mode ("-sendreport" as the only parameter, any case,
// blanks ignored) or the settings window.
#pragma once

#include "shared/hook_record.h"
#include "startup/command_switches.h"
#include "startup/startup_utils.h"

#include <QString>
#include <QStringList>
#include <functional>

class TStartUpDialogs;

// What the mail sender relies on, gathered in one place: its start-up (the
// mail settings as the settings load), the start-up's questions and the
// settings window. The program's start fills it (sendmail/gui/sendmail_services.h).
// StartUp: the shorter start-up: the portable question allowed, the mail
// settings as its settings load, no admin switch, the stored language.
// StartUpDialogs: the start-up's questions and error box (installed by the
// program body).
// RunSettingsWindow: the settings window, shown unless report mode was
// asked for.
// clang-format off
#define KV_HOOKS_TSendMailServices(HOOK, MEMBER) \
  MEMBER(TProgramStartUpOptions, StartUp) \
  HOOK(TStartUpDialogs *, StartUpDialogs) \
  HOOK(std::function<int()>, RunSettingsWindow)
// clang-format on
struct TSendMailServices {
  KV_HOOK_RECORD(TSendMailServices)
};

// The services without the windows. ProgramFile stands for the program's
// own file (empty: this process's executable).
TSendMailServices SendMailCoreServices(const QString &ProgramFile = QString());

// Whether the parameters ask for report mode.
bool IsReportModeCall(const QStringList &Parameters);

// The mail sender's command line: "-sendreport", and the start-up's
// "-noportabledialogue"; anything else is refused before the program runs.
const TCommandLineGrammar &SendMailCommandLine();

// The program: without a display, a call for the settings window ends at
// once with 1 and a line on the standard error output. Otherwise it
// installs the services' start-up dialogues, then 1 when the start-up
// stops or report mode did not send a mail that was due, else 0 after
// report mode or the return value of RunSettingsWindow.
int SendMailProgramMain(const TSendMailServices &Services);
