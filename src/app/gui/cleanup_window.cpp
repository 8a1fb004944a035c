// The clean-up window's controls and captions.
#include "app/gui/cleanup_window.h"

#include "language/cleanup_window_strings.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Builds a window that stays hidden until AddLine receives a line. That call empties the memo,
// refreshes the captions and shows the window; later lines are appended below while it stays
// visible.
TFormCleanUp::TFormCleanUp(QWidget *Parent)
    : QWidget(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormCleanUp"));
  resize(593, 361);
  auto *group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("GroupBox1"));
  Label1 = new QLabel(group);
  Label1->setObjectName(QStringLiteral("Label1"));
  Memo1 = new QPlainTextEdit(group);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto *inner = new QVBoxLayout(group);
  inner->addWidget(Label1);
  inner->addWidget(Memo1);
  auto *outer = new QVBoxLayout(this);
  outer->addWidget(group);
  ApplyCaptions();
}

void TFormCleanUp::ApplyCaptions() {
  const auto texts = CleanUpWindowCaptions();
  setWindowTitle(texts->Caption);
  Label1->setText(texts->Label1);
}

void TFormCleanUp::AddLine(const QString &Line) {
  // Being hidden marks the start of a new listing, so lines left from an earlier showing go before
  // the first new one is added.
  if (!isVisible()) {
    Memo1->clear();
    ApplyCaptions();
    show();
  }
  Memo1->appendPlainText(Line);
  // update() would only queue the painting for a later event.
  repaint();
}
