// The list's commands: one handler for each action of the window, shown by
// the menu bar, the pop-ups and the tool bar alike; a side image follows its
// command.
#include "app/gui/main_window_profiles.h"

#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles_tab_bar.h"
#include "app/gui/profile_list_view.h"
#include "app/main_form_actions.h"
#include "app/profile_delete.h"
#include "app/profile_list_rules.h"
#include "controls/kv_tabs.h"
#include "engine/gen_functions.h"
#include "engine/run_session.h"
#include "engine/taskbar_utils.h"
#include "shared/desktop_services.h"
#include "shared/paths_utils.h"
#include "shared/shell_link.h"
#include "store/option_records.h"
#include "store/profile_tree_utils.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

// Connects the window's commands to their handlers, and holds those handlers together with the
// steps they share. A handler takes its profiles from the selection or the focused row of FView,
// returns quietly when its conditions are not met, and hands the work to the run queue, the
// watches, the group tabs or the delete helpers. Changes to a profile's state end in
// RefreshMarkers or profileSelectionChanged, which bring markers, enabled commands and details up
// to date. ConnectCommands belongs in the set-up and may run once: a second call would connect the
// handlers again, and one click would then act twice.
void TMainWindowProfiles::ConnectCommands() {
  const TMainWindowControls &c = FControls;
  const auto on = [this](QAction *Action, auto Handler) {
    connect(Action, &QAction::triggered, this, Handler);
  };
  const auto click = [this](QToolButton *Image, auto Handler) {
    connect(Image, &QToolButton::clicked, this, Handler);
  };
  // A side image does what its command does and is enabled with it.
  const auto side = [this, &click](QToolButton *Image, QAction *Command, auto Handler) {
    click(Image, Handler);
    // Only later changes of the command reach the image; its state at the moment of connecting is
    // not copied.
    connect(Command, &QAction::enabledChanged, Image, &QWidget::setEnabled);
  };
  on(c.NewProfile1, [this] { profileNew(); });
  side(c.Image1, c.NewProfile1, [this] { profileNew(); });
  for (QAction *properties : {c.Properties1, c.Properties4})
    on(properties, [this] { OpenEditor(EditorModeEdit); });
  side(c.Image3, c.Properties1, [this] { OpenEditor(EditorModeEdit); });
  on(c.DuplicateProfile1, [this] { OpenEditor(EditorModeDuplicate); });
  on(c.RenameProfile1, [this] { OpenEditor(EditorModeRename); });
  for (QAction *remove : {c.DeleteProfile1, c.DeleteProfile4})
    on(remove, [this] { DeleteSelected(); });
  side(c.Image2, c.DeleteProfile1, [this] { DeleteSelected(); });
  on(c.RestoreProfiles1, [this] { RestoreSelected(); });
  on(c.StartCopy1, [this] { StartSelected(TRunSender::Other); });
  click(c.StartCopyDropDown, [this] { StartSelected(TRunSender::Other); });
  on(c.RunAllProfilesInGroup1, [this] { StartSelected(TRunSender::RunAllProfilesInGroup); });
  on(c.RunAllScheduledProfilesInGroup1,
     [this] { StartSelected(TRunSender::RunAllScheduledProfilesInGroup); });
  on(c.RunAllManualProfilesInGroup1,
     [this] { StartSelected(TRunSender::RunAllManualProfilesInGroup); });
  on(c.CancelProfile1, [this] { CancelSelected(); });
  on(c.PauseResumeProfile1, [this] { PauseResumeSelected(); });
  on(c.ActivateDeactivateProfile1, [this] { ToggleActiveSelected(); });
  on(c.ResetErrorFlag1, [this] { ResetErrorFlag(false); });
  on(c.ResetErrorFlagForAll1, [this] { ResetErrorFlag(true); });
  on(c.DeleteLogForProfile1, [this] { DeleteLogForFocused(); });
  // Needs exactly one selected row besides a focused one, because the focused row alone does not
  // tell that the user means a single profile.
  const auto preview = [this] {
    if (FView->SelectedCount() == 1)
      if (TProfileData *p = FView->FocusedProfile())
        profilePreview(p->ProfileName());
  };
  on(c.ShowPreview2, preview);
  side(c.Image4, c.ShowPreview2, preview);
  on(c.ShowSourceDir1, [this] { profileShowDirectory(0); });
  on(c.ShowDestinationDir1, [this] { profileShowDirectory(1); });
  on(c.CreateShortCut3, [this] { CreateShortCut(0, true); });
  on(c.CreateShortCut4, [this] { CreateShortCut(1, true); });
  on(c.DeleteShortCut3, [this] { CreateShortCut(0, false); });
  on(c.DeleteShortCut4, [this] { CreateShortCut(1, false); });
  on(c.NewProfileGroup1, [this] { GroupAddRename(false); });
  on(c.RenameProfileGroup1, [this] { GroupAddRename(true); });
  on(c.DeleteProfileGroup1, [this] { DeleteActiveGroup(); });
  on(c.Top1, [this] { SetTabPosition(0); });
  on(c.Bottom1, [this] { SetTabPosition(1); });
  on(c.ProfileGroupsVisible, [this] { ShowHideGroupTabs(true); });
  for (QAction *bigger : {c.ZoomBigger, c.ZoomBiggerGhostItemNumpad})
    on(bigger, [this] { IncreaseNodeHeight(); });
  for (QAction *smaller : {c.ZoomSmaller, c.ZoomSmallerGhostItemNumpad})
    on(smaller, [this] { DecreaseNodeHeight(); });
  on(c.ZoomDefault, [this] { SetNodeHeight(DefaultRowHeight); });
  click(c.Image6, [this] { ToggleDetailsSidebar(); });
  // Works only while the list has the keyboard focus, so the command leaves the list alone when
  // the user is in another field. ToolButton10 calls SelectAll without this test.
  const auto selectAllFocused = [this] {
    if (FView->hasFocus())
      SelectAll();
  };
  on(c.SelectAllProfiles1, selectAllFocused);
  click(c.Image7, selectAllFocused);
  on(c.ToolButton10, [this] { SelectAll(); });
  click(c.Image8, [this] { FControls.PopupMenu1->popup(QCursor::pos()); });
  // The viewers, the options, quick copy, the introduction and the about
  // window connect their own commands; the import and export go through
  // the windows the program installs.
  auto window = [](std::function<void()> TMainWindowWindows::*Member) {
    // The member is looked up when the command is triggered, not here, so a window installed after
    // this connecting still opens. An empty function makes the command do nothing.
    return [Member] {
      if (const auto &open = MainWindowWindows().*Member)
        open();
    };
  };
  on(c.ImportProfiles1, window(&TMainWindowWindows::ImportProfiles));
  on(c.ExportProfiles1, window(&TMainWindowWindows::ExportProfiles));
  const auto stop = [this] { FWindow.RunQueue().profileStopCopy(false); };
  on(c.ToolButton5, stop);
  click(c.Image11, stop);
  click(c.Image12, [this] { FWindow.CancelQueue(); });
  click(c.Image10, [this] { FWindow.PauseResumeCopy(); });
  // The file's changes are taken in first, so the rows built afterwards already show them. The
  // rows are rebuilt even when FollowProfilesFile returned early, for instance under a modal
  // window.
  on(c.ReloadProfiles1, [this] {
    FollowProfilesFile(true);
    ReloadList();
  });
}

void TMainWindowProfiles::profileNew() {
  if (FWindow.ProfileRunning())
    return;
  // The function may not be installed, so it is tested before it is called. A second editor is not
  // opened over a visible one.
  const TMainWindowWindows &windows = MainWindowWindows();
  if (windows.ProfileEditorVisible && windows.ProfileEditorVisible())
    return;
  OpenProfileEditor(QString(), EditorModeNew, CurrentProfileName());
}

// Editing works on the focused profile however many rows are selected; duplicating and renaming
// need exactly one. With three rows selected, EditorModeEdit opens the focused one and
// EditorModeRename returns.
void TMainWindowProfiles::OpenEditor(int Mode) {
  TProfileData *p = FView->FocusedProfile();
  if (!p || (Mode != EditorModeEdit && FView->SelectedCount() != 1))
    return;
  OpenProfileEditor(p->ProfileName(), Mode, CurrentProfileName());
}

// During a run the preview is dropped, not put in the queue to follow it.
void TMainWindowProfiles::profilePreview(const QString &Name) {
  if (FWindow.ProfileRunning())
    return;
  FWindow.RunQueue().profileStartCopy({Name}, true, false);
}

void TMainWindowProfiles::profileShowDirectory(int Tag) {
  if (FView->SelectedCount() != 1)
    return;
  const TProfileData *p = FView->FocusedProfile();
  if (!p)
    return;
  // Tag 0 means the source, any other value the destination. The folder is opened only if it is an
  // existing directory, so an empty path or a missing folder ends here without a message.
  const QString folder = Tag == 0 ? p->SourceDirectory() : p->DestinationDirectory();
  if (!folder.isEmpty() && QFileInfo(folder).isDir())
    OpenUrlOnDesktop(QUrl::fromLocalFile(folder));
}

// Both delete commands come here. The active tab, not the command that was used, tells the helper
// whether the rows are deleted from the recycle bin.
void TMainWindowProfiles::DeleteSelected() {
  TProfileUtilsDelete::SelectedProfiles(FView->SelectedProfiles(),
                                        FGroups->ActiveTab() == RecycleBinTab);
}

void TMainWindowProfiles::RestoreSelected() {
  TProfileUtilsDelete::RestoreSelectedProfiles(FView->SelectedProfiles(),
                                               FGroups->ActiveTab() == RecycleBinTab);
}

// Hands over the sender with an empty list, where profilePreview names its profile.
void TMainWindowProfiles::StartSelected(TRunSender Sender) {
  FWindow.RunQueue().profileStartCopy(Sender, {}, false, true);
}

void TMainWindowProfiles::CancelSelected() {
  TRunQueue &queue = FWindow.RunQueue();
  for (TProfileData *p : FView->SelectedProfiles()) {
    // A selected profile outside the queue has nothing to cancel. Of three selected, with A
    // running and B waiting in the queue and C not queued, A's run is stopped, B is taken out and
    // C is skipped.
    if (!queue.profileIsQueued(p))
      continue;
    // Read once before either call, so both tests below judge the same state even if stopping or
    // removing changes it.
    const TProfileNodeState state = p->ProfileState();
    if (state == psPaused || state == psPreparing || state == psRunning)
      queue.profileStopCopy(false);
    else if (state == psWaiting)
      queue.profileRemoveFromQueue(p);
  }
}

void TMainWindowProfiles::PauseResumeSelected() {
  if (FView->SelectedCount() != 1)
    return;
  TProfileData *p = FView->FocusedProfile();
  if (!p)
    return;
  // The running profile pauses the copy itself; any other one pauses or resumes only its watch,
  // and the markers are refreshed for that case alone.
  if (p == RunningProfile()) {
    FWindow.PauseResumeCopy();
    return;
  }
  FWindow.Watches().profilePauseResumeProfileWatch(true, p->ProfileName(), false, false);
  RefreshMarkers();
}

void TMainWindowProfiles::ToggleActiveSelected() {
  TProfileActivateDeactivate::Toggle(FView->SelectedProfiles());
  // Switching profiles on or off can change which commands apply and, while nothing runs, the next
  // run in the status bar; both are worked out again from here.
  profileSelectionChanged();
}

void TMainWindowProfiles::ResetErrorFlag(bool All) {
  if (All) {
    ForEachProfile([](TProfileData *P, int) {
      // Only profiles with an error are set back. Without the test, psActive would overwrite the
      // state of every other profile too, a running or waiting one included.
      if (P->HasError())
        P->SetProfileState(psActive);
      // True goes on to the next profile; false would end the walk.
      return true;
    });
  } else if (TProfileData *p = FView->FocusedProfile()) {
    p->SetProfileState(psActive);
  }
  RefreshMarkers();
  profileSelectionChanged();
}

void TMainWindowProfiles::DeleteLogForFocused() {
  if (const TProfileData *p = FView->FocusedProfile())
    TGenFunctions::DeleteLogForProfile(*p);
}

void TMainWindowProfiles::CreateShortCut(int Tag, bool Create) {
  if (FView->SelectedCount() != 1)
    return;
  const TProfileData *p = FView->FocusedProfile();
  if (!p)
    return;
  // Tag 0 is the desktop, any other value the start menu. Without a path for it nothing is done.
  const QString folder = Tag == 0 ? TPathsUtils::GetDesktopPath() : TPathsUtils::GetStartMenuPath();
  if (folder.isEmpty())
    return;
  // The link starts this program. Its file takes the clean name, while its arguments are built
  // from the full profile name, so the two must not be swapped.
  if (Create)
    CreateShellLink(QCoreApplication::applicationFilePath(), p->ProfileNameClean(),
                    ProfileLauncherArguments(p->ProfileName()), folder);
  else
    TProfileUtilsDelete::DeleteShortcuts(p->ProfileNameClean());
}

// The empty strings pass no name from here; EnsureGroup, which knows its name, passes it along
// with true as the last argument.
void TMainWindowProfiles::GroupAddRename(bool Rename) {
  if (ReadOnly())
    return;
  if (Rename)
    FGroups->RenameGroup(QString(), QString(), false);
  else
    FGroups->AddGroup(QString(), QString(), false);
}

// Returns what the tabs report for the new group. A read-only list gives an empty string, so
// callers must be ready for an empty name.
QString TMainWindowProfiles::AddGroupAsked() {
  if (ReadOnly())
    return QString();
  return FGroups->AddGroup(QString(), QString(), false);
}

void TMainWindowProfiles::DeleteActiveGroup() {
  // Tabs below FirstUserTab are built in and stay. EnableGroupMenuItems applies the same rule to
  // the command, and it is tested again here for calls that come another way.
  const int tab = FGroups->ActiveTab();
  if (ReadOnly() || tab < FirstUserTab)
    return;
  // The bar asks through its close event, as a click on the close mark does.
  FControls.KvTabs1->DeleteTab(tab, true, true, aocDefault);
}

void TMainWindowProfiles::SetTabPosition(int Tag) {
  GUIOptions.FProfileGroupPosition = Tag == 1 ? pgpBottom : pgpTop;
  TKvTabs *tabs = FControls.KvTabs1;
  tabs->OptPosition = Tag == 1 ? tpBottom : tpTop;
  // The bar sits above or below the list in the list's column.
  QVBoxLayout *column = FControls.ListColumn;
  // Taken out before the count is read: in a column of two items count() is then 1, and inserting
  // at 1 puts the bar last. At the top the index is 0.
  column->removeWidget(tabs);
  column->insertWidget(Tag == 1 ? column->count() : 0, tabs);
  FControls.Top1->setCheckable(true);
  // Both entries are set, so exactly one is checked even after the user triggers the one already
  // in force. setChecked does not emit triggered, so this handler is not called again.
  FControls.Top1->setChecked(Tag != 1);
  FControls.Bottom1->setCheckable(true);
  FControls.Bottom1->setChecked(Tag == 1);
  tabs->update();
}

// With Toggle false the stored option is only applied, not flipped, which suits bringing the
// window in line with it.
void TMainWindowProfiles::ShowHideGroupTabs(bool Toggle) {
  if (Toggle)
    GUIOptions.FShowProfileGroups = !GUIOptions.FShowProfileGroups;
  FControls.KvTabs1->setVisible(GUIOptions.FShowProfileGroups);
  FControls.ProfileGroupsVisible->setChecked(GUIOptions.FShowProfileGroups);
  // With the bar hidden the user could not leave a filtered tab, so the list goes back to the tab
  // of all profiles.
  if (!GUIOptions.FShowProfileGroups)
    FTabBar->SetTabIndex(AllProfilesTab);
}

void TMainWindowProfiles::SelectAll() {
  FView->selectAll();
}

void TMainWindowProfiles::ToggleFavourite(TProfileData *Profile) {
  if (!Profile || Profile->RecycleBin())
    return;
  Profile->Favorite = !Profile->Favorite;
  // On the favourites tab a profile that lost its mark has to leave the rows at once; the other
  // tabs need no new filtering for this.
  if (FGroups->ActiveTab() == FavouritesTab)
    FilterActiveTab();
  FGroups->CheckGroupHasProfilesWithError(FavouritesTab);
  FModel->ProfileChanged(Profile);
}

// Acts on the profile it is given, whether or not it is selected, unlike ToggleActiveSelected.
// Null and profiles in the recycle bin are ignored.
void TMainWindowProfiles::ToggleActive(TProfileData *Profile) {
  if (!Profile || Profile->RecycleBin())
    return;
  TProfileActivateDeactivate::Toggle({Profile});
  FModel->ProfileChanged(Profile);
  profileSelectionChanged();
}

// Has to run while the profile still exists, before its owner lets it go: the measuring, the
// details panel, the watch and the model's node all refer to it by pointer. A running measuring is
// stopped whichever profile it belongs to.
void TMainWindowProfiles::ProfileRemoving(TProfileData *Profile) {
  if (FFolderSize)
    StopFolderSizeThread();
  // ShowProfileDetails compares this pointer to tell whether the same profile is shown again, so
  // it must not outlive the profile.
  if (FDetailsProfile == Profile)
    FDetailsProfile = nullptr;
  FWindow.Watches().StopProfileWatchOf(Profile);
  FModel->RemoveProfileNode(Profile);
}

// May be called before the group tabs exist; the taskbar icon is then refreshed alone, unless the
// option hides it.
void TMainWindowProfiles::RefreshMarkers() {
  if (FGroups)
    FGroups->CheckAllGroupsHaveProfilesWithError();
  if (!ProgramOptions.FHideTaskbarOverlayIcon)
    TTaskBarUtils::RefreshOverlayIcon();
}
