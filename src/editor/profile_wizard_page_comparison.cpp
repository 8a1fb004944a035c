// The wizard's fifth step: how the files of both sides are compared.
#include "controls/kv_html_label.h"
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/accessible_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/profile_settings_strings.h"
#include "shared/gui/accessible_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Lays out the comparison page and words it in two passes. Build makes the controls under their
// object names and stacks them in the page's group box, and ApplyCaptions then gives them their
// texts and fills the three lists. Build must run first, because ApplyCaptions works through the
// pointers it stores. ApplyCaptions can run again after a language switch: the lists are refilled
// by index, so a chosen method stays chosen under its new name.
QWidget *TWizardComparisonPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox8 = MainGroup(Page, "GroupBox8", l);
  Label7 = Add(l, NamedLabel(Page, "Label7"));
  ComboBox4 = Add(l, Named<QComboBox>(Page, "ComboBox4"));
  // The text of this label isn't among the captions ApplyCaptions sets.
  Label45 = Add(l, NamedLabel(Page, "Label45"));
  QHBoxLayout *logic = Row(l);
  Label4 = Add(logic, NamedLabel(Page, "Label4"));
  ComboBox7 = Add(logic, Named<QComboBox>(Page, "ComboBox7"));
  ComboBox6 = Named<QComboBox>(Page, "ComboBox6");
  // Added directly rather than through Add, which passes no stretch: the second method takes the
  // width that Label4 and the operator list leave over.
  logic->addWidget(ComboBox6, 1);
  l->addSpacing(15);
  CheckBox25 = Add(l, Named<QCheckBox>(Page, "CheckBox25"));
  CheckBox27 = Add(l, Named<QCheckBox>(Page, "CheckBox27"));
  CheckBox28 = Add(l, Named<QCheckBox>(Page, "CheckBox28"));
  StaticText5 = Add(l, NamedLabel(Page, "StaticText5"));
  CheckBox5 = Add(l, Named<QCheckBox>(Page, "CheckBox5"));
  KvHTMLLabel2 = Add(l, Named<TKvHTMLLabel>(Page, "KvHTMLLabel2"));
  Label31 = Add(l, NamedLabel(Page, "Label31"));
  l->addStretch(1);
  return Page;
}

void TWizardComparisonPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto tables = GeneralTables();
  // The casts give both pointers one type, without which the braced list couldn't be looped over.
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox8)})
    SetControlCaption(caption, t->TabSheet9);
  Label7->setText(t->Label7);
  Label4->setText(t->Label4);
  // Both method lists are filled from this one list, so an index means the same method in
  // ComboBox4 and ComboBox6.
  const QStringList methods(tables->ComparisonMethodNames.begin(),
                            tables->ComparisonMethodNames.end());
  RefillKeepingChoice(ComboBox4, methods);
  RefillKeepingChoice(ComboBox6, methods);
  // Just the first two operator words are offered, so the index here is 0, 1, or -1 for no choice.
  RefillKeepingChoice(ComboBox7,
                      {tables->LogicalOperatorWords[0], tables->LogicalOperatorWords[1]});
  CheckBox25->setText(t->CheckBox25);
  CheckBox27->setText(t->CheckBox27);
  CheckBox28->setText(t->CheckBox28);
  StaticText5->setText(t->StaticText5);
  CheckBox5->setText(t->CheckBox5);
  KvHTMLLabel2->SetCaption(t->KvHTMLLabel2);
  Label31->setText(t->Label31);
  // The first method is the page's own choice, under its heading.
  ComboBox4->setAccessibleName(t->TabSheet9);
  NameByCaption(ComboBox7, Label4);
  // The second method has no label of its own in the row, so its accessible name comes from a
  // separate string.
  ComboBox6->setAccessibleName(AccessibleStrings()->SecondComparison);
}
