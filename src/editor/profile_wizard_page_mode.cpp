// The wizard's seventh step: the copy mode, the file list written instead of
// a run, and the archive options of the archive modes.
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
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Lays out the copy mode page and words it. Below the mode list stand two blocks, each in a panel
// of its own: Panel6 with the file list's check, path and link, and Panel7 with the archive text
// and button. Hiding a panel takes its whole block with it. ApplyCaptions needs the pointers Build
// stores, and may run again to change the language without losing the chosen mode.
QWidget *TWizardModePage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox9 = MainGroup(Page, "GroupBox9", l);
  ComboBox2 = Add(l, Named<QComboBox>(Page, "ComboBox2"));
  Label49 = Add(l, NamedLabel(Page, "Label49"));
  Panel6 = Named<QWidget>(Page, "Panel6");
  auto *fl = new QVBoxLayout(Panel6);
  // Without its own margins the panel's content lines up with the controls placed directly in the
  // group box.
  fl->setContentsMargins(0, 0, 0, 0);
  CheckBox22 = Add(fl, Named<QCheckBox>(Panel6, "CheckBox22"));
  auto *fr = new QHBoxLayout;
  Edit13 = Named<QLineEdit>(Panel6, "Edit13");
  fr->addWidget(Edit13, 1);
  Button6 = Add(fr, BrowseButton(Panel6, "Button6"));
  // The edit and the button are already children of Panel6, so the row can be attached after it is
  // filled.
  fl->addLayout(fr);
  KvHTMLLabel4 = Named<TKvHTMLLabel>(Panel6, "KvHTMLLabel4");
  KvHTMLLabel4->setCursor(Qt::PointingHandCursor);
  fl->addWidget(KvHTMLLabel4);
  l->addWidget(Panel6);
  Panel7 = Named<QWidget>(Page, "Panel7");
  auto *al = new QVBoxLayout(Panel7);
  al->setContentsMargins(0, 0, 0, 0);
  Label6 = Add(al, NamedLabel(Panel7, "Label6"));
  Button12 = Named<QPushButton>(Panel7, "Button12");
  // The alignment keeps the button at its natural width; without it the column would stretch it.
  al->addWidget(Button12, 0, Qt::AlignLeft);
  l->addWidget(Panel7);
  l->addStretch(1);
  return Page;
}

void TWizardModePage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto tables = GeneralTables();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox9)})
    SetControlCaption(caption, t->TabSheet5);
  CheckBox22->setText(t->CheckBox22);
  // The mode list is the page's own choice, under its heading; the check
  // introduces the file's edit.
  ComboBox2->setAccessibleName(t->TabSheet5);
  NameByCaption(Edit13, CheckBox22);
  // The button shows just three dots, which say nothing when read aloud, so it gets a spoken name.
  Button6->setAccessibleName(AccessibleStrings()->BrowseFileList);
  KvHTMLLabel4->SetCaption(t->KvHTMLLabel4);
  Label6->setText(t->Label6);
  Button12->setText(t->Button12);
  RefillKeepingChoice(ComboBox2,
                      QStringList(tables->CopyModeNames.begin(), tables->CopyModeNames.end()));
}
