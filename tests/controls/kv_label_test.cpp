// The hover label: colour, style and cursor on enter, what it gives back on
// leave, and a disabled label that does nothing.
#include "controls/kv_label.h"

#include <QApplication>
#include <QEnterEvent>
#include <gtest/gtest.h>

namespace {

// Sends enter and leave events straight to a label and checks its colour, font, cursor and signals
// after each. The fixture counts both signals. Entering swaps in the hover look and leaving puts
// the earlier one back, unless something was changed in between.
void Enter(QWidget *Widget) {
  QEnterEvent event(QPointF(1, 1), QPointF(1, 1), Widget->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(Widget, &event);
}

void Leave(QWidget *Widget) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(Widget, &event);
}

class KvLabelTest : public ::testing::Test {
protected:
  void SetUp() override {
    QObject::connect(&label, &TKvLabel::MouseEntered, [this] { ++entered; });
    QObject::connect(&label, &TKvLabel::MouseLeft, [this] { ++left; });
  }
  TKvLabel label{"[Show token list]"};
  int entered = 0;
  int left = 0;
};

// The colour expected during a hover, and also that of a fresh label.
const QColor Hover = ColorToQColor(TKvLabel::DefaultHoverColor);

TEST_F(KvLabelTest, EnterAndLeaveRestoreColourAndStyle) {
  label.SetFontColor(Qt::darkGreen);
  QFont bold = label.font();
  // Bold shows that the hover style replaces the label's style instead of adding to it: it is gone
  // while hovered and back after the leave.
  bold.setBold(true);
  label.setFont(bold);
  label.SetStyleOnEnterItalic(true);

  Enter(&label);
  EXPECT_EQ(Hover, label.FontColor());
  EXPECT_TRUE(label.font().underline());
  EXPECT_TRUE(label.font().italic());
  EXPECT_FALSE(label.font().bold());
  EXPECT_EQ(Qt::PointingHandCursor, label.cursor().shape());
  EXPECT_EQ(1, entered);

  Leave(&label);
  EXPECT_EQ(QColor(Qt::darkGreen), label.FontColor());
  EXPECT_TRUE(label.font().bold());
  EXPECT_FALSE(label.font().underline());
  EXPECT_FALSE(label.font().italic());
  EXPECT_EQ(Qt::ArrowCursor, label.cursor().shape());
  EXPECT_EQ(1, left);
}

TEST_F(KvLabelTest, ColourSetDuringTheHoverStays) {
  EXPECT_EQ(Hover, label.FontColor());
  Enter(&label);
  // Leaving must notice that the colour is no longer the hover's, and keep red instead of
  // restoring the colour remembered at the enter.
  label.SetFontColor(Qt::red);
  Leave(&label);
  EXPECT_EQ(QColor(Qt::red), label.FontColor());
  EXPECT_FALSE(label.font().underline());
}

TEST_F(KvLabelTest, WithoutHoverColourOnlyStyleAndCursorChange) {
  label.SetFontColor(Qt::blue);
  label.SetHoverColorEnabled(false);
  Enter(&label);
  EXPECT_EQ(QColor(Qt::blue), label.FontColor());
  EXPECT_EQ(Qt::PointingHandCursor, label.cursor().shape());
  EXPECT_TRUE(label.font().underline());
  // Switched off in the middle of a hover, so the leave still has to undo the underline; the next
  // enter then adds none.
  label.SetHoverStylesEnabled(false);
  Leave(&label);
  Enter(&label);
  EXPECT_FALSE(label.font().underline());
  Leave(&label);
  EXPECT_EQ(QColor(Qt::blue), label.FontColor());
}

TEST_F(KvLabelTest, DisabledLabelDoesNothing) {
  label.setEnabled(false);
  label.SetFontColor(Qt::blue);
  Enter(&label);
  EXPECT_EQ(QColor(Qt::blue), label.FontColor());
  EXPECT_FALSE(label.font().underline());
  EXPECT_NE(Qt::PointingHandCursor, label.cursor().shape());
  Leave(&label);
  // The signals are suppressed as well, not just the look.
  EXPECT_EQ(0, entered);
  EXPECT_EQ(0, left);
}

} // namespace
