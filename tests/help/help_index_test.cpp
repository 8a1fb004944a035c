// The index grammar as a table of entries, and the page assembly's order of
// replacements.
#include "help/help_index.h"
#include "help_test_support.h"

#include <gtest/gtest.h>

namespace {

// One node as a line: kind letter (G group, N plain node), title, tags,
// page identifier, whether it has a page, and its children after ">".
QString Describe(const QList<THelpNode> &Nodes) {
  QStringList parts;
  for (const THelpNode &node : Nodes) {
    const TTreeData &d = node.Data;
    QString text =
        QStringLiteral("%1:%2|%3|%4|%5")
            .arg(d.IsGroup && d.ShowAsGroup ? "G" : (d.IsGroup || d.ShowAsGroup ? "?" : "N"),
                 d.Title, d.Tags, d.PageId, d.Html.isEmpty() ? "-" : "html");
    if (!node.Children.isEmpty())
      text += QStringLiteral(">[") + Describe(node.Children) + QStringLiteral("]");
    parts << text;
  }
  return parts.join(QStringLiteral(" "));
}

TEST(HelpIndexTest, EntriesAsTheGrammarSaysTheyAre) {
  const THelpTextLoader load = TableLoader({{"EN_a", "<p>A</p>"}, {"EN_b", "<p>B</p>"}});
  const struct {
    const char *Index;
    const char *Nodes;
  } cases[] = {
      // Groups and their pages; blanks around entries and fields vanish.
      {"HEADER|First|res:; - | A page | tags:x/y | res:a ;", "G:First|||->[N:A page|x/y|a|html]"},
      // "HEADER" in field 2 with "-" in field 1: the title is field 3.
      {"-|HEADER|Second|res:;-|P|tags:t|res:b;", "G:Second|||->[N:P|t|b|html]"},
      // Pages go under the most recent group.
      {"HEADER|G1|res:;-|P1|tags:|res:a;HEADER|G2|red:;-|P2|tags:|res:b;",
       "G:G1|||->[N:P1||a|html] G:G2|||->[N:P2||b|html]"},
      // A separator stands at the top level, even after a group.
      {"HEADER|G|res:;--|Line;-|P|tags:t|res:a;", "G:G|||->[N:P|t|a|html] N:Line|||-"},
      // Comments and empty entries are skipped; other kinds make nothing.
      {"// a comment;;  ;x|Other|tags:t|res:a;HEADER|G|res:;", "G:G|||-"},
      // A three-field page: tags, but no page.
      {"HEADER|G|res:;-|Three|tags:t;", "G:G|||->[N:Three|t||-]"},
      // Swapped parts: neither counts.
      {"HEADER|G|res:;-|Swapped|res:a|tags:t;", "G:G|||->[N:Swapped|||-]"},
      // Parts with more than one ":" or another name are rejected.
      {"HEADER|G|res:;-|P|tags:a:b|res:a:b;", "G:G|||->[N:P|||-]"},
      {"HEADER|G|res:;-|P|tag:a|resource:a;", "G:G|||->[N:P|||-]"},
      // A page whose resource is missing keeps its identifier, without HTML.
      {"HEADER|G|res:;-|Missing|tags:m|res:nothing;", "G:G|||->[N:Missing|m|nothing|-]"},
      // Exact case: "header" is no group, "Res:" no resource part.
      {"header|G|res:;-|P|tags:t|Res:a;", "N:P|t||-"},
      // A page before any group stands at the top level.
      {"-|Early|tags:e|res:a;HEADER|G|res:;", "N:Early|e|a|html G:G|||-"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Describe(ReadHelpIndex(c.Index, "EN", load)), c.Nodes) << c.Index;
}

TEST(HelpIndexTest, PagesComeFromTheLanguagesResources) {
  QStringList asked;
  const THelpTextLoader load = [&asked](const QString &Name) {
    asked << Name;
    return QStringLiteral("<p>x</p>");
  };
  ReadHelpIndex("HEADER|G|res:;-|P|tags:t|res:my_page;", "EN", load);
  EXPECT_EQ(asked, QStringList{"EN_my_page"});
}

TEST(HelpPageAssemblyTest, StyleFirstThenContentThenFooter) {
  const THelpTextLoader load = TableLoader(FrameResources());
  EXPECT_EQ(AssembleHelpPage("<p>c</p>", "EN", load),
            "<html><style>css</style><body><p>c</p>|footer</body></html>");
  // A page holding the placeholders: the style sheet was put in before the
  // content arrived, the footer after.
  EXPECT_EQ(AssembleHelpPage("%%CSS_INSERT%% %%FOOTER_INSERT%%", "EN", load),
            "<html><style>css</style><body>%%CSS_INSERT%% footer|footer</body></html>");
  // A missing page still gives the frame.
  EXPECT_EQ(AssembleHelpPage(QString(), "EN", load),
            "<html><style>css</style><body>|footer</body></html>");
}

} // namespace
