// Colour values as the program stores and passes them: 32 bits laid out as
// 0x00BBGGRR, with 0x1FFFFFFF for "no colour" and 0xFF0000nn for the system
// colour nn. Widgets turn them into QColor only when they paint.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clBtnFace = clSystemColor | 15;

constexpr TColor RGBToColor(int Red, int Green, int Blue) {
  return TColor(Red & 0xFF) | (TColor(Green & 0xFF) << 8) | (TColor(Blue & 0xFF) << 16);
}

// The colour for painting; system colours come from the palette, and
// "no colour" gives an invalid QColor.
QColor ColorToQColor(TColor Color, const QPalette &Palette = QPalette());
// The stored form of a plain colour (alpha is dropped).
TColor QColorToColor(const QColor &Color);
