// Whether a button shows the keyboard focus frame: the four sides of the
// frame, read from the button as it paints itself, in the highlight colour.
#pragma once

#include "shared/gui/focus_frame_button.h"

#include <QImage>
#include <QPushButton>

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

} // namespace testsupport
