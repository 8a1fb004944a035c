// The command-line grammar as a table of exact texts and the actions they
// give, and the processor's decisions against a recording target.
#include "app/command_line.h"
#include "app/console_hint.h"

#include <gtest/gtest.h>

namespace {

// Turns a text into UTF-8 for the failure messages, which stream standard strings.
std::string S(const QString &Text) {
  return Text.toStdString();
}

// Splitting lower-cases the words and cuts at each single blank, so two blanks in a row give an
// empty word between them and a trailing blank gives an empty last word. That last word is what
// makes "setforeground " differ from "setforeground" in the grammar table. Quotes go away when
// they enclose a whole word; in "x y"z they stay as characters, yet the blank between them still
// does not split.
TEST(CommandLine, SplitKeepsQuotedBlanksAndEmptyWords) {
  const struct {
    const char *Text;
    QStringList Words;
  } cases[] = {
      {"-RunProfile \"My Rizero\" -exit", {"-runprofile", "my rizero", "-exit"}},
      {"a  b", {"a", "", "b"}},
      {"\"x y\"z", {"\"x y\"z"}},
      {"one", {"one"}},
      {"setforeground ", {"setforeground", ""}},
      // A doubled quote inside quotes is one quote; a quote never closed is
      // a character and swallows nothing after it.
      {"-runprofile \"Odd \"\"one\" -exit", {"-runprofile", "odd \"one", "-exit"}},
      {"-runprofile Odd\"one -exit", {"-runprofile", "odd\"one", "-exit"}},
  };
  // The expectation does not end the test on a failure, so one wrong row leaves the others to run;
  // the streamed text tells which row it was.
  for (const auto &c : cases)
    EXPECT_EQ(TParameterProcessingUtils::SplitParameters(QString::fromUtf8(c.Text)), c.Words)
        << c.Text;
}

// The values of a switch are read from the raw text, not from the lower-cased words, so names and
// paths keep their case. The list ends at the next word that is a switch, and an empty quoted word
// is dropped: A "" B gives two values. Four quotes in a row are a quoted word holding one quote
// character.
TEST(CommandLine, ValueListsKeepCaseAndStopAtTheNextSwitch) {
  const struct {
    // Goes with the place of the switch in the line: 1 when the switch is the first word, 2 when
    // another word stands before it. For a switch that ends the line it points at no value, and
    // the result is an empty list.
    int Index;
    const char *Text;
    QStringList Values;
  } cases[] = {
      {1, "-runprofile \"My Rizero\" Daily -exit", {"My Rizero", "Daily"}},
      {1, "-runprofile A \"\" B", {"A", "B"}},
      {1, "-runprofile", {}},
      {2, "-x -runprofile /Home/Data", {"/Home/Data"}},
      {1, "-runprofile \"Odd \"\"one\" -exit", {"Odd \"one"}},
      {1, "-runprofile Odd\"one Two -exit", {"Odd\"one", "Two"}},
      {1, "-runprofile \"\"\"\" -exit", {"\""}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TParameterProcessingUtils::CollectParameterValues(c.Index, QString::fromUtf8(c.Text)),
              c.Values)
        << c.Text;
}

// Joining must quote and double quotes so that reading gives back the same words. The names are
// chosen to upset that: a quote in the middle, at the end, alone, and two side by side. Any of
// them left unescaped could swallow the words after it.
TEST(CommandLine, JoinedParametersReadBackAsTheyWere) {
  const struct {
    QStringList Params;
    // What the parser should take as profile names; the switches around them must not end up in
    // this list.
    QStringList Names;
  } cases[] = {
      {{"-runprofile", "Odd \"one", "-nopreview", "-exit"}, {"Odd \"one"}},
      {{"-runprofile", "Ends with\"", "\"", "x\"\"y", "-exit"}, {"Ends with\"", "\"", "x\"\"y"}},
      {{"-runprofile", "My Rizero", "Daily", "-exit"}, {"My Rizero", "Daily"}},
  };
  for (const auto &c : cases) {
    const QString text = TParameterProcessingUtils::JoinParameters(c.Params);
    // The first reader has to return the very same words, case included.
    EXPECT_EQ(TParameterProcessingUtils::CommandLineWords(text), c.Params) << S(text);
    const TParsedCommand parsed = TParameterProcessingUtils::Parse(text, ParameterModeFull);
    // The "-exit" stands last in the rows, so finding it shows that no quote in a name before it
    // ran on to the end of the line.
    EXPECT_TRUE(parsed.Run.ParamExitProgram) << S(text);
    EXPECT_EQ(parsed.Run.RunNames, c.Names) << S(text);
  }
}

// Rows pair a line with a check of the fields that matter to it; fields a row does not mention are
// not tested by it. Between them they fix which switch wins, what a missing or odd value leaves
// behind, and which words keep their case. A change to the parser that alters one of these
// outcomes fails the row that names it.
TEST(CommandLine, GrammarTable) {
  using P = TParsedCommand;
  const struct {
    const char *Text;
    // The pass the line is parsed for: 0 in the rows that may run and exit, 2 in those of the
    // restricted pass.
    int Mode;
    std::function<bool(const P &)> Check;
  } cases[] = {
      {"   ", 0, [](const P &p) { return p.Empty; }},
      {"setforeground", 0, [](const P &p) { return p.SetForeground; }},
      {"setforeground ", 0, [](const P &p) { return !p.SetForeground && !p.Empty; }},
      {"-MINIMIZE -restore", 0,
       [](const P &p) { return p.WindowState == TWindowStateRequest::Minimise; }},
      {"-restore -minimisetotray", 0,
       [](const P &p) { return p.WindowState == TWindowStateRequest::Restore; }},
      {"-minimizetotray", 0,
       [](const P &p) { return p.WindowState == TWindowStateRequest::MinimiseToTray; }},
      {"-silent", 0, [](const P &p) { return p.SilentSwitch; }},
      {"-set silentmode", 0, [](const P &p) { return p.SetMode == TSetModeRequest::SilentMode; }},
      {"-set NormalMode", 0, [](const P &p) { return p.SetMode == TSetModeRequest::NormalMode; }},
      {"-set", 0,
       [](const P &p) {
         // A switch without its value changes nothing and is reported by its word without the
         // dash.
         return p.SetMode == TSetModeRequest::None && p.MissingValues == QStringList{"set"};
       }},
      // The restricted pass never runs, exits or restarts.
      {"-runprofile A -exit", 2, [](const P &p) { return !p.HasRunRequest && !p.Exit; }},
      {"-minimisetotray -runprofile A", 2,
       [](const P &p) {
         // The restricted pass still takes the window request from the same line while it drops
         // the run.
         return p.WindowState == TWindowStateRequest::MinimiseToTray && !p.HasRunRequest;
       }},
      {"-runprofile \"My Rizero\" -exit", 0,
       [](const P &p) {
         // With a run on the line, "-exit" moves into the run request and the plain exit flag
         // stays off. Setting both would let the program close without the run being done. RunMode
         // is 0 for a run by profile names.
         return p.HasRunRequest && p.Run.RunMode == 0 &&
                p.Run.RunNames == QStringList{"My Rizero"} && p.Run.ParamExitProgram && !p.Exit;
       }},
      {"-exit", 0, [](const P &p) { return p.Exit && !p.HasRunRequest && !p.Force; }},
      {"-exit force", 0, [](const P &p) { return p.Exit && p.Force; }},
      {"-rungroup Nightly -nopreview", 0,
       [](const P &p) {
         // RunMode 1 is a run by group. The group name keeps its case, and "-rungroup" and
         // "-runprofilegroup" in the next row lead to the same fields.
         return p.Run.RunMode == 1 && p.Run.RunGroupName == "Nightly" && p.Run.ParamNoShowPreview;
       }},
      {"-runprofilegroup Weekly", 0,
       [](const P &p) { return p.Run.RunMode == 1 && p.Run.RunGroupName == "Weekly"; }},
      {"-rungroup", 0,
       [](const P &p) { return !p.HasRunRequest && p.MissingValues == QStringList{"rungroup"}; }},
      {"-runprofile A -multithreading enabled 8", 0,
       [](const P &p) {
         // The FromCommand field tells that the line itself decided the setting. Without it, "off
         // by command" and "not mentioned" would look alike, since the value field holds something
         // in both cases.
         return p.Run.ParamUseMultiThreading && p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 8;
       }},
      {"-runprofile A -multithreading enabled 30", 0,
       [](const P &p) {
         // A count that is too high is not refused: 30 still counts as given by the command, but
         // the thread count comes out as 1, not as the highest allowed number.
         return p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 1;
       }},
      {"-runprofile A -multithreading enabled 0", 0,
       [](const P &p) {
         // Zero is treated differently from 30: the command is taken as not given, so the setting
         // is left alone. The count is 1 in both cases, and the flag alone tells them apart.
         return !p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 1;
       }},
      {"-runprofile A -multithreading enabled -nopreview", 0,
       [](const P &p) {
         // The word after "enabled" is a switch and must not be eaten as the count: the threading
         // request lapses, while "-nopreview" still takes effect.
         return !p.Run.ParamUseMultiThreadingFromCommand && p.Run.ParamNoShowPreview;
       }},
      {"-runprofile A -multithreading disabled", 0,
       [](const P &p) {
         // Switching off needs no count, and it does count as decided by the command.
         return !p.Run.ParamUseMultiThreading && p.Run.ParamUseMultiThreadingFromCommand;
       }},
      {"-runprofile A -lowmemorywarning disabled -unbufferedfilecopy -dryrun "
       "-showresultsonprofilefinish",
       0,
       [](const P &p) {
         // Several switches after one run all land in the same request. "-lowmemorywarning
         // disabled" turns the value off and marks it as given by the command, and "-dryrun" sets
         // the preview-only field.
         return p.Run.ParamUseLowMemoryWarningFromCommand && !p.Run.ParamUseLowMemoryWarning &&
                p.Run.ParamUseUnbufferedFileCopy && p.Run.ParamProfilePreviewOnly &&
                p.Run.ParamShowResultsOnProfileFinish;
       }},
      {"-runprofile A -lowmemorywarning maybe", 0,
       [](const P &p) {
         // A value that is neither on nor off leaves the warning at its starting state, which is
         // on, and unmarked.
         return !p.Run.ParamUseLowMemoryWarningFromCommand && p.Run.ParamUseLowMemoryWarning;
       }},
      // The destination keeps its case: Linux paths are case-sensitive.
      {"-runprofile A -destinationdir /Backup/Photos", 0,
       [](const P &p) { return p.Run.ParamDestinationDir == "/Backup/Photos"; }},
      {"-runprofile A -destinationdir", 0,
       [](const P &p) {
         // The folder stays empty and the switch is reported as lacking its value, so a caller can
         // tell this from a line without the switch.
         return p.Run.ParamDestinationDir.isEmpty() &&
                p.MissingValues == QStringList{"destinationdir"};
       }},
      {"-cancel", 0, [](const P &p) { return p.RunControl == TRunControlRequest::Cancel; }},
      {"-pause", 0,
       [](const P &p) {
         // An empty name is a valid request, not a missing value; the processor then acts on the
         // running copy or on the watches.
         return p.RunControl == TRunControlRequest::Pause && p.RunControlName.isEmpty();
       }},
      {"-resume Daily", 0,
       [](const P &p) {
         // Unlike the names after "-runprofile", this one arrives in lower case. Whoever looks the
         // profile up has to compare without case or in lower case.
         return p.RunControl == TRunControlRequest::Resume && p.RunControlName == "daily";
       }},
      {"-restart", 0, [](const P &p) { return p.Restart && !p.RestartSilentGiven; }},
      {"-restart force -silent -admin", 0,
       [](const P &p) {
         // Two fields describe the silent request: one says that something was given after
         // "-restart", the other what it was. A bare "-restart" leaves the first off, while
         // "-restart x" sets it with silent off.
         return p.Restart && p.Force && p.RestartSilentGiven && p.RestartSilent && p.RestartAdmin;
       }},
      {"-restart x", 0, [](const P &p) { return p.RestartSilentGiven && !p.RestartSilent; }},
      {"-checkforupdates", 0, [](const P &p) { return p.CheckForUpdates; }},
      {"-debuglog enabled", 0, [](const P &p) { return p.DebugLog == TSwitchRequest::Enable; }},
      {"-debuglog disabled", 0, [](const P &p) { return p.DebugLog == TSwitchRequest::Disable; }},
      {"-enableprofiles A \"B c\" -x", 0,
       [](const P &p) {
         // The quoted name stays one name with its blank, and "-x" ends the list although it is no
         // known switch.
         return p.Profiles == TSwitchRequest::Enable && p.ProfileNames == QStringList{"A", "B c"};
       }},
      {"-disableprofiles A", 0, [](const P &p) { return p.Profiles == TSwitchRequest::Disable; }},
      {"-jumplist web", 0, [](const P &p) { return p.JumpList == TJumpListRequest::Web; }},
      {"-JumpList CheckForUpdates", 0,
       [](const P &p) { return p.JumpList == TJumpListRequest::CheckForUpdates; }},
      {"-jumplist web x", 0, [](const P &p) { return p.JumpList == TJumpListRequest::None; }},
      // Where a line asks for two things, the first switch of its group in
      // the table wins.
      {"-runprofile A -rungroup G", 0,
       [](const P &p) {
         // The losing group leaves no trace: its name stays empty, so the request cannot carry
         // both kinds of target. The next row shows that the order in the text does not decide, as
         // "-rungroup" wins there although it is written second.
         return p.Run.RunMode == 0 && p.Run.RunNames == QStringList{"A"} &&
                p.Run.RunGroupName.isEmpty();
       }},
      {"-runprofilegroup H -rungroup G", 0,
       [](const P &p) { return p.Run.RunMode == 1 && p.Run.RunGroupName == "G"; }},
      {"-restart -exit", 0, [](const P &p) { return p.Exit && !p.Restart; }},
      {"-runprofile A -restart", 0, [](const P &p) { return p.HasRunRequest && !p.Restart; }},
      {"-resume -pause", 0, [](const P &p) { return p.RunControl == TRunControlRequest::Pause; }},
      {"-pause -cancel", 0, [](const P &p) { return p.RunControl == TRunControlRequest::Cancel; }},
      {"-minimizetotray -restore", 0,
       [](const P &p) { return p.WindowState == TWindowStateRequest::Restore; }},
      {"-set normalmode -silent", 0,
       [](const P &p) { return p.SilentSwitch && p.SetMode == TSetModeRequest::None; }},
      {"-disableprofiles P -enableprofiles P", 0,
       [](const P &p) {
         // Enabling wins although disabling is written first, and the list holds P once because
         // the losing switch adds no names.
         return p.Profiles == TSwitchRequest::Enable && p.ProfileNames == QStringList{"P"};
       }},
      // Each profile switch adds its names, as "-runprofile" does.
      {"-enableprofiles A -nopreview -enableprofiles B", 0,
       [](const P &p) {
         // The switch between the two lists ends the first one, yet the second continues the same
         // list in the order written.
         return p.ProfileNames == QStringList({"A", "B"});
       }},
      // A word after "-cancel" changes nothing: the queue is cancelled.
      {"-cancel Nightly", 0,
       [](const P &p) {
         return p.RunControl == TRunControlRequest::Cancel && p.RunControlName.isEmpty();
       }},
      // A switch after "-pause" is no name: the running copy is paused.
      {"-pause -minimise", 0,
       [](const P &p) {
         return p.RunControl == TRunControlRequest::Pause && p.RunControlName.isEmpty();
       }},
      {"-runprofile A -multithreading enabled -3", 0,
       [](const P &p) {
         // "-3" begins with a dash like a switch, but the outcome is that of a zero count: no
         // setting from the command and one thread.
         return !p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 1;
       }},
      {"-runprofile A -multithreading enabled many", 0,
       [](const P &p) { return !p.Run.ParamUseMultiThreadingFromCommand; }},
      {"-runprofile A -dryrun", 0, [](const P &p) { return p.Run.ParamProfilePreviewOnly; }},
      {"-switchtosilentmode -profilelist -start", 0,
       [](const P &p) {
         // These words are known to the program's check but ask the parser for nothing. In
         // particular "-switchtosilentmode" must not be mistaken for "-silent".
         return !p.SilentSwitch && p.SetMode == TSetModeRequest::None && !p.HasRunRequest &&
                !p.Exit;
       }},
      {"origin-updater noportabledialogue -start", 0,
       [](const P &p) {
         // The updater's marker words in front of a line must not be read as a request of their
         // own.
         return !p.HasRunRequest && !p.Exit && p.RunControl == TRunControlRequest::None;
       }},
  };
  // The mode is printed beside the text, because the same line can mean different things in the
  // two passes.
  for (const auto &c : cases)
    EXPECT_TRUE(c.Check(TParameterProcessingUtils::Parse(QString::fromUtf8(c.Text), c.Mode)))
        << c.Text << " mode " << c.Mode;
}

// The names looked up are those of "-disableprofiles" up to the next switch, so "-exit" is not a
// disabled profile, and a name after "-enableprofiles" does not count as disabled. Both spellings
// of a name match: "my rizero" and "DAILY" are found although the line writes them otherwise.
TEST(CommandLine, DisabledProfilesMatchWithoutCase) {
  const QString text = "-disableprofiles \"My Rizero\" Daily -exit";
  EXPECT_TRUE(TParameterProcessingUtils::IsProfileDisabledByParameters("my rizero", text));
  EXPECT_TRUE(TParameterProcessingUtils::IsProfileDisabledByParameters("DAILY", text));
  EXPECT_FALSE(TParameterProcessingUtils::IsProfileDisabledByParameters("-exit", text));
  EXPECT_FALSE(
      TParameterProcessingUtils::IsProfileDisabledByParameters("Daily", "-enableprofiles Daily"));
}

// Records what the processor asks of the program.
class RecordingTarget : public TCommandTarget {
public:
  // The requests in the order they came. Questions such as SilentMode() are not recorded, so the
  // processor may ask as often as it likes; one request too many, too few or out of order fails
  // the row.
  QStringList Calls;
  // The state the questions answer from; a row sets what it needs. Left as it is, the window
  // shows, nothing runs and nothing is paused.
  bool InTray = false, Hidden = false, Silent = false, Running = false, AllPaused = false,
       Paused = false;
  // An int, not a bool, as there are more answers than two. The rows for "daily" use 0 for a watch
  // that is not paused: pausing toggles it, resuming leaves it. The starting value is negative.
  int Watch = -1;
  void BringToFront() override { Calls << "front"; }
  bool HiddenInTray() const override { return InTray; }
  bool WindowHidden() const override { return Hidden; }
  void MinimiseApplication() override { Calls << "minimise"; }
  void RestoreApplication() override { Calls << "restore"; }
  // The balloon is part of the recorded word, since the rows expect it on a restore from the tray
  // but not when silent mode is on.
  void ShowHide(bool Balloon) override { Calls << (Balloon ? "showhide+balloon" : "showhide"); }
  bool SilentMode() const override { return Silent; }
  void SetSilentMode(bool On) override { Calls << (On ? "silent on" : "silent off"); }
  // Records the names and not the flags, so the row with "-exit" proves that no separate exit was
  // asked for, not that the flag was passed on.
  void RequestRun(const TRunRequest &R) override { Calls << "run " + R.RunNames.join(','); }
  bool ProfileRunning() const override { return Running; }
  void CancelQueue() override { Calls << "cancel"; }
  bool AllWatchesPaused() const override { return AllPaused; }
  // Tells a toggle asked for by the user from one that follows a cancel; the processor has to pass
  // the right one.
  void ToggleAllWatches(bool FromUser) override {
    Calls << (FromUser ? "all watches (user)" : "all watches");
  }
  bool CopyPaused() const override { return Paused; }
  void PauseResumeCopy() override { Calls << "pause/resume copy"; }
  // Matches the lower-case spelling alone, which is the form the parser gives the names after
  // "-pause" and "-resume".
  bool ProfileExists(const QString &Name) const override { return Name == "daily"; }
  int WatchPaused(const QString &) const override { return Watch; }
  void ToggleProfileWatch(const QString &Name) override { Calls << "watch " + Name; }
  void CloseMessageDialogue() override { Calls << "close dialogue"; }
  void ExitProgram() override { Calls << "exit"; }
  void RestartProgram(bool Admin) override { Calls << (Admin ? "restart admin" : "restart"); }
  void SetRestartSilent(bool S) override { Calls << (S ? "restart silent" : "restart normal"); }
  void CheckForUpdates() override { Calls << "updates"; }
  void SetDebugLog(bool On) override { Calls << (On ? "debug on" : "debug off"); }
  void SetProfilesActive(const QStringList &N, bool A) override {
    Calls << (A ? "enable " : "disable ") + N.join(',');
  }
  void OpenWebsite() override { Calls << "web"; }
  // The text is dropped, so the test does not depend on its wording, just on a note having been
  // made.
  void Note(const QString &) override { Calls << "note"; }
};

// The parsed command alone does not decide what happens: the processor first asks the target about
// its state. Many target calls are toggles, so asking for a state the program is already in must
// give no call: "-minimise" in the tray or "-silent" in silent mode. The order of the calls is the
// processor's own: "-debuglog enabled -checkforupdates" checks for updates first. A name that is
// no profile makes "-pause" act on all watches.
TEST(CommandLine, ProcessorActsOnTheProgramsState) {
  const struct {
    const char *Text;
    // Prepares the target before the line is processed; an empty body leaves the idle state.
    std::function<void(RecordingTarget &)> State;
    QStringList Calls;
  } cases[] = {
      {"setforeground", [](RecordingTarget &) {}, {"front"}},
      {"setforeground", [](RecordingTarget &t) { t.InTray = true; }, {"showhide"}},
      {"-minimise", [](RecordingTarget &t) { t.InTray = true; }, {}},
      {"-restore", [](RecordingTarget &t) { t.InTray = true; }, {"showhide+balloon"}},
      {"-restore",
       [](RecordingTarget &t) {
         // In silent mode the window comes back from the tray without the balloon that the row
         // before expects.
         t.InTray = true;
         t.Silent = true;
       },
       {"showhide"}},
      {"-minimisetotray", [](RecordingTarget &t) { t.InTray = true; }, {}},
      {"-silent", [](RecordingTarget &t) { t.Silent = true; }, {}},
      {"-set normalmode", [](RecordingTarget &t) { t.Silent = true; }, {"silent off"}},
      // A run request with "-exit" never closes at once.
      {"-runprofile A B -exit", [](RecordingTarget &) {}, {"run A,B"}},
      {"-exit force", [](RecordingTarget &) {}, {"close dialogue", "exit"}},
      {"-cancel", [](RecordingTarget &) {}, {}},
      {"-cancel",
       [](RecordingTarget &t) {
         // A cancel while something runs also toggles the watches when they were all paused, after
         // the queue is cancelled. With nothing running, the row before expects no call at all.
         t.Running = true;
         t.AllPaused = true;
       },
       {"cancel", "all watches"}},
      {"-pause", [](RecordingTarget &t) { t.Running = true; }, {"pause/resume copy"}},
      {"-pause",
       [](RecordingTarget &t) {
         // Pausing and resuming the copy is one toggle, so a second "-pause" has to do nothing;
         // another call would set the copy going again.
         t.Running = true;
         t.Paused = true;
       },
       {}},
      {"-pause nosuch", [](RecordingTarget &) {}, {"all watches (user)"}},
      {"-resume nosuch", [](RecordingTarget &) {}, {}},
      {"-pause daily", [](RecordingTarget &t) { t.Watch = 0; }, {"watch daily"}},
      {"-resume daily", [](RecordingTarget &t) { t.Watch = 0; }, {}},
      {"-restart -silent", [](RecordingTarget &) {}, {"silent on", "restart silent", "restart"}},
      {"-restart", [](RecordingTarget &) {}, {"restart"}},
      {"-debuglog enabled -checkforupdates", [](RecordingTarget &) {}, {"updates", "debug on"}},
      {"-disableprofiles Daily", [](RecordingTarget &) {}, {"disable Daily"}},
      {"-jumplist web", [](RecordingTarget &) {}, {"web"}},
      {"-debuglog", [](RecordingTarget &) {}, {"note"}},
  };
  for (const auto &c : cases) {
    // A fresh target for each row, or calls and state of one row would show up in the next.
    RecordingTarget target;
    c.State(target);
    // The full mode is used here, because the restricted one would leave out most of the calls the
    // rows expect.
    ProcessParameters(QString::fromUtf8(c.Text), ParameterModeFull, target);
    EXPECT_EQ(target.Calls, c.Calls) << c.Text << ": " << S(target.Calls.join(" | "));
  }
}

// The restricted pass does the window request and then silent mode, and stops there: neither the
// run nor the exit reaches the target. The balloon comes with the hiding as well, since this
// target starts outside the tray.
TEST(CommandLine, RestrictedProcessingStopsAfterSilentMode) {
  RecordingTarget target;
  ProcessParameters("-minimisetotray -silent -runprofile A -exit", ParameterModeRestricted, target);
  EXPECT_EQ(target.Calls, (QStringList{"showhide+balloon", "silent on"}));
}

} // namespace

namespace {

// The program's own command line, checked before anything of it is done:
// every form the program and the suite give it passes, and each mistake is
// named by the word at fault.
TEST(CommandLine, TheProgramsOwnCommandLineIsCheckedWhole) {
  using K = TCommandLineFaultKind;
  // The words come already split, so "-runprofile A" as one word is an unknown switch, not a
  // switch with a name. What a fault names depends on its kind: the switch for a missing name or
  // value, the switch with its value for a bad value or a conflict, the word itself otherwise.
  // Repeating a switch with the same value is no conflict, even in other case ("disabled",
  // "Disabled"); with another value the later one is named. "-3" after "enabled" passes as a
  // count.
  const struct {
    QStringList Params;
    K Kind;
    const char *Word;
  } cases[] = {
      // What scripts, the jump list, the updater and the start-up give it.
      {{}, K::None, ""},
      {{"-RunProfile", "My Rizero", "Daily", "-NoPreview", "-exit"}, K::None, ""},
      {{"-runprofile", "A", "-runprofile", "B", "-exit"}, K::None, ""},
      {{"-rungroup", "Nightly", "-runprofilegroup", "nightly", "-exit", "force"}, K::None, ""},
      {{"origin-updater", "-runprofile", "A", "-exit"}, K::None, ""},
      {{"origin-updater", "-start"}, K::None, ""},
      {{"-noportabledialogue", "-checkforupdates"}, K::None, ""},
      {{"-jumplist", "web"}, K::None, ""},
      {{"-jumplist", "checkforupdates"}, K::None, ""},
      {{"-restart", "force", "-silent", "-admin"}, K::None, ""},
      {{"-pause", "Daily"}, K::None, ""},
      {{"-resume"}, K::None, ""},
      {{"-set", "SilentMode", "-minimisetotray"}, K::None, ""},
      {{"-runprofile", "A", "-destinationdir", "/Mnt/B", "-lowmemorywarning", "disabled",
        "-multithreading", "enabled", "-3", "-unbufferedfilecopy", "-dryrun",
        "-showresultsonprofilefinish", "-debuglog", "enabled"},
       K::None,
       ""},
      {{"-runprofile", "A", "-multithreading", "disabled", "-multithreading", "Disabled"},
       K::None,
       ""},
      {{"-enableprofiles", "A", "B", "-disableprofiles", "C"}, K::None, ""},
      {{"-runprofile", "A", "", "-exit"}, K::None, ""},
      {{"relaunch#BDB736D78636", "-silent"}, K::None, ""},
      // Forms whose outcome the program defines: one switch wins, a value
      // it takes without acting on it leaves the setting, a word after
      // "-cancel" or after the jump list's task changes nothing.
      {{"-runprofile", "A", "-multithreading", "enabled", "-nopreview"}, K::None, ""},
      {{"-runprofile", "A", "-multithreading", "enabled", "many"}, K::None, ""},
      {{"-runprofile", "A", "-multithreading", "enabled"}, K::None, ""},
      {{"-runprofile", "A", "-multithreading", "enabled", "99"}, K::None, ""},
      {{"-runprofile", "A", "-multithreading", "enabled", "0"}, K::None, ""},
      {{"-runprofile", "A", "-multithreading", "disabled", "4"}, K::None, ""},
      {{"-runprofile", "A", "-lowmemorywarning", "maybe"}, K::None, ""},
      {{"-runprofile", "A", "-rungroup", "G"}, K::None, ""},
      {{"-rungroup", "G", "-runprofile", "A"}, K::None, ""},
      {{"-rungroup", "G", "-runprofilegroup", "H"}, K::None, ""},
      {{"-switchtosilentmode"}, K::None, ""},
      {{"-profilelist"}, K::None, ""},
      {{"-jumplist", "web", "extra"}, K::None, ""},
      {{"-cancel", "Nightly"}, K::None, ""},
      {{"-exit", "-restart"}, K::None, ""},
      {{"-pause", "-resume"}, K::None, ""},
      {{"-minimise", "-restore"}, K::None, ""},
      {{"-enableprofiles", "P", "-disableprofiles", "P"}, K::None, ""},
      {{"-silent", "-set", "normalmode"}, K::None, ""},
      {{"-runprofile", ", -x"}, K::None, ""},
      // The mistakes.
      {{"-runprofile", "", "-nopreview", "-exit"}, K::NoName, "-runprofile"},
      {{"-runprofile", "-nopreview", "-exit"}, K::NoName, "-runprofile"},
      {{"-rungroup", "-exit"}, K::NoName, "-rungroup"},
      {{"-enableprofiles"}, K::NoName, "-enableprofiles"},
      {{"-runprofle", "A", "-exit"}, K::UnknownSwitch, "-runprofle"},
      {{"--runprofile", "A"}, K::UnknownSwitch, "--runprofile"},
      {{"-runprofile A", "-exit"}, K::UnknownSwitch, "-runprofile A"},
      {{"-sendreport"}, K::UnknownSwitch, "-sendreport"},
      {{"/runprofile", "A", "-exit"}, K::StrayWord, "/runprofile"},
      {{"-runprofile", "A", "-exit", "now"}, K::StrayWord, "now"},
      {{"-pause", "A", "B"}, K::StrayWord, "B"},
      {{"setforeground"}, K::StrayWord, "setforeground"},
      {{"-runprofile", "A", "-destinationdir", "-exit"}, K::NoValue, "-destinationdir"},
      {{"-debuglog"}, K::NoValue, "-debuglog"},
      {{"-debuglog", "maybe"}, K::BadValue, "-debuglog maybe"},
      {{"-set", "loud"}, K::BadValue, "-set loud"},
      {{"-runprofile", "A", "-multithreading", "many"}, K::BadValue, "-multithreading many"},
      {{"-runprofile", "A", "-multithreading"}, K::NoValue, "-multithreading"},
      {{"-runprofile", "A", "-multithreading", "disabled", "x"}, K::StrayWord, "x"},
      {{"-runprofile", "A", "-lowmemorywarning"}, K::NoValue, "-lowmemorywarning"},
      {{"-runprofile", "A", "-lowmemorywarning", "-exit"}, K::NoValue, "-lowmemorywarning"},
      {{"-jumplist", "x"}, K::BadValue, "-jumplist x"},
      {{"-jumplist"}, K::NoValue, "-jumplist"},
      {{"-startupdater"}, K::UnknownSwitch, "-startupdater"},
      {{"-setforeground"}, K::UnknownSwitch, "-setforeground"},
      {{"-silentmode"}, K::UnknownSwitch, "-silentmode"},
      {{"-rungroup", "G", "-rungroup", "H"}, K::Conflict, "-rungroup H"},
      {{"-runprofilegroup", "G", "-runprofilegroup", "H"}, K::Conflict, "-runprofilegroup H"},
      {{"-pause", "A", "-pause", "B"}, K::Conflict, "-pause B"},
      {{"-runprofile", "A", "-multithreading", "enabled", "2", "-multithreading", "enabled", "3"},
       K::Conflict,
       "-multithreading enabled 3"},
      {{"-set", "silentmode", "-set", "normalmode"}, K::Conflict, "-set normalmode"},
      {{"-runprofile", "A", "-destinationdir", "/a", "-destinationdir", "/b"},
       K::Conflict,
       "-destinationdir /b"},
      {{"-debuglog", "enabled", "-debuglog", "disabled"}, K::Conflict, "-debuglog disabled"},
  };
  // The whole list of words is printed with bars between them, so blanks inside a word stay
  // visible in a failure.
  for (const auto &c : cases) {
    const TCommandLineFault fault = TParameterProcessingUtils::CheckCommandLine(c.Params);
    EXPECT_EQ(fault.Kind, c.Kind) << S(c.Params.join(" | "));
    // Checked for the rows without a fault too, where no word may be named.
    EXPECT_EQ(fault.Word, QString::fromUtf8(c.Word)) << S(c.Params.join(" | "));
  }
}

// A word that begins with one of the characters a document puts for a dash
// is a mistyped switch wherever it stands: before a switch's word, inside a
// list of names, as a switch's value. Inside a name such a character is a
// character.
TEST(CommandLine, AWordThatBeginsWithADashLikeCharacterIsAMistypedSwitch) {
  using K = TCommandLineFaultKind;
  const char16_t dashes[] = {0x2010, 0x2011, 0x2012, 0x2013, 0x2014,
                             0x2015, 0x2212, 0xFE63, 0xFF0D};
  // The whole set of cases runs for every character of the list, so a character the check does not
  // know shows up as failures of its own.
  for (const char16_t dash : dashes) {
    const QString d(QChar{dash});
    // Built anew in each round because the words contain the character under test. An empty Word
    // marks a line that must pass: there the character stands inside a name, after "A, " or in the
    // middle of a word.
    const struct {
      QStringList Params;
      QString Word;
    } cases[] = {
        {{"-runprofile", "P", d + "exit"}, d + "exit"},
        {{d + "runprofile", "P", "-exit"}, d + "runprofile"},
        {{"-runprofile", "A", d + "nopreview", "B", "-exit"}, d + "nopreview"},
        {{"-runprofile", "A", "-destinationdir", d + "mnt"}, d + "mnt"},
        {{"-runprofile", "A, " + d + "B"}, {}},
        {{"-runprofile", "Back" + d + "up", "-exit"}, {}},
    };
    for (const auto &c : cases) {
      const TCommandLineFault fault = TParameterProcessingUtils::CheckCommandLine(c.Params);
      // Adds the line to the messages of the expectations below, which print no context
      // themselves.
      SCOPED_TRACE(S(c.Params.join(" | ")));
      EXPECT_EQ(fault.Kind, c.Word.isEmpty() ? K::None : K::DashLike);
      EXPECT_EQ(fault.Word, c.Word);
      // Other carries the character found, which lets a message show it beside the word. It is not
      // checked for lines that pass.
      if (!c.Word.isEmpty())
        EXPECT_EQ(fault.Other, d);
    }
  }
}

// The console proposes the words of the check's table and no other: every
// switch it proposes passes the check, every switch of the table is
// proposed, and the value words it proposes are values of the table.
TEST(CommandLine, TheConsoleProposesTheWordsTheCheckTakes) {
  // The test ties two lists together in both directions, so a switch added to the check's table
  // without reaching the console, or the other way round, fails here.
  const QStringList switches = ConsoleSwitchWords();
  for (const TSwitchRule &rule : MainCommandLine().Switches)
    EXPECT_TRUE(switches.contains(QLatin1String(rule.Word))) << rule.Word;
  // Together with the loop above this rules out extra words: if the table's words are all present
  // and the counts agree, there is no room for another.
  EXPECT_EQ(switches.size(), qsizetype(MainCommandLine().Switches.size()));
  // A value for each switch that needs one.
  const auto valueFor = [](const TSwitchRule &Rule) -> QStringList {
    // The first value the rule lists, or "Name" where it lists none. Skipping empty parts matters:
    // splitting an empty list would otherwise yield one empty word, and the fallback would not be
    // used.
    const QString first =
        QString::fromLatin1(Rule.Values).split(' ', Qt::SkipEmptyParts).value(0, "Name");
    switch (Rule.Takes) {
    case TSwitchTakes::Names:
    case TSwitchTakes::Name:
    case TSwitchTakes::Value:
    case TSwitchTakes::OneOf:
    case TSwitchTakes::AnyWord:
    case TSwitchTakes::ThreadCount:
      return {first};
    // Kinds not named above get no value, so the switch must pass the check standing alone. A new
    // kind that needs a value has to be added to the cases, or its line fails below.
    default:
      return {};
    }
  };
  for (const TSwitchRule &rule : MainCommandLine().Switches) {
    // The shortest line that should be right for this rule: the switch with its dash and, where
    // needed, one value.
    const QStringList line = QStringList{"-" + QString(rule.Word)} + valueFor(rule);
    // A fault converts to true, so false means that the line passed.
    EXPECT_FALSE(TParameterProcessingUtils::CheckCommandLine(line)) << S(line.join(' '));
    // Proposed as itself.
    EXPECT_EQ(ProposeConsoleHint("-" + QString(rule.Word)), "-" + QString(rule.Word));
  }
  for (const QString &value : ConsoleValueWords()) {
    bool taken = false;
    // The values are compared as whole words after splitting; a search in the joined text would
    // also accept a part of a word.
    for (const TSwitchRule &rule : MainCommandLine().Switches)
      taken = taken || QString::fromLatin1(rule.Values).split(' ').contains(value);
    EXPECT_TRUE(taken) << S(value);
  }
  // The words the console offered that the program refused, and those it
  // lacked.
  for (const char *word : {"startupdater", "setforeground", "mainform", "silentmode"})
    EXPECT_FALSE(switches.contains(word)) << word;
  // "silentmode" is a value of "-set" and not a switch, so it has to be missing from one list and
  // present in the other.
  EXPECT_TRUE(ConsoleValueWords().contains("silentmode"));
  for (const char *word : {"dryrun", "noportabledialogue", "switchtosilentmode", "profilelist"})
    EXPECT_TRUE(switches.contains(word)) << word;
  EXPECT_EQ(ProposeConsoleHint("-dr"), "-dryrun");
  // Two switches begin with "nop", and "-nopreview" is the one proposed; one more letter in the
  // next line settles it for "-noportabledialogue".
  EXPECT_EQ(ProposeConsoleHint("-nop"), "-nopreview");
  EXPECT_EQ(ProposeConsoleHint("-nopo"), "-noportabledialogue");
}

// Two dashes before a switch word of the program are one; anything else
// keeps its dashes, so a mistyped word is named as it was written.
TEST(CommandLine, TwoDashesBeforeASwitchAreOne) {
  // The word loses one dash and keeps its case, as "--NoPreview" shows. A name such as "--My
  // profile" and the bare dashes pass unchanged. The check itself reports "--runprofile" as
  // unknown, so this step has to come before it for the double dash to be accepted.
  EXPECT_EQ(TParameterProcessingUtils::NormaliseSwitches(
                {"--runprofile", "--My profile", "--NoPreview", "-exit", "--runprofle", "--", "-"}),
            (QStringList{"-runprofile", "--My profile", "-NoPreview", "-exit", "--runprofle", "--",
                         "-"}));
}

// Each "-runprofile" adds its names to the one run request.
TEST(CommandLine, EveryRunprofileSwitchAddsItsNames) {
  // The second list stands after another switch, so a parser that stopped at the first list or
  // replaced it would lose names; the three come out in the order written, with the quoted one
  // whole.
  const TParsedCommand parsed = TParameterProcessingUtils::Parse(
      "-runprofile A \"B C\" -nopreview -runprofile D -exit", ParameterModeFull);
  EXPECT_EQ(parsed.Run.RunNames, (QStringList{"A", "B C", "D"}));
  // The switches between and after the lists apply to the one joined request.
  EXPECT_TRUE(parsed.Run.ParamNoShowPreview);
  EXPECT_TRUE(parsed.Run.ParamExitProgram);
}

} // namespace
