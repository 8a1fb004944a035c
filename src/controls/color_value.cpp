// Conversions between the stored colour form and Qt's colours.
#include "controls/color_value.h"

QColor ColorToQColor(TColor Color, const QPalette &Palette) {
  if (Color == clNone)
    return QColor();
  if ((Color & 0xFF000000) == clSystemColor) {
    // The system colours a stored value can name, mapped to the palette
    // roles that play their part on this desktop.
    switch (Color & 0xFF) {
    case 5:
      return Palette.color(QPalette::Base);
    case 8:
      return Palette.color(QPalette::WindowText);
    case 13:
      return Palette.color(QPalette::Highlight);
    case 14:
      return Palette.color(QPalette::HighlightedText);
    case 15:
      return Palette.color(QPalette::Button);
    case 16:
      return Palette.color(QPalette::Dark);
    case 17:
      return Palette.color(QPalette::PlaceholderText);
    case 18:
      return Palette.color(QPalette::ButtonText);
    case 19:
      // The text of an inactive caption.
      return Palette.color(QPalette::Inactive, QPalette::WindowText);
    default:
      return Palette.color(QPalette::Window);
    }
  }
  return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &Color) {
  return RGBToColor(Color.red(), Color.green(), Color.blue());
}
