// How the lines of a run log become a page of the viewer or of a print.
// Each line ends in a line break ("<br />"). A print's page holds each line
// as a paragraph of its own; the viewer's page holds a few lines in each of
// its paragraphs, separated by line separators, since a document's cost
// grows with its paragraphs far more than with its lines. A page is laid
// out, and shown, a paragraph at a time. The colours a run
// log carries were chosen for a white page (light label backgrounds that
// rely on the page's dark text, green and red tags): on any other page a
// text whose colour would not read takes one that does. The viewer keeps
// the log's lines unbroken; a print wraps them at the page's edge. Any
// thread may build a page.
// A day's page holds tens of thousands of lines of which a screenful shows:
// the viewer's page is made of the lines' text alone, in one pass over their
// bytes, and a paragraph gets its looks from its line's markup the first
// time it shows (TLogPage). A print lays out every line it prints and gets
// them at once (AppendLogPage).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

#include <functional>
#include <vector>

class QFont;
class QTextBlock;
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

// A page of the viewer: the paragraphs' text, and the lines it was made of,
// from which each paragraph gets its looks when it first shows.
class TLogPage : public TLogDocument {
  Q_OBJECT
public:
  using TLogDocument::TLogDocument;

  // The lines of the page in each of its paragraphs (fewer in the last).
  static constexpr size_t kLinesPerParagraph = 16;

  // Gives the paragraph its looks unless it has them (on the page's thread).
  void ShowLooks(const QTextBlock &Block);
  // Tells each paragraph not laid out how many lines it holds. A view
  // scrolls by lines and takes a paragraph it has not laid out for one
  // line; it forgets what a paragraph held each time it lays the page out
  // anew, so this follows each of those.
  void KeepLineCounts();

  // Where the markup of a paragraph starts in the lines, and the elements
  // still open there (a range of OpenTags: where each one's tag starts).
  struct TSource {
    qsizetype From = 0;
    qint32 OpenFrom = 0;
    qint32 OpenCount = 0;
  };

private:
  friend TLogPage *NewLogPage(const QByteArray &, const QFont &, const TLogPageLook &,
                              const std::function<bool(qsizetype)> &);
  QByteArray FLines;
  TLogPageLook FLook;
  // One for each paragraph of the page, in order.
  std::vector<TSource> FSources;
  std::vector<qsizetype> FOpenTags;
  // The looks of each style met so far.
  QHash<QString, QTextCharFormat> FStyles;
};

// A line of a page (counted from the page's first, as a view lays the page
// out), and a place in it.
struct TPageLine {
  int Line = 0;
  int Column = 0;
};
// The line of a page that holds Position, and where in it.
TPageLine PageLineAt(const QTextDocument &Page, int Position);
// Where the place Line stands in a page; a column past the line's end is its
// end, a line past the page's end the last one.
int PagePosition(const QTextDocument &Page, TPageLine Line);

// A document for a log page: the page's wrapping and font, and no resource
// from outside.
QTextDocument *NewLogDocument(const QFont &Font, const TLogPageLook &Look = {});
// The viewer's page of some lines of a run log (UTF-8), made in pieces whose
// text is read on a few threads and put into the page in order on the
// calling thread; Going is told there how many bytes are done after each
// piece, and ends the work with false (no page then).
TLogPage *NewLogPage(const QByteArray &Lines, const QFont &Font, const TLogPageLook &Look = {},
                     const std::function<bool(qsizetype Done)> &Going = {});
// Adds the paragraphs of some lines of a run log (UTF-8) at the end of the
// cursor's document: the text, and its looks as the formats of each
// paragraph's layout.
void AppendLogPage(QTextCursor &Cursor, QByteArrayView Lines, const TLogPageLook &Look = {});
// Where a piece of a page that starts at From ends: after the end marker
// line of a run shortly after Bytes, else at the next line end.
qsizetype LogPieceEnd(QByteArrayView Text, qsizetype From, qsizetype Bytes);
