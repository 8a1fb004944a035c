// The Delphi-style formatting every reader of a text uses.
#include "language/text_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs tables of a format, its arguments and the expected text through two functions side by side.
// TryFormatText reports whether format and arguments match and writes its result only if they do,
// while FormatText returns a text either way. In the table of mismatches, Expected is therefore
// what FormatText alone gives back. The listing of placeholders is checked on its own at the end.
struct TCase {
  const char *Format;
  std::vector<TFormatArg> Args;
  const char *Expected;
};

} // namespace

TEST(FormatText, FillsPlaceholdersInOrder) {
  const TCase cases[] = {
      {"%s running", {"Backup"}, "Backup running"},
      {"Preparing archive data: %d %%", {42}, "Preparing archive data: 42 %"},
      {"Preparing archive data (%d of %d): %d %%",
       {1, 3, 7},
       "Preparing archive data (1 of 3): 7 %"},
      {"(copy %d)", {12}, "(copy 12)"},
      {"%d bytes", {9000000000LL}, "9000000000 bytes"},
      {"%1:s before %0:s", {"a", "b"}, "b before a"},
      {"[%5s][%-4d][%.3d]", {"ab", 7, 5}, "[   ab][7   ][005]"},
      {"%x", {255}, "FF"},
      {"%.1f", {2.26}, "2.3"},
      // An argument is never formatted again.
      {"%s: %s", {"%s %d %1", "100%"}, "%s %d %1: 100%"},
      // Markers of a plain replacement and lone percent signs stay.
      {"<b>%s1%</b> to %s", {"X"}, "<b>%s1%</b> to X"},
      {" %", {}, " %"},
      {"100% free", {}, "100% free"},
  };
  for (const TCase &c : cases) {
    QString result;
    EXPECT_TRUE(TryFormatText(QString::fromUtf8(c.Format), c.Args, result)) << c.Format;
    EXPECT_EQ(result, QString::fromUtf8(c.Expected)) << c.Format;
    EXPECT_EQ(FormatText(QString::fromUtf8(c.Format), c.Args), QString::fromUtf8(c.Expected));
  }
}

TEST(FormatText, MismatchFailsStrictlyAndStaysVisibleOtherwise) {
  // Too few arguments leave the placeholder standing, an argument of the wrong type goes in as
  // text, and a surplus one is dropped. "%1" takes no argument, so "x" is left over and the call
  // counts as a mismatch.
  const TCase cases[] = {
      {"%s and %s", {"one"}, "one and %s"},
      {"%d files", {"many"}, "many files"},
      {"%s", {"a", "b"}, "a"},
      {"%1 (Recycle bin)", {"x"}, "%1 (Recycle bin)"},
  };
  for (const TCase &c : cases) {
    // The preset text shows that a failed call writes nothing, not even an empty string.
    QString result = QStringLiteral("untouched");
    EXPECT_FALSE(TryFormatText(QString::fromUtf8(c.Format), c.Args, result)) << c.Format;
    EXPECT_EQ(result, QStringLiteral("untouched"));
    EXPECT_EQ(FormatText(QString::fromUtf8(c.Format), c.Args), QString::fromUtf8(c.Expected))
        << c.Format;
  }
  EXPECT_EQ(FormatText(QStringLiteral("%s of %d"), {"a", 3}), QStringLiteral("a of 3"));
}

TEST(FormatText, PlaceholdersAreListedAsWritten) {
  EXPECT_EQ(TextPlaceholders(QStringLiteral("Data (%d of %d): %d %% %s1% %1 %0:s 50% x")),
            (QStringList{QStringLiteral("%d"), QStringLiteral("%d"), QStringLiteral("%d"),
                         QStringLiteral("%%"), QStringLiteral("%s1%"), QStringLiteral("%1"),
                         QStringLiteral("%0:s")}));
  // A lone percent sign is no placeholder, unlike "%%".
  EXPECT_TRUE(TextPlaceholders(QStringLiteral(" %")).isEmpty());
}
