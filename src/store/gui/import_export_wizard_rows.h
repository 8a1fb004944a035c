// The checkable profile list shared by the export and the import wizard:
// one checked row per profile with two detail lines (source, destination).
// The rows live in the wizard's vector; unchecking a row sets its
// ExcludeItem, so the export and the import read the choice from the rows.
#pragma once

#include "store/profile_export.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <vector>

class TProfileRowsView : public QTreeView {
  Q_OBJECT
public:
  TProfileRowsView(TImportExportListKind Kind, QWidget *Parent = nullptr);

  TImportExportListKind Kind() const { return FKind; }
  // Shows the rows (all checked, ExcludeItem cleared); null empties the view.
  void SetRows(std::vector<TProfileImportExportData> *Rows);
  // Empties the view (the rows vector is left to its owner).
  void ClearRows() { SetRows(nullptr); }
  int RowCount() const;
  bool AnyChecked() const;
  // Checks or unchecks every row.
  void SetAllChecked(bool Checked);
  // Checks or unchecks one row.
  void SetRowChecked(int Row, bool Checked);
  // The text of a row as shown (a recycled profile by its former name).
  QString RowText(int Row) const;

signals:
  void CheckStateChanged();

private:
  void ItemChanged(QStandardItem *Item);

  TImportExportListKind FKind;
  QStandardItemModel FModel;
  std::vector<TProfileImportExportData> *FRows = nullptr;
  bool FFilling = false;
};

// The Back / Forward / Cancel row both wizards end with; Back and Forward
// carry the "tag" 0 and 1 that their shared click handler reads.
struct TWizardButtons {
  QPushButton *Back;
  QPushButton *Forward;
  QPushButton *Cancel;
};
TWizardButtons AddWizardButtons(QVBoxLayout *Layout);
