// The profile list's rules as the window shows them: the status texts, the
// enabled commands for the selection, the details panel with its folder
// size, the views and the next run in the status bar.
#include "app/gui/main_window_profiles.h"

#include "app/folder_size.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/tray_icon.h"
#include "app/profile_details.h"
#include "app/profile_list_rules.h"
#include "app/shell_drop.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "shared/clock.h"
#include "shared/directories_utils.h"
#include "shared/main_flags.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "store/profile_tree_columns.h"
#include "store/profile_tree_utils.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace {

bool FolderReady(const QString &Folder) {
  // The order matters: an empty path ends at once, and the directory is looked up only on a drive
  // that reports ready.
  return !Folder.isEmpty() && TDirectoriesUtils::IsDriveReady(Folder) && QFileInfo(Folder).isDir();
}

// A waiting profile counts as well, so CheckMenu treats a selection with a queued profile in it as
// being in the run.
bool InRun(TProfileNodeState State) {
  return State == psPaused || State == psPreparing || State == psRunning || State == psWaiting;
}

} // namespace

void TMainWindowProfiles::SetStatusTexts() {
  TMainWindowLayout &layout = FWindow.Layout();
  layout.SetProfileCount(FView->VisibleCount(), ActiveProfileCount());
  // The queue's run is the running profile from its first step on, before
  // the engine has made it its current profile.
  const TProfileData *running =
      FWindow.ProfileRunning() ? FWindow.RunQueue().CurrentProfile() : nullptr;
  // While something runs, the queue's profile gives the name, and CurrentProfileName fills in when
  // the queue has none yet. If both leave it empty, the count of selected rows is shown as if
  // nothing ran.
  const QString name = running ? ProfileShownName(*running) : CurrentProfileName();
  const auto &waits = FWindow.Dialogs.RunWaitsForAnswer;
  if (FWindow.ProfileRunning() && !name.isEmpty())
    layout.SetRunningProfile(name, FWindow.CopyPaused(), waits && waits());
  else
    layout.SetProfilesSelectedCount(FView->SelectedCount());
}

// The guarded way in for callers that may come before the window is attached or while the program
// closes; SetStatusTexts itself tests neither.
void TMainWindowProfiles::RefreshStatusTexts() {
  if (!ProgramExiting && FAttached)
    SetStatusTexts();
}

// Null stands both for no selection and for several rows, so callers cannot tell the two apart by
// it.
TProfileData *TMainWindowProfiles::SingleSelected() const {
  const QList<TProfileData *> selected = FView->SelectedProfiles();
  return selected.size() == 1 ? selected.front() : nullptr;
}

// Brings all that depends on the selection up to date: next run, status texts, commands, the
// remembered GUID and the details. Other methods call it after changing a state too, not just when
// rows are clicked, so it must stay harmless when the selection is unchanged.
void TMainWindowProfiles::profileSelectionChanged(TProfileData *Node) {
  if (ProgramExiting || !ProfileListExists() || !FAttached)
    return;
  // During a run the label keeps the next run worked out before.
  if (!FWindow.ProfileRunning())
    CalcNextRun();
  SetStatusTexts();
  // First the pass without a profile, for what holds for any selection; the pass for a single
  // profile follows below and builds on it.
  CheckMenu(true, nullptr);
  // Node is used only if exactly one row is selected; with several it is ignored and the panel is
  // emptied.
  TProfileData *one = FView->SelectedCount() == 1 ? (Node ? Node : SingleSelected()) : nullptr;
  {
    // IsSelectedProfileGUID reads the string under the same mutex. The block ends the lock before
    // the menu and details work, which could otherwise wait on a mutex this thread already holds.
    const QMutexLocker lock(&FSelectedMutex);
    FSelectedGUID = one ? one->GUID : QString();
  }
  if (one) {
    CheckMenu(false, one);
    // A hidden panel is not filled, which spares building its rows and measuring the folder.
    if (FControls.Panel1 && FControls.Panel1->isVisible() && GUIOptions.FShowProfileDetails)
      ShowProfileDetails(one);
  } else {
    ShowProfileDetails(nullptr);
  }
}

// Gathers the window's state into plain values, lets the free function of the same name decide,
// and applies the answer to the actions. Rules for when a command applies belong in that function;
// here only the read-only state is added.
void TMainWindowProfiles::CheckMenu(bool Refresh, TProfileData *Profile) {
  if (!FAttached)
    return;
  const int selected = FView->SelectedCount();
  FWindow.SetMenuCaptions(selected);
  TMenuInput input;
  input.Refresh = Refresh;
  input.Selected = selected;
  input.AnyVisible = FView->AnyVisible();
  // With no profile or several rows the profile part stays unset, and the rules see only the
  // counts and flags.
  if (Profile && selected == 1) {
    TMenuProfile profile;
    profile.Name = Profile->ProfileName();
    profile.HasError = Profile->HasError();
    profile.IntervalMode = Profile->IntervalMode();
    profile.State = Profile->ProfileState();
    profile.SourceFolderReady = FolderReady(Profile->SourceDirectory());
    profile.DestinationFolderReady = FolderReady(Profile->DestinationDirectory());
    input.Profile = profile;
  }
  input.Running = CurrentProfileName();
  input.RecycleBinTab = FGroups && FGroups->ActiveTab() == RecycleBinTab;
  input.ActiveProfileCount = ActiveProfileCount();
  input.QueueCount = FWindow.RunQueue().profileQueueCount();
  for (const TProfileData *p : FView->SelectedProfiles())
    if (InRun(p->ProfileState())) {
      // One such profile is enough, so the rest need not be looked at.
      input.SelectionInRun = true;
      break;
    }
  input.NoProfileRunning = !FWindow.ProfileRunning();
  input.WatchCount = FWindow.Watches().Count();
  // The leading colons are needed: inside this class the plain name finds the member function and
  // hides the free one.
  const TMenuState s = ::CheckMenu(input);

  // Combined below with commands such as new, delete and duplicate; starting and cancelling a run
  // do not depend on it.
  const bool writable = !ReadOnly();
  const TMainWindowControls &c = FControls;
  const auto set = [](std::initializer_list<QAction *> Actions, bool Enabled) {
    for (QAction *action : Actions)
      action->setEnabled(Enabled);
  };
  set({c.ResetErrorFlag1}, s.ResetErrorFlag && writable);
  set({c.ResetErrorFlagForAll1}, s.ResetErrorFlagForAll && writable);
  set({c.NewProfile1}, s.NewProfile && writable);
  set({c.StartCopy1}, s.StartCopy);
  set({c.RunAllProfilesInGroup1, c.RunAllScheduledProfilesInGroup1, c.RunAllManualProfilesInGroup1},
      s.RunAllInGroup);
  set({c.CancelProfile1}, s.CancelProfile);
  set({c.DeleteProfile1}, s.DeleteProfile && writable);
  set({c.DeleteProfile4, c.RestoreProfiles1}, s.DeleteFromBin && writable);
  set({c.Properties4}, s.Properties4 && writable);
  set({c.RenameProfile1}, s.RenameProfile);
  // Two answers act: Disable switches the command off, and CheckLogs has the profile's logs looked
  // up. Any other answer, or CheckLogs on a read-only list, leaves the command as it was.
  if (s.DeleteLog == TDeleteLogCommand::Disable) {
    set({c.DeleteLogForProfile1}, false);
  } else if (s.DeleteLog == TDeleteLogCommand::CheckLogs && writable) {
    TProfileData *p = Profile ? Profile : SingleSelected();
    if (p)
      TLogFunctions::CheckProfileHasLogs(*p);
  }
  set({c.DuplicateProfile1}, s.DuplicateProfile && writable);
  set({c.ShowPreview2}, s.ShowPreview);
  set({c.Properties1}, s.Properties && writable);
  set({c.ShowSourceDir1}, s.ShowSourceDir);
  set({c.ShowDestinationDir1}, s.ShowDestinationDir);
  set({c.PauseResumeProfile1}, s.PauseResume);
  c.PauseResumeProfile1->setProperty("ImageName", s.PauseResumeShowsStart
                                                      ? QStringLiteral("start")
                                                      : QStringLiteral("pause_squared"));
  set({c.ActivateDeactivateProfile1}, s.ActivateDeactivate);
  set({c.PauseResumeAllProfiles1}, s.PauseResumeAll);
  set({c.CreateDeleteShortCut2->menuAction()}, s.CreateDeleteShortCut);
  set({c.ExportProfiles1}, s.ExportProfiles);
  // An unset value means no opinion, and both commands keep their state; only a set one is
  // applied.
  if (s.SelectAll)
    set({c.SelectAllProfiles1, c.ToolButton10}, *s.SelectAll);
}

void TMainWindowProfiles::EnableRunMenuItems(bool Enabled) {
  if (FWindow.MainFormInitDone)
    FControls.SetSilentMode1->setEnabled(Enabled);
  FControls.ExportProfiles1->setEnabled(Enabled);
  // Import also needs a writable list, while export does not.
  FControls.ImportProfiles1->setEnabled(Enabled && !ReadOnly());
}

void TMainWindowProfiles::StopFolderSizeThread() {
  // The member is emptied before Stop is called, so a Finished handler that runs meanwhile or
  // later no longer finds its thread there and leaves it alone. The object itself goes at the end
  // of this method.
  if (!FFolderSize)
    return;
  // Stop gives the row its text back before the tree is cleared.
  std::unique_ptr<TFolderSize> thread = std::move(FFolderSize);
  thread->Stop();
}

// The option names keep their whole width in every language: the settings
// beside them take what is left and show the rest in their tooltips. The
// width is measured from the texts, not from the rows the view has laid out,
// so a panel that is still folded gets it too.
static void FitDetailsNames(QTreeWidget *Tree) {
  const QFontMetrics metrics(Tree->font());
  // An item view leaves this margin on each side of a cell's text.
  const int margin = Tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tree) + 1;
  // Starts from the header's caption, so a tree without rows still gets a column wide enough for
  // its title.
  int widest = metrics.horizontalAdvance(Tree->headerItem()->text(1));
  for (int i = 0; i < Tree->topLevelItemCount(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(Tree->topLevelItem(i)->text(1)));
  // With a widest text of 120 pixels, a margin of 3 and an average character of 7, the column
  // becomes 120 + 6 + 7 = 133 pixels.
  Tree->header()->resizeSection(1, widest + 2 * margin + metrics.averageCharWidth());
}

// Whether the tree holds these rows' captions in their order, the
// folder-size row in its place.
static bool SameDetailsRows(const QTreeWidget &Tree, const QVector<TProfileListDetailsData> &Rows,
                            const QTreeWidgetItem *SizeItem) {
  // Equal counts also make the index valid for both the tree and the rows in the loop.
  if (Tree.topLevelItemCount() != Rows.size())
    return false;
  for (int i = 0; i < Rows.size(); ++i) {
    const QTreeWidgetItem *item = Tree.topLevelItem(i);
    // The size row must sit at the same place in both. If row 4 is the size row but the tree's
    // fifth item is not SizeItem, the tree has to be built again.
    if (item->text(1) != Rows[i].Caption || Rows[i].IsDirectorySizeNode != (item == SizeItem))
      return false;
  }
  return true;
}

// Either updates the rows in place or builds them anew, then sees to the folder size. Null empties
// the panel and stops the measuring.
void TMainWindowProfiles::ShowProfileDetails(TProfileData *Profile) {
  QTreeWidget *tree = FControls.VSTProfileDetails;
  const QVector<TProfileListDetailsData> rows =
      Profile ? ProfileDetailsRows(*Profile) : QVector<TProfileListDetailsData>();
  // The profile shown again (the list refreshed, the selection confirmed):
  // only the values that changed are written, so an unchanged panel is not
  // painted again, and a measuring of its folder goes on.
  const bool again =
      tree && Profile && Profile == FDetailsProfile && SameDetailsRows(*tree, rows, FSizeItem);
  if (again) {
    for (int i = 0; i < rows.size(); ++i) {
      QTreeWidgetItem *item = tree->topLevelItem(i);
      // The size row is left out, since its text comes from the measuring or from FolderSizeRow
      // further down and would be overwritten here.
      if (item != FSizeItem && item->text(2) != rows[i].SubCaption) {
        item->setText(2, rows[i].SubCaption);
        item->setToolTip(2, rows[i].SubCaption);
      }
    }
    // The measuring under way belongs to this same profile and will fill the row, so no second one
    // is considered.
    if (FFolderSize)
      return;
  } else {
    StopFolderSizeThread();
    // Cleared before the early returns below, so a panel without a tree or a profile does not
    // count as showing the old one.
    FDetailsProfile = nullptr;
    if (!tree)
      return;
    // clear() deletes the items. The pointer is dropped first, because the text handler below
    // writes to the row whenever it is set.
    FSizeItem = nullptr;
    tree->clear();
    if (!Profile)
      return;
    QList<QTreeWidgetItem *> items;
    for (const TProfileListDetailsData &row : rows) {
      auto *item = new QTreeWidgetItem({QString(), row.Caption, row.SubCaption});
      item->setToolTip(2, row.SubCaption);
      if (row.IsDirectorySizeNode)
        FSizeItem = item;
      items << item;
    }
    // From here the tree owns the items.
    tree->addTopLevelItems(items);
    FitDetailsNames(tree);
    FDetailsProfile = Profile;
  }

  // Profile cannot be null any more: updating in place requires one, and the other way returned
  // without it.
  TFolderSizeInput input;
  input.SourceExists = QFileInfo(Profile->SourceDirectory()).isDir();
  input.ProgramReady = FWindow.ProgramReady;
  // A folder is measured only while this window is the active one, so a window in the background
  // does not start reading the disk.
  input.MeasuringAllowed =
      FolderSizeAllowed && (FWindow.isActiveWindow() || QApplication::activeWindow() == &FWindow);
  input.MeasuringRunning = FFolderSize != nullptr;
  input.CachedSize = Profile->SourceDirSize;
  input.LastCalculated = Profile->SourceDirLastCalculated;
  input.Now = Clock::Now();
  const TFolderSizeRow row = FolderSizeRow(input);
  if (row.StartMeasuring) {
    FFolderSize = std::make_unique<TFolderSize>(Profile, row.DefaultText);
    TFolderSize *thread = FFolderSize.get();
    // The row is looked up through the member on each signal, so a text that arrives after the
    // tree was cleared is dropped.
    connect(thread, &TFolderSize::SetNodeText, this, [this](const QString &Text) {
      if (FSizeItem) {
        FSizeItem->setText(2, Text);
        FSizeItem->setToolTip(2, Text);
      }
    });
    connect(thread, &TFolderSize::Finished, this, [this, thread](bool) {
      // The measuring ended by itself: the object goes once the signal is done.
      if (FFolderSize.get() == thread)
        QTimer::singleShot(0, this, [this, thread] {
          // Asked again, because another profile may have been shown between the signal and this
          // call; reset would then destroy the new measuring. The old pointer is only compared,
          // not followed.
          if (FFolderSize.get() == thread)
            FFolderSize.reset();
        });
    });
    // Started after both connections are made, so that no early text or end is missed.
    thread->Start();
  } else if (!row.Text.isEmpty() && FSizeItem && FSizeItem->text(2) != row.Text) {
    FSizeItem->setText(2, row.Text);
    FSizeItem->setToolTip(2, row.Text);
  }
}

// Gives the model the tab and its group's name to filter by; before the tabs exist the name is
// empty.
void TMainWindowProfiles::ShowAssociatedProfiles(int TabIndex) {
  if (ProgramExiting)
    return;
  TProfileGroups::ShowAssociatedProfiles(
      *FModel, TabIndex, FGroups ? FGroups->GroupNameByTabIndex(TabIndex) : QString());
}

void TMainWindowProfiles::FilterActiveTab() {
  if (FGroups)
    ShowAssociatedProfiles(FGroups->ActiveTab());
}

void TMainWindowProfiles::TabClicked() {
  if (ProgramExiting || !FGroups)
    return;
  const int tab = FGroups->ActiveTab();
  // Filtered first, since the commands and status texts set next depend on which rows are visible.
  ShowAssociatedProfiles(tab);
  EnableGroupMenuItems(tab);
  profileSelectionChanged();
  // A search text still in the field is applied again, now to the rows of the new tab.
  if (FControls.Edit2 && !FControls.Edit2->text().isEmpty())
    FSearch->Search(FControls.Edit2->text());
}

void TMainWindowProfiles::EnableGroupMenuItems(int TabIndex) {
  const bool user = TabIndex >= FirstUserTab && !ReadOnly();
  FControls.DeleteProfileGroup1->setEnabled(user);
  FControls.RenameProfileGroup1->setEnabled(user);
}

// Adds a group only if it is missing, so it can be called for each profile in turn. Three new
// profiles of one unknown group give one tab.
void TMainWindowProfiles::EnsureGroup(const QString &Group) {
  if (FGroups && !FGroups->GroupExists(Group))
    FGroups->AddGroup(Group, QString(), true);
}

bool TMainWindowProfiles::IsSelectedProfileGUID(const QString &GUID) const {
  const QMutexLocker lock(&FSelectedMutex);
  // Without a single selected profile the stored GUID is empty. The first test keeps an empty
  // argument from matching it; otherwise the comparison ignores case.
  return !GUID.isEmpty() && FSelectedGUID.compare(GUID, Qt::CaseInsensitive) == 0;
}

// The order is fixed: the model needs its nodes before they can be filtered, and the selection is
// judged by what is then visible. The signal comes last, so its receivers find a finished list.
void TMainWindowProfiles::ProfileListChanged() {
  FModel->SyncWithProfileList();
  FilterActiveTab();
  profileSelectionChanged();
  emit ProfilesChanged();
}

void TMainWindowProfiles::SetNodeHeight(int Height) {
  const TNodeHeightChange change = NodeHeightChange(Height);
  if (change.Apply)
    FView->SetRowHeight(Height);
  // The stored value comes from the rule, not from Height, and is kept even when the new height is
  // not applied.
  DifferentOptions.FProfileItemHeight = change.Stored;
  FModel->Repaint();
}

void TMainWindowProfiles::IncreaseNodeHeight() {
  // Steps from the height the model holds now and leaves it to SetNodeHeight whether the result is
  // applied.
  SetNodeHeight(FModel->DefaultRowHeight() + RowHeightStep);
}

void TMainWindowProfiles::DecreaseNodeHeight() {
  SetNodeHeight(FModel->DefaultRowHeight() - RowHeightStep);
}

void TMainWindowProfiles::SetView(TCurrentView View, int Flags) {
  // The first call goes through even if View equals the member's initial value, because FViewSet
  // is still false.
  if (!(Flags & ViewFlagForce) && FViewSet && View == FCurrentView)
    return;
  const bool ready = FWindow.MainFormInitDone;
  // Painting is held back only once the window is set up, and the same flag lets it go on again at
  // the end; a return added in between would leave the window frozen.
  if (ready)
    FWindow.setUpdatesEnabled(false);
  StopFolderSizeThread();
  if (FControls.Panel1)
    FControls.Panel1->setVisible(View == lvListWithDetails);
  // FCurrentView still holds the view being left. Its column widths and positions are saved before
  // ShowAllColumns changes the columns, and only when leaving the all-columns view.
  if (!(Flags & ViewFlagKeepLayout) && FViewSet && FCurrentView == lvDetails) {
    TProfileUtilsColumnsResize::SaveColumnSizesToArray();
    TProfileUtilsColumnsReposition::SaveColumnPositionsToArray();
  }
  if (View == lvListWithDetails) {
    FView->ShowAllColumns(false);
  } else {
    FView->ShowAllColumns(true);
    // Loaded after all columns are shown, so the saved widths and positions have their columns to
    // go to. ViewFlagKeepLayout skips both the saving and the loading.
    if (!(Flags & ViewFlagKeepLayout)) {
      TProfileUtilsColumnsLoad::ColumnWidthsFromArray();
      TProfileUtilsColumnsLoad::ColumnPositionsFromArray();
    }
  }
  FCurrentView = View;
  FViewSet = true;
  GUIOptions.FProfileListViewType = View;
  SetSidebarChecks();
  // Put off until the event loop runs again, when the panel's new visibility is in force;
  // profileSelectionChanged fills the details only for a visible panel.
  if (View == lvListWithDetails)
    QTimer::singleShot(0, this, [this] { profileSelectionChanged(); });
  if (ready)
    FWindow.setUpdatesEnabled(true);
}

void TMainWindowProfiles::ToggleDetailsSidebar() {
  // The sidebar lives in the list view; the all-columns view has none, so
  // folding or unfolding it there would change nothing the user sees.
  TMainWindowLayout &layout = FWindow.Layout();
  // Only a list view with its panel open is folded, by going to the all-columns view. A list view
  // with a folded panel is unfolded, and from the all-columns view the list view is set first.
  if (FCurrentView == lvListWithDetails && layout.DetailsPanelVisible()) {
    SetView(lvDetails);
  } else {
    if (FCurrentView != lvListWithDetails)
      SetView(lvListWithDetails);
    // Asked again after SetView, which may already have shown the panel; toggling it then would
    // fold it.
    if (!layout.DetailsPanelVisible())
      layout.ToggleDetailsPanel(true);
  }
  // A triggered entry flipped its own check: it follows the view instead.
  SetSidebarChecks();
}

void TMainWindowProfiles::SetSidebarChecks() {
  // The view's entry and tool button are down while the list shows its
  // details sidebar.
  FControls.IconSize3->setCheckable(true);
  FControls.IconSize3->setChecked(FCurrentView == lvListWithDetails);
}

// Follows the proxy, so the profiles come in the order and with the filter the user sees. At most
// MaxProfileCount rows are read, and rows without a profile are left out.
QVector<TProfileData *> TMainWindowProfiles::VisibleProfiles() const {
  QVector<TProfileData *> profiles;
  const int rows = qMin(FView->Proxy().rowCount(), MaxProfileCount);
  for (int row = 0; row < rows; ++row)
    if (TProfileData *p = FView->ProfileAt(FView->Proxy().index(row, 0)))
      profiles << p;
  return profiles;
}

QVector<TProfileData *> TMainWindowProfiles::SelectedProfiles() const {
  // Kept in a local variable because both iterators must come from the same list; two calls would
  // give two separate ones.
  const QList<TProfileData *> selected = FView->SelectedProfiles();
  return QVector<TProfileData *>(selected.begin(), selected.end());
}

void TMainWindowProfiles::SelectLastSelectedProfiles() {
  bool anyOutsideBin = false;
  ForEachProfile([&anyOutsideBin](TProfileData *P, int) {
    // Ends at the first profile outside the recycle bin. An empty list, or one with nothing but
    // deleted profiles, leaves the flag false, and the selection is not touched.
    anyOutsideBin = !P->RecycleBin();
    return !anyOutsideBin;
  });
  if (!anyOutsideBin)
    return;
  const QList<int> indexes = GUIOptions.FProfilesSected;
  // Nothing to restore, but the commands and status texts still have to be set once for the empty
  // selection.
  if (indexes.isEmpty()) {
    profileSelectionChanged();
    return;
  }
  QList<TProfileData *> profiles;
  for (int index : indexes) {
    const QModelIndex node = FModel->Node(index);
    // A saved index may point to no profile any more, or to one the current tab hides; both are
    // passed over, so the filter must be in force before this runs.
    if (TProfileData *p = FModel->NodeData(node); p && FModel->IsNodeVisible(node))
      profiles << p;
  }
  FView->SelectProfiles(profiles);
}

void TMainWindowProfiles::DropFiles(const QStringList &Paths) {
  const TDropAction action = DropFilesOnProfileList(Paths);
  // The other outcomes need nothing from the window.
  if (action.Kind != TDropAction::OpenQuickCopy)
    return;
  if (IQuickCopyDropTarget *quickCopy = QuickCopyDropTarget())
    quickCopy->ShowWithFolders(action.Source, action.Destination);
}

void TMainWindowProfiles::ReloadList() {
  // Every node again from the profile list, the selection kept.
  const QList<TProfileData *> selected = FView->SelectedProfiles();
  FModel->Refresh();
  if (FGroups)
    FGroups->CheckAllGroupsHaveProfilesWithError();
  FilterActiveTab();
  FView->SelectProfiles(selected);
  profileSelectionChanged();
  emit ProfilesChanged();
}

void TMainWindowProfiles::CalcNextRun() {
  if (!FControls.Label5)
    return;
  // The choice is kept in a member, so ShowNextRun can fit the text to a changed width without
  // asking the watches again.
  FNextRun = ChooseNextRun(FWindow.Watches().NextRunSnapshot());
  ShowNextRun();
}

// The room the label may fill: the status bar spans the window, so its
// width is the window's, known from the restored placement even before the
// status bar is laid out; the run's progress bar beside it takes its part.
int TMainWindowProfiles::NextRunRoom() const {
  QLabel *label = FControls.Label5;
  // For a window 900 wide, with a progress bar of 150, a size grip of 13, no margins and an indent
  // of 4, the room is 900 - 150 - 13 - 8 = 729 pixels.
  int room = FWindow.width();
  if (auto *bar = qobject_cast<QStatusBar *>(label->parentWidget())) {
    // Other labels are not counted. isVisibleTo also holds for a widget whose window is not on
    // screen yet, and the size hint stands in for a width that is not laid out.
    for (QWidget *other : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (other != label && other->isVisibleTo(&FWindow) && !qobject_cast<QLabel *>(other))
        room -= other->sizeHint().width();
    if (bar->isSizeGripEnabled())
      room -= bar->style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, bar);
  }
  const QMargins margins = label->contentsMargins();
  return room - margins.left() - margins.right() - 2 * label->margin() - 2 * label->indent();
}

void TMainWindowProfiles::ShowNextRun() {
  QLabel *label = FControls.Label5;
  const int room = NextRunRoom();
  // NextRunLabel gets a test instead of a width, so it can try a wording without knowing the font.
  // The label must exist here: CalcNextRun has tested it, and any other caller has to do the same.
  label->setText(NextRunLabel(FNextRun, [label, room](const QString &Text) {
    return label->fontMetrics().horizontalAdvance(Text) <= room;
  }));
  // The tray's hint repeats the label under the program's title.
  TTrayIconUtils::ShowNextRun(label->text());
}
