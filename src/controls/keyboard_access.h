// Keyboard access that every window shares: the keyboard focus shown on a
// list or tree that has no row to show it on.
#pragma once

class QAbstractItemView;

// While View has the keyboard focus and no rows, its viewport shows the
// style's keyboard focus frame; with rows the current row shows the focus.
void ShowKeyboardFocusWhenEmpty(QAbstractItemView &View);
