// Fields named by the words around them (see the header).
#include "shared/gui/accessible_names.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QTextDocument>

// Null or a widget that is neither label nor button gives the empty text, because qobject_cast
// then yields null in both branches.
QString CaptionWords(const QWidget *Caption) {
  QString text;
  if (const auto *label = qobject_cast<const QLabel *>(Caption)) {
    text = label->text();
    // An AutoText label decides by its content whether it shows markup, so the same test is made
    // here before tags are stripped.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
      QTextDocument document;
      document.setHtml(text);
      text = document.toPlainText();
    }
  } else if (const auto *button = qobject_cast<const QAbstractButton *>(Caption)) {
    text = button->text();
  }
  // "&&" is a shown ampersand, a single one marks the hot key.
  text.replace(QLatin1String("&&"), QString(QChar(1)));
  // The pairs are parked as character 1 beforehand, so only hot-key markers go: "R&&D &files"
  // becomes "R&D files".
  text.remove(QLatin1Char('&'));
  text.replace(QChar(1), QLatin1Char('&'));
  return text.simplified();
}

void NameByCaption(QWidget *Field, QWidget *Caption) {
  if (!Field || !Caption)
    return;
  if (auto *label = qobject_cast<QLabel *>(Caption))
    label->setBuddy(Field);
  Field->setAccessibleName(CaptionWords(Caption));
}

void NameBriefly(QWidget *Field, const QString &Name, QWidget *Caption) {
  if (!Field)
    return;
  if (auto *label = qobject_cast<QLabel *>(Caption))
    label->setBuddy(Field);
  Field->setAccessibleName(Name);
  // Without a caption the description is cleared, so none from an earlier call remains.
  Field->setAccessibleDescription(Caption ? CaptionWords(Caption) : QString());
}

void NameBySentence(QWidget *Field, const QWidget *Before, const QWidget *After) {
  if (Field)
    Field->setAccessibleName(CaptionWords(Before) + QLatin1Char(' ') + CaptionWords(After));
}

namespace {

// Child of the button it watches, so it is deleted together with it.
class THintName : public QObject {
public:
  explicit THintName(QWidget *Button) : QObject(Button) { Button->installEventFilter(this); }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::ToolTipChange)
      if (auto *button = qobject_cast<QWidget *>(Watched))
        button->setAccessibleName(button->toolTip());
    // The event is only observed; false lets the button handle it as usual.
    return false;
  }
};

} // namespace

void NameByHint(QWidget *Button) {
  if (!Button)
    return;
  // The property marks the button, so repeated calls install one filter only.
  if (!Button->property("kvNamedByHint").toBool()) {
    Button->setProperty("kvNamedByHint", true);
    new THintName(Button);
  }
  // The filter sees later changes only, so the present hint is set here.
  Button->setAccessibleName(Button->toolTip());
}
