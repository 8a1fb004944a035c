// The options' e-mail page: the report by mail and the way to the mail
// sender's own settings.
#include "controls/kv_html_label.h"
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsParts;

QWidget *TOptionsMailPage::Build() {
  Page = OptionsParts::Page("TabSheet5");
  GroupBox2 = Group(Page, "GroupBox2");
  Box(GroupBox2)->addWidget(StaticText1 = Text(GroupBox2, "StaticText1"));
  Box(GroupBox2)->addWidget(CheckBox10 = Named<QCheckBox>(GroupBox2, "CheckBox10"));
  KvHTMLLabel6 = Html(GroupBox2, "KvHTMLLabel6");
  KvHTMLLabel6->setCursor(Qt::PointingHandCursor);
  Box(GroupBox2)->addWidget(KvHTMLLabel6);
  Box(GroupBox2)->addWidget(KvHTMLLabel7 = Html(GroupBox2, "KvHTMLLabel7"));
  Box(Page)->addWidget(GroupBox2);
  return Page;
}

void TOptionsMailPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet5);
  GroupBox2->setTitle(t->GroupBox2);
  StaticText1->setText(t->StaticText1);
  CheckBox10->setText(t->CheckBox10);
  KvHTMLLabel6->SetCaption(t->KvHTMLLabel6);
  KvHTMLLabel7->SetCaption(MarkedText(QStringLiteral("$000000DF"), t->ErrorWord, t->KvHTMLLabel7));
}
