// How the lines of a run log become the lines the viewer shows and a print
// prints. A run log is markup: spans, a few inline elements (bold, italic,
// small), comments, entities and line breaks ("<br />"). Every line break
// ends a line of the page, other line ends are blanks, and the blanks and
// tabs inside a line show as written (a file name's runs of them are part
// of the name; the text export keeps them too). The colours a run log
// carries were chosen for a white page (light label backgrounds that rely
// on the page's dark text, green and red tags): on any other page a text
// whose colour would not read takes one that does.
// A day's page holds hundreds of thousands of lines of which a screenful
// shows, so a page is no document: it keeps the log's bytes and where each
// of its lines starts in them (one pass over the bytes, no text made), and
// a line's text and looks are read from its own markup when it is wanted.
// A page, once made, never changes: any thread may read it.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

struct TLogPageLook {
  QColor Background = Qt::white;
  QColor Text = Qt::black;
};

// One line of a page: its text and the looks of its parts.
struct TLogLine {
  QString Text;
  QList<QTextLayout::FormatRange> Looks;
};

// What the looks of lines are worked out with, on one thread: the page's
// colours, the font that small and big text step from, and the looks of
// each style met so far.
class TLogLooks {
public:
  TLogLooks(const QFont &Font, const TLogPageLook &Look) : FFont(Font), FLook(Look) {}

private:
  friend class TLogPage;
  QFont FFont;
  TLogPageLook FLook;
  QHash<QString, QTextCharFormat> FStyles;
};

class TLogPage {
public:
  // The page of some lines of a run log (UTF-8). Going, when given, is told
  // now and then how many bytes are done, and ends the work with false (no
  // page then).
  static std::shared_ptr<const TLogPage>
  Make(const QByteArray &Lines, const std::function<bool(qsizetype Done)> &Going = {});

  // The lines the page shows.
  qsizetype Count() const { return static_cast<qsizetype>(FStarts.size()); }
  // The text and looks of the line Index.
  TLogLine Line(qsizetype Index, TLogLooks &Looks) const;
  // The text of the line Index.
  QString Text(qsizetype Index) const;
  // The lines From to To (not included), read in one pass.
  QList<TLogLine> Lines(qsizetype From, qsizetype To, TLogLooks &Looks) const;

private:
  // Where the markup of a line starts, and the elements still open there (a
  // range of FOpenTags: where each one's tag starts).
  struct TStart {
    qsizetype From = 0;
    qint32 OpenFrom = 0;
    qint32 OpenCount = 0;
  };

  TLogPage() = default;
  // Reads the lines From to To; with Looks their looks too.
  QList<TLogLine> Read(qsizetype From, qsizetype To, TLogLooks *Looks) const;

  QByteArray FBytes;
  std::vector<TStart> FStarts;
  std::vector<qsizetype> FOpenTags;
};
