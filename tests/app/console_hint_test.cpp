// The console's proposals and the folding of doubled blanks.
#include "app/console_hint.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleHint, ProposalTable) {
  // The proposal keeps the earlier words and completes only the last one. "-runprofile en" gains
  // "enableprofiles", while a last word with no match is dropped, so "-debuglog xyz" gives
  // "-debuglog". Matching heeds case: "-RU" finds nothing.
  const struct {
    const char *Text;
    const char *Hint;
  } cases[] = {
      {"-ru", "-runprofile"},
      {"-", ""},
      {"-RU", ""},
      {"", ""},
      {"   ", ""},
      {"-runprofile -mu", "-runprofile -multithreading"},
      {"-runprofile en", "-runprofile enableprofiles"},
      {"-runprofile ena", "-runprofile enableprofiles"},
      {"-runprofile fo", "-runprofile force"},
      {"-runprofile ", "-runprofile"},
      {"-debuglog xyz", "-debuglog"},
      {"zz", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ProposeConsoleHint(QString::fromUtf8(c.Text)).toStdString(), std::string(c.Hint))
        << c.Text;
}

TEST(ConsoleHint, DoubledBlanksFoldWithTheCaretKept) {
  // Caret 5 stands before "c"; one blank goes from its left, so it becomes 4.
  int caret = 5;
  EXPECT_EQ(CollapseDoubleBlanks("a  b c", caret), "a b c");
  EXPECT_EQ(caret, 4);
  // All three dropped blanks lie right of caret 1, so it stays.
  caret = 1;
  EXPECT_EQ(CollapseDoubleBlanks("a    b", caret), "a b");
  EXPECT_EQ(caret, 1);
}

} // namespace
