// The import wizard: choose a file (dialogue or drop), pick the profiles,
// choose add or replace; the import runs on arriving at the last page. The
// work folder lives from showing the window until it closes. The file
// dialogue and the close question are replaceable so tests drive the window.
#pragma once

#include "store/gui/import_export_wizard_rows.h"
#include "store/profile_import.h"

#include <functional>
#include <memory>

class TFormProfilesImport : public TProfilesTransferWizard {
  Q_OBJECT
public:
  explicit TFormProfilesImport(QWidget *Parent = nullptr);
  ~TFormProfilesImport() override;

  std::function<QString()> ChooseOpenFile;
  // Answers whether the window may close before the import ran; the program
  // asks through its message dialogue. Unset, the window closes unasked.
  std::function<bool()> ConfirmClose;

  // Stores the trimmed path; when a file of that name exists the window
  // moves on to the profile list.
  void SetImportedFilePath(const QString &Path);
  QString ImportedFilePath() const { return FImportedFilePath; }
  TImportFileType ImportFileType() const;
  // The running import (null before the window is shown).
  TProfileImport *Import() const { return FImport.get(); }
  const TImportResult &LastResult() const { return FResult; }

  QGroupBox *GroupBox1;
  QWidget *ChoseFile, *ProfileList, *ImportType, *Finish;
  QPushButton *StaticText1;
  QLabel *Label4;
  TProfileRowsView *VSTImport;
  QLabel *KvHTMLLabel1;
  QLabel *ListMessage;
  QLabel *Label6, *Label5;
  QRadioButton *RadioButton1, *RadioButton2;
  QLabel *ReplaceHint;
  QLabel *Label7, *Label8, *Label9;
  QLabel *ResultText;
  QLabel *StaticText2;

  void reject() override;
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void Button2Click(QPushButton *Sender) override;
  void UpdateButtons() override;

private:
  void FormShow();
  void StaticText1Click();
  void BuildList();
  void RunImport();
  static QString DroppedFile(const class QMimeData *Data);

  QString FImportedFilePath;
  bool FNodesChecked = false;
  bool FLoadProfiles = false;
  std::unique_ptr<TProfileImport> FImport;
  TImportResult FResult;
};
