// A single-line edit whose text hint stays in sight while the user types:
// the part of the hint beyond the typed text follows it in grey, like an
// inline completion proposal that a key can accept (the command console).
// Qt's own interface of the edit serves assistive technology; the painted
// rest of the hint is added to it as the edit's description.
#pragma once

#include <QColor>
#include <QLineEdit>

// The characters of Hint that lie beyond the typed text, by position only:
// the hint is not required to start with the text. Empty when the text is
// at least as long as the hint.
QString KvEditHintRest(const QString &Text, const QString &Hint);

class TKvEdit : public QLineEdit {
  Q_OBJECT
public:
  // The colour in which the rest of the hint is drawn.
  static constexpr QRgb HintRestColor = 0x757575;

  explicit TKvEdit(QWidget *Parent = nullptr);

  // The hint (the platform's cue text, shown alone while the text is empty).
  QString TextHint() const { return placeholderText(); }
  void SetTextHint(const QString &Hint);

  bool TextHintAlwaysVisible() const { return FTextHintAlwaysVisible; }
  void SetTextHintAlwaysVisible(bool Value);

  // Colour of selected characters while the edit has the focus.
  void SetFontSelectedColor(const QColor &Colour);

  // What the edit shows of the hint for the current text: computed from the
  // text and the hint rather than remembered from the last paint, so it is
  // right at once after a change. While the text is empty the whole hint is
  // the cue text in sight. Assistive technology reads it as the edit's
  // description, which follows every change.
  bool IsTextHintVisible() const { return !TextHintText().isEmpty(); }
  QString TextHintText() const;

protected:
  void paintEvent(QPaintEvent *Event) override;

private:
  void UpdateAccessibleHint();

  bool FTextHintAlwaysVisible = false;
};
