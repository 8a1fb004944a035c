// The component holder's helpers.
#include "app/gui/component_unit.h"

#include <QMenu>

void TFormComponentUnit::addItemsToHelpButtons(QMenu *PopupMenu) {
  if (PopupMenu)
    PopupMenu->addSeparator();
}
