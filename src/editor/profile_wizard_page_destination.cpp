// The wizard's third step: the destination under a copy of the source, its
// note, its token link and the volume name.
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

QWidget *TWizardDestinationPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox6 = MainGroup(Page, "GroupBox6", l);
  Label11 = Add(l, NamedLabel(Page, "Label11"));
  Label12 = Add(l, NamedLabel(Page, "Label12"));
  Edit2 = Named<QLineEdit>(Page, "Edit2");
  Edit2->setReadOnly(true);
  l->addWidget(Edit2);
  Label13 = Add(l, NamedLabel(Page, "Label13"));
  QHBoxLayout *row = Row(l);
  Edit3 = Named<QLineEdit>(Page, "Edit3");
  row->addWidget(Edit3, 1);
  Button5 = Add(row, BrowseButton(Page, "Button5"));
  DestinationNote = Add(l, NoteLabel(QStringLiteral("DestinationNote"), Page));
  KvLabel2 = Link(Page, "KvLabel2");
  l->addWidget(KvLabel2, 0, Qt::AlignRight);
  const TVolumeRow volume = VolumeRow(Page, "Panel2", "CheckBox4", "Edit10", "Image2");
  Panel2 = volume.Panel;
  CheckBox4 = volume.Check;
  Edit10 = volume.Edit;
  Image2 = volume.Image;
  l->addWidget(Panel2);
  l->addStretch(1);
  return Page;
}

void TWizardDestinationPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox6),
                           static_cast<QObject *>(Label13)})
    SetControlCaption(caption, t->TabSheet3);
  Label11->setText(t->Label11);
  // Above the copy of the source: the source page's own words.
  Label12->setText(t->TabSheet2);
  KvLabel2->setText(g->TokenShowList);
  CheckBox4->setText(t->CheckBox3);
  Edit10->setPlaceholderText(g->VolumeName);
  // The copy of the source is named as the source, not by the page.
  NameByCaption(Edit2, Label12);
  NameByCaption(Edit3, Label13);
  NameByCaption(Edit10, CheckBox4);
  Button5->setAccessibleName(AccessibleStrings()->BrowseDestination);
  Image2->ApplyHint();
}
