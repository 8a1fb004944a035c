// Disabled icons in grey: the formula on single pixels, and the style that
// gives every disabled icon of the application its grey copy.
#include "controls/grey_images.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(GreyImagesTest, FormulaKeepsAlpha) {
  // Grey is the sum of the three channels divided by three and rounded down: 10 + 20 + 31 = 61
  // gives 20, and a pure red of 255 gives 85. Alpha passes through, even at 0.
  const struct {
    QRgb In;
    QRgb Out;
  } cases[] = {
      {qRgba(255, 0, 0, 255), qRgba(85, 85, 85, 255)},
      {qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 255)},
      {qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 255)},
      {qRgba(10, 20, 31, 255), qRgba(20, 20, 20, 255)},
      {qRgba(100, 150, 200, 128), qRgba(150, 150, 150, 128)},
      {qRgba(10, 20, 30, 0), qRgba(20, 20, 20, 0)},
  };
  for (const auto &c : cases) {
    // The format is not premultiplied, so a pixel keeps its colour at alpha 0 or 128 and the
    // result can be compared exactly.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, c.In);
    EXPECT_EQ(c.Out, GreyscaleImage(image).pixel(0, 0)) << std::hex << c.In;
  }
  EXPECT_TRUE(GreyscaleImage(QImage()).isNull());
}

TEST(GreyImagesTest, DisabledIconsAreGreyWithTransparentPartsKept) {
  InstallGreyDisabledImages();
  // The second call must not wrap the style again, or greying would run twice; the base style
  // below shows there is one layer.
  InstallGreyDisabledImages();
  ASSERT_NE(nullptr, qobject_cast<TGreyDisabledStyle *>(QApplication::style()));
  EXPECT_EQ(nullptr, qobject_cast<TGreyDisabledStyle *>(
                         qobject_cast<QProxyStyle *>(QApplication::style())->baseStyle()));

  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(qRgba(255, 0, 0, 255));
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
  const QIcon icon(QPixmap::fromImage(picture));

  // A pixmap's image format depends on the platform, so it is converted before pixels are read.
  const QImage disabled =
      icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qRgba(85, 85, 85, 255), disabled.pixel(8, 8));
  EXPECT_EQ(0, qAlpha(disabled.pixel(0, 0)));
  const QImage normal =
      icon.pixmap(QSize(16, 16), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qRgba(255, 0, 0, 255), normal.pixel(8, 8));

  EXPECT_TRUE(QIcon().pixmap(QSize(16, 16), QIcon::Disabled).isNull());
  // The style option is null here, so an empty pixmap must be handled without it.
  EXPECT_TRUE(
      QApplication::style()->generatedIconPixmap(QIcon::Disabled, QPixmap(), nullptr).isNull());
}

} // namespace
