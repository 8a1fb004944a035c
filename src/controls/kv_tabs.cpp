// The tab bar widget: painting of tabs, buttons and marks, the mouse,
// hints, the tab menu, scrolling and its animation, and dragging tabs.
// Widgets are double-buffered already, so the bar paints straight onto its
// own surface; animations run from a timer, never from a local event loop.
#include "controls/kv_tabs.h"

#include "controls/control_accessibility.h"
#include "controls/font_style.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QToolTip>
#include <algorithm>

const QString TKvTabs::TabDragMimeType = QStringLiteral("application/x-kovra-tab-bar");

namespace {

// The live bars of this process: a dragged tab names its bar by address,
// which is trusted only when it is one of these.
QSet<const TKvTabs *> &LiveBars() {
  static QSet<const TKvTabs *> bars;
  return bars;
}

class TWidgetTextMetrics : public TKvTabsTextMetrics {
public:
  explicit TWidgetTextMetrics(const QWidget *AWidget) : FWidget(AWidget) {}
  int TextWidth(const QString &AText, TKvFontStyles AStyle) const override {
    return QFontMetrics(WithFontStyles(FWidget->font(), AStyle)).horizontalAdvance(AText);
  }
  int LineHeight(TKvFontStyles AStyle) const override {
    return QFontMetrics(WithFontStyles(FWidget->font(), AStyle)).height();
  }

private:
  const QWidget *FWidget;
};

QRect ToQRect(const TKvRect &R) {
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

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

void Polygon(QPainter &P, const QList<QPoint> &APoints, const QColor &AColor) {
  P.setPen(QPen(AColor, 0));
  P.setBrush(AColor);
  P.drawPolygon(APoints.data(), int(APoints.size()));
  P.setBrush(Qt::NoBrush);
}

constexpr int MiddleClickSlop = 4;
constexpr int ScrollAnimationStep = 70;
constexpr int ScrollAnimationPause = 20;

} // namespace

struct TKvTabs::TTabPaint {
  int Index = -1;
  TKvTabElemType Elem = aeTabPassive;
  TKvRect Rect;
  QColor Bg;
  TKvFontStyles FontStyle = 0;
  QColor FontColor;
  QString Caption;
  QString SubTitle;
  QColor Edge;
  QColor Low;
  TKvColor Highlight = kvClNone;
  bool First = false;
  bool Last = false;
  bool Active = false;
  bool Hovered = false;
  bool NextIsActive = false;
  bool NextHovered = false;
  int ImageIndex = -1;
  bool ShowsX = false;
};

TKvTabs::TKvTabs(QWidget *AParent)
    : QWidget(AParent), FFontMetrics(std::make_unique<TWidgetTextMetrics>(this)) {
  SetMetrics(FFontMetrics.get());
  LiveBars().insert(this);
  setMouseTracking(true);
  setAcceptDrops(true);
  setFocusPolicy(Qt::NoFocus);
  // Every paint fills the whole client area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(400, 35);
  SetClientSize(400, 35);
  connect(&FAnimationTimer, &QTimer::timeout, this, &TKvTabs::AnimationStep);
}

TKvTabs::~TKvTabs() {
  LiveBars().remove(this);
}

QSize TKvTabs::sizeHint() const {
  return QSize(400, 35);
}

QColor TKvTabs::ToColor(TKvColor AColor) const {
  return ColorToQColor(AColor, palette());
}

void TKvTabs::SyncLayout() {
  SetClientSize(width(), height());
  Relayout();
}

void TKvTabs::MakeVisible(int AIndex) {
  SetClientSize(width(), height());
  TKvTabsLayout::MakeVisible(AIndex);
}

void TKvTabs::ClampScrollPos() {
  SetClientSize(width(), height());
  TKvTabsLayout::ClampScrollPos();
}

void TKvTabs::Repaint() {
  update();
  NotifyAccessibleChanges();
}

QRect TKvTabs::TabBounds(int AIndex) {
  if (AIndex < 0 || AIndex >= TabCount())
    return QRect();
  SyncLayout();
  const TKvRect r = GetTabRect(AIndex, true, false);
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

void TKvTabs::NotifyAccessibleChanges() {
  if (!AccessibleNotificationsWanted())
    return;
  QStringList captions;
  for (int i = 0; i < TabCount(); ++i)
    captions << TabCaptionText(i) + (FTabs[i].TabVisible ? QString() : QStringLiteral("\n"));
  if (captions.size() != FAccessibleCaptions.size()) {
    NotifyAccessible(this, QAccessible::ObjectReorder);
  } else {
    for (int i = 0; i < captions.size(); ++i)
      if (captions[i] != FAccessibleCaptions[i])
        NotifyAccessible(this, QAccessible::NameChanged, i);
  }
  FAccessibleCaptions = captions;
  if (FTabIndex != FAccessibleIndex && FTabIndex >= 0 && FTabIndex < TabCount()) {
    FAccessibleIndex = FTabIndex;
    NotifyAccessible(this, QAccessible::Selection, FTabIndex);
  }
}

void TKvTabs::SetControlHeight(int AHeight) {
  if (AHeight == height())
    return;
  // Not from inside a paint: the new height is applied once the paint is over.
  QPointer<TKvTabs> self(this);
  QTimer::singleShot(0, this, [self, AHeight] {
    if (self)
      self->resize(self->width(), AHeight);
  });
}

void TKvTabs::resizeEvent(QResizeEvent *AEvent) {
  QWidget::resizeEvent(AEvent);
  SetClientSize(width(), height());
  update();
}

// ---- Painting ----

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
  DrawBefore(p, aeBackground, -1, client);
  DrawAfter(p, aeBackground, -1, client);

  Relayout();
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
    t.NextIsActive = i + 1 == FTabIndex;
    t.NextHovered = i + 1 == FTabIndexOver;
    return t;
  };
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
    t.Last = i == last && !OptShowPlusTab;
    if (DrawBefore(p, t.Elem, i, t.Rect)) {
      PaintTab(p, t);
      DrawAfter(p, t.Elem, i, t.Rect);
    }
    if (t.ShowsX)
      PaintCloseMark(p, i, t.Rect, t.Bg);
  }
  if (FClosingTab) {
    TTabPaint ghost = *FClosingTab;
    ghost.Rect = ShiftedAway(ghost.Rect, FAnimationOffset);
    PaintTab(p, ghost);
  }
  if (FTabIndex >= 0 && FTabIndex <= last && FTabs[FTabIndex].TabVisible) {
    TTabPaint t = tabPaint(FTabIndex);
    t.Elem = aeTabActive;
    t.Active = true;
    t.Bg = ToColor(ColorTabActive);
    t.FontStyle = OptActiveFontStyleUsed ? OptActiveFontStyle : FTabs[FTabIndex].TabFontStyle;
    t.FontColor = ToColor(ColorFontActive != kvClNone ? ColorFontActive : ColorFont);
    t.Edge = ToColor(ColorBorderActive);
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
    Line(P, r.Left, r.Top, r.Right - 1, r.Top, border);
    break;
  case tpBottom:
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
  if (R.Left >= width() || R.Right <= 0)
    return;
  QColor bg = OptShowFlat ? ToColor(ColorBg) : ATab.Bg;
  if (OptShowEntireColor && ATab.Highlight != kvClNone)
    bg = ToColor(ATab.Highlight);
  Fill(P, R, bg);

  TKvRect text = TextRect(R, !ATab.Caption.isEmpty(), ATab.ShowsX);
  if (OptShowFlat && OptShowFlatSepar) {
    const int x = R.Left - OptSpaceBetweenTabs / 2;
    Line(P, x, R.Top + 2, x, R.Bottom - 2, ToColor(ColorSeparator));
  }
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

  const bool bandWanted = (ATab.Active && OptColoredBandOnlyOnActiveTab) ||
                          !OptColoredBandOnlyOnActiveTab || (ATab.Hovered && !ATab.Active);
  if (!OptShowEntireColor && ATab.Highlight != kvClNone && bandWanted) {
    const QColor band = ToColor(ATab.Hovered && !ATab.Active ? ColorBorderActive : ATab.Highlight);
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
  P.setClipRect(ToQRect(AText));
  P.setFont(font);
  P.setPen(ATab.FontColor);
  for (const TKvCaptionLine &line : lines) {
    const int y = subTitle ? line.Y - lh / 4 - 2 : line.Y;
    P.drawText(QRect(line.X, y, std::max(AText.Right - line.X, 0), lh),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.Text);
  }
  if (subTitle && !lines.isEmpty()) {
    QFont small = font;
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
    P.drawEllipse(QRectF(grown.Left + 0.5, grown.Top + 0.5, grown.Width() - 1, grown.Height() - 1));
    P.restore();
  }
  const int g = OptSpaceXInner;
  const int L = sq.Left, T = sq.Top, R = sq.Right, B = sq.Bottom;
  const QColor c = ToColor(cross);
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

// ---- Mouse ----

void TKvTabs::HandlePress(QMouseEvent *AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  // The hit is taken before the button counts as held, which hides the
  // close marks: a press on a close mark must not activate its tab.
  SyncLayout();
  bool pressedX = false;
  FTabIndexOver = GetTabAt(pos.x(), pos.y(), pressedX);
  switch (AEvent->button()) {
  case Qt::LeftButton:
    FMouseDown = true;
    break;
  case Qt::MiddleButton:
    FMouseDownMiddleButton = true;
    break;
  case Qt::RightButton:
    FMouseDownRightBtn = true;
    break;
  default:
    break;
  }
  FMouseDownPnt = pos;
  FMouseDownButton = AEvent->button();
  FMouseDownShift = AEvent->modifiers();
  FMouseDragBegins = false;
  FMousePos = pos;
  FMouseInside = true;
  if (FTabIndexOver >= 0 && !pressedX && FTabs[FTabIndexOver].TabVisible &&
      FTabIndexOver != FTabIndex)
    SetTabIndex(FTabIndexOver);
  update();
}

void TKvTabs::mousePressEvent(QMouseEvent *AEvent) {
  QWidget::mousePressEvent(AEvent);
  HandlePress(AEvent);
}

void TKvTabs::mouseDoubleClickEvent(QMouseEvent *AEvent) {
  // The second press of a double click: a press like any other, remembered
  // for the release that follows.
  HandlePress(AEvent);
  FMouseDownDbl = true;
}

void TKvTabs::mouseMoveEvent(QMouseEvent *AEvent) {
  QWidget::mouseMoveEvent(AEvent);
  const QPoint pos = AEvent->position().toPoint();
  FMousePos = pos;
  FMouseInside = rect().contains(pos);
  if (FTabs.isEmpty())
    return;
  SyncLayout();
  FTabIndexOver = GetTabAt(pos.x(), pos.y());
  FTabIndexDrop = FTabIndexOver;
  if (OptMouseDragEnabled() && FMouseDown && !TabDragInProgress()) {
    const QPoint d = pos - FMouseDownPnt;
    const int threshold = QApplication::startDragDistance();
    if (std::abs(d.x()) >= threshold || std::abs(d.y()) >= threshold)
      StartTabDrag();
    return;
  }
  if (ShowHint)
    UpdateHint(AEvent->globalPosition().toPoint());
  update();
}

void TKvTabs::UpdateHint(const QPoint &AGlobalPos) {
  bool pressedX = false;
  GetTabAt(FMousePos.x(), FMousePos.y(), pressedX);
  const int code = pressedX ? kvTabCodeClose : FTabIndexOver;
  if (code == FTabIndexHintedPrev)
    return;
  FTabIndexHintedPrev = code;
  FTabIndexHinted = code;
  QString hint;
  bool tabLookedUp = false;
  const QString *userHints[] = {&OptHintForUser0, &OptHintForUser1, &OptHintForUser2,
                                &OptHintForUser3, &OptHintForUser4};
  if (code <= kvTabCodeUser0 && code >= kvTabCodeUser4)
    hint = *userHints[kvTabCodeUser0 - code];
  else if (code == kvTabCodeScrollRight)
    hint = OptHintForArrowRight;
  else if (code == kvTabCodeScrollLeft)
    hint = OptHintForArrowLeft;
  else if (code == kvTabCodeDropdown)
    hint = OptHintForArrowMenu;
  else if (code == kvTabCodeClose)
    hint = OptHintForX;
  else if (code == kvTabCodePlusButton || code == kvTabCodePlusTab)
    hint = OptHintForPlus;
  else if (code >= 0 && code <= 10000 && code < FTabs.size() && FTabs[code].TabVisible) {
    hint = FTabs[code].TabHint;
    tabLookedUp = true;
  }
  if (!hint.isEmpty())
    QToolTip::showText(AGlobalPos, hint, this);
  else
    QToolTip::hideText();
  if (tabLookedUp && OnTabOver)
    OnTabOver(FTabIndexOver);
}

void TKvTabs::mouseReleaseEvent(QMouseEvent *AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  const QPoint pos = AEvent->position().toPoint();
  const QPoint d = pos - FMouseDownPnt;
  const bool middle = FMouseDownMiddleButton;
  const bool click = FMouseDown || (middle && std::abs(d.x()) < MiddleClickSlop &&
                                    std::abs(d.y()) < MiddleClickSlop);
  const bool dbl = click && FMouseDownDbl;
  FMouseDown = false;
  FMouseDownMiddleButton = false;
  FMouseDownRightBtn = false;
  FMouseDownDbl = false;
  FMouseDragBegins = false;
  unsetCursor();
  if (dbl) {
    if (OptMouseDoubleClickClose && FTabIndexOver >= 0)
      DeleteTab(FTabIndexOver, true, true, aocDefault);
    else if (OptMouseDoubleClickPlus && FTabIndexOver == kvTabCodeNothing && OnTabPlusClick)
      OnTabPlusClick();
  } else if (click) {
    HandleClick(FMouseDownButton == Qt::MiddleButton);
    update();
  }
}

void TKvTabs::HandleClick(bool AMiddle) {
  if (AMiddle) {
    if (OptMouseMiddleClickClose && FTabIndexOver >= OptTabFirstXFixed)
      DeleteTab(FTabIndexOver, true, true, aocDefault);
    return;
  }
  if (FMouseDownButton != Qt::LeftButton)
    return;
  const int code = FTabIndexOver;
  if (code <= kvTabCodeUser0 && code >= kvTabCodeUser4) {
    if (OnTabClickUserButton)
      OnTabClickUserButton(kvTabCodeUser0 - code);
  } else if (code == kvTabCodeScrollRight) {
    DoScrollRight();
  } else if (code == kvTabCodeScrollLeft) {
    DoScrollLeft();
  } else if (code == kvTabCodeDropdown) {
    EndDragWithoutDrop();
    FTabIndexOver = kvTabCodeNothing;
    update();
    ShowTabMenu();
  } else if (code == kvTabCodeClose) {
    TKvTabActionOnClose action = aocDefault;
    if (OnTabGetCloseAction)
      OnTabGetCloseAction(action);
    DeleteTab(FTabIndex, true, true, action);
  } else if (code == kvTabCodePlusButton || code == kvTabCodePlusTab) {
    EndDragWithoutDrop();
    FTabIndexOver = kvTabCodeNothing;
    if (OnTabPlusClick)
      OnTabPlusClick();
  } else if (code >= 0 && TabShowsCloseMark(code) &&
             GetTabRect_X(GetTabRect(code, true, true))
                 .Contains(FMouseDownPnt.x(), FMouseDownPnt.y())) {
    EndDragWithoutDrop();
    DeleteTab(code, true, true, aocDefault);
  }
}

void TKvTabs::leaveEvent(QEvent *AEvent) {
  QWidget::leaveEvent(AEvent);
  FMouseInside = false;
  FTabIndexOver = kvTabCodeNothing;
  FTabIndexHinted = kvTabCodeNothing;
  update();
}

void TKvTabs::contextMenuEvent(QContextMenuEvent *AEvent) {
  bool handled = false;
  if (OnContextPopup)
    OnContextPopup(AEvent->pos(), handled);
  if (!handled && FTabIndex == FTabIndexOver) {
    const TKvTabData *tab = GetTabData(FTabIndex);
    if (tab != nullptr && tab->TabPopupMenu != nullptr)
      tab->TabPopupMenu->popup(mapToGlobal(FMouseDownPnt));
  }
  AEvent->accept();
}

void TKvTabs::SetTabCaption(int AIndex, const QString &ACaption) {
  if (TKvTabData *tab = GetTabData(AIndex)) {
    tab->TabCaption = ACaption;
    update();
    NotifyAccessibleChanges();
  }
}

void TKvTabs::ShowTabMenu() {
  if (FTabs.isEmpty())
    return;
  bool canShow = true;
  if (OnTabMenu)
    OnTabMenu(canShow);
  if (!canShow)
    return;
  if (FTabMenu == nullptr)
    FTabMenu = new QMenu(this);
  FTabMenu->clear();
  for (int i = 0; i < FTabs.size(); ++i) {
    if (!FTabs[i].TabVisible)
      continue;
    QString caption = FTabs[i].TabCaption;
    // An ampersand in a caption is text, not a shortcut mark.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction *action = FTabMenu->addAction(caption);
    action->setData(i);
    action->setCheckable(true);
    action->setChecked(i == FTabIndex);
    connect(action, &QAction::triggered, this, [this, i] { SetTabIndex(i); });
  }
  SyncLayout();
  const TKvRect r = ButtonRect(atbDropdownMenu);
  FTabMenu->popup(mapToGlobal(QPoint(r.Left, r.Bottom)));
}

// ---- Scrolling and animations ----

void TKvTabs::DoScrollLeft() {
  if (OptMultiline)
    return;
  SyncLayout();
  const int target = std::max(FScrollPos - ScrollStep(), 0);
  if (target != FScrollPos)
    DoScrollAnimation(target);
}

void TKvTabs::DoScrollRight() {
  if (OptMultiline)
    return;
  SyncLayout();
  const int target = std::min(FScrollPos + ScrollStep(), GetMaxScrollPos());
  if (target != FScrollPos)
    DoScrollAnimation(target);
}

void TKvTabs::DoScrollAnimation(int APosTo) {
  if (!OptAnimationEnabled) {
    FScrollPos = APosTo;
    update();
    return;
  }
  StopAnimation();
  // No click reaches the bar while its tabs slide.
  setEnabled(false);
  FAnimation = TAnimation::Scroll;
  FScrollTarget = APosTo;
  FAnimationTimer.start(ScrollAnimationPause);
}

bool TKvTabs::StartTabAnimation(TAnimation AKind, int AIndex) {
  if (!OptAnimationEnabled || GetTabData(AIndex) == nullptr)
    return false;
  const int step = IsHorizontal() ? OptAnimationStepVert : OptAnimationStepHorz;
  const int n = step > 0 ? (IsHorizontal() ? OptTabHeight : OptTabWidthNormal) / step : 0;
  if (n <= 1)
    return false;
  StopAnimation();
  // No click reaches the bar while its tabs slide.
  setEnabled(false);
  FAnimation = AKind;
  FAnimationStep = step;
  FAnimationEnd = (n - 1) * step;
  FAnimationOffset = AKind == TAnimation::Add ? FAnimationEnd : 0;
  FTabIndexAnimated = AKind == TAnimation::Add ? AIndex : -1;
  update();
  FAnimationTimer.start(std::max(OptAnimationPause, 0));
  return true;
}

void TKvTabs::AddAnimation(int AIndex) {
  StartTabAnimation(TAnimation::Add, AIndex);
}

void TKvTabs::CloseAnimation(int AIndex) {
  if (!OptAnimationEnabled || GetTabData(AIndex) == nullptr || !FTabs[AIndex].TabVisible)
    return;
  // The tab leaves the list at once, so the call answers at once; what
  // slides out is its picture, painted from what it showed.
  SyncLayout();
  const TKvTabData &tab = FTabs[AIndex];
  auto ghost = std::make_unique<TTabPaint>();
  TTabPaint &t = *ghost;
  t.Index = AIndex;
  t.Active = AIndex == FTabIndex;
  t.Rect = GetTabRect(AIndex, true, false);
  t.Bg = ToColor(t.Active ? ColorTabActive : ColorTabPassive);
  t.FontStyle = tab.TabFontStyle;
  t.FontColor = ToColor(ColorFont);
  t.Caption = TabCaptionText(AIndex);
  t.SubTitle = tab.TabSubTitle;
  t.Edge = ToColor(t.Active ? ColorBorderActive : ColorBorderPassive);
  t.Low = t.Active ? QColor() : ToColor(ColorBorderActive);
  t.Highlight = tab.TabColor;
  t.ImageIndex = tab.TabImageIndex;
  t.First = AIndex == 0;
  t.Last = true;
  if (StartTabAnimation(TAnimation::Close, AIndex))
    FClosingTab = std::move(ghost);
}

void TKvTabs::AnimationStep() {
  if (FAnimation == TAnimation::Scroll) {
    if (FScrollPos < FScrollTarget)
      FScrollPos = std::min(FScrollPos + ScrollAnimationStep, FScrollTarget);
    else
      FScrollPos = std::max(FScrollPos - ScrollAnimationStep, FScrollTarget);
    update();
    if (FScrollPos == FScrollTarget)
      StopAnimation();
    return;
  }
  if (FAnimation == TAnimation::Close) {
    FAnimationOffset = std::min(FAnimationOffset + FAnimationStep, FAnimationEnd);
    update();
    if (FAnimationOffset == FAnimationEnd)
      StopAnimation();
    return;
  }
  if (FAnimation == TAnimation::Add) {
    FAnimationOffset = std::max(FAnimationOffset - FAnimationStep, 0);
    update();
    if (FAnimationOffset == 0)
      StopAnimation();
    return;
  }
  StopAnimation();
}

void TKvTabs::StopAnimation() {
  if (FAnimation == TAnimation::None)
    return;
  FAnimationTimer.stop();
  if (FAnimation == TAnimation::Scroll)
    FScrollPos = FScrollTarget;
  FAnimation = TAnimation::None;
  FClosingTab.reset();
  FTabIndexAnimated = -1;
  FAnimationOffset = 0;
  setEnabled(true);
  update();
  emit AnimationFinished();
}

// ---- Dragging ----

QMimeData *TKvTabs::CreateDragData() const {
  auto *data = new QMimeData;
  data->setData(TabDragMimeType, QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
                                     QByteArray::number(quintptr(this)));
  return data;
}

void TKvTabs::StartTabDrag() {
  auto *drag = new QDrag(this);
  drag->setMimeData(CreateDragData());
  FDragActive = true;
  // The drag starts only past the threshold, so the tab drag is in progress.
  FMouseDragBegins = true;
  update();
  QPointer<TKvTabs> self(this);
  drag->exec(Qt::MoveAction);
  if (!self)
    return;
  // The release ended the drag and never reaches the bar.
  FDragActive = false;
  FMouseDragBegins = false;
  FDragPointerInside = false;
  FMouseDown = false;
  FMouseDownMiddleButton = false;
  FMouseDownRightBtn = false;
  FMouseDownDbl = false;
  unsetCursor();
  update();
}

void TKvTabs::EndDragWithoutDrop() {
  if (FDragActive)
    QDrag::cancel();
}

TKvTabs *TKvTabs::DragSource(const QMimeData *AData) const {
  if (AData == nullptr || !AData->hasFormat(TabDragMimeType))
    return nullptr;
  const QList<QByteArray> parts = AData->data(TabDragMimeType).split(' ');
  if (parts.size() != 2 || parts[0].toLongLong() != QCoreApplication::applicationPid())
    return nullptr;
  bool ok = false;
  const quintptr address = parts[1].toULongLong(&ok);
  if (!ok)
    return nullptr;
  for (const TKvTabs *bar : LiveBars())
    if (quintptr(bar) == address)
      return const_cast<TKvTabs *>(bar);
  return nullptr;
}

bool TKvTabs::AcceptsTabDrop() const {
  return OptMouseDragEnabled() && OptMouseDragOutEnabled;
}

void TKvTabs::dragEnterEvent(QDragEnterEvent *AEvent) {
  if (DragSource(AEvent->mimeData()) != nullptr && AcceptsTabDrop()) {
    FDragPointerInside = true;
    AEvent->acceptProposedAction();
  } else {
    AEvent->ignore();
  }
}

void TKvTabs::dragMoveEvent(QDragMoveEvent *AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  if (!FMouseDragBegins && FDragActive) {
    const QPoint d = pos - FMouseDownPnt;
    const int threshold = QApplication::startDragDistance();
    FMouseDragBegins = std::abs(d.x()) >= threshold || std::abs(d.y()) >= threshold;
  }
  TKvTabs *source = DragSource(AEvent->mimeData());
  if (source == nullptr || !AcceptsTabDrop()) {
    AEvent->ignore();
    return;
  }
  FDragPointerInside = true;
  SyncLayout();
  FMousePos = pos;
  FTabIndexDrop = GetTabAt(pos.x(), pos.y());
  update();
  // Fixed tabs neither move nor take a moved tab: the cursor says so.
  bool allowed = true;
  if (source == this && OptTabFirstXFixed > 0) {
    const int to = FTabIndexDrop >= 0 ? FTabIndexDrop : int(FTabs.size()) - 1;
    allowed = to >= OptTabFirstXFixed && FTabIndex >= OptTabFirstXFixed;
  } else if (source != this) {
    allowed = source->TabIndex() >= source->OptTabFirstXFixed;
  }
  if (allowed)
    AEvent->acceptProposedAction();
  else
    AEvent->ignore();
}

void TKvTabs::dragLeaveEvent(QDragLeaveEvent *AEvent) {
  QWidget::dragLeaveEvent(AEvent);
  FDragPointerInside = false;
  update();
}

void TKvTabs::dropEvent(QDropEvent *AEvent) {
  TKvTabs *source = DragSource(AEvent->mimeData());
  FDragPointerInside = false;
  if (source == nullptr || !AcceptsTabDrop()) {
    AEvent->ignore();
    return;
  }
  const QPoint pos = AEvent->position().toPoint();
  SyncLayout();
  FTabIndexDrop = GetTabAt(pos.x(), pos.y());
  AEvent->acceptProposedAction();
  if (source == this)
    MoveTabWithin();
  else
    MoveTabFrom(source, pos);
  FMouseDragBegins = false;
  update();
}

void TKvTabs::MoveTabWithin() {
  // A drop on empty room or on the plus tab moves the tab to the last place.
  int to = FTabIndexDrop;
  if (to < 0 || to >= FTabs.size())
    to = int(FTabs.size()) - 1;
  if (to < OptTabFirstXFixed)
    return;
  const int from = FTabIndex;
  if (from < OptTabFirstXFixed || from >= FTabs.size() || from == to)
    return;
  MoveTab(from, to, true);
}

void TKvTabs::MoveTabFrom(TKvTabs *ASource, const QPoint &APos) {
  if (!OptMouseDragEnabled())
    return;
  const int from = ASource->TabIndex();
  const TKvTabData *tab = ASource->GetTabData(from);
  // A fixed tab stays where it is, in its own bar.
  if (tab == nullptr || from < ASource->OptTabFirstXFixed)
    return;
  const TKvTabData copy = *tab;
  int i = GetTabAt(APos.x(), APos.y());
  i = AddTab(i, copy.TabCaption, copy.TabSubTitle, true, copy.TabType, copy.TabImageIndex,
             copy.TabColor, copy.TabVisible, copy.TabPopupMenu, copy.TabFontStyle, copy.TabHint,
             copy.TabObject);
  if (auto *widget = qobject_cast<QWidget *>(copy.TabObject);
      widget != nullptr && widget->parentWidget() == ASource->parentWidget() &&
      parentWidget() != nullptr) {
    const bool shown = !widget->isHidden();
    widget->setParent(parentWidget());
    widget->setVisible(shown);
  }
  ASource->DeleteTab(from, false, false, aocDefault);
  SetTabIndex(i);
}
