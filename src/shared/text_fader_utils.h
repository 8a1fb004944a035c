// Replacing the text of a fading text control (the profile editor's hint
// line). The control lives in the widget layer; the core reaches it through
// this small interface.
#pragma once

#include <QString>

class ITextFader {
public:
  virtual ~ITextFader() = default;
  // Starts (true) or stops (false) the fading.
  virtual void SetActive(bool Active) = 0;
  virtual void ClearLines() = 0;
  virtual void AddLine(const QString &Line) = 0;
  // Repaints the control at once.
  virtual void Update() = 0;
};

class TTextFaderUtils {
public:
  // Stops the fading, replaces the lines by the text (after an empty line
  // when asked; no lines for an empty text), restarts the fading and
  // repaints. Nothing happens for a null control.
  static void SetFaderText(ITextFader *Fader, const QString &Text, bool EmptyLineFirst);
};
