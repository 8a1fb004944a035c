// The check reads the line as the programs read it: a word beginning with
// "-" is a switch, never a value, and a value list runs up to the next one.
#include "startup/command_switches.h"

#include "language/startup_texts.h"
#include "language/text_format.h"
#include "shared/diff_variables.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <utility>
#include <vector>

namespace {

// The status of a refused command line.
constexpr int kRefusedStatus = 2;

bool BeginsWithDashLike(const QString &Word) {
  return !Word.isEmpty() && IsDashLike(Word.front());
}

// A word that stands for a switch: no value, whatever it holds.
bool IsSwitchLike(const QString &Word) {
  return Word.startsWith(DiffVariables::SwitchPrefix) || BeginsWithDashLike(Word);
}

bool IsNumber(const QString &Word) {
  bool number = false;
  Word.toInt(&number);
  return number;
}

QStringList ValueWords(const TSwitchRule &Rule) {
  return QString::fromLatin1(Rule.Values).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

const TSwitchRule *FindSwitch(const TCommandLineGrammar &Grammar, const QString &Parameter) {
  if (!Parameter.startsWith(DiffVariables::SwitchPrefix))
    return nullptr;
  const QStringView word = QStringView(Parameter).mid(DiffVariables::SwitchPrefix.size());
  for (const TSwitchRule &rule : Grammar.Switches)
    if (word.compare(QLatin1String(rule.Word), Qt::CaseInsensitive) == 0)
      return &rule;
  return nullptr;
}

QStringList NormaliseSwitches(const QStringList &Parameters, const TCommandLineGrammar &Grammar) {
  const QString twoDashes = QString(DiffVariables::SwitchPrefix) + DiffVariables::SwitchPrefix;
  QStringList normal;
  bool rest = false;
  for (const QString &parameter : Parameters) {
    const QString trimmed = parameter.trimmed();
    const TSwitchRule *rule =
        rest ? nullptr
             : FindSwitch(Grammar, trimmed.startsWith(twoDashes) ? trimmed.mid(1) : trimmed);
    if (rule && trimmed.startsWith(twoDashes))
      normal << trimmed.mid(1);
    else
      normal << parameter;
    rest = rest || (rule && rule->Takes == TSwitchTakes::Rest);
  }
  return normal;
}

TCommandLineFault CheckCommandLine(const QStringList &Parameters,
                                   const TCommandLineGrammar &Grammar) {
  using K = TCommandLineFaultKind;
  using T = TSwitchTakes;
  QStringList words;
  for (const QString &parameter : Parameters)
    words << parameter.trimmed();
  qsizetype i = 0;
  if (!words.isEmpty())
    for (const QString &first : Grammar.FirstWords)
      if (words.first().compare(first, Qt::CaseInsensitive) == 0)
        i = 1;
  // A switch given with a value: its value as compared, and as written. A
  // second one with another value asks for something else; the same value
  // again is no fault.
  struct TGiven {
    QString Value;
    QString Shown;
  };
  QHash<QString, TGiven> given;
  const auto giveOnce = [&given](const TSwitchRule &Rule, const QString &Value,
                                 const QString &Shown) -> TCommandLineFault {
    if (!Rule.Once)
      return {};
    const QString key = QLatin1String(Rule.Word);
    const auto earlier = given.constFind(key);
    if (earlier != given.constEnd() && earlier->Value != Value)
      return {K::Conflict, Shown, earlier->Shown};
    given.insert(key, {Value, Shown});
    return {};
  };
  // The word at Index where it can be a value: there, and no switch.
  const auto valueAt = [&words](qsizetype Index) {
    return Index < words.size() && !IsSwitchLike(words[Index]) ? words[Index] : QString();
  };
  while (i < words.size()) {
    const QString word = words[i];
    if (word.isEmpty()) {
      ++i;
      continue;
    }
    if (BeginsWithDashLike(word))
      return {K::DashLike, word, QString(word.front())};
    const TSwitchRule *rule = FindSwitch(Grammar, word);
    if (!rule) {
      if (IsSwitchLike(word))
        return {K::UnknownSwitch, word, {}};
      if (!Grammar.PlainWords)
        return {K::StrayWord, word, {}};
      ++i;
      continue;
    }
    const QStringList takes = ValueWords(*rule);
    const QString shownTakes = takes.join(QStringLiteral(", "));
    ++i;
    // A dash of formatted text where a value would stand is the mistake
    // to name, not the value it leaves missing.
    if (rule->Takes != T::Nothing && rule->Takes != T::Rest && i < words.size() &&
        BeginsWithDashLike(words[i]))
      return {K::DashLike, words[i], QString(words[i].front())};
    switch (rule->Takes) {
    case T::Nothing:
      break;
    case T::Rest:
      return {};
    case T::Names: {
      bool named = false;
      for (; i < words.size() && !IsSwitchLike(words[i]); ++i)
        named = named || !words[i].isEmpty();
      if (!named)
        return {K::NoName, word, {}};
      break;
    }
    case T::Name:
    case T::Value:
    case T::AnyWord: {
      const QString value = valueAt(i);
      if (value.isEmpty())
        return {rule->Takes == T::Name ? K::NoName : K::NoValue, word, shownTakes};
      ++i;
      // A name matches without regard to case, a folder or a word with it.
      if (const TCommandLineFault fault =
              giveOnce(*rule, rule->Takes == T::Name ? value.toLower() : value,
                       word + QLatin1Char(' ') + value))
        return fault;
      break;
    }
    case T::OneOf:
    case T::ThreadCount: {
      const QString value = valueAt(i).toLower();
      if (value.isEmpty())
        return {K::NoValue, word, shownTakes};
      if (!takes.contains(value))
        return {K::BadValue, word + QLatin1Char(' ') + words[i], shownTakes};
      ++i;
      QString shown = word + QLatin1Char(' ') + words[i - 1];
      QString compared = value;
      if (rule->Takes == T::ThreadCount && i < words.size() && !words[i].isEmpty()) {
        // The count is read by its place, so "-3" is a count here, not a
        // switch; after "enabled" a word that is no number is a count too,
        // one that leaves the profile's own setting (as does a switch in
        // its place). A count after "disabled" does nothing.
        const bool count =
            IsNumber(words[i]) || (value == QLatin1String("enabled") && !IsSwitchLike(words[i]));
        if (count) {
          shown += QLatin1Char(' ') + words[i];
          compared += QLatin1Char(' ') + words[i].toLower();
          ++i;
        }
      }
      if (const TCommandLineFault fault = giveOnce(*rule, compared, shown))
        return fault;
      break;
    }
    case T::OptionalWord:
      if (const QString value = valueAt(i); !value.isEmpty() && takes.contains(value.toLower()))
        ++i;
      break;
    case T::OptionalName:
      if (const QString value = valueAt(i); !value.isEmpty()) {
        ++i;
        if (const TCommandLineFault fault =
                giveOnce(*rule, value.toLower(), word + QLatin1Char(' ') + value))
          return fault;
      } else if (const TCommandLineFault fault = giveOnce(*rule, {}, word)) {
        return fault;
      }
      break;
    }
    if (rule->ThenWords)
      while (i < words.size() && !IsSwitchLike(words[i]))
        ++i;
  }
  return {};
}

int RefuseCommandLine(const TCommandLineFault &Fault) {
  using K = TCommandLineFaultKind;
  using TTexts = SharedLanguage::TGeneralStrings;
  TStartUpUtils::LoadStartUpStrings();
  const TTexts &texts = SharedLanguage::GeneralStrings();
  static const std::pair<K, QString TTexts::*> kTexts[] = {
      {K::DashLike, &TTexts::CommandLineDashLike},
      {K::UnknownSwitch, &TTexts::CommandLineUnknownSwitch},
      {K::StrayWord, &TTexts::CommandLineStrayWord},
      {K::NoName, &TTexts::CommandLineNoName},
      {K::NoValue, &TTexts::CommandLineNoValue},
      {K::BadValue, &TTexts::CommandLineBadValue},
      {K::Conflict, &TTexts::CommandLineConflict},
  };
  // The first character of a dash-like word and the value words of a bad
  // value come after the word, the earlier switch of a conflict before it.
  std::vector<TFormatArg> args{Fault.Word};
  if (Fault.Kind == K::BadValue || Fault.Kind == K::DashLike)
    args.emplace_back(Fault.Other);
  else if (Fault.Kind == K::Conflict)
    args.emplace(args.begin(), Fault.Other);
  QString text;
  for (const auto &[kind, field] : kTexts)
    if (kind == Fault.Kind)
      text = FormatText(texts.*field, args);
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  ReportUnattendedMessage(texts.ErrorCaption, text + QLatin1Char(' ') +
                                                  FormatText(texts.CommandLineRefused, {program}));
  return kRefusedStatus;
}
