// Each piece is a document of its own, laid out on the printer's dots; its
// lines are placed on the pages by hand and each page's share of the piece
// is drawn through a clip, the way a document prints its own pages.
#include "viewers/log_print.h"

#include "viewers/log_page.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <limits>
#include <memory>

namespace {

// Bytes of the log laid out at a time: a few hundred lines.
constexpr qsizetype kPieceBytes = 48 * 1024;
// Text layout counts in 1/64 of a dot in an int; a piece taller than half
// of that is laid out again in halves.
constexpr qreal kPieceHeightLimit = std::numeric_limits<int>::max() / 64.0 / 2.0;

struct TPrintedLine {
  qreal Top;
  qreal Bottom;
};

struct TPrintRun {
  QPainter &Painter;
  QPagedPaintDevice &Device;
  const QFont &Font;
  const std::function<bool()> &Cancelled;
  qreal Width;
  qreal Height;
  // How much of the current page is filled.
  qreal PageY = 0;
  int Pages = 1;
  bool Stopped = false;
};

// The lines of the laid-out document, top to bottom; false when the layout
// ran out of its number range (the positions then no longer grow).
bool PrintedLines(QTextDocument &Document, QList<TPrintedLine> &Lines) {
  const qreal height = Document.documentLayout()->documentSize().height();
  if (!(height >= 0 && height < kPieceHeightLimit))
    return false;
  qreal last = 0;
  for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout *layout = block.layout();
    if (!layout)
      continue;
    const qreal blockTop = layout->position().y();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const TPrintedLine printed{blockTop + line.y(), blockTop + line.y() + line.height()};
      if (printed.Top < last - 1 || printed.Bottom > height + 1)
        return false;
      last = printed.Top;
      Lines.append(printed);
    }
  }
  return true;
}

// Draws the lines of the document from From to To (line edges) at PageY of
// the page.
void DrawSlice(TPrintRun &Run, QTextDocument &Document, qreal From, qreal To) {
  if (To <= From)
    return;
  Run.Painter.save();
  Run.Painter.translate(0, Run.PageY - From);
  const QRectF slice(0, From, Run.Width, To - From);
  Run.Painter.setClipRect(slice);
  // The layout draws every line that touches its clip, and a PDF keeps the
  // text of a line the painter's clip hides: the line just above or below
  // the slice would also land in the page's text, once more. The layout's
  // clip therefore stays a little inside the slice; the painter's clip is
  // the slice, so no line of it loses ink.
  constexpr qreal kInside = 0.5;
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = To - From > 2 * kInside ? slice.adjusted(0, kInside, 0, -kInside) : slice;
  context.palette.setColor(QPalette::Text, Qt::black);
  Document.documentLayout()->draw(&Run.Painter, context);
  Run.Painter.restore();
}

void NewPage(TPrintRun &Run) {
  if (!Run.Device.newPage()) {
    Run.Stopped = true;
    return;
  }
  ++Run.Pages;
  Run.PageY = 0;
}

void PrintPiece(TPrintRun &Run, QByteArrayView Piece) {
  if (Run.Stopped || Piece.isEmpty())
    return;
  const std::unique_ptr<QTextDocument> document(
      NewLogPrintDocument(Piece, Run.Font, Run.Device, Run.Width));
  QList<TPrintedLine> lines;
  if (!PrintedLines(*document, lines)) {
    const qsizetype half = LogPieceEnd(Piece, 0, Piece.size() / 2);
    if (half > 0 && half < Piece.size()) {
      PrintPiece(Run, Piece.first(half));
      PrintPiece(Run, Piece.sliced(half));
      return;
    }
  }
  qreal sliceTop = 0;
  for (const TPrintedLine &line : lines) {
    const bool firstOnPage = Run.PageY == 0 && line.Top <= sliceTop;
    if (Run.PageY + (line.Bottom - sliceTop) > Run.Height && !firstOnPage) {
      DrawSlice(Run, *document, sliceTop, line.Top);
      NewPage(Run);
      if (Run.Stopped)
        return;
      sliceTop = line.Top;
    }
  }
  const qreal end = lines.isEmpty() ? 0 : lines.last().Bottom;
  DrawSlice(Run, *document, sliceTop, end);
  Run.PageY += end - sliceTop;
}

} // namespace

QTextDocument *NewLogPrintDocument(QByteArrayView Lines, const QFont &Font,
                                   QPagedPaintDevice &Device, qreal Width) {
  TLogPageLook look;
  look.Wrap = true;
  QTextDocument *document = NewLogDocument(Font, look);
  document->documentLayout()->setPaintDevice(&Device);
  document->setDocumentMargin(0);
  document->setTextWidth(Width);
  QTextCursor cursor(document);
  AppendLogPage(cursor, Lines, look);
  return document;
}

TLogPrintResult PrintLogLines(QPagedPaintDevice &Device, QByteArrayView Lines, const QFont &Font,
                              const std::function<bool()> &Cancelled) {
  TLogPrintResult result;
  QPainter painter;
  if (!painter.begin(&Device))
    return result;
  TPrintRun run{painter,
                Device,
                Font,
                Cancelled,
                static_cast<qreal>(Device.width()),
                static_cast<qreal>(Device.height())};
  for (qsizetype from = 0; from < Lines.size() && !run.Stopped;) {
    if (Cancelled && Cancelled()) {
      run.Stopped = true;
      break;
    }
    const qsizetype end = LogPieceEnd(Lines, from, kPieceBytes);
    PrintPiece(run, Lines.sliced(from, end - from));
    from = end;
  }
  const bool ended = painter.end();
  auto *printer = dynamic_cast<QPrinter *>(&Device);
  result.Printed =
      ended && !run.Stopped && (!printer || printer->printerState() != QPrinter::Error);
  result.Pages = run.Pages;
  return result;
}
