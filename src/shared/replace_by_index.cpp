// One scan over the text with a known next occurrence per old value, looked
// up again only when the scan has passed it: the text is read a few times
// at most, whatever the number of matches.
#include "shared/replace_by_index.h"

#include <vector>

namespace {

// Upper case per character: a text's length and positions stay as they are
// (a whole-string upper case may turn one character into two).
QString UpperPerCharacter(const QString &Text) {
  QString result = Text;
  for (QChar &c : result)
    c = c.toUpper();
  return result;
}

QString ReplacementAt(const QStringList &NewValues, qsizetype Index) {
  if (NewValues.isEmpty())
    return QString();
  return Index < NewValues.size() ? NewValues.at(Index) : NewValues.last();
}

struct TMatch {
  qsizetype Position;
  qsizetype Index;
};

} // namespace

QString ReplaceByIndex(const QString &Text, const QStringList &OldValues,
                       const QStringList &NewValues, int Flags) {
  if (Text.isEmpty() || OldValues.isEmpty())
    return Text;
  const bool ignoreCase = (Flags & rbiIgnoreCase) != 0;
  const bool replaceAll = (Flags & rbiReplaceAll) != 0;
  const bool oncePerValue = (Flags & rbiOncePerValue) != 0;
  const QString haystack = ignoreCase ? UpperPerCharacter(Text) : Text;

  const qsizetype count = OldValues.size();
  QStringList needles;
  needles.reserve(count);
  std::vector<qsizetype> positions(static_cast<size_t>(count), -1);
  std::vector<bool> active(static_cast<size_t>(count), true);
  for (qsizetype i = 0; i < count; ++i) {
    needles.append(ignoreCase ? UpperPerCharacter(OldValues.at(i)) : OldValues.at(i));
    if (needles.at(i).isEmpty())
      active[static_cast<size_t>(i)] = false;
    else
      positions[static_cast<size_t>(i)] = haystack.indexOf(needles.at(i));
  }

  std::vector<TMatch> matches;
  qsizetype current = 0;
  for (;;) {
    qsizetype best = -1;
    for (qsizetype i = 0; i < count; ++i) {
      const auto at = static_cast<size_t>(i);
      if (!active[at] || positions[at] < 0)
        continue;
      if (positions[at] < current)
        positions[at] = haystack.indexOf(needles.at(i), current);
      if (positions[at] < 0)
        continue;
      if (best < 0 || positions[at] < positions[static_cast<size_t>(best)])
        best = i;
    }
    if (best < 0)
      break;
    const qsizetype position = positions[static_cast<size_t>(best)];
    matches.push_back({position, best});
    current = position + needles.at(best).size();
    if (oncePerValue)
      active[static_cast<size_t>(best)] = false;
    if (!replaceAll && !oncePerValue)
      break;
  }
  if (matches.empty())
    return Text;

  QString result;
  qsizetype copied = 0;
  for (const TMatch &match : matches) {
    result += QStringView(Text).mid(copied, match.Position - copied);
    result += ReplacementAt(NewValues, match.Index);
    copied = match.Position + needles.at(match.Index).size();
  }
  result += QStringView(Text).mid(copied);
  return result;
}
