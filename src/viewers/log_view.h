// The log viewer's view of a page (log_page.h): it lays out and paints only
// the lines that show, each read from the page when it first shows, so a
// page of hundreds of thousands of lines takes its place at once and costs
// what a screenful costs. Lines are kept unbroken, one row each; the
// vertical scroll bar counts lines. The user reads it as a read-only text:
// a caret the keys move, selection by mouse (a double click selects a word,
// a third click the line, a drag from there whole lines) and by keys, copy,
// the selection other programs paste with the middle button, dragging the
// selected text out, Space to read on, Ctrl and the wheel to zoom, and a
// screen reader that reads it line by line.
#pragma once

#include "viewers/log_page.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QCache>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPoint>

#include <compare>
#include <memory>
#include <vector>

class QTextLayout;

// A key that moves the caret: its move, the same move selecting, its step
// and direction.
enum class TCaretStep { Char, Word, Row, Page, LineEdge, PageEdge };
struct TCaretKey {
  QKeySequence::StandardKey Move;
  QKeySequence::StandardKey Select;
  TCaretStep Step;
  int Direction;
};

// A place on a page: a line and a column of its text (UTF-16 units).
struct TLinePlace {
  qsizetype Line = 0;
  qsizetype Column = 0;
  friend auto operator<=>(const TLinePlace &, const TLinePlace &) = default;
};

class TLogView : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TLogView(QWidget *Parent = nullptr);
  ~TLogView() override;

  // Shows Page from its first line, the caret at its start; none shows an
  // empty page.
  void SetPage(std::shared_ptr<const TLogPage> Page);
  qsizetype LineCount() const { return FPage ? FPage->Count() : 0; }
  // The text of a line as it shows.
  QString LineText(qsizetype Line) const;
  // The text from one place to another, each line ended by "\n".
  QString Text(TLinePlace From, TLinePlace To) const;

  TLinePlace Caret() const { return FCaret; }
  TLinePlace Anchor() const { return FAnchor; }
  bool HasSelection() const { return FAnchor != FCaret; }
  QString SelectedText() const;
  // Selects from Anchor to Caret, each taken back to the page's last place
  // where it lies beyond it; the view stays where it is.
  void Select(TLinePlace Anchor, TLinePlace Caret);
  void SelectAll();
  void Copy() const;

  // The line at the top of the view.
  qsizetype TopLine() const;
  int LineHeight() const { return FLineHeight; }
  // The place nearest to a point of the viewport.
  TLinePlace PlaceAt(QPoint Point) const;
  // Where the caret stands at Place, in the viewport.
  QRect PlaceRect(TLinePlace Place) const;
  QRect CaretRect() const { return PlaceRect(FCaret); }
  void EnsureCaretVisible();

  // Places as offsets into the page's whole text (the lines joined by
  // "\n"), as a screen reader counts them: every line's length is read the
  // first time one is asked for.
  qsizetype OffsetOf(TLinePlace Place) const;
  TLinePlace PlaceOf(qsizetype Offset) const;
  qsizetype CharacterCount() const;

signals:
  // The user moved the caret (a key, a click).
  void CaretMoved();

protected:
  bool event(QEvent *Event) override;
  void paintEvent(QPaintEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  void mouseDoubleClickEvent(QMouseEvent *Event) override;
  void wheelEvent(QWheelEvent *Event) override;
  void focusInEvent(QFocusEvent *Event) override;
  void focusOutEvent(QFocusEvent *Event) override;
  void timerEvent(QTimerEvent *Event) override;
  void changeEvent(QEvent *Event) override;
  void scrollContentsBy(int Dx, int Dy) override;

private:
  enum class TMouse { None, Characters, Lines, MightDrag };

  // The laid-out line (kept for a while).
  const QTextLayout *Layout(qsizetype Line) const;
  qsizetype LineLength(qsizetype Line) const;
  TLinePlace Clamped(TLinePlace Place) const;
  TLinePlace End() const;
  int LeftEdge() const;
  int VisibleRows() const;
  void UpdateScrollBars();
  void Forget();
  // Moves the caret as the user does, with or without the anchor.
  void MoveCaret(TLinePlace Place, bool KeepAnchor);
  // Where a key that moves the caret takes it (a page's move takes the
  // view along).
  TLinePlace KeyPlace(const TCaretKey &Key);
  void SelectLines(qsizetype From, qsizetype To);
  void SelectWord(TLinePlace Place);
  void ShareSelection() const;
  void StartDrag();
  void RestartBlink();
  void TellCaret() const;
  void AutoScroll();

  std::shared_ptr<const TLogPage> FPage;
  mutable QCache<qsizetype, QTextLayout> FLayouts;
  mutable std::unique_ptr<TLogLooks> FLooks;
  mutable std::vector<qsizetype> FOffsets;
  mutable int FWidest = 0;
  int FLineHeight = 1;
  TLinePlace FAnchor;
  TLinePlace FCaret;
  // Where vertical moves keep the caret, from the line's start (-1: where
  // it is).
  int FDesiredX = -1;
  bool FCaretShown = true;
  QBasicTimer FBlink;
  QBasicTimer FScroll;
  TMouse FMouse = TMouse::None;
  qsizetype FLineAnchor = -1;
  QPoint FPressAt;
  QPoint FMouseAt;
  QElapsedTimer FDoubleClicked;
  QPoint FDoubleClickAt;
};
