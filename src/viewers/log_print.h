// Printing what the log viewer shows. A day's log can be hundreds of
// thousands of lines; Qt lays a document out in fixed-point units that run
// out after some tens of millions of printer dots, so one document of a whole
// day prints as a single blank page. The print is therefore laid out in
// pieces of a few hundred lines, each as wide as the page, and their lines
// flow onto the pages one after the other: a page break falls between two
// lines, never through one, and a piece may end in the middle of a page.
// Long lines wrap at the page's edge. The page is white with black text,
// whatever the theme. A QPainter may print from a worker thread.
#pragma once

#include <QByteArrayView>

#include <functional>

class QFont;
class QPagedPaintDevice;
class QTextDocument;

struct TLogPrintResult {
  // The printer took every page.
  bool Printed = false;
  int Pages = 0;
};

// Prints the lines (UTF-8, as the viewer holds them) on Device from its
// first page; Cancelled is asked between pieces and ends the print early.
TLogPrintResult PrintLogLines(QPagedPaintDevice &Device, QByteArrayView Lines, const QFont &Font,
                              const std::function<bool()> &Cancelled = {});

// The document of some lines as printed on Device, Width dots wide (tests
// read its lines).
QTextDocument *NewLogPrintDocument(QByteArrayView Lines, const QFont &Font,
                                   QPagedPaintDevice &Device, qreal Width);
