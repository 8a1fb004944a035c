// The low-memory question of a large run (see the header).
#include "engine/gui/memory_low_form.h"

#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/memory_low_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Builds a modal question around one gate, the first check box: its toggled signal switches both
// buttons, and reject() and closeEvent() test the same box. Ask() writes the texts, runs the
// dialogue and gets its result from the number a button passes to done(). It then unticks both
// boxes, which closes the gate again for the next question asked with the same object.
TFormMemoryLow::TFormMemoryLow(QWidget *Parent)
    : TDialogue(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormMemoryLow"));
  setProperty(HandCursorButtonsProperty, true);
  setModal(true);
  auto *image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  FLabel1 = new QLabel(this);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  FLabel1->setWordWrap(true);
  FCheckBox1 = new QCheckBox(this);
  FCheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  FCheckBox2 = new QCheckBox(this);
  FCheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  FButton1 = new QPushButton(this);
  FButton1->setObjectName(QStringLiteral("Button1"));
  FButton2 = new QPushButton(this);
  FButton2->setObjectName(QStringLiteral("Button2"));
  FButton1->setEnabled(false);
  FButton2->setEnabled(false);

  auto *top = new QHBoxLayout;
  top->addWidget(image, 0, Qt::AlignTop);
  top->addWidget(FLabel1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FButton1);
  buttons->addWidget(FButton2);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(FCheckBox1);
  layout->addWidget(FCheckBox2);
  layout->addLayout(buttons);

  connect(FCheckBox1, &QCheckBox::toggled, this, [this](bool Checked) {
    FButton1->setEnabled(Checked);
    FButton2->setEnabled(Checked);
  });
  connect(FButton1, &QPushButton::clicked, this, [this] {
    FButton1->setEnabled(false);
    done(1);
  });
  connect(FButton2, &QPushButton::clicked, this, [this] {
    FButton2->setEnabled(false);
    done(2);
  });
  ApplyTexts(0);
}

void TFormMemoryLow::ApplyTexts(int FreePercent) {
  const auto texts = MemoryLowStrings();
  setWindowTitle(texts->Caption);
  FLabel1->setText(FormatText(GeneralStrings()->MemoryLowText, {FreePercent}));
  FCheckBox1->setText(texts->ReadAndUnderstood);
  FCheckBox2->setText(MessageDialogs()->DontShowThisMessageAgain);
  FButton1->setText(texts->ContinueProcess);
  FButton2->setText(texts->StopProcess);
}

int TFormMemoryLow::Ask(int FreePercent, bool &DontShowAgain) {
  // Writes the texts anew for each question, which replaces the 0 percent set by the constructor
  // and picks up a language changed in between.
  ApplyTexts(FreePercent);
  const int result = exec();
  // Read before the boxes are cleared below, and also when the result is 0, so the choice counts
  // however the dialogue ended.
  DontShowAgain = FCheckBox2->isChecked();
  FCheckBox1->setChecked(false);
  FCheckBox2->setChecked(false);
  return result;
}

// Escape arrives here without a close event, so the tick is tested here as well as in
// closeEvent().
void TFormMemoryLow::reject() {
  if (FCheckBox1->isChecked())
    QDialog::reject();
}

void TFormMemoryLow::closeEvent(QCloseEvent *Event) {
  if (!FCheckBox1->isChecked()) {
    Event->ignore();
    return;
  }
  // The base handler closes a visible dialogue through reject(), which passes because the box is
  // ticked by now.
  QDialog::closeEvent(Event);
}
