// The include/exclude editor's window (see include_exclude_form.h). The
// views never hold check states of their own: every state is read from the
// check tree when painted, so tree and list cannot disagree.
#include "editor/include_exclude_form.h"

#include "controls/keyboard_access.h"
#include "language/accessible_strings.h"
#include "language/include_exclude_strings.h"
#include "language/text_format.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "store/cleanup_path.h"
#include "store/profile_data.h"
#include "store/tokens.h"
#include "ui/form_placement.h"
#include "ui/themed_items.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kLog = QStringLiteral("[INCLUDE EXCLUDE] ");

void DebugLine(const char *Text) {
  TLogsDebug::WriteDebugLog(kLog + QLatin1String(Text));
}

// One guarded step: a failure writes its debug line and exception entry
// and the window goes on.
template <typename Step>
bool Guarded(const char *DebugText, const char *ExceptionText, Step &&Run) {
  bool ok = false;
  try {
    ok = Run();
  } catch (const std::exception &) {
    ok = false;
  }
  if (!ok) {
    DebugLine(DebugText);
    TLogsExceptions::WriteExceptionLog(kLog + QLatin1String(ExceptionText), true);
  }
  return ok;
}

Qt::CheckState ToQt(TCheckState State) {
  switch (State) {
  case TCheckState::Checked:
    return Qt::Checked;
  case TCheckState::Mixed:
    return Qt::PartiallyChecked;
  default:
    return Qt::Unchecked;
  }
}

} // namespace

QString IncludeExcludeRootFolder(const QString &FolderText, const TProfileData *Profile) {
  QString folder = TCleanupPathFunctions::CleanupPath(FolderText, PathKindFolder);
  if (Profile) {
    const TTokenContext context = Profile->TokenContext();
    ReplaceTokens(folder, 0, TokenClassesDefault, &context);
  } else {
    ReplaceTokens(folder, 0, TokenClassesDefault, nullptr);
  }
  folder.replace('\\', '/');
  return WithoutTrailingSlash(folder);
}

// --- TPlainFileIconProvider

TPlainFileIconProvider::TPlainFileIconProvider()
    : FFolder(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      FFile(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

QIcon TPlainFileIconProvider::icon(IconType Type) const {
  return Type == File ? FFile : FFolder;
}

QIcon TPlainFileIconProvider::icon(const QFileInfo &Info) const {
  return Info.isDir() ? FFolder : FFile;
}

QString TPlainFileIconProvider::type(const QFileInfo &Info) const {
  const auto texts = IncludeExcludeFormStrings();
  if (Info.isDir())
    return texts->FolderType;
  const QString suffix = Info.suffix();
  return suffix.isEmpty() ? texts->FileType : FormatText(texts->SuffixFileType, {suffix});
}

// --- TListingFileSystemModel

TListingFileSystemModel::TListingFileSystemModel(QObject *Parent) : QFileSystemModel(Parent) {
  connect(this, &QFileSystemModel::directoryLoaded, this, &TListingFileSystemModel::Listed);
}

void TListingFileSystemModel::fetchMore(const QModelIndex &Parent) {
  if (canFetchMore(Parent))
    FListing.insert(filePath(Parent));
  QFileSystemModel::fetchMore(Parent);
}

void TListingFileSystemModel::sort(int Column, Qt::SortOrder Order) {
  FSortColumn = Column;
  FSortOrder = Order;
  if (Listing()) {
    // Rows keep arriving in the folder's own order until the listing ends.
    FSortPending = true;
    return;
  }
  FSortPending = false;
  QFileSystemModel::sort(Column, Order);
}

void TListingFileSystemModel::Listed(const QString &Folder) {
  FListing.remove(Folder);
  if (!Listing() && FSortPending)
    sort(FSortColumn, FSortOrder);
}

// --- TCheckStateProxy

TCheckStateProxy::TCheckStateProxy(TCheckTree &Checks, bool TreeMode, QObject *Parent)
    : QSortFilterProxyModel(Parent), FChecks(Checks), FTreeMode(TreeMode) {}

QString TCheckStateProxy::FilePath(const QModelIndex &ProxyIndex) const {
  const auto *model = qobject_cast<QFileSystemModel *>(sourceModel());
  return model ? model->filePath(mapToSource(ProxyIndex)) : QString();
}

QModelIndex TCheckStateProxy::IndexOfPath(const QString &Path) const {
  const auto *model = qobject_cast<QFileSystemModel *>(sourceModel());
  return model ? mapFromSource(model->index(Path)) : QModelIndex();
}

QVariant TCheckStateProxy::data(const QModelIndex &Index, int Role) const {
  if (Role == Qt::CheckStateRole && Index.column() == 0) {
    const QString path = FilePath(Index);
    if (!FChecks.IsTickable(path))
      return {};
    return ToQt(FChecks.State(path));
  }
  return QSortFilterProxyModel::data(Index, Role);
}

bool TCheckStateProxy::setData(const QModelIndex &Index, const QVariant &Value, int Role) {
  if (Role != Qt::CheckStateRole || Index.column() != 0)
    return QSortFilterProxyModel::setData(Index, Value, Role);
  const auto state = static_cast<Qt::CheckState>(Value.toInt());
  if (!FChecks.SetState(FilePath(Index),
                        state == Qt::Checked ? TCheckState::Checked : TCheckState::Unchecked))
    return false;
  emit ChecksChanged();
  return true;
}

Qt::ItemFlags TCheckStateProxy::flags(const QModelIndex &Index) const {
  Qt::ItemFlags flags = QSortFilterProxyModel::flags(Index);
  if (Index.column() == 0 && FChecks.IsTickable(FilePath(Index)))
    flags |= Qt::ItemIsUserCheckable;
  else
    flags &= ~Qt::ItemIsUserCheckable;
  return flags;
}

bool TCheckStateProxy::hasChildren(const QModelIndex &Parent) const {
  if (!FTreeMode || !Parent.isValid())
    return QSortFilterProxyModel::hasChildren(Parent);
  const QString path = FilePath(Parent);
  // The shown folder is listed for its check marks only after its first
  // rows show; until then the model's answer stands.
  if (path == FChecks.Root() && !FChecks.IsLoaded(path))
    return QSortFilterProxyModel::hasChildren(Parent);
  // A folder without subfolders shows no expander.
  if (FChecks.IsTickable(path))
    return !FChecks.HasNoSubfolders(path);
  return QSortFilterProxyModel::hasChildren(Parent);
}

void TCheckStateProxy::sort(int Column, Qt::SortOrder Order) {
  sourceModel()->sort(Column, Order);
}

bool TCheckStateProxy::filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const {
  if (!FTreeMode)
    return true;
  const auto *model = qobject_cast<QFileSystemModel *>(sourceModel());
  const QModelIndex index = model->index(SourceRow, 0, SourceParent);
  // Files are asked for by the thousand while a folder is listed: they are
  // turned away before their path is built.
  if (!model->isDir(index))
    return false;
  const QString path = model->filePath(index);
  const QString &root = FChecks.Root();
  // Above the shown folder only the way down to it is kept.
  if (!FChecks.IsTickable(path))
    return !root.isEmpty() &&
           (root + '/').startsWith(path == QStringLiteral("/") ? path : path + '/');
  if (path == root)
    return true;
  return model->isDir(index) && !model->fileName(index).endsWith(QStringLiteral(".zip"));
}

// --- TFormProfileSettingsIncludeExclude

TFormProfileSettingsIncludeExclude::TFormProfileSettingsIncludeExclude(QWidget *Parent)
    : TDialogue(Parent), FChecks(std::make_unique<TCheckTree>(FProvider)) {
  setObjectName(QStringLiteral("FormProfileSettingsIncludeExclude"));
  DebugLine("Form created");
  resize(DefaultFormWidth, DefaultFormHeight);

  // One model serves both views: each folder is read and watched once.
  FModel = new TListingFileSystemModel(this);
  FModel->setIconProvider(&FIcons);
  FModel->setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  FModel->setReadOnly(true);

  FTreeProxy = new TCheckStateProxy(*FChecks, true, this);
  FTreeProxy->setSourceModel(FModel);
  FListProxy = new TCheckStateProxy(*FChecks, false, this);
  FListProxy->setSourceModel(FModel);

  FTreeView = new QTreeView(this);
  FTreeView->setObjectName(QStringLiteral("VirtualExplorerTreeview"));
  FTreeView->setModel(FTreeProxy);
  FTreeView->setHeaderHidden(true);
  for (int column = 1; column < FModel->columnCount(); ++column)
    FTreeView->hideColumn(column);
  FListView = new QTreeView(this);
  FListView->setObjectName(QStringLiteral("VirtualExplorerListview"));
  FListView->setModel(FListProxy);
  FListView->setRootIsDecorated(false);
  FListView->setItemsExpandable(false);
  // A folder of 100,000 entries: rows of one height are laid out without
  // measuring each.
  FTreeView->setUniformRowHeights(true);
  FListView->setUniformRowHeights(true);
  ShowKeyboardFocusWhenEmpty(*FTreeView);
  ShowKeyboardFocusWhenEmpty(*FListView);
  FListView->setSortingEnabled(true);
  FListView->sortByColumn(0, Qt::AscendingOrder);
  FListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The names take the room the size, type and date columns leave, so a name
  // is not cut while the last column holds half the list empty.
  FListView->header()->setStretchLastSection(false);
  FListView->header()->setSectionResizeMode(0, QHeaderView::Stretch);

  auto *splitter = new QSplitter(this);
  splitter->addWidget(FTreeView);
  splitter->addWidget(FListView);
  // The folders need less room than the list of names, sizes, types and
  // dates beside them: a third and two thirds, not halves. The stretch
  // factors hand out the window's room, so the folders have one too: without
  // it they keep their smallest width, where no name shows.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);

  FOverlay = new QLabel(this);
  FOverlay->setObjectName(QStringLiteral("Label3"));
  FOverlay->setAlignment(Qt::AlignCenter);
  QFont font = FOverlay->font();
  font.setBold(true);
  font.setItalic(true);
  font.setPointSizeF(font.pointSizeF() * 1.5);
  FOverlay->setFont(font);
  FOverlay->setStyleSheet(QStringLiteral("color: navy;"));

  auto *stack = new QStackedLayout;
  stack->setStackingMode(QStackedLayout::StackAll);
  stack->addWidget(FOverlay);
  stack->addWidget(splitter);

  FOk = new QPushButton(this);
  FOk->setObjectName(QStringLiteral("Button1"));
  FOk->setDefault(true);
  FCancel = new QPushButton(this);
  FCancel->setObjectName(QStringLiteral("Button2"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(stack, 1);
  layout->addLayout(buttons);

  connect(FOk, &QPushButton::clicked, this, [this] { AcceptNames(); });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FTreeProxy, &TCheckStateProxy::ChecksChanged, this, [this] { RefreshViews(); });
  connect(FListProxy, &TCheckStateProxy::ChecksChanged, this, [this] { RefreshViews(); });
  connect(FTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &Current) {
            if (Current.isValid())
              ShowFolderInList(FTreeProxy->FilePath(Current));
          });
  // The first rows of the shown folder end the wait; the rest of a large
  // folder follows while the user already works.
  connect(FModel, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &Parent) {
    if (!FRootReady && !FRoot.isEmpty() && Parent.isValid() && FModel->filePath(Parent) == FRoot)
      RootListed();
  });
  connect(FModel, &QFileSystemModel::directoryLoaded, this, [this](const QString &Folder) {
    if (Folder == FRoot)
      FRootComplete = true;
    if (!FRootReady && Folder == FRoot)
      RootListed();
    emit FolderListed(Folder);
    // Folders of a restored snapshot open as their parents arrive.
    for (const QString &path : std::as_const(FPendingExpanded)) {
      const QModelIndex index = FTreeProxy->IndexOfPath(path);
      if (index.isValid())
        FTreeView->expand(index);
    }
  });
  RememberFormPlacement(this, TIniSections::includeexcludeform, [this] { return FPlacementSet; });
  ApplyTexts();
}

TFormProfileSettingsIncludeExclude::~TFormProfileSettingsIncludeExclude() {
  // The views and proxies read the check tree until they are gone; they
  // would otherwise outlive it (children are deleted after the members).
  delete FTreeView;
  delete FListView;
  delete FTreeProxy;
  delete FListProxy;
  delete FModel;
}

void TFormProfileSettingsIncludeExclude::ApplyTexts() {
  const auto texts = IncludeExcludeFormStrings();
  setWindowTitle(texts->Caption);
  FOk->setText(texts->OK);
  FCancel->setText(texts->Cancel);
  FOverlay->setText(texts->CreatingDirectoryList);
  const auto names = AccessibleStrings();
  FTreeView->setAccessibleName(names->Folders);
  FListView->setAccessibleName(names->FolderContents);
}

void TFormProfileSettingsIncludeExclude::SetRequest(const TIncludeExcludeRequest &Request) {
  FRequest = Request;
  FRootSet = false;
}

void TFormProfileSettingsIncludeExclude::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  DebugLine("Form shown");
  ApplyTexts();
  ApplyExplorerThemeColours(FTreeView);
  ApplyExplorerThemeColours(FListView);
  RestoreFormSizeAndPosition(this, TIniSections::includeexcludeform);
  FPlacementSet = true;
  if (!FRootSet) {
    FRootSet = true;
    SetRoot();
  }
}

void TFormProfileSettingsIncludeExclude::SetRoot() {
  DebugLine("Setting root start");
  FResult.reset();
  FRootReady = false;
  FRootComplete = false;
  FOverlay->show();
  FOverlay->raise();
  FOk->setEnabled(false);
  FCancel->setEnabled(false);
  const QString source = IncludeExcludeRootFolder(FRequest.SourceDirectory, FRequest.Profile);
  const QString destination =
      IncludeExcludeRootFolder(FRequest.DestinationDirectory, FRequest.Profile);
  DebugLine("Directories prepared");
  FRoot = FRequest.IsSource ? source : destination;
  // The check marks list the folder after its first rows show.
  FChecks->SetRoot(FRoot, false);
  FPendingExpanded.clear();
  if (FRequest.SnapshotAllowed && !FRequest.FoldersChanged)
    RestoreSnapshot();

  // The tree shows the folder itself as its one top item.
  const QString parent = ParentCheckPath(FRoot);
  FModel->setRootPath(parent);
  FTreeProxy->invalidate();
  FListProxy->invalidate();
  FTreeView->setRootIndex(
      FTreeProxy->IndexOfPath(FRoot == QStringLiteral("/") ? QString() : parent));
  const QModelIndex rootIndex = FModel->index(FRoot);
  const bool listed = rootIndex.isValid() && !FModel->canFetchMore(rootIndex);
  ShowFolderInList(FRoot, false);
  // A folder listed before (or none at all) is ready at once.
  FRootComplete = listed || !rootIndex.isValid();
  if (FRootComplete)
    QTimer::singleShot(0, this, [this] {
      if (!FRootReady)
        RootListed();
    });
  DebugLine("Setting root end");
}

void TFormProfileSettingsIncludeExclude::RootListed() {
  const QModelIndex root = FTreeProxy->IndexOfPath(FRoot);
  if (root.isValid()) {
    FTreeView->expand(root);
    if (!FTreeView->currentIndex().isValid())
      FTreeView->setCurrentIndex(root);
    FTreeView->scrollTo(root);
  }
  FOverlay->hide();
  FOk->setEnabled(true);
  FCancel->setEnabled(true);
  FRootReady = true;
  emit RootLoaded();
  // Before any tick of the user: a child loaded later would inherit its
  // folder's state anyway, this only does the listing while nobody waits.
  QTimer::singleShot(0, this, [this] {
    FChecks->Load(FRoot);
    RefreshViews();
  });
}

void TFormProfileSettingsIncludeExclude::ShowFolderInList(const QString &Folder, bool LoadChecks) {
  // The list shows the folder's contents with their own states; a folder
  // never loaded takes its plain state first.
  if (LoadChecks)
    FChecks->Load(Folder);
  const QModelIndex index = FModel->index(Folder);
  if (FModel->canFetchMore(index))
    FModel->fetchMore(index);
  FListView->setRootIndex(FListProxy->IndexOfPath(Folder));
}

void TFormProfileSettingsIncludeExclude::RefreshViews() {
  FTreeView->viewport()->update();
  FListView->viewport()->update();
}

bool TFormProfileSettingsIncludeExclude::RestoreSnapshot() {
  DebugLine("Checking if file tree file exists start");
  bool restored = false;
  if (QFileInfo::exists(FRequest.TreeDataFileName)) {
    DebugLine("Tree file exists");
    DebugLine("Loading tree file");
    std::optional<TTreeSnapshot> snapshot;
    if (Guarded("Could not load treedata file exception!", "Could not load treedata file (1).",
                [&] {
                  snapshot = LoadTreeSnapshot(FRequest.TreeDataFileName);
                  return snapshot.has_value();
                })) {
      DebugLine("Load treedata to treeview");
      restored =
          Guarded("Could not load treedata to treeview exception!",
                  "Could not load treedata to treeview (1).", [&] {
                    if (snapshot->ViewName != FRequest.ViewName || snapshot->RootPath != FRoot)
                      return false;
                    FChecks->Restore(snapshot->Checks);
                    FPendingExpanded = snapshot->Expanded;
                    return true;
                  });
    }
  }
  DebugLine("Checking if file tree file exists end");
  return restored;
}

void TFormProfileSettingsIncludeExclude::SaveSnapshot() {
  DebugLine("Saving treedata start");
  DebugLine("Deleting old treedata file");
  Guarded("Deleting old treedata file exception!", "Could not delete save treedata file (1).", [&] {
    return !QFileInfo::exists(FRequest.TreeDataFileName) ||
           QFile::remove(FRequest.TreeDataFileName);
  });
  DebugLine("Creating treedata snapshot");
  TTreeSnapshot snapshot;
  Guarded("Creating treedata snapshot exception!", "Could not create treedata snapshot (1).", [&] {
    snapshot.ViewName = FRequest.ViewName;
    snapshot.RootPath = FRoot;
    snapshot.Checks = FChecks->Stored();
    for (const auto &[path, state] : snapshot.Checks) {
      Q_UNUSED(state);
      const QModelIndex index = FTreeProxy->IndexOfPath(path);
      if (index.isValid() && FTreeView->isExpanded(index))
        snapshot.Expanded.append(path);
    }
    const QModelIndex rootIndex = FTreeProxy->IndexOfPath(FRoot);
    if (rootIndex.isValid() && FTreeView->isExpanded(rootIndex) &&
        !snapshot.Expanded.contains(FRoot))
      snapshot.Expanded.prepend(FRoot);
    const QModelIndex current = FTreeView->currentIndex();
    snapshot.Focused = current.isValid() ? FTreeProxy->FilePath(current) : QString();
    if (!snapshot.Focused.isEmpty())
      snapshot.Selected.append(snapshot.Focused);
    const QModelIndex top = FTreeView->indexAt(QPoint(0, 0));
    snapshot.TopItem = top.isValid() ? FTreeProxy->FilePath(top) : QString();
    return true;
  });
  DebugLine("Saving treedata to file");
  Guarded("Saving treedata to file exception!", "Could not save treedata to disk (1).",
          [&] { return SaveTreeSnapshot(FRequest.TreeDataFileName, snapshot); });
  DebugLine("Saving treedata end");
}

void TFormProfileSettingsIncludeExclude::AcceptNames() {
  if (!FRootReady)
    return;
  if (FRequest.SnapshotAllowed && !FRequest.TreeDataFileName.isEmpty())
    SaveSnapshot();
  DebugLine("Saving checked file names start");
  Guarded("Saving checked file names exception!", "Could not save include/exclude lists (1).", [&] {
    DebugLine("Getting checked file names");
    FChecks->Load(FRoot);
    const QStringList checked = FChecks->CheckedFileNames(true);
    DebugLine("Creating string list");
    DebugLine("Removing root directory from string list items");
    const QStringList names =
        IncludeExcludeListNames(checked, FRoot == QStringLiteral("/") ? FRoot : FRoot + '/');
    DebugLine("Adding strings to final list");
    if (FRequest.Target != TIncludeExcludeTarget::None)
      FResult = names;
    return true;
  });
  DebugLine("Saving checked file names end");
  accept();
}

void TFormProfileSettingsIncludeExclude::done(int Result) {
  if (Result != Accepted)
    FResult.reset();
  FRootSet = false;
  DebugLine("Form closed");
  QDialog::done(Result);
}
