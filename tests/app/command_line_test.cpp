// The command-line grammar as a table of exact texts and the actions they
// give, and the processor's decisions against a recording target.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

std::string S(const QString &Text) {
  return Text.toStdString();
}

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
  for (const auto &c : cases)
    EXPECT_EQ(TParameterProcessingUtils::SplitParameters(QString::fromUtf8(c.Text)), c.Words)
        << c.Text;
}

TEST(CommandLine, ValueListsKeepCaseAndStopAtTheNextSwitch) {
  const struct {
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

TEST(CommandLine, JoinedParametersReadBackAsTheyWere) {
  const struct {
    QStringList Params;
    QStringList Names;
  } cases[] = {
      {{"-runprofile", "Odd \"one", "-nopreview", "-exit"}, {"Odd \"one"}},
      {{"-runprofile", "Ends with\"", "\"", "x\"\"y", "-exit"}, {"Ends with\"", "\"", "x\"\"y"}},
      {{"-runprofile", "My Rizero", "Daily", "-exit"}, {"My Rizero", "Daily"}},
  };
  for (const auto &c : cases) {
    const QString text = TParameterProcessingUtils::JoinParameters(c.Params);
    EXPECT_EQ(TParameterProcessingUtils::CommandLineWords(text), c.Params) << S(text);
    const TParsedCommand parsed = TParameterProcessingUtils::Parse(text, ParameterModeFull);
    EXPECT_TRUE(parsed.Run.ParamExitProgram) << S(text);
    EXPECT_EQ(parsed.Run.RunNames, c.Names) << S(text);
  }
}

TEST(CommandLine, GrammarTable) {
  using P = TParsedCommand;
  const struct {
    const char *Text;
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
         return p.SetMode == TSetModeRequest::None && p.MissingValues == QStringList{"set"};
       }},
      // The restricted pass never runs, exits or restarts.
      {"-runprofile A -exit", 2, [](const P &p) { return !p.HasRunRequest && !p.Exit; }},
      {"-minimisetotray -runprofile A", 2,
       [](const P &p) {
         return p.WindowState == TWindowStateRequest::MinimiseToTray && !p.HasRunRequest;
       }},
      {"-runprofile \"My Rizero\" -exit", 0,
       [](const P &p) {
         return p.HasRunRequest && p.Run.RunMode == 0 &&
                p.Run.RunNames == QStringList{"My Rizero"} && p.Run.ParamExitProgram && !p.Exit;
       }},
      {"-exit", 0, [](const P &p) { return p.Exit && !p.HasRunRequest && !p.Force; }},
      {"-exit force", 0, [](const P &p) { return p.Exit && p.Force; }},
      {"-rungroup Nightly -nopreview", 0,
       [](const P &p) {
         return p.Run.RunMode == 1 && p.Run.RunGroupName == "Nightly" && p.Run.ParamNoShowPreview;
       }},
      {"-runprofilegroup Weekly", 0,
       [](const P &p) { return p.Run.RunMode == 1 && p.Run.RunGroupName == "Weekly"; }},
      {"-rungroup", 0,
       [](const P &p) { return !p.HasRunRequest && p.MissingValues == QStringList{"rungroup"}; }},
      {"-runprofile A -multithreading enabled 8", 0,
       [](const P &p) {
         return p.Run.ParamUseMultiThreading && p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 8;
       }},
      {"-runprofile A -multithreading enabled 30", 0,
       [](const P &p) {
         return p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 1;
       }},
      {"-runprofile A -multithreading enabled 0", 0,
       [](const P &p) {
         return !p.Run.ParamUseMultiThreadingFromCommand &&
                p.Run.ParamMultiThreadingThreadCount == 1;
       }},
      {"-runprofile A -multithreading enabled -nopreview", 0,
       [](const P &p) {
         return !p.Run.ParamUseMultiThreadingFromCommand && p.Run.ParamNoShowPreview;
       }},
      {"-runprofile A -multithreading disabled", 0,
       [](const P &p) {
         return !p.Run.ParamUseMultiThreading && p.Run.ParamUseMultiThreadingFromCommand;
       }},
      {"-runprofile A -lowmemorywarning disabled -unbufferedfilecopy -dryrun "
       "-showresultsonprofilefinish",
       0,
       [](const P &p) {
         return p.Run.ParamUseLowMemoryWarningFromCommand && !p.Run.ParamUseLowMemoryWarning &&
                p.Run.ParamUseUnbufferedFileCopy && p.Run.ParamProfilePreviewOnly &&
                p.Run.ParamShowResultsOnProfileFinish;
       }},
      {"-runprofile A -lowmemorywarning maybe", 0,
       [](const P &p) {
         return !p.Run.ParamUseLowMemoryWarningFromCommand && p.Run.ParamUseLowMemoryWarning;
       }},
      // The destination keeps its case: Linux paths are case-sensitive.
      {"-runprofile A -destinationdir /Backup/Photos", 0,
       [](const P &p) { return p.Run.ParamDestinationDir == "/Backup/Photos"; }},
      {"-runprofile A -destinationdir", 0,
       [](const P &p) {
         return p.Run.ParamDestinationDir.isEmpty() &&
                p.MissingValues == QStringList{"destinationdir"};
       }},
      {"-cancel", 0, [](const P &p) { return p.RunControl == TRunControlRequest::Cancel; }},
      {"-pause", 0,
       [](const P &p) {
         return p.RunControl == TRunControlRequest::Pause && p.RunControlName.isEmpty();
       }},
      {"-resume Daily", 0,
       [](const P &p) {
         return p.RunControl == TRunControlRequest::Resume && p.RunControlName == "daily";
       }},
      {"-restart", 0, [](const P &p) { return p.Restart && !p.RestartSilentGiven; }},
      {"-restart force -silent -admin", 0,
       [](const P &p) {
         return p.Restart && p.Force && p.RestartSilentGiven && p.RestartSilent && p.RestartAdmin;
       }},
      {"-restart x", 0, [](const P &p) { return p.RestartSilentGiven && !p.RestartSilent; }},
      {"-checkforupdates", 0, [](const P &p) { return p.CheckForUpdates; }},
      {"-debuglog enabled", 0, [](const P &p) { return p.DebugLog == TSwitchRequest::Enable; }},
      {"-debuglog disabled", 0, [](const P &p) { return p.DebugLog == TSwitchRequest::Disable; }},
      {"-enableprofiles A \"B c\" -x", 0,
       [](const P &p) {
         return p.Profiles == TSwitchRequest::Enable && p.ProfileNames == QStringList{"A", "B c"};
       }},
      {"-disableprofiles A", 0, [](const P &p) { return p.Profiles == TSwitchRequest::Disable; }},
      {"-jumplist web", 0, [](const P &p) { return p.JumpList == TJumpListRequest::Web; }},
      {"-JumpList CheckForUpdates", 0,
       [](const P &p) { return p.JumpList == TJumpListRequest::CheckForUpdates; }},
      {"-jumplist web x", 0, [](const P &p) { return p.JumpList == TJumpListRequest::None; }},
      {"origin-updater noportabledialogue -start", 0,
       [](const P &p) {
         return !p.HasRunRequest && !p.Exit && p.RunControl == TRunControlRequest::None;
       }},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(c.Check(TParameterProcessingUtils::Parse(QString::fromUtf8(c.Text), c.Mode)))
        << c.Text << " mode " << c.Mode;
}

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
  QStringList Calls;
  bool InTray = false, Hidden = false, Silent = false, Running = false, AllPaused = false,
       Paused = false;
  int Watch = -1;
  void BringToFront() override { Calls << "front"; }
  bool HiddenInTray() const override { return InTray; }
  bool WindowHidden() const override { return Hidden; }
  void MinimiseApplication() override { Calls << "minimise"; }
  void RestoreApplication() override { Calls << "restore"; }
  void ShowHide(bool Balloon) override { Calls << (Balloon ? "showhide+balloon" : "showhide"); }
  bool SilentMode() const override { return Silent; }
  void SetSilentMode(bool On) override { Calls << (On ? "silent on" : "silent off"); }
  void RequestRun(const TRunRequest &R) override { Calls << "run " + R.RunNames.join(','); }
  bool ProfileRunning() const override { return Running; }
  void CancelQueue() override { Calls << "cancel"; }
  bool AllWatchesPaused() const override { return AllPaused; }
  void ToggleAllWatches(bool FromUser) override {
    Calls << (FromUser ? "all watches (user)" : "all watches");
  }
  bool CopyPaused() const override { return Paused; }
  void PauseResumeCopy() override { Calls << "pause/resume copy"; }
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
  void Note(const QString &) override { Calls << "note"; }
};

TEST(CommandLine, ProcessorActsOnTheProgramsState) {
  const struct {
    const char *Text;
    std::function<void(RecordingTarget &)> State;
    QStringList Calls;
  } cases[] = {
      {"setforeground", [](RecordingTarget &) {}, {"front"}},
      {"setforeground", [](RecordingTarget &t) { t.InTray = true; }, {"showhide"}},
      {"-minimise", [](RecordingTarget &t) { t.InTray = true; }, {}},
      {"-restore", [](RecordingTarget &t) { t.InTray = true; }, {"showhide+balloon"}},
      {"-restore",
       [](RecordingTarget &t) {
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
         t.Running = true;
         t.AllPaused = true;
       },
       {"cancel", "all watches"}},
      {"-pause", [](RecordingTarget &t) { t.Running = true; }, {"pause/resume copy"}},
      {"-pause",
       [](RecordingTarget &t) {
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
    RecordingTarget target;
    c.State(target);
    ProcessParameters(QString::fromUtf8(c.Text), ParameterModeFull, target);
    EXPECT_EQ(target.Calls, c.Calls) << c.Text << ": " << S(target.Calls.join(" | "));
  }
}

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
      {{"-runprofile", "A", "-multithreading", "enabled", "many"},
       K::BadValue,
       "-multithreading enabled many"},
      {{"-runprofile", "A", "-multithreading", "enabled"}, K::NoValue, "-multithreading enabled"},
      {{"-runprofile", "A", "-rungroup", "G"}, K::Conflict, "-rungroup G"},
      {{"-rungroup", "G", "-runprofile", "A"}, K::Conflict, "-runprofile"},
      {{"-rungroup", "G", "-rungroup", "H"}, K::Conflict, "-rungroup H"},
      {{"-runprofile", "A", "-destinationdir", "/a", "-destinationdir", "/b"},
       K::Conflict,
       "-destinationdir /b"},
      {{"-debuglog", "enabled", "-debuglog", "disabled"}, K::Conflict, "-debuglog disabled"},
  };
  for (const auto &c : cases) {
    const TCommandLineFault fault = TParameterProcessingUtils::CheckCommandLine(c.Params);
    EXPECT_EQ(fault.Kind, c.Kind) << S(c.Params.join(" | "));
    EXPECT_EQ(fault.Word, QString::fromUtf8(c.Word)) << S(c.Params.join(" | "));
  }
}

// Two dashes before a switch word of the program are one; anything else
// keeps its dashes, so a mistyped word is named as it was written.
TEST(CommandLine, TwoDashesBeforeASwitchAreOne) {
  EXPECT_EQ(TParameterProcessingUtils::NormaliseSwitches(
                {"--runprofile", "--My profile", "--NoPreview", "-exit", "--runprofle", "--", "-"}),
            (QStringList{"-runprofile", "--My profile", "-NoPreview", "-exit", "--runprofle", "--",
                         "-"}));
}

// Each "-runprofile" adds its names to the one run request.
TEST(CommandLine, EveryRunprofileSwitchAddsItsNames) {
  const TParsedCommand parsed = TParameterProcessingUtils::Parse(
      "-runprofile A \"B C\" -nopreview -runprofile D -exit", ParameterModeFull);
  EXPECT_EQ(parsed.Run.RunNames, (QStringList{"A", "B C", "D"}));
  EXPECT_TRUE(parsed.Run.ParamNoShowPreview);
  EXPECT_TRUE(parsed.Run.ParamExitProgram);
}

} // namespace
