// Windows the user did not ask for (a drive's offer, a scheduled run's
// questions, a tray notice) never take the focus from a modal window the
// user is working in (a dialogue, a wizard, a question): they wait until it
// has closed, or show without activating. Otherwise a click or a key meant
// for that window lands in the one that just appeared.
#pragma once

#include <functional>

class QObject;
class QWidget;

// A modal window is open.
bool ModalWindowOpen();
// Runs Action once no modal window is open: at once when none is, else as
// soon as the last one has closed; never when Context has gone by then.
void WhenNoModalWindow(QObject *Context, std::function<void()> Action);

// Shows Window in front without taking the focus from the window active
// now: the window system is asked not to activate it (also where its native
// window exists already), and where it does so all the same before Window
// has painted, the focus goes back.
void ShowWithoutActivating(QWidget *Window);
