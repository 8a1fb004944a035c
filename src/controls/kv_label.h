// A plain label that behaves like a link while the mouse is over it: hover
// colour, underline (and italic when asked) and the hand cursor, with its
// own colour and style given back when the mouse leaves. The windows take
// its clicks with event filters, so it is a link for the keyboard too: Tab
// reaches it, Enter or Space click it, and assistive technology presses it.
#pragma once

#include "controls/color_value.h"
#include "shared/gui/hover_utils.h"

#include <QLabel>

class TKvLabel : public QLabel {
  Q_OBJECT
public:
  static constexpr TColor DefaultHoverColor = 0xAA5500;

  explicit TKvLabel(QWidget *Parent = nullptr);
  explicit TKvLabel(const QString &Text, QWidget *Parent = nullptr);

  TColor HoverColor() const { return FHoverColor; }
  void SetHoverColor(TColor Value) { FHoverColor = Value; }
  bool HoverColorEnabled() const { return FHoverColorEnabled; }
  void SetHoverColorEnabled(bool Value) { FHoverColorEnabled = Value; }
  bool HoverStylesEnabled() const { return FHoverStylesEnabled; }
  void SetHoverStylesEnabled(bool Value) { FHoverStylesEnabled = Value; }
  bool StyleOnEnterUnderlined() const { return FStyleOnEnterUnderlined; }
  void SetStyleOnEnterUnderlined(bool Value) { FStyleOnEnterUnderlined = Value; }
  bool StyleOnEnterItalic() const { return FStyleOnEnterItalic; }
  void SetStyleOnEnterItalic(bool Value) { FStyleOnEnterItalic = Value; }

  QColor FontColor() const;
  void SetFontColor(const QColor &Colour);
  THoverUtils::TFontStyles FontStyle() const;

  // Does what a click does: a left press and release in the middle of the
  // label, which the window's filter takes as a click.
  void Activate();

signals:
  void MouseEntered();
  void MouseLeft();

protected:
  void enterEvent(QEnterEvent *Event) override;
  void leaveEvent(QEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void paintEvent(QPaintEvent *Event) override;

private:
  TColor FHoverColor = DefaultHoverColor;
  bool FHoverColorEnabled = true;
  bool FHoverStylesEnabled = true;
  bool FStyleOnEnterUnderlined = true;
  bool FStyleOnEnterItalic = false;
  // What the last enter applied, and what was there before it.
  QColor FLabelHoverColorTmp;
  THoverUtils::TFontStyles FLabelHoverStyleTmp = 0;
  QColor FLastLabelColor;
  THoverUtils::TFontStyles FLastLabelStyle = 0;
};
