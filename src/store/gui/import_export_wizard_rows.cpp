// A model rebuilt from the rows each time they change: the lists hold at
// most 250 profiles, so there is nothing to gain from a custom model.
#include "store/gui/import_export_wizard_rows.h"

#include "language/general_strings.h"
#include "language/profiles_transfer_texts.h"
#include "language/text_format.h"
#include "shared/gui/accessible_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TProfileRowsView::TProfileRowsView(TImportExportListKind Kind, QWidget *Parent)
    : QTreeView(Parent), FKind(Kind) {
  setModel(&FModel);
  header()->setVisible(false);
  setIndentation(20);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  connect(&FModel, &QStandardItemModel::itemChanged, this, &TProfileRowsView::ItemChanged);
}

// Reads through FRows, so it answers an empty text once the view is cleared or when Row is out of
// range.
QString TProfileRowsView::RowText(int Row) const {
  if (!FRows || Row < 0 || Row >= static_cast<int>(FRows->size()))
    return {};
  const TProfileImportExportData &r = (*FRows)[Row];
  if (r.RecycleBin)
    return FormatText(ProfilesTransferTexts()->RecycledProfile, {r.ProfilenameRecycled});
  return r.ProfileName;
}

// The view keeps the pointer, not a copy: the vector must outlive its display, and its owner must
// call ClearRows or SetRows before changing it. Showing rows also writes to them, as each
// ExcludeItem is reset to match the checked box.
void TProfileRowsView::SetRows(std::vector<TProfileImportExportData> *Rows) {
  // While this is set ItemChanged does nothing, so filling the model cannot write back into the
  // rows, and listeners hear one signal at the end.
  FFilling = true;
  FModel.clear();
  // Must come before the loop, because RowText reads the text through FRows.
  FRows = Rows;
  if (FRows) {
    for (int i = 0; i < static_cast<int>(FRows->size()); ++i) {
      TProfileImportExportData &r = (*FRows)[i];
      r.ExcludeItem = false;
      auto *top = new QStandardItem(RowText(i));
      top->setCheckable(true);
      top->setCheckState(Qt::Checked);
      top->setToolTip(r.ProfileName);
      top->setEditable(false);
      const QString source =
          ProfilesTransferTexts()->SourceLabel + QStringLiteral(": ") + r.SourceDirectory;
      const QString destination =
          ProfilesTransferTexts()->DestinationLabel + QStringLiteral(": ") + r.DestinationDirectory;
      // The two detail lines are children of the profile's item and have no check box. That keeps
      // the top-level row number equal to the index in the vector.
      for (const QString &line : {source, destination}) {
        auto *child = new QStandardItem(line);
        child->setToolTip(line);
        child->setEditable(false);
        top->appendRow(child);
      }
      FModel.appendRow(top);
    }
  }
  FFilling = false;
  // Sent for a null pointer too, so the wizard's buttons are brought up to date when the view is
  // emptied.
  emit CheckStateChanged();
}

// Counts top-level items only: three profiles give 3, although each has two detail lines below it.
int TProfileRowsView::RowCount() const {
  return FModel.rowCount();
}

bool TProfileRowsView::AnyChecked() const {
  for (int i = 0; i < FModel.rowCount(); ++i)
    if (FModel.item(i)->checkState() == Qt::Checked)
      return true;
  return false;
}

// Changing the item's state raises itemChanged, so ExcludeItem is updated by the same path as
// after a click. A row already in that state raises nothing.
void TProfileRowsView::SetRowChecked(int Row, bool Checked) {
  if (Row >= 0 && Row < FModel.rowCount())
    FModel.item(Row)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
}

void TProfileRowsView::SetAllChecked(bool Checked) {
  for (int i = 0; i < FModel.rowCount(); ++i)
    SetRowChecked(i, Checked);
  viewport()->update();
}

// Carries a check mark over to the row's ExcludeItem. It relies on the model's row being the
// vector's index, which holds because SetRows appends in order; sorting the model would mark the
// wrong profiles.
void TProfileRowsView::ItemChanged(QStandardItem *Item) {
  if (FFilling || !FRows || Item->parent())
    return;
  const int row = Item->row();
  if (row >= 0 && row < static_cast<int>(FRows->size()))
    (*FRows)[row].ExcludeItem = Item->checkState() != Qt::Checked;
  emit CheckStateChanged();
}

// Builds the frame with no pages. The derived wizard adds them, then calls
// PutButtonsLastInTabOrder, and fills the step line through UpdateStepText.
TProfilesTransferWizard::TProfilesTransferWizard(const QString &Title, const QString &Info,
                                                 QWidget *Parent)
    : TDialogue(Parent) {
  setWindowTitle(Title);
  auto *layout = new QVBoxLayout(this);
  FInfoBox = new QGroupBox(this);
  Label1 = new QLabel(Info);
  Label1->setWordWrap(true);
  (new QVBoxLayout(FInfoBox))->addWidget(Label1);
  layout->addWidget(FInfoBox);
  FStepLine = new QLabel(this);
  layout->addWidget(FStepLine);
  PageControl1 = new QStackedWidget(this);
  layout->addWidget(PageControl1, 1);

  auto *row = new QHBoxLayout;
  const auto texts = GeneralStrings();
  Button2 = new QPushButton(texts->GoBackwards);
  Button3 = new QPushButton(texts->Next);
  Button4 = new QPushButton(texts->Cancel);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3->setObjectName(QStringLiteral("Button3"));
  Button4->setObjectName(QStringLiteral("Button4"));
  Button2->setProperty("tag", 0);
  Button3->setProperty("tag", 1);
  row->addStretch();
  for (QPushButton *button : {Button2, Button3, Button4})
    row->addWidget(button);
  layout->addLayout(row);
  // Enter goes forward (and saves or closes on the last page).
  Button3->setDefault(true);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button2Click(Button3); });
  // The reject called is the virtual one, so a wizard's override can ask its question before the
  // window closes.
  connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

// Layout is handed back so that a wizard can put more widgets around the rows. The page gets its
// parent when it is added to PageControl1.
QWidget *TProfilesTransferWizard::AddRowsPage(TImportExportListKind Kind, const QString &Caption,
                                              QVBoxLayout *&Layout) {
  auto *page = new QWidget;
  Layout = new QVBoxLayout(page);
  Label3 = new QLabel(Caption);
  Label3->setWordWrap(true);
  FRowsView = new TProfileRowsView(Kind);
  CheckBox1 = new QCheckBox(GeneralStrings()->CheckUncheckAllProfiles);
  Layout->addWidget(Label3);
  Layout->addWidget(FRowsView, 1);
  // The rows are read out by the page's caption.
  NameByCaption(FRowsView, Label3);
  Layout->addWidget(CheckBox1);
  PageControl1->addWidget(page);
  // Connected to clicked, so setting the box from code leaves the rows alone; SetRows checks them
  // itself.
  connect(CheckBox1, &QCheckBox::clicked, this, &TProfilesTransferWizard::CheckBox1Click);
  connect(FRowsView, &TProfileRowsView::CheckStateChanged, this,
          &TProfilesTransferWizard::UpdateButtons);
  return page;
}

int TProfilesTransferWizard::PageIndex() const {
  return PageControl1->currentIndex();
}

int TProfilesTransferWizard::PageCount() const {
  return PageControl1->count();
}

QString TProfilesTransferWizard::StepText() const {
  return FStepLine->text();
}

void TProfilesTransferWizard::StepPage(QPushButton *Sender) {
  // Of three pages, Forward from index 2 gives 3, which is held at 2, and Back from 0 gives -1,
  // held at 0. A button without the tag would read as 0 and go back.
  const int step = Sender->property("tag").toInt() == 0 ? -1 : 1;
  PageControl1->setCurrentIndex(
      qBound(0, PageControl1->currentIndex() + step, PageControl1->count() - 1));
}

void TProfilesTransferWizard::UpdateStepText() {
  // Indexes count from 0 and steps from 1, so index 1 of three pages shows as step 2 of 3.
  FStepLine->setText(windowTitle() + QStringLiteral(" - ") +
                     FormatText(GeneralStrings()->StepXOfY,
                                {PageControl1->currentIndex() + 1, PageControl1->count()}));
}

void TProfilesTransferWizard::PutButtonsLastInTabOrder() {
  // Tab follows the order in which controls joined the window, and the
  // pages join it after the buttons: the window would open on Forward, with
  // the pages' controls after Cancel. The buttons move behind the last
  // control that takes Tab. Qt sees that order as a ring and would take the
  // buttons as behind that control already, the window (which takes no
  // focus) being all that stands between them; the window counts as a stop
  // while they move.
  const QList<QWidget *> buttons{Button2, Button3, Button4};
  QWidget *before = nullptr;
  // Walks the focus ring once from the window round to itself and keeps the last control that
  // takes Tab, leaving out the three buttons.
  for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (!buttons.contains(w) && (w->focusPolicy() & Qt::TabFocus))
      before = w;
  if (!before)
    return;
  const Qt::FocusPolicy policy = focusPolicy();
  setFocusPolicy(Qt::TabFocus);
  // Each button becomes the anchor for the next, which gives the order Back, Forward, Cancel.
  for (QWidget *button : buttons) {
    setTabOrder(before, button);
    before = button;
  }
  setFocusPolicy(policy);
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness is
// lifted for the moment of the change and then restored.
void TProfilesTransferWizard::Uncheck(std::initializer_list<QRadioButton *> Buttons) {
  for (QRadioButton *button : Buttons) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

// SetAllChecked signals only for rows that change state; the call to UpdateButtons covers the case
// where none did. The box itself does not follow later changes to single rows.
void TProfilesTransferWizard::CheckBox1Click() {
  FRowsView->SetAllChecked(CheckBox1->isChecked());
  UpdateButtons();
}
