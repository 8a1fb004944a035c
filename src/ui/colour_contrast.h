// Whether a text colour can be read on a background: the contrast ratio of
// two colours by their relative luminance (1 for equal colours, 21 for black
// on white), and the colours a text is moved to where a page, a theme or a
// stored run log put a colour on a background it was not chosen for.
#pragma once

#include <QColor>

// The contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor &A, const QColor &B);

// The contrast from which a text counts as readable: bold tags and labels
// are the texts that carry their own colours.
inline constexpr double ReadableContrast = 3.0;

// Black or white, whichever reads better on Background.
QColor TextColourOn(const QColor &Background);

// Text itself when it reads on Background; otherwise Text mixed towards
// black or white (the one that reads better on Background) just far enough
// to read, so a red stays a red.
QColor ReadableTextColour(const QColor &Text, const QColor &Background,
                          double Minimum = ReadableContrast);
