// Conversions between QFont's style flags and the style set.
#include "controls/font_style.h"

TFontStyles FontStylesOf(const QFont &Font) {
  TFontStyles style = 0;
  // QFont counts every weight above Medium as bold, so a DemiBold font also yields fsBold.
  if (Font.bold())
    style |= THoverUtils::fsBold;
  if (Font.italic())
    style |= THoverUtils::fsItalic;
  if (Font.underline())
    style |= THoverUtils::fsUnderline;
  if (Font.strikeOut())
    style |= THoverUtils::fsStrikeOut;
  return style;
}

// Changes its own copy, so the caller's font stays as it was; a style missing from Styles is
// switched off, not kept.
QFont WithFontStyles(QFont Font, TFontStyles Styles) {
  // Sets the weight to Bold or Normal, so a Light font becomes Normal even without fsBold.
  Font.setBold((Styles & THoverUtils::fsBold) != 0);
  Font.setItalic((Styles & THoverUtils::fsItalic) != 0);
  Font.setUnderline((Styles & THoverUtils::fsUnderline) != 0);
  Font.setStrikeOut((Styles & THoverUtils::fsStrikeOut) != 0);
  return Font;
}
