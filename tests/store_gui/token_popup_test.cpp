// The token pop-up under the offscreen platform: the tokens of the chosen
// classes with their names and rows, insertion at the caret over the
// selection, and the three ways it closes.
#include "store/gui/token_popup.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Opens the token list against a real form and line edit, and checks what it shows and what it
// does to the field. The fixture gives each test a shown form with its field; the test opens the
// list with ShowTokenList, finds labels by object name and sends them mouse events that are
// handled before Click returns. Each close is followed by FlushDeletes, so the list is gone before
// the test goes on, which a QPointer can then confirm.
void Click(QWidget *W) {
  const QPointF pos(W->width() / 2.0, W->height() / 2.0);
  const QPointF global = W->mapToGlobal(pos);
  QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(W, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(W, &release);
}

// Deferred deletions are asked for by type, because processEvents alone leaves them waiting when
// no event loop is running; the second call handles whatever else is queued.
void FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

class TokenPopupTest : public ::testing::Test {
protected:
  TokenPopupTest() {
    Form.setObjectName(QStringLiteral("FormProfileSettings"));
    Edit = new QLineEdit(&Form);
    Edit->setObjectName(QStringLiteral("Edit3"));
    // 900 wide in a form of 1000, so the width check can tell the field's width from the form's.
    Edit->setGeometry(10, 10, 900, 24);
    Form.resize(1000, 200);
    Form.show();
  }
  QWidget Form;
  QLineEdit *Edit = nullptr;
};

TEST_F(TokenPopupTest, ListsTheTokensOfTheChosenClassesInRows) {
  QPointer<TTokenPopup> popup = ShowTokenList(&Form, Edit, &Form, Edit, 1 | 8, true);
  ASSERT_TRUE(popup);
  auto *group = popup->findChild<QGroupBox *>(QStringLiteral("lblTokenListContainer_GroupBox"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), QStringLiteral("Available tokens:"));
  EXPECT_NE(popup->findChild<QWidget *>(QStringLiteral("lblTokenListContainer_Panel")), nullptr);
  EXPECT_EQ(popup->width(), 900);

  QStringList names;
  // The underscore in the prefix keeps lblTokenListClose out of the count.
  for (QLabel *l : popup->findChildren<QLabel *>())
    if (l->objectName().startsWith(QStringLiteral("lblToken_")))
      names << l->objectName();
  EXPECT_EQ(names.size(), 15 + 4);
  EXPECT_TRUE(names.contains(QStringLiteral("lblToken_yyyy")));
  EXPECT_TRUE(names.contains(QStringLiteral("lblToken_sourcepath")));
  EXPECT_FALSE(names.contains(QStringLiteral("lblToken_profilename")));
  auto *yyyy = popup->findChild<QLabel *>(QStringLiteral("lblToken_yyyy"));
  EXPECT_EQ(yyyy->text(), QStringLiteral("{yyyy}"));
  EXPECT_EQ(yyyy->property("editControl").toString(), QStringLiteral("Edit3"));
  EXPECT_EQ(yyyy->property("helpKeyword").toString(), QStringLiteral("FormProfileSettings"));

  // Six tokens to a row: {dddd} .. {mmm} share a row, {mm} starts the next.
  auto *first = popup->findChild<QLabel *>(QStringLiteral("lblToken_dddd"));
  auto *sixth = popup->findChild<QLabel *>(QStringLiteral("lblToken_mmmm"));
  auto *seventh = popup->findChild<QLabel *>(QStringLiteral("lblToken_mm"));
  EXPECT_EQ(first->pos(), QPoint(13, 5));
  EXPECT_EQ(sixth->y(), first->y());
  EXPECT_EQ(seventh->x(), 13);
  // A row advances by the label's height plus 3: with labels 20 high, the second row would start
  // at 5 + 20 + 3 = 28.
  EXPECT_EQ(seventh->y(), first->y() + first->height() + 3);

  auto *close = popup->findChild<QLabel *>(QStringLiteral("lblTokenListClose"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("[Close]"));
  auto *last = popup->findChild<QLabel *>(QStringLiteral("lblToken_destinationpath"));
  EXPECT_GT(close->y(), last->y() + last->height());
  popup->close();
  FlushDeletes();
}

TEST_F(TokenPopupTest, ClickInsertsAtTheCaretReplacingTheSelection) {
  Edit->setText(QStringLiteral("/backup/XX/data"));
  // "/backup/" is 8 characters long, so this selects "XX" at positions 8 and 9.
  Edit->setSelection(8, 2);
  QPointer<TTokenPopup> popup = ShowTokenList(&Form, Edit, &Form, Edit, 0, true);
  // Class 0 lists date and time, extra and file-list tokens.
  EXPECT_NE(popup->findChild<QLabel *>(QStringLiteral("lblToken_filelist")), nullptr);
  EXPECT_EQ(popup->findChild<QLabel *>(QStringLiteral("lblToken_sourcepath")), nullptr);
  Click(popup->findChild<QLabel *>(QStringLiteral("lblToken_profilename")));
  EXPECT_EQ(Edit->text(), QStringLiteral("/backup/{profilename}/data"));
  // The first insertion must leave the caret behind its 13 characters, at 8 + 13 = 21, with
  // nothing selected, and the list must still be open for this second click.
  Click(popup->findChild<QLabel *>(QStringLiteral("lblToken_yyyy")));
  EXPECT_EQ(Edit->text(), QStringLiteral("/backup/{profilename}{yyyy}/data"));
  popup->close();
  FlushDeletes();
}

TEST_F(TokenPopupTest, NotClickableLeavesTheFieldAlone) {
  Edit->setText(QStringLiteral("abc"));
  // With false as the last argument the labels are still there, but a click on one must not insert
  // it.
  QPointer<TTokenPopup> popup = ShowTokenList(&Form, Edit, &Form, Edit, 2, false);
  Click(popup->findChild<QLabel *>(QStringLiteral("lblToken_date")));
  EXPECT_EQ(Edit->text(), QStringLiteral("abc"));
  popup->close();
  FlushDeletes();
}

TEST_F(TokenPopupTest, EscapeAndTheCloseLabelCloseAndFreeIt) {
  QPointer<TTokenPopup> popup = ShowTokenList(&Form, Edit, &Form, Edit, 1, true);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(popup, &escape);
  // The pointer turns null only when the popup is destroyed, not when it is merely hidden, so the
  // deletion has to run before the check.
  FlushDeletes();
  EXPECT_TRUE(popup.isNull());

  popup = ShowTokenList(&Form, Edit, &Form, Edit, 1, true);
  Click(popup->findChild<QLabel *>(QStringLiteral("lblTokenListClose")));
  FlushDeletes();
  EXPECT_TRUE(popup.isNull());
}

} // namespace
