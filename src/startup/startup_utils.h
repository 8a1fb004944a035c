// The start-up sequence every program of the suite runs before its first
// window: start-up texts, the system check, where the settings folder lies
// (portable beside the program or per user), the settings load, the start
// delay, the write test of the settings folder, silent mode, language,
// splash window, the system-log line and the hand-over to the updater. Each
// step may set the stop flag of the start-up state; the sequence then returns
// and the program ends (exit code 1, the settings converter excepted).
// The same unit offers the command-line switch tests.
#pragma once

#include "shared/hook_record.h"

#include <QString>
#include <QStringList>
#include <functional>

// How the admin switch is looked for (on Linux it is only logged).
enum class TAdminSwitchMode { AnyParameter, FirstParameterOnly, NotUsed };

// Where the start-up language comes from.
enum class TStartUpLanguageSource { StoredOrSystem, System };

// One start-up for all five programs: the main program takes the defaults;
// the small programs run the shorter sequence (FullSequence false) with
// their own settings load and language.
struct TProgramStartUpOptions {
  // The program's file; empty: this process's executable.
  QString ProgramFile;
  // Questions may be asked (first start) and the write test runs.
  bool Interactive = true;
  // A first start asks whether to run portable. A program that only works
  // on settings the main program made (the settings converter) decides
  // without asking: portable with the marker or "-noportabledialogue",
  // else per user.
  bool FirstStartQuestion = true;
  // The program was started by itself with the restart marker.
  bool Restarting = false;
  // The main program's whole sequence: settings load, start delay, creation
  // of "settings.dat", silent flag, splash, system-log line, updater
  // hand-over. Without it only the texts, the check, the settings folder,
  // LoadSettings (when given), the write test and the language run.
  bool FullSequence = true;
  // The settings load of the shorter sequence (the mail sender's own).
  std::function<void()> LoadSettings;
  TAdminSwitchMode AdminSwitch = TAdminSwitchMode::AnyParameter;
  TStartUpLanguageSource Language = TStartUpLanguageSource::StoredOrSystem;
  // The start-up texts stay English whatever the system language.
  bool EnglishTexts = false;
};

// The parts of the start-up that programs and tests replace. Each starts
// with a working default (the program need install none of them), so all
// are members the services walk leaves out.
// Wait: the wait of one step of the start delay (and of the splash's rest):
// calls Then once Milliseconds have passed. The default is a timer of the
// event loop, so the caller returns to the loop and nothing of the loop runs
// inside a wait; without an application Then runs at once.
// SilentModeParameters: the silent-mode test of the command line, given the
// program's parameters joined by blanks (a parameter with a blank in double
// quotes). The default answers true for "-silent" and for "-set silentmode".
// Parameters: the program's parameters (without the program itself);
// default: the application's arguments.
// SplashMinimumMilliseconds: the splash window stays at least this long
// (1000).
// DelayStepMilliseconds: one step of the start delay ("delayprogramstart"
// minutes of 60 steps; 1000).
// clang-format off
#define KV_HOOKS_TStartUpHooks(HOOK, MEMBER) \
  MEMBER(std::function<void(int Milliseconds, std::function<void()> Then)>, Wait) \
  MEMBER(std::function<bool(const QString &Parameters)>, SilentModeParameters) \
  MEMBER(std::function<QStringList()>, Parameters) \
  MEMBER(int, SplashMinimumMilliseconds) \
  MEMBER(int, DelayStepMilliseconds)
// clang-format on
// A record without hooks leaves the walk's visitor and the scope's source
// unread.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
struct TStartUpHooks {
  KV_HOOK_RECORD(TStartUpHooks)
};
#pragma GCC diagnostic pop

// The hooks in force, from the defaults on; main thread only.
TStartUpHooks &StartUpHooks();

// The default silent-mode test.
bool DefaultSilentModeParameters(const QString &Parameters);

class TStartUpUtils {
public:
  // Switch tests: a switch is "-" and a word, compared without case; the
  // program's own parameters are trimmed first.
  static bool HasSwitch(const QString &Word);
  static bool HasSwitch(const QStringList &Words);
  static bool AnySwitchPresent(const QStringList &Words, const QStringList &Params);
  static bool SwitchPresent(const QString &Word, const QStringList &Params);
  // Zero-based position of "-word" in Params, 255 when absent.
  static int SwitchIndex(const QString &Word, const QStringList &Params);
  // The program's parameter Index (1 = the first), lower-cased and trimmed;
  // empty beyond the last.
  static QString ParamStrLower(int Index);

  // Clears the stop flag, detects the operating system and sets the flags.
  static void DetectWindowsVersion();
  // Stops (error box) when the system's name is blank or older than XP.
  static void CheckWindowsVersion();
  // Start-up texts in the system language (English with EnglishTexts), then
  // the check.
  static void RunStartUpChecks(bool EnglishTexts = false);
  // ISO 639 name of the user's locale language ("de"); "EN" when unknown.
  static QString GetOSLanguageCode();
  static void LoadStartUpStrings();
  // -1 with an existing "settings.dat": the stored language; a value outside
  // 0 to 5: the system language (EN when it is none of ours).
  static int GetStartUpLanguage(int Language);

  static bool IsElevatedOrNotNeeded();
  // Elevated starts do not exist on Linux: starts nothing, logs, false.
  static bool ShellExecuteElevated(const QString &FileName, const QString &Params, bool AtExit);
  static void RestartElevatedIfNeeded(const QString &Params, bool AddNoPortableDialogue);

  // Calls Then after Milliseconds through the Wait hook, the event loop
  // running meanwhile.
  static void WaitWithMessages(int Milliseconds, std::function<void()> Then);
  // Waits "delayprogramstart" minutes in one-second steps, then calls Then;
  // a stop of the start or the program's end cuts the delay short at the
  // next step.
  static void DelayProgramStart(std::function<void()> Then);
  // Creates "portable" (one line break) in the program folder unless it
  // exists or the program is in read-only mode.
  static void CreatePortableMarker();
  // True: decides and shows the splash; false: hides it after its minimum
  // time. Then (when given) is called once that is done: at once, or after
  // the splash's rest on the event loop.
  static void ShowSplashScreen(bool Show, std::function<void()> Then = {});
  // Moves a staged updater program into the program folder and, when the
  // staging folder holds an update to install, makes the updater this
  // process's successor (process_utils.h) with "-startupdater" followed by
  // this start's parameters, which the updater hands on to the main program
  // it continues as at its end; this program then stops. While another
  // updater installs (it holds the install lock), the staged update is left
  // as it is and this start hands over all the same: its updater waits for
  // the first and then finds what is left to do.
  static void HandOverToUpdater();
  // Completes an installation of an update that was cut short, or waits for
  // one whose renames are under way, before the program does anything else.
  // When that replaced the file this process runs, the new file becomes the
  // process's successor (process_utils.h) with the same parameters, the
  // start stops and the answer is true: no program goes on at the old
  // version among the new files. An installation at work that does not end
  // within the wait's limit stops the start too, without a successor.
  static bool CompleteUnfinishedInstallation();
};

// The effective user is root.
bool IsProcessElevated();
// A file can be created in the folder (see IsFolderWritable).
bool CanWriteToFolder(const QString &Path);

// The sequence; Then is told whether the program goes on (false: the stop
// flag). Without a start delay to wait Then is called before this returns;
// with one the delay is waited on the event loop and the steps after it run
// from there, so the caller returns to its loop meanwhile.
void ProgramStartUp(const TProgramStartUpOptions &Options, std::function<void(bool Started)> Then);
// The sequence for a caller that cannot go on from the event loop (the
// shorter sequence has no start delay): false when the program must stop.
bool ProgramStartUp(const TProgramStartUpOptions &Options = TProgramStartUpOptions());
