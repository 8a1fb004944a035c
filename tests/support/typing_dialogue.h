// A modal dialogue the user types in, as in the profile wizard: the active
// window, with the focus in its edit. For the tests of what may come over
// the window the user works in, and what must wait for it to close.
#pragma once

#include "support/window_waits.h"

#include <QDialog>
#include <QLineEdit>

namespace testsupport {

class TTypingDialogue {
public:
  explicit TTypingDialogue(QWidget *Parent = nullptr) : Dialog(Parent) {
    Dialog.setWindowModality(Qt::ApplicationModal);
  }
  // Shown and active, the focus in the edit (false when it never became
  // the active window).
  bool Open() {
    Dialog.show();
    Edit->setFocus();
    return WaitForActive(Dialog);
  }

  QDialog Dialog;
  QLineEdit *Edit = new QLineEdit(&Dialog);
};

} // namespace testsupport
