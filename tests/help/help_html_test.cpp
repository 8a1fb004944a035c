// Search and highlighting see only a page's text: never tag names,
// attribute values or embedded images. The copy links are numbered and keep
// the visible text of each link.
#include "help/help_html.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kOpen = QStringLiteral("<span class=\"highlight-frame\">");
const QString kClose = QStringLiteral("</span>");

QString Marked(const QString &Text) {
  return kOpen + Text + kClose;
}

// The page without the highlight spans: what highlighting must give back.
QString Unmarked(QString Html) {
  Html.remove(kOpen);
  Html.remove(kClose);
  return Html;
}

const QString kImagePage = QStringLiteral(
    "<h2>Archive</h2><p class=\"pre\">Zip or 7z: <a href=\"#loadHelpPage=zip_page\" "
    "title=\"a zip page\">see zip</a></p>"
    "<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR"
    "42mNkaAAAAAQAAZpaTTQAAAAASUVORK5CYII=\" alt=\"zip\" />"
    "<!-- zip comment --><style>p.zip { color: red }</style>");

TEST(HelpHtmlTest, SearchFindsTextOnly) {
  const struct {
    const char *Html;
    const char *Term;
    bool Found;
  } cases[] = {
      {"<p>Mirror copy</p>", "MIRROR", true},
      {"<p>Mirror copy</p>", "mirror copy", true},
      // Tag names, attributes, images, comments and style sheets are no text.
      {"<p class=\"mirror\">x</p>", "mirror", false},
      {"<table><tr><td>x</td></tr></table>", "table", false},
      {"<img src=\"data:image/png;base64,QUJDZGVm\" />", "QUJD", false},
      {"<a href=\"#copy=\" title=\"t > u\">x</a>", "u", false},
      {"<!-- hidden --><p>x</p>", "hidden", false},
      {"<style>.x { color: red }</style><p>y</p>", "color", false},
      // Character references count as the characters they stand for.
      {"<p>a &lt;b&gt; &amp; c</p>", "<b> & c", true},
      {"<p>a&nbsp;b</p>", "a b", true},
      {"<p>A &amp; B</p>", "amp", false},
      // Blanks fold as a browser folds them; inline tags do not split words.
      {"<p>Command\r\n   line</p>", "command line", true},
      {"<p><b>Com</b>mand</p>", "command", true},
      // A block boundary does.
      {"<p>end</p><p>start</p>", "endstart", false},
      {"<p>x</p>", "", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(HtmlTextContains(c.Html, c.Term), c.Found) << c.Html << " / " << c.Term;
}

TEST(HelpHtmlTest, HighlightingWrapsTheFoundTextAndLeavesTheMarkup) {
  const struct {
    const char *Html;
    const char *Term;
    QString Result;
  } cases[] = {
      {"<p>Zip and zip</p>", "ZIP", "<p>" + Marked("Zip") + " and " + Marked("zip") + "</p>"},
      {"<p class=\"a\">a</p>", "a", "<p class=\"a\">" + Marked("a") + "</p>"},
      {"<p>a &amp; b</p>", "&", "<p>a " + Marked("&amp;") + " b</p>"},
      {"<p>x <b>Com</b>mand</p>", "command",
       "<p>x <b>" + Marked("Com") + "</b>" + Marked("mand") + "</p>"},
      {"<p>zip</p>", "  ", "<p>zip</p>"},
      {"<p>none</p>", "zip", "<p>none</p>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(HighlightHtmlText(c.Html, c.Term), c.Result) << c.Html << " / " << c.Term;
}

TEST(HelpHtmlTest, HighlightingNeverChangesTheMarkupOfAPage) {
  for (const char *term : {"a", "zip", "ZIP", "p", "src", "image", "png", "class", "loadHelpPage",
                           "e", "<", "=", "color", "base64"}) {
    const QString highlighted = HighlightHtmlText(kImagePage, term);
    EXPECT_EQ(Unmarked(highlighted), kImagePage) << term;
    // Every wrap opens and closes inside the text between two tags.
    static const QRegularExpression insideTag(
        QStringLiteral("<[^<>]*<span class=\"highlight-frame\">"));
    EXPECT_FALSE(highlighted.contains(insideTag)) << term;
    EXPECT_EQ(highlighted.count(kOpen), highlighted.count(kClose)) << term;
  }
  EXPECT_EQ(HighlightHtmlText(kImagePage, "zip").count(kOpen), 2) << "Zip, zip";
}

TEST(HelpHtmlTest, CopyLinksAreNumberedAndKeepTheirText) {
  const QString page =
      QStringLiteral("<p><a href=\"#copy=\">kovra -runprofile &quot;Daily backup&quot;</a> or "
                     "<a href=\"#loadHelpPage=x\">a page</a>, "
                     "<a class=\"t\" href='#copy=old'>{yyyy}</a>, "
                     "<a href=\"https://example.org/#copy=\">web</a>, "
                     "<A HREF=\"#copy=\"><b>kovra</b>\n   -exit</A></p>");
  const TCopyLinks links = NumberCopyLinks(page);
  EXPECT_EQ(links.Texts,
            (QStringList{"kovra -runprofile \"Daily backup\"", "{yyyy}", "kovra -exit"}));
  EXPECT_EQ(links.Html, QString(page)
                            .replace("href=\"#copy=\">kovra -run", "href=\"#copy=0\">kovra -run")
                            .replace("href='#copy=old'", "href='#copy=1'")
                            .replace("HREF=\"#copy=\"", "HREF=\"#copy=2\""));
  // Highlighting afterwards keeps the numbers: it never touches attributes.
  const QString highlighted = HighlightHtmlText(links.Html, "kovra");
  EXPECT_EQ(highlighted.count(kOpen), 2);
  EXPECT_EQ(Unmarked(highlighted), links.Html);
}

} // namespace
