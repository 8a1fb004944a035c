// The options' file processing page: the temporary folder and the progress
// shown during a run.
#include "controls/kv_html_label.h"
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "shared/gui/accessible_names.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsParts;

QWidget *TOptionsFileProcessingPage::Build() {
  Page = OptionsParts::Page("TabSheet4");
  GroupBox6 = Group(Page, "GroupBox6");
  Box(GroupBox6)->addWidget(CheckBox7 = Named<QCheckBox>(GroupBox6, "CheckBox7"));
  Box(GroupBox6)->addWidget(CheckBox9 = Named<QCheckBox>(GroupBox6, "CheckBox9"));
  Label30 = Word(GroupBox6, "Label30");
  ComboBox7 = List(GroupBox6, "ComboBox7");
  Box(GroupBox6)->addLayout(Row({Label30, ComboBox7}));
  Box(Page)->addWidget(GroupBox6);
  Box(Page)->addWidget(KvHTMLLabel3 = Html(Page, "KvHTMLLabel3"));
  GroupBox3 = Group(Page, "GroupBox3");
  Box(GroupBox3)->addWidget(CheckBox2 = Named<QCheckBox>(GroupBox3, "CheckBox2"));
  Box(GroupBox3)->addWidget(Label5 = Text(GroupBox3, "Label5"));
  Box(GroupBox3)->addWidget(Label27 = Word(GroupBox3, "Label27"));
  ComboBox6 = List(GroupBox3, "ComboBox6");
  Box(GroupBox3)->addLayout(Row({ComboBox6}));
  Box(GroupBox3)->addWidget(CheckBox24 = Named<QCheckBox>(GroupBox3, "CheckBox24"));
  Box(GroupBox3)->addWidget(Label28 = Word(GroupBox3, "Label28"));
  Box(Page)->addWidget(GroupBox3);
  return Page;
}

void TOptionsFileProcessingPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet4);
  GroupBox6->setTitle(t->GroupBox6);
  CheckBox7->setText(t->CheckBox7);
  CheckBox9->setText(t->CheckBox9);
  Label30->setText(t->Label30);
  FillItems(ComboBox7, QStringList(t->ComboBox7.begin(), t->ComboBox7.end()));
  KvHTMLLabel3->SetCaption(MarkedText(AdviceColour(), t->AdviceWord, t->KvHTMLLabel3));
  GroupBox3->setTitle(t->GroupBox3);
  CheckBox2->setText(t->CheckBox2);
  Label5->setText(t->Label5);
  Label27->setText(t->Label27);
  FillItems(ComboBox6, QStringList(t->ComboBox6.begin(), t->ComboBox6.end()));
  CheckBox24->setText(t->CheckBox24);
  Label28->setText(t->Label28);
  NameByCaption(ComboBox6, Label27);
}
