// The pieces of the options window's pages (see the header).
#include "options/options_page_parts.h"

#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "shared/gui/accessible_names.h"
#include "shared/strings_utils.h"
#include "ui/named_widget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <vector>

namespace OptionsParts {

QLabel *Text(QWidget *Parent, const char *Name) {
  auto *label = Named<QLabel>(Parent, Name);
  label->setWordWrap(true);
  return label;
}

QLabel *Word(QWidget *Parent, const char *Name) {
  return Named<QLabel>(Parent, Name);
}

TKvHTMLLabel *Html(QWidget *Parent, const char *Name) {
  auto *label = Named<TKvHTMLLabel>(Parent, Name);
  label->SetAutoSizeHeight(true);
  return label;
}

QLineEdit *NumberEdit(QWidget *Parent, const char *Name, int MaxLength) {
  auto *edit = Named<QLineEdit>(Parent, Name);
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(MaxLength)), edit));
  edit->setMaxLength(MaxLength);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (MaxLength + 2) +
                      12);
  return edit;
}

QComboBox *List(QWidget *Parent, const char *Name) {
  auto *combo = Named<QComboBox>(Parent, Name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

namespace {

const char *const kWordsBefore = "kvWordsBefore";
const char *const kWordsAfter = "kvWordsAfter";

bool IsWords(const QWidget *Widget) {
  return qobject_cast<const QLabel *>(Widget) || qobject_cast<const QAbstractButton *>(Widget);
}

} // namespace

QHBoxLayout *Row(std::initializer_list<QWidget *> Widgets) {
  auto *row = new QHBoxLayout;
  const std::vector<QWidget *> widgets(Widgets);
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    QWidget *widget = widgets[i];
    row->addWidget(widget);
    if (IsWords(widget))
      continue;
    QWidget *before = i > 0 && IsWords(widgets[i - 1]) ? widgets[i - 1] : nullptr;
    // A label right before the next field is that field's caption, not the
    // end of this field's sentence: "Hours: [ ] Minutes: [ ]".
    const bool captionOfNext = i + 2 < widgets.size() && !IsWords(widgets[i + 2]);
    QWidget *after =
        i + 1 < widgets.size() && qobject_cast<QLabel *>(widgets[i + 1]) && !captionOfNext
            ? widgets[i + 1]
            : nullptr;
    if (auto *label = qobject_cast<QLabel *>(before))
      label->setBuddy(widget);
    // A field between words is named by the whole sentence; a field of
    // several on one row by its caption, which Qt does not read for a list
    // (it reads the chosen value, nothing for an empty one).
    if (before && (after || captionOfNext || (i > 1 && !IsWords(widgets[i - 2])))) {
      widget->setProperty(kWordsBefore, QVariant::fromValue<QObject *>(before));
      widget->setProperty(kWordsAfter, QVariant::fromValue<QObject *>(after));
    }
  }
  row->addStretch(1);
  return row;
}

void NameSentenceFields(QWidget *Window) {
  for (QWidget *field : Window->findChildren<QWidget *>()) {
    const auto *before = qobject_cast<QWidget *>(field->property(kWordsBefore).value<QObject *>());
    const auto *after = qobject_cast<QWidget *>(field->property(kWordsAfter).value<QObject *>());
    if (before && after)
      NameBySentence(field, before, after);
    else if (before)
      field->setAccessibleName(CaptionWords(before));
  }
}

QGroupBox *Group(QWidget *Parent, const char *Name) {
  auto *group = Named<QGroupBox>(Parent, Name);
  new QVBoxLayout(group);
  return group;
}

QVBoxLayout *Box(QWidget *Widget) {
  return static_cast<QVBoxLayout *>(Widget->layout());
}

QWidget *Page(const char *Name) {
  auto *page = new QWidget;
  page->setObjectName(QLatin1String(Name));
  new QVBoxLayout(page);
  return page;
}

QString MarkedText(const QString &Colour, const QString &Word, const QString &Text) {
  return QStringLiteral("<b><fc:") + Colour + QStringLiteral(">") + Word +
         QStringLiteral("</fc></b> ") + Text;
}

QString AdviceColour() {
  return QString::number(223);
}

QString UnitLabel(int Word) {
  return TStringsUtils::UpperFirstChar(GeneralTables()->TimeUnitWords[Word]) +
         GeneralStrings()->SpaceColon;
}

void FillItems(QComboBox *Combo, const QStringList &Items) {
  Combo->clear();
  Combo->addItems(Items);
}

} // namespace OptionsParts
