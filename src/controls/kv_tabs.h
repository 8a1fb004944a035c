// The program's own tab bar: a painted widget over the tab model and its
// layout, with hover hints, close marks, command buttons, the menu of all
// tabs, scrolling and dragging tabs within the bar or into another bar.
#pragma once

#include "controls/kv_tabs_layout.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

class QMenu;
class QMimeData;

class TKvTabs : public QWidget, public TKvTabsLayout {
  Q_OBJECT
public:
  explicit TKvTabs(QWidget *AParent = nullptr);
  ~TKvTabs() override;

  // The MIME type of a dragged tab; it names the source bar of this process.
  static const QString TabDragMimeType;
  // The data of a drag of this bar's active tab.
  QMimeData *CreateDragData() const;

  // Sets one tab's caption and repaints; reachable by name, as the window
  // translation sets the captions of the fixed tabs.
  Q_INVOKABLE void SetTabCaption(int AIndex, const QString &ACaption);
  void ShowTabMenu();
  void DoScrollLeft();
  void DoScrollRight();
  void DoScrollAnimation(int APosTo);
  // The menu of all tabs, once it was shown.
  QMenu *TabMenu() const { return FTabMenu; }
  bool AnimationRunning() const { return FAnimationTimer.isActive(); }

  // Asked on a context-menu request before the active tab's menu; a handler
  // that sets AHandled keeps that menu closed.
  std::function<void(const QPoint &AMousePos, bool &AHandled)> OnContextPopup;

  // Where a tab is painted now, in the bar's coordinates (scrolled).
  QRect TabBounds(int AIndex);

  QSize sizeHint() const override;

signals:
  // An add or scroll animation came to its end.
  void AnimationFinished();

protected:
  void paintEvent(QPaintEvent *AEvent) override;
  void resizeEvent(QResizeEvent *AEvent) override;
  void mousePressEvent(QMouseEvent *AEvent) override;
  void mouseMoveEvent(QMouseEvent *AEvent) override;
  void mouseReleaseEvent(QMouseEvent *AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent *AEvent) override;
  void leaveEvent(QEvent *AEvent) override;
  void contextMenuEvent(QContextMenuEvent *AEvent) override;
  void dragEnterEvent(QDragEnterEvent *AEvent) override;
  void dragMoveEvent(QDragMoveEvent *AEvent) override;
  void dragLeaveEvent(QDragLeaveEvent *AEvent) override;
  void dropEvent(QDropEvent *AEvent) override;

  void Repaint() override;
  void AddAnimation(int AIndex) override;
  void CloseAnimation(int AIndex) override;
  void MakeVisible(int AIndex) override;
  void ClampScrollPos() override;
  void EndDragWithoutDrop() override;
  void SetControlHeight(int AHeight) override;

private:
  struct TTabPaint;

  void SyncLayout();
  // Tells assistive technology what changed since it was told last: the
  // active tab, the tabs and their captions.
  void NotifyAccessibleChanges();
  void HandlePress(QMouseEvent *AEvent);
  void HandleClick(bool AMiddle);
  void UpdateHint(const QPoint &APos);
  void StartTabDrag();
  // The bar named by a dragged tab's data, or null.
  TKvTabs *DragSource(const QMimeData *AData) const;
  bool AcceptsTabDrop() const;
  void MoveTabWithin();
  void MoveTabFrom(TKvTabs *ASource, const QPoint &APos);
  enum class TAnimation { None, Scroll, Add, Close };
  bool StartTabAnimation(TAnimation AKind, int AIndex);
  void AnimationStep();
  void StopAnimation();

  // Painting.
  bool DrawBefore(QPainter &P, TKvTabElemType AElem, int AIndex, const TKvRect &ARect);
  void DrawAfter(QPainter &P, TKvTabElemType AElem, int AIndex, const TKvRect &ARect);
  void PaintTab(QPainter &P, const TTabPaint &ATab);
  void PaintTabEdges(QPainter &P, const TTabPaint &ATab, const TKvRect &R, const QColor &ABg);
  void PaintAngledSides(QPainter &P, const TTabPaint &ATab, const TKvRect &R, const QColor &ABg);
  void PaintCaption(QPainter &P, const TTabPaint &ATab, const TKvRect &AText);
  void PaintCloseMark(QPainter &P, int AIndex, const TKvRect &ATab, const QColor &ATabBg);
  void PaintButtons(QPainter &P);
  void PaintSpacer(QPainter &P);
  QColor ToColor(TKvColor AColor) const;

  std::unique_ptr<TKvTabsTextMetrics> FFontMetrics;
  QPoint FMousePos{-1, -1};
  bool FMouseInside = false;
  QPoint FMouseDownPnt;
  Qt::MouseButton FMouseDownButton = Qt::NoButton;
  Qt::KeyboardModifiers FMouseDownShift;
  bool FMouseDownDbl = false;
  bool FDragPointerInside = false;
  int FTabIndexHinted = -1;
  int FTabIndexHintedPrev = -1;
  QMenu *FTabMenu = nullptr;

  QTimer FAnimationTimer;
  TAnimation FAnimation = TAnimation::None;
  int FScrollTarget = 0;
  int FAnimationStep = 0;
  int FAnimationEnd = 0;
  // A closed tab as it was painted, while it slides out.
  std::unique_ptr<TTabPaint> FClosingTab;
  int FAccessibleIndex = -1;
  QStringList FAccessibleCaptions;
};
