// Text search. Case is ignored character by character so that positions
// found in the compared text are positions in the caller's text.
#include "shared/search_utils.h"

#include <QList>
#include <algorithm>

#include "shared/strings_utils.h"

int TSearchUtils::Find(const QString &SubStr, const QString &S, TSearchOptionSet Options,
                       int MaxErrors, int Offset) {
  const bool caseSensitive = (Options & SearchOptionBit(soCaseSensitive)) != 0;
  if (Options & SearchOptionBit(soFuzzySearch))
    return FuzzyPos(SubStr, S, caseSensitive, MaxErrors);
  return PosEx(SubStr, S, caseSensitive, Offset);
}

int TSearchUtils::PosEx(const QString &SubStr, const QString &S, bool CaseSensitive, int Offset) {
  if (SubStr.isEmpty() || Offset < 1 || Offset > S.size())
    return 0;
  const qsizetype hit =
      S.indexOf(SubStr, Offset - 1, CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
  return static_cast<int>(hit + 1);
}

namespace {

// One column step of the edit-distance programme: row 0 stays 0 (an
// occurrence may start anywhere), rows 1..rows are updated for the text
// character c.
void UpdateColumn(QList<int> &column, const QString &pattern, QChar c, int rows) {
  int diagonal = column[0];
  for (int i = 1; i <= rows; ++i) {
    const int old = column[i];
    if (pattern.at(i - 1) == c)
      column[i] = diagonal;
    else
      column[i] = std::min({diagonal, old, column[i - 1]}) + 1;
    diagonal = old;
  }
}

} // namespace

int TSearchUtils::FuzzyPos(const QString &Pattern, const QString &Text, bool CaseSensitive,
                           int MaxErrors) {
  const int m = static_cast<int>(Pattern.size());
  const int n = static_cast<int>(Text.size());
  if (m == 0 || n == 0 || MaxErrors < 0)
    return 0;
  const QString pattern = CaseSensitive ? Pattern : TStringsUtils::UpperCasePerChar(Pattern);
  const QString text = CaseSensitive ? Text : TStringsUtils::UpperCasePerChar(Text);

  // Forward pass: the column with the cut-off at the last active row. Rows
  // above it keep older values, which are all above MaxErrors, so every cost
  // within MaxErrors is exact.
  QList<int> column(m + 1);
  for (int i = 0; i <= m; ++i)
    column[i] = i;
  int lastActive = std::min(m, MaxErrors + 1);
  bool previousEnded = false;
  int previousEnd = 0;
  int previousCost = 0;
  int chosenEnd = 0;
  int chosenCost = 0;
  for (int pos = 1; pos <= n; ++pos) {
    UpdateColumn(column, pattern, text.at(pos - 1), lastActive);
    while (column[lastActive] > MaxErrors)
      --lastActive;
    if (lastActive == m) {
      const int cost = column[m];
      // Of ends with equal cost the earlier one is taken, so that with no
      // errors allowed the result is that of an exact search.
      if (previousEnded && previousCost <= cost) {
        chosenEnd = previousEnd;
        chosenCost = previousCost;
        break;
      }
      if (pos == n) {
        chosenEnd = pos;
        chosenCost = cost;
        break;
      }
      previousEnded = true;
      previousEnd = pos;
      previousCost = cost;
    } else {
      if (previousEnded) {
        chosenEnd = previousEnd;
        chosenCost = previousCost;
        break;
      }
      ++lastActive;
    }
  }
  if (chosenEnd == 0)
    return 0;

  // Backward pass from the chosen end over the reversed pattern: the first
  // length at which the whole pattern reaches the cost gives the start.
  QString reversed = pattern;
  std::reverse(reversed.begin(), reversed.end());
  for (int i = 0; i <= m; ++i)
    column[i] = i;
  for (int length = 1; length <= chosenEnd; ++length) {
    UpdateColumn(column, reversed, text.at(chosenEnd - length), m);
    if (column[m] <= chosenCost)
      return chosenEnd - length + 1;
  }
  return 1;
}
