// A line is laid out on the printer's dots by itself, so no layout grows
// beyond the fixed-point range text layout counts in, however long the day;
// its rows are drawn one by one, each at its place on its page.
#include "viewers/log_print.h"

#include "viewers/log_page.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Lines read from the page at a time.
constexpr qsizetype kPieceLines = 256;

} // namespace

TLogPrintResult PrintLogLines(QPagedPaintDevice &Device, const QByteArray &Lines, const QFont &Font,
                              const std::function<bool()> &Cancelled) {
  TLogPrintResult result;
  const std::shared_ptr<const TLogPage> page = TLogPage::Make(Lines);
  QPainter painter;
  if (!page || !painter.begin(&Device))
    return result;
  painter.setPen(Qt::black);
  const qreal width = Device.width();
  const qreal height = Device.height();
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Unshaped, a font draws no ligatures: the PDF's text holds "f" and "i"
  // where a ligature would hold one glyph "ﬁ", which a search for "file"
  // never finds.
  QFont font = Font;
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
  TLogLooks looks(font, TLogPageLook());
  // How much of the current page is filled.
  qreal filled = 0;
  int pages = 1;
  bool stopped = false;
  for (qsizetype from = 0; from < page->Count() && !stopped; from += kPieceLines) {
    if (Cancelled && Cancelled()) {
      stopped = true;
      break;
    }
    for (const TLogLine &line : page->Lines(from, from + kPieceLines, looks)) {
      QTextLayout layout(line.Text, font, &Device);
      layout.setTextOption(option);
      layout.setFormats(line.Looks);
      layout.beginLayout();
      for (qreal top = 0;;) {
        QTextLine row = layout.createLine();
        if (!row.isValid())
          break;
        row.setLineWidth(width);
        row.setPosition(QPointF(0, top));
        top += row.height();
      }
      layout.endLayout();
      for (int i = 0; i < layout.lineCount() && !stopped; ++i) {
        const QTextLine row = layout.lineAt(i);
        if (filled > 0 && filled + row.height() > height) {
          if (!Device.newPage()) {
            stopped = true;
            break;
          }
          ++pages;
          filled = 0;
        }
        row.draw(&painter, QPointF(0, filled - row.y()));
        filled += row.height();
      }
      if (stopped)
        break;
    }
  }
  const bool ended = painter.end();
  auto *printer = dynamic_cast<QPrinter *>(&Device);
  result.Printed = ended && !stopped && (!printer || printer->printerState() != QPrinter::Error);
  result.Pages = pages;
  return result;
}
