// Printing what the log viewer shows. Each line of the page is laid out on
// its own, as wide as the printer's page, and wraps at its edge; its rows
// flow onto the pages one after the other, a page break falling between two
// rows, never through one. Each row is drawn once, on the page it lands on:
// a PDF's text, which search and copy read, holds every row once, in order,
// letter for letter (no ligatures).
// The page is white with black text, whatever the theme. A QPainter may
// print from a worker thread.
#pragma once

#include <QByteArray>

#include <functional>

class QFont;
class QPagedPaintDevice;

struct TLogPrintResult {
  // The printer took every page.
  bool Printed = false;
  int Pages = 0;
};

// Prints the lines (UTF-8, as the viewer holds them) on Device from its
// first page; Cancelled is asked now and then and ends the print early.
TLogPrintResult PrintLogLines(QPagedPaintDevice &Device, const QByteArray &Lines, const QFont &Font,
                              const std::function<bool()> &Cancelled = {});
