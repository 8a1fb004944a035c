// The hover effect: cursor, colour and underline on enter, and the colour
// from before the enter restored on leave, also through the event filters.
#include "shared/gui/hover_utils.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class HoverTest : public ::testing::Test {
protected:
  void SetUp() override {
    THoverUtils::TakeSavedFontColor();
    QPalette palette = label.palette();
    palette.setColor(label.foregroundRole(), Qt::red);
    label.setPalette(palette);
  }
  void TearDown() override { THoverUtils::TakeSavedFontColor(); }
  QColor Colour() const { return label.palette().color(label.foregroundRole()); }

  QLabel label{"link"};
};

TEST_F(HoverTest, LeaveRestoresColourFromBeforeEnter) {
  THoverUtils::HoverEnter(&label, Qt::blue);
  EXPECT_EQ(Qt::PointingHandCursor, label.cursor().shape());
  EXPECT_EQ(QColor(Qt::blue), Colour());
  EXPECT_TRUE(label.font().underline());

  // A second enter without a leave must not save the highlight colour.
  THoverUtils::HoverEnter(&label, Qt::green);
  EXPECT_EQ(QColor(Qt::green), Colour());

  THoverUtils::HoverLeave(&label);
  EXPECT_EQ(Qt::ArrowCursor, label.cursor().shape());
  EXPECT_EQ(QColor(Qt::red), Colour());
  EXPECT_FALSE(label.font().underline());
  EXPECT_FALSE(THoverUtils::TakeSavedFontColor().isValid());

  // A leave with nothing saved keeps the colour the control has.
  THoverUtils::HoverLeave(&label);
  EXPECT_EQ(QColor(Qt::red), Colour());
}

TEST_F(HoverTest, SavedColourIsSharedAndTakenOnce) {
  QLabel other("other");
  THoverUtils::SaveFontColor(&label);
  THoverUtils::SaveFontColor(&other);
  EXPECT_EQ(QColor(Qt::red), THoverUtils::TakeSavedFontColor());
  EXPECT_FALSE(THoverUtils::TakeSavedFontColor().isValid());
}

TEST_F(HoverTest, SetCursorAndFontAppliesEveryStyle) {
  THoverUtils::SetCursorAndFont(&label, Qt::WaitCursor, Qt::darkGreen,
                                THoverUtils::fsBold | THoverUtils::fsStrikeOut);
  EXPECT_EQ(Qt::WaitCursor, label.cursor().shape());
  EXPECT_EQ(QColor(Qt::darkGreen), Colour());
  EXPECT_TRUE(label.font().bold());
  EXPECT_TRUE(label.font().strikeOut());
  EXPECT_FALSE(label.font().italic());
  EXPECT_FALSE(label.font().underline());
  // An invalid colour leaves the colour alone; no style clears every style.
  THoverUtils::SetCursorAndFont(&label, Qt::ArrowCursor, QColor(), 0);
  EXPECT_EQ(QColor(Qt::darkGreen), Colour());
  EXPECT_FALSE(label.font().bold());
  EXPECT_FALSE(label.font().strikeOut());
}

TEST_F(HoverTest, EventFiltersDriveTheHandlers) {
  THoverUtils::InstallHover(&label, Qt::blue);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&label, &enter);
  EXPECT_EQ(QColor(Qt::blue), Colour());
  EXPECT_TRUE(label.font().underline());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&label, &leave);
  EXPECT_EQ(QColor(Qt::red), Colour());
  EXPECT_FALSE(label.font().underline());
}

} // namespace
