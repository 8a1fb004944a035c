// The group dialogue.
#include "app/gui/group_add_edit.h"

#include "app/profile_groups.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/main_window_strings.h"
#include "language/text_format.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lets the user edit a group's name and additional information in one shared modal dialogue. Edit
// fills the two fields and blocks in exec(); showing the dialogue resets the change state, typing
// decides whether Button1 is enabled, and accept checks the name before it lets exec() return. The
// caller's texts change only after that acceptance.
QPointer<TFormGroupAddEdit> gInstance;

} // namespace

TFormGroupAddEdit::TFormGroupAddEdit(QWidget *Parent) : TDialogue(Parent) {
  setObjectName(QStringLiteral("FormGroupAddEdit"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(MaxGroupNameLength);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Label2->setBuddy(Edit1);
  Label3->setBuddy(Edit2);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  auto *grid = new QGridLayout();
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(Label3, 1, 0);
  grid->addWidget(Edit2, 1, 1);
  layout->addLayout(grid);
  layout->addStretch();
  auto *buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  layout->addLayout(buttons);
  resize(338, 233);

  // textEdited reports typing but not setText(), so filling the fields in Edit does not count as a
  // change.
  connect(Edit1, &QLineEdit::textEdited, this, &TFormGroupAddEdit::Changed);
  connect(Edit2, &QLineEdit::textEdited, this, &TFormGroupAddEdit::Changed);
  connect(Button1, &QPushButton::clicked, this, &TFormGroupAddEdit::accept);
  connect(Button2, &QPushButton::clicked, this, &TFormGroupAddEdit::reject);
  ApplyCaptions();
}

TFormGroupAddEdit &TFormGroupAddEdit::Instance(QWidget *Parent) {
  // The QPointer turns null when a parent deletes the dialogue, so the next call builds a new one.
  // While an instance lives, Parent is ignored.
  if (!gInstance)
    gInstance = new TFormGroupAddEdit(Parent);
  return *gInstance;
}

void TFormGroupAddEdit::ApplyCaptions() {
  const auto texts = FormGroupAddEditStrings();
  setWindowTitle(texts->Caption);
  Label1->setText(FormatText(texts->Label1, {MaxGroupNameLength}));
  Label2->setText(texts->Label2);
  Label3->setText(texts->Label3);
  Button1->setText(texts->Button1);
  Button2->setText(texts->Button2);
}

bool TFormGroupAddEdit::Edit(QString &Name, QString &SubTitle) {
  Edit1->setText(Name);
  Edit2->setText(SubTitle);
  // On cancel both references keep the values they came in with.
  if (exec() != QDialog::Accepted)
    return false;
  Name = Edit1->text();
  SubTitle = Edit2->text();
  return true;
}

void TFormGroupAddEdit::showEvent(QShowEvent *Event) {
  TranslateForm(CurrentLanguage(), this, true);
  // Edit has filled the fields before exec() shows the dialogue, so each showing starts unchanged,
  // with Button1 disabled until the user types.
  SettingsChanged = false;
  Edit1->setCursorPosition(Edit1->text().size());
  Edit1->setFocus();
  Button1->setEnabled(false);
  QDialog::showEvent(Event);
}

void TFormGroupAddEdit::Changed() {
  SettingsChanged = true;
  // With the name "Work", editing only Edit2 enables the button; clearing Edit1 then disables it
  // again.
  Button1->setEnabled(SettingsChanged && !Edit1->text().isEmpty());
}

void TFormGroupAddEdit::accept() {
  // accept() can also be called without a click on Button1, so the button's state is tested here
  // too.
  if (!Button1->isEnabled())
    return;
  const QString name = Edit1->text().trimmed();
  if (!name.isEmpty() && !TGUIOptions::IsValidProfileGroupName(name)) {
    ShowMessageDialogueOfType(FormGroupAddEditStrings()->InvalidName, mtWarning);
    Edit1->setFocus();
    // Leaving before QDialog::accept() keeps exec() running, with both typed texts still in their
    // fields.
    return;
  }
  QDialog::accept();
}
