// The wizard's second step: the source, its note, its token link, the
// source-structure options and the volume name.
#include "controls/kv_label.h"
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/accessible_strings.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/profile_settings_strings.h"
#include "shared/gui/accessible_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Lays out the source step from top to bottom and fills in its texts in a second pass. Build
// leaves each control in a member of the struct, and ApplyCaptions then reaches the controls
// through those members, so it needs Build to have run. The accessible names come last, once the
// captions they refer to are in place.
QWidget *TWizardSourcePage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox5 = MainGroup(Page, "GroupBox5", l);
  Label9 = Add(l, NamedLabel(Page, "Label9"));
  Label10 = Add(l, NamedLabel(Page, "Label10"));
  QHBoxLayout *row = Row(l);
  Edit1 = Named<QLineEdit>(Page, "Edit1");
  // The stretch factor of 1 gives the path field the row's spare width, while the browse button
  // keeps its own.
  row->addWidget(Edit1, 1);
  Button4 = Add(row, BrowseButton(Page, "Button4"));
  SourceNote = Add(l, NoteLabel(QStringLiteral("SourceNote"), Page));
  KvLabel1 = Link(Page, "KvLabel1");
  l->addWidget(KvLabel1, 0, Qt::AlignRight);
  CheckBox17 = Add(l, Named<QCheckBox>(Page, "CheckBox17"));
  CheckBox19 = Add(l, Named<QCheckBox>(Page, "CheckBox19"));
  Label47 = Add(l, NamedLabel(Page, "Label47"));
  CheckBox16 = Add(l, Named<QCheckBox>(Page, "CheckBox16"));
  Label48 = Add(l, NamedLabel(Page, "Label48"));
  // The helper returns the row's four widgets in one struct. They are copied to the members, and
  // the panel still has to be added to the page's layout below.
  const TVolumeRow volume = VolumeRow(Page, "Panel1", "CheckBox3", "Edit9", "Image1");
  Panel1 = volume.Panel;
  CheckBox3 = volume.Check;
  Edit9 = volume.Edit;
  Image1 = volume.Image;
  l->addWidget(Panel1);
  l->addStretch(1);
  return Page;
}

void TWizardSourcePage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox5),
                           static_cast<QObject *>(Label10)})
    SetControlCaption(caption, t->TabSheet2);
  Label9->setText(t->Label9);
  KvLabel1->setText(g->TokenShowList);
  CheckBox17->setText(t->CheckBox17);
  CheckBox19->setText(t->CheckBox19);
  Label47->setText(t->Label47);
  CheckBox16->setText(t->CheckBox16);
  Label48->setText(t->Label48);
  CheckBox3->setText(t->CheckBox3);
  Edit9->setPlaceholderText(g->VolumeName);
  // Label10 and CheckBox3 already carry their texts at this point, so keep these calls after the
  // caption calls above.
  NameByCaption(Edit1, Label10);
  NameByCaption(Edit9, CheckBox3);
  Button4->setAccessibleName(AccessibleStrings()->BrowseSource);
  Image1->ApplyHint();
}
