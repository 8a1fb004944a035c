// What a PDF written by Qt's print engine shows on each page, without a PDF
// library: every page names its content stream, which is zlib data; each
// "BT" operator in it begins a run of text, one per printed line, whose
// glyphs are placed by "x y Td" steps in the printer's dots. A page without
// a run is blank.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

// The content streams of the pages, decompressed, in page order.
inline QList<QByteArray> PdfPageContents(const QByteArray &Pdf) {
  QList<QByteArray> contents;
  static const QRegularExpression page(
      QStringLiteral("/Type /Page\\n/Parent \\d+ 0 R\\n/Contents (\\d+) 0 R"));
  auto matches = page.globalMatch(QString::fromLatin1(Pdf));
  while (matches.hasNext()) {
    const QByteArray object = "\n" + matches.next().captured(1).toLatin1() + " 0 obj\n";
    const qsizetype at = Pdf.indexOf(object);
    const qsizetype start = at < 0 ? -1 : Pdf.indexOf("stream\n", at);
    const qsizetype end = start < 0 ? -1 : Pdf.indexOf("endstream", start);
    if (end < 0) {
      contents << QByteArray();
      continue;
    }
    const QByteArray data = Pdf.mid(start + 7, end - start - 7);
    // qUncompress wants the expected size first; it grows past a low guess.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(data.size() * 8), sized.data());
    contents << qUncompress(sized + data);
  }
  return contents;
}

// The runs of text of each page.
inline QList<int> PdfPageTextRuns(const QByteArray &Pdf) {
  QList<int> runs;
  for (const QByteArray &content : PdfPageContents(Pdf))
    runs << int(content.count("BT\n"));
  return runs;
}

// How far right each run of text reaches: the x of its rightmost glyph
// (whose own width is not counted). A run may hold several lines: a step
// back to the left starts the next one.
inline QList<double> PdfTextRunEnds(const QByteArray &Pdf) {
  QList<double> ends;
  for (const QByteArray &content : PdfPageContents(Pdf)) {
    double x = 0;
    double rightmost = 0;
    bool inRun = false;
    for (const QByteArray &line : content.split('\n')) {
      if (line == "BT") {
        inRun = true;
        x = rightmost = 0;
      } else if (line == "ET" && inRun) {
        inRun = false;
        ends << rightmost;
      } else if (inRun && line.contains(" Td")) {
        x += line.left(line.indexOf(' ')).toDouble();
        rightmost = std::max(rightmost, x);
      }
    }
  }
  return ends;
}
