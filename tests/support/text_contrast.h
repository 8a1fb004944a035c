// How well a text shows on screen: the widget is rendered as it would be
// painted, the most frequent colour of the area counts as its background and
// the colour that stands out most from it as the text's, and the answer is
// their contrast ratio (1 when nothing shows, 21 for black on white).
#pragma once

#include "ui/colour_contrast.h"

#include <QHash>
#include <QImage>
#include <QWidget>

namespace testsupport {

struct TSampledColours {
  QColor Background;
  QColor Text;
  double Contrast = 1;
};

inline TSampledColours SampleTextColours(QWidget *Widget, QRect Area = QRect()) {
  const QImage image = Widget->grab(Area.isNull() ? QRect(QPoint(), Widget->size()) : Area)
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ++counts[image.pixel(x, y)];
  TSampledColours sampled;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      sampled.Background = QColor::fromRgb(it.key());
    }
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double contrast = ContrastRatio(QColor::fromRgb(it.key()), sampled.Background);
    if (contrast > sampled.Contrast) {
      sampled.Contrast = contrast;
      sampled.Text = QColor::fromRgb(it.key());
    }
  }
  return sampled;
}

} // namespace testsupport
