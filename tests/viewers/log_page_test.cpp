// A page built from run-log markup, as a table: the paragraphs' texts
// (entities, blanks, comments, line breaks, elements that show nothing) and
// the looks of their parts (bold, colours made readable, small text).
#include "viewers/log_page.h"

#include "ui/colour_contrast.h"

#include <QCoreApplication>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The texts of the paragraphs a page of these pieces holds.
QStringList Paragraphs(const QList<QByteArray> &Pieces,
                       std::unique_ptr<QTextDocument> *Kept = nullptr) {
  std::unique_ptr<QTextDocument> document(NewLogDocument(QFont()));
  QTextCursor cursor(document.get());
  for (const QByteArray &piece : Pieces)
    AppendLogPage(cursor, piece);
  QStringList texts;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    texts << block.text();
  if (Kept)
    *Kept = std::move(document);
  return texts;
}

TEST(LogPage, TheMarkupOfARunLogBecomesItsParagraphs) {
  const struct {
    const char *Name;
    QList<QByteArray> Pieces;
    QStringList Texts;
  } cases[] = {
      {"entities",
       {"<span class=\"action\">a&nbsp;&amp;&lt;b&gt; &raquo; &quot;c&quot; &#65;&#x42;</span><br "
        "/>"},
       {QString::fromUtf8("a\u00A0&<b> \u00BB \"c\" AB")}},
      {"blanks show as one, none at a paragraph's ends",
       {"<b>  x \t \r\n  y  </b>  <br/>"},
       {"x y"}},
      {"a run's first lines are one paragraph",
       {"<!-- START LOG 20250102 \"{A}\" #5 -->\r\n<div style=\"white-space:nowrap;\">\r\n"
        "<span class=\"summary\">Start: A</span><br />"},
       {"Start: A"}},
      {"the end line's two breaks and the run's closing lines",
       {"<span class=\"summary\">End: A</span><br /></span><br />\r\n</div>\r\n"
        "<!-- END LOG 20250102 \"{A}\" #5 -->"},
       {"End: A", ""}},
      {"pictures, links and style sheets show their text only",
       {"<link rel=\"stylesheet\" href=\"file:///s.css\" /><img src=\"file:///p.png\"> picture "
        "<a href=\"file:///t.html\">link</a><BR>"},
       {"picture link"}},
      {"a separator written as an entity or a character stays in its paragraph",
       {QString::fromUtf8("x&#8233;y\u2029z<br />").toUtf8()},
       {"x&#8233;y z"}},
      {"text without a break is a paragraph of its own, and pieces go on the page",
       {"one<br />two", "three<br />"},
       {"one", "two", "three"}},
      {"an unclosed tag and a lone ampersand are text", {"a & b < c<br />"}, {"a & b < c"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Paragraphs(c.Pieces), c.Texts);
  }
}

TEST(LogPage, TheLooksOfTheMarkupAreTheParagraphsFormats) {
  std::unique_ptr<QTextDocument> document;
  // The engine's red error tag, bold, then plain text with a small hint.
  Paragraphs({"<span style=\"color:#FF0000;\"><b>[Error]</b></span> lost "
              "<i><small>hint</small></i><br />"
              "<span style=\"background-color:#FFDD81;\"><b>End</b></span><br />"},
             &document);
  ASSERT_EQ(document->blockCount(), 2);
  const QTextBlock error = document->firstBlock();
  EXPECT_EQ(error.text(), "[Error] lost hint");
  const QList<QTextLayout::FormatRange> looks = error.layout()->formats();
  ASSERT_EQ(looks.size(), 2);
  EXPECT_EQ(looks[0].start, 0);
  EXPECT_EQ(looks[0].length, 7);
  EXPECT_EQ(looks[0].format.fontWeight(), QFont::Bold);
  const QColor red = looks[0].format.foreground().color();
  EXPECT_GT(red.red(), red.green());
  EXPECT_GE(ContrastRatio(red, Qt::white), ReadableContrast) << "made readable on the page";
  EXPECT_EQ(looks[1].start, 13);
  EXPECT_EQ(looks[1].length, 4);
  EXPECT_TRUE(looks[1].format.fontItalic());
  EXPECT_LT(looks[1].format.fontPointSize(), QFont().pointSizeF());

  const QList<QTextLayout::FormatRange> end = document->lastBlock().layout()->formats();
  ASSERT_EQ(end.size(), 1);
  EXPECT_EQ(end[0].format.background().color(), QColor(0xFF, 0xDD, 0x81));
  EXPECT_EQ(end[0].format.fontWeight(), QFont::Bold);
}

// A line of a page and its looks.
struct TShownLine {
  QString Text;
  QList<QTextLayout::FormatRange> Looks;
};

// The lines of a viewer's page, each paragraph shown first: a paragraph
// holds several lines, with a line separator between them.
std::vector<TShownLine> ShownLines(TLogPage &Page) {
  std::vector<TShownLine> lines;
  for (QTextBlock block = Page.begin(); block.isValid(); block = block.next()) {
    EXPECT_TRUE(block.layout()->formats().isEmpty()) << "looks before it shows";
    Page.ShowLooks(block);
    const QString text = block.text();
    const QList<QTextLayout::FormatRange> looks = block.layout()->formats();
    qsizetype from = 0;
    for (const QStringView line : QStringView(text).split(QChar(QChar::LineSeparator))) {
      TShownLine shown{line.toString(), {}};
      for (QTextLayout::FormatRange range : looks)
        if (range.start >= from && range.start + range.length <= from + line.size()) {
          range.start -= static_cast<int>(from);
          shown.Looks.append(range);
        }
      from += line.size() + 1;
      lines.push_back(std::move(shown));
    }
  }
  return lines;
}

// The viewer's page holds the same lines as a print's, and each gets the
// same looks when it shows: also one that starts inside an element opened
// on the line before, also in the paragraph before, and the lines of pieces
// after the first, which are read on other threads.
TEST(LogPage, TheViewersPageGetsEachParagraphsLooksWhenItShows) {
  QByteArray longDay;
  for (int i = 0; i < 3000; ++i)
    longDay += QStringLiteral("<span class=\"error\">%1 &nbsp;|&nbsp; <span "
                              "style=\"color:#FF0000;\"><b>[Error]</b></span> M\u00FCller "
                              "<i><small>%2</small></i></span><br />\r\n")
                   .arg(i)
                   .arg(i % 7 ? "hint" : "")
                   .toUtf8() +
               (i % 10 ? QByteArray()
                       : QStringLiteral(
                             "<b>open <font color=\"#%1\">across<br />a break</font></b><br />\r\n")
                             .arg(i * 97, 6, 16, QLatin1Char('0'))
                             .toUtf8());
  const struct {
    const char *Name;
    QByteArray Lines;
  } cases[] = {
      {"looks and entities",
       "<span style=\"color:#FF0000;\"><b>[Error]</b></span> lost &amp; <i><small>hint</small>"
       "</i><br />\r\n<span style=\"background-color:#FFDD81;\"><b>End</b></span><br />"},
      {"an element open across a break",
       "<b>one <font color=\"#008000\">two<br />three</font></b> four<br />five"},
      {"a run's lines, an empty paragraph among them",
       "<!-- START LOG 20250102 \"{A}\" #5 -->\r\n<div style=\"white-space:nowrap;\">\r\n"
       "<span class=\"summary\">Start: <b>A</b></span><br />\r\n<span class=\"summary\">"
       "<span class=\"logend\"><b>End</b>: A</span><br /></span><br />\r\n</div>\r\n"
       "<!-- END LOG 20250102 \"{A}\" #5 -->"},
      {"characters of more than one byte before the looks", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80 "
                                                            "<b>bold</b><br />"},
      {"a long day read in pieces", longDay},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<QTextDocument> printed(NewLogDocument(QFont()));
    QTextCursor cursor(printed.get());
    AppendLogPage(cursor, c.Lines);
    std::unique_ptr<TLogPage> page(NewLogPage(c.Lines, QFont()));
    ASSERT_TRUE(page);
    const std::vector<TShownLine> shown = ShownLines(*page);
    ASSERT_EQ(static_cast<int>(shown.size()), printed->blockCount());
    auto line = shown.begin();
    for (QTextBlock block = printed->begin(); block.isValid(); block = block.next(), ++line) {
      SCOPED_TRACE(block.blockNumber());
      ASSERT_EQ(line->Text, block.text());
      EXPECT_EQ(line->Looks, block.layout()->formats());
    }
  }
}

// A long page is told of its progress piece by piece, in order, up to its
// last byte, on the thread that asked for it; ending it after a piece, while
// other threads read the pieces ahead, gives no page.
TEST(LogPage, ALongPagesProgressComesInOrderAndEndsItEarly) {
  QByteArray lines;
  for (int i = 0; i < 20000; ++i)
    lines += QStringLiteral("<span class=\"action\">line %1</span><br />\r\n").arg(i).toUtf8();
  QList<qsizetype> done;
  std::unique_ptr<TLogPage> page(NewLogPage(lines, QFont(), {}, [&](qsizetype Done) {
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    done << Done;
    return true;
  }));
  ASSERT_TRUE(page);
  page->KeepLineCounts();
  EXPECT_EQ(page->lineCount(), 20000);
  ASSERT_GT(done.size(), 4);
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  EXPECT_EQ(done.last(), lines.size());
  for (const qsizetype stop : {qsizetype(1), qsizetype(3)}) {
    qsizetype calls = 0;
    EXPECT_EQ(NewLogPage(lines, QFont(), {}, [&](qsizetype) { return ++calls < stop; }), nullptr);
    EXPECT_EQ(calls, stop);
  }
}

} // namespace
