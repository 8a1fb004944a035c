// The preview window of a run: before a profile copies anything (and for a
// dry run) it lists every planned action, one row per preview line of the
// preparation, with the source item, the action and the destination item.
// Unticking a row, or excluding rows through the context menu, leaves their
// planned entries out of this run only (no list of the profile changes); OK
// drops those entries from the plan and starts the run, Cancel stops it. In
// a dry run nothing can be unticked and OK only closes.
//
// The rows are the preparation's TTreeData lines and the run's planned
// entries, neither owned here: the window reads them while it is shown and
// forgets them when it closes.
#pragma once

#include "engine/run_planning.h"
#include "engine/run_records.h"
#include "shared/gui/dialogue.h"

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeView;
class TKvHTMLLabel;
class TMemIniFile;
class TPreviewRowsModel;
class TCopyProcessVars;
class TProfileData;

// The modal results of the window.
inline constexpr int PreviewResultOK = 1;
inline constexpr int PreviewResultCancel = 2;

// What the preparation shows above and over the rows.
struct TPreviewTexts {
  QString Caption;
  QString SourcePath;
  QString SourceSummary;
  QString DestinationPath;
  QString DestinationSummary;
};

// The texts and figures of a profile's run: caption, the two shortened paths
// with their summaries from the plan's counts.
TPreviewTexts PreviewTextsFor(const TProfileData &Profile, bool DryRun,
                              const TPreviewPlanCounts &Counts);
// The disk-space note's drive line ("Destination disk "NAME (ROOT)"").
QString PreviewDiskName(const QString &DestinationFolder);

class TFormProfilePreview : public TDialogue {
  Q_OBJECT
public:
  explicit TFormProfilePreview(QWidget *Parent = nullptr);
  ~TFormProfilePreview() override;

  // The preparation's fill before the show.
  void SetTexts(const TPreviewTexts &Texts);
  // Shows the note over the rows when Panel.ShowWarning (and disables the
  // rows, OK and Cancel until the note is closed); hides it otherwise.
  void SetDiskSpaceNote(const TDiskSpacePanel &Panel, const QString &DiskName);
  // The rows of this run; Entries may be null (a dry run plans none).
  void LoadRows(TPreviewTreeDataList *Rows, TProcessFileList *Entries, bool DryRun,
                bool ArchiveRun);

  // Translates, places and shows the window modally; PreviewResultOK or
  // PreviewResultCancel. The rows are forgotten afterwards.
  int ShowModal();
  bool DontShowAgain() const;
  // Sets the window's own texts from the language record in force (the
  // window's caption procedure of the form translation).
  void ApplyTexts();

  // The context menu's commands (nothing happens without a focused or
  // selected row).
  void ExcludeItem();
  void ExcludeSelectedItems();
  void ExcludeAllItemsOfThisType();
  void OpenItem();

  // The path "Open" shows for a row: source folder + item, or destination
  // folder + item for copies back and deletions that name one.
  static QString OpenPath(const TTreeData &Row);
  // The extension of an item's name, dot included ("" without one).
  static QString ItemExtension(const QString &Name);

  TProfileData *ProfileData = nullptr;
  // The progress figures of the run shown: a row unchecked or checked
  // again takes its bytes out of the run's byte total or puts them back.
  TCopyProcessVars *Figures = nullptr;
  // The window has been placed and shown; only then is its placement saved.
  bool bWindowPositionSet = false;
  int iNodesCheckedCnt = 0;

  // The row's planned entry (the first whose source item is the row's), or
  // null.
  TFileEntry_CopyProcess *EntryOf(const TTreeData &Row) const;
  bool DryRun() const { return FDryRun; }
  bool ArchiveRun() const { return FArchiveRun; }
  QTreeView *Tree() const { return FTree; }

  // For the rows model: the cached icon of one side of a row.
  QIcon RowIcon(TTreeData &Row, bool Destination);
  // A row's tick changed (the user's click, or an exclusion command).
  void RowCheckChanged(TTreeData &Row, bool Checked);
  // A row of a later change of the destination than of the source, which an
  // older file would replace; shows the warning line.
  void NoteNewerDataReplaced();

protected:
  void showEvent(QShowEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;
  void changeEvent(QEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void reject() override;

private:
  // The legend's action marks in the colours of the theme in force.
  void ColourLegendMarks();
  void SetColumnWidths();
  void UpdateOkState();
  void CenterDiskSpaceNote();
  void CloseDiskSpaceNote();
  void OkClicked();
  void ExcludeRows(const std::vector<int> &Rows);
  void ClearRows();
  int FocusedRow() const;

  TPreviewRowsModel *FModel = nullptr;
  QTreeView *FTree = nullptr;
  QMenu *FMenu = nullptr;
  QAction *FExcludeItem1 = nullptr;
  QAction *FExcludeSelectedItems1 = nullptr;
  QAction *FExcludeAllItemsOfThisType1 = nullptr;
  QAction *FOpen1 = nullptr;
  QLabel *FLabel1 = nullptr;
  QLabel *FLabel2 = nullptr;
  QLabel *FLabel3 = nullptr;
  QLabel *FLabel4 = nullptr;
  QLabel *FLabel5 = nullptr;
  QLabel *FLabel6 = nullptr;
  QFrame *FPanel1 = nullptr;
  QLabel *FLabel7 = nullptr;
  QLabel *FLabel8 = nullptr;
  QLabel *FLabel9 = nullptr;
  QLabel *FLabel10 = nullptr;
  QLabel *FLabel11 = nullptr;
  QProgressBar *FProgressBar1 = nullptr;
  QProgressBar *FProgressBar2 = nullptr;
  QPushButton *FButton3 = nullptr;
  QGroupBox *FGroupBox1 = nullptr;
  QList<QLabel *> FLegendTexts;
  QList<QLabel *> FLegendMarks;
  TKvHTMLLabel *FKvHTMLLabel1 = nullptr;
  QCheckBox *FCheckBox1 = nullptr;
  QPushButton *FButton1 = nullptr;
  QPushButton *FButton2 = nullptr;

  TProcessFileList *FEntries = nullptr;
  // The planned entries by source item, the first of each kept.
  QHash<QString, TFileEntry_CopyProcess *> FEntryBySource;
  bool FDryRun = false;
  bool FArchiveRun = false;
  bool FNodesLoaded = false;

  // Icons fetched, by extension (dot included; "/" for folders).
  QHash<QString, int> FIconDictionary;
  QList<QIcon> FSmallImages;
  QFileIconProvider FIconProvider;
};

// The run's preview (IRunWindows::ShowPreview): fills the one preview window
// from the session's plan (its preview lines, planned entries, both passes'
// counts and the destination's free space) and shows it modally.
// 1 for OK; DontShowAgain is the window's box against showing it again
// (always false in a dry run).
int ShowProfilePreview(TRunSession &Session, bool DryRun, bool &DontShowAgain, QWidget *Parent);
// The preview window, once a run has created it (else null).
TFormProfilePreview *FormProfilePreview();
