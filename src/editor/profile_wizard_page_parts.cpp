// The pieces of the wizard's pages (see the header).
#include "editor/profile_wizard_page_parts.h"

#include "controls/kv_label.h"
#include "editor/editor_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ProfileWizardParts {

// Sets up the frame a page starts from: a layout on Page holding one group box, and a layout
// inside that box, returned through Layout for the page's own controls. Whatever Layout pointed at
// before is overwritten. Page must not have a layout yet, since Qt doesn't install a second one on
// a widget.
QGroupBox *MainGroup(QWidget *Page, const char *Name, QVBoxLayout *&Layout) {
  auto *pageLayout = new QVBoxLayout(Page);
  auto *group = Named<QGroupBox>(Page, Name);
  pageLayout->addWidget(group);
  Layout = new QVBoxLayout(group);
  return group;
}

QHBoxLayout *Row(QVBoxLayout *Layout) {
  auto *row = new QHBoxLayout;
  Layout->addLayout(row);
  return row;
}

QPushButton *BrowseButton(QWidget *Parent, const char *Name) {
  auto *button = Named<QPushButton>(Parent, Name);
  button->setText(QStringLiteral("..."));
  button->setFixedWidth(36);
  return button;
}

TKvLabel *Link(QWidget *Parent, const char *Name) {
  auto *link = Named<TKvLabel>(Parent, Name);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

QLabel *NoteLabel(const QString &Name, QWidget *Parent) {
  auto *label = new QLabel(Parent);
  label->setObjectName(Name);
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, NoteColour);
  label->setPalette(palette);
  // A widget hidden explicitly stays hidden when its page is shown, and takes no room in the
  // layout until it is shown itself.
  label->hide();
  return label;
}

// The panel is returned without a place in any layout of Parent; the caller adds it where the row
// belongs.
TVolumeRow VolumeRow(QWidget *Parent, const char *Panel, const char *Check, const char *Edit,
                     const char *Image) {
  TVolumeRow row;
  row.Panel = Named<QWidget>(Parent, Panel);
  auto *layout = new QHBoxLayout(row.Panel);
  layout->setContentsMargins(0, 0, 0, 0);
  row.Check = Named<QCheckBox>(row.Panel, Check);
  layout->addWidget(row.Check);
  row.Edit = Named<QLineEdit>(row.Panel, Edit);
  row.Edit->setMaxLength(MaxVolumeNameLength);
  layout->addWidget(row.Edit, 1);
  row.Image = Named<TCaseImage>(row.Panel, Image);
  layout->addWidget(row.Image);
  return row;
}

void SetBoldRed(QLineEdit *Edit, bool On) {
  QFont font = Edit->font();
  font.setBold(On);
  Edit->setFont(font);
  QPalette palette = Edit->palette();
  // The plain colour comes from the application's palette, because the edit's own palette may
  // still hold the red from an earlier call.
  palette.setColor(QPalette::Text, On ? NoteColour : QApplication::palette().color(QPalette::Text));
  Edit->setPalette(palette);
}

// The choice is kept by position, not by text, so the new items must have the same order as the
// old ones.
void RefillKeepingChoice(QComboBox *Combo, const QStringList &Items) {
  const int index = Combo->currentIndex();
  // Must stand before clear, which would otherwise report a changed index. The block lasts until
  // the function returns, so setCurrentIndex is silent too.
  const QSignalBlocker block(Combo);
  Combo->clear();
  Combo->addItems(Items);
  // Adding items to an empty list can select the first one, so the index is always set again. No
  // choice (-1) stays -1, and with two items an old index of 1 is kept while 2 becomes -1.
  Combo->setCurrentIndex(index < Items.size() ? index : -1);
}

} // namespace ProfileWizardParts
