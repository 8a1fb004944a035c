// Disabled images in grey tones: every icon the program draws in its
// disabled state becomes a grey copy of itself with its transparent parts
// left transparent, instead of the style's own faded look.
#pragma once

#include <QImage>
#include <QProxyStyle>

// Every pixel's red, green and blue become (red + green + blue) div 3; the
// alpha channel is kept. A null image gives a null image.
QImage GreyscaleImage(const QImage &Image);
// The disabled form of a picture: its grey copy with every pixel's alpha
// scaled by Opacity of 255 (the image lists show theirs at 225).
QPixmap GreyDisabledPixmap(const QPixmap &Pixmap, int Opacity = 255);

// A style that gives disabled icons the grey copy and leaves everything else
// to the style it wraps.
class TGreyDisabledStyle : public QProxyStyle {
  Q_OBJECT
public:
  using QProxyStyle::QProxyStyle;

  QPixmap generatedIconPixmap(QIcon::Mode IconMode, const QPixmap &Pixmap,
                              const QStyleOption *Option) const override;
};

// Wraps the application's current style (once; a second call does nothing).
// Call it after the theme's style is chosen: setting another style later
// replaces the wrapper.
void InstallGreyDisabledImages();
