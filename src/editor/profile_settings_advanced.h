// The advanced profile settings: the profile options the wizard's pages do
// not show (file processing, the programs to run before and after, the
// saved file list's format, the start on a connected removable drive, the
// profile log file). It holds control states only: the table of
// profile_settings_contract.h fills them from the edited profile or resets
// them, and the wizard's save reads them. OK keeps the values for that save;
// Cancel and the close box reload them from the profile.
//
// A program to run is kept as its path and its parameters, each in a node
// of its own, and the engine starts it without a shell; the stored list
// separates fields by commas, so a comma in either is refused with a note
// rather than lost at the next load.
#pragma once

#include "editor/profile_settings_contract.h"

#include <QDialog>

class QAction;
class QDateTimeEdit;
class QLineEdit;
class QMenu;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidgetItem;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TFormProfileSettings;
class TKvHTMLLabel;
class TKvLabel;
class TRunListTree;

class TFormProfileSettingsAdvanced : public QDialog {
  Q_OBJECT
public:
  explicit TFormProfileSettingsAdvanced(TFormProfileSettings *Wizard);
  ~TFormProfileSettingsAdvanced() override;

  // The controls were loaded since the wizard last closed.
  bool bAdvancedDlgOpened = false;
  // Open on the file-list page (the wizard's "Click to see additional
  // options"); cleared at close.
  bool bSenderIsFileListToFile = false;

  // The file-list format buttons (and the custom edit, when chosen) follow
  // the wizard's "Save file list to a text file only".
  void enableDisableSaveListOnlySettings(bool bEnable);

  // The controls' values (the contract's map) and the load's baseline; no
  // baseline for a new profile.
  TEditorControlValues ReadControls() const;
  const TEditorBaseline *Baseline() const;
  // Fills the controls from the wizard's opened profile, or resets them
  // when it edits a new one.
  void LoadAdvancedOptionsIntoForm();
  // Every page to its defaults (the wizard's reset).
  void ResetAdvancedOptionsForm();
  // One page (index of the page control) to its defaults.
  void ResetPage(int Page);

  // The caption table in the language in force.
  void ApplyCaptions();
  // The removable-media captions and cover from the wizard's paths.
  void RefreshRemovableMedia();

  TRunListTree *BeforeList() const { return FBefore; }
  TRunListTree *AfterList() const { return FAfter; }
  QTabWidget *Pages() const { return FPages; }
  // The list a program button, the token links and the menu act on.
  void AddProgram(TRunListTree *List, const QString &Path);
  void ChangeProgram(TRunListTree *List, const QString &Path);
  void DeleteProgram(TRunListTree *List);
  void MoveProgram(TRunListTree *List, bool Down);
  // The context menu's copy and paste (Node: the node under the click).
  void PrepareMenu(TRunListTree *List, QTreeWidgetItem *Node);
  void CopyProgram();
  void PasteProgram();
  QAction *CopyAction() const { return FCopy; }
  QAction *PasteAction() const { return FPaste; }
  // Sets a node's value as the in-place editor does; false (and the note
  // shown) for a path or parameters with a comma.
  bool CommitNodeValue(QTreeWidgetItem *Node, const QString &Value, bool ByClick);

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

public slots:
  void reject() override;

private:
  void Build();
  QWidget *BuildFileProcessingPage();
  QWidget *BuildProgramsPage();
  QWidget *BuildFileListPage();
  QWidget *BuildRemovableMediaPage();
  QWidget *BuildLogPage();
  void WriteControls(const TEditorControlValues &Values);
  void UpdateStates();
  void Changed();
  void SetFileListType(TSaveFileListToFileType Type);
  void PageChanged();
  void UpdateListButtons(TRunListTree *List);
  QString ChooseProgram();
  TRunListTree *ListOfButton(QObject *Button) const;

  TFormProfileSettings *FWizard;
  QTabWidget *FPages = nullptr;
  TRunListTree *FBefore = nullptr;
  TRunListTree *FAfter = nullptr;
  QMenu *FMenu = nullptr;
  QAction *FCopy = nullptr;
  QAction *FPaste = nullptr;
  QStackedWidget *FRemovableStack = nullptr;
  TKvLabel *FResetPage = nullptr;
  bool FResetSettingsOnClose = true;
  bool FLoading = false;
  std::unique_ptr<TEditorBaseline> FBaseline;
  // The list of the entry under the last right-click and the entry a
  // "Copy" confirmed.
  TRunListTree *FMenuList = nullptr;
  QTreeWidgetItem *FNodeToCopyTmp = nullptr;
  TRunListTree *FTreeViewToCopy = nullptr;
  QTreeWidgetItem *FNodeToCopy = nullptr;
};
