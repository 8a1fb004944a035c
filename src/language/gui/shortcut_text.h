// Menus show a shortcut beside each entry's caption in the program's
// language ("STRG+N", "Maj+Ctrl+R"). The action keeps its QKeySequence for
// activation; the shown text is the caption, a tab and our text, which QMenu
// draws in its shortcut column.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>

class QAction;
class QObject;

// The text of one key combination from the key names in force: the Shift
// name, then Ctrl, then Alt (whatever order the keys were pressed in), then
// the key's name. Letters and digits name themselves (keypad digits too),
// F1 to F24 are "F" and the number, other keys take the platform's name. A
// key without a name gives an empty text, modifiers included.
QString ShortCutText(QKeyCombination Key);
// The first combination of a sequence; empty for an empty sequence.
QString ShortCutText(const QKeySequence &Sequence);

// The keys a menu entry shows: its own shortcut, else the keys set by
// SetShownShortcut.
QKeySequence ShownShortcut(const QAction *Action);
// Shows Keys beside an entry without binding them to it: for a command that
// a control carries out when it has the focus (the profile list's Enter,
// Delete, F2, Ctrl+A). Bound to the entry, the keys would act wherever the
// focus is, in an edit or on the menu bar too.
void SetShownShortcut(QAction *Action, const QKeySequence &Keys);

// The caption of a menu entry, without the shortcut column.
QString ActionCaption(const QAction *Action);
// Sets the caption of a menu entry and, when it shows keys, their text in
// the language in force.
void SetActionCaption(QAction *Action, const QString &Caption);

// Writes the shortcut texts of every menu entry of every window again (after
// the key names changed).
void RefreshMenuItems();

// Keeps the shortcut column of every action shown in a widget (menus, tool
// bars, every window) in our texts: whenever an action's text or shortcut
// changes, however it was set, the column is written again. Installed once
// for the application; the form translation installs it.
void InstallShortCutTextKeeper();
