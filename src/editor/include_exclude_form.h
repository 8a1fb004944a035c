// The include/exclude editor: a folder tree and the list of the selected
// folder's contents, both over the real filesystem (QFileSystemModel, which
// loads folders on demand and watches them), with tri-state check boxes
// that a check proxy reads from and writes to one TCheckTree. On OK the
// checked names, relative to the shown folder, become the list the caller
// chose, and a saved profile's tree snapshot is written for the next
// opening.
//
// The caller (the profile wizard) fills a TIncludeExcludeRequest, shows the
// window modally and on acceptance takes Result() into its list.
#pragma once

#include "editor/check_tree.h"
#include "editor/include_exclude_core.h"
#include "shared/gui/dialogue.h"

#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QIcon>
#include <QSet>
#include <QSortFilterProxyModel>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTreeView;
class TProfileData;

// The filesystem model of the editor. A folder's entries arrive in batches
// and the plain model sorts all it holds after every batch, which for a
// folder of 100,000 entries costs far more than the listing: here sorting
// waits until no folder is being listed any more and then runs once.
class TListingFileSystemModel : public QFileSystemModel {
  Q_OBJECT
public:
  explicit TListingFileSystemModel(QObject *Parent = nullptr);
  void fetchMore(const QModelIndex &Parent) override;
  void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;
  // A folder is being listed (asked for and not yet complete).
  bool Listing() const { return !FListing.isEmpty(); }

private:
  void Listed(const QString &Folder);

  QSet<QString> FListing;
  bool FSortPending = false;
  int FSortColumn = 0;
  Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};

// The icons and type texts of the editor's entries, from the entry's kind
// and name alone: the standard provider asks the MIME database, and may
// open the file, for every entry on the window's thread, which for a folder
// of 100,000 entries takes far longer than listing it.
class TPlainFileIconProvider : public QAbstractFileIconProvider {
public:
  TPlainFileIconProvider();
  QIcon icon(IconType Type) const override;
  QIcon icon(const QFileInfo &Info) const override;
  QString type(const QFileInfo &Info) const override;

private:
  QIcon FFolder;
  QIcon FFile;
};

// Adds the check boxes of a TCheckTree to a QFileSystemModel. In the tree
// it keeps folders only (no files and no ".zip" items) and, at the level
// above the shown folder, only that folder.
class TCheckStateProxy : public QSortFilterProxyModel {
  Q_OBJECT
public:
  TCheckStateProxy(TCheckTree &Checks, bool TreeMode, QObject *Parent = nullptr);
  QString FilePath(const QModelIndex &ProxyIndex) const;
  QModelIndex IndexOfPath(const QString &Path) const;

  QVariant data(const QModelIndex &Index, int Role) const override;
  bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override;
  Qt::ItemFlags flags(const QModelIndex &Index) const override;
  bool hasChildren(const QModelIndex &Parent) const override;
  // Sorting is the filesystem model's (once a listing is complete): the
  // proxy never sorts 100,000 rows of its own.
  void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;

signals:
  // A tick changed states (of any number of items).
  void ChecksChanged();

protected:
  bool filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const override;

private:
  TCheckTree &FChecks;
  bool FTreeMode;
};

struct TIncludeExcludeRequest {
  // The side shown: the source folder (true) or the destination folder.
  bool IsSource = true;
  // The texts of the wizard's folder edits; cleaned and expanded here.
  QString SourceDirectory;
  QString DestinationDirectory;
  // The profile being edited (tokens and volume labels), null for a new one.
  const TProfileData *Profile = nullptr;
  // A saved profile is edited (not new, not duplicated): only then is the
  // snapshot read or written.
  bool SnapshotAllowed = false;
  // Either folder was changed since the wizard opened: the snapshot is not
  // restored.
  bool FoldersChanged = false;
  QString TreeDataFileName;
  // The snapshot's view name, the profile's GUID.
  QString ViewName;
  TIncludeExcludeTarget Target = TIncludeExcludeTarget::None;
};

class TFormProfileSettingsIncludeExclude : public TDialogue {
  Q_OBJECT
public:
  explicit TFormProfileSettingsIncludeExclude(QWidget *Parent = nullptr);
  ~TFormProfileSettingsIncludeExclude() override;

  void SetRequest(const TIncludeExcludeRequest &Request);
  // The relative names for the request's target after OK; nothing after
  // Cancel or when no target was chosen.
  const std::optional<QStringList> &Result() const { return FResult; }
  // The folder shown ("/" separators, no trailing one); empty before show.
  const QString &RootFolder() const { return FRoot; }
  bool RootReady() const { return FRootReady; }
  // The shown folder's listing is complete (every entry is in the views).
  bool RootComplete() const { return FRootComplete; }

  TCheckTree &Checks() { return *FChecks; }
  QTreeView *TreeView() const { return FTreeView; }
  QTreeView *ListView() const { return FListView; }
  TCheckStateProxy *TreeProxy() const { return FTreeProxy; }
  TCheckStateProxy *ListProxy() const { return FListProxy; }

signals:
  // The shown folder's first entries are there, or its listing is complete
  // (the overlay is gone, OK and Cancel work); the rest of a large folder
  // keeps arriving after it.
  void RootLoaded();
  // A folder's contents arrived from the filesystem.
  void FolderListed(const QString &Folder);

protected:
  void showEvent(QShowEvent *Event) override;
  void done(int Result) override;

private:
  void SetRoot();
  void RootListed();
  void ShowFolderInList(const QString &Folder, bool LoadChecks = true);
  void RefreshViews();
  void AcceptNames();
  void SaveSnapshot();
  bool RestoreSnapshot();
  void ApplyTexts();

  TIncludeExcludeRequest FRequest;
  std::optional<QStringList> FResult;
  QString FRoot;
  bool FRootSet = false;
  bool FRootReady = false;
  bool FRootComplete = false;
  bool FPlacementSet = false;
  TFileSystemChildren FProvider;
  TPlainFileIconProvider FIcons;
  std::unique_ptr<TCheckTree> FChecks;
  TListingFileSystemModel *FModel = nullptr;
  TCheckStateProxy *FTreeProxy = nullptr;
  TCheckStateProxy *FListProxy = nullptr;
  QTreeView *FTreeView = nullptr;
  QTreeView *FListView = nullptr;
  QLabel *FOverlay = nullptr;
  QPushButton *FOk = nullptr;
  QPushButton *FCancel = nullptr;
  QStringList FPendingExpanded;
};

// The folder the editor shows for a folder text: cleaned, with path tokens
// and volume labels expanded for Profile, "/" separators, no trailing "/".
QString IncludeExcludeRootFolder(const QString &FolderText, const TProfileData *Profile);
