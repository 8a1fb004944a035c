// The start-up's texts: the questions and errors of the start-up sequence
// that every program of the suite runs before the main program's language is
// loaded (in the user's system language, or the stored one).
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TStartUpStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(WindowsVersionUnknown, "An error occurred while detecting your Windows version.\r\n\r\nThis program will be stopped now.\r\nPlease restart the application in compatibility mode\r\nwith at least Windows XP as operating system to resolve this problem.") \
  TEXT(WindowsOlderThanXP, "This program is only compatible with Windows XP and newer.\r\n\r\nThis application will be stopped now.") \
  TEXT(ProgramDescriptionShort, "A professional and fully automatic backup solution") \
  TEXT(IgnoreSaveSettings, "You can use this program but modifications won't be saved!") \
  TEXT(RestartWithAdmin, "Do you want to start this program with administrator privileges?") \
  TEXT(CannotWriteToPath, "This program can not write to the configuration directory:\r\n%s") \
  TEXT(FirstStartMessage, "Apparently you have started this application for the first time.\r\n\r\nDo you want to use this application in portable mode?") \
  TEXT(ErrorCaption, "Error") \
  TEXT(QuestionCaption, "Confirmation") \
  TEXT(ButtonYes, "Yes") \
  TEXT(ButtonNo, "No") \
  TEXT(ButtonClose, "Close") \
  TEXT(ButtonCancel, "Cancel") \
  TEXT(ButtonIgnore, "Ignore") \
  TEXT(NoHomeFolder, "The settings folder cannot be found: the environment variable HOME is not set and the user account has no home folder.\r\n\r\nSet HOME or XDG_CONFIG_HOME, or use the program in portable mode.") \
  TEXT(InstanceFolderRefused, "This program cannot make sure that it runs only once: the folder\r\n%s\r\nbelongs to another user or can be entered by others.\r\n\r\nSet XDG_RUNTIME_DIR to a folder that only you can enter, or remove that folder.") \
  TEXT(HandOverFailed, "This program is already running but did not take this command line: it does not answer, or it refused the command. Nothing was done.") \
  TEXT(NoThread, "This program cannot start: the system did not allow another thread (is the number of processes limited?)") \
  TEXT(InstanceFolderTooDeep, "This program cannot make sure that it runs only once: in the folder\r\n%s\r\nthe path of its socket would be %d bytes long, and a local socket holds at most %d.\r\n\r\nSet XDG_RUNTIME_DIR to a folder with a shorter path that only you can enter.") \
  TEXT(CommandLineNoSuchProfile, "There is no profile \"%s\"; it is not run.") \
  TEXT(CommandLineProfileInactive, "The profile \"%s\" is not active; it is not run.") \
  TEXT(CommandLineProfileNotLoaded, "The profile \"%s\" was not loaded; it is not run.") \
  TEXT(CommandLineGroupWithoutProfiles, "The group \"%s\" has no active profile; nothing is run.") \
  TEXT(HandOverNoDisplay, "This program already runs without a display (process %d), where its window cannot be shown, and this command line was not handed to it. End that instance with \"%s -exit\", then start the program again.") \
  TEXT(HandOverInstanceClosing, "This program is closing (process %d) and did not take this command line: it waits until %s to start the program %s after the profile \"%s\". \"%s -exit force\" ends that wait at once, without starting that program. Nothing was done.") \
  TEXT(HelpNeedsDisplay, "The help viewer needs a display to show its window: no display is set, or its X server refused the connection or did not answer.") \
  TEXT(DisplayRefused, "The X server of the display \"%s\" refused the connection (%s); the program runs without a display.") \
  TEXT(DisplayNotReached, "The X server of the display \"%s\" cannot be reached (%s); the program runs without a display.") \
  TEXT(DisplaySilent, "The X server of the display \"%s\" did not answer within %d seconds; the program runs without a display.") \
  TEXT(UpdaterUsage, "Usage: {UpdaterProgram} [source_helper]\n\nInstalls the update that {ProductTitle} has downloaded and then starts {MainProgram} again (not when started with \"source_helper\"). {MainProgram} starts it when an update is ready; started by hand, it installs a downloaded update, or in a portable installation lets {MainProgram} look for updates.") \
  TEXT(ConverterUsage, "Usage: {ConverterProgram}\n\nConverts the archive settings of profiles written by older versions of {ProductTitle} to the form this version reads. {UpdaterProgram} starts it after an update that brought it; it takes no arguments and shows no window.") \
  TEXT(MainUsage, "Usage: {MainProgram} [command]\n\nStarts {ProductTitle}, or hands the command to the instance that runs already. Commands:\n  -runprofile NAME...  runs these profiles\n  -rungroup GROUP  runs the active profiles of a group\n  -nopreview  runs without the preview\n  -previewonly  only plans the run and writes the plan to its log\n  -exit  ends the program once its runs are done; its status says how they ended\n  -cancel, -pause, -resume  act on the runs under way\n  -silent  starts in silent mode\n\nA switch may begin with one dash or two (-exit or --exit). A command line with a switch the program does not know, or a switch without its name or value, does nothing: one line on the error output names the word at fault, and the program ends with status 2.\n\nWithout a display the program runs without windows: a question takes its default answer, which is written to the error output.") \
  TEXT(SendMailUsage, "Usage: {SendMailProgram} [-sendreport]\n\nWithout an argument, shows the e-mail settings window of {ProductTitle}, which needs a display. With \"-sendreport\", mails the reports of finished runs that {MainProgram} left for it and ends; that works without a display.") \
  TEXT(HelpUsage, "Usage: {HelpProgram} [#loadHelpPage=PAGE]\n\nShows the help of {ProductTitle} in a window, at the given page or at the overview. It needs a display.") \
  TEXT(ProgramVersion, "%s ({ProductTitle}) version %s") \
  TEXT(OutputNotWritten, "The answer could not be written to the standard output (%s).") \
  TEXT(DisplayAuthorityUnusable, "The authority file \"%s\" of the display \"%s\" is not a regular file or is a link; the program runs without a display.") \
  TEXT(InstallationWaiting, "Another program of {ProductTitle} is installing an update (it holds \"%s\"); this program waits for it to end, at most %d seconds.") \
  TEXT(InstallationGivenUp, "The installation of an update did not end within %d seconds; this program does not start while it goes on. Start it again once the installation has ended.") \
  TEXT(ConverterWaiting, "The settings converter (process %d) has not ended yet; this program waits for it, at most %d seconds.") \
  TEXT(ConverterGivenUp, "The settings converter (process %d) did not end within %d seconds; this program goes on while it runs.") \
  TEXT(TooFewDescriptors, "This program cannot start: its limit of open files leaves %d free, and its start needs at least %d (the limit is raised with \"ulimit -n\").") \
  TEXT(CommandLineUnknownSwitch, "\"%s\" is not a switch of this program.") \
  TEXT(CommandLineStrayWord, "\"%s\" follows no switch that takes it (a switch begins with \"-\").") \
  TEXT(CommandLineNoName, "The switch \"%s\" names no profile or group: there is no such profile.") \
  TEXT(CommandLineNoValue, "The switch \"%s\" needs a value after it.") \
  TEXT(CommandLineBadValue, "\"%s\": the switch takes one of these values: %s.") \
  TEXT(CommandLineConflict, "\"%s\" and \"%s\" ask for different things; give one of them.") \
  TEXT(CommandLineDashLike, "\"%s\" begins with \"%s\", which is not the minus sign \"-\" that begins a switch (text pasted from a document often has such a dash).") \
  TEXT(CommandLineRefused, "Nothing was done. \"%s --help\" lists the switches.")
// clang-format on

struct TStartUpStrings {
  // The order of the placeholders is the contract with the code that fills them.
  // HandOverInstanceClosing takes a process number and then four texts: the end of the wait, the
  // program to start, the profile and this program's command. InstanceFolderTooDeep takes the
  // folder, the length of the path and the limit. Where neighbours are of one kind, a swap goes
  // unnoticed: ConverterGivenUp with 4711 and 30 names process 4711 and 30 seconds, and with the
  // two exchanged even TryFormatText accepts it. A new placeholder therefore needs its argument at
  // every place that fills the text.
  KV_TEXT_RECORD(TStartUpStrings)
};
// The usage texts repeat in prose what the programs' command lines accept: switches, their values
// and, in MainUsage, exit status 2 for a refused command line. Nothing in this header ties them to
// the code that reads the switches, so a change there has to be made here too. They hold no "%";
// one added to a text that goes through FormatText is best written "%%", because "%d" or "%1" in
// it would be read as a placeholder. They break lines with "\n" alone, while the multi-line
// questions and errors use "\r\n"; no text mixes the two.
inline std::shared_ptr<const TStartUpStrings> StartUpStrings() {
  // Names in braces such as "{MainProgram}" hold no "%", so FormatText copies them unchanged and
  // they use up no argument: ProgramVersion takes two texts, the one before the braces and the
  // version. The result shares ownership of the record; keep it while a reference to a field is in
  // use.
  return TTextRecordHolder<TStartUpStrings>::Current();
}
