// The help viewer's program body and the two decisions it makes before its
// window opens: which page its argument asks for, and the caption with the
// version of the main program that lies beside it.
#pragma once

#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "startup/command_switches.h"

#include <QString>
#include <functional>

class TStartUpDialogs;

// What the help viewer relies on, gathered in one place: the start-up's
// error box, the desktop that opens web links, and the help window. The
// program's start fills it (help/gui/help_services.h).
// clang-format off
#define KV_HOOKS_THelpServices(HOOK, MEMBER) \
  HOOK(TStartUpDialogs *, StartUpDialogs) \
  HOOK(TDesktopUrlOpener, UrlOpener) \
  HOOK(std::function<int()>, RunWindow)
// clang-format on
struct THelpServices {
  KV_HOOK_RECORD(THelpServices)
};

// The help viewer's own texts. Like its pages they are English only, so they
// are the program's constants, not records of the translated texts.
namespace HelpTexts {
inline constexpr QLatin1StringView CaptionSuffix{" Help"};
inline constexpr QLatin1StringView VersionWord{" Version "};
inline constexpr QLatin1StringView SearchHint{"Search term"};
// Shown in the tree's place when a search finds no page ("%1": the term).
inline constexpr QLatin1StringView NoPageFound{"No help page contains \"%1\"."};
// What assistive technology reads for the page tree and the page.
inline constexpr QLatin1StringView PageTreeName{"Help pages"};
inline constexpr QLatin1StringView PageName{"Help page"};
} // namespace HelpTexts

// The tag of the page shown when the argument names no page.
inline constexpr QLatin1StringView HelpOverviewTag{"overview"};

// The page an argument asks for: "#loadHelpPage=" (exact case) followed by
// a non-blank identifier and nothing else with a "=". True with PageId set;
// false means the overview (no argument, another form, or an empty
// identifier, which some help buttons send).
bool PageIdFromArgument(const QString &Text, QString &PageId);

// "Kovra Rizero Help", followed by " (kovra Version 2026.12.1)" when the
// main program lies in ProgramFolder (ending in "/"): the version of its
// version block without the part before the first ".".
QString HelpWindowCaption(const QString &ProgramFolder);

// The help viewer's command line: its page ("#loadHelpPage=" and the page,
// or any other word, which opens the overview), and the start-up's
// "-noportabledialogue"; a switch it does not know is refused before the
// program runs.
const TCommandLineGrammar &HelpCommandLine();

// The program: installs the services' start-up dialogues and link opener,
// runs the system check of the start-up (its texts in the user's language),
// then RunWindow. 1 when the start-up stops or no display can be reached
// (one line on the error output says so), else 0.
int HelpProgramMain(const THelpServices &Services);
