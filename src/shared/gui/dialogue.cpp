// The dialogue base (see dialogue.h).
#include "shared/gui/dialogue.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool IsEnter(const QKeyEvent &Key) {
  return (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) &&
         (Key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the dialogue for its show and each of its push buttons for Enter.
class TDialogueButtons final : public QObject {
public:
  explicit TDialogueButtons(QDialog *Dialog) : QObject(Dialog), FDialog(Dialog) {
    Dialog->installEventFilter(this);
  }

  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched == FDialog) {
      // The show event comes before Qt looks for a default button to make.
      if (Event->type() == QEvent::Show)
        Apply();
      return false;
    }
    if (Event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent *>(Event))) {
      auto *button = qobject_cast<QPushButton *>(Watched);
      if (button && button->isEnabled() && button->window() == FDialog) {
        button->click();
        return true;
      }
    }
    return false;
  }

private:
  void Apply() {
    for (QPushButton *button : FDialog->findChildren<QPushButton *>()) {
      // A dialogue owned by this one keeps its own buttons.
      if (button->window() != FDialog)
        continue;
      button->setAutoDefault(false);
      button->installEventFilter(this);
    }
  }

  QDialog *FDialog;
};

} // namespace

TDialogue::TDialogue(QWidget *Parent, Qt::WindowFlags Flags) : QDialog(Parent, Flags) {
  new TDialogueButtons(this);
}
