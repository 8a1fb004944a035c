// Layout arithmetic of the tab bar: indents, buttons, tab rectangles in a
// row, a column or several rows, caption shortening, hit codes and scrolling.
#include "controls/kv_tabs_layout.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// One character long, so TruncateCaption counts it as one in its length check.
const QChar Ellipsis(0x2026);

} // namespace

// Only stores the size. The rectangles stay as they were until Relayout runs, so a caller that
// needs current ones sets the size first and lays out after it.
void TKvTabsLayout::SetClientSize(int AWidth, int AHeight) {
  FWidth = AWidth;
  FHeight = AHeight;
}

// Without metrics text measures zero: measured tabs then fall back to padding and the minimal
// width, and captions are not shortened.
int TKvTabsLayout::TextWidth(const QString &AText, TKvFontStyles AStyle) const {
  return FMetrics != nullptr ? FMetrics->TextWidth(AText, AStyle) : 0;
}

int TKvTabsLayout::LineHeight(TKvFontStyles AStyle) const {
  return FMetrics != nullptr ? FMetrics->LineHeight(AStyle) : 0;
}

// The order matters. The buttons give the left and right indents, the common tab width is what
// those indents leave over, and the tab rectangles use both. Rows wrap instead of scrolling, so a
// multiline bar drops its scroll position first.
void TKvTabsLayout::Relayout() {
  RecalcButtons();
  if (OptMultiline)
    FScrollPos = 0;
  RecalcFixedTabWidth();
  RecalcTabRects();
}

// Turns the two button lists into indents and rectangles. The rectangles are fixed to the bar and
// do not move with the scroll position.
void TKvTabsLayout::RecalcButtons() {
  FAngleSide = OptShowAngleTangent > 0 ? int(OptTabHeight / OptShowAngleTangent) : 0;
  // A list ends at its first atbNone; entries after that are ignored. Without atbNone the whole
  // list counts.
  auto count = [](const TKvTabButtons &AList) {
    return int(std::find(AList.begin(), AList.end(), atbNone) - AList.begin());
  };
  const int nLeft = count(FButtonsLeft);
  const int nRight = count(FButtonsRight);
  FRealIndentLeft = OptSpaceInitial + OptButtonSize * nLeft;
  FRealIndentRight = OptSpaceInitial + OptButtonSize * nRight;

  const bool horizontal = IsHorizontal();
  const int top = horizontal ? OptSpacer + (OptPosition == tpBottom ? 1 : 0) : 0;
  const int bottom = (horizontal ? OptSpacer : 0) + OptTabHeight;
  // Each kind is written anew, so a button taken out of the lists loses its old rectangle and can
  // no longer be hit. A kind that is in both lists gets its place on the left.
  for (int kind = atbPlus; kind <= atbUser4; ++kind) {
    TKvRect r;
    const auto inLeft = std::find(FButtonsLeft.begin(), FButtonsLeft.begin() + nLeft, kind);
    const auto inRight = std::find(FButtonsRight.begin(), FButtonsRight.begin() + nRight, kind);
    if (inLeft != FButtonsLeft.begin() + nLeft) {
      const int i = int(inLeft - FButtonsLeft.begin());
      // With a button size of 20 and tabs on top, the left buttons span 1 to 21, then 21 to 41.
      r.Left = i * OptButtonSize + 1 + (OptPosition == tpLeft ? OptSpacer : 0) +
               (OptPosition == tpRight ? OptSpacer2 : 0);
      r.Right = r.Left + OptButtonSize;
    } else if (inRight != FButtonsRight.begin() + nRight) {
      const int i = int(inRight - FButtonsRight.begin());
      // Counted from the right edge inwards, so the first entry of the list is the rightmost
      // button. In a bar 400 wide with buttons of 20, entry 0 spans 379 to 399 and entry 1 spans
      // 359 to 379.
      r.Right = FWidth - i * OptButtonSize - 1 - (OptPosition == tpLeft ? OptSpacer2 : 0) -
                (OptPosition == tpRight ? OptSpacer : 0);
      r.Left = r.Right - OptButtonSize;
    }
    if (r.Right != r.Left) {
      r.Top = top;
      r.Bottom = bottom;
    }
    FButtonRects[kind] = r;
  }
  FButtonRects[atbNone] = TKvRect();
}

TKvRect TKvTabsLayout::ButtonRect(TKvTabButton AButton) const {
  return FButtonRects[AButton];
}

// Where a column of tabs begins: below the button row if there is at least one button on either
// side, otherwise after the initial space.
int TKvTabsLayout::FirstTop() const {
  return FButtonsLeft[0] != atbNone || FButtonsRight[0] != atbNone ? OptTabHeight : OptSpaceInitial;
}

// Finds the one width shared by tabs that are not measured. Does nothing with variable widths or
// without tabs, which also keeps the division below from dividing by zero.
void TKvTabsLayout::RecalcFixedTabWidth() {
  if (OptVarWidth() || FTabs.isEmpty())
    return;
  if (!IsHorizontal()) {
    FTabWidth = FWidth - OptSpacer;
    return;
  }
  const int plus = OptShowPlusTab ? 4 * OptArrowSize + 2 * OptSpaceBeforeText : 0;
  // Hidden tabs count in the division too. With 390 pixels left for 3 tabs and no gap, each gets
  // 130.
  const int w = (FWidth - plus - FRealIndentLeft - FRealIndentRight) / int(FTabs.size()) -
                OptSpaceBetweenTabs;
  // Tabs never grow past the normal width. Once the minimal width is reached they stop shrinking
  // and the row may run out of the bar, which is what ScrollMarkNeeded looks for.
  FTabWidth = w < OptTabWidthMinimal ? OptTabWidthMinimal : std::min(w, OptTabWidthNormal);
}

// The pair \r\n is tried first so that it makes one break, not two. An empty caption still gives
// one empty line.
QStringList TKvTabsLayout::CaptionLineTexts(const QString &ACaption) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return ACaption.split(breaks);
}

// The width is that of the widest line and the height is the sum of all lines, so an empty caption
// is still one line high.
TKvTextExtent TKvTabsLayout::CaptionExtent(const QString &ACaption, TKvFontStyles AStyle) const {
  TKvTextExtent e;
  for (const QString &line : CaptionLineTexts(ACaption)) {
    const int h = LineHeight(AStyle);
    e.Width = std::max(e.Width, TextWidth(line, AStyle));
    e.Height += h;
    e.LineHeight = std::max(e.LineHeight, h);
  }
  return e;
}

// Places the tabs in unscrolled coordinates; GetTabRect takes off the scroll position later. Each
// tab starts from the end of the one before, so the tabs must be handled in order.
void TKvTabsLayout::RecalcTabRects() {
  if (!IsHorizontal()) {
    const int left = OptPosition == tpLeft ? OptSpacer : OptSpacer2 + 1;
    const int right = OptPosition == tpLeft ? FWidth - OptSpacer2 : FWidth - OptSpacer;
    int bottom = FirstTop();
    for (int i = 0; i < FTabs.size(); ++i) {
      TKvTabData &tab = FTabs[i];
      tab.TabStartsNewLine = false;
      const int top = bottom + (i > 0 ? OptSpaceBetweenTabs : 0);
      // A height set on the tab itself wins over the measured one, and that over the common
      // height.
      int height = OptTabHeight;
      if (tab.TabSpecialHeight > 0)
        height = tab.TabSpecialHeight;
      else if (OptVarWidth())
        height = 2 * OptSpaceBeforeText + CaptionExtent(tab.TabCaption, 0).Height;
      bottom = top + height;
      tab.TabRect = {left, top, right, bottom};
    }
    return;
  }

  FMultilineActive = false;
  const int plus = OptShowPlusTab ? GetTabRectWidth(true) : 0;
  if (OptMultiline)
    FTabWidth = OptTabWidthNormal;
  const int savedWidth = FTabWidth;
  int rowTop = OptSpacer;
  int rowBottom = OptSpacer + OptTabHeight;
  int rowStart = 0;
  for (int i = 0; i < FTabs.size(); ++i) {
    TKvTabData &tab = FTabs[i];
    tab.TabStartsNewLine = false;
    int left = i == 0 ? FRealIndentLeft : FTabs[i - 1].TabRect.Right + OptSpaceBetweenTabs;
    int width = FTabWidth;
    // A hidden tab in a row has no width but keeps its place in the chain, so the next tab still
    // adds its gap.
    if (!tab.TabVisible) {
      width = 0;
    } else if (tab.TabSpecialWidth > 0) {
      width = tab.TabSpecialWidth;
    } else if (OptVarWidth()) {
      width = MeasuredTabWidth(i);
    }
    // The first tab never wraps, however wide it is. With a bar of 400, a right indent of 5, no
    // plus tab and tabs of 130 from 5 on, the third would start at 265; 265 + 130 + 5 reaches 400,
    // so it opens a new row.
    if (OptMultiline && i > 0 && left + width + FRealIndentRight + plus >= FWidth) {
      tab.TabStartsNewLine = true;
      FMultilineActive = true;
      left = FRealIndentLeft;
      rowTop = rowBottom + OptSpaceBetweenLines;
      rowBottom = rowTop + OptTabHeight;
      // The row just closed is stretched here, before rowStart moves on. The last row has no
      // successor to close it and is handled after the loop, if asked.
      if (OptFillWidth)
        StretchRow(rowStart, i - 1, false);
      rowStart = i;
    }
    tab.TabRect = {left, rowTop, left + width, rowBottom};
    if (OptTabHeightInactiveLower) {
      // The active tab stands out above its row; passive tabs of further
      // rows stay in their own row.
      if (i == FTabIndex)
        tab.TabRect.Top = rowTop - OptTabHeightInactiveLowerPixel;
    }
  }
  if (OptFillWidth && OptFillWidthLastToo)
    StretchRow(rowStart, int(FTabs.size()) - 1, true);
  // The rows decide the height of the bar. TKvTabs applies it later from a timer and ignores an
  // unchanged height, so laying out again does not go on resizing.
  if (OptMultiline)
    SetControlHeight(rowBottom + OptSpacer2);
  if (!OptVarWidth())
    FTabWidth = savedWidth;
}

int TKvTabsLayout::MeasuredTabWidth(int AIndex) const {
  const TKvTabData &tab = FTabs[AIndex];
  // Measured in the font the tab is painted in: the active tab may be drawn
  // in its own style.
  const TKvFontStyles style =
      AIndex == FTabIndex && OptActiveFontStyleUsed ? OptActiveFontStyle : tab.TabFontStyle;
  int width = CaptionExtent(TabCaptionText(AIndex), style).Width + 2 * OptSpaceBeforeText;
  if (Images != nullptr && tab.TabImageIndex >= 0 &&
      (OptIconPosition == aipIconLefterThanText || OptIconPosition == aipIconRighterThanText))
    width += Images->ImageSize.width();
  // Room for the mark is kept even in the modes that show it just on the active or hovered tab, so
  // a tab does not change its width when the mark appears.
  if (OptShowXButtons != atbxShowNone && !tab.TabHideXButton)
    width += OptSpaceXSize;
  // If the two limits contradict each other, the maximum wins.
  return std::min(std::max(width, OptTabWidthMinimal), OptTabWidthMaximal);
}

// Spreads the free room of a row evenly over the tabs AFirst to ALast. A row that ends past the
// limit gives a negative share and is narrowed instead.
void TKvTabsLayout::StretchRow(int AFirst, int ALast, bool ALastRow) {
  if (ALast < 0 || ALast >= FTabs.size() || AFirst > ALast)
    return;
  const int plus = ALastRow && OptShowPlusTab ? GetTabRectWidth(true) : 0;
  const int extra =
      (FWidth - FRealIndentRight - FTabs[ALast].TabRect.Right - plus) / (ALast - AFirst + 1);
  // Each tab is moved by the shares of those before it and widened by its own. With 50 pixels free
  // and 3 tabs the share is 16, so they move by 0, 16 and 32.
  for (int k = AFirst; k <= ALast; ++k) {
    FTabs[k].TabRect.Left += (k - AFirst) * extra;
    FTabs[k].TabRect.Right += (k - AFirst + 1) * extra;
  }
  // Takes up what the integer division left over, 2 pixels in that example, so the row ends
  // exactly at the limit.
  FTabs[ALast].TabRect.Right = FWidth - FRealIndentRight - plus;
}

int TKvTabsLayout::GetTabRectWidth(bool APlusBtn) const {
  if (!IsHorizontal())
    return FWidth - OptSpacer;
  return 2 * OptSpaceBeforeText + (APlusBtn ? 4 * OptArrowSize : OptTabWidthNormal);
}

// The stored rectangle is copied, so neither animation nor scrolling changes the layout. If there
// is no such tab, a small dummy rectangle comes back, not an empty one.
TKvRect TKvTabsLayout::GetTabRect(int AIndex, bool AWithScroll, bool AWithAnimation) const {
  const TKvTabData *tab = GetTabData(AIndex);
  if (tab == nullptr)
    return {0, 0, 10, 10};
  TKvRect r = tab->TabRect;
  if (AWithAnimation && AIndex == FTabIndexAnimated)
    r = ShiftedAway(r, FAnimationOffset);
  if (AWithScroll) {
    if (IsHorizontal()) {
      r.Left -= FScrollPos;
      r.Right -= FScrollPos;
    } else {
      r.Top -= FScrollPos;
      r.Bottom -= FScrollPos;
    }
  }
  return r;
}

// Moves just one edge, the one away from the content, so the tab shrinks towards the content side
// as AOffset grows.
TKvRect TKvTabsLayout::ShiftedAway(const TKvRect &ARect, int AOffset) const {
  TKvRect r = ARect;
  switch (OptPosition) {
  case tpTop:
    r.Top += AOffset;
    break;
  case tpBottom:
    r.Bottom -= AOffset;
    break;
  case tpLeft:
    r.Left += AOffset;
    break;
  case tpRight:
    r.Right -= AOffset;
    break;
  }
  return r;
}

// The plus tab follows the last tab and scrolls with it. Without tabs it takes the place of the
// first one, and the scroll position is not applied.
TKvRect TKvTabsLayout::GetTabRect_Plus(bool AWithScroll) const {
  TKvRect r;
  if (IsHorizontal()) {
    if (FTabs.isEmpty()) {
      r.Top = OptSpacer;
      r.Bottom = r.Top + OptTabHeight;
      r.Left = FRealIndentLeft;
    } else {
      r = GetTabRect(int(FTabs.size()) - 1, AWithScroll, false);
      r.Left = r.Right + OptSpaceBetweenTabs;
    }
    r.Right = r.Left + GetTabRectWidth(true);
    return r;
  }
  if (FTabs.isEmpty()) {
    r.Left = OptPosition == tpLeft ? OptSpacer : OptSpacer2 + 1;
    r.Right = OptPosition == tpLeft ? FWidth - OptSpacer2 : FWidth - OptSpacer;
    r.Top = FirstTop();
  } else {
    r = GetTabRect(int(FTabs.size()) - 1, AWithScroll, false);
    r.Top = r.Bottom + OptSpaceBetweenTabs;
  }
  r.Bottom = r.Top + OptTabHeight;
  return r;
}

TKvRect TKvTabsLayout::GetTabRect_X(const TKvRect &ARect) const {
  TKvRect r;
  // The mark is centred OptSpaceXRight pixels from the right edge. With a size of 12, a distance
  // of 10 and a tab ending at 200, it spans 184 to 196.
  r.Left = ARect.Right - OptSpaceXRight - OptSpaceXSize / 2;
  r.Top = (ARect.Top + ARect.Bottom) / 2 - OptSpaceXSize / 2 + 1;
  r.Right = r.Left + OptSpaceXSize;
  r.Bottom = r.Top + OptSpaceXSize;
  return r;
}

bool TKvTabsLayout::TabShowsCloseMark(int AIndex) const {
  const TKvTabData *tab = GetTabData(AIndex);
  if (tab == nullptr || AIndex < OptTabFirstXFixed || TabDragInProgress())
    return false;
  // While a button is held no tab shows its mark, and GetTabAt then reports APressedX as false.
  // Code that must know whether a press hit the mark has to ask before it sets these flags.
  if (FMouseDown || FMouseDownMiddleButton || FMouseDownRightBtn)
    return false;
  bool shows = false;
  switch (OptShowXButtons) {
  case atbxShowNone:
    break;
  case atbxShowAll:
    shows = true;
    break;
  case atbxShowActive:
    shows = AIndex == FTabIndex;
    break;
  case atbxShowMouseOver:
    shows = AIndex == FTabIndexOver;
    break;
  case atbxShowActiveAndMouseOver:
    shows = AIndex == FTabIndex || AIndex == FTabIndexOver;
    break;
  }
  if (!shows || tab->TabHideXButton)
    return false;
  // Only a common width can be too narrow for the mark; a measured tab
  // always has room for it.
  return !(IsHorizontal() && !OptVarWidth() && FTabWidth < OptTabWidthMinimalHidesX);
}

// Returns a tab index or one of the kvTabCode values. Buttons are tested first because scrolled
// tabs can lie beneath them. The codes of the user buttons count downwards from kvTabCodeUser0.
int TKvTabsLayout::GetTabAt(int X, int Y, bool &APressedX) const {
  APressedX = false;
  static const std::pair<TKvTabButton, int> buttons[] = {
      {atbScrollLeft, kvTabCodeScrollLeft}, {atbScrollRight, kvTabCodeScrollRight},
      {atbDropdownMenu, kvTabCodeDropdown}, {atbPlus, kvTabCodePlusButton},
      {atbClose, kvTabCodeClose},           {atbUser0, kvTabCodeUser0},
      {atbUser1, kvTabCodeUser0 - 1},       {atbUser2, kvTabCodeUser0 - 2},
      {atbUser3, kvTabCodeUser0 - 3},       {atbUser4, kvTabCodeUser4}};
  for (const auto &[button, code] : buttons)
    if (FButtonRects[button].Contains(X, Y))
      return code;
  for (int i = 0; i < FTabs.size(); ++i) {
    // A hidden tab keeps its room in a column but is never hit: a click
    // there must not close or activate a tab the user cannot see.
    if (!FTabs[i].TabVisible)
      continue;
    const TKvRect r = GetTabRect(i, true, true);
    // In a single row the tabs run from left to right, so a point left of this one cannot be in a
    // later one. With several rows a tab further on may start further left, so the search goes on.
    if (!OptMultiline && X < r.Left)
      return kvTabCodeNothing;
    if (r.Contains(X, Y)) {
      APressedX = TabShowsCloseMark(i) && GetTabRect_X(r).Contains(X, Y);
      return i;
    }
  }
  if (OptShowPlusTab && GetTabRect_Plus(true).Contains(X, Y))
    return kvTabCodePlusTab;
  return kvTabCodeNothing;
}

int TKvTabsLayout::GetTabAt(int X, int Y) const {
  bool pressedX = false;
  return GetTabAt(X, Y, pressedX);
}

TKvRect TKvTabsLayout::TextRect(const TKvRect &ATab, bool AHasCaption, bool AShowsX) const {
  // A tab of 30 pixels or less gives up its normal margins for the caption: one from 0 to 30 keeps
  // 2 to 28 for text.
  const int p = ATab.Width() <= 30 && AHasCaption ? 2 : OptSpaceBeforeText;
  return {ATab.Left + p, ATab.Top, ATab.Right - p - (AShowsX ? OptSpaceXRight : 0), ATab.Bottom};
}

QString TKvTabsLayout::TruncateCaption(const QString &ALine, int AWidth,
                                       TKvFontStyles AStyle) const {
  if (OptTruncateCaption == tcNone || TextWidth(ALine, AStyle) <= AWidth)
    return ALine;
  // A result under four characters is accepted even if it is still too wide. This ends the loops
  // when no shortened text fits.
  auto done = [&](const QString &AResult) {
    return AResult.size() < 4 || TextWidth(AResult, AStyle) <= AWidth;
  };
  QString result = ALine;
  switch (OptTruncateCaption) {
  case tcDotsLeft: {
    QString rest = ALine;
    do {
      rest.remove(0, 1);
      result = Ellipsis + rest;
    } while (!done(result));
    break;
  }
  case tcDotsMiddle: {
    const int length = int(ALine.size());
    for (int n = 2; n < 65536; ++n) {
      // Pass n leaves out n - 1 characters around the middle. For "abcdefghij", n = 2 gives h = 4
      // and "abcd…fghij"; n = 4 gives h = 3 and "abc…ghij".
      const int h = (length + 1) / 2 - n / 2;
      result = ALine.left(std::max(h, 0)) + Ellipsis + ALine.mid(std::max(h, 0) + n - 1);
      if (done(result))
        break;
    }
    break;
  }
  case tcDotsRight: {
    QString rest = ALine;
    do {
      rest.chop(1);
      result = rest + Ellipsis;
    } while (!done(result));
    break;
  }
  case tcNone:
    break;
  }
  return result;
}

QList<TKvCaptionLine> TKvTabsLayout::CaptionLines(const QString &ACaption, const TKvRect &AText,
                                                  TKvFontStyles AStyle) const {
  const QStringList lines = CaptionLineTexts(ACaption);
  const TKvTextExtent extent = CaptionExtent(ACaption, AStyle);
  // Centres the block of lines: two lines of 15 in a height of 35 start at 2 and 17. A block
  // taller than the room gives a negative offset and sticks out above.
  const int dy = (AText.Height() - extent.Height) / 2;
  QList<TKvCaptionLine> result;
  for (int k = 0; k < lines.size(); ++k) {
    const int w = lines.size() > 1 ? TextWidth(lines[k], AStyle) : extent.Width;
    TKvCaptionLine line;
    line.Y = AText.Top + dy + k * extent.LineHeight;
    switch (OptCaptionAlignment) {
    case taLeftJustify:
      line.X = AText.Left;
      break;
    case taRightJustify:
      // The width is that of the full line, so a line that needs shortening would start left of
      // the text area; the limit puts it at the left edge.
      line.X = std::max(AText.Left, AText.Right - w);
      break;
    case taCenter:
      line.X = std::max(AText.Left, (AText.Left + AText.Right - w) / 2);
      break;
    }
    line.Text = TruncateCaption(lines[k], AText.Width(), AStyle);
    result.append(line);
  }
  return result;
}

int TKvTabsLayout::ScrollStep() const {
  return (IsHorizontal() ? FWidth : FHeight) * 80 / 100;
}

// How far the content reaches past the bar, from unscrolled rectangles, so the current scroll
// position has no influence. With the last tab ending at 900, a right indent of 25 and a bar of
// 400, it is 525.
int TKvTabsLayout::GetMaxScrollPos() const {
  if (FTabs.isEmpty())
    return 0;
  const TKvRect r =
      OptShowPlusTab ? GetTabRect_Plus(false) : GetTabRect(int(FTabs.size()) - 1, false, false);
  const int m = IsHorizontal() ? r.Right + FRealIndentRight - FWidth : r.Bottom - FHeight;
  return std::max(m, 0);
}

bool TKvTabsLayout::ScrollMarkNeeded() const {
  if (OptMultiline || FTabs.isEmpty())
    return false;
  // A bar that is already scrolled keeps its mark, whatever the widths say.
  if (FScrollPos > 0)
    return true;
  if (!IsHorizontal() || OptVarWidth())
    return GetMaxScrollPos() > 0;
  // Common widths shrink to fit before the row can overflow, so reaching the minimum is the sign.
  // The tabs may still just fit then, which is why ScrollMarkRect checks the maximum again.
  return FTabWidth <= OptTabWidthMinimal;
}

TKvRect TKvTabsLayout::ScrollMarkRect() const {
  if (!OptShowScrollMark || !ScrollMarkNeeded())
    return TKvRect();
  const int m = GetMaxScrollPos();
  // Also keeps the divisions below from dividing by zero.
  if (m <= 0)
    return TKvRect();
  TKvRect r;
  if (IsHorizontal()) {
    const int d = FWidth - FRealIndentLeft - FRealIndentRight - OptScrollMarkSizeX;
    // Maps the scroll position onto the free track. With d = 330, a maximum of 525 and a position
    // of 105, the mark moves 66 pixels.
    const int p = std::max(std::min(d * FScrollPos / m, d), 0);
    r.Left = FRealIndentLeft + p;
    r.Right = r.Left + OptScrollMarkSizeX;
    r.Top = OptPosition == tpBottom ? OptTabHeight + OptSpacer : 0;
    r.Bottom = r.Top + OptScrollMarkSizeY;
  } else {
    // In a column the track starts below the buttons, and OptScrollMarkSizeX is the length of the
    // mark along the column.
    const int t0 = FirstTop();
    const int d = FHeight - t0 - OptScrollMarkSizeX;
    const int p = std::max(std::min(d * FScrollPos / m, d), 0);
    r.Top = t0 + p;
    r.Bottom = r.Top + OptScrollMarkSizeX;
    r.Left = OptPosition == tpLeft ? 0 : FWidth - OptScrollMarkSizeY;
    r.Right = r.Left + OptScrollMarkSizeY;
  }
  return r;
}

// Follows the rules of MoveTabWithin: no tab hit means the last one, and there is no mark when the
// active tab is dropped on itself or a fixed tab is involved.
TKvRect TKvTabsLayout::DropMarkRect() const {
  const int target = FTabIndexDrop >= 0 ? FTabIndexDrop : int(FTabs.size()) - 1;
  if (target < 0 || target == FTabIndex || target < OptTabFirstXFixed ||
      FTabIndex < OptTabFirstXFixed)
    return TKvRect();
  const TKvRect t = GetTabRect(target, true, true);
  const int half = OptDropMarkSize / 2;
  TKvRect r = t;
  if (IsHorizontal()) {
    // The mark sits on the far side of the target when the tab moves forward, and on the near side
    // when it moves back: from 1 to 3 on the right edge of tab 3, from 3 to 1 on the left edge of
    // tab 1.
    r.Left = (FTabIndex < target ? t.Right : t.Left) - half;
    r.Right = r.Left + OptDropMarkSize;
  } else {
    r.Top = (FTabIndex < target ? t.Bottom : t.Top) - half;
    r.Bottom = r.Top + OptDropMarkSize;
  }
  return r;
}

// If no scroll mark is needed, every index counts as visible. Otherwise a tab in a row must lie
// wholly between the indents; one that is partly cut off does not count.
bool TKvTabsLayout::IsTabVisible(int AIndex) const {
  if (!ScrollMarkNeeded())
    return true;
  const TKvTabData *tab = GetTabData(AIndex);
  if (tab == nullptr)
    return false;
  const TKvRect &r = tab->TabRect;
  if (IsHorizontal())
    return r.Left - FScrollPos >= FRealIndentLeft &&
           r.Right - FScrollPos < FWidth - FRealIndentRight;
  return r.Top - FScrollPos >= FRealIndentLeft &&
         r.Bottom - FScrollPos < FHeight - FRealIndentRight;
}

// Lays out first, as the checks read the stored rectangles. Nothing moves or repaints if the tab
// is already in view.
void TKvTabsLayout::MakeVisible(int AIndex) {
  Relayout();
  if (!ScrollMarkNeeded() || IsTabVisible(AIndex))
    return;
  const TKvTabData *tab = GetTabData(AIndex);
  if (tab == nullptr)
    return;
  // Brings the start of the tab to the middle of the bar: a tab at 600 in a bar of 400 gives 400,
  // then limited to the valid range.
  const int pos = IsHorizontal() ? tab->TabRect.Left - FWidth / 2 : tab->TabRect.Top - FHeight / 2;
  FScrollPos = std::min(std::max(pos, 0), GetMaxScrollPos());
  Repaint();
}

// Pulls the position back when the content has become shorter or the bar larger. It does not
// repaint; that is left to the caller.
void TKvTabsLayout::ClampScrollPos() {
  Relayout();
  const int m = GetMaxScrollPos();
  if (FScrollPos > m)
    FScrollPos = m;
}
