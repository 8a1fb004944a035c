// What the export and the import wizard share: the checkable profile list
// (one checked row per profile with two detail lines, source and
// destination; unchecking a row sets its ExcludeItem, so the export and the
// import read the choice from the rows), and the frame around their pages.
#pragma once

#include "shared/gui/dialogue.h"
#include "store/profile_export.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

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

// The frame of both wizards: the explanation in a group box at the top, the
// step line ("Title - Step 2 of 3"), the pages, and the Back / Forward /
// Cancel row; the page of the profile rows with its caption and its box
// that checks or unchecks every row. Back and Forward carry the "tag" 0 and
// 1 that their shared click handler reads.
class TProfilesTransferWizard : public TDialogue {
  Q_OBJECT
public:
  int PageIndex() const;
  int PageCount() const;
  QString StepText() const;

  QLabel *Label1;
  QStackedWidget *PageControl1;
  QLabel *Label3;
  QCheckBox *CheckBox1;
  QPushButton *Button2, *Button3, *Button4;

protected:
  TProfilesTransferWizard(const QString &Title, const QString &Info, QWidget *Parent);

  // The page of the profile rows: its caption, the rows and the check-all
  // box, in Layout; the rows' changes reach UpdateButtons.
  QWidget *AddRowsPage(TImportExportListKind Kind, const QString &Caption, QVBoxLayout *&Layout);
  // Back (tag 0) or Forward (tag 1) move one page, within the pages.
  void StepPage(QPushButton *Sender);
  void UpdateStepText();
  // Tab goes through the pages' controls before Back, Forward and Cancel:
  // a wizard calls it once its pages are added.
  void PutButtonsLastInTabOrder();
  // Both radio buttons of one group unchecked (they cannot be unchecked one
  // by one while they are exclusive).
  static void Uncheck(std::initializer_list<QRadioButton *> Buttons);

  // The click on Back or Forward, and the enabled states after a change.
  virtual void Button2Click(QPushButton *Sender) = 0;
  virtual void UpdateButtons() = 0;

  QGroupBox *FInfoBox;
  QLabel *FStepLine;
  TProfileRowsView *FRowsView = nullptr;

private:
  void CheckBox1Click();
};
