// The tab bar's painting: the spacer, each tab with its edges, caption,
// picture and close mark, and the command buttons, each element offered to
// the bar's own drawing first.
#include "controls/kv_tabs.h"

#include "controls/font_style.h"
#include "controls/kv_tabs_tab_paint.h"

#include <QPainter>
#include <algorithm>

namespace {

// Paints the whole bar in one pass, from the bottom layer up: background, spacer, plus tab,
// inactive tabs, a closing tab's picture, the active tab, buttons and finally the drop and scroll
// marks. paintEvent first refreshes the layout and the hovered index, then fills a TTabPaint for a
// tab and passes it to PaintTab, which hands it on for the caption and edges. DrawBefore and
// DrawAfter let handlers draw around an element or, for tabs, spacer, close marks and standard
// buttons, instead of it. Rectangles exclude their Right and Bottom, while lines include both end
// points.
QRect ToQRect(const TKvRect &R) {
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

// An invalid colour means "no line", which lets callers switch an edge off by passing QColor().
// Pen width 0 is cosmetic, so the line stays one pixel wide under any painter transform.
void Line(QPainter &P, int X1, int Y1, int X2, int Y2, const QColor &AColor) {
  if (!AColor.isValid())
    return;
  P.setPen(QPen(AColor, 0));
  P.drawLine(X1, Y1, X2, Y2);
}

void Fill(QPainter &P, const TKvRect &R, const QColor &AColor) {
  if (AColor.isValid() && !R.IsEmpty())
    P.fillRect(ToQRect(R), AColor);
}

// Pen and brush share the colour, so the outline pixels belong to the shape. The brush is reset
// afterwards because the painter is shared with later drawing, but the pen stays changed.
void Polygon(QPainter &P, const QList<QPoint> &APoints, const QColor &AColor) {
  P.setPen(QPen(AColor, 0));
  P.setBrush(AColor);
  P.drawPolygon(APoints.data(), int(APoints.size()));
  P.setBrush(Qt::NoBrush);
}

} // namespace

// Returns false when the handler cleared canDraw; callers then skip their own drawing and the
// matching DrawAfter. Save and restore keep the handler's pen, clip or transform out of the
// drawing that follows.
bool TKvTabs::DrawBefore(QPainter &P, TKvTabElemType AElem, int AIndex, const TKvRect &ARect) {
  bool canDraw = true;
  if (OnTabDrawBefore) {
    P.save();
    OnTabDrawBefore(AElem, AIndex, &P, ARect, canDraw);
    P.restore();
  }
  return canDraw;
}

void TKvTabs::DrawAfter(QPainter &P, TKvTabElemType AElem, int AIndex, const TKvRect &ARect) {
  // The handler's signature needs this flag, but its value is not read afterwards.
  bool canDraw = true;
  if (OnTabDrawAfter) {
    P.save();
    OnTabDrawAfter(AElem, AIndex, &P, ARect, canDraw);
    P.restore();
  }
}

void TKvTabs::paintEvent(QPaintEvent *) {
  // The window's code may change a tab's data directly and only repaint.
  NotifyAccessibleChanges();
  QPainter p(this);
  const int w = width();
  const int h = height();
  SetClientSize(w, h);
  RecalcButtons();
  const TKvRect client{0, 0, w, h};
  p.fillRect(rect(), ToColor(ColorBg));
  // The result is ignored: the background is already filled, so a handler can paint over it but
  // not suppress it.
  DrawBefore(p, aeBackground, -1, client);
  DrawAfter(p, aeBackground, -1, client);

  Relayout();
  // Hover is worked out anew from the last mouse position in each paint, after Relayout, so it
  // stays right when tabs move under a resting mouse.
  FTabIndexOver = FMouseInside ? GetTabAt(FMousePos.x(), FMousePos.y()) : kvTabCodeNothing;
  const bool drag = TabDragInProgress();

  if (!OptShowFlat)
    PaintSpacer(p);

  const int last = int(FTabs.size()) - 1;
  if (OptShowPlusTab) {
    TTabPaint t;
    t.Hovered = FTabIndexOver == kvTabCodePlusTab;
    t.Elem = t.Hovered ? aeTabPlusOver : aeTabPlus;
    t.Rect = GetTabRect_Plus(true);
    // During a drag the hover colour is held back, though Elem still tells handlers that the mouse
    // is over the tab.
    t.Bg = ToColor(t.Hovered && !drag ? ColorTabOver : ColorTabPassive);
    t.Edge = ToColor(ColorBorderPassive);
    t.Low = ToColor(ColorBorderActive);
    t.FontColor = ToColor(ColorFont);
    t.Last = true;
    if (DrawBefore(p, t.Elem, -1, t.Rect)) {
      PaintTab(p, t);
      const int cx = (t.Rect.Left + t.Rect.Right) / 2;
      const int cy = (t.Rect.Top + t.Rect.Bottom) / 2;
      const int s = OptArrowSize;
      Line(p, cx - s, cy, cx + s, cy, t.FontColor);
      Line(p, cx, cy - s, cx, cy + s, t.FontColor);
      DrawAfter(p, t.Elem, -1, t.Rect);
    }
  }

  // Gathers what active and inactive tabs have in common; the callers add the element type,
  // colours and font style, which depend on the tab's state.
  auto tabPaint = [&](int i) {
    TTabPaint t;
    const TKvTabData &tab = FTabs[i];
    t.Index = i;
    t.Rect = GetTabRect(i, true, true);
    t.Caption = TabCaptionText(i);
    t.SubTitle = tab.TabSubTitle;
    t.Highlight = tab.TabColor;
    t.ImageIndex = tab.TabImageIndex;
    t.ShowsX = TabShowsCloseMark(i);
    t.First = i == 0;
    // Tab i draws the separator between itself and tab i + 1, so it has to know its neighbour's
    // state. With FTabIndex 3, tab 2 gets true here and leaves that separator out.
    t.NextIsActive = i + 1 == FTabIndex;
    t.NextHovered = i + 1 == FTabIndexOver;
    return t;
  };
  // Going from last to first puts each tab above its right neighbour. The separator lies at x =
  // Rect.Right, just outside the tab's fill, and a touching neighbour painted later would cover
  // it.
  for (int i = last; i >= 0; --i) {
    if (!FTabs[i].TabVisible || i == FTabIndex)
      continue;
    TTabPaint t = tabPaint(i);
    t.Hovered = i == FTabIndexOver;
    t.Elem = t.Hovered ? aeTabPassiveOver : aeTabPassive;
    t.Bg = ToColor(t.Hovered && !drag ? ColorTabOver : ColorTabPassive);
    t.FontStyle = t.Hovered && OptHotFontStyleUsed ? OptHotFontStyle : FTabs[i].TabFontStyle;
    t.FontColor = ToColor(t.Hovered && ColorFontHot != kvClNone ? ColorFontHot : ColorFont);
    t.Edge = ToColor(ColorBorderPassive);
    t.Low = ToColor(ColorBorderActive);
    // With a plus tab shown, the last real tab still has a neighbour and keeps its separator.
    t.Last = i == last && !OptShowPlusTab;
    if (DrawBefore(p, t.Elem, i, t.Rect)) {
      PaintTab(p, t);
      DrawAfter(p, t.Elem, i, t.Rect);
    }
    // This stands outside the DrawBefore test, so a handler that draws the tab itself still gets a
    // close mark, which it can replace through the mark's own DrawBefore.
    if (t.ShowsX)
      PaintCloseMark(p, i, t.Rect, t.Bg);
  }
  if (FClosingTab) {
    // The shift is applied to a copy. FAnimationOffset counts from the start of the slide, so
    // shifting the stored rectangle would add up the offsets of successive paints.
    TTabPaint ghost = *FClosingTab;
    ghost.Rect = ShiftedAway(ghost.Rect, FAnimationOffset);
    PaintTab(p, ghost);
  }
  // The index may be -1 or past the end, and the active tab may be hidden; with no tabs, last is
  // -1 and the test fails. Painting this tab last lets its edges cover its neighbours.
  if (FTabIndex >= 0 && FTabIndex <= last && FTabs[FTabIndex].TabVisible) {
    TTabPaint t = tabPaint(FTabIndex);
    t.Elem = aeTabActive;
    t.Active = true;
    t.Bg = ToColor(ColorTabActive);
    t.FontStyle = OptActiveFontStyleUsed ? OptActiveFontStyle : FTabs[FTabIndex].TabFontStyle;
    t.FontColor = ToColor(ColorFontActive != kvClNone ? ColorFontActive : ColorFont);
    t.Edge = ToColor(ColorBorderActive);
    // An invalid colour tells PaintTabEdges to leave the low edge open, so the active tab runs
    // into the spacer.
    t.Low = OptShowBorderActiveLow ? ToColor(ColorBorderActive) : QColor();
    t.Last = FTabIndex == last;
    if (DrawBefore(p, t.Elem, FTabIndex, t.Rect)) {
      PaintTab(p, t);
      DrawAfter(p, t.Elem, FTabIndex, t.Rect);
    }
    if (t.ShowsX)
      PaintCloseMark(p, FTabIndex, t.Rect, t.Bg);
  }

  PaintButtons(p);

  if (OptShowDropMark && drag && FDragPointerInside)
    Fill(p, DropMarkRect(), ToColor(ColorDropMark));
  if (OptShowScrollMark)
    Fill(p, ScrollMarkRect(), ToColor(ColorScrollMark));
}

void TKvTabs::PaintSpacer(QPainter &P) {
  const int w = width();
  const int h = height();
  TKvRect r;
  switch (OptPosition) {
  case tpTop:
    // A single row measures the spacer from the top: with OptSpacer 4 and OptTabHeight 32 it
    // starts at y 36. Several rows have no fixed height, so there it is measured from the bottom.
    r = OptMultiline ? TKvRect{0, h - OptSpacer2, w, h}
                     : TKvRect{0, OptSpacer + OptTabHeight, w, h};
    break;
  case tpBottom:
    r = {0, 0, w, OptSpacer};
    break;
  case tpLeft:
    r = {w - OptSpacer2, 0, w, h};
    break;
  case tpRight:
    r = {0, 0, OptSpacer2, h};
    break;
  }
  if (!DrawBefore(P, aeSpacerRect, -1, r))
    return;
  Fill(P, r, ToColor(ColorTabActive));
  const QColor border = ToColor(ColorBorderActive);
  switch (OptPosition) {
  case tpTop:
    // Line includes its end point, hence Right - 1: a bar 200 wide gets pixels 0 to 199.
    Line(P, r.Left, r.Top, r.Right - 1, r.Top, border);
    break;
  case tpBottom:
    // The fill ends at row OptSpacer - 1, so this border lies just outside it, where tabs painted
    // later can cover it.
    Line(P, r.Left, OptSpacer, r.Right - 1, OptSpacer, border);
    break;
  case tpLeft:
    Line(P, r.Left, r.Top, r.Left, r.Bottom - 1, border);
    break;
  case tpRight:
    Line(P, OptSpacer2, r.Top, OptSpacer2, r.Bottom - 1, border);
    break;
  }
  DrawAfter(P, aeSpacerRect, -1, r);
}

void TKvTabs::PaintTab(QPainter &P, const TTabPaint &ATab) {
  const TKvRect &R = ATab.Rect;
  // Tabs scrolled fully out of view cost nothing; Right is exclusive, so a tab with Right 0 shows
  // no pixel.
  if (R.Left >= width() || R.Right <= 0)
    return;
  // A highlight colour for the entire tab wins over both the flat and the normal background. The
  // result also goes to the edge painting, so that open edges and slanted sides match the fill.
  QColor bg = OptShowFlat ? ToColor(ColorBg) : ATab.Bg;
  if (OptShowEntireColor && ATab.Highlight != kvClNone)
    bg = ToColor(ATab.Highlight);
  Fill(P, R, bg);

  TKvRect text = TextRect(R, !ATab.Caption.isEmpty(), ATab.ShowsX);
  if (OptShowFlat && OptShowFlatSepar) {
    // The separator stands in the middle of the gap before the tab: Left 100 and a gap of 6 give x
    // 97.
    const int x = R.Left - OptSpaceBetweenTabs / 2;
    Line(P, x, R.Top + 2, x, R.Bottom - 2, ToColor(ColorSeparator));
  }
  // The picture takes its room from the text rectangle before the caption is laid out. With text
  // from 10 to 110, a picture 16 wide and a gap of 2, a left picture starts at x 8 and the caption
  // at 28; a right one starts at 96 and the caption ends at 92. A centred picture takes no room.
  // An index outside the list paints none.
  if (Images != nullptr && ATab.ImageIndex >= 0 && ATab.ImageIndex < Images->Count()) {
    const QSize size = Images->ImageSize;
    const int gap = OptSpaceBetweenIconCaption;
    int x = (text.Left + text.Right - size.width()) / 2;
    int y = (text.Top + text.Bottom - size.height() + OptColoredBandSize) / 2;
    switch (OptIconPosition) {
    case aipIconLefterThanText:
      x = text.Left - 2;
      text.Left += size.width() + gap;
      break;
    case aipIconRighterThanText:
      x = text.Right - size.width() + 2;
      text.Right -= size.width() + gap;
      break;
    case aipIconCentered:
      break;
    case aipIconAboveTextCentered:
      y = text.Top + OptColoredBandSize;
      text.Top += size.height() + gap;
      break;
    case aipIconBelowTextCentered:
      y = text.Bottom - size.height();
      text.Bottom -= size.height() + gap;
      break;
    }
    Images->Icons[ATab.ImageIndex].paint(&P, QRect(QPoint(x, y), size), Qt::AlignCenter,
                                         QIcon::Normal);
  }
  // Tested after the picture took its share, since the remaining width may be tiny or even
  // negative.
  if (text.Width() > 7)
    PaintCaption(P, ATab, text);
  if (!OptShowFlat) {
    PaintTabEdges(P, ATab, R, bg);
    if (OptShowAngled && IsHorizontal())
      PaintAngledSides(P, ATab, R, bg);
  } else if (ATab.Active) {
    const int w = width();
    const int m = OptActiveMarkSize;
    TKvRect mark;
    // The flat style has no edges, so the active tab is marked by a strip OptActiveMarkSize thick.
    // For side tabs the strip sits at the bar's border, not at the tab's own edge.
    switch (OptPosition) {
    case tpTop:
      mark = {R.Left + 2, R.Bottom - m, R.Right - 1, R.Bottom};
      break;
    case tpBottom:
      mark = {R.Left + 2, R.Top, R.Right - 1, R.Top + m};
      break;
    case tpLeft:
      mark = {w - m, R.Top, w, R.Bottom - 1};
      break;
    case tpRight:
      mark = {0, R.Top, m, R.Bottom - 1};
      break;
    }
    Fill(P, mark, ToColor(ColorActiveMark));
  }

  // When bands are kept to the active tab, an inactive tab still gets one while hovered. That band
  // uses ColorBorderActive instead of the highlight colour, but a tab without a highlight gets
  // none at all.
  const bool bandWanted = (ATab.Active && OptColoredBandOnlyOnActiveTab) ||
                          !OptColoredBandOnlyOnActiveTab || (ATab.Hovered && !ATab.Active);
  if (!OptShowEntireColor && ATab.Highlight != kvClNone && bandWanted) {
    const QColor band = ToColor(ATab.Hovered && !ATab.Active ? ColorBorderActive : ATab.Highlight);
    // Indexed by OptPosition, so the order here must follow the values of TKvTabPosition.
    const TKvTabPosition sides[] = {OptColoredBandForTop, OptColoredBandForBottom,
                                    OptColoredBandForLeft, OptColoredBandForRight};
    const int s = OptColoredBandSize;
    TKvRect r;
    switch (sides[OptPosition]) {
    case tpTop:
    case tpBottom:
      r = {OptShowFlat ? R.Left + 1 : R.Left, R.Top, R.Right, R.Top + s};
      break;
    case tpLeft:
      r = {R.Left + 1, R.Top + 1, R.Left + 1 + s, R.Bottom - 1};
      break;
    case tpRight:
      r = {R.Right - 1 - s, R.Top + 1, R.Right - 1, R.Bottom - 1};
      break;
    }
    Fill(P, r, band);
  }
}

void TKvTabs::PaintCaption(QPainter &P, const TTabPaint &ATab, const TKvRect &AText) {
  const QList<TKvCaptionLine> lines = CaptionLines(ATab.Caption, AText, ATab.FontStyle);
  const bool subTitle = OptTabShowSubTitles && !ATab.SubTitle.trimmed().isEmpty();
  const QFont font = WithFontStyles(this->font(), ATab.FontStyle);
  const int lh = QFontMetrics(font).height();
  P.save();
  // The clip cuts off whatever does not fit beside the picture and close mark; the restore at the
  // end lifts it again.
  P.setClipRect(ToQRect(AText));
  P.setFont(font);
  P.setPen(ATab.FontColor);
  for (const TKvCaptionLine &line : lines) {
    // A subtitle pushes the caption up: a line height of 16 moves it by 16 / 4 + 2 = 6 pixels.
    const int y = subTitle ? line.Y - lh / 4 - 2 : line.Y;
    P.drawText(QRect(line.X, y, std::max(AText.Right - line.X, 0), lh),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.Text);
  }
  if (subTitle && !lines.isEmpty()) {
    QFont small = font;
    // A QFont is sized in points or in pixels and reports -1 for the unit not used, so just the
    // unit in use shrinks, and it stays above zero.
    if (small.pointSizeF() > 1)
      small.setPointSizeF(small.pointSizeF() - 1);
    else if (small.pixelSize() > 1)
      small.setPixelSize(small.pixelSize() - 1);
    small.setItalic(true);
    const int h = QFontMetrics(small).height();
    const QString sub =
        TruncateCaption(ATab.SubTitle, AText.Width(), ATab.FontStyle | THoverUtils::fsItalic);
    P.setFont(small);
    P.setPen(ToColor(ColorFontSubTitle));
    // Measured from the first line's unshifted position: with Y 10, line height 16 and subtitle
    // height 15, the caption is drawn at 4 and the subtitle at 10 + 5 + 4 = 19.
    const int y = lines.first().Y + h / 3 + 4;
    P.drawText(QRect(AText.Left, y, AText.Width(), h),
               Qt::TextSingleLine | Qt::AlignTop |
                   (OptCaptionAlignment == taRightJustify ? Qt::AlignRight
                    : OptCaptionAlignment == taCenter     ? Qt::AlignHCenter
                                                          : Qt::AlignLeft),
               sub);
  }
  P.restore();
}

void TKvTabs::PaintTabEdges(QPainter &P, const TTabPaint &ATab, const TKvRect &R,
                            const QColor &ABg) {
  const QColor e = ATab.Edge;
  const QColor lo = ATab.Low;
  const int L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  if (!OptShowAngled) {
    // A separator appears just between two tabs that are both neither active nor hovered.
    const bool separator = !ATab.Active && !ATab.NextIsActive && !ATab.Hovered && !ATab.NextHovered;
    switch (OptPosition) {
    case tpTop:
      if (!ATab.Active) {
        if (separator && !ATab.Last)
          Line(P, Rt, T + 5, Rt, B - 6, e);
      } else {
        Line(P, L, T, L, B, e);
        if (ATab.First)
          Line(P, Rt - 1, T, Rt - 1, B, e);
        else
          Line(P, Rt - 1, T, Rt - 1, B - 1, e);
      }
      break;
    case tpBottom:
      if (!ATab.Active) {
        if (separator && !ATab.Last)
          Line(P, Rt, T + 5, Rt, B - 6, e);
      } else if (ATab.First) {
        Line(P, Rt - 1, T, Rt - 1, B, e);
      } else if (ATab.Last) {
        Line(P, L, T, L, B, e);
      } else {
        Line(P, L, T, L, B, e);
        Line(P, Rt - 1, T, Rt - 1, B - 1, e);
      }
      break;
    case tpLeft:
      Line(P, L, T, Rt - 1, T, e);
      Line(P, L, B - 1, Rt - 1, B - 1, e);
      Line(P, L, T, L, B - 1, e);
      // This column lies just outside the tab. Without a low colour it takes the tab's own colour,
      // which hides a border there and joins the tab to the spacer; the two end pixels are left to
      // the corners.
      Line(P, Rt, T + 1, Rt, B - 2, lo.isValid() ? lo : ABg);
      break;
    case tpRight:
      Line(P, L, T, Rt - 1, T, e);
      Line(P, L, B - 1, Rt - 1, B - 1, e);
      Line(P, L - 1, T + 1, L - 1, B - 2, lo.isValid() ? lo : ABg);
      Line(P, Rt - 1, T, Rt - 1, B - 1, e);
      break;
    }
  }
  const int a = OptShowAngled ? AngleSide() : 0;
  // For top tabs, row B is outside the fill, so an open edge has to be painted in the tab's
  // colour. For bottom tabs, row T is part of the fill and needs nothing. With slanted sides the
  // line grows by AngleSide() at both ends to run beneath them.
  if (OptPosition == tpTop) {
    if (!lo.isValid())
      Line(P, L + 1, B, Rt - 2, B, ABg);
    else
      Line(P, L - a, B, Rt - 1 + a, B, lo);
  } else if (OptPosition == tpBottom && lo.isValid()) {
    Line(P, L - a, T, Rt - 1 + a, T, lo);
  }
}

void TKvTabs::PaintAngledSides(QPainter &P, const TTabPaint &ATab, const TKvRect &R,
                               const QColor &ABg) {
  const int a = AngleSide();
  if (a <= 0)
    return;
  // Each side is a right triangle of the tab's colour beside the tab, cut
  // by the slanted edge; antialiasing smooths the slant.
  auto triangle = [&](int X, int Y, int H, int AKind) {
    // Corners of a box a wide and H high: p0 and p1 on top, p2 and p3 below. Kinds 0 and 1 are the
    // left and right sides of a top tab, widening downwards; 2 and 3 are those of a bottom tab,
    // narrowing downwards.
    const QPointF p0(X, Y), p1(X + a, Y), p2(X, Y + H), p3(X + a, Y + H);
    QPolygonF fill;
    QLineF diagonal;
    switch (AKind) {
    case 0:
      fill << p1 << p2 << p3;
      diagonal = QLineF(p1, p2);
      break;
    case 1:
      fill << p0 << p2 << p3;
      diagonal = QLineF(p0, p3);
      break;
    case 2:
      fill << p0 << p1 << p3;
      diagonal = QLineF(p0, p3);
      break;
    default:
      fill << p0 << p1 << p2;
      diagonal = QLineF(p1, p2);
      break;
    }
    P.save();
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setPen(Qt::NoPen);
    P.setBrush(ABg);
    P.drawPolygon(fill);
    P.setPen(QPen(ATab.Edge, 1));
    P.drawLine(diagonal);
    P.restore();
  };
  // Both boxes overlap the tab by one pixel, so no seam shows: with Left 100 and a = 8 the left
  // box spans 93 to 101. The active tab's sides are one pixel longer towards the spacer, while an
  // inactive tab's sides spare the row of its low edge.
  if (OptPosition == tpTop) {
    const int h = OptTabHeight + (ATab.Active ? 1 : 0);
    triangle(R.Left - a + 1, R.Top, h, 0);
    triangle(R.Right - 1, R.Top, h, 1);
  } else {
    const int y = R.Top + (ATab.Active ? 0 : 1);
    triangle(R.Left - a + 1, y, OptTabHeight, 2);
    triangle(R.Right - 1, y, OptTabHeight, 3);
  }
}

void TKvTabs::PaintCloseMark(QPainter &P, int AIndex, const TKvRect &ATab, const QColor &ATabBg) {
  TKvRect sq = GetTabRect_X(ATab);
  TKvColor bg = OptShowFlat ? ColorBg : ColorCloseBg;
  // Outline equals background while the mouse is elsewhere, so a ring shows up just on hover.
  TKvColor outline = bg;
  TKvColor cross = ColorCloseX;
  TKvTabElemType elem = aeTabIconX;
  if (!TabDragInProgress() && AIndex == FTabIndexOver && FMouseInside &&
      sq.Contains(FMousePos.x(), FMousePos.y())) {
    bg = ColorCloseBgOver;
    outline = ColorCloseBorderOver;
    cross = ColorCloseXOver;
    elem = aeTabIconXOver;
  }
  if (!DrawBefore(P, elem, -1, sq))
    return;
  const QColor tabBg = OptShowFlat ? ToColor(ColorBg) : ATabBg;
  // Without a background colour the square takes the tab's colour, and no circle is drawn even in
  // the rounded style.
  if (!OptShowXRounded || bg == kvClNone) {
    Fill(P, sq, bg == kvClNone ? ATabBg : ToColor(bg));
  } else {
    const int g = OptSpaceXIncrementRound;
    const TKvRect grown{sq.Left - g, sq.Top - g, sq.Right + g, sq.Bottom + g};
    Fill(P, grown, tabBg);
    P.save();
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setPen(QPen(ToColor(outline), 1));
    P.setBrush(ToColor(bg));
    // The half-pixel inset centres the one-pixel pen on pixels: Left 10 and width 16 give an
    // ellipse from 10.5 to 25.5, inside the area cleared above.
    P.drawEllipse(QRectF(grown.Left + 0.5, grown.Top + 0.5, grown.Width() - 1, grown.Height() - 1));
    P.restore();
  }
  const int g = OptSpaceXInner;
  const int L = sq.Left, T = sq.Top, R = sq.Right, B = sq.Bottom;
  const QColor c = ToColor(cross);
  // Each stroke is a thin six-point shape, thicker than a plain line and even at both ends. For a
  // 12-pixel square at 0 and g = 3 it runs from pixel 3 to pixel 8, leaving three free on either
  // side.
  Polygon(P,
          {{L + g + 1, T + g},
           {L + g, T + g},
           {L + g, T + g + 1},
           {R - g - 2, B - g - 1},
           {R - g - 1, B - g - 1},
           {R - g - 1, B - g - 2}},
          c);
  Polygon(P,
          {{R - g - 2, T + g},
           {R - g - 1, T + g},
           {R - g - 1, T + g + 1},
           {L + g + 1, B - g - 1},
           {L + g, B - g - 1},
           {L + g, B - g - 2}},
          c);
  DrawAfter(P, elem, -1, sq);
}

void TKvTabs::PaintButtons(QPainter &P) {
  // In a vertical bar the tabs, painted earlier, can reach under the button row, so the row is
  // cleared across its width first.
  if (!IsHorizontal() && (ButtonsLeft()[0] != atbNone || ButtonsRight()[0] != atbNone)) {
    const int left = ButtonRect(ButtonsLeft()[0]).Left;
    const int right = ButtonsRight()[0] != atbNone ? ButtonRect(ButtonsRight()[0]).Right : width();
    Fill(P, {left, 0, right, OptTabHeight}, ToColor(ColorBg));
  }
  struct TButtonPaint {
    TKvTabButton Button;
    int Code;
    TKvTabElemType Elem;
    TKvTabElemType ElemOver;
  };
  // Code is compared with FTabIndexOver to find the hovered button, so it must match what GetTabAt
  // returns; the user codes count down from kvTabCodeUser0.
  static const TButtonPaint buttons[] = {
      {atbScrollLeft, kvTabCodeScrollLeft, aeArrowScrollLeft, aeArrowScrollLeftOver},
      {atbScrollRight, kvTabCodeScrollRight, aeArrowScrollRight, aeArrowScrollRightOver},
      {atbDropdownMenu, kvTabCodeDropdown, aeArrowDropdown, aeArrowDropdownOver},
      {atbPlus, kvTabCodePlusButton, aeButtonPlus, aeButtonPlusOver},
      {atbClose, kvTabCodeClose, aeButtonClose, aeButtonCloseOver},
      {atbUser0, kvTabCodeUser0, aeButtonUser, aeButtonUserOver},
      {atbUser1, kvTabCodeUser0 - 1, aeButtonUser, aeButtonUserOver},
      {atbUser2, kvTabCodeUser0 - 2, aeButtonUser, aeButtonUserOver},
      {atbUser3, kvTabCodeUser0 - 3, aeButtonUser, aeButtonUserOver},
      {atbUser4, kvTabCodeUser4, aeButtonUser, aeButtonUserOver}};
  const bool drag = TabDragInProgress();
  for (const TButtonPaint &b : buttons) {
    const TKvRect r = ButtonRect(b.Button);
    if (r.IsEmpty())
      continue;
    bool hovered = FTabIndexOver == b.Code;
    if (b.Button == atbPlus || b.Button == atbClose || b.Button == atbDropdownMenu)
      hovered = hovered && !drag;
    const TKvTabElemType elem = hovered ? b.ElemOver : b.Elem;
    // User buttons have no built-in picture and no DrawBefore: the cell is cleared and the
    // DrawAfter handler draws it, given the button's offset from atbUser0 as index. This needs the
    // user buttons to come last in TKvTabButton.
    const bool user = b.Button >= atbUser0;
    if (user) {
      Fill(P, r, ToColor(ColorBg));
      DrawAfter(P, elem, b.Button - atbUser0, r);
      continue;
    }
    if (!DrawBefore(P, elem, -1, r))
      continue;
    Fill(P, r, ToColor(ColorBg));
    const QColor c = ToColor(hovered ? ColorArrowOver : ColorArrow);
    int cx = (r.Left + r.Right) / 2;
    const int cy = (r.Top + r.Bottom) / 2;
    const int s = OptArrowSize;
    const int bb = OptArrowSize / 2;
    switch (b.Button) {
    case atbScrollLeft:
      // Moves the arrow towards the other one: in a cell from 0 to 20, cx goes from 10 to 15. The
      // right arrow moves the opposite way.
      if (OptShowArrowsNear)
        cx = (cx + r.Right) / 2;
      Polygon(P, {{cx + bb, cy - 2 * bb}, {cx - bb, cy}, {cx + bb, cy + 2 * bb}}, c);
      break;
    case atbScrollRight:
      if (OptShowArrowsNear)
        cx = (r.Left + cx) / 2;
      Polygon(P, {{cx - bb, cy - 2 * bb}, {cx + bb, cy}, {cx - bb, cy + 2 * bb}}, c);
      break;
    case atbDropdownMenu:
      Polygon(P, {{cx - 2 * bb, cy - bb}, {cx + 2 * bb, cy - bb}, {cx, cy + bb}}, c);
      break;
    case atbPlus:
      Line(P, cx - s, cy, cx + s, cy, c);
      Line(P, cx, cy - s, cx, cy + s, c);
      break;
    case atbClose:
      // Strokes without their end points.
      Line(P, cx - s + 1, cy - s + 1, cx + s, cy + s, c);
      Line(P, cx + s, cy - s + 1, cx - s + 1, cy + s, c);
      break;
    default:
      break;
    }
    DrawAfter(P, elem, -1, r);
  }
}
