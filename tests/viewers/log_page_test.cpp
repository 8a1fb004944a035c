// A page made from run-log markup, as a table: the lines' texts (entities,
// blanks, comments, line breaks, elements that show nothing) and the looks
// of their parts (bold, colours made readable, small text); each line read
// on its own, as the view reads the lines it shows, is the line the one pass
// of a print reads.
#include "viewers/log_page.h"

#include "ui/colour_contrast.h"

#include <QFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList Texts(const QByteArray &Markup) {
  const std::shared_ptr<const TLogPage> page = TLogPage::Make(Markup);
  QStringList texts;
  for (qsizetype i = 0; i < page->Count(); ++i)
    texts << page->Text(i);
  return texts;
}

TEST(LogPage, TheMarkupOfARunLogBecomesItsLines) {
  const struct {
    const char *Name;
    QByteArray Markup;
    QStringList Texts;
  } cases[] = {
      {"entities",
       "<span class=\"action\">a&nbsp;&amp;&lt;b&gt; &raquo; &quot;c&quot; &#65;&#x42;</span><br "
       "/>",
       {QString::fromUtf8("a\u00A0&<b> \u00BB \"c\" AB")}},
      {"blanks and tabs in a line show as written, none at its ends; a line end is one blank",
       "<b>  x \t y\r\n\r\nz\r\n  w  </b>  <br/>",
       {"x \t y z   w"}},
      {"a file name's runs of blanks and tabs",
       "<span class=\"action\">12:00:01 | Copied: /s/a  b\t\tc.txt  =>  /d/a  b\t\tc.txt</span>"
       "<br />",
       {"12:00:01 | Copied: /s/a  b\t\tc.txt  =>  /d/a  b\t\tc.txt"}},
      {"a run's first lines are one line",
       "<!-- START LOG 20250102 \"{A}\" #5 -->\r\n<div style=\"white-space:nowrap;\">\r\n"
       "<span class=\"summary\">Start: A</span><br />",
       {"Start: A"}},
      {"the end line's two breaks and the run's closing lines, which show nothing",
       "<span class=\"summary\">End: A</span><br /></span><br />\r\n</div>\r\n"
       "<!-- END LOG 20250102 \"{A}\" #5 -->",
       {"End: A", ""}},
      {"pictures, links and style sheets show their text only",
       "<link rel=\"stylesheet\" href=\"file:///s.css\" /><img src=\"file:///p.png\"> picture "
       "<a href=\"file:///t.html\">link</a><BR>",
       {"picture link"}},
      {"a separator written as an entity or a character stays in its line",
       QString::fromUtf8("x&#8233;y\u2029z<br />").toUtf8(),
       {"x&#8233;y z"}},
      {"text after the last break is a line of its own", "one<br />two", {"one", "two"}},
      {"an unclosed tag and a lone ampersand are text", "a & b < c<br />", {"a & b < c"}},
      {"a break inside a comment or a closing break ends no line",
       "a<!-- <br /> -->b</br>c<br />d<br>",
       {"abc", "d"}},
      {"an unclosed comment hides the rest", "a<br />b<!-- c<br />d<br />", {"a", "b"}},
      {"an unclosed tag hides no break before it",
       "a<br />b <span class=\"x\"<br",
       {"a", "b <span class=\"x\"<br"}},
      {"a break named in capitals, with a blank or a line separator",
       QString::fromUtf8("a<BR >b<bR\u2028/>c<br\tclass=\"x\">d").toUtf8(),
       {"a", "b", "c", "d"}},
      {"a letter of another script opens a tag, a digit does not",
       QString::fromUtf8("a<\u00FCber>b<br /><1>c<br />").toUtf8(),
       {"ab", "<1>c"}},
      {"nothing", "", {}},
      {"nothing but markup", "</div>\r\n<!-- END LOG -->\r\n", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Texts(c.Markup), c.Texts);
  }
}

TEST(LogPage, TheLooksOfTheMarkupAreTheLinesFormats) {
  // The engine's red error tag, bold, then plain text with a small hint.
  const std::shared_ptr<const TLogPage> page =
      TLogPage::Make("<span style=\"color:#FF0000;\"><b>[Error]</b></span> lost "
                     "<i><small>hint</small></i><br />"
                     "<span style=\"background-color:#FFDD81;\"><b>End</b></span><br />");
  ASSERT_EQ(page->Count(), 2);
  TLogLooks looks(QFont{}, TLogPageLook{});
  const TLogLine error = page->Line(0, looks);
  EXPECT_EQ(error.Text, "[Error] lost hint");
  ASSERT_EQ(error.Looks.size(), 2);
  EXPECT_EQ(error.Looks[0].start, 0);
  EXPECT_EQ(error.Looks[0].length, 7);
  EXPECT_EQ(error.Looks[0].format.fontWeight(), QFont::Bold);
  const QColor red = error.Looks[0].format.foreground().color();
  EXPECT_GT(red.red(), red.green());
  EXPECT_GE(ContrastRatio(red, Qt::white), ReadableContrast) << "made readable on the page";
  EXPECT_EQ(error.Looks[1].start, 13);
  EXPECT_EQ(error.Looks[1].length, 4);
  EXPECT_TRUE(error.Looks[1].format.fontItalic());
  EXPECT_LT(error.Looks[1].format.fontPointSize(), QFont().pointSizeF());

  const TLogLine end = page->Line(1, looks);
  ASSERT_EQ(end.Looks.size(), 1);
  EXPECT_EQ(end.Looks[0].format.background().color(), QColor(0xFF, 0xDD, 0x81));
  EXPECT_EQ(end.Looks[0].format.fontWeight(), QFont::Bold);

  // On a dark page the red moves towards the page's text until it reads.
  TLogPageLook dark;
  dark.Background = QColor(0x20, 0x20, 0x20);
  dark.Text = QColor(0xE0, 0xE0, 0xE0);
  TLogLooks darkLooks(QFont(), dark);
  const QColor onDark = page->Line(0, darkLooks).Looks[0].format.foreground().color();
  EXPECT_GE(ContrastRatio(onDark, dark.Background), ReadableContrast);
}

// A line read on its own, from where the page noted that its markup starts
// and which elements are open there, is the line a pass over the whole page
// reads, with the same looks: also one that starts inside an element opened
// on the line before, and lines of many bytes.
TEST(LogPage, EachLineReadOnItsOwnIsTheLineOfAPassOverThePage) {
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
      {"elements closed out of order, unknown ones, one closed that was never open",
       "<b><i>a<br />b</b>c<br /></i>d<br /><!DOCTYPE x><u>e<br /></span>f</U><br />g"},
      {"names of another script",
       QString::fromUtf8("<\u00FCb style=\"color:#0000FF\">a<br />b</\u00DCB>c<br />").toUtf8()},
      {"a run's lines, an empty line among them",
       "<!-- START LOG 20250102 \"{A}\" #5 -->\r\n<div style=\"white-space:nowrap;\">\r\n"
       "<span class=\"summary\">Start: <b>A</b></span><br />\r\n<span class=\"summary\">"
       "<span class=\"logend\"><b>End</b>: A</span><br /></span><br />\r\n</div>\r\n"
       "<!-- END LOG 20250102 \"{A}\" #5 -->"},
      {"characters of more than one byte before the looks", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80 "
                                                            "<b>bold</b><br />"},
      {"a long day", longDay},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::shared_ptr<const TLogPage> page = TLogPage::Make(c.Lines);
    ASSERT_TRUE(page);
    TLogLooks looks(QFont{}, TLogPageLook{});
    const QList<TLogLine> pass = page->Lines(0, page->Count(), looks);
    ASSERT_EQ(pass.size(), page->Count()) << "the lines the page found are the lines it reads";
    for (qsizetype i = 0; i < page->Count(); ++i) {
      SCOPED_TRACE(i);
      TLogLooks own(QFont{}, TLogPageLook{});
      const TLogLine line = page->Line(i, own);
      ASSERT_EQ(line.Text, pass[i].Text);
      EXPECT_EQ(line.Looks, pass[i].Looks);
      EXPECT_EQ(page->Text(i), line.Text);
    }
  }
}

// A long page is told of its progress now and then, in order, up to its
// last byte; ending it gives no page.
TEST(LogPage, ALongPagesProgressComesInOrderAndEndsItEarly) {
  QByteArray lines;
  for (int i = 0; i < 100000; ++i)
    lines += QStringLiteral("<span class=\"action\">line %1</span><br />\r\n").arg(i).toUtf8();
  QList<qsizetype> done;
  const std::shared_ptr<const TLogPage> page = TLogPage::Make(lines, [&](qsizetype Done) {
    done << Done;
    return true;
  });
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Count(), 100000);
  EXPECT_EQ(page->Text(99999), "line 99999");
  ASSERT_GT(done.size(), 2);
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  EXPECT_EQ(done.last(), lines.size());
  for (const qsizetype stop : {qsizetype(1), qsizetype(3)}) {
    qsizetype calls = 0;
    EXPECT_EQ(TLogPage::Make(lines, [&](qsizetype) { return ++calls < stop; }), nullptr);
    EXPECT_EQ(calls, stop);
  }
}

} // namespace
