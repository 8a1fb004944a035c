// Layout arithmetic of the tab bar with a fixed-width fake font (7 pixels a
// character, 8 in bold, 13 a line): widths, rows, buttons, shortening, hit
// codes and scroll offsets.
#include "controls/kv_tabs_layout.h"

#include <gtest/gtest.h>

namespace {

struct TFakeMetrics : TKvTabsTextMetrics {
  int TextWidth(const QString &AText, TKvFontStyles AStyle) const override {
    return (AStyle & THoverUtils::fsBold ? 8 : 7) * int(AText.size());
  }
  int LineHeight(TKvFontStyles) const override { return 13; }
};

struct TTestLayout : TKvTabsLayout {
  explicit TTestLayout(int ATabs = 0, const QString &AButtons = QString(), int AWidth = 400)
      : TKvTabsLayout(&Metrics) {
    SetOptButtonLayout(AButtons);
    SetClientSize(AWidth, 35);
    for (int i = 0; i < ATabs; ++i)
      AddTab(-1, QStringLiteral("Tab %1").arg(i), QString(), false);
  }
  void SetControlHeight(int AHeight) override { ControlHeight = AHeight; }
  void SetOver(int ACode) { FTabIndexOver = ACode; }
  void SetDrop(int ACode) { FTabIndexDrop = ACode; }
  void SetMouseHeld(bool ALeft, bool AMiddle, bool ARight) {
    FMouseDown = ALeft;
    FMouseDownMiddleButton = AMiddle;
    FMouseDownRightBtn = ARight;
  }
  void SetDragging() { FDragActive = FMouseDragBegins = true; }
  void SetActive(int AIndex) { FTabIndex = AIndex; }

  TFakeMetrics Metrics;
  int ControlHeight = -1;
};

TKvRect R(int L, int T, int Rt, int B) {
  return {L, T, Rt, B};
}

TEST(TabLayout, FixedTabWidth) {
  struct TCase {
    const char *Buttons;
    int Tabs;
    int Width;
    bool Plus;
    int Expected;
  };
  const TCase cases[] = {
      {"", 3, 400, true, 121},    // (400 - 28 - 5 - 5) div 3 + 1
      {"", 3, 400, false, 130},   // 131, kept at the normal width
      {"", 10, 200, true, 40},    // below the minimal width
      {"<>,v", 3, 400, true, 105} // indents 37 and 21
  };
  for (const TCase &c : cases) {
    TTestLayout l(c.Tabs, QString::fromLatin1(c.Buttons), c.Width);
    l.OptShowPlusTab = c.Plus;
    l.Relayout();
    EXPECT_EQ(c.Expected, l.TabWidth()) << c.Buttons << " " << c.Tabs;
  }
  TTestLayout vertical(2);
  vertical.OptPosition = tpLeft;
  vertical.SetClientSize(150, 300);
  vertical.Relayout();
  EXPECT_EQ(146, vertical.TabWidth());
}

TEST(TabLayout, RowOfFixedTabsWithRaisedActiveTabAndSpecialWidth) {
  TTestLayout l(3);
  l.GetTabData(1)->TabSpecialWidth = 200;
  l.Relayout();
  EXPECT_EQ(R(5, 2, 126, 34), l.GetTabRect(0, false, false)); // active: 2 pixels higher
  EXPECT_EQ(R(125, 4, 325, 34), l.GetTabRect(1, false, false));
  EXPECT_EQ(R(324, 4, 445, 34), l.GetTabRect(2, false, false));
  EXPECT_EQ(R(444, 4, 472, 34), l.GetTabRect_Plus(false));
  l.OptTabHeightInactiveLower = false;
  l.Relayout();
  EXPECT_EQ(4, l.GetTabRect(0, false, false).Top);
  // A missing tab answers a small placeholder rectangle.
  EXPECT_EQ(R(0, 0, 10, 10), l.GetTabRect(7, true, true));
}

TEST(TabLayout, HiddenTabTakesNoRoomInARow) {
  TTestLayout l(3);
  l.GetTabData(1)->TabVisible = false;
  l.Relayout();
  EXPECT_EQ(0, l.GetTabRect(1, false, false).Width());
  EXPECT_EQ(l.GetTabRect(0, false, false).Right - 2, l.GetTabRect(2, false, false).Left);
  bool x = false;
  const TKvRect hidden = l.GetTabRect(1, true, false);
  EXPECT_NE(1, l.GetTabAt(hidden.Left, 20, x));
}

// Tabs measured to their captions: the caption (with its number prefix, in
// the style it is painted in) plus the padding, the image beside it and the
// close mark, within the minimal and maximal widths.
TEST(TabLayout, VariableWidthMeasuresCaptionImageAndCloseMark) {
  struct TCase {
    const char *Caption;
    bool Image;
    TKvTabIconPosition IconAt;
    bool HideX;
    int Expected;
  };
  const TCase cases[] = {
      {"abc", false, aipIconLefterThanText, false, 45},         // 21 + 2 x 6 + 12
      {"abc", true, aipIconLefterThanText, false, 61},          // and a 16-pixel image
      {"abc", true, aipIconRighterThanText, false, 61},         // on either side
      {"abc", true, aipIconAboveTextCentered, false, 45},       // above takes no width
      {"abc", false, aipIconLefterThanText, true, 40},          // 33, raised to the minimal width
      {"two\nlines!", false, aipIconLefterThanText, false, 66}, // the widest line
      {"a caption far longer than the widest tab may be", false, aipIconLefterThanText, false, 300},
  };
  TKvTabImages images;
  images.Icons = {QIcon(), QIcon()};
  for (const TCase &c : cases) {
    TTestLayout l;
    l.Images = &images;
    l.OptIconPosition = c.IconAt;
    l.SetOptVarWidth(true);
    l.AddTab(-1, QString::fromLatin1(c.Caption), QString(), false, ttDefault, c.Image ? 1 : -1);
    l.GetTabData(0)->TabHideXButton = c.HideX;
    l.Relayout();
    EXPECT_EQ(c.Expected, l.GetTabRect(0, false, false).Width()) << c.Caption << " " << c.IconAt;
  }
  // An image index without an image list adds nothing.
  TTestLayout noList;
  noList.SetOptVarWidth(true);
  noList.AddTab(-1, QStringLiteral("abc"), QString(), false, ttDefault, 1);
  noList.Relayout();
  EXPECT_EQ(45, noList.GetTabRect(0, false, false).Width());

  TTestLayout prefixed(1);
  prefixed.SetOptVarWidth(true);
  prefixed.OptShowXButtons = atbxShowNone;
  prefixed.OptShowNumberPrefix = QStringLiteral("%d. ");
  prefixed.Relayout();
  EXPECT_EQ(7 * 8 + 12, prefixed.GetTabRect(0, false, false).Width()); // "1. Tab 0"

  // The active tab is measured in its own style when that is used; the row
  // follows the measured widths.
  TTestLayout styled(3);
  styled.SetOptVarWidth(true);
  styled.OptActiveFontStyle = THoverUtils::fsBold;
  styled.OptActiveFontStyleUsed = true;
  styled.SetActive(1);
  styled.Relayout();
  EXPECT_EQ(R(5, 4, 64, 34), styled.GetTabRect(0, false, false));   // 35 + 12 + 12
  EXPECT_EQ(R(63, 2, 127, 34), styled.GetTabRect(1, false, false)); // 40 + 12 + 12, raised
  EXPECT_EQ(R(126, 4, 185, 34), styled.GetTabRect(2, false, false));
  EXPECT_EQ(R(184, 4, 212, 34), styled.GetTabRect_Plus(false));
}

// Measured tabs change what the common width decided: a column's tabs are
// as high as their captions, narrow tabs keep their close marks, the scroll
// mark shows when the row is longer than the bar, and switching the mode
// off scrolls back to the start.
TEST(TabLayout, VariableWidthInColumnsCloseMarksAndScrolling) {
  TTestLayout column(2);
  column.OptPosition = tpLeft;
  column.SetClientSize(150, 300);
  column.SetOptVarWidth(true);
  column.GetTabData(1)->TabCaption = QStringLiteral("two\nlines");
  column.Relayout();
  EXPECT_EQ(R(4, 5, 140, 30), column.GetTabRect(0, false, false));  // 2 x 6 + 13
  EXPECT_EQ(R(4, 29, 140, 67), column.GetTabRect(1, false, false)); // 2 x 6 + 2 x 13

  // Eight tabs share 400 pixels at 46 each, too narrow for the mark; measured
  // they are 59 wide and show it.
  TTestLayout narrow(8);
  narrow.SetOptVarWidth(true);
  narrow.Relayout();
  EXPECT_EQ(59, narrow.GetTabRect(0, false, false).Width());
  EXPECT_TRUE(narrow.TabShowsCloseMark(0));

  TTestLayout few(3);
  few.SetOptVarWidth(true);
  few.Relayout();
  EXPECT_FALSE(few.ScrollMarkNeeded());
  TTestLayout many(20);
  many.SetOptVarWidth(true);
  many.Relayout();
  EXPECT_TRUE(many.ScrollMarkNeeded());
  many.MakeVisible(19);
  ASSERT_GT(many.ScrollPos(), 0);
  const int scrolled = many.ScrollPos();
  many.SetOptVarWidth(true); // no change: stays where it is
  EXPECT_EQ(scrolled, many.ScrollPos());
  many.SetOptVarWidth(false);
  EXPECT_FALSE(many.OptVarWidth());
  EXPECT_EQ(0, many.ScrollPos());
}

TEST(TabLayout, VerticalBarStacksTabs) {
  TTestLayout l(2, QStringLiteral("<>,v"));
  l.OptPosition = tpLeft;
  l.SetClientSize(150, 300);
  l.GetTabData(1)->TabSpecialHeight = 50;
  l.Relayout();
  EXPECT_EQ(R(4, 30, 140, 60), l.GetTabRect(0, false, false));
  EXPECT_EQ(R(4, 59, 140, 109), l.GetTabRect(1, false, false));
  EXPECT_EQ(R(4, 108, 140, 138), l.GetTabRect_Plus(false));
  // A hidden tab keeps its room in a column but is never hit.
  l.GetTabData(0)->TabVisible = false;
  l.Relayout();
  EXPECT_EQ(R(4, 30, 140, 60), l.GetTabRect(0, false, false));
  EXPECT_EQ(kvTabCodeNothing, l.GetTabAt(120, 45));
  EXPECT_EQ(1, l.GetTabAt(120, 65));
  l.GetTabData(0)->TabVisible = true;
  l.OptPosition = tpRight;
  l.SetOptButtonLayout(QString());
  l.Relayout();
  EXPECT_EQ(R(11, 5, 146, 35), l.GetTabRect(0, false, false));
}

TEST(TabLayout, MultilineBreaksRowsStretchesFullRowsAndAsksForHeight) {
  // A bar scrolled in one row shows every row from the start.
  TTestLayout scrolled(20);
  scrolled.MakeVisible(19);
  ASSERT_GT(scrolled.ScrollPos(), 0);
  scrolled.OptMultiline = true;
  scrolled.Relayout();
  EXPECT_EQ(0, scrolled.ScrollPos());

  TTestLayout l(5);
  l.OptMultiline = true;
  l.Relayout();
  EXPECT_TRUE(l.MultilineActive());
  // Two tabs of 130 fit the first row; it is stretched to the right indent.
  EXPECT_EQ(R(5, 2, 200, 34), l.GetTabRect(0, false, false));
  EXPECT_EQ(R(199, 4, 395, 34), l.GetTabRect(1, false, false));
  EXPECT_TRUE(l.GetTabData(2)->TabStartsNewLine);
  EXPECT_EQ(R(5, 38, 200, 68), l.GetTabRect(2, false, false));
  EXPECT_FALSE(l.GetTabData(3)->TabStartsNewLine);
  // Tab 4 opens a third row, the last one, which keeps its natural width.
  EXPECT_TRUE(l.GetTabData(4)->TabStartsNewLine);
  EXPECT_EQ(R(5, 72, 135, 102), l.GetTabRect(4, false, false));
  EXPECT_EQ(112, l.ControlHeight);
  EXPECT_EQ(2, l.GetTabAt(10, 50));
}

TEST(TabLayout, LastRowStretchedOnlyWhenAsked) {
  TTestLayout l(3);
  l.Relayout();
  EXPECT_EQ(366, l.GetTabRect(2, false, false).Right);
  l.OptFillWidthLastToo = true;
  l.Relayout();
  EXPECT_EQ(367, l.GetTabRect(2, false, false).Right); // 400 - 5 - 28
  EXPECT_EQ(R(366, 4, 394, 34), l.GetTabRect_Plus(false));
}

TEST(TabLayout, ButtonRectanglesAndTheirCodes) {
  TTestLayout l(2, QStringLiteral("+x,0v"));
  l.Relayout();
  EXPECT_EQ(R(1, 4, 17, 34), l.ButtonRect(atbPlus));
  EXPECT_EQ(R(17, 4, 33, 34), l.ButtonRect(atbClose));
  EXPECT_EQ(R(383, 4, 399, 34), l.ButtonRect(atbDropdownMenu)); // at the right edge
  EXPECT_EQ(R(367, 4, 383, 34), l.ButtonRect(atbUser0));
  EXPECT_TRUE(l.ButtonRect(atbScrollLeft).IsEmpty());
  EXPECT_EQ(37, l.RealIndentLeft());
  EXPECT_EQ(37, l.RealIndentRight());
  const std::pair<int, int> hits[] = {{5, kvTabCodePlusButton}, {20, kvTabCodeClose},
                                      {390, kvTabCodeDropdown}, {370, kvTabCodeUser0},
                                      {0, kvTabCodeNothing},    {40, 0}};
  for (const auto &[x, code] : hits)
    EXPECT_EQ(code, l.GetTabAt(x, 20)) << x;
  l.OptPosition = tpBottom;
  l.Relayout();
  EXPECT_EQ(R(1, 5, 17, 34), l.ButtonRect(atbPlus));
  TTestLayout side(0, QStringLiteral("<,>"));
  side.OptPosition = tpLeft;
  side.SetClientSize(150, 300);
  side.Relayout();
  EXPECT_EQ(R(5, 0, 21, 30), side.ButtonRect(atbScrollLeft));
  EXPECT_EQ(R(123, 0, 139, 30), side.ButtonRect(atbScrollRight));
}

TEST(TabLayout, CloseMarkSquareAndHitOnIt) {
  TTestLayout l(3);
  l.Relayout();
  const TKvRect tab = l.GetTabRect(1, true, true); // (125, 4, 246, 34)
  const TKvRect x = l.GetTabRect_X(tab);
  EXPECT_EQ(R(230, 14, 242, 26), x);
  bool pressedX = false;
  EXPECT_EQ(1, l.GetTabAt(235, 20, pressedX));
  EXPECT_TRUE(pressedX);
  EXPECT_EQ(1, l.GetTabAt(150, 20, pressedX));
  EXPECT_FALSE(pressedX);
  EXPECT_EQ(kvTabCodePlusTab, l.GetTabAt(380, 20, pressedX));
  EXPECT_EQ(kvTabCodeNothing, l.GetTabAt(398, 20, pressedX));
  EXPECT_EQ(kvTabCodeNothing, l.GetTabAt(2, 20, pressedX));
}

TEST(TabLayout, WhichTabsShowTheirCloseMark) {
  struct TCase {
    TKvTabShowClose Show;
    int Over;
    const char *Expected; // per tab of four, tab 1 active
  };
  const TCase cases[] = {{atbxShowNone, 2, "...."},       {atbxShowAll, 2, "xxxx"},
                         {atbxShowActive, 2, ".x.."},     {atbxShowMouseOver, 2, "..x."},
                         {atbxShowMouseOver, -1, "...."}, {atbxShowActiveAndMouseOver, 3, ".x.x"}};
  for (const TCase &c : cases) {
    TTestLayout l(4, QString(), 600);
    l.SetActive(1);
    l.OptShowXButtons = c.Show;
    l.SetOver(c.Over);
    l.Relayout();
    QString shown;
    for (int i = 0; i < 4; ++i)
      shown += l.TabShowsCloseMark(i) ? QLatin1Char('x') : QLatin1Char('.');
    EXPECT_EQ(QString::fromLatin1(c.Expected), shown) << c.Show;
  }
  TTestLayout l(4, QString(), 600);
  l.Relayout();
  l.OptTabFirstXFixed = 2;
  l.GetTabData(3)->TabHideXButton = true;
  EXPECT_EQ(false, l.TabShowsCloseMark(1));
  EXPECT_EQ(true, l.TabShowsCloseMark(2));
  EXPECT_EQ(false, l.TabShowsCloseMark(3));
  // No close mark while a mouse button is held or a tab is dragged.
  for (int held = 0; held < 3; ++held) {
    l.SetMouseHeld(held == 0, held == 1, held == 2);
    EXPECT_FALSE(l.TabShowsCloseMark(2)) << held;
  }
  l.SetMouseHeld(false, false, false);
  l.SetDragging();
  EXPECT_FALSE(l.TabShowsCloseMark(2));
  // Narrow fixed-width tabs hide it.
  TTestLayout narrow(8);
  narrow.Relayout();
  EXPECT_EQ(46, narrow.TabWidth());
  EXPECT_FALSE(narrow.TabShowsCloseMark(0));
}

TEST(TabLayout, TextRectPaddingAndCloseMarkRoom) {
  TTestLayout l;
  EXPECT_EQ(R(12, 4, 38, 34), l.TextRect(R(10, 4, 40, 34), true, false));  // 30 wide
  EXPECT_EQ(R(16, 4, 35, 34), l.TextRect(R(10, 4, 41, 34), true, false));  // 31 wide
  EXPECT_EQ(R(16, 4, 34, 34), l.TextRect(R(10, 4, 40, 34), false, false)); // no caption
  EXPECT_EQ(R(16, 4, 104, 34), l.TextRect(R(10, 4, 120, 34), true, true));
}

TEST(TabLayout, CaptionTruncation) {
  struct TCase {
    TKvTabTruncateCaption Mode;
    const char *Line;
    int Width;
    const char *Expected;
  };
  const TCase cases[] = {
      {tcDotsMiddle, "abcd", 20, "a\u2026d"},
      {tcDotsMiddle, "abcdefghij", 50, "abc\u2026hij"},
      {tcDotsMiddle, "abcdefghij", 70, "abcdefghij"},
      {tcDotsLeft, "abcdefghij", 50, "\u2026efghij"},
      {tcDotsRight, "abcdefghij", 50, "abcdef\u2026"},
      {tcDotsRight, "abcd", 5, "ab\u2026"}, // drawn although still too wide
      {tcDotsLeft, "abcd", 5, "\u2026cd"},
      {tcNone, "abcdefghij", 20, "abcdefghij"},
  };
  for (const TCase &c : cases) {
    TTestLayout l;
    l.OptTruncateCaption = c.Mode;
    EXPECT_EQ(QString::fromUtf8(c.Expected),
              l.TruncateCaption(QString::fromLatin1(c.Line), c.Width, 0))
        << c.Line << " " << c.Width;
  }
}

TEST(TabLayout, CaptionLinesCentredAsBlockAndAligned) {
  TTestLayout l;
  const TKvRect text = R(10, 0, 110, 40);
  l.OptCaptionAlignment = taRightJustify;
  QList<TKvCaptionLine> lines = l.CaptionLines(QStringLiteral("ab\ncdef"), text, 0);
  ASSERT_EQ(2, lines.size());
  EXPECT_EQ(96, lines[0].X);
  EXPECT_EQ(7, lines[0].Y);
  EXPECT_EQ(82, lines[1].X);
  EXPECT_EQ(20, lines[1].Y);
  l.OptCaptionAlignment = taCenter;
  lines = l.CaptionLines(QStringLiteral("abcd"), text, 0);
  ASSERT_EQ(1, lines.size());
  EXPECT_EQ(46, lines[0].X);
  EXPECT_EQ(13, lines[0].Y);
  // Too wide a caption is shortened to the text rectangle and starts at its left.
  lines = l.CaptionLines(QStringLiteral("abcdefghijklmnopq"), text, 0);
  EXPECT_EQ(10, lines[0].X);
  EXPECT_LE(lines[0].Text.size() * 7, 100);
  EXPECT_TRUE(lines[0].Text.contains(QChar(0x2026)));
}

TEST(TabLayout, ScrollRangeVisibilityAndCentring) {
  TTestLayout l(20);
  l.Relayout();
  EXPECT_EQ(40, l.TabWidth());
  EXPECT_TRUE(l.ScrollMarkNeeded());
  EXPECT_EQ(418, l.GetMaxScrollPos()); // plus tab ends at 813
  EXPECT_EQ(320, l.ScrollStep());
  EXPECT_TRUE(l.IsTabVisible(0));
  EXPECT_FALSE(l.IsTabVisible(15));
  EXPECT_FALSE(l.IsTabVisible(20));
  l.MakeVisible(15);
  EXPECT_EQ(390, l.ScrollPos()); // Left 590 - 400 div 2
  EXPECT_TRUE(l.IsTabVisible(15));
  l.MakeVisible(16);
  EXPECT_EQ(390, l.ScrollPos()); // visible already
  l.MakeVisible(19);
  EXPECT_EQ(418, l.ScrollPos()); // lowered to the range
  EXPECT_EQ(19, l.GetTabAt(350, 20));
  EXPECT_EQ(kvTabCodePlusTab, l.GetTabAt(380, 20));
  l.MakeVisible(0);
  EXPECT_EQ(0, l.ScrollPos()); // raised to the range

  l.MakeVisible(10);
  EXPECT_EQ(195, l.ScrollPos());                    // Left 395 - 400 div 2
  EXPECT_EQ(R(177, 0, 197, 3), l.ScrollMarkRect()); // 5 + 370 x 195 div 418
  l.OptPosition = tpBottom;
  EXPECT_EQ(34, l.ScrollMarkRect().Top);

  TTestLayout few(3);
  few.Relayout();
  EXPECT_EQ(0, few.GetMaxScrollPos());
  EXPECT_FALSE(few.ScrollMarkNeeded());
  EXPECT_TRUE(few.ScrollMarkRect().IsEmpty());
  EXPECT_TRUE(few.IsTabVisible(7)); // no scrolling: every index counts as visible
}

TEST(TabLayout, DeletionLowersScrollPositionToTheRange) {
  TTestLayout l(20);
  l.Relayout();
  l.MakeVisible(19);
  ASSERT_EQ(418, l.ScrollPos());
  l.DeleteTab(19, true, true, aocDefault);
  EXPECT_EQ(379, l.ScrollPos());
}

TEST(TabLayout, DropMarkOnTheEdgeTheTabMovesTo) {
  TTestLayout l(4, QString(), 600);
  l.SetActive(1);
  l.Relayout();
  l.SetDrop(3);
  const TKvRect t3 = l.GetTabRect(3, true, true);
  EXPECT_EQ(R(t3.Right - 1, t3.Top, t3.Right + 1, t3.Bottom), l.DropMarkRect());
  l.SetDrop(0);
  const TKvRect t0 = l.GetTabRect(0, true, true);
  EXPECT_EQ(R(t0.Left - 1, t0.Top, t0.Left + 1, t0.Bottom), l.DropMarkRect());
  l.SetDrop(kvTabCodeNothing); // empty room: the last place
  EXPECT_EQ(R(t3.Right - 1, t3.Top, t3.Right + 1, t3.Bottom), l.DropMarkRect());
  l.SetDrop(1);
  EXPECT_TRUE(l.DropMarkRect().IsEmpty());
  l.SetDrop(3);
  l.OptTabFirstXFixed = 2; // the dragged tab is fixed
  EXPECT_TRUE(l.DropMarkRect().IsEmpty());
}

TEST(TabLayout, AnimatedTabShiftsAwayFromTheContent) {
  struct TAnimated : TTestLayout {
    TAnimated() : TTestLayout(2) {}
    void Shift(int AIndex, int AOffset) {
      FTabIndexAnimated = AIndex;
      FAnimationOffset = AOffset;
    }
  } l;
  l.Relayout();
  const TKvRect plain = l.GetTabRect(1, false, false);
  l.Shift(1, 8);
  EXPECT_EQ(plain.Top + 8, l.GetTabRect(1, false, true).Top);
  EXPECT_EQ(plain, l.GetTabRect(1, false, false));
  l.OptPosition = tpBottom;
  EXPECT_EQ(plain.Bottom - 8, l.GetTabRect(1, false, true).Bottom);
}

} // namespace
