// On leave the label gives back its colour and style only where they still
// are what the hover set: a colour the program chose during the hover
// stays.
#include "controls/kv_label.h"

#include "controls/font_style.h"

#include <QEnterEvent>

TKvLabel::TKvLabel(QWidget *Parent) : TKvLabel(QString(), Parent) {}

TKvLabel::TKvLabel(const QString &Text, QWidget *Parent) : QLabel(Text, Parent) {
  SetFontColor(ColorToQColor(DefaultHoverColor));
  FLastLabelColor = ColorToQColor(DefaultHoverColor);
}

QColor TKvLabel::FontColor() const {
  return palette().color(foregroundRole());
}

void TKvLabel::SetFontColor(const QColor &Colour) {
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
  if (FLastLabelStyle == 0)
    FLastLabelStyle = FontStyle();
  const QColor colour = FHoverColorEnabled ? ColorToQColor(FHoverColor) : FontColor();
  THoverUtils::TFontStyles style = FontStyle();
  if (FHoverStylesEnabled) {
    style = 0;
    if (FStyleOnEnterUnderlined)
      style |= THoverUtils::fsUnderline;
    if (FStyleOnEnterItalic)
      style |= THoverUtils::fsItalic;
  }
  THoverUtils::SetCursorAndFont(this, Qt::PointingHandCursor, colour, style);
  FLabelHoverColorTmp = colour;
  FLabelHoverStyleTmp = style;
  emit MouseEntered();
}

void TKvLabel::leaveEvent(QEvent *Event) {
  QLabel::leaveEvent(Event);
  if (!isEnabled())
    return;
  const QColor colour = FontColor() == FLabelHoverColorTmp ? FLastLabelColor : FontColor();
  FLastLabelColor = QColor();
  const THoverUtils::TFontStyles style =
      FontStyle() == FLabelHoverStyleTmp ? FLastLabelStyle : FontStyle();
  FLastLabelStyle = 0;
  THoverUtils::SetCursorAndFont(this, Qt::ArrowCursor, colour, style);
  unsetCursor();
  emit MouseLeft();
}
