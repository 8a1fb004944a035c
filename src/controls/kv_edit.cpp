// The edit paints itself as usual and then adds the grey rest of the hint
// right after the shown text, on the same baseline.
#include "controls/kv_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this gap between its contents rectangle and the text.
constexpr int LineEditHorizontalMargin = 2;
} // namespace

QString KvEditHintRest(const QString &Text, const QString &Hint) {
  if (Text.length() >= Hint.length())
    return QString();
  return Hint.mid(Text.length());
}

TKvEdit::TKvEdit(QWidget *Parent) : QLineEdit(Parent) {
  SetFontSelectedColor(Qt::white);
  connect(this, &QLineEdit::textChanged, this, &TKvEdit::UpdateAccessibleHint);
}

void TKvEdit::SetTextHint(const QString &Hint) {
  setPlaceholderText(Hint);
  UpdateAccessibleHint();
  update();
}

void TKvEdit::SetTextHintAlwaysVisible(bool Value) {
  FTextHintAlwaysVisible = Value;
  UpdateAccessibleHint();
  update();
}

void TKvEdit::UpdateAccessibleHint() {
  // The widget tells assistive technology when its description changes.
  const QString hint = TextHintText();
  if (hint != accessibleDescription())
    setAccessibleDescription(hint);
}

void TKvEdit::SetFontSelectedColor(const QColor &Colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Active, QPalette::HighlightedText, Colour);
  setPalette(pal);
}

QString TKvEdit::TextHintText() const {
  if (!FTextHintAlwaysVisible && !text().isEmpty())
    return QString();
  return KvEditHintRest(text(), TextHint());
}

void TKvEdit::paintEvent(QPaintEvent *Event) {
  QLineEdit::paintEvent(Event);
  if (!FTextHintAlwaysVisible || text().isEmpty())
    return;
  const QString rest = KvEditHintRest(text(), TextHint());
  if (rest.isEmpty())
    return;

  QStyleOptionFrame option;
  initStyleOption(&option);
  QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  contents = contents.marginsRemoved(textMargins());
  const QRect line = contents.adjusted(LineEditHorizontalMargin, 0, -LineEditHorizontalMargin, 0);
  const QFontMetrics metrics(font());
  const int textWidth = metrics.horizontalAdvance(displayText());
  // Once the text is wider than the box the edit scrolls it, and there is no
  // room left for a proposal.
  if (textWidth >= line.width())
    return;

  QPainter painter(this);
  painter.setClipRect(line);
  painter.setFont(font());
  painter.setPen(QColor(HintRestColor));
  const int top = line.y() + (line.height() - metrics.height() + 1) / 2;
  const int x = layoutDirection() == Qt::RightToLeft
                    ? line.right() - textWidth - metrics.horizontalAdvance(rest)
                    : line.x() + textWidth;
  painter.drawText(QPoint(x, top + metrics.ascent()), rest);
}
