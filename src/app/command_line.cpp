// The grammar of command texts. Switch words, profile and group names match
// without regard to case, but values that are paths or names are read from
// the case-kept text: Linux paths are case-sensitive. Every switch the
// parse reads is a row of the table below, which the check of the
// program's own command line and the console's proposals read too.
#include "app/command_line.h"

#include "shared/diff_variables.h"

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kBlank = QLatin1Char(' ');

using T = TSwitchTakes;
using G = TSwitchGroup;

constexpr int Group(G Value) {
  return static_cast<int>(Value);
}

// Every switch the program takes, in the order the console proposes them;
// within a group the first a line gives is acted on. The words it takes
// without acting on them: "-noportabledialogue" of the start-up, "-start"
// that the updater hands over, and "-switchtosilentmode" and
// "-profilelist", which the console has always offered.
// clang-format off
constexpr TSwitchRule kSwitches[] = {
    {"start", T::Nothing, "", Group(G::NotActedOn)},
    {"exit", T::OptionalWord, "force", Group(G::ExitRestart)},
    {"restart", T::OptionalWord, "force", Group(G::ExitRestart)},
    {"silent", T::Nothing, "", Group(G::SilentMode)},
    {"switchtosilentmode", T::Nothing, "", Group(G::NotActedOn)},
    {"nopreview", T::Nothing, "", Group(G::RunOption)},
    {"previewonly", T::Nothing, "", Group(G::RunOption)},
    {"dryrun", T::Nothing, "", Group(G::RunOption), "previewonly"},
    {"multithreading", T::ThreadCount, "enabled disabled", Group(G::RunOption), nullptr, true},
    {"runprofile", T::Names, "", Group(G::Run)},
    {"rungroup", T::Name, "", Group(G::Run), nullptr, true},
    {"runprofilegroup", T::Name, "", Group(G::Run), "rungroup", true},
    {"cancel", T::OptionalName, "", Group(G::RunControl)},
    {"pause", T::OptionalName, "", Group(G::RunControl), nullptr, true},
    {"resume", T::OptionalName, "", Group(G::RunControl), nullptr, true},
    {"jumplist", T::OneOf, "web checkforupdates", Group(G::JumpList), nullptr, false, true},
    {"set", T::OneOf, "silentmode normalmode", Group(G::SilentMode), nullptr, true},
    {"minimise", T::Nothing, "", Group(G::WindowState)},
    {"minimize", T::Nothing, "", Group(G::WindowState), "minimise"},
    {"restore", T::Nothing, "", Group(G::WindowState)},
    {"minimisetotray", T::Nothing, "", Group(G::WindowState)},
    {"minimizetotray", T::Nothing, "", Group(G::WindowState), "minimisetotray"},
    {"profilelist", T::Nothing, "", Group(G::NotActedOn)},
    {"admin", T::Nothing, "", Group(G::RestartOption)},
    {"showresultsonprofilefinish", T::Nothing, "", Group(G::RunOption)},
    {"destinationdir", T::Value, "", Group(G::RunOption), nullptr, true},
    {"lowmemorywarning", T::AnyWord, "enabled disabled", Group(G::RunOption), nullptr, true},
    {"checkforupdates", T::Nothing, "", Group(G::Updates)},
    {"unbufferedfilecopy", T::Nothing, "", Group(G::RunOption)},
    {"debuglog", T::OneOf, "enabled disabled", Group(G::DebugLog), nullptr, true},
    {"enableprofiles", T::Names, "", Group(G::Profiles)},
    {"disableprofiles", T::Names, "", Group(G::Profiles)},
    {"noportabledialogue", T::Nothing, "", Group(G::StartUp)},
};
// clang-format on

constexpr bool SameWord(const char *A, const char *B) {
  for (; *A != '\0' && *A == *B; ++A, ++B) {
  }
  return *A == *B;
}

// A switch word the parse reads: a word of the table, which the compiler
// checks, so the parse reads no switch the check and the console do not
// know.
struct TTableWord {
  consteval TTableWord(const char *Text) : Word(Text) {
    bool inTable = false;
    for (const TSwitchRule &rule : kSwitches)
      inTable = inTable || SameWord(rule.Word, Text);
    if (!inTable)
      throw "no switch of the table";
  }
  const char *Word;
};

// The switch Rule stands for: its own word, or the one it is another
// spelling of.
const char *Meaning(const TSwitchRule &Rule) {
  return Rule.SameAs ? Rule.SameAs : Rule.Word;
}

bool Means(const TSwitchRule &Rule, TTableWord Word) {
  return SameWord(Meaning(Rule), Word.Word);
}

// The row of Words[Index] when it is a switch.
const TSwitchRule *RuleAt(const QStringList &Words, int Index) {
  return FindSwitch(MainCommandLine(), Words[Index]);
}

// The first place of a switch that means Word (any of its spellings), or
// -1.
int SwitchIndex(TTableWord Word, const QStringList &Words) {
  for (int i = 0; i < Words.size(); ++i)
    if (const TSwitchRule *rule = RuleAt(Words, i); rule && Means(*rule, Word))
      return i;
  return -1;
}

// The first place of exactly this row's word, or -1.
int RowIndex(const TSwitchRule &Row, const QStringList &Words) {
  for (int i = 0; i < Words.size(); ++i)
    if (RuleAt(Words, i) == &Row)
      return i;
  return -1;
}

bool Present(TTableWord Word, const QStringList &Words) {
  return SwitchIndex(Word, Words) >= 0;
}

// The switch of Group the line acts on: of those it gives, the first in the
// table.
const TSwitchRule *Winner(G Group, const QStringList &Words) {
  for (const TSwitchRule &rule : kSwitches)
    if (rule.Group == static_cast<int>(Group) && RowIndex(rule, Words) >= 0)
      return &rule;
  return nullptr;
}

bool IsSwitchWord(const QString &Word) {
  return Word.startsWith(DiffVariables::SwitchPrefix);
}

// The word after a switch, or nothing (recorded as a missing value).
bool ValueAfter(TTableWord Word, const QStringList &Words, QString &Value, TParsedCommand &Parsed) {
  const int index = SwitchIndex(Word, Words);
  if (index < 0)
    return false;
  if (index + 1 >= Words.size()) {
    Parsed.MissingValues << QLatin1String(Word.Word);
    return false;
  }
  Value = Words[index + 1];
  return true;
}

// The names after every place of a switch that means Word: each such
// switch adds its names.
QStringList NamesAfterEach(TTableWord Word, const QString &Text, const QStringList &Words) {
  QStringList names;
  for (int i = 0; i < Words.size(); ++i)
    if (const TSwitchRule *rule = RuleAt(Words, i); rule && Means(*rule, Word))
      names << TParameterProcessingUtils::CollectParameterValues(i + 1, Text);
  return names;
}

void ParseRun(const TSwitchRule &Run, const QString &Text, const QStringList &Words,
              TParsedCommand &Parsed) {
  TRunRequest &run = Parsed.Run;
  if (Means(Run, "runprofile")) {
    run.RunMode = 0;
    run.RunNames = NamesAfterEach("runprofile", Text, Words);
  } else {
    // "-rungroup" before "-runprofilegroup": the group after the switch
    // the line acts on.
    const int index = RowIndex(Run, Words);
    if (index + 1 >= Words.size()) {
      Parsed.MissingValues << QLatin1String(Run.Word);
      return;
    }
    run.RunMode = 1;
    // Matched without case, but named in the log as it was written.
    const QString group = Words[index + 1];
    const QStringList kept = TParameterProcessingUtils::CommandLineWords(Text);
    run.RunGroupName =
        index + 1 < kept.size() && kept[index + 1].compare(group, Qt::CaseInsensitive) == 0
            ? kept[index + 1]
            : group;
    run.RunNames = TParameterProcessingUtils::CollectParameterValues(index + 1, Text);
  }
  Parsed.HasRunRequest = true;

  QString value;
  if (const int index = SwitchIndex("destinationdir", Words); index >= 0) {
    // The folder keeps its case: read from the case-kept words.
    const QStringList kept = TParameterProcessingUtils::CommandLineWords(Text);
    if (index + 1 < kept.size() && index + 1 < Words.size())
      run.ParamDestinationDir = kept[index + 1].trimmed();
    else
      Parsed.MissingValues << QStringLiteral("destinationdir");
  }
  run.ParamNoShowPreview = Present("nopreview", Words);
  // Another word leaves the profile's own setting.
  if (ValueAfter("lowmemorywarning", Words, value, Parsed)) {
    if (value == QLatin1String("enabled") || value == QLatin1String("disabled")) {
      run.ParamUseLowMemoryWarningFromCommand = true;
      run.ParamUseLowMemoryWarning = value == QLatin1String("enabled");
    }
  }
  run.ParamUseUnbufferedFileCopy = Present("unbufferedfilecopy", Words);
  // A count that is no number, or one below one, leaves the profile's own
  // setting; one above 25 is one thread.
  if (ValueAfter("multithreading", Words, value, Parsed)) {
    run.ParamUseMultiThreading = value == QLatin1String("enabled");
    run.ParamUseMultiThreadingFromCommand =
        run.ParamUseMultiThreading || value == QLatin1String("disabled");
    if (run.ParamUseMultiThreading) {
      const int index = SwitchIndex("multithreading", Words) + 2;
      bool ok = false;
      const int count = index < Words.size() ? Words[index].toInt(&ok) : 0;
      if (!ok) {
        run.ParamUseMultiThreadingFromCommand = false;
      } else if (count > 25) {
        run.ParamMultiThreadingThreadCount = 1;
      } else if (count <= 0) {
        run.ParamMultiThreadingThreadCount = 1;
        run.ParamUseMultiThreadingFromCommand = false;
      } else {
        run.ParamMultiThreadingThreadCount = count;
      }
    }
  }
  run.ParamProfilePreviewOnly = Present("previewonly", Words);
  run.ParamShowResultsOnProfileFinish = Present("showresultsonprofilefinish", Words);
  run.ParamExitProgram = Present("exit", Words);
}

// "-cancel" cancels the whole queue: a word after it changes nothing.
void ParseRunControl(const TSwitchRule &Control, const QStringList &Words, TParsedCommand &Parsed) {
  if (Means(Control, "cancel")) {
    Parsed.RunControl = TRunControlRequest::Cancel;
    return;
  }
  const bool pause = Means(Control, "pause");
  Parsed.RunControl = pause ? TRunControlRequest::Pause : TRunControlRequest::Resume;
  // A switch after it is no name: it acts on the running copy then.
  const int index = RowIndex(Control, Words);
  if (index + 1 < Words.size() && !IsSwitchWord(Words[index + 1]))
    Parsed.RunControlName = Words[index + 1];
}

void ParseExitRestart(const TSwitchRule &Which, const QStringList &Words, TParsedCommand &Parsed) {
  if (Means(Which, "exit")) {
    Parsed.Exit = true;
  } else {
    Parsed.Restart = true;
    if (Words.size() > 1) {
      Parsed.RestartSilentGiven = true;
      Parsed.RestartSilent = Present("silent", Words);
    }
    Parsed.RestartAdmin = Present("admin", Words);
  }
  const int index = RowIndex(Which, Words);
  Parsed.Force = index + 1 < Words.size() && Words[index + 1] == QLatin1String("force");
}

} // namespace

const TCommandLineGrammar &MainCommandLine() {
  static const TCommandLineGrammar grammar{
      kSwitches,
      {QString(DiffVariables::UpdaterOriginMarker), QString(DiffVariables::RestartMarker)}};
  return grammar;
}

QStringList ConsoleSwitchWords() {
  QStringList words;
  for (const TSwitchRule &rule : kSwitches)
    words << QLatin1String(rule.Word);
  return words;
}

QStringList ConsoleValueWords() {
  const QStringList switches = ConsoleSwitchWords();
  QStringList words;
  for (const TSwitchRule &rule : kSwitches)
    for (const QString &value :
         QString::fromLatin1(rule.Values).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (!switches.contains(value) && !words.contains(value))
        words << value;
  return words;
}

QStringList TParameterProcessingUtils::NormaliseSwitches(const QStringList &Parameters) {
  return ::NormaliseSwitches(Parameters, MainCommandLine());
}

TCommandLineFault TParameterProcessingUtils::CheckCommandLine(const QStringList &Parameters) {
  return ::CheckCommandLine(Parameters, MainCommandLine());
}

std::vector<TQuoteRole> QuoteRoles(const QString &Text) {
  std::vector<TQuoteRole> roles(static_cast<size_t>(Text.size()), TQuoteRole::None);
  qsizetype from = 0;
  for (;;) {
    bool quoted = false;
    qsizetype opening = -1;
    for (qsizetype i = from; i < Text.size(); ++i) {
      roles[i] = TQuoteRole::None;
      if (Text[i] != kQuote)
        continue;
      if (!quoted) {
        roles[i] = TQuoteRole::Toggle;
        quoted = true;
        opening = i;
      } else if (i + 1 < Text.size() && Text[i + 1] == kQuote) {
        roles[i] = TQuoteRole::PairFirst;
        roles[i + 1] = TQuoteRole::PairSecond;
        ++i;
      } else {
        roles[i] = TQuoteRole::Toggle;
        quoted = false;
      }
    }
    if (!quoted)
      return roles;
    // A quote that is never closed is a character of the word: it must not
    // swallow the switches after it.
    roles[opening] = TQuoteRole::Literal;
    from = opening + 1;
  }
}

QString QuoteParameter(const QString &Parameter) {
  QString inner = Parameter;
  inner.replace(kQuote, QStringLiteral("\"\""));
  return kQuote + inner + kQuote;
}

QStringList TParameterProcessingUtils::SplitParameters(const QString &Text) {
  const std::vector<TQuoteRole> roles = QuoteRoles(Text);
  QStringList words;
  QString word;
  bool quoted = false;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (roles[i] == TQuoteRole::Toggle)
      quoted = !quoted;
    if (c == kBlank && !quoted) {
      words << word;
      word.clear();
    } else {
      word += c;
    }
  }
  words << word;
  for (QString &w : words) {
    w = w.toLower();
    if (w.size() >= 2 && w.startsWith(kQuote) && w.endsWith(kQuote)) {
      w = w.mid(1, w.size() - 2);
      w.replace(QStringLiteral("\"\""), QString(kQuote));
    }
  }
  return words;
}

QStringList TParameterProcessingUtils::CommandLineWords(const QString &Text) {
  const std::vector<TQuoteRole> roles = QuoteRoles(Text);
  QStringList words;
  QString word;
  bool quoted = false, inWord = false;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    switch (roles[i]) {
    case TQuoteRole::Toggle:
      quoted = !quoted;
      inWord = true;
      continue;
    case TQuoteRole::PairSecond:
      continue;
    case TQuoteRole::PairFirst:
    case TQuoteRole::Literal:
    case TQuoteRole::None:
      break;
    }
    if ((c == kBlank || c == QLatin1Char('\t')) && !quoted) {
      if (inWord)
        words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord)
    words << word;
  return words;
}

QStringList TParameterProcessingUtils::CollectParameterValues(int Index, const QString &Text) {
  QStringList values;
  const QStringList words = CommandLineWords(Text);
  for (int i = qMax(0, Index); i < words.size(); ++i) {
    if (words[i].startsWith(DiffVariables::SwitchPrefix))
      break;
    if (words[i].trimmed().isEmpty())
      continue;
    values << words[i];
  }
  return values;
}

TParsedCommand TParameterProcessingUtils::Parse(const QString &Text, int Mode) {
  TParsedCommand parsed;
  if (Text.trimmed().isEmpty()) {
    parsed.Empty = true;
    return parsed;
  }
  if (Text == QLatin1String("setforeground")) {
    parsed.SetForeground = true;
    return parsed;
  }
  const QStringList words = SplitParameters(Text);
  parsed.Words = words;

  if (const TSwitchRule *state = Winner(G::WindowState, words))
    parsed.WindowState = Means(*state, "minimise")  ? TWindowStateRequest::Minimise
                         : Means(*state, "restore") ? TWindowStateRequest::Restore
                                                    : TWindowStateRequest::MinimiseToTray;

  // "-silent" before "-set".
  QString value;
  if (const TSwitchRule *silent = Winner(G::SilentMode, words);
      silent && Means(*silent, "silent")) {
    parsed.SilentSwitch = true;
  } else if (silent && ValueAfter("set", words, value, parsed)) {
    if (value == QLatin1String("silentmode"))
      parsed.SetMode = TSetModeRequest::SilentMode;
    else if (value == QLatin1String("normalmode"))
      parsed.SetMode = TSetModeRequest::NormalMode;
  }
  if (Mode == ParameterModeRestricted)
    return parsed;

  if (const TSwitchRule *run = Winner(G::Run, words))
    ParseRun(*run, Text, words, parsed);
  else if (const TSwitchRule *control = Winner(G::RunControl, words))
    ParseRunControl(*control, words, parsed);

  // Whether this text made a run request is decided here, from this text
  // alone: "-runprofile X -exit" closes after the queue, never at once.
  if (!parsed.HasRunRequest && parsed.Run.RunMode < 0)
    if (const TSwitchRule *which = Winner(G::ExitRestart, words))
      ParseExitRestart(*which, words, parsed);

  parsed.CheckForUpdates = Present("checkforupdates", words);
  if (ValueAfter("debuglog", words, value, parsed)) {
    if (value == QLatin1String("enabled"))
      parsed.DebugLog = TSwitchRequest::Enable;
    else if (value == QLatin1String("disabled"))
      parsed.DebugLog = TSwitchRequest::Disable;
  }
  // "-enableprofiles" before "-disableprofiles"; each of its switches adds
  // its names.
  if (const TSwitchRule *profiles = Winner(G::Profiles, words)) {
    const bool enable = Means(*profiles, "enableprofiles");
    parsed.Profiles = enable ? TSwitchRequest::Enable : TSwitchRequest::Disable;
    parsed.ProfileNames = NamesAfterEach(
        enable ? TTableWord("enableprofiles") : TTableWord("disableprofiles"), Text, words);
  }
  // Only as the whole text: a word more does nothing for the jump list.
  if (words.size() == 2 && SwitchIndex("jumplist", words) == 0) {
    if (words[1] == QLatin1String("web"))
      parsed.JumpList = TJumpListRequest::Web;
    else if (words[1] == QLatin1String("checkforupdates"))
      parsed.JumpList = TJumpListRequest::CheckForUpdates;
  }
  return parsed;
}

bool TParameterProcessingUtils::IsProfileDisabledByParameters(const QString &Name,
                                                              const QString &CommandText) {
  const QStringList words = SplitParameters(CommandText);
  for (const QString &value : NamesAfterEach("disableprofiles", CommandText, words))
    if (value.compare(Name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

QString TParameterProcessingUtils::JoinParameters(const QStringList &Parameters) {
  QStringList quoted;
  for (const QString &param : Parameters)
    quoted << (param.contains(kBlank) || param.contains(QLatin1Char('\t')) || param.contains(kQuote)
                   ? QuoteParameter(param)
                   : param);
  return quoted.join(kBlank).trimmed();
}

TParsedCommand ProcessParameters(const QString &Text, int Mode, TCommandTarget &Target) {
  const TParsedCommand parsed = TParameterProcessingUtils::Parse(Text, Mode);
  if (parsed.Empty)
    return parsed;
  if (parsed.SetForeground) {
    if (Target.HiddenInTray())
      Target.ShowHide(false);
    else
      Target.BringToFront();
    return parsed;
  }
  for (const QString &word : parsed.MissingValues)
    Target.Note(QStringLiteral("Command-line switch without its value: -%1").arg(word));

  switch (parsed.WindowState) {
  case TWindowStateRequest::Minimise:
    if (!Target.HiddenInTray() && !Target.WindowHidden())
      Target.MinimiseApplication();
    break;
  case TWindowStateRequest::Restore:
    if (Target.HiddenInTray())
      Target.ShowHide(!Target.SilentMode());
    else
      Target.RestoreApplication();
    break;
  case TWindowStateRequest::MinimiseToTray:
    if (!Target.HiddenInTray())
      Target.ShowHide(!Target.SilentMode());
    break;
  case TWindowStateRequest::None:
    break;
  }

  if (parsed.SilentSwitch) {
    if (!Target.SilentMode())
      Target.SetSilentMode(true);
  } else if (parsed.SetMode == TSetModeRequest::NormalMode && Target.SilentMode()) {
    Target.SetSilentMode(false);
  } else if (parsed.SetMode == TSetModeRequest::SilentMode && !Target.SilentMode()) {
    Target.SetSilentMode(true);
  }
  if (Mode == ParameterModeRestricted)
    return parsed;

  if (parsed.HasRunRequest) {
    Target.RequestRun(parsed.Run);
  } else if (parsed.RunControl == TRunControlRequest::Cancel) {
    if (Target.ProfileRunning()) {
      Target.CancelQueue();
      if (Target.AllWatchesPaused())
        Target.ToggleAllWatches(false);
    }
  } else if (parsed.RunControl != TRunControlRequest::None) {
    const bool pause = parsed.RunControl == TRunControlRequest::Pause;
    if (parsed.RunControlName.isEmpty()) {
      if (Target.ProfileRunning() && Target.CopyPaused() != pause)
        Target.PauseResumeCopy();
    } else if (!Target.ProfileExists(parsed.RunControlName)) {
      if (Target.AllWatchesPaused() != pause)
        Target.ToggleAllWatches(true);
    } else {
      const int state = Target.WatchPaused(parsed.RunControlName);
      if (state >= 0 && (state == 1) != pause)
        Target.ToggleProfileWatch(parsed.RunControlName);
    }
  }

  if (parsed.Exit || parsed.Restart) {
    if (parsed.Force)
      Target.CloseMessageDialogue();
    if (parsed.Exit) {
      Target.ExitProgram();
    } else {
      if (parsed.RestartSilentGiven)
        Target.SetRestartSilent(parsed.RestartSilent);
      Target.RestartProgram(parsed.RestartAdmin);
    }
  }
  if (parsed.CheckForUpdates)
    Target.CheckForUpdates();
  if (parsed.DebugLog != TSwitchRequest::None)
    Target.SetDebugLog(parsed.DebugLog == TSwitchRequest::Enable);
  if (parsed.Profiles != TSwitchRequest::None)
    Target.SetProfilesActive(parsed.ProfileNames, parsed.Profiles == TSwitchRequest::Enable);
  if (parsed.JumpList == TJumpListRequest::Web)
    Target.OpenWebsite();
  else if (parsed.JumpList == TJumpListRequest::CheckForUpdates)
    Target.CheckForUpdates();
  return parsed;
}
