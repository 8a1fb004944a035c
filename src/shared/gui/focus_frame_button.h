// A push button that shows where the keyboard is. Qt's style marks the
// button with the focus and the default button alike, so in a row of
// answers the user cannot tell after Tab which one Space would press, and a
// flat button (a drop zone) shows no focus at all. This one draws a frame in
// the highlight colour inside its edge while it has the focus.
#pragma once

#include <QPushButton>

class TFocusFrameButton : public QPushButton {
public:
  explicit TFocusFrameButton(QWidget *Parent = nullptr);
  TFocusFrameButton(const QString &Text, QWidget *Parent = nullptr);

  // Where the frame lies in a button of the given rectangle.
  static QRect FrameRect(const QRect &Button);
  static constexpr int FrameWidth = 2;

protected:
  void paintEvent(QPaintEvent *Event) override;
};
