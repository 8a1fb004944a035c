// ReplaceByIndex: the leftmost match wins, the lowest index on ties, the
// scan never revisits a replacement, and the flags choose how often.
#include "shared/replace_by_index.h"

#include <gtest/gtest.h>

TEST(ReplaceByIndex, TableOfScans) {
  const QStringList old{"cmDeflate", "cmDeflate64", "ab", "b"};
  const QStringList repl{"D", "D64", "X", "Y"};
  const struct {
    const char *Text;
    int Flags;
    const char *Expected;
  } cases[] = {
      // Same position: the lower index wins, the rest of the text stays.
      {"cmDeflate64", rbiReplaceAll, "D64"},
      // Leftmost first; "b" inside the matched "ab" is not scanned again.
      {"bab", rbiReplaceAll, "YX"},
      {"abab", rbiReplaceAll, "XX"},
      // Without flags only the first match.
      {"b ab b", 0, "Y ab b"},
      // Once per value: each old value at most once, the scan goes on.
      {"b b ab ab", rbiOncePerValue, "Y b X ab"},
      {"xyz", rbiReplaceAll, "xyz"},
      {"", rbiReplaceAll, ""},
      // Case is kept unless asked; ignored case keeps the text's own characters.
      {"AB-b", rbiReplaceAll, "AB-Y"},
      {"AB-b", rbiReplaceAll | rbiIgnoreCase, "X-Y"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString::fromUtf8(c.Expected), ReplaceByIndex(c.Text, old, repl, c.Flags))
        << c.Text << " flags " << c.Flags;
}

TEST(ReplaceByIndex, MissingNewValuesAndEmptyOldValues) {
  // An index beyond the new values takes the last one; none gives "".
  EXPECT_EQ("1-2-2", ReplaceByIndex("a-b-c", {"a", "b", "c"}, {"1", "2"}, rbiReplaceAll));
  EXPECT_EQ("--", ReplaceByIndex("a-b-c", {"a", "b", "c"}, {}, rbiReplaceAll));
  // An empty old value never matches (and never stops the scan).
  EXPECT_EQ("x1x", ReplaceByIndex("xax", {"", "a"}, {"0", "1"}, rbiReplaceAll));
  EXPECT_EQ("abc", ReplaceByIndex("abc", {}, {"z"}, rbiReplaceAll));
  // Ignoring case never shifts positions, even where upper case grows.
  EXPECT_EQ(QString::fromUtf8("straße-Z"), ReplaceByIndex(QString::fromUtf8("straße-q"), {"Q"},
                                                          {"Z"}, rbiReplaceAll | rbiIgnoreCase));
}
