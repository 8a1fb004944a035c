// The export wizard: choose export file or start script, pick the profiles,
// choose how the file name is proposed, then save. The file dialogue, the
// close question and the error message are replaceable so the window can be
// driven without a user.
#pragma once

#include "store/gui/import_export_wizard_rows.h"

#include <functional>
#include <vector>

class TFormProfilesExport : public TProfilesTransferWizard {
  Q_OBJECT
public:
  explicit TFormProfilesExport(QWidget *Parent = nullptr);

  // Answers the chosen file name, empty for cancel.
  std::function<QString(const QString &Proposed, const QString &Filter,
                        const QString &DefaultSuffix)>
      ChooseSaveFile;
  // Answers whether the window may close with unsaved choices, and tells
  // that the file could not be written; the program asks and tells through
  // its message dialogue. Unset, the window closes unasked and tells nothing.
  std::function<bool()> ConfirmClose;
  std::function<void(const QString &Text)> ShowError;

  bool Saved() const { return FSaved; }

  QGroupBox *GroupBox2;
  QWidget *TabSheet1, *TabSheet2, *Finish;
  QRadioButton *RadioButton3, *RadioButton4;
  QGroupBox *GroupBox3;
  QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
  TProfileRowsView *VSTExport;
  QLabel *Label7, *Label6;
  QRadioButton *RadioButton1, *RadioButton2;
  QLabel *StaticText1;

  void reject() override;
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *Event) override;
  void Button2Click(QPushButton *Sender) override;
  void UpdateButtons() override;

private:
  void FormShow();
  void LoadProfiles();
  void RadioButton3Click(QRadioButton *Sender);
  void CheckBox3Click();
  void Save();
  void ClearPreparation();

  std::vector<TProfileImportExportData> FRows;
  bool FNodesChecked = false;
  bool FSaved = true;
  QString FFilter;
};
