// The wizard's first step: the setup type (express or custom) and the
// presets (none, save the profile as one, load one).
#include "controls/kv_html_label.h"
#include "controls/text_fader.h"
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/profile_settings_strings.h"
#include "shared/gui/accessible_names.h"
#include "shared/text_fader_utils.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

// Builds two independent sets of radio buttons, one for the setup type and one for the presets,
// with a hidden link and a fading text line below them. Each set lives on a panel of its own,
// which keeps a choice in one from clearing the other. Build fills the struct's members and
// ApplyCaptions uses them, so Build has to come first.
QWidget *TWizardWelcomePage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox4 = MainGroup(Page, "GroupBox4", l);
  Label1 = Add(l, NamedLabel(Page, "Label1"));
  // Qt makes radio buttons with the same parent exclude each other. This panel is the parent of
  // the two setup choices only, so choosing a preset option leaves them alone.
  SetupPanel = Named<QWidget>(Page, "SetupPanel");
  auto *setupLayout = new QVBoxLayout(SetupPanel);
  setupLayout->setContentsMargins(0, 0, 0, 0);
  RadioButton1 = Named<QRadioButton>(SetupPanel, "RadioButton1");
  // The Tag property numbers the choice, 0 here and 1 for RadioButton2, so the two can be told
  // apart by value.
  RadioButton1->setProperty("Tag", 0);
  setupLayout->addWidget(RadioButton1);
  Label3 = Add(setupLayout, NamedLabel(SetupPanel, "Label3"));
  RadioButton2 = Named<QRadioButton>(SetupPanel, "RadioButton2");
  RadioButton2->setProperty("Tag", 1);
  setupLayout->addWidget(RadioButton2);
  Label5 = Add(setupLayout, NamedLabel(SetupPanel, "Label5"));
  l->addWidget(SetupPanel);
  l->addSpacing(12);
  Label2 = Add(l, NamedLabel(Page, "Label2"));
  PresetPanel = Named<QWidget>(Page, "PresetPanel");
  auto *presetLayout = new QVBoxLayout(PresetPanel);
  presetLayout->setContentsMargins(0, 0, 0, 0);
  RadioButton5 = Add(presetLayout, Named<QRadioButton>(PresetPanel, "RadioButton5"));
  // The save and load choices sit in row layouts of their own, but a layout is not a parent
  // widget. All three preset buttons remain children of PresetPanel and so still exclude each
  // other.
  auto *saveRow = new QHBoxLayout;
  RadioButton6 = Add(saveRow, Named<QRadioButton>(PresetPanel, "RadioButton6"));
  Edit15 = Named<QLineEdit>(PresetPanel, "Edit15");
  Edit15->setMaxLength(MaxNameLength);
  saveRow->addWidget(Edit15, 1);
  presetLayout->addLayout(saveRow);
  auto *loadRow = new QHBoxLayout;
  RadioButton7 = Add(loadRow, Named<QRadioButton>(PresetPanel, "RadioButton7"));
  ComboBox5 = Named<QComboBox>(PresetPanel, "ComboBox5");
  loadRow->addWidget(ComboBox5, 1);
  presetLayout->addLayout(loadRow);
  l->addWidget(PresetPanel);
  KvHTMLLabel3 = Named<TKvHTMLLabel>(Page, "KvHTMLLabel3");
  KvHTMLLabel3->setCursor(Qt::PointingHandCursor);
  // A hidden widget takes no room in the layout, so no gap shows until the link is made visible.
  KvHTMLLabel3->hide();
  l->addWidget(KvHTMLLabel3);
  TextFader1 = Named<TTextFader>(Page, "TextFader1");
  TextFader1->SetFadeDelay(5);
  TextFader1->SetLineDelay(80);
  TextFader1->SetRepeatCount(2);
  // The fader starts with an empty text, and the minimum height reserves its line all the same.
  TextFader1->setMinimumHeight(24);
  TTextFaderUtils::SetFaderText(TextFader1, QString(), false);
  l->addWidget(TextFader1);
  l->addStretch(1);
  return Page;
}

void TWizardWelcomePage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox4)})
    SetControlCaption(caption, t->TabSheet1);
  Label1->setText(t->Label1);
  RadioButton1->setText(g->SetupExpress);
  Label3->setText(t->Label3);
  RadioButton2->setText(g->SetupCustom);
  Label5->setText(t->Label5);
  Label2->setText(t->Label2);
  RadioButton5->setText(t->RadioButton5);
  RadioButton6->setText(t->RadioButton6);
  RadioButton7->setText(t->RadioButton7);
  // The choices introduce the preset's name and the preset list.
  NameByCaption(Edit15, RadioButton6);
  // RadioButton6 and RadioButton7 have their captions by now, so these two calls belong after the
  // setText calls.
  NameByCaption(ComboBox5, RadioButton7);
  KvHTMLLabel3->SetCaption(t->KvHTMLLabel3);
}
