// The wizard's eighth step: how many older versions are kept, the backup
// folder they go to with its volume name and its token-named subfolder, and
// the way to the advanced settings.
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
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Lays out the page of older versions and words it. Panel8 holds the whole backup block: the count
// within its sentence, the folder, the volume row, the subfolder with its token link and the
// sample line. The text and button that lead to the advanced settings stand outside it, directly
// in the group box, so hiding or disabling Panel8 leaves them as they are. ApplyCaptions goes
// through the pointers Build stores and so must come second.
QWidget *TWizardOtherOptionsPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox10 = MainGroup(Page, "GroupBox10", l);
  Panel8 = Named<QWidget>(Page, "Panel8");
  auto *bl = new QVBoxLayout(Panel8);
  bl->setContentsMargins(0, 0, 0, 0);
  // The sentence around the count: a label before and a label after it.
  auto *sentence = new QHBoxLayout;
  // A narrow gap, so that label, number and label read as one sentence.
  sentence->setSpacing(2);
  Label26 = Add(sentence, Named<QLabel>(Panel8, "Label26"));
  Edit16 = Named<QLineEdit>(Panel8, "Edit16");
  // Up to three digits, 0 to 999. An empty field passes too, so its reader has to handle a missing
  // number.
  Edit16->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), Edit16));
  Edit16->setMaximumWidth(50);
  sentence->addWidget(Edit16);
  Label26Tail = Add(sentence, Named<QLabel>(Panel8, "Label26Tail"));
  sentence->addStretch(1);
  bl->addLayout(sentence);
  Label27 = Add(bl, NamedLabel(Panel8, "Label27"));
  auto *folder = new QHBoxLayout;
  Edit7 = Named<QLineEdit>(Panel8, "Edit7");
  folder->addWidget(Edit7, 1);
  Button13 = Add(folder, BrowseButton(Panel8, "Button13"));
  bl->addLayout(folder);
  // VolumeRow builds the four controls together and returns them by value; the members below keep
  // the pointers, and the panel still has to be added to the layout here.
  const TVolumeRow volume = VolumeRow(Panel8, "Panel9", "CheckBox18", "Edit12", "Image3");
  Panel9 = volume.Panel;
  CheckBox18 = volume.Check;
  Edit12 = volume.Edit;
  Image3 = volume.Image;
  bl->addWidget(Panel9);
  Label32 = Add(bl, NamedLabel(Panel8, "Label32"));
  auto *tokens = new QHBoxLayout;
  Edit17 = Named<QLineEdit>(Panel8, "Edit17");
  tokens->addWidget(Edit17, 1);
  KvLabel3 = Add(tokens, Link(Panel8, "KvLabel3"));
  bl->addLayout(tokens);
  auto *sample = new QHBoxLayout;
  sample->setSpacing(4);
  Label33 = Add(sample, Named<QLabel>(Panel8, "Label33"));
  Label39 = Named<QLabel>(Panel8, "Label39");
  // Lets the user mark the sample with the mouse and copy it. Its text isn't set with the
  // captions.
  Label39->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sample->addWidget(Label39, 1);
  bl->addLayout(sample);
  l->addWidget(Panel8);
  l->addSpacing(12);
  Label46 = Add(l, NamedLabel(Page, "Label46"));
  Button7 = Named<QPushButton>(Page, "Button7");
  l->addWidget(Button7, 0, Qt::AlignLeft);
  l->addStretch(1);
  return Page;
}

void TWizardOtherOptionsPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox10)})
    SetControlCaption(caption, t->TabSheet8);
  Label26->setText(t->Label26);
  // A translation has to split the sentence in two around the number; a language may move words
  // from one part to the other.
  Label26Tail->setText(t->Label26Tail);
  Label27->setText(t->Label27);
  Label32->setText(t->Label32);
  KvLabel3->setText(g->TokenShowList);
  Label33->setText(g->SampleOutput + g->SpaceColon);
  CheckBox18->setText(t->CheckBox18);
  Label46->setText(t->Label46);
  Button7->setText(t->Button7);
  Edit12->setPlaceholderText(g->VolumeName);
  Button13->setAccessibleName(AccessibleStrings()->BrowseBackupFolder);
  // Neither half of the sentence describes the number alone, so the edit is named from both
  // labels.
  NameBySentence(Edit16, Label26, Label26Tail);
  NameByCaption(Edit7, Label27);
  NameByCaption(Edit12, CheckBox18);
  NameByCaption(Edit17, Label32);
  Image3->ApplyHint();
}
