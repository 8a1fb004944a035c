// The console's word proposal over the words of the program's switch table,
// so it proposes what the program takes and nothing else.
#include "app/console_hint.h"

#include "app/command_line.h"
#include "shared/diff_variables.h"

// Folds runs of blanks in the console text while keeping the caret beside the same character, then
// completes what is typed. The first word is matched only against switches; a later word is
// matched against switches and values, first bare and then with the prefix.
QString CollapseDoubleBlanks(const QString &Text, int &Caret) {
  const QString doubled = QStringLiteral("  ");
  QString text = Text;
  int index = text.indexOf(doubled);
  while (index >= 0) {
    text.remove(index, 1);
    if (Caret > index)
      --Caret;
    // The search resumes at the same index, so three blanks fold too: with "a   b" and Caret 4,
    // two removals at index 1 leave Caret 2, still before the b.
    index = text.indexOf(doubled, index);
  }
  return text;
}

QString ProposeConsoleHint(const QString &Text) {
  if (Text.trimmed().isEmpty())
    return QString();
  static const QStringList switchWords = ConsoleSwitchWords();
  static const QStringList allWords = switchWords + ConsoleValueWords();
  const QString prefix = DiffVariables::SwitchPrefix;
  QString hint;
  const int firstBlank = Text.indexOf(QLatin1Char(' '));
  const QString firstWord = firstBlank < 0 ? Text : Text.left(firstBlank);
  // A lone prefix would match every switch, so it gets no first-word proposal.
  if (firstWord != prefix) {
    for (const QString &word : switchWords)
      if ((prefix + word).startsWith(firstWord, Qt::CaseSensitive)) {
        hint = prefix + word;
        break;
      }
  }
  if (firstBlank < 0)
    return hint;
  const QString lastWord = Text.mid(Text.lastIndexOf(QLatin1Char(' ')) + 1);
  if (lastWord.isEmpty())
    return hint;
  for (const QString &word : allWords)
    if (word.startsWith(lastWord, Qt::CaseSensitive))
      return Text + word.mid(lastWord.size());
  for (const QString &word : allWords)
    if ((prefix + word).startsWith(lastWord, Qt::CaseSensitive))
      return Text + (prefix + word).mid(lastWord.size());
  return hint;
}
