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
#include "shared/gui/dialogue.h"

#include <array>

class QAction;
class QDateEdit;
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

// The window's controls, each named after its object name (which the
// control-to-property table and the tests use).
struct TAdvancedSettingsControls {
  QTabWidget *PageControl1 = nullptr;
  // File processing.
  QWidget *TabSheet1 = nullptr;
  QCheckBox *CheckBox9 = nullptr;
  QCheckBox *CheckBox11 = nullptr;
  QCheckBox *CheckBox7 = nullptr;
  QCheckBox *CheckBox1 = nullptr;
  QCheckBox *CheckBox2 = nullptr; // write-protected files
  QCheckBox *CheckBox8 = nullptr; // try to overwrite them
  QCheckBox *CheckBox3 = nullptr;
  QCheckBox *CheckBox4 = nullptr;
  QCheckBox *CheckBox14 = nullptr;
  QCheckBox *CheckBox5 = nullptr;
  QDateEdit *DateTimePicker1 = nullptr;
  QCheckBox *CheckBox6 = nullptr;
  QDateEdit *DateTimePicker2 = nullptr;
  // The programs run before and after, each list with its buttons (add,
  // change, delete, down, up) and its token link.
  QWidget *TabSheet3 = nullptr;
  QMenu *PopupMenu1 = nullptr;
  QAction *Kopieren1 = nullptr; // copy
  QAction *Einfgen1 = nullptr;  // paste
  QLabel *Label3 = nullptr;
  TKvLabel *KvLabel4 = nullptr;
  TRunListTree *TreeView1 = nullptr;
  std::array<QToolButton *, 5> BeforeButtons = {}; // SpeedButton1 .. SpeedButton5
  QLabel *Label4 = nullptr;
  TKvLabel *KvLabel5 = nullptr;
  TRunListTree *TreeView2 = nullptr;
  std::array<QToolButton *, 5> AfterButtons = {}; // SpeedButton6 .. SpeedButton10
  // The file list's format.
  QWidget *TabSheet2 = nullptr;
  QLabel *Label1 = nullptr;
  QRadioButton *RadioButton4 = nullptr; // default
  QRadioButton *RadioButton5 = nullptr; // extended
  QRadioButton *RadioButton6 = nullptr; // custom, in Edit2
  QLineEdit *Edit2 = nullptr;
  TKvLabel *KvLabel3 = nullptr;
  TKvHTMLLabel *KvHTMLLabel1 = nullptr;
  // The start on a connected removable drive, covered by Panel1 while a
  // path is missing.
  QWidget *TabSheet4 = nullptr;
  QStackedWidget *RemovableStack = nullptr;
  QLabel *Label8 = nullptr;
  QRadioButton *RadioButton3 = nullptr;
  QRadioButton *RadioButton1 = nullptr;
  TKvHTMLLabel *KvHTMLLabel2 = nullptr;
  QRadioButton *RadioButton2 = nullptr;
  TKvHTMLLabel *KvHTMLLabel3 = nullptr;
  TKvHTMLLabel *KvHTMLLabel4 = nullptr;
  QLabel *Panel1 = nullptr;
  // The profile's log file.
  QWidget *TabSheet5 = nullptr;
  QLabel *Label2 = nullptr;
  QRadioButton *RadioButton7 = nullptr;
  QRadioButton *RadioButton8 = nullptr; // a log file of its own, in Edit3
  QLineEdit *Edit3 = nullptr;
  TKvLabel *KvLabel6 = nullptr;
  // Reset this page, reset all; OK, Cancel.
  TKvLabel *KvLabel1 = nullptr;
  TKvLabel *KvLabel2 = nullptr;
  QPushButton *Button2 = nullptr;
  QPushButton *Button3 = nullptr;
};

class TFormProfileSettingsAdvanced : public TDialogue {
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

  TRunListTree *BeforeList() const { return FUi.TreeView1; }
  TRunListTree *AfterList() const { return FUi.TreeView2; }
  QTabWidget *Pages() const { return FUi.PageControl1; }
  // The list a program button, the token links and the menu act on.
  void AddProgram(TRunListTree *List, const QString &Path);
  void ChangeProgram(TRunListTree *List, const QString &Path);
  void DeleteProgram(TRunListTree *List);
  void MoveProgram(TRunListTree *List, bool Down);
  // The context menu's copy and paste (Node: the node under the click).
  void PrepareMenu(TRunListTree *List, QTreeWidgetItem *Node);
  void CopyProgram();
  void PasteProgram();
  QAction *CopyAction() const { return FUi.Kopieren1; }
  QAction *PasteAction() const { return FUi.Einfgen1; }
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
  TRunListTree *BuildProgramList(QWidget *Page, bool After, const char *Caption, const char *Tree,
                                 int FirstButton, const char *Link);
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

  TFormProfileSettings *FWizard;
  TAdvancedSettingsControls FUi;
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
