// Qt asks the application's style for the disabled form of an icon, so a
// proxy style reaches every icon of every widget without touching Qt itself.
#include "controls/grey_images.h"

#include <QApplication>
#include <QPixmap>

QImage GreyscaleImage(const QImage &Image) {
  if (Image.isNull())
    return QImage();
  // Straight (not premultiplied) alpha, so the formula sees the real
  // channel values of half-transparent pixels.
  QImage grey = Image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const QRgb pixel = line[x];
      const int value = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
      line[x] = qRgba(value, value, value, qAlpha(pixel));
    }
  }
  return grey;
}

QPixmap GreyDisabledPixmap(const QPixmap &Pixmap, int Opacity) {
  if (Pixmap.isNull())
    return QPixmap();
  QImage grey = GreyscaleImage(Pixmap.toImage());
  if (Opacity < 255) {
    for (int y = 0; y < grey.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
      for (int x = 0; x < grey.width(); ++x)
        line[x] =
            qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * Opacity / 255);
    }
  }
  QPixmap result = QPixmap::fromImage(grey);
  result.setDevicePixelRatio(Pixmap.devicePixelRatio());
  return result;
}

QPixmap TGreyDisabledStyle::generatedIconPixmap(QIcon::Mode IconMode, const QPixmap &Pixmap,
                                                const QStyleOption *Option) const {
  if (IconMode != QIcon::Disabled)
    return QProxyStyle::generatedIconPixmap(IconMode, Pixmap, Option);
  return GreyDisabledPixmap(Pixmap);
}

void InstallGreyDisabledImages() {
  if (qobject_cast<TGreyDisabledStyle *>(QApplication::style()) != nullptr)
    return;
  // The proxy takes the current style over; the application owns the proxy.
  QApplication::setStyle(new TGreyDisabledStyle(QApplication::style()));
}
