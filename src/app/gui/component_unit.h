// Small helpers of the program's non-visual component holder that windows
// of the main program call when they are built.
#pragma once

class QMenu;

class TFormComponentUnit {
public:
  // Appends one separator item to a help button's pop-up menu; the menu
  // owns it.
  static void addItemsToHelpButtons(QMenu *PopupMenu);
};
