// The options' performance page: several threads and their number, and the
// minimum volume copied by one.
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

// Build makes the page's controls, keeps each pointer in a member and stacks the group under the
// advice label. ApplyCaptions then writes the current language's texts into those same controls.
// Build has to run first, because the members are null until then and ApplyCaptions dereferences
// them unchecked.
QWidget *TOptionsPerformancePage::Build() {
  Page = OptionsParts::Page("TabSheet2");
  Box(Page)->addWidget(KvHTMLLabel2 = Html(Page, "KvHTMLLabel2"));
  GroupBox9 = Group(Page, "GroupBox9");
  Box(GroupBox9)->addWidget(CheckBox12 = Named<QCheckBox>(GroupBox9, "CheckBox12"));
  Box(GroupBox9)->addWidget(Label14 = Text(GroupBox9, "Label14"));
  Label15 = Word(GroupBox9, "Label15");
  Edit7 = NumberEdit(GroupBox9, "Edit7", 2);
  Box(GroupBox9)->addLayout(Row({Label15, Edit7}));
  Label16 = Word(GroupBox9, "Label16");
  Edit8 = NumberEdit(GroupBox9, "Edit8", 6);
  // The words behind the number need a label of their own, so this row has three parts where the
  // one above has two.
  Label16After = Word(GroupBox9, "Label16After");
  Box(GroupBox9)->addLayout(Row({Label16, Edit8, Label16After}));
  Box(Page)->addWidget(GroupBox9);
  return Page;
}

void TOptionsPerformancePage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet2);
  // This caption is put together from two strings, the advice word and the label's own text. The
  // colour is asked for anew on each call.
  KvHTMLLabel2->SetCaption(MarkedText(AdviceColour(), t->AdviceWord, t->KvHTMLLabel2));
  GroupBox9->setTitle(t->GroupBox9);
  CheckBox12->setText(t->CheckBox12);
  Label14->setText(t->Label14);
  Label15->setText(t->Label15);
  Label16->setText(t->Label16);
  Label16After->setText(t->Label16After);
}
