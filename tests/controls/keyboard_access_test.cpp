// Shift+F10 under the offscreen platform: the focused control gets the same
// keyboard context menu request as from the Menu key, at its caret or its
// current row; other keys near it request nothing.
#include "controls/keyboard_access.h"
#include "support/window_waits.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Sends key presses to a tree and a line edit in an active window and checks which context menu
// request comes out. SetUp turns the keyboard menus on, builds both controls and waits until the
// window is active; each test then focuses one control before it types. The tree reports through
// its signal, while the edit opens a popup of its own.
class KeyboardContextMenus : public ::testing::Test {
protected:
  void SetUp() override {
    InstallKeyboardContextMenus();
    auto *layout = new QVBoxLayout(&Window);
    Edit = new QLineEdit(QStringLiteral("some words"), &Window);
    Tree = new QTreeWidget(&Window);
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const char *name : {"one", "two", "three"})
      new QTreeWidgetItem(Tree, {QString::fromLatin1(name)});
    // The second of three rows, so a request placed at the first row would not match the expected
    // point.
    Tree->setCurrentItem(Tree->topLevelItem(1));
    layout->addWidget(Edit);
    layout->addWidget(Tree);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(testsupport::WaitForActive(Window));
  }

  QWidget Window;
  QLineEdit *Edit = nullptr;
  QTreeWidget *Tree = nullptr;
};

} // namespace

TEST_F(KeyboardContextMenus, ShiftF10RequestsTheMenuAtTheCurrentRow) {
  QSignalSpy requests(Tree, &QWidget::customContextMenuRequested);
  Tree->setFocus(Qt::TabFocusReason);
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Requests;
  } cases[] = {{Qt::Key_F10, Qt::NoModifier, 0},
               {Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier, 0},
               {Qt::Key_F9, Qt::ShiftModifier, 0},
               {Qt::Key_F10, Qt::ShiftModifier, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key | c.Modifiers).toString().toStdString());
    // Starts each case from zero. The Shift+F10 case must stay last, because the checks after the
    // loop read the request it leaves behind.
    requests.clear();
    QTest::keyClick(Tree, c.Key, c.Modifiers);
    EXPECT_EQ(requests.size(), c.Requests);
  }
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0][0].toPoint(), Tree->visualItemRect(Tree->currentItem()).center());
}

TEST_F(KeyboardContextMenus, ShiftF10OpensAnEditsOwnMenuAtItsCaret) {
  Edit->setFocus(Qt::TabFocusReason);
  Edit->setCursorPosition(4);
  QTest::keyClick(Edit, Qt::Key_F10, Qt::ShiftModifier);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // With the cursor at 4 the caret stands right after "some". Its rectangle is in the edit's own
  // coordinates, so it is mapped to the screen before it is compared with the popup's position.
  const QRect caret = Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_EQ(menu->pos(), Edit->mapToGlobal(caret.center()));
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Edit->text(), QStringLiteral("some words")) << "the key typed nothing";
}
