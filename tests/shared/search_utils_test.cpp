// Plain and approximate search. The approximate search is checked against
// a brute-force edit distance over every short text of a small alphabet.
#include "shared/diff_enums_types.h"
#include "shared/search_utils.h"

#include <QList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(TSearchUtils, PosEx) {
  EXPECT_EQ(2, TSearchUtils::PosEx("b", "abcb", true, 1));
  EXPECT_EQ(4, TSearchUtils::PosEx("b", "abcb", true, 3));
  EXPECT_EQ(4, TSearchUtils::PosEx("b", "abcb", true, 4));
  EXPECT_EQ(0, TSearchUtils::PosEx("b", "abcb", true, 5));
  EXPECT_EQ(0, TSearchUtils::PosEx("b", "abcb", true, 0));
  EXPECT_EQ(0, TSearchUtils::PosEx("B", "abcb", true, 1));
  EXPECT_EQ(2, TSearchUtils::PosEx("B", "abcb", false, 1));
  EXPECT_EQ(0, TSearchUtils::PosEx("", "abcb", false, 1));
  EXPECT_EQ(0, TSearchUtils::PosEx("a", "", false, 1));
  // Positions are those of the caller's text, whatever case mapping does.
  EXPECT_EQ(2, TSearchUtils::PosEx("X", "İx", false, 1));
  EXPECT_EQ(2, TSearchUtils::PosEx("X", "ßx", false, 1));
  EXPECT_EQ(4, TSearchUtils::PosEx("profile", "My Profile", false, 1));
}

TEST(TSearchUtils, FindDispatchesByOptions) {
  const TSearchOptionSet caseSensitive = SearchOptionBit(soCaseSensitive);
  const TSearchOptionSet fuzzy = SearchOptionBit(soFuzzySearch);
  EXPECT_EQ(4, TSearchUtils::Find("Profile", "my profile", 0, 0, 1));
  EXPECT_EQ(0, TSearchUtils::Find("Profile", "my profile", caseSensitive, 0, 1));
  EXPECT_EQ(0, TSearchUtils::Find("profile", "my profile", 0, 0, 5));
  // Fuzzy search finds a pattern with one wrong letter and ignores Offset.
  EXPECT_EQ(4, TSearchUtils::Find("profile", "my prifile list", fuzzy, 1, 99));
  EXPECT_EQ(0, TSearchUtils::Find("profile", "my prifile list", fuzzy, 0, 1));
  EXPECT_EQ(4, TSearchUtils::Find("PROFILE", "my prifile", fuzzy, 1, 1));
  EXPECT_EQ(0, TSearchUtils::Find("PROFILE", "my prifile", fuzzy | caseSensitive, 1, 1));
}

TEST(TSearchUtils, OptionSetIsTheStoredSetting) {
  // The setting "searchoptions" keeps bit 0 for soCaseSensitive and bit 1 for
  // soFuzzySearch; the members are those of the stored vocabulary.
  EXPECT_EQ(1, SearchOptionBit(soCaseSensitive));
  EXPECT_EQ(2, SearchOptionBit(soFuzzySearch));
  EXPECT_EQ(soFuzzySearch, NameToEnum(u"sofuzzysearch", soCaseSensitive));
  const int stored = 3;
  EXPECT_EQ(4, TSearchUtils::Find("profile", "my prifile", stored, 1, 1));
  EXPECT_EQ(0, TSearchUtils::Find("PROFILE", "my prifile", stored, 1, 1));
  EXPECT_EQ(0, TSearchUtils::Find("Profile", "my profile", 1, 0, 1));
}

TEST(TSearchUtils, FuzzyPosCases) {
  struct Case {
    QString pattern, text;
    bool caseSensitive;
    int maxErrors, expected;
  };
  const Case cases[] = {
      {"profile", "my prifile list", false, 1, 4},
      {"abcd", "xxabXcdyy", true, 1, 3}, // one insertion
      {"abcd", "xxabdyy", true, 1, 3},   // one deletion
      {"abc", "ab", true, 1, 1},         // the text ends inside the pattern
      {"abc", "xxabcxx", true, 0, 3},
      {"aa", "aaa", true, 0, 1},
      {"abc", "xyz", true, 0, 0},
      {"abc", "xyz", true, 2, 0},
      // Errors up to the pattern length: every text matches at its start.
      {"abc", "xyz", true, 3, 1},
      {"abc", "xyz", true, 10, 1},
      {"", "abc", true, 1, 0},
      {"abc", "", true, 3, 0},
      {"abc", "abc", true, -1, 0},
      // Case is mapped per character: "ß" keeps its single position.
      {"X", "ßx", false, 0, 2},
      {"x", "İx", false, 0, 2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.expected, TSearchUtils::FuzzyPos(c.pattern, c.text, c.caseSensitive, c.maxErrors))
        << c.pattern.toStdString() << " in " << c.text.toStdString() << " k=" << c.maxErrors;
}

int EditDistance(const QString &a, const QString &b) {
  QList<int> row(b.size() + 1);
  for (int j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (int i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = i;
    for (int j = 1; j <= b.size(); ++j) {
      const int old = row[j];
      row[j] = std::min({old + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = old;
    }
  }
  return row[b.size()];
}

QStringList AllTexts(int maxLength) {
  QStringList texts = {""};
  QStringList level = {""};
  for (int length = 1; length <= maxLength; ++length) {
    QStringList next;
    for (const QString &t : level)
      for (const char c : {'a', 'b', 'c'})
        next << t + QLatin1Char(c);
    texts << next;
    level = next;
  }
  return texts;
}

TEST(TSearchUtils, FuzzyPosAgreesWithBruteForce) {
  const QStringList texts = AllTexts(6);
  const QStringList patterns = AllTexts(3).mid(1);
  for (const QString &pattern : patterns) {
    for (const QString &text : texts) {
      // No errors allowed: exactly the plain search.
      ASSERT_EQ(TSearchUtils::PosEx(pattern, text, true, 1),
                TSearchUtils::FuzzyPos(pattern, text, true, 0))
          << pattern.toStdString() << " in " << text.toStdString();
      for (int k = 1; k < pattern.size(); ++k) {
        bool exists = false;
        for (int s = 0; s < text.size() && !exists; ++s)
          for (int e = s; e <= text.size() && !exists; ++e)
            exists = EditDistance(pattern, text.mid(s, e - s)) <= k;
        const int found = TSearchUtils::FuzzyPos(pattern, text, true, k);
        ASSERT_EQ(exists, found > 0) << pattern.toStdString() << " in " << text.toStdString();
        if (found > 0) {
          bool startFits = false;
          for (int e = found - 1; e <= text.size() && !startFits; ++e)
            startFits = EditDistance(pattern, text.mid(found - 1, e - found + 1)) <= k;
          ASSERT_TRUE(startFits) << pattern.toStdString() << " in " << text.toStdString() << " at "
                                 << found;
        }
      }
    }
  }
}

} // namespace
