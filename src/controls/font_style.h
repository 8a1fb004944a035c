// A font's style as the set the controls keep (bold, italic, underline,
// strike-out), and a font with such a set applied.
#pragma once

#include "shared/gui/hover_utils.h"

#include <QFont>

using TFontStyles = THoverUtils::TFontStyles;

TFontStyles FontStylesOf(const QFont &Font);
QFont WithFontStyles(QFont Font, TFontStyles Styles);
