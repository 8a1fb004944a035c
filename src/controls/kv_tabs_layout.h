// Where the tab bar puts its tabs, buttons and marks, and what lies under a
// point. The arithmetic takes text sizes through a small interface instead
// of a painter, so it is tested with a fixed-width fake font.
#pragma once

#include "controls/kv_tabs_model.h"

#include <QIcon>
#include <QList>
#include <QSize>

class TKvTabsTextMetrics {
public:
  virtual ~TKvTabsTextMetrics() = default;
  virtual int TextWidth(const QString &AText, TKvFontStyles AStyle) const = 0;
  virtual int LineHeight(TKvFontStyles AStyle) const = 0;
};

// The images a tab may show: one size for all, indexed by TabImageIndex.
struct TKvTabImages {
  QSize ImageSize{16, 16};
  QList<QIcon> Icons;
  int Count() const { return Icons.size(); }
};

struct TKvTextExtent {
  int Width = 0;
  int Height = 0;
  int LineHeight = 0;
};

struct TKvCaptionLine {
  QString Text;
  int X = 0;
  int Y = 0;
};

class TKvTabsLayout : public TKvTabsModel {
public:
  explicit TKvTabsLayout(const TKvTabsTextMetrics *AMetrics = nullptr) : FMetrics(AMetrics) {}

  // Not owned.
  const TKvTabImages *Images = nullptr;

  void SetMetrics(const TKvTabsTextMetrics *AMetrics) { FMetrics = AMetrics; }
  void SetClientSize(int AWidth, int AHeight);
  int ClientWidth() const { return FWidth; }
  int ClientHeight() const { return FHeight; }
  bool IsHorizontal() const { return OptPosition == tpTop || OptPosition == tpBottom; }

  // The whole layout as a paint computes it.
  void Relayout();
  // Indents, the ten button rectangles and the size of angled sides.
  void RecalcButtons();
  void RecalcFixedTabWidth();
  void RecalcTabRects();
  // The width of a tab measured to its caption, image and close mark,
  // within the minimal and maximal tab widths.
  int MeasuredTabWidth(int AIndex) const;

  int TabWidth() const { return FTabWidth; }
  int RealIndentLeft() const { return FRealIndentLeft; }
  int RealIndentRight() const { return FRealIndentRight; }
  bool MultilineActive() const { return FMultilineActive; }
  int AngleSide() const { return FAngleSide; }
  // The top of the first tab of a vertical bar.
  int FirstTop() const;

  // Empty when the button is in neither list.
  TKvRect ButtonRect(TKvTabButton AButton) const;
  TKvTextExtent CaptionExtent(const QString &ACaption, TKvFontStyles AStyle) const;
  static QStringList CaptionLineTexts(const QString &ACaption);
  // Shortens one caption line to a width by the truncation option.
  QString TruncateCaption(const QString &ALine, int AWidth, TKvFontStyles AStyle) const;
  // The caption's lines, shortened and placed inside a text rectangle.
  QList<TKvCaptionLine> CaptionLines(const QString &ACaption, const TKvRect &AText,
                                     TKvFontStyles AStyle) const;
  // The room of a tab's caption: its padding and the close mark's room.
  TKvRect TextRect(const TKvRect &ATab, bool AHasCaption, bool AShowsX) const;

  TKvRect GetTabRect(int AIndex, bool AWithScroll, bool AWithAnimation) const;
  // A rectangle moved by AOffset away from the content, as a tab slides in
  // or out.
  TKvRect ShiftedAway(const TKvRect &ARect, int AOffset) const;
  TKvRect GetTabRect_Plus(bool AWithScroll) const;
  TKvRect GetTabRect_X(const TKvRect &ARect) const;
  int GetTabRectWidth(bool APlusBtn) const;
  bool TabShowsCloseMark(int AIndex) const;
  int GetTabAt(int X, int Y, bool &APressedX) const;
  int GetTabAt(int X, int Y) const;

  int ScrollStep() const;
  int GetMaxScrollPos() const;
  bool ScrollMarkNeeded() const;
  // Empty when no scroll mark is drawn.
  TKvRect ScrollMarkRect() const;
  // Empty when no drop mark is drawn for the pointer's place.
  TKvRect DropMarkRect() const;
  bool IsTabVisible(int AIndex) const;
  // The scroll position that brings a hidden tab to the middle.
  void MakeVisible(int AIndex) override;

  int TabIndexOver() const { return FTabIndexOver; }
  bool TabDragInProgress() const { return FDragActive && FMouseDragBegins; }

protected:
  void ClampScrollPos() override;
  // A multi-line bar asks for the height of its rows.
  virtual void SetControlHeight(int) {}

  bool FMouseDownMiddleButton = false;
  bool FMouseDownRightBtn = false;
  // The control is the source of a running drag.
  bool FDragActive = false;
  // The pointer passed the drag threshold since the press.
  bool FMouseDragBegins = false;

private:
  int TextWidth(const QString &AText, TKvFontStyles AStyle) const;
  int LineHeight(TKvFontStyles AStyle) const;
  void StretchRow(int AFirst, int ALast, bool ALastRow);

  const TKvTabsTextMetrics *FMetrics;
  int FWidth = 400;
  int FHeight = 35;
  int FTabWidth = 0;
  int FRealIndentLeft = 0;
  int FRealIndentRight = 0;
  bool FMultilineActive = false;
  int FAngleSide = 0;
  TKvRect FButtonRects[atbUser4 + 1];
};
