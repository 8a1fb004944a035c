// The options' summer/winter time page: the comparison and the shift in
// hours, minutes and seconds.
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsParts;

// Build makes the comparison list and three number lists and fills them at once, since signs and
// numbers need no translation. ApplyCaptions runs after it and sets only the words around them, so
// the lists keep their entries and their selection when the language changes.
QWidget *TOptionsTimeShiftPage::Build() {
  Page = OptionsParts::Page("TabSheet10");
  GroupBox16 = Group(Page, "GroupBox16");
  Box(GroupBox16)->addWidget(Label19 = Text(GroupBox16, "Label19"));
  ComboBox1 = List(GroupBox16, "ComboBox1");
  ComboBox1->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("=")});
  Label25 = Word(GroupBox16, "Label25");
  Box(GroupBox16)->addLayout(Row({Label25, ComboBox1}));
  ComboBox9 = List(GroupBox16, "ComboBox9");
  ComboBox10 = List(GroupBox16, "ComboBox10");
  ComboBox11 = List(GroupBox16, "ComboBox11");
  // The empty entry at index 0 makes each number's index equal to the number itself: 48 stands at
  // index 48 of ComboBox9, which thus has 49 entries, and the other two have 61.
  for (auto [combo, last] : {std::pair{ComboBox9, 48}, {ComboBox10, 60}, {ComboBox11, 60}}) {
    combo->addItem(QString());
    for (int n = 1; n <= last; ++n)
      combo->addItem(QString::number(n));
  }
  Label47 = Word(GroupBox16, "Label47");
  Label48 = Word(GroupBox16, "Label48");
  Label49 = Word(GroupBox16, "Label49");
  Box(GroupBox16)->addLayout(Row({Label47, ComboBox9, Label48, ComboBox10, Label49, ComboBox11}));
  Box(Page)->addWidget(GroupBox16);
  return Page;
}

void TOptionsTimeShiftPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet10);
  GroupBox16->setTitle(t->GroupBox16);
  Label19->setText(t->Label19);
  Label25->setText(t->Label25);
  // The unit words come from UnitLabel and not from this form's strings.
  Label47->setText(UnitLabel(6));
  Label48->setText(UnitLabel(4));
  Label49->setText(UnitLabel(2));
}
