// The wizard's last step: the profile's name with its note, its group, its
// description and priority, and the last options.
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "language/profile_settings_strings.h"
#include "shared/gui/accessible_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Lays out the last page and words it. Build stacks the name edit with its note, a grid of three
// captioned fields and a column of check boxes, and ApplyCaptions sets their texts through the
// pointers Build stored, so Build must come first. The priority list is refilled on each
// ApplyCaptions call, but the group list is not: just its last entry is reworded, and an empty
// list is left alone. Code that fills ComboBox3 must therefore keep the new-group entry last, or a
// real group's name would be overwritten.
QWidget *TWizardCompletionPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox11 = MainGroup(Page, "GroupBox11", l);
  Label28 = Add(l, NamedLabel(Page, "Label28"));
  Edit8 = Named<QLineEdit>(Page, "Edit8");
  // The limit of 64 characters holds for typed text and for text set by code, which Qt cuts at the
  // limit.
  Edit8->setMaxLength(MaxNameLength);
  l->addWidget(Edit8);
  Label35 = Add(l, NoteLabel(QStringLiteral("Label35"), Page));
  // Captions go in column 0 and their fields in column 1, one pair per row, so the fields line up
  // whatever the length of the translated captions.
  auto *grid = new QGridLayout;
  Label29 = NamedLabel(Page, "Label29");
  grid->addWidget(Label29, 0, 0);
  ComboBox3 = Named<QComboBox>(Page, "ComboBox3");
  grid->addWidget(ComboBox3, 0, 1);
  Label30 = NamedLabel(Page, "Label30");
  grid->addWidget(Label30, 1, 0);
  Edit14 = Named<QLineEdit>(Page, "Edit14");
  grid->addWidget(Edit14, 1, 1);
  Label52 = NamedLabel(Page, "Label52");
  grid->addWidget(Label52, 2, 0);
  ComboBox13 = Named<QComboBox>(Page, "ComboBox13");
  grid->addWidget(ComboBox13, 2, 1);
  // Spare width goes to the fields; the caption column stays as wide as its longest text needs.
  grid->setColumnStretch(1, 1);
  l->addLayout(grid);
  CheckBox20 = Named<QCheckBox>(Page, "CheckBox20");
  CheckBox15 = Named<QCheckBox>(Page, "CheckBox15");
  CheckBox21 = Named<QCheckBox>(Page, "CheckBox21");
  CheckBox2 = Named<QCheckBox>(Page, "CheckBox2");
  CheckBox24 = Named<QCheckBox>(Page, "CheckBox24");
  // The order of this list is the order on the page, from top to bottom; it doesn't follow the
  // numbers in the names.
  for (QCheckBox *check : {CheckBox20, CheckBox15, CheckBox21, CheckBox2, CheckBox24})
    l->addWidget(check);
  l->addStretch(1);
  return Page;
}

void TWizardCompletionPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto tables = GeneralTables();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox11)})
    SetControlCaption(caption, t->TabSheet6);
  Label28->setText(t->Label28);
  CheckBox20->setText(t->CheckBox20);
  CheckBox15->setText(t->CheckBox15);
  CheckBox21->setText(t->CheckBox21);
  CheckBox2->setText(t->CheckBox2);
  CheckBox24->setText(t->CheckBox24);
  Label52->setText(t->Label52);
  Label29->setText(t->Label29);
  Label30->setText(t->Label30);
  // The names are tied to the captions after the labels have received their new texts above.
  NameByCaption(Edit8, Label28);
  NameByCaption(ComboBox3, Label29);
  NameByCaption(Edit14, Label30);
  NameByCaption(ComboBox13, Label52);
  // The end of the range is exclusive: the list gets the names at 0 to ppVeryHigh - 1, and the
  // name at ppVeryHigh itself is not offered.
  RefillKeepingChoice(ComboBox13, QStringList(tables->ProfilePriorityNames.begin(),
                                              tables->ProfilePriorityNames.begin() + ppVeryHigh));
  // The group list ends with the entry that makes a new group.
  if (ComboBox3->count())
    ComboBox3->setItemText(ComboBox3->count() - 1, QStringLiteral("(") +
                                                       MessageDialogs()->NewProfileGroup +
                                                       QLatin1Char(')'));
}
