// Keyboard access that every window shares: the context menu on Shift+F10
// for keyboards without a Menu key, and the keyboard focus shown on a list
// or tree that has no row to show it on.
#pragma once

class QAbstractItemView;

// Shift+F10 opens the context menu of the focused control in every window of
// the process, as the Menu key does: at the current item or caret, with the
// reason Keyboard. Installed once; later calls do nothing.
void InstallKeyboardContextMenus();

// While View has the keyboard focus and no rows, its viewport shows the
// style's keyboard focus frame; with rows the current row shows the focus.
void ShowKeyboardFocusWhenEmpty(QAbstractItemView &View);
