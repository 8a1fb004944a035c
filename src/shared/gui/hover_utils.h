// The hover effect of clickable labels: a pointing hand, a highlight colour
// and an underline while the mouse is over the control. One saved colour is
// shared by all controls, as only one control can be under the mouse.
#pragma once

#include <QColor>
#include <QWidget>

class THoverUtils {
public:
  // Members of a font style set.
  enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
  using TFontStyles = int;

  // Sets cursor, font colour (when valid) and font style of the control.
  static void SetCursorAndFont(QWidget *Control, Qt::CursorShape Cursor, const QColor &Colour,
                               TFontStyles Style);
  // Remembers the control's font colour unless a colour is remembered already.
  static void SaveFontColor(QWidget *Control);
  // The remembered colour (invalid when none), which is then forgotten.
  static QColor TakeSavedFontColor();

  // Mouse enter: remember the colour, hand cursor, highlight colour, underline.
  static void HoverEnter(QWidget *Control, const QColor &HighlightColour);
  // Mouse leave: default cursor, the remembered colour, no font style.
  static void HoverLeave(QWidget *Control);

  // Installs an event filter that calls HoverEnter and HoverLeave on the
  // control's enter and leave events.
  static void InstallHover(QWidget *Control, const QColor &HighlightColour);
};
