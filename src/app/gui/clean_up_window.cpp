// The clean-up window.
#include "app/gui/clean_up_window.h"

#include "language/gui/translate_form.h"
#include "language/small_window_strings.h"
#include "shared/gui/accessible_names.h"
#include "store/option_records.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QThread>
#include <QVBoxLayout>

// Shows clean-up progress as lines in a read-only memo. AddLine may be called from a worker: it
// passes the line on to the window's thread, shows the window if it is hidden and appends. Texts
// are set on the first showing and again through the registered caption procedure.
TFormCleanUp::TFormCleanUp(QWidget *Parent)
    : TDialogue(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormCleanUp"));
  // The static makes the registration happen once however many windows are built; the cast makes
  // the procedure skip windows of other types.
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormCleanUp"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormCleanUp *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  resize(593, 361);
  auto *column = new QVBoxLayout(this);
  auto *group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("GroupBox1"));
  auto *inner = new QVBoxLayout(group);
  FLabel1 = new QLabel(group);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  FMemo = new QPlainTextEdit(group);
  FMemo->setObjectName(QStringLiteral("Memo1"));
  FMemo->setReadOnly(true);
  FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  inner->addWidget(FLabel1);
  inner->addWidget(FMemo, 1);
  column->addWidget(group);
}

void TFormCleanUp::ApplyTexts() {
  const auto texts = CleanUpStrings();
  setWindowTitle(texts->Caption);
  FLabel1->setText(texts->CleaningUp);
  NameByCaption(FMemo, FLabel1);
}

void TFormCleanUp::showEvent(QShowEvent *Event) {
  if (!FTranslated) {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
    ApplyTexts();
    FTranslated = true;
  }
  FMemo->clear();
  QDialog::showEvent(Event);
}

void TFormCleanUp::AddLine(const QString &Line) {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(
        this, [this, Line] { AddLine(Line); }, Qt::QueuedConnection);
    return;
  }
  // The window is shown before the line is appended, because showEvent clears the memo and would
  // wipe it.
  if (!isVisible())
    show();
  FMemo->appendPlainText(Line);
  // Painted at once, so the line appears even while the main thread is busy and not returning to
  // its event loop.
  FMemo->repaint();
}

QStringList TFormCleanUp::Lines() const {
  return FMemo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
