// Whether a button shows the keyboard focus frame: the four sides of the
// frame, read from the button as it paints itself, in the highlight colour.
// And whether a list or tree without rows shows that Tab has reached it.
#pragma once

#include "shared/gui/focus_frame_button.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

inline bool ShowsFocusFrame(QPushButton &Button) {
  const QImage image = Button.grab().toImage();
  const QRect frame = TFocusFrameButton::FrameRect(QRect(QPoint(0, 0), image.size()));
  const QRgb highlight = Button.palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const QPoint middle = frame.center();
  for (const QPoint &side : {QPoint(frame.left(), middle.y()), QPoint(frame.right(), middle.y()),
                             QPoint(middle.x(), frame.top()), QPoint(middle.x(), frame.bottom())})
    if (image.pixel(side) != highlight)
      return false;
  return true;
}

// Presses Tab from the focused control (or Window) until View has the focus:
// its viewport must then look other than before, and as before again once
// Tab has moved on.
inline ::testing::AssertionResult TabShowsTheFocusOnAnEmptyView(QAbstractItemView &View,
                                                                QWidget &Window) {
  QWidget *viewport = View.viewport();
  const QImage unfocused = viewport->grab().toImage();
  // At least once: a window may open with the focus on the view, which it
  // shows only once the keyboard has moved it.
  int press = 0;
  do {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &Window, Qt::Key_Tab);
  } while (QApplication::focusWidget() != &View && ++press < 60);
  if (QApplication::focusWidget() != &View)
    return ::testing::AssertionFailure() << "Tab does not reach the view";
  if (viewport->grab().toImage() == unfocused)
    return ::testing::AssertionFailure() << "no focus frame on the empty view";
  QTest::keyClick(&View, Qt::Key_Tab);
  if (QApplication::focusWidget() == &View)
    return ::testing::AssertionFailure() << "Tab does not leave the view";
  if (viewport->grab().toImage() != unfocused)
    return ::testing::AssertionFailure() << "the frame stays after the focus left";
  return ::testing::AssertionSuccess();
}

} // namespace testsupport
