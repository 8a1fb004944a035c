// The grammar of command texts. Switch words, profile and group names match
// without regard to case, but values that are paths or names are read from
// the case-kept text: Linux paths are case-sensitive.
#include "app/command_line.h"

#include "shared/diff_variables.h"

#include <QHash>

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kBlank = QLatin1Char(' ');

QString Switch(const char *Word) {
  return QString(DiffVariables::SwitchPrefix) + QLatin1String(Word);
}

int SwitchIndex(const char *Word, const QStringList &Words) {
  const QString sw = Switch(Word);
  for (int i = 0; i < Words.size(); ++i)
    if (Words[i].compare(sw, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

bool Present(const char *Word, const QStringList &Words) {
  return SwitchIndex(Word, Words) >= 0;
}

// The word after a switch, or nothing (recorded as a missing value).
bool ValueAfter(const char *Word, const QStringList &Words, QString &Value,
                TParsedCommand &Parsed) {
  const int index = SwitchIndex(Word, Words);
  if (index < 0)
    return false;
  if (index + 1 >= Words.size()) {
    Parsed.MissingValues << QLatin1String(Word);
    return false;
  }
  Value = Words[index + 1];
  return true;
}

void ParseRun(const QString &Text, const QStringList &Words, TParsedCommand &Parsed) {
  TRunRequest &run = Parsed.Run;
  int valuesFrom = -1;
  if (const int index = SwitchIndex("runprofile", Words); index >= 0) {
    run.RunMode = 0;
    valuesFrom = index + 1;
    // "-runprofile" more than once: the names of each are run.
    for (int later = index + 1; later < Words.size(); ++later)
      if (Words[later].compare(Switch("runprofile"), Qt::CaseInsensitive) == 0)
        run.RunNames << TParameterProcessingUtils::CollectParameterValues(later + 1, Text);
  } else {
    const char *groupWord = Present("rungroup", Words) ? "rungroup" : "runprofilegroup";
    QString group;
    if (!ValueAfter(groupWord, Words, group, Parsed))
      return;
    run.RunMode = 1;
    valuesFrom = SwitchIndex(groupWord, Words) + 1;
    // Matched without case, but named in the log as it was written.
    const QStringList kept = TParameterProcessingUtils::CommandLineWords(Text);
    run.RunGroupName =
        valuesFrom < kept.size() && kept[valuesFrom].compare(group, Qt::CaseInsensitive) == 0
            ? kept[valuesFrom]
            : group;
  }
  Parsed.HasRunRequest = true;
  run.RunNames = TParameterProcessingUtils::CollectParameterValues(valuesFrom, Text) + run.RunNames;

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
  if (ValueAfter("lowmemorywarning", Words, value, Parsed)) {
    if (value == QLatin1String("enabled") || value == QLatin1String("disabled")) {
      run.ParamUseLowMemoryWarningFromCommand = true;
      run.ParamUseLowMemoryWarning = value == QLatin1String("enabled");
    }
  }
  run.ParamUseUnbufferedFileCopy = Present("unbufferedfilecopy", Words);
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
  run.ParamProfilePreviewOnly = Present("previewonly", Words) || Present("dryrun", Words);
  run.ParamShowResultsOnProfileFinish = Present("showresultsonprofilefinish", Words);
  run.ParamExitProgram = Present("exit", Words);
}

void ParseRunControl(const QStringList &Words, TParsedCommand &Parsed) {
  if (Present("cancel", Words)) {
    Parsed.RunControl = TRunControlRequest::Cancel;
    return;
  }
  const bool pause = Present("pause", Words);
  if (!pause && !Present("resume", Words))
    return;
  Parsed.RunControl = pause ? TRunControlRequest::Pause : TRunControlRequest::Resume;
  const int index = SwitchIndex(pause ? "pause" : "resume", Words);
  if (index + 1 < Words.size())
    Parsed.RunControlName = Words[index + 1];
}

void ParseExitRestart(const QStringList &Words, TParsedCommand &Parsed) {
  const char *word = nullptr;
  if (Present("exit", Words)) {
    Parsed.Exit = true;
    word = "exit";
  } else if (Present("restart", Words)) {
    Parsed.Restart = true;
    word = "restart";
    if (Words.size() > 1) {
      Parsed.RestartSilentGiven = true;
      Parsed.RestartSilent = Present("silent", Words);
    }
    Parsed.RestartAdmin = Present("admin", Words);
  } else {
    return;
  }
  const int index = SwitchIndex(word, Words);
  Parsed.Force = index + 1 < Words.size() && Words[index + 1] == QLatin1String("force");
}

// What a switch of the program's own command line takes after it.
enum class TTakes {
  Nothing,
  Names,        // one or more names, up to the next switch
  Name,         // one name
  Value,        // one value of any words
  OneOf,        // one of its value words
  OptionalWord, // its value word, or nothing
  OptionalName, // one name, or nothing
  ThreadCount,  // "disabled", or "enabled" and a number
};

struct TSwitchRule {
  const char *Word;
  TTakes Takes;
  const char *Values = ""; // the value words, separated by blanks
};

// Every switch the program takes on its own command line: those the
// processor acts on, and those it takes without acting on them (the
// start-up's "-noportabledialogue", the updater's "-start").
// clang-format off
const TSwitchRule kSwitches[] = {
    {"minimise", TTakes::Nothing}, {"minimize", TTakes::Nothing}, {"restore", TTakes::Nothing},
    {"minimisetotray", TTakes::Nothing}, {"minimizetotray", TTakes::Nothing},
    {"silent", TTakes::Nothing}, {"set", TTakes::OneOf, "silentmode normalmode"},
    {"runprofile", TTakes::Names}, {"rungroup", TTakes::Name}, {"runprofilegroup", TTakes::Name},
    {"destinationdir", TTakes::Value}, {"nopreview", TTakes::Nothing},
    {"lowmemorywarning", TTakes::OneOf, "enabled disabled"},
    {"unbufferedfilecopy", TTakes::Nothing}, {"multithreading", TTakes::ThreadCount},
    {"previewonly", TTakes::Nothing}, {"dryrun", TTakes::Nothing},
    {"showresultsonprofilefinish", TTakes::Nothing},
    {"exit", TTakes::OptionalWord, "force"}, {"cancel", TTakes::Nothing},
    {"pause", TTakes::OptionalName}, {"resume", TTakes::OptionalName},
    {"restart", TTakes::OptionalWord, "force"}, {"admin", TTakes::Nothing},
    {"checkforupdates", TTakes::Nothing}, {"debuglog", TTakes::OneOf, "enabled disabled"},
    {"enableprofiles", TTakes::Names}, {"disableprofiles", TTakes::Names},
    {"jumplist", TTakes::OneOf, "web checkforupdates"},
    {"noportabledialogue", TTakes::Nothing}, {"start", TTakes::Nothing},
};
// clang-format on

const TSwitchRule *SwitchRule(const QString &Parameter) {
  if (!Parameter.startsWith(DiffVariables::SwitchPrefix))
    return nullptr;
  const QString word = Parameter.mid(DiffVariables::SwitchPrefix.size());
  for (const TSwitchRule &rule : kSwitches)
    if (word.compare(QLatin1String(rule.Word), Qt::CaseInsensitive) == 0)
      return &rule;
  return nullptr;
}

bool IsSwitchLike(const QString &Parameter) {
  return Parameter.startsWith(DiffVariables::SwitchPrefix);
}

} // namespace

QStringList TParameterProcessingUtils::NormaliseSwitches(const QStringList &Parameters) {
  const QString twoDashes = QString(DiffVariables::SwitchPrefix) + DiffVariables::SwitchPrefix;
  QStringList normal;
  for (const QString &parameter : Parameters) {
    const QString trimmed = parameter.trimmed();
    if (trimmed.startsWith(twoDashes) && SwitchRule(trimmed.mid(1)))
      normal << trimmed.mid(1);
    else
      normal << parameter;
  }
  return normal;
}

TCommandLineFault TParameterProcessingUtils::CheckCommandLine(const QStringList &Parameters) {
  using K = TCommandLineFaultKind;
  QStringList words;
  for (const QString &parameter : Parameters)
    words << parameter.trimmed();
  qsizetype i = 0;
  // The updater goes on as the program with its mark first.
  if (!words.isEmpty() &&
      words.first().compare(DiffVariables::UpdaterOriginMarker, Qt::CaseInsensitive) == 0)
    i = 1;
  // A switch given with a value: its value as compared, and as written. A
  // second one with another value asks for something else; the same value
  // again is no fault.
  struct TGiven {
    QString Value;
    QString Shown;
  };
  QHash<QString, TGiven> given;
  const auto giveOnce = [&given](const QString &Key, const QString &Value,
                                 const QString &Shown) -> TCommandLineFault {
    const auto earlier = given.constFind(Key);
    if (earlier != given.constEnd() && earlier->Value != Value)
      return {K::Conflict, Shown, earlier->Shown};
    given.insert(Key, {Value, Shown});
    return {};
  };
  const auto valueAt = [&words](qsizetype Index) {
    return Index < words.size() && !IsSwitchLike(words[Index]) ? words[Index] : QString();
  };
  while (i < words.size()) {
    const QString word = words[i];
    if (word.isEmpty()) {
      ++i;
      continue;
    }
    const TSwitchRule *rule = SwitchRule(word);
    if (!rule)
      return {IsSwitchLike(word) ? K::UnknownSwitch : K::StrayWord, word, {}};
    const QStringList takes =
        rule->Takes == TTakes::ThreadCount
            ? QStringList{QStringLiteral("enabled"), QStringLiteral("disabled")}
            : QString::fromLatin1(rule->Values).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ++i;
    switch (rule->Takes) {
    case TTakes::Nothing:
      break;
    case TTakes::Names: {
      // "-runprofile" may stand more than once: its names add up.
      bool named = false;
      for (; i < words.size() && !IsSwitchLike(words[i]); ++i)
        named = named || !words[i].isEmpty();
      if (!named)
        return {K::NoName, word, {}};
      if (QLatin1String(rule->Word) == QLatin1String("runprofile"))
        if (const TCommandLineFault fault = giveOnce(QStringLiteral("run"), {}, word))
          return fault;
      break;
    }
    case TTakes::Name:
    case TTakes::Value: {
      // A group is the one run a command line asks for, which both group
      // switches name (without regard to case); a folder is a value of its
      // own switch.
      const bool group = rule->Takes == TTakes::Name;
      const QString value = valueAt(i);
      if (value.isEmpty())
        return {group ? K::NoName : K::NoValue, word, {}};
      ++i;
      if (const TCommandLineFault fault =
              giveOnce(group ? QStringLiteral("run") : QLatin1String(rule->Word),
                       group ? value.toLower() : value, word + QLatin1Char(' ') + value))
        return fault;
      break;
    }
    case TTakes::OneOf:
    case TTakes::ThreadCount: {
      const QString value = valueAt(i).toLower();
      if (value.isEmpty())
        return {K::NoValue, word, takes.join(QStringLiteral(", "))};
      if (!takes.contains(value))
        return {K::BadValue, word + QLatin1Char(' ') + words[i], takes.join(QStringLiteral(", "))};
      ++i;
      QString shown = word + QLatin1Char(' ') + words[i - 1];
      QString compared = value;
      if (rule->Takes == TTakes::ThreadCount && value == QLatin1String("enabled")) {
        // The count is read by its place (one below one is made one later),
        // so "-3" is a count here, not a switch.
        bool number = false;
        const int count = i < words.size() ? words[i].toInt(&number) : 0;
        if (!number) {
          if (i < words.size() && !IsSwitchLike(words[i]))
            return {K::BadValue, shown + QLatin1Char(' ') + words[i], QStringLiteral("1 - 25")};
          return {K::NoValue, shown, QStringLiteral("1 - 25")};
        }
        shown += QLatin1Char(' ') + words[i];
        compared += QLatin1Char(' ') + QString::number(count);
        ++i;
      }
      if (const TCommandLineFault fault = giveOnce(QLatin1String(rule->Word), compared, shown))
        return fault;
      break;
    }
    case TTakes::OptionalWord:
      if (const QString value = valueAt(i); !value.isEmpty() && takes.contains(value.toLower()))
        ++i;
      break;
    case TTakes::OptionalName:
      if (!valueAt(i).isEmpty())
        ++i;
      break;
    }
  }
  return {};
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

  if (Present("minimise", words) || Present("minimize", words))
    parsed.WindowState = TWindowStateRequest::Minimise;
  else if (Present("restore", words))
    parsed.WindowState = TWindowStateRequest::Restore;
  else if (Present("minimisetotray", words) || Present("minimizetotray", words))
    parsed.WindowState = TWindowStateRequest::MinimiseToTray;

  parsed.SilentSwitch = Present("silent", words);
  QString value;
  if (!parsed.SilentSwitch && ValueAfter("set", words, value, parsed)) {
    if (value == QLatin1String("silentmode"))
      parsed.SetMode = TSetModeRequest::SilentMode;
    else if (value == QLatin1String("normalmode"))
      parsed.SetMode = TSetModeRequest::NormalMode;
  }
  if (Mode == ParameterModeRestricted)
    return parsed;

  if (Present("runprofile", words) || Present("rungroup", words) ||
      Present("runprofilegroup", words))
    ParseRun(Text, words, parsed);
  else
    ParseRunControl(words, parsed);

  // Whether this text made a run request is decided here, from this text
  // alone: "-runprofile X -exit" closes after the queue, never at once.
  if (!parsed.HasRunRequest && parsed.Run.RunMode < 0)
    ParseExitRestart(words, parsed);

  parsed.CheckForUpdates = Present("checkforupdates", words);
  if (ValueAfter("debuglog", words, value, parsed)) {
    if (value == QLatin1String("enabled"))
      parsed.DebugLog = TSwitchRequest::Enable;
    else if (value == QLatin1String("disabled"))
      parsed.DebugLog = TSwitchRequest::Disable;
  }
  const int enableIndex = SwitchIndex("enableprofiles", words);
  const int disableIndex = SwitchIndex("disableprofiles", words);
  if (enableIndex >= 0 || disableIndex >= 0) {
    parsed.Profiles = enableIndex >= 0 ? TSwitchRequest::Enable : TSwitchRequest::Disable;
    parsed.ProfileNames =
        CollectParameterValues((enableIndex >= 0 ? enableIndex : disableIndex) + 1, Text);
  }
  if (words.size() == 2 && words[0] == Switch("jumplist")) {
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
  const int index = SwitchIndex("disableprofiles", words);
  if (index < 0)
    return false;
  for (const QString &value : CollectParameterValues(index + 1, CommandText))
    if (value.compare(Name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

QString TParameterProcessingUtils::JoinParameters(const QStringList &Parameters) {
  QStringList quoted;
  for (const QString &param : Parameters)
    quoted << (param.contains(kBlank) || param.contains(kQuote) ? QuoteParameter(param) : param);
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
