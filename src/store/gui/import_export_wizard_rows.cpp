// A model rebuilt from the rows each time they change: the lists hold at
// most 250 profiles, so there is nothing to gain from a custom model.
#include "store/gui/import_export_wizard_rows.h"

#include "language/general_strings.h"
#include "language/profiles_transfer_texts.h"
#include "language/text_format.h"

#include <QHBoxLayout>
#include <QHeaderView>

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

QString TProfileRowsView::RowText(int Row) const {
  if (!FRows || Row < 0 || Row >= static_cast<int>(FRows->size()))
    return {};
  const TProfileImportExportData &r = (*FRows)[Row];
  if (r.RecycleBin)
    return FormatText(ProfilesTransferTexts()->RecycledProfile, {r.ProfilenameRecycled});
  return r.ProfileName;
}

void TProfileRowsView::SetRows(std::vector<TProfileImportExportData> *Rows) {
  FFilling = true;
  FModel.clear();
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
  emit CheckStateChanged();
}

int TProfileRowsView::RowCount() const {
  return FModel.rowCount();
}

bool TProfileRowsView::AnyChecked() const {
  for (int i = 0; i < FModel.rowCount(); ++i)
    if (FModel.item(i)->checkState() == Qt::Checked)
      return true;
  return false;
}

void TProfileRowsView::SetRowChecked(int Row, bool Checked) {
  if (Row >= 0 && Row < FModel.rowCount())
    FModel.item(Row)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
}

void TProfileRowsView::SetAllChecked(bool Checked) {
  for (int i = 0; i < FModel.rowCount(); ++i)
    SetRowChecked(i, Checked);
  viewport()->update();
}

void TProfileRowsView::ItemChanged(QStandardItem *Item) {
  if (FFilling || !FRows || Item->parent())
    return;
  const int row = Item->row();
  if (row >= 0 && row < static_cast<int>(FRows->size()))
    (*FRows)[row].ExcludeItem = Item->checkState() != Qt::Checked;
  emit CheckStateChanged();
}

TWizardButtons AddWizardButtons(QVBoxLayout *Layout) {
  auto *row = new QHBoxLayout;
  const auto texts = GeneralStrings();
  TWizardButtons buttons{new QPushButton(texts->GoBackwards), new QPushButton(texts->Next),
                         new QPushButton(texts->Cancel)};
  buttons.Back->setProperty("tag", 0);
  buttons.Forward->setProperty("tag", 1);
  row->addStretch();
  row->addWidget(buttons.Back);
  row->addWidget(buttons.Forward);
  row->addWidget(buttons.Cancel);
  Layout->addLayout(row);
  return buttons;
}
