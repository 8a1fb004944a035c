// The options' update page: the automatic check and its interval, the
// confirmation, the architecture and the update channel.
#include "language/accessible_strings.h"
#include "language/general_strings.h"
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
#include <QLineEdit>
#include <QVBoxLayout>

using namespace OptionsParts;

// Build makes the two groups and leaves both lists empty. ApplyCaptions must follow it, and does
// more than set texts: it fills the lists with translated entries, quotes one check box in
// another's explanation and names the lists for screen readers. Some of its steps therefore depend
// on the order they run in.
QWidget *TOptionsUpdatePage::Build() {
  Page = OptionsParts::Page("TabSheet6");
  GroupBox10 = Group(Page, "GroupBox10");
  Box(GroupBox10)->addWidget(Label20 = Text(GroupBox10, "Label20"));
  // The check box's text is the start of a sentence that goes on through the number edit and ends
  // in CheckBox17After.
  CheckBox17 = Named<QCheckBox>(GroupBox10, "CheckBox17");
  Edit9 = NumberEdit(GroupBox10, "Edit9", 3);
  CheckBox17After = Word(GroupBox10, "CheckBox17After");
  Box(GroupBox10)->addLayout(Row({CheckBox17, Edit9, CheckBox17After}));
  Box(GroupBox10)->addWidget(CheckBox21 = Named<QCheckBox>(GroupBox10, "CheckBox21"));
  Box(Page)->addWidget(GroupBox10);
  GroupBox11 = Group(Page, "GroupBox11");
  Box(GroupBox11)->addWidget(CheckBox19 = Named<QCheckBox>(GroupBox11, "CheckBox19"));
  Box(GroupBox11)->addWidget(Label23 = Text(GroupBox11, "Label23"));
  Box(GroupBox11)->addWidget(Label2 = Text(GroupBox11, "Label2"));
  ComboBox5 = List(GroupBox11, "ComboBox5");
  Box(GroupBox11)->addLayout(Row({ComboBox5}));
  ComboBox8 = List(GroupBox11, "ComboBox8");
  Box(GroupBox11)->addLayout(Row({ComboBox8}));
  Box(GroupBox11)->addWidget(Label26 = Text(GroupBox11, "Label26"));
  Box(Page)->addWidget(GroupBox11);
  return Page;
}

void TOptionsUpdatePage::ApplyCaptions(bool Is64BitSystem) {
  const auto t = FormOptionsStrings();
  const auto general = GeneralStrings();
  SetControlCaption(Page, t->TabSheet6);
  GroupBox10->setTitle(t->GroupBox10);
  Label20->setText(t->Label20);
  CheckBox17->setText(t->CheckBox17);
  CheckBox17After->setText(t->CheckBox17After);
  // This has to come before Label23 is set, which reads the text back from the check box. Set
  // later, the quote would be empty on the first call and in the former language after a change of
  // it.
  CheckBox21->setText(t->CheckBox21);
  GroupBox11->setTitle(t->GroupBox11);
  CheckBox19->setText(t->CheckBox19);
  // The option it overrides is quoted as its check box now reads.
  Label23->setText(t->Label23 + QLatin1Char('"') + CheckBox21->text() + QStringLiteral("\"."));
  // The language's entries are copied into a QStringList in their own order, so that order decides
  // which entry stands where.
  FillItems(ComboBox5,
            QStringList(general->ArchitectureList.begin(), general->ArchitectureList.end()));
  // On a system that is not 64-bit Label2 is not touched here and keeps whatever text it has.
  if (Is64BitSystem)
    Label2->setText(t->Label2);
  FillItems(ComboBox8,
            QStringList(general->UpdateChannelList.begin(), general->UpdateChannelList.end()));
  Label26->setText(t->Label26);
  // Each list is read out by a short name, its explanation after it.
  const auto names = AccessibleStrings();
  // Label2 and Label26 are passed as the explanations, so this comes after their texts have been
  // set.
  NameBriefly(ComboBox5, names->UpdateArchitecture, Label2);
  NameBriefly(ComboBox8, names->UpdateChannel, Label26);
}
