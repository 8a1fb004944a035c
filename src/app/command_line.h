// The command texts the main program obeys (its own command line, a second
// instance's hand-over and the console) turned into actions. The parse is
// pure (text in, actions out) so every rule of the grammar is tested on its
// own; ProcessParameters then applies the actions to the running program
// through TCommandTarget, which the main window implements.
#pragma once

#include "engine/run_options.h"
#include "startup/command_switches.h"

#include <QString>
#include <QStringList>

#include <vector>

// The groups of the program's switches, in the order the processor acts on
// them. Of the switches of one group a line gives, the one first in the
// table is acted on ("-exit" before "-restart").
enum class TSwitchGroup : int {
  WindowState,
  SilentMode,
  Run,
  RunOption,
  ExitRestart,
  RunControl,
  RestartOption,
  Updates,
  DebugLog,
  Profiles,
  JumpList,
  // Read by the shared start-up ("-noportabledialogue").
  StartUp,
  // Taken and not acted on: "-start" (the updater hands it over for a
  // start without a command line) and words the console has always
  // offered.
  NotActedOn,
};

// The main program's command line: every switch it takes, with what each
// takes and its group, and the updater's mark and a restart's marker first.
const TCommandLineGrammar &MainCommandLine();
// The words the console proposes: the switches, in the table's order, then
// the value words that are no switch.
QStringList ConsoleSwitchWords();
QStringList ConsoleValueWords();

// Full processing, or only the window-state and silent-mode groups (the
// program's own command line before the main window is shown).
enum : int {
  ParameterModeFull = 0,
  ParameterModeRestricted = 2,
};

enum class TWindowStateRequest { None, Minimise, Restore, MinimiseToTray };
enum class TSetModeRequest { None, SilentMode, NormalMode };
enum class TRunControlRequest { None, Cancel, Pause, Resume };
enum class TSwitchRequest { None, Enable, Disable };
enum class TJumpListRequest { None, Web, CheckForUpdates };

// One run request: the profiles (by name or by group) and the options that
// apply to the runs it asks for only.
struct TRunRequest : TRunOptions {
  int RunMode = -1; // 0 names, 1 group
  QStringList RunNames;
  QString RunGroupName;
};

// Everything one command text asks for.
struct TParsedCommand {
  bool Empty = false;
  // The text was exactly "setforeground".
  bool SetForeground = false;
  QStringList Words; // the split, lower-cased words

  TWindowStateRequest WindowState = TWindowStateRequest::None;
  bool SilentSwitch = false;
  TSetModeRequest SetMode = TSetModeRequest::None;

  // Only in full mode from here on.
  bool HasRunRequest = false;
  TRunRequest Run;
  TRunControlRequest RunControl = TRunControlRequest::None;
  QString RunControlName; // empty: the running copy
  bool Exit = false;
  bool Restart = false;
  bool Force = false;
  // "-silent" decides the restart's silent switch only with more than one word.
  bool RestartSilentGiven = false;
  bool RestartSilent = false;
  bool RestartAdmin = false;
  bool CheckForUpdates = false;
  TSwitchRequest DebugLog = TSwitchRequest::None;
  TSwitchRequest Profiles = TSwitchRequest::None;
  QStringList ProfileNames;
  TJumpListRequest JumpList = TJumpListRequest::None;
  // Value-taking switches that stood last and so had no value: they do
  // nothing (a debug-log line says so).
  QStringList MissingValues;
};

// What each double quote of a command text does: it opens or closes a
// quoted part, or, doubled inside a quoted part, stands for one quote
// character of the word. A quote that is never closed is a plain character,
// so a stray quote in a name cannot swallow the switches after it.
enum class TQuoteRole : quint8 { None, Toggle, PairFirst, PairSecond, Literal };
std::vector<TQuoteRole> QuoteRoles(const QString &Text);
// A parameter in double quotes, its own quotes doubled.
QString QuoteParameter(const QString &Parameter);

class TParameterProcessingUtils {
public:
  // Splits at every blank (doubled blanks give empty words), a double quote
  // toggling quoting; words are lower-cased and lose their outer quotes (and
  // a doubled quote inside them becomes one).
  static QStringList SplitParameters(const QString &Text);
  // The words of Text read like a program's command line (runs of blanks
  // separate, quotes toggle and are dropped, a doubled quote inside quotes
  // is one quote), case kept.
  static QStringList CommandLineWords(const QString &Text);
  // The case-kept words from Index on, up to the next word beginning with
  // "-", blank words skipped.
  static QStringList CollectParameterValues(int Index, const QString &Text);
  static TParsedCommand Parse(const QString &Text, int Mode);
  // True when Name is one of the names after "-disableprofiles" in
  // CommandText (without regard to case).
  static bool IsProfileDisabledByParameters(const QString &Name, const QString &CommandText);
  // NormaliseSwitches and CheckCommandLine over MainCommandLine(): "--exit"
  // is "-exit", and a mistyped line is refused whole.
  static QStringList NormaliseSwitches(const QStringList &Parameters);
  static TCommandLineFault CheckCommandLine(const QStringList &Parameters);
  // Joins parameters with single blanks, a parameter with a blank, a tab or
  // a quote in double quotes (its quotes doubled), and trims: the program's
  // own command line as one text, each parameter one word of it again.
  static QString JoinParameters(const QStringList &Parameters);
};

// What the processor acts on. Every member is called on the main thread.
class TCommandTarget {
public:
  virtual ~TCommandTarget() = default;
  virtual void BringToFront() = 0;
  virtual bool HiddenInTray() const = 0;
  virtual bool WindowHidden() const = 0;
  virtual void MinimiseApplication() = 0;
  virtual void RestoreApplication() = 0;
  // Hides to or brings back from the tray (programShowHide without toggle).
  virtual void ShowHide(bool ShowBalloon) = 0;
  virtual bool SilentMode() const = 0;
  virtual void SetSilentMode(bool On) = 0;
  virtual void RequestRun(const TRunRequest &Request) = 0;
  virtual bool ProfileRunning() const = 0;
  virtual void CancelQueue() = 0;
  virtual bool AllWatchesPaused() const = 0;
  // Toggles the pause of every watch (FromUser: the user asked).
  virtual void ToggleAllWatches(bool FromUser) = 0;
  virtual bool CopyPaused() const = 0;
  virtual void PauseResumeCopy() = 0;
  virtual bool ProfileExists(const QString &Name) const = 0;
  // -1 the profile has no watch, 0 running, 1 paused.
  virtual int WatchPaused(const QString &Name) const = 0;
  virtual void ToggleProfileWatch(const QString &Name) = 0;
  virtual void CloseMessageDialogue() = 0;
  virtual void ExitProgram() = 0;
  virtual void RestartProgram(bool Admin) = 0;
  virtual void SetRestartSilent(bool Silent) = 0;
  virtual void CheckForUpdates() = 0;
  virtual void SetDebugLog(bool On) = 0;
  virtual void SetProfilesActive(const QStringList &Names, bool Active) = 0;
  virtual void OpenWebsite() = 0;
  virtual void Note(const QString &DebugLine) = 0;
};

// Parses Text and acts on Target. Returns the parse (tests read it).
TParsedCommand ProcessParameters(const QString &Text, int Mode, TCommandTarget &Target);
