// Relative luminance and contrast ratio as the accessibility guidelines
// define them (sRGB channels linearised, 0.05 added to both sides).
#include "ui/colour_contrast.h"

#include <cmath>

namespace {

// The two branches meet at the threshold: 0.04045 / 12.92 is about 0.0031, and the power curve
// gives nearly the same there.
double Linear(double Channel) {
  return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &Colour) {
  const QColor rgb = Colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor &From, const QColor &To, double Share) {
  const QColor a = From.toRgb();
  const QColor b = To.toRgb();
  const auto channel = [Share](int X, int Y) {
    return static_cast<int>(std::lround(X + (Y - X) * Share));
  };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()));
}

} // namespace

// The lighter colour goes on top, so the order of the arguments does not matter: black and white
// give 1.05 / 0.05 = 21.
double ContrastRatio(const QColor &A, const QColor &B) {
  const double a = Luminance(A);
  const double b = Luminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor TextColourOn(const QColor &Background) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, Background) >= ContrastRatio(white, Background) ? black : white;
}

QColor ReadableTextColour(const QColor &Text, const QColor &Background, double Minimum) {
  if (ContrastRatio(Text, Background) >= Minimum)
    return Text.toRgb();
  const QColor target = TextColourOn(Background);
  // Yellow (255, 255, 0) on white with a minimum of 3 moves towards black and stops at step 4,
  // (153, 153, 0), at about 3.04. Step 10 would be the target itself, which is returned below even
  // when it misses a higher Minimum.
  for (int step = 1; step < 10; ++step) {
    const QColor mixed = Mix(Text, target, step / 10.0);
    if (ContrastRatio(mixed, Background) >= Minimum)
      return mixed;
  }
  return target;
}
