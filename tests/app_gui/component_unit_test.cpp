// The component holder's helper for the help buttons' menus.
#include "app/gui/component_unit.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(ComponentUnitTest, HelpButtonMenusGetASeparator) {
  QMenu menu;
  menu.addAction("Help");
  TFormComponentUnit::addItemsToHelpButtons(&menu);
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_TRUE(menu.actions().last()->isSeparator());
  EXPECT_EQ(menu.actions().last()->parent(), &menu);
}

} // namespace
