// The wizard's ninth step: a snapshot of the source for the copy.
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/profile_settings_strings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Creates the snapshot step's four explanatory texts and its check box, and fills in their wording
// separately. Build creates the widgets and stores them in the struct's members. ApplyCaptions
// writes through those same members, which start as null, so Build has to run first.
QWidget *TWizardShadowCopiesPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox12 = MainGroup(Page, "GroupBox12", l);
  StaticText1 = NamedLabel(Page, "StaticText1");
  StaticText2 = NamedLabel(Page, "StaticText2");
  StaticText3 = NamedLabel(Page, "StaticText3");
  StaticText4 = NamedLabel(Page, "StaticText4");
  for (QLabel *text : {StaticText1, StaticText2, StaticText3, StaticText4})
    l->addWidget(text);
  CheckBox26 = Add(l, Named<QCheckBox>(Page, "CheckBox26"));
  // The stretch takes the spare height, so the controls stay together at the top of a tall window.
  l->addStretch(1);
  return Page;
}

void TWizardShadowCopiesPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto tables = GeneralTables();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox12)})
    SetControlCaption(caption, t->TabSheet12);
  StaticText1->setText(t->StaticText1);
  StaticText2->setText(t->StaticText2);
  StaticText3->setText(t->StaticText3);
  // The two modes the snapshot serves, quoted by their names.
  const QString quote = QStringLiteral("\"");
  // The opening text runs straight into the first quote mark, so a space there has to come from
  // the text itself. The joining text gets its spaces here.
  StaticText4->setText(t->StaticText4Opening + quote + CopyModeDisplayName(TCopyModes::_Move) +
                       quote + QLatin1Char(' ') + t->StaticText4Joining + QLatin1Char(' ') + quote +
                       CopyModeDisplayName(TCopyModes::_Synchronise) + quote + QLatin1Char('.'));
  CheckBox26->setText(t->CheckBox26);
}
