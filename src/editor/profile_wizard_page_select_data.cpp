// The wizard's fourth step: every file or the files chosen, for the source
// and for the destination, with the include or exclude list to edit.
#include "controls/kv_html_label.h"
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/gui/translate_form.h"
#include "language/profile_settings_strings.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

namespace {

// One side: every file or the selected ones, and under the latter the list
// kind and its button.
struct TSide {
  QGroupBox *Group = nullptr;
  QRadioButton *All = nullptr;
  QRadioButton *Selected = nullptr;
  // Holds the two list kinds and the button, so that they can be shown, hidden or disabled
  // together.
  QWidget *Kinds = nullptr;
  QRadioButton *Include = nullptr;
  QRadioButton *Exclude = nullptr;
  QPushButton *Button = nullptr;
};

// Builds one side's group box, adds it to Layout and returns its controls. Radio buttons with the
// same parent exclude one another, so the two choices must have separate parents: All and Selected
// sit in choice, Include and Exclude in Kinds. With one common parent, picking Include would clear
// Selected.
TSide BuildSide(QWidget *Page, QVBoxLayout *Layout, const char *Group, const char *All,
                const char *Selected, const char *Include, const char *Exclude,
                const char *Button) {
  TSide side;
  side.Group = Named<QGroupBox>(Page, Group);
  auto *gl = new QVBoxLayout(side.Group);
  auto *choice = new QWidget(side.Group);
  auto *cl = new QVBoxLayout(choice);
  cl->setContentsMargins(0, 0, 0, 0);
  side.All = Named<QRadioButton>(choice, All);
  cl->addWidget(side.All);
  side.Selected = Named<QRadioButton>(choice, Selected);
  cl->addWidget(side.Selected);
  gl->addWidget(choice);
  side.Kinds = new QWidget(side.Group);
  // The name is derived from the group's, so "GroupBox13" gives "GroupBox13Kinds", the same as the
  // member that keeps the pointer.
  side.Kinds->setObjectName(QLatin1String(Group) + QStringLiteral("Kinds"));
  auto *kl = new QVBoxLayout(side.Kinds);
  // The left margin of 20 indents the list kinds under the choice they belong to.
  kl->setContentsMargins(20, 0, 0, 0);
  side.Include = Named<QRadioButton>(side.Kinds, Include);
  side.Exclude = Named<QRadioButton>(side.Kinds, Exclude);
  for (QRadioButton *radio : {side.Include, side.Exclude}) {
    radio->setStyleSheet(QString());
    kl->addWidget(radio);
  }
  side.Button = Named<QPushButton>(side.Kinds, Button);
  kl->addWidget(side.Button, 0, Qt::AlignLeft);
  gl->addWidget(side.Kinds);
  Layout->addWidget(side.Group);
  return side;
}

} // namespace

// Builds the page from two equal sides, the source above the destination, with two HTML labels
// below them. BuildSide does the work for each side, and the returned pointers are spread over the
// page's members, which ApplyCaptions then uses to set the texts.
QWidget *TWizardSelectDataPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox7 = MainGroup(Page, "GroupBox7", l);
  const TSide source = BuildSide(Page, l, "GroupBox13", "RadioButton3", "RadioButton4",
                                 "RadioButton10", "RadioButton11", "Button8");
  GroupBox13 = source.Group;
  RadioButton3 = source.All;
  RadioButton4 = source.Selected;
  GroupBox13Kinds = source.Kinds;
  RadioButton10 = source.Include;
  RadioButton11 = source.Exclude;
  Button8 = source.Button;
  // The names go in the same order as for the source. They are plain strings, so swapping two of
  // them compiles and just puts the wrong name on a button.
  const TSide destination = BuildSide(Page, l, "GroupBox14", "RadioButton8", "RadioButton9",
                                      "RadioButton12", "RadioButton13", "Button9");
  GroupBox14 = destination.Group;
  RadioButton8 = destination.All;
  RadioButton9 = destination.Selected;
  GroupBox14Kinds = destination.Kinds;
  RadioButton12 = destination.Include;
  RadioButton13 = destination.Exclude;
  Button9 = destination.Button;
  KvHTMLLabel1 = Add(l, Named<TKvHTMLLabel>(Page, "KvHTMLLabel1"));
  KvHTMLLabel5 = Named<TKvHTMLLabel>(Page, "KvHTMLLabel5");
  // Hidden from the start, and still given its caption in ApplyCaptions, so that its text is ready
  // when it is shown.
  KvHTMLLabel5->hide();
  l->addWidget(KvHTMLLabel5);
  l->addStretch(1);
  return Page;
}

void TWizardSelectDataPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  for (QObject *caption : {static_cast<QObject *>(Page), static_cast<QObject *>(GroupBox7)})
    SetControlCaption(caption, t->TabSheet7);
  // Each side is named after its path's page.
  GroupBox13->setTitle(t->TabSheet2);
  RadioButton3->setText(t->RadioButton3);
  RadioButton4->setText(t->RadioButton4);
  RadioButton10->setText(t->RadioButton10);
  RadioButton11->setText(t->RadioButton11);
  Button8->setText(t->Button8);
  GroupBox14->setTitle(t->TabSheet3);
  RadioButton8->setText(t->RadioButton8);
  RadioButton9->setText(t->RadioButton9);
  // The destination's list kinds and button reuse the source's strings, so a change to one of
  // these texts shows on both sides. The two choices above them have strings of their own.
  RadioButton12->setText(t->RadioButton10);
  RadioButton13->setText(t->RadioButton11);
  Button9->setText(t->Button8);
  KvHTMLLabel1->SetCaption(t->KvHTMLLabel1);
  KvHTMLLabel5->SetCaption(t->KvHTMLLabel5);
}
