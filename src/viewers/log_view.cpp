// A line is read from the page and laid out the first time it shows, and
// kept for a while; a new page, font or palette drops what was kept. A
// line is laid out as one row of unbroken text, so a row's height is the
// font's line spacing and the vertical scroll bar counts lines; the
// horizontal one reaches the widest line laid out so far, as a text view
// that lays out lazily does.
#include "viewers/log_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Blank room left of the lines, as a text view leaves it.
constexpr int kMargin = 4;
// Lines kept laid out: a few screens.
constexpr int kKeptLayouts = 600;
// The width a row may take: lines are never broken.
constexpr qreal kRowWidth = 1.0e7;

// The selection as a range of places, the earlier first.
std::pair<TLinePlace, TLinePlace> Ordered(TLinePlace A, TLinePlace B) {
  // Places compare by line first and column second, the order in which TLinePlace declares them,
  // so {2, 9} comes before {3, 0}.
  return A <= B ? std::pair{A, B} : std::pair{B, A};
}

// The word of Line around Column (or the gap between words there): where it
// starts and ends.
std::pair<qsizetype, qsizetype> WordAround(const QString &Line, qsizetype Column) {
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, Line);
  words.setPosition(static_cast<int>(Column));
  // On a boundary the word to the right is taken: in "ab cd" column 1 gives 0 to 2, while column 2
  // gives the blank, 2 to 3.
  const qsizetype from = words.isAtBoundary() ? Column : words.toPreviousBoundary();
  // The search backwards moved the finder, so it is put back before the search forwards; otherwise
  // the end found could lie before Column.
  words.setPosition(static_cast<int>(Column));
  const qsizetype to = words.toNextBoundary();
  // The finder answers -1 where no boundary is left; that becomes the line's start or its end, so
  // the range always lies within the line.
  return {std::max<qsizetype>(from, 0), to < 0 ? Line.size() : to};
}

// The keys that move the caret, and how far.
constexpr TCaretKey kCaretKeys[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, TCaretStep::Char, 1},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, TCaretStep::Char, -1},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, TCaretStep::Word, 1},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, TCaretStep::Word, -1},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, TCaretStep::Row, 1},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, TCaretStep::Row, -1},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, TCaretStep::Page, 1},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, TCaretStep::Page, -1},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, TCaretStep::LineEdge, 1},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, TCaretStep::LineEdge, -1},
    {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock, TCaretStep::LineEdge, 1},
    {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, TCaretStep::LineEdge, -1},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, TCaretStep::PageEdge, 1},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, TCaretStep::PageEdge,
     -1},
};

// The key of Event that moves the caret, if any; Select: the move selects.
const TCaretKey *CaretKey(const QKeyEvent *Event, bool &Select) {
  for (const TCaretKey &key : kCaretKeys) {
    // Select is written anew for each entry, so it is false when no key matches and otherwise
    // tells which key of the pair was pressed.
    Select = Event->matches(key.Select);
    if (Select || Event->matches(key.Move))
      return &key;
  }
  return nullptr;
}

// What a screen reader reads of the view: its name, and the page's text
// line by line, through offsets into the whole text.
class TLogViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit TLogViewAccessible(TLogView *View)
      : QAccessibleWidget(View, QAccessible::EditableText) {}

  // The base class knows nothing of the text interface, so without this cast a screen reader would
  // find a widget with a name but no text.
  void *interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  // A page's value would be the whole day: it is read through the text.
  QString text(QAccessible::Text Kind) const override {
    return Kind == QAccessible::Value ? QString() : QAccessibleWidget::text(Kind);
  }

  void selection(int Index, int *Start, int *End) const override {
    *Start = *End = 0;
    if (Index != 0 || !View()->HasSelection())
      return;
    // The caret may stand before the anchor after a selection made backwards; the reader is given
    // the earlier place first either way.
    const auto [from, to] = Ordered(View()->Anchor(), View()->Caret());
    *Start = Offset(from);
    *End = Offset(to);
  }
  int selectionCount() const override { return View()->HasSelection() ? 1 : 0; }
  // The view holds one selection, so adding one replaces what was selected.
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  // The selection collapses onto the caret, which itself stays where it is.
  void removeSelection(int) override { View()->Select(View()->Caret(), View()->Caret()); }
  void setSelection(int, int Start, int End) override {
    View()->Select(View()->PlaceOf(Start), View()->PlaceOf(End));
  }
  int cursorPosition() const override { return Offset(View()->Caret()); }
  void setCursorPosition(int Position) override {
    const TLinePlace place = View()->PlaceOf(Position);
    // Select leaves the view where it is, so the scrolling is asked for separately.
    View()->Select(place, place);
    View()->EnsureCaretVisible();
  }
  QString text(int Start, int End) const override {
    return View()->Text(View()->PlaceOf(Start), View()->PlaceOf(End));
  }
  // Finds the unit around Offset, then returns the one that holds the character just before it.
  // With the lines "ab" and "c", the line before offset 3 is found through offset 2 and reads
  // "ab\n".
  QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int *Start,
                           int *End) const override {
    int from = 0;
    int to = 0;
    textAtOffset(Offset, Boundary, &from, &to);
    // A unit that starts at 0 has nothing before it; going on would ask for offset -1, which is
    // clamped to 0 and would return the same unit again.
    if (from <= 0) {
      *Start = *End = 0;
      return QString();
    }
    return textAtOffset(from - 1, Boundary, Start, End);
  }
  QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int *Start,
                          int *End) const override {
    int from = 0;
    int to = 0;
    textAtOffset(Offset, Boundary, &from, &to);
    if (to >= characterCount() || to <= Offset) {
      *Start = *End = characterCount();
      return QString();
    }
    // The end of a unit is exclusive, so it is also the first offset of what follows.
    return textAtOffset(to, Boundary, Start, End);
  }
  QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int *Start,
                       int *End) const override {
    const int count = characterCount();
    // With the offset inside the text, the place found for it is exact, and taking the column off
    // gives the start of its line. An offset beyond the end would put lineStart too far on.
    Offset = std::clamp(Offset, 0, count);
    const TLinePlace place = View()->PlaceOf(Offset);
    const int lineStart = Offset - static_cast<int>(place.Column);
    const QString line = View()->LineText(place.Line);
    // The line end counts as one character on each line but the last, which has none.
    const bool last = place.Line + 1 >= View()->LineCount();
    switch (Boundary) {
    case QAccessible::CharBoundary:
      *Start = Offset;
      *End = std::min(Offset + 1, count);
      break;
    case QAccessible::WordBoundary: {
      // Word boundaries are looked for within one line, so a word never reaches over a line end.
      const auto [from, to] = WordAround(line, place.Column);
      *Start = lineStart + static_cast<int>(from);
      *End = lineStart + static_cast<int>(to);
      break;
    }
    case QAccessible::NoBoundary:
      *Start = 0;
      *End = count;
      break;
    default:
      // A sentence, a paragraph and a line are a line of the page, with its
      // line end.
      *Start = lineStart;
      *End = lineStart + static_cast<int>(line.size()) + (last ? 0 : 1);
      break;
    }
    return text(*Start, *End);
  }
  // The interface counts in int while the page counts in qsizetype; a longer text is reported as
  // INT_MAX characters instead of wrapping to a negative count.
  int characterCount() const override {
    return static_cast<int>(std::min<qsizetype>(View()->CharacterCount(), INT_MAX));
  }
  QRect characterRect(int Offset) const override {
    const TLinePlace place = View()->PlaceOf(Offset);
    QRect rect = View()->PlaceRect(place);
    // A character reaches to where the next column starts. At the end of the line the next column
    // is clamped back to the same place, and the rectangle keeps a width of one pixel.
    const QRect next = View()->PlaceRect({place.Line, place.Column + 1});
    rect.setRight(std::max(rect.left(), next.left() - 1));
    // Screen readers work in screen coordinates, the view in those of its viewport; offsetAtPoint
    // converts the other way.
    return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint &Point) const override {
    return Offset(View()->PlaceAt(View()->viewport()->mapFromGlobal(Point)));
  }
  void scrollToSubstring(int Start, int) override {
    const TLinePlace caret = View()->Caret();
    const TLinePlace anchor = View()->Anchor();
    // EnsureCaretVisible knows only the caret, so the caret is lent to the place to show and the
    // user's selection is put back afterwards, anchor and caret in their own order.
    View()->Select(View()->PlaceOf(Start), View()->PlaceOf(Start));
    View()->EnsureCaretVisible();
    View()->Select(anchor, caret);
  }
  // The whole text is one run without attributes, whichever offset is asked for.
  QString attributes(int Offset, int *Start, int *End) const override {
    *Start = 0;
    *End = characterCount();
    Q_UNUSED(Offset);
    return QString();
  }

private:
  TLogView *View() const { return static_cast<TLogView *>(widget()); }
  int Offset(TLinePlace Place) const {
    return static_cast<int>(std::min<qsizetype>(View()->OffsetOf(Place), INT_MAX));
  }
};

// Qt asks the installed factories by class name; a null answer leaves the object to the others.
// The cast relies on the name having matched.
QAccessibleInterface *LogViewAccessible(const QString &ClassName, QObject *Object) {
  if (ClassName == QLatin1String("TLogView") && Object && Object->isWidgetType())
    return new TLogViewAccessible(static_cast<TLogView *>(Object));
  return nullptr;
}

} // namespace

TLogView::TLogView(QWidget *Parent) : QAbstractScrollArea(Parent) {
  // The factory serves the whole process, so the static makes the first view install it and later
  // views skip it.
  static const bool installed = [] {
    QAccessible::installFactory(LogViewAccessible);
    return true;
  }();
  Q_UNUSED(installed);
  // Layouts are inserted at the default cost of 1, so the maximum cost is a number of lines.
  FLayouts.setMaxCost(kKeptLayouts);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  verticalScrollBar()->setSingleStep(1);
  // At least 1, because VisibleRows and PlaceAt divide by it; it is set before the scroll bars,
  // whose range depends on it.
  FLineHeight = std::max(1, fontMetrics().lineSpacing());
  UpdateScrollBars();
}

TLogView::~TLogView() = default;

void TLogView::SetPage(std::shared_ptr<const TLogPage> Page) {
  FPage = std::move(Page);
  // What is kept is found by line number, so it must go before anything asks about the new page,
  // or old text and lengths would answer for new lines.
  Forget();
  FAnchor = FCaret = {};
  FDesiredX = -1;
  // A selection being dragged out with the mouse ends here: its anchor belonged to the old page.
  FMouse = TMouse::None;
  FScroll.stop();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
  TellCaret();
}

// Drops all that was derived from the page, font or palette; it is made again on demand. The
// widest line starts from 0 too, so the horizontal range follows only lines laid out from now on.
void TLogView::Forget() {
  FLayouts.clear();
  FLooks.reset();
  FOffsets.clear();
  FWidest = 0;
}

// Returns the kept layout or makes one. The cache owns it and may delete it when further lines are
// laid out or Forget runs, so callers use the pointer at once and do not store it.
const QTextLayout *TLogView::Layout(qsizetype Line) const {
  if (QTextLayout *kept = FLayouts.object(Line))
    return kept;
  // The looks depend on font and palette, are shared by all lines and last until Forget.
  if (!FLooks) {
    TLogPageLook look;
    look.Background = palette().color(QPalette::Base);
    look.Text = palette().color(QPalette::Text);
    FLooks = std::make_unique<TLogLooks>(font(), look);
  }
  TLogLine line =
      FPage && Line >= 0 && Line < FPage->Count() ? FPage->Line(Line, *FLooks) : TLogLine();
  auto *layout = new QTextLayout(line.Text, font(), viewport());
  QTextOption option;
  // Without wrapping, and in a row far wider than a line is expected to be, the one createLine
  // call takes the whole line.
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->setFormats(line.Looks);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine row = layout->createLine();
  if (row.isValid()) {
    row.setLineWidth(kRowWidth);
    row.setPosition(QPointF(0, 0));
  }
  layout->endLayout();
  // The text's own width counts here, not the width given to the row. It is rounded up so that the
  // last fraction of a pixel can still be scrolled to.
  if (row.isValid())
    FWidest = std::max(FWidest, static_cast<int>(std::ceil(row.naturalTextWidth())));
  FLayouts.insert(Line, layout);
  return layout;
}

// Reads the text without laying the line out, so a walk over the whole page, as CharacterCount
// does, neither builds layouts nor pushes the visible ones out of the cache. A line outside the
// page is empty.
QString TLogView::LineText(qsizetype Line) const {
  if (!FPage || Line < 0 || Line >= FPage->Count())
    return QString();
  if (const QTextLayout *kept = FLayouts.object(Line))
    return kept->text();
  return FPage->Text(Line);
}

qsizetype TLogView::LineLength(qsizetype Line) const {
  if (!FOffsets.empty() && Line >= 0 && Line < LineCount())
    return FOffsets[static_cast<size_t>(Line) + 1] - FOffsets[static_cast<size_t>(Line)] -
           (Line + 1 < LineCount() ? 1 : 0);
  return LineText(Line).size();
}

TLinePlace TLogView::End() const {
  const qsizetype last = std::max<qsizetype>(0, LineCount() - 1);
  return {last, LineLength(last)};
}

// Brings a place onto the page: above the first line it becomes the start, below the last line the
// end, and otherwise the column is limited to the line's length. The last column allowed is the
// length itself, behind the last character.
TLinePlace TLogView::Clamped(TLinePlace Place) const {
  if (Place.Line < 0)
    return {};
  if (Place.Line >= LineCount())
    return End();
  Place.Column = std::clamp<qsizetype>(Place.Column, 0, LineLength(Place.Line));
  return Place;
}

QString TLogView::Text(TLinePlace From, TLinePlace To) const {
  // Either order of the two places gives the same text. Clamping also keeps both columns within
  // their lines, which sliced requires.
  std::tie(From, To) = Ordered(Clamped(From), Clamped(To));
  QString text;
  for (qsizetype line = From.Line; line <= To.Line && line < LineCount(); ++line) {
    const QString whole = LineText(line);
    const qsizetype from = line == From.Line ? From.Column : 0;
    const qsizetype to = line == To.Line ? To.Column : whole.size();
    text += QStringView(whole).sliced(from, std::max<qsizetype>(0, to - from));
    // The line end goes between lines and not after the last: from {0, 1} to {1, 1} in "ab" and
    // "c" reads "b\nc".
    if (line < To.Line)
      text += QLatin1Char('\n');
  }
  return text;
}

QString TLogView::SelectedText() const {
  // A copy reads blanks as blanks, also the fixed ones of the log.
  QString text = Text(FAnchor, FCaret);
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  return text;
}

// Unlike MoveCaret this neither scrolls nor emits CaretMoved, so code can set a selection without
// it passing for a move by the user.
void TLogView::Select(TLinePlace Anchor, TLinePlace Caret) {
  FAnchor = Clamped(Anchor);
  FCaret = Clamped(Caret);
  FDesiredX = -1;
  RestartBlink();
  viewport()->update();
  TellCaret();
}

void TLogView::SelectAll() {
  Select({}, End());
}

void TLogView::Copy() const {
  // Without a selection the clipboard keeps what it holds, instead of being emptied.
  if (HasSelection())
    QGuiApplication::clipboard()->setText(SelectedText());
}

void TLogView::ShareSelection() const {
  QClipboard *clipboard = QGuiApplication::clipboard();
  // Not every platform has this second clipboard. The check for a selection keeps a plain click
  // from wiping out what another program put there.
  if (HasSelection() && clipboard->supportsSelection())
    clipboard->setText(SelectedText(), QClipboard::Selection);
}

qsizetype TLogView::TopLine() const {
  return verticalScrollBar()->value();
}

int TLogView::VisibleRows() const {
  // Counts whole rows: 105 pixels at 20 a row give 5. It is at least 1, so that a page's move
  // still moves in a very low view.
  return std::max(1, viewport()->height() / FLineHeight);
}

int TLogView::LeftEdge() const {
  return kMargin - horizontalScrollBar()->value();
}

TLinePlace TLogView::PlaceAt(QPoint Point) const {
  if (LineCount() == 0)
    return {};
  // Rounded down rather than towards zero: with rows of 20, y = -5 is row -1, the line above the
  // view, which lets a drag beyond the top edge reach further lines.
  const auto row = static_cast<qsizetype>(std::floor(static_cast<double>(Point.y()) / FLineHeight));
  const qsizetype line = std::clamp<qsizetype>(TopLine() + row, 0, LineCount() - 1);
  const QTextLayout *layout = Layout(line);
  if (layout->lineCount() == 0)
    return {line, 0};
  return {line,
          layout->lineAt(0).xToCursor(Point.x() - LeftEdge(), QTextLine::CursorBetweenCharacters)};
}

QRect TLogView::PlaceRect(TLinePlace Place) const {
  Place = Clamped(Place);
  qreal x = 0;
  if (LineCount() > 0) {
    const QTextLayout *layout = Layout(Place.Line);
    if (layout->lineCount() > 0)
      x = layout->lineAt(0).cursorToX(static_cast<int>(Place.Column));
  }
  // May lie above or below the viewport, even at a negative y, when the place is scrolled out of
  // sight.
  const int y = static_cast<int>((Place.Line - TopLine()) * FLineHeight);
  return QRect(LeftEdge() + static_cast<int>(std::floor(x)), y, 1, FLineHeight);
}

void TLogView::EnsureCaretVisible() {
  QScrollBar *vertical = verticalScrollBar();
  const qsizetype rows = VisibleRows();
  if (FCaret.Line < TopLine())
    vertical->setValue(static_cast<int>(FCaret.Line));
  else if (FCaret.Line >= TopLine() + rows)
    vertical->setValue(static_cast<int>(FCaret.Line - rows + 1));
  // The caret's line is laid out now, so the horizontal range reaches it.
  const int x = PlaceRect(FCaret).left() - LeftEdge();
  // Has to come before the value is set, since a scroll bar cuts a value down to its present
  // range.
  UpdateScrollBars();
  QScrollBar *horizontal = horizontalScrollBar();
  const int width = viewport()->width();
  const int shown = kMargin + x - horizontal->value();
  if (shown < 0)
    horizontal->setValue(std::max(0, x + kMargin - width / 4));
  else if (shown >= width - kMargin)
    horizontal->setValue(x + kMargin - width * 3 / 4);
}

qsizetype TLogView::OffsetOf(TLinePlace Place) const {
  Place = Clamped(Place);
  // Called for its effect: it fills FOffsets if they are not there yet.
  CharacterCount();
  return FOffsets.empty() ? 0 : FOffsets[static_cast<size_t>(Place.Line)] + Place.Column;
}

TLinePlace TLogView::PlaceOf(qsizetype Offset) const {
  CharacterCount();
  if (FOffsets.size() < 2)
    return {};
  // Finds the last line that starts at or before Offset; the final entry is the text's end, not a
  // line start, and is left out. With offsets 0, 3, 4, offset 2 gives {0, 2} and offset 3 gives
  // {1, 0}. A negative offset ends up at the page's start.
  const auto after = std::upper_bound(FOffsets.begin(), FOffsets.end() - 1, Offset);
  const qsizetype line = std::max<qsizetype>(0, (after - FOffsets.begin()) - 1);
  return Clamped({line, Offset - FOffsets[static_cast<size_t>(line)]});
}

// The first call reads each line of the page, which is slow on a long one; later calls use the
// table until Forget clears it. It holds one entry more than the page has lines.
qsizetype TLogView::CharacterCount() const {
  if (FOffsets.empty()) {
    // Where each line starts in the whole text, and its end last.
    FOffsets.reserve(static_cast<size_t>(LineCount()) + 1);
    qsizetype at = 0;
    FOffsets.push_back(0);
    for (qsizetype line = 0; line < LineCount(); ++line) {
      // Uses LineText and not LineLength, which would read the half-filled table.
      at += LineText(line).size() + (line + 1 < LineCount() ? 1 : 0);
      FOffsets.push_back(at);
    }
    // An empty page still gets two entries, a start and an end, so PlaceOf has something to look
    // at.
    if (LineCount() == 0)
      FOffsets.push_back(0);
  }
  return FOffsets.back();
}

void TLogView::UpdateScrollBars() {
  const int rows = VisibleRows();
  QScrollBar *vertical = verticalScrollBar();
  vertical->setPageStep(rows);
  // The last value puts the last line at the bottom: 100 lines with 5 rows showing scroll from 0
  // to 95.
  vertical->setRange(0, static_cast<int>(std::max<qsizetype>(0, LineCount() - rows)));
  QScrollBar *horizontal = horizontalScrollBar();
  const int width = viewport()->width();
  horizontal->setPageStep(width);
  horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
  // Leaves the margin on both sides: a widest line of 1000 in a view of 400 gives 1000 + 8 - 400 =
  // 608.
  horizontal->setRange(0, std::max(0, FWidest + 2 * kMargin - width));
}

void TLogView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  painter.setPen(palette().color(group, QPalette::Text));
  QTextLayout::FormatRange selected;
  selected.format.setBackground(palette().brush(group, QPalette::Highlight));
  selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
  const auto [from, to] = Ordered(FAnchor, FCaret);
  const int widest = FWidest;
  const qsizetype top = TopLine();
  // One row more than fits whole, for the row cut off at the bottom edge.
  const qsizetype rows = VisibleRows() + 1;
  for (qsizetype line = top; line < std::min(LineCount(), top + rows); ++line) {
    const QTextLayout *layout = Layout(line);
    const QPointF origin(LeftEdge(), static_cast<qreal>((line - top) * FLineHeight));
    QList<QTextLayout::FormatRange> selections;
    // The first selected line starts at its column, the last ends at its own, and lines between
    // are selected from end to end.
    if (HasSelection() && line >= from.Line && line <= to.Line) {
      selected.start = static_cast<int>(line == from.Line ? from.Column : 0);
      const qsizetype end = line == to.Line ? to.Column : layout->text().size();
      selected.length = static_cast<int>(end - selected.start);
      if (selected.length > 0)
        selections.append(selected);
    }
    layout->draw(&painter, origin, selections);
    // A selected line end shows as a blank's width after the text.
    if (HasSelection() && line >= from.Line && line < to.Line && layout->lineCount() > 0) {
      // An empty line inside the selection would otherwise show nothing; this way it shows one
      // blank.
      const qreal end = layout->lineAt(0).naturalTextWidth();
      painter.fillRect(
          QRectF(origin.x() + end, origin.y(), fontMetrics().horizontalAdvance(u' '), FLineHeight),
          selected.format.background());
    }
  }
  if (hasFocus() && FCaretShown && FCaret.Line >= top && FCaret.Line < top + rows)
    painter.fillRect(CaretRect(), palette().color(group, QPalette::Text));
  // Lines wider than any before widen the horizontal range.
  if (FWidest != widest)
    UpdateScrollBars();
}

void TLogView::resizeEvent(QResizeEvent *Event) {
  QAbstractScrollArea::resizeEvent(Event);
  UpdateScrollBars();
}

void TLogView::scrollContentsBy(int, int) {
  // The bars count lines vertically, so the distances passed in are not pixels to shift by; the
  // view is painted anew instead.
  viewport()->update();
}

void TLogView::changeEvent(QEvent *Event) {
  QAbstractScrollArea::changeEvent(Event);
  if (Event->type() == QEvent::FontChange) {
    // The row height goes first, because the number of visible rows and thus the vertical range
    // are worked out from it.
    FLineHeight = std::max(1, fontMetrics().lineSpacing());
    Forget();
    UpdateScrollBars();
  } else if (Event->type() == QEvent::PaletteChange) {
    // The lines' colours are made readable on the page's.
    Forget();
  } else if (Event->type() == QEvent::ActivationChange) {
    // Selection and text take their colours from the active or inactive group, so they change with
    // the window.
    viewport()->update();
  }
}

bool TLogView::event(QEvent *Event) {
  // The keys the view answers come to it before any shortcut of the window.
  if (Event->type() == QEvent::ShortcutOverride) {
    auto *key = static_cast<QKeyEvent *>(Event);
    bool select = false;
    if (key == QKeySequence::Copy || key == QKeySequence::SelectAll || CaretKey(key, select)) {
      // An accepted override makes Qt deliver the key as an ordinary key press, which
      // keyPressEvent then answers.
      Event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(Event);
}

// Only works out the target; MoveCaret makes the move. Two things do change here: FDesiredX is
// filled by the first vertical move, and a page's move scrolls the view.
TLinePlace TLogView::KeyPlace(const TCaretKey &Key) {
  const TLinePlace caret = FCaret;
  TLinePlace place = caret;
  const qsizetype length = LineLength(caret.Line);
  switch (Key.Step) {
  case TCaretStep::Char:
  case TCaretStep::Word: {
    // At a line's edge a character or word move crosses to the neighbouring line, and stays put at
    // either end of the page.
    if (Key.Direction > 0 && caret.Column >= length)
      return caret.Line + 1 < LineCount() ? TLinePlace{caret.Line + 1, 0} : caret;
    if (Key.Direction < 0 && caret.Column == 0)
      return caret.Line > 0 ? TLinePlace{caret.Line - 1, LineLength(caret.Line - 1)} : caret;
    const QTextLayout *layout = Layout(caret.Line);
    const QTextLayout::CursorMode mode =
        Key.Step == TCaretStep::Char ? QTextLayout::SkipCharacters : QTextLayout::SkipWords;
    const int column = static_cast<int>(caret.Column);
    // The layout steps over whole characters, so the caret does not land inside a surrogate pair
    // or between a letter and its combining mark.
    place.Column = Key.Direction > 0 ? layout->nextCursorPosition(column, mode)
                                     : layout->previousCursorPosition(column, mode);
    return place;
  }
  case TCaretStep::Row:
  case TCaretStep::Page: {
    const qsizetype step = Key.Step == TCaretStep::Row ? 1 : VisibleRows();
    place.Line = std::clamp<qsizetype>(caret.Line + Key.Direction * step, 0,
                                       std::max<qsizetype>(0, LineCount() - 1));
    if (FDesiredX < 0)
      FDesiredX = PlaceRect(caret).left() - LeftEdge();
    const QTextLayout *layout = Layout(place.Line);
    place.Column = layout->lineCount() > 0 ? layout->lineAt(0).xToCursor(FDesiredX) : 0;
    // A page's move takes the view a page along with the caret.
    if (Key.Step == TCaretStep::Page) {
      QScrollBar *bar = verticalScrollBar();
      bar->setValue(bar->value() + Key.Direction * static_cast<int>(step));
    }
    return place;
  }
  case TCaretStep::LineEdge:
    place.Column = Key.Direction > 0 ? length : 0;
    return place;
  case TCaretStep::PageEdge:
    return Key.Direction > 0 ? End() : TLinePlace{};
  }
  return place;
}

void TLogView::keyPressEvent(QKeyEvent *Event) {
  if (Event == QKeySequence::Copy) {
    Copy();
    Event->accept();
    return;
  }
  if (Event == QKeySequence::SelectAll) {
    SelectAll();
    ShareSelection();
    Event->accept();
    return;
  }
  // Space reads on a screen further, Shift+Space a screen back.
  if (Event->key() == Qt::Key_Space &&
      (Event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == 0) {
    // Only the view moves; caret and selection stay.
    verticalScrollBar()->triggerAction(Event->modifiers() & Qt::ShiftModifier
                                           ? QAbstractSlider::SliderPageStepSub
                                           : QAbstractSlider::SliderPageStepAdd);
    Event->accept();
    return;
  }
  bool select = false;
  const TCaretKey *key = CaretKey(Event, select);
  if (!key) {
    // Escape, Tab and the rest belong to the window.
    Event->ignore();
    return;
  }
  const TLinePlace place = KeyPlace(*key);
  // A move up or down keeps the column it started from.
  const int desiredX = FDesiredX;
  // MoveCaret clears FDesiredX, as any other move should, so a vertical move puts the remembered
  // value back afterwards.
  MoveCaret(place, select);
  if (key->Step == TCaretStep::Row || key->Step == TCaretStep::Page)
    FDesiredX = desiredX;
  Event->accept();
}

void TLogView::wheelEvent(QWheelEvent *Event) {
  // Ctrl and the wheel make the text larger or smaller, as in a read-only
  // text view.
  if (Event->modifiers() & Qt::ControlModifier) {
    // One notch of a usual wheel is 120, thus one point; finer wheels give fractions.
    const qreal steps = Event->angleDelta().y() / 120.0;
    QFont larger = font();
    const qreal size = larger.pointSizeF();
    // The point size is -1 for a font set in pixels, which is then left as it is. Setting the font
    // leads to changeEvent, which lays everything out again.
    if (size > 0 && steps != 0) {
      larger.setPointSizeF(std::max<qreal>(1, size + steps));
      setFont(larger);
    }
    Event->accept();
    return;
  }
  QAbstractScrollArea::wheelEvent(Event);
}

// The path of moves by key and mouse. The signal comes last, when caret, anchor and scroll
// position already agree, so a receiver can read them all.
void TLogView::MoveCaret(TLinePlace Place, bool KeepAnchor) {
  FCaret = Clamped(Place);
  if (!KeepAnchor)
    FAnchor = FCaret;
  FDesiredX = -1;
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
  TellCaret();
  emit CaretMoved();
}

void TLogView::TellCaret() const {
  // Turning a place into an offset may read the whole page, so nothing is computed unless an
  // accessibility client is listening.
  if (!QAccessible::isActive())
    return;
  QAccessibleTextCursorEvent moved(
      const_cast<TLogView *>(this),
      static_cast<int>(std::min<qsizetype>(OffsetOf(FCaret), INT_MAX)));
  QAccessible::updateAccessibility(&moved);
  if (HasSelection()) {
    const auto [from, to] = Ordered(FAnchor, FCaret);
    QAccessibleTextSelectionEvent selected(
        const_cast<TLogView *>(this),
        static_cast<int>(std::min<qsizetype>(OffsetOf(from), INT_MAX)),
        static_cast<int>(std::min<qsizetype>(OffsetOf(to), INT_MAX)));
    QAccessible::updateAccessibility(&selected);
  }
}

void TLogView::SelectLines(qsizetype From, qsizetype To) {
  // Whole lines, each with its line end, from the anchor's line on; the
  // anchor's line stays selected when the drag goes above it.
  const auto start = [](qsizetype Line) { return TLinePlace{Line, 0}; };
  // The last line has no line after it to end on, so its selection stops at the end of its text.
  const auto end = [this](qsizetype Line) {
    return Line + 1 < LineCount() ? TLinePlace{Line + 1, 0} : End();
  };
  if (To >= From) {
    FAnchor = Clamped(start(From));
    MoveCaret(end(To), true);
  } else {
    FAnchor = Clamped(end(From));
    MoveCaret(start(To), true);
  }
}

void TLogView::SelectWord(TLinePlace Place) {
  Place = Clamped(Place);
  const auto [from, to] = WordAround(LineText(Place.Line), Place.Column);
  // The anchor takes the word's start and the caret its end, so a drag that follows goes on from
  // the word's start.
  FAnchor = {Place.Line, from};
  MoveCaret({Place.Line, to}, true);
}

void TLogView::mousePressEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton) {
    Event->ignore();
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const QPoint at = Event->position().toPoint();
  const TLinePlace place = PlaceAt(at);
  // A third click is a press soon after a double click and close to it.
  const bool third = FDoubleClicked.isValid() &&
                     FDoubleClicked.elapsed() < QApplication::doubleClickInterval() &&
                     (at - FDoubleClickAt).manhattanLength() < QApplication::startDragDistance();
  // Used up by this press, so a fourth click starts over as a plain one.
  FDoubleClicked.invalidate();
  FMouseAt = at;
  Event->accept();
  // Asked before the test for a press on the selection: the double click has just selected the
  // word under the mouse, and the third press would otherwise wait for a drag.
  if (third) {
    FMouse = TMouse::Lines;
    FLineAnchor = place.Line;
    SelectLines(FLineAnchor, FLineAnchor);
    return;
  }
  if (Event->modifiers() & Qt::ShiftModifier) {
    FMouse = TMouse::Characters;
    MoveCaret(place, true);
    return;
  }
  const auto [from, to] = Ordered(FAnchor, FCaret);
  // The end is exclusive: a press right behind the last selected character starts a new selection.
  if (HasSelection() && place >= from && place < to) {
    // A press on the selection may drag it out; a click places the caret.
    FMouse = TMouse::MightDrag;
    FPressAt = at;
    return;
  }
  FMouse = TMouse::Characters;
  MoveCaret(place, false);
}

void TLogView::mouseMoveEvent(QMouseEvent *Event) {
  if (!(Event->buttons() & Qt::LeftButton) || FMouse == TMouse::None) {
    Event->ignore();
    return;
  }
  const QPoint at = Event->position().toPoint();
  FMouseAt = at;
  Event->accept();
  if (FMouse == TMouse::MightDrag) {
    if ((at - FPressAt).manhattanLength() >= QApplication::startDragDistance()) {
      // Cleared first, because the drag runs its own event loop until the drop, and later mouse
      // moves must not change the selection.
      FMouse = TMouse::None;
      StartDrag();
    }
    return;
  }
  // Outside the view the selection goes on while the view scrolls.
  if (viewport()->rect().contains(at))
    FScroll.stop();
  else if (!FScroll.isActive())
    FScroll.start(50, this);
  // Also taken outside the view, where PlaceAt gives lines beyond the edge.
  const TLinePlace place = PlaceAt(at);
  if (FMouse == TMouse::Lines)
    SelectLines(FLineAnchor, place.Line);
  else
    MoveCaret(place, true);
}

void TLogView::mouseReleaseEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton) {
    Event->ignore();
    return;
  }
  FScroll.stop();
  // The press on the selection never became a drag, so it counts as a click: the caret goes there
  // and the selection ends.
  if (FMouse == TMouse::MightDrag)
    MoveCaret(PlaceAt(Event->position().toPoint()), false);
  FMouse = TMouse::None;
  FLineAnchor = -1;
  // The selection is what other programs paste with the middle button.
  ShareSelection();
  Event->accept();
}

void TLogView::mouseDoubleClickEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton) {
    Event->ignore();
    return;
  }
  const QPoint at = Event->position().toPoint();
  SelectWord(PlaceAt(at));
  FMouse = TMouse::Characters;
  FDoubleClicked.start();
  FDoubleClickAt = at;
  Event->accept();
}

// Runs on each tick of FScroll while the mouse is held outside the view. A mouse at rest sends no
// events, so the last known position is used.
void TLogView::AutoScroll() {
  const QRect area = viewport()->rect();
  QScrollBar *vertical = verticalScrollBar();
  if (FMouseAt.y() < area.top())
    vertical->setValue(vertical->value() - 1);
  else if (FMouseAt.y() > area.bottom())
    vertical->setValue(vertical->value() + 1);
  QScrollBar *horizontal = horizontalScrollBar();
  if (FMouseAt.x() < area.left())
    horizontal->setValue(horizontal->value() - horizontal->singleStep());
  else if (FMouseAt.x() > area.right())
    horizontal->setValue(horizontal->value() + horizontal->singleStep());
  // Read after scrolling, so that the selection takes in the lines that have just come into view.
  const TLinePlace place = PlaceAt(FMouseAt);
  if (FMouse == TMouse::Lines)
    SelectLines(FLineAnchor, place.Line);
  else if (FMouse == TMouse::Characters)
    MoveCaret(place, true);
}

void TLogView::StartDrag() {
  auto *data = new QMimeData;
  data->setText(SelectedText());
  auto *drag = new QDrag(this);
  // The drag takes over the data, and Qt deletes the drag itself once it is done.
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

void TLogView::focusInEvent(QFocusEvent *Event) {
  QAbstractScrollArea::focusInEvent(Event);
  RestartBlink();
  viewport()->update();
}

void TLogView::focusOutEvent(QFocusEvent *Event) {
  QAbstractScrollArea::focusOutEvent(Event);
  FBlink.stop();
  viewport()->update();
}

void TLogView::RestartBlink() {
  // The caret shows at once after each move, so it does not vanish while it travels.
  FCaretShown = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time covers one on and one off phase, so the timer takes half: 1000 ms switch the
  // caret every 500. A time of 0 means no blinking, and the caret then stays shown.
  if (hasFocus() && flash >= 2)
    FBlink.start(flash / 2, this);
  else
    FBlink.stop();
}

void TLogView::timerEvent(QTimerEvent *Event) {
  if (Event->timerId() == FBlink.timerId()) {
    FCaretShown = !FCaretShown;
    // Blinking repaints the caret's own rectangle rather than the whole view.
    viewport()->update(CaretRect());
  } else if (Event->timerId() == FScroll.timerId()) {
    AutoScroll();
  } else {
    QAbstractScrollArea::timerEvent(Event);
  }
}
