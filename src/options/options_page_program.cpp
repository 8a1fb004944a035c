// The options' program page: the start with the desktop session and its
// waits, and the program's behaviour.
#include "controls/kv_html_label.h"
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace OptionsParts;

// Build makes two groups, one above the other, each mixing plain check boxes with rows that have a
// number edit inside a sentence. The check boxes are made from local tables that store them in the
// members. ApplyCaptions runs after Build and gives the check boxes of both groups their texts
// from one table, and the labels and group titles theirs one by one.
QWidget *TOptionsProgramPage::Build() {
  Page = OptionsParts::Page("TabSheet3");
  GroupBox14 = Group(Page, "GroupBox14");
  // Addresses of members, for the loop to store the new check boxes through; the members
  // themselves are still null.
  const std::pair<QCheckBox **, const char *> start[] = {
      {&CheckBox3, "CheckBox3"}, {&CheckBox4, "CheckBox4"}, {&CheckBox32, "CheckBox32"}};
  for (const auto &[check, name] : start)
    Box(GroupBox14)->addWidget(*check = Named<QCheckBox>(GroupBox14, name));
  // The sentence is cut in two around its number, and each half is a string of its own in the
  // translation.
  Label44 = Word(GroupBox14, "Label44");
  Edit11 = NumberEdit(GroupBox14, "Edit11", 4);
  Label44After = Word(GroupBox14, "Label44After");
  Box(GroupBox14)->addLayout(Row({Label44, Edit11, Label44After}));
  Label6 = Word(GroupBox14, "Label6");
  Edit12 = NumberEdit(GroupBox14, "Edit12", 4);
  Label6After = Word(GroupBox14, "Label6After");
  Box(GroupBox14)->addLayout(Row({Label6, Edit12, Label6After}));
  Box(GroupBox14)->addWidget(KvHTMLLabel1 = Html(GroupBox14, "KvHTMLLabel1"));
  Box(Page)->addWidget(GroupBox14);

  GroupBox4 = Group(Page, "GroupBox4");
  // The check boxes of this group are split over two tables because the row of CheckBox22 stands
  // between them. An entry moved from this table to the last one moves below that row.
  const std::pair<QCheckBox **, const char *> behaviour[] = {
      {&CheckBox5, "CheckBox5"}, {&CheckBox35, "CheckBox35"}, {&CheckBox36, "CheckBox36"},
      {&CheckBox6, "CheckBox6"}, {&CheckBox1, "CheckBox1"},   {&CheckBox13, "CheckBox13"}};
  for (const auto &[check, name] : behaviour)
    Box(GroupBox4)->addWidget(*check = Named<QCheckBox>(GroupBox4, name));
  // The check box's own text is the part of the sentence before the number, so it is made apart
  // from the tables and placed in a row with the edit and the rest of the words.
  CheckBox22 = Named<QCheckBox>(GroupBox4, "CheckBox22");
  Edit10 = NumberEdit(GroupBox4, "Edit10", 4);
  CheckBox22After = Word(GroupBox4, "CheckBox22After");
  Box(GroupBox4)->addLayout(Row({CheckBox22, Edit10, CheckBox22After}));
  const std::pair<QCheckBox **, const char *> last[] = {
      {&CheckBox23, "CheckBox23"}, {&CheckBox25, "CheckBox25"}, {&CheckBox31, "CheckBox31"}};
  for (const auto &[check, name] : last)
    Box(GroupBox4)->addWidget(*check = Named<QCheckBox>(GroupBox4, name));
  // A group's place on the page follows from when it is added to the page's layout: this one comes
  // below GroupBox14.
  Box(Page)->addWidget(GroupBox4);
  return Page;
}

void TOptionsProgramPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet3);
  GroupBox14->setTitle(t->GroupBox14);
  // All thirteen check boxes of the page: three from the first group, then six, CheckBox22 and the
  // last three from the second. The order does not matter here, as each entry carries its own
  // text.
  const std::pair<QCheckBox *, QString> checks[] = {
      {CheckBox3, t->CheckBox3},   {CheckBox4, t->CheckBox4},   {CheckBox32, t->CheckBox32},
      {CheckBox5, t->CheckBox5},   {CheckBox35, t->CheckBox35}, {CheckBox36, t->CheckBox36},
      {CheckBox6, t->CheckBox6},   {CheckBox1, t->CheckBox1},   {CheckBox13, t->CheckBox13},
      {CheckBox22, t->CheckBox22}, {CheckBox23, t->CheckBox23}, {CheckBox25, t->CheckBox25},
      {CheckBox31, t->CheckBox31}};
  for (const auto &[check, caption] : checks)
    check->setText(caption);
  Label44->setText(t->Label44);
  Label44After->setText(t->Label44After);
  Label6->setText(t->Label6);
  Label6After->setText(t->Label6After);
  KvHTMLLabel1->SetCaption(MarkedText(AdviceColour(), t->AdviceWord, t->KvHTMLLabel1));
  GroupBox4->setTitle(t->GroupBox4);
  // The rest of CheckBox22's sentence is a QLabel, so it cannot stand in the table of check boxes
  // above.
  CheckBox22After->setText(t->CheckBox22After);
}
