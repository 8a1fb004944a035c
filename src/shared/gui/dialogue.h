// The base of every dialogue of the suite: which button Enter presses.
//
// Qt lets every push button of a dialogue become its default: when a window
// names none, the first push button after the focus becomes the default as
// the dialogue is shown, and one that takes the focus becomes the default
// while it has it. A "..." button beside an edit then takes the Enter typed
// into that edit and opens its folder chooser. Here a push button never
// becomes the default on its own. The one button a window names with
// setDefault(true) (its OK, Forward, Save or Send) is pressed by Enter
// wherever the control that has the focus leaves the key alone; any other
// push button is pressed by Enter only while it has the focus itself, as by
// Space. The rule is applied again each time the dialogue is shown, so
// buttons built later (a wizard's pages, a message's answers) follow it too.
#pragma once

#include <QDialog>

class TDialogue : public QDialog {
  Q_OBJECT

public:
  explicit TDialogue(QWidget *Parent = nullptr, Qt::WindowFlags Flags = Qt::WindowFlags());
};
