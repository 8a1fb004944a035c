// The label's line layout with a fixed-width fake font: every character is
// as wide as the font's size in points, a line is size + 4 high and the
// descent is size / 4, so widths and positions can be written down.
#include "controls/html_layout.h"
#include "support/qstring_print.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class FakeMetrics : public IHtmlTextMetrics {
public:
  // The font style is ignored, so bold text is no wider. At size 10, "aaaa" measures 40 by 14.
  QSize TextSize(const QString &Text, TFontStyles, int Size) override {
    return QSize(int(Text.size()) * Size, Size + 4);
  }
  // Whole-number division: size 10 has a descent of 2, size 20 one of 5.
  int Descent(TFontStyles, int Size) override { return Size / 4; }
};

struct Laid {
  THtmlLayout Layout;
  // Each line as "left:text" items; blanks show as "_", tabs as "t".
  QStringList Lines;
};

// The base size is set to 10 here whatever the caller passes, to agree with the format given to
// Parse. The lines point at words owned by content, which ends with this call, so callers should
// use the strings and the sizes of the result, not the words in its layout.
Laid Lay(const QString &Caption, THtmlLayoutOptions Options = {}) {
  Options.BaseSize = 10;
  THtmlContent content;
  content.Parse(Caption, TBaseFormat{0, 0, 10});
  FakeMetrics metrics;
  Laid laid;
  laid.Layout = BuildHtmlLines(content.FWords, Options, metrics);
  for (const TLineInfo &line : laid.Layout.Lines) {
    QStringList items;
    for (const TWordInfo *word : line.Words) {
      QString text = word->FText;
      // A tab character in the caption arrives as a space item and shows as "_"; "t" stands for
      // the tab tags.
      if (dynamic_cast<const TSpaceInfo *>(word) || dynamic_cast<const TDSPInfo *>(word))
        text = QStringLiteral("_");
      else if (dynamic_cast<const TTabInfo *>(word))
        text = QStringLiteral("t");
      items << QStringLiteral("%1:%2").arg(word->FRect.Left).arg(text);
    }
    laid.Lines << items.join(u' ');
  }
  return laid;
}

THtmlLayoutOptions Options(bool AutoWidth, int Width, int MaxWidth) {
  THtmlLayoutOptions options;
  options.AutoSizeWidth = AutoWidth;
  options.Width = Width;
  options.MaxWidth = MaxWidth;
  return options;
}

// Words wrap where they pass both the control's width and the limit; the
// widget lays out again once its width has followed the text, so the cases
// that cut start at the width they converge to.
struct LayoutCase {
  const char *Name;
  QString Caption;
  THtmlLayoutOptions Options;
  QStringList Lines;
  int Width;
};

TEST(HtmlLayoutTest, WrapTabsAndEllipsis) {
  // One tab character is 4 zeros of 10 wide, so in "a\tb" it reaches from 10 to 50, and "b" ends
  // at 60.
  THtmlLayoutOptions tabWidth4 = Options(true, 100, 0);
  tabWidth4.TabWidth = 4;
  THtmlLayoutOptions compress = Options(true, 100, 0);
  compress.CompressSpaces = true;
  // With a limit of 100, "bbbb" ends at 90 and "cccc" would end at 140, so it wraps, and without
  // the dropped blank the width is 90. A limit of 60 leaves 30 beside the three dots, enough for
  // "abc". A plain tab moves on even from a stop: text ending at 50 continues at 100. After the
  // indent tab a word covers 100 to 140, so with a limit of 150 each following word needs its own
  // line.
  const LayoutCase cases[] = {
      {"auto width without a limit keeps one line and grows",
       "aaaa bbbb cccc",
       Options(true, 100, 0),
       {"0:aaaa 40:_ 50:bbbb 90:_ 100:cccc"},
       140},
      {"a limit wraps there and drops the blank at the cut",
       "aaaa bbbb cccc",
       Options(true, 100, 100),
       {"0:aaaa 40:_ 50:bbbb", "0:cccc"},
       90},
      {"without auto width the control's width wraps",
       "aaaa bbbb cccc",
       Options(false, 95, 0),
       {"0:aaaa 40:_ 50:bbbb", "0:cccc"},
       95},
      {"a word exactly at the limit fits; the blank after it is dropped",
       "aaaaaaaaaa bb",
       Options(true, 100, 100),
       {"0:aaaaaaaaaa", "0:bb"},
       100},
      {"a word wider than the limit is cut with an ellipsis",
       "abcdefghij",
       Options(true, 60, 60),
       {"0:abc..."},
       60},
      {"when even the ellipsis is too wide it stands alone",
       "abcdefghij",
       Options(true, 20, 20),
       {"0:..."},
       20},
      {"two breaks give an empty line",
       "a<br><br>b",
       Options(true, 100, 0),
       {"0:a", "", "0:b"},
       10},
      {"a tab without a value goes to the next multiple of 50",
       "<t>a<t>b",
       Options(true, 100, 0),
       {"0:t 50:a 60:t 100:b"},
       110},
      {"a tab at 50 goes to 100", "aaaaa<t>b", Options(true, 100, 0), {"0:aaaaa 50:t 100:b"}, 110},
      {"a tab stop with a position", "<t:120>a", Options(true, 100, 0), {"0:t 120:a"}, 130},
      {"a tab behind the position is ignored",
       "aaaaaaaaaaaaa<t:120>b",
       Options(true, 100, 0),
       {"0:aaaaaaaaaaaaa 130:b"},
       140},
      {"without auto width a tab beyond the width is ignored",
       "a<t:120>b",
       Options(false, 100, 0),
       {"0:a 10:b"},
       100},
      {"an indent tab indents wrapped lines until the next break",
       "a<tf:100>bbbb cccc dddd<br>x yyyyyyyyyyyyyy",
       Options(true, 100, 150),
       {"0:a 10:t 100:bbbb", "100:cccc", "100:dddd", "0:x", "0:yyyyyyyyyyyyyy"},
       140},
      {"a tab character counts as TabWidth spaces", "a\tb", tabWidth4, {"0:a 10:_ 50:b"}, 60},
      {"compressed blanks are one space and none at a line's start",
       " a \t b",
       compress,
       {"0:a 10:_ 20:b"},
       30},
      {"a digit space is as wide as a zero",
       "1<dsp>2",
       Options(true, 100, 0),
       {"0:1 10:_ 20:2"},
       30},
  };
  for (const LayoutCase &c : cases) {
    const Laid laid = Lay(c.Caption, c.Options);
    EXPECT_EQ(c.Lines, laid.Lines) << c.Name;
    EXPECT_EQ(c.Width, laid.Layout.Width) << c.Name;
  }
}

TEST(HtmlLayoutTest, LinesShareABaselineAndEmptyLinesTakeTheDefaultHeight) {
  THtmlContent content;
  content.Parse("a<fs:20>B</fs><br><br>c", TBaseFormat{0, 0, 10});
  FakeMetrics metrics;
  THtmlLayoutOptions options;
  options.BaseSize = 10;
  const THtmlLayout layout = BuildHtmlLines(content.FWords, options, metrics);
  ASSERT_EQ(3u, layout.Lines.size());
  const TLineInfo &first = layout.Lines[0];
  EXPECT_EQ(24, first.LineHeight);
  EXPECT_EQ(5, first.MaxDescent);
  // "a" (14 high, descent 2) sits on the baseline of "B" (24 high, descent 5).
  EXPECT_EQ((TWordRect{0, 7, 10, 21}), first.Words[0]->FRect);
  EXPECT_EQ((TWordRect{10, 0, 30, 24}), first.Words[1]->FRect);
  // The empty line has no word to measure, so its height comes from BaseSize: 10 + 4 = 14. The
  // third line therefore starts at 24 + 14 = 38 and ends at 52, the height of the whole text.
  EXPECT_EQ(14, layout.Lines[1].LineHeight);
  EXPECT_EQ((TWordRect{0, 38, 10, 52}), layout.Lines[2].Words[0]->FRect);
  EXPECT_EQ(52, layout.TextHeight);
  EXPECT_EQ(30, layout.TextWidth);
}

TEST(HtmlLayoutTest, AlignmentMovesEachLine) {
  const struct {
    TAlignment Alignment;
    QStringList Lines;
  } cases[] = {
      {taLeftJustify, {"0:ab", "0:abcde"}},
      {taRightJustify, {"80:ab", "50:abcde"}},
      {taCenter, {"40:ab", "25:abcde"}},
  };
  for (const auto &c : cases) {
    // The lines are 20 and 50 wide in a control of 100. The free 80 and 50 go to the left in full
    // for right alignment, and by half, 40 and 25, for centring.
    THtmlLayoutOptions options = Options(false, 100, 0);
    options.TextAlignment = c.Alignment;
    EXPECT_EQ(c.Lines, Lay("ab<br>abcde", options).Lines) << c.Alignment;
  }
  // With automatic width the widest line fills the control.
  THtmlLayoutOptions options = Options(true, 100, 0);
  // The reference is the widest line, 50, and not the width of 100 passed in, so "ab" moves by 50
  // - 20 = 30.
  options.TextAlignment = taRightJustify;
  EXPECT_EQ((QStringList{"30:ab", "0:abcde"}), Lay("ab<br>abcde", options).Lines);
}

TEST(HtmlLayoutTest, ACutWordIsWholeAgainWhenTheLimitGrows) {
  THtmlContent content;
  content.Parse("abcdefghij", TBaseFormat{0, 0, 10});
  FakeMetrics metrics;
  THtmlLayoutOptions options = Options(true, 60, 60);
  // The layout writes the cut text into the word itself, so the content is changed by this call.
  BuildHtmlLines(content.FWords, options, metrics);
  EXPECT_EQ("abc...", content.FWords.front()->FText);
  options.MaxWidth = 200;
  // The same content is laid out again without parsing, so the word must have kept its full text.
  // Ten letters take 100, which is within the new limit of 200.
  const THtmlLayout layout = BuildHtmlLines(content.FWords, options, metrics);
  EXPECT_EQ("abcdefghij", content.FWords.front()->FText);
  EXPECT_EQ(100, layout.Width);
}

} // namespace
