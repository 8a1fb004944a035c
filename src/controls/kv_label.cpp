// On leave the label gives back its colour and style only where they still
// are what the hover set: a colour the program chose during the hover
// stays.
#include "controls/kv_label.h"

#include "controls/control_accessibility.h"
#include "controls/font_style.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>

TKvLabel::TKvLabel(QWidget *Parent) : TKvLabel(QString(), Parent) {}

TKvLabel::TKvLabel(const QString &Text, QWidget *Parent) : QLabel(Text, Parent) {
  SetFontColor(ColorToQColor(DefaultHoverColor));
  // Gives leaveEvent a valid colour to return to before any enter has saved one.
  FLastLabelColor = ColorToQColor(DefaultHoverColor);
  // Tab reaches it; a click on it leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
}

QColor TKvLabel::FontColor() const {
  return palette().color(foregroundRole());
}

void TKvLabel::SetFontColor(const QColor &Colour) {
  // The palette is copied and one role replaced, so the label's other colours stay.
  QPalette pal = palette();
  pal.setColor(foregroundRole(), Colour);
  setPalette(pal);
}

THoverUtils::TFontStyles TKvLabel::FontStyle() const {
  return FontStylesOf(font());
}

void TKvLabel::enterEvent(QEnterEvent *Event) {
  QLabel::enterEvent(Event);
  if (!isEnabled())
    return;
  FLastLabelColor = FontColor();
  // 0 stands for nothing saved. A saved style is not overwritten by a second enter, which would
  // otherwise take the hover style for the label's own.
  if (FLastLabelStyle == 0)
    FLastLabelStyle = FontStyle();
  const QColor colour = HoverColorEnabled() ? ColorToQColor(HoverColor()) : FontColor();
  THoverUtils::TFontStyles style = FontStyle();
  if (HoverStylesEnabled()) {
    // The hover style replaces the label's style and is not added to it.
    style = 0;
    if (StyleOnEnterUnderlined())
      style |= THoverUtils::fsUnderline;
    if (StyleOnEnterItalic())
      style |= THoverUtils::fsItalic;
  }
  THoverUtils::SetCursorAndFont(this, Qt::PointingHandCursor, colour, style);
  // What the hover set is remembered, so that leaveEvent can tell it from a later change by the
  // program.
  FLabelHoverColorTmp = colour;
  FLabelHoverStyleTmp = style;
  emit MouseEntered();
}

void TKvLabel::leaveEvent(QEvent *Event) {
  QLabel::leaveEvent(Event);
  if (!isEnabled())
    return;
  // Colour and style are judged separately: if the program changed only the colour during the
  // hover, the colour stays and the style still goes back.
  const QColor colour = FontColor() == FLabelHoverColorTmp ? FLastLabelColor : FontColor();
  FLastLabelColor = QColor();
  const THoverUtils::TFontStyles style =
      FontStyle() == FLabelHoverStyleTmp ? FLastLabelStyle : FontStyle();
  FLastLabelStyle = 0;
  THoverUtils::SetCursorAndFont(this, Qt::ArrowCursor, colour, style);
  // Removes the label's own cursor, so that the parent's cursor applies again.
  unsetCursor();
  emit MouseLeft();
}

// Sends a real press and release at the label's centre, so event filters and mouse handlers act as
// they do for a click. The release reports no button held, since that state describes the time
// after the event.
void TKvLabel::Activate() {
  if (!isEnabled())
    return;
  const QPointF centre = QRectF(rect()).center();
  const QPointer<TKvLabel> self(this);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &event);
    // The click may close the window that holds the label.
    if (!self)
      return;
  }
}

void TKvLabel::keyPressEvent(QKeyEvent *Event) {
  if (IsLinkActivationKey(*Event)) {
    Event->accept();
    Activate();
    return;
  }
  QLabel::keyPressEvent(Event);
}

void TKvLabel::paintEvent(QPaintEvent *Event) {
  QLabel::paintEvent(Event);
  if (!hasFocus())
    return;
  QPainter painter(this);
  // The frame goes round the text as aligned, not round the whole label, which a layout may have
  // made much wider.
  const QRect text =
      style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), isEnabled(), this->text());
  // One pixel is added on either side: a text at 10 with a width of 50 gets a frame at 9 with a
  // width of 52.
  PaintKeyboardFocusFrame(*this, painter, text.adjusted(-1, 0, 1, 0));
}
