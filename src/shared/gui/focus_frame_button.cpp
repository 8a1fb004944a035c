// The push button with a visible focus frame (see the header).
#include "shared/gui/focus_frame_button.h"

#include <QPainter>

TFocusFrameButton::TFocusFrameButton(QWidget *Parent) : QPushButton(Parent) {}

TFocusFrameButton::TFocusFrameButton(const QString &Text, QWidget *Parent)
    : QPushButton(Text, Parent) {}

QRect TFocusFrameButton::FrameRect(const QRect &Button) {
  // Inside the style's outline and its shadow.
  return Button.adjusted(3, 3, -3, -3);
}

void TFocusFrameButton::paintEvent(QPaintEvent *Event) {
  QPushButton::paintEvent(Event);
  if (!hasFocus())
    return;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Active, QPalette::Highlight), FrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen of even width straddles the path: the frame lies wholly inside
  // FrameRect.
  const QRect frame = FrameRect(rect());
  painter.drawRect(QRectF(frame).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0,
                                          -FrameWidth / 2.0));
}
