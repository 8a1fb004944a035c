// How the lines of a run log become a page of the viewer or of a print.
// Each line that ends in a line break ("<br />") is a paragraph of its own,
// so a page is laid out, and shown, a paragraph at a time. The colours a run
// log carries were chosen for a white page (light label backgrounds that
// rely on the page's dark text, green and red tags): on any other page a
// text whose colour would not read takes one that does. The viewer keeps
// the log's lines unbroken; a print wraps them at the page's edge. Any
// thread may build a page.
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QTextDocument>

class QFont;
class QTextCursor;

struct TLogPageLook {
  QColor Background = Qt::white;
  QColor Text = Qt::black;
  // Long lines wrap at the page's edge, also inside a path without blanks.
  bool Wrap = false;
};

// A log page's document: every resource it asks for answers empty, whatever
// the page names (a file, a data address, a style sheet), and nothing is
// converted or cached from outside.
class TLogDocument : public QTextDocument {
  Q_OBJECT
public:
  using QTextDocument::QTextDocument;

protected:
  QVariant loadResource(int Type, const QUrl &Name) override;
};

// A document for a log page: the page's wrapping and font, and no resource
// from outside.
QTextDocument *NewLogDocument(const QFont &Font, const TLogPageLook &Look = {});
// Adds the paragraphs of some lines of a run log (UTF-8) at the end of the
// cursor's document: the text, and its looks as the formats of each
// paragraph's layout.
void AppendLogPage(QTextCursor &Cursor, QByteArrayView Lines, const TLogPageLook &Look = {});
// Where a piece of a page that starts at From ends: after the end marker
// line of a run shortly after Bytes, else at the next line end.
qsizetype LogPieceEnd(QByteArrayView Text, qsizetype From, qsizetype Bytes);
