// The main window's body. Each command is one action of the window's
// controls, shown by the menu bar, the pop-ups and the tool bar alike, so one
// handler and one enabled state serve them all; a side image follows its
// command.
#include "app/gui/main_window_profiles.h"

#include "app/folder_size.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/profile_list_look.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/tray_icon.h"
#include "app/main_form_actions.h"
#include "app/profile_delete.h"
#include "app/profile_details.h"
#include "app/profile_list_rules.h"
#include "app/shell_drop.h"
#include "controls/kv_tabs.h"
#include "engine/gen_functions.h"
#include "engine/progress_handler.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/taskbar_utils.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/text_format.h"
#include "shared/clock.h"
#include "shared/desktop_services.h"
#include "shared/directories_utils.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/shell_link.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_import.h"
#include "store/profile_list.h"
#include "store/profile_tree_columns.h"
#include "store/profile_tree_utils.h"
#include "ui/form_placement.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

// ---------------------------------------------------------------- tab bar

// The group rules' view of the program's tab bar.
class TMainWindowProfiles::TTabBar : public IGroupTabBar {
public:
  TTabBar(TKvTabs &Tabs, QMenu *Menu) : FTabs(Tabs), FMenu(Menu) {}
  int TabCount() const override { return FTabs.TabCount(); }
  QString TabCaption(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab ? tab->TabCaption : QString();
  }
  QString TabSubTitle(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab ? tab->TabSubTitle : QString();
  }
  bool TabVisible(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab && tab->TabVisible;
  }
  void SetTabVisible(int Index, bool Visible) override {
    if (TKvTabData *tab = FTabs.GetTabData(Index); tab && tab->TabVisible != Visible) {
      tab->TabVisible = Visible;
      FTabs.update();
    }
  }
  int TabIndex() const override { return FTabs.TabCount() > 0 ? FTabs.TabIndex() : -1; }
  void SetTabIndex(int Index) override { FTabs.SetTabIndex(Index); }
  void AddTab(const QString &Caption, const QString &SubTitle, bool Activate,
              TGroupTabKind Kind) override {
    static const TKvTabType types[] = {ttDefault, ttFavourites, ttRecycleBin, ttUserGroup};
    FTabs.AddTab(-1, Caption, SubTitle, Activate, types[static_cast<int>(Kind)], -1,
                 RGBToColor(10, 132, 255), true, FMenu);
  }
  void DeleteTab(int Index) override { FTabs.DeleteTab(Index, false, false, aocDefault); }
  void RemoveAllTabs() override {
    FTabs.Clear();
    FTabs.update();
  }
  void UpdateTab(int Index, const QString &Caption, const QString &SubTitle) override {
    if (TKvTabData *tab = FTabs.GetTabData(Index)) {
      tab->TabCaption = Caption;
      tab->TabSubTitle = SubTitle;
      FTabs.update();
    }
  }
  void SetTabImageIndex(int Index, int ImageIndex) override {
    if (TKvTabData *tab = FTabs.GetTabData(Index)) {
      tab->TabImageIndex = ImageIndex;
      FTabs.update();
    }
  }
  int TabImageIndex(int Index) const override {
    const TKvTabData *tab = FTabs.GetTabData(Index);
    return tab ? tab->TabImageIndex : -1;
  }

private:
  TKvTabs &FTabs;
  QMenu *FMenu;
};

namespace {

bool FolderReady(const QString &Folder) {
  return !Folder.isEmpty() && TDirectoriesUtils::IsDriveReady(Folder) && QFileInfo(Folder).isDir();
}

// Lays out Widget and every widget inside it now rather than at the next
// pass of the event loop, so their sizes are final.
void ActivateLayouts(QWidget *Widget) {
  if (QLayout *layout = Widget->layout())
    layout->activate();
  for (QWidget *child : Widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow())
      ActivateLayouts(child);
}

bool InRun(TProfileNodeState State) {
  return State == psPaused || State == psPreparing || State == psRunning || State == psWaiting;
}

} // namespace

// ---------------------------------------------------------------- set-up

TMainWindowProfiles::TMainWindowProfiles(TKovraMainForm &Window)
    : QObject(&Window), FWindow(Window), FModel(new TProfileListModel(this)),
      FView(new TProfileListView(*FModel)) {
  FView->setObjectName(QStringLiteral("VST"));
  FView->Closing = [this] { return Closing(); };
  FView->WidthBeside = [this] {
    const QWidget *panel = FControls.Panel1;
    return panel && panel->isVisible() && panel->parentWidget() == FView->parentWidget()
               ? qMax(0, panel->geometry().right() - FView->geometry().right())
               : 0;
  };
  FSearch = std::make_unique<TProfileSearch>(*FModel, GUIOptions);
  ProgressHandler().AddView(this);
}

TMainWindowProfiles::~TMainWindowProfiles() {
  StopFolderSizeThread();
  ProgressHandler().RemoveView(this);
  if (ProfileEnvironment().Observer == this)
    ProfileEnvironment().Observer = nullptr;
  if (&ProfileSaveHost() == this)
    SetProfileSaveHost(nullptr);
}

void TMainWindowProfiles::Attach(const TMainWindowControls &Controls) {
  FControls = Controls;
  FTabBar = std::make_unique<TTabBar>(*FControls.KvTabs1, FControls.PopupMenu4);
  FGroups = std::make_unique<TProfileGroups>(*FTabBar, GUIOptions);
  FGroups->Hooks.EditGroup = [this](QString &Name, QString &SubTitle) {
    return EditGroup && EditGroup(Name, SubTitle);
  };
  FGroups->Hooks.ConfirmDelete = [this](const QString &Name) {
    return !ConfirmDeleteGroup || ConfirmDeleteGroup(Name);
  };
  FGroups->Hooks.TabClicked = [this] { TabClicked(); };
  FGroups->Hooks.RepaintList = [this] { FModel->Repaint(); };

  FSearch->BottomBarShown = [this] {
    const TMainWindowLayout &layout = FWindow.Layout();
    return layout.BottomBarShown() && layout.BottomBarKind() == TMainWindowLayout::BottomBarSearch;
  };
  FSearch->ActiveTab = [this] { return FGroups->ActiveTab(); };
  FSearch->ActiveGroupName = [this] { return FGroups->ActiveGroupName(); };
  FSearch->SelectionChanged = [this] { profileSelectionChanged(); };
  FSearch->ShowAssociatedProfiles = [this](int Tab) { ShowAssociatedProfiles(Tab); };

  if (FControls.VSTProfileDetails) {
    FControls.VSTProfileDetails->setColumnCount(3);
    FControls.VSTProfileDetails->setRootIsDecorated(false);
    FControls.VSTProfileDetails->header()->setSectionResizeMode(QHeaderView::Interactive);
    FControls.VSTProfileDetails->header()->resizeSection(0, 8);
  }
  for (int i = 0; i < 10; ++i)
    FTabImages.Icons << ProfileStateImage(static_cast<TProfileNodeState>(i + 1), 16);

  ConnectTabs();
  // The next-run label is shortened to the status bar's width, again
  // whenever that width changes; its text never holds the window wide.
  if (FControls.Label5 && FControls.Label5->parentWidget()) {
    FControls.Label5->setMinimumWidth(1);
    FControls.Label5->parentWidget()->installEventFilter(this);
  }
  ConnectList();
  ConnectCommands();

  ProfileEnvironment().Observer = this;
  SetProfileSaveHost(this);
  FAttached = true;

  FGroups->SetUpGroupTabs();
  FGroups->LoadGroups();
  FModel->SyncWithProfileList();
}

void TMainWindowProfiles::ConnectList() {
  TProfileListView *view = FView;
  connect(view, &TProfileListView::RunRequested, this,
          [this] { StartSelected(TRunSender::Other); });
  connect(view, &TProfileListView::DeleteRequested, this, &TMainWindowProfiles::DeleteSelected);
  connect(view, &TProfileListView::RenameRequested, this, [this] { OpenEditor(EditorModeRename); });
  connect(view, &TProfileListView::SelectAllRequested, this, &TMainWindowProfiles::SelectAll);
  connect(view, &TProfileListView::ProfileClicked, this,
          [this](TProfileData *Profile) { CheckMenu(false, Profile); });
  connect(view, &TProfileListView::EmptyClicked, this, [this] { CheckMenu(true, nullptr); });
  connect(view, &TProfileListView::SwitchClicked, this, &TMainWindowProfiles::ToggleActive);
  connect(view, &TProfileListView::StarClicked, this, &TMainWindowProfiles::ToggleFavourite);
  connect(view, &TProfileListView::FilesDropped, this, &TMainWindowProfiles::DropFiles);
  connect(view, &TProfileListView::ContextMenuRequested, this,
          [this](TProfileData *Profile, const QPoint &Pos) {
            if (Profile && !Profile->RecycleBin())
              CheckMenu(false, Profile);
            const bool bin = FGroups->ActiveTab() == RecycleBinTab;
            (bin ? FControls.PopupMenu5 : FControls.PopupMenu2)->popup(Pos);
          });
  connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { profileSelectionChanged(); });
  if (FControls.Edit2) {
    connect(FControls.Edit2, &QLineEdit::textChanged, this,
            [this](const QString &Text) { FSearch->Search(Text); });
  }
  // The search holds while its bar is shown; gone with its bar, the tab
  // shows all its profiles again, and shown again the text searches again.
  connect(&FWindow.Layout(), &TMainWindowLayout::BottomBarChanged, this, [this] {
    if (FSearch->BottomBarShown() && FControls.Edit2 && !FControls.Edit2->text().isEmpty())
      FSearch->Search(FControls.Edit2->text());
    else
      FilterActiveTab();
  });
  // A folded details panel shows nothing and measures no folder.
  connect(&FWindow.Layout(), &TMainWindowLayout::DetailsPanelChanged, this, [this] {
    if (FWindow.Layout().DetailsPanelVisible())
      profileSelectionChanged();
    else
      StopFolderSizeThread();
  });
}

void TMainWindowProfiles::ConnectTabs() {
  TKvTabs *tabs = FControls.KvTabs1;
  tabs->SetOptButtonLayout(QString());
  tabs->OptTabFirstXFixed = FirstUserTab;
  tabs->OptShowXButtons = atbxShowMouseOver;
  tabs->OptMouseMiddleClickClose = false;
  tabs->OptMouseDoubleClickClose = false;
  tabs->OptShowPlusTab = false;
  tabs->SetOptMouseDragEnabled(true);
  tabs->OptMouseDragOutEnabled = true;
  tabs->OptSpaceBetweenIconCaption = 5;
  tabs->OptTabHeight = 24;
  tabs->setFixedHeight(29);
  tabs->ColorBg = 0xFFFFFF;
  tabs->OptPosition = tpTop;
  tabs->ShowHint = true;
  tabs->OnTabClick = [this] {
    if (FGroups)
      FGroups->TabClicked();
  };
  tabs->OnTabChangeQuery = [](int, bool &CanChange) { CanChange = true; };
  tabs->OnTabClose = [this](int Index, bool &CanClose, bool &) {
    CanClose = !ReadOnly() && FGroups->DeleteGroup(Index);
  };
  tabs->OnTabMove = [this](int From, int To) { FGroups->TabMoved(From, To); };
  tabs->OnContextPopup = [this](const QPoint &Pos, bool &) {
    EnableGroupMenuItems(FControls.KvTabs1->GetTabAt(Pos.x(), Pos.y()));
  };
  // Profiles dragged out of the list are dropped on the tabs.
  tabs->setAcceptDrops(true);
  tabs->installEventFilter(this);
}

bool TMainWindowProfiles::Closing() const {
  return ProgramExiting || FWindow.ClosingInProgress || FWindow.CloseConfirmationShown;
}

bool TMainWindowProfiles::ReadOnly() const {
  return StartUpState().ReadOnlyMode;
}

// ---------------------------------------------------------------- commands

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
  on(c.ReloadProfiles1, [this] { ReloadList(); });
}

void TMainWindowProfiles::profileNew() {
  if (FWindow.ProfileRunning())
    return;
  const TMainWindowWindows &windows = MainWindowWindows();
  if (windows.ProfileEditorVisible && windows.ProfileEditorVisible())
    return;
  OpenProfileEditor(QString(), EditorModeNew, CurrentProfileName());
}

void TMainWindowProfiles::OpenEditor(int Mode) {
  TProfileData *p = FView->FocusedProfile();
  if (!p || (Mode != EditorModeEdit && FView->SelectedCount() != 1))
    return;
  OpenProfileEditor(p->ProfileName(), Mode, CurrentProfileName());
}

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
  const QString folder = Tag == 0 ? p->SourceDirectory() : p->DestinationDirectory();
  if (!folder.isEmpty() && QFileInfo(folder).isDir())
    OpenUrlOnDesktop(QUrl::fromLocalFile(folder));
}

void TMainWindowProfiles::DeleteSelected() {
  TProfileUtilsDelete::SelectedProfiles(FView->SelectedProfiles(),
                                        FGroups->ActiveTab() == RecycleBinTab);
}

void TMainWindowProfiles::RestoreSelected() {
  TProfileUtilsDelete::RestoreSelectedProfiles(FView->SelectedProfiles(),
                                               FGroups->ActiveTab() == RecycleBinTab);
}

void TMainWindowProfiles::StartSelected(TRunSender Sender) {
  FWindow.RunQueue().profileStartCopy(Sender, {}, false, true);
}

void TMainWindowProfiles::CancelSelected() {
  TRunQueue &queue = FWindow.RunQueue();
  for (TProfileData *p : FView->SelectedProfiles()) {
    if (!queue.profileIsQueued(p))
      continue;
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
  if (p == RunningProfile()) {
    FWindow.PauseResumeCopy();
    return;
  }
  FWindow.Watches().profilePauseResumeProfileWatch(true, p->ProfileName(), false, false);
  RefreshMarkers();
}

void TMainWindowProfiles::ToggleActiveSelected() {
  TProfileActivateDeactivate::Toggle(FView->SelectedProfiles());
  profileSelectionChanged();
}

void TMainWindowProfiles::ResetErrorFlag(bool All) {
  if (All) {
    ForEachProfile([](TProfileData *P, int) {
      if (P->HasError())
        P->SetProfileState(psActive);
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
  const QString folder = Tag == 0 ? TPathsUtils::GetDesktopPath() : TPathsUtils::GetStartMenuPath();
  if (folder.isEmpty())
    return;
  if (Create)
    CreateShellLink(QCoreApplication::applicationFilePath(), p->ProfileNameClean(),
                    ProfileLauncherArguments(p->ProfileName()), folder);
  else
    TProfileUtilsDelete::DeleteShortcuts(p->ProfileNameClean());
}

void TMainWindowProfiles::GroupAddRename(bool Rename) {
  if (ReadOnly())
    return;
  if (Rename)
    FGroups->RenameGroup(QString(), QString(), false);
  else
    FGroups->AddGroup(QString(), QString(), false);
}

QString TMainWindowProfiles::AddGroupAsked() {
  if (ReadOnly())
    return QString();
  return FGroups->AddGroup(QString(), QString(), false);
}

void TMainWindowProfiles::DeleteActiveGroup() {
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
  column->removeWidget(tabs);
  column->insertWidget(Tag == 1 ? column->count() : 0, tabs);
  FControls.Top1->setCheckable(true);
  FControls.Top1->setChecked(Tag != 1);
  FControls.Bottom1->setCheckable(true);
  FControls.Bottom1->setChecked(Tag == 1);
  tabs->update();
}

void TMainWindowProfiles::ShowHideGroupTabs(bool Toggle) {
  if (Toggle)
    GUIOptions.FShowProfileGroups = !GUIOptions.FShowProfileGroups;
  FControls.KvTabs1->setVisible(GUIOptions.FShowProfileGroups);
  FControls.ProfileGroupsVisible->setChecked(GUIOptions.FShowProfileGroups);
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
  if (FGroups->ActiveTab() == FavouritesTab)
    FilterActiveTab();
  FGroups->CheckGroupHasProfilesWithError(FavouritesTab);
  FModel->ProfileChanged(Profile);
}

void TMainWindowProfiles::ToggleActive(TProfileData *Profile) {
  if (!Profile || Profile->RecycleBin())
    return;
  TProfileActivateDeactivate::Toggle({Profile});
  FModel->ProfileChanged(Profile);
  profileSelectionChanged();
}

void TMainWindowProfiles::ProfileRemoving(TProfileData *Profile) {
  if (FFolderSize)
    StopFolderSizeThread();
  FWindow.Watches().StopProfileWatchOf(Profile);
  FModel->RemoveProfileNode(Profile);
}

void TMainWindowProfiles::RefreshMarkers() {
  if (FGroups)
    FGroups->CheckAllGroupsHaveProfilesWithError();
  if (!ProgramOptions.FHideTaskbarOverlayIcon)
    TTaskBarUtils::RefreshOverlayIcon();
}

// ---------------------------------------------------------------- list

void TMainWindowProfiles::SetStatusTexts() {
  TMainWindowLayout &layout = FWindow.Layout();
  layout.SetProfileCount(FView->VisibleCount(), ActiveProfileCount());
  // The queue's run is the running profile from its first step on, before
  // the engine has made it its current profile.
  const TProfileData *running =
      FWindow.ProfileRunning() ? FWindow.RunQueue().CurrentProfile() : nullptr;
  const QString name = running ? running->ProfileName() : CurrentProfileName();
  if (FWindow.ProfileRunning() && !name.isEmpty())
    layout.SetRunningProfile(name, FWindow.CopyPaused());
  else
    layout.SetProfilesSelectedCount(FView->SelectedCount());
}

void TMainWindowProfiles::RefreshStatusTexts() {
  if (!ProgramExiting && FAttached)
    SetStatusTexts();
}

TProfileData *TMainWindowProfiles::SingleSelected() const {
  const QList<TProfileData *> selected = FView->SelectedProfiles();
  return selected.size() == 1 ? selected.front() : nullptr;
}

void TMainWindowProfiles::profileSelectionChanged(TProfileData *Node) {
  if (ProgramExiting || !ProfileListExists() || !FAttached)
    return;
  if (!FWindow.ProfileRunning())
    CalcNextRun();
  SetStatusTexts();
  CheckMenu(true, nullptr);
  TProfileData *one = FView->SelectedCount() == 1 ? (Node ? Node : SingleSelected()) : nullptr;
  {
    const QMutexLocker lock(&FSelectedMutex);
    FSelectedGUID = one ? one->GUID : QString();
  }
  if (one) {
    CheckMenu(false, one);
    if (FControls.Panel1 && FControls.Panel1->isVisible() && GUIOptions.FShowProfileDetails)
      ShowProfileDetails(one);
  } else {
    ShowProfileDetails(nullptr);
  }
}

void TMainWindowProfiles::CheckMenu(bool Refresh, TProfileData *Profile) {
  if (!FAttached)
    return;
  const int selected = FView->SelectedCount();
  FWindow.SetMenuCaptions(selected);
  TMenuInput input;
  input.Refresh = Refresh;
  input.Selected = selected;
  input.AnyVisible = FView->AnyVisible();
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
      input.SelectionInRun = true;
      break;
    }
  input.NoProfileRunning = !FWindow.ProfileRunning();
  input.WatchCount = FWindow.Watches().Count();
  const TMenuState s = ::CheckMenu(input);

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
  if (s.SelectAll)
    set({c.SelectAllProfiles1, c.ToolButton10}, *s.SelectAll);
}

void TMainWindowProfiles::EnableRunMenuItems(bool Enabled) {
  if (FWindow.MainFormInitDone)
    FControls.SetSilentMode1->setEnabled(Enabled);
  FControls.ExportProfiles1->setEnabled(Enabled);
  FControls.ImportProfiles1->setEnabled(Enabled && !ReadOnly());
}

void TMainWindowProfiles::StopFolderSizeThread() {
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
  int widest = metrics.horizontalAdvance(Tree->headerItem()->text(1));
  for (int i = 0; i < Tree->topLevelItemCount(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(Tree->topLevelItem(i)->text(1)));
  Tree->header()->resizeSection(1, widest + 2 * margin + metrics.averageCharWidth());
}

void TMainWindowProfiles::ShowProfileDetails(TProfileData *Profile) {
  StopFolderSizeThread();
  QTreeWidget *tree = FControls.VSTProfileDetails;
  if (!tree)
    return;
  FSizeItem = nullptr;
  tree->clear();
  if (!Profile)
    return;
  QList<QTreeWidgetItem *> items;
  for (const TProfileListDetailsData &row : ProfileDetailsRows(*Profile)) {
    auto *item = new QTreeWidgetItem({QString(), row.Caption, row.SubCaption});
    item->setToolTip(2, row.SubCaption);
    if (row.IsDirectorySizeNode)
      FSizeItem = item;
    items << item;
  }
  tree->addTopLevelItems(items);
  FitDetailsNames(tree);

  TFolderSizeInput input;
  input.SourceExists = QFileInfo(Profile->SourceDirectory()).isDir();
  input.ProgramReady = FWindow.ProgramReady;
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
          if (FFolderSize.get() == thread)
            FFolderSize.reset();
        });
    });
    thread->Start();
  } else if (!row.Text.isEmpty() && FSizeItem) {
    FSizeItem->setText(2, row.Text);
    FSizeItem->setToolTip(2, row.Text);
  }
}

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
  ShowAssociatedProfiles(tab);
  EnableGroupMenuItems(tab);
  profileSelectionChanged();
  if (FControls.Edit2 && !FControls.Edit2->text().isEmpty())
    FSearch->Search(FControls.Edit2->text());
}

void TMainWindowProfiles::EnableGroupMenuItems(int TabIndex) {
  const bool user = TabIndex >= FirstUserTab && !ReadOnly();
  FControls.DeleteProfileGroup1->setEnabled(user);
  FControls.RenameProfileGroup1->setEnabled(user);
}

void TMainWindowProfiles::EnsureGroup(const QString &Group) {
  if (FGroups && !FGroups->GroupExists(Group))
    FGroups->AddGroup(Group, QString(), true);
}

bool TMainWindowProfiles::IsSelectedProfileGUID(const QString &GUID) const {
  const QMutexLocker lock(&FSelectedMutex);
  return !GUID.isEmpty() && FSelectedGUID.compare(GUID, Qt::CaseInsensitive) == 0;
}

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
  DifferentOptions.FProfileItemHeight = change.Stored;
  FModel->Repaint();
}

void TMainWindowProfiles::IncreaseNodeHeight() {
  SetNodeHeight(FModel->DefaultRowHeight() + RowHeightStep);
}

void TMainWindowProfiles::DecreaseNodeHeight() {
  SetNodeHeight(FModel->DefaultRowHeight() - RowHeightStep);
}

void TMainWindowProfiles::SetView(TCurrentView View, int Flags) {
  if (!(Flags & ViewFlagForce) && FViewSet && View == FCurrentView)
    return;
  const bool ready = FWindow.MainFormInitDone;
  if (ready)
    FWindow.setUpdatesEnabled(false);
  StopFolderSizeThread();
  if (FControls.Panel1)
    FControls.Panel1->setVisible(View == lvListWithDetails);
  if (!(Flags & ViewFlagKeepLayout) && FViewSet && FCurrentView == lvDetails) {
    TProfileUtilsColumnsResize::SaveColumnSizesToArray();
    TProfileUtilsColumnsReposition::SaveColumnPositionsToArray();
  }
  if (View == lvListWithDetails) {
    FView->ShowAllColumns(false);
  } else {
    FView->ShowAllColumns(true);
    if (!(Flags & ViewFlagKeepLayout)) {
      TProfileUtilsColumnsLoad::ColumnWidthsFromArray();
      TProfileUtilsColumnsLoad::ColumnPositionsFromArray();
    }
  }
  FCurrentView = View;
  FViewSet = true;
  GUIOptions.FProfileListViewType = View;
  SetSidebarChecks();
  if (View == lvListWithDetails)
    QTimer::singleShot(0, this, [this] { profileSelectionChanged(); });
  if (ready)
    FWindow.setUpdatesEnabled(true);
}

void TMainWindowProfiles::ToggleDetailsSidebar() {
  // The sidebar lives in the list view; the all-columns view has none, so
  // folding or unfolding it there would change nothing the user sees.
  TMainWindowLayout &layout = FWindow.Layout();
  if (FCurrentView == lvListWithDetails && layout.DetailsPanelVisible()) {
    SetView(lvDetails);
  } else {
    if (FCurrentView != lvListWithDetails)
      SetView(lvListWithDetails);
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

QVector<TProfileData *> TMainWindowProfiles::VisibleProfiles() const {
  QVector<TProfileData *> profiles;
  const int rows = qMin(FView->Proxy().rowCount(), MaxProfileCount);
  for (int row = 0; row < rows; ++row)
    if (TProfileData *p = FView->ProfileAt(FView->Proxy().index(row, 0)))
      profiles << p;
  return profiles;
}

QVector<TProfileData *> TMainWindowProfiles::SelectedProfiles() const {
  const QList<TProfileData *> selected = FView->SelectedProfiles();
  return QVector<TProfileData *>(selected.begin(), selected.end());
}

void TMainWindowProfiles::SelectLastSelectedProfiles() {
  bool anyOutsideBin = false;
  ForEachProfile([&anyOutsideBin](TProfileData *P, int) {
    anyOutsideBin = !P->RecycleBin();
    return !anyOutsideBin;
  });
  if (!anyOutsideBin)
    return;
  const QList<int> indexes = GUIOptions.FProfilesSected;
  if (indexes.isEmpty()) {
    profileSelectionChanged();
    return;
  }
  QList<TProfileData *> profiles;
  for (int index : indexes) {
    const QModelIndex node = FModel->Node(index);
    if (TProfileData *p = FModel->NodeData(node); p && FModel->IsNodeVisible(node))
      profiles << p;
  }
  FView->SelectProfiles(profiles);
}

void TMainWindowProfiles::DropFiles(const QStringList &Paths) {
  const TDropAction action = DropFilesOnProfileList(Paths);
  if (action.Kind != TDropAction::OpenQuickCopy)
    return;
  if (IQuickCopyDropTarget *quickCopy = QuickCopyDropTarget())
    quickCopy->ShowWithFolders(action.Source, action.Destination);
}

// ---------------------------------------------------------------- settings

void TMainWindowProfiles::ApplySettings() {
  if (!FAttached)
    return;
  FGroups->ApplyFixedTabs();
  FControls.KvTabs1->Images =
      ProfileListOptions.FShowStatusIconsInGroupHeaders ? &FTabImages : nullptr;
  // Unloaded options (0) keep the bar's own width.
  if (ProfileListOptions.FProfileGroupWidth > 0)
    FControls.KvTabs1->OptTabWidthNormal = ProfileListOptions.FProfileGroupWidth;
  FControls.KvTabs1->OptTabShowSubTitles = ProfileListOptions.FShowGroupSubtitles;
  if (ProfileListOptions.FProfileGroupSpaceBetweenTabs >= 0)
    FControls.KvTabs1->OptSpaceBetweenTabs = ProfileListOptions.FProfileGroupSpaceBetweenTabs;
  if (ProfileListOptions.FProfileGroupHeight > 0) {
    FControls.KvTabs1->setFixedHeight(ProfileListOptions.FProfileGroupHeight + 4);
    FControls.KvTabs1->OptTabHeight = ProfileListOptions.FProfileGroupHeight + 4 - 5;
  }
  FControls.KvTabs1->update();
  FGroups->CheckAllGroupsHaveProfilesWithError();
  FModel->Repaint();
}

void TMainWindowProfiles::ApplyGUISettings() {
  if (!FAttached)
    return;
  const TGUIOptions &gui = GUIOptions;
  SetNodeHeight(DifferentOptions.FProfileItemHeight);
  ShowHideGroupTabs(false);
  SetTabPosition(gui.FProfileGroupPosition == pgpBottom ? 1 : 0);
  SetView(gui.FProfileListViewType, ViewFlagForce | ViewFlagKeepLayout);
  // The stored widths are percent of the list's width. They become pixels
  // at the width the list has once the window is laid out as just set,
  // which is the width the settings save turns them back with: a width read
  // before the layout had followed would shrink them at every start.
  ActivateLayouts(&FWindow);
  ColumnWidthsToPixels();
  // Every column takes its width and place, a hidden one too: it shows
  // them when the view shows it, and the save reads them back unchanged.
  TProfileUtilsColumnsLoad::ColumnWidthsFromArray();
  TProfileUtilsColumnsLoad::ColumnPositionsFromArray();
  FView->SortBy(gui.ProfileListSortedColumn, gui.ProfileListSortedColumnDirection);
  FGroups->SelectStoredTab();
  FilterActiveTab();
  EnableGroupMenuItems(FGroups->ActiveTab());
}

void TMainWindowProfiles::CaptureProfileListLayout(TGUIOptions &Options) {
  // The column layout is read in the view that shows every column, in
  // percent of the width measured before the view changed for the reading.
  const int width = FView->ClientWidth();
  const TCurrentView view = FCurrentView;
  if (view != lvDetails)
    SetView(lvDetails, ViewFlagKeepLayout | ViewFlagForce);
  TProfileUtilsColumnsResize::SaveColumnSizesToArray(Options);
  TProfileUtilsColumnsReposition::SaveColumnPositionsToArray(Options);
  ColumnWidthsToPercent(Options.ProfileListColumnWidths, width);
  Options.ProfileListSortedColumn = GUIOptions.ProfileListSortedColumn;
  Options.ProfileListSortedColumnDirection = GUIOptions.ProfileListSortedColumnDirection;
  Options.ProfilesSelectedCleanList();
  for (const TProfileData *p : FView->SelectedProfiles()) {
    const QModelIndex node = FModel->NodeOf(p);
    if (node.isValid())
      Options.ProfilesSelectedAdd(node.row());
  }
  if (view != lvDetails)
    SetView(view, ViewFlagKeepLayout | ViewFlagForce);
}

// ---------------------------------------------------------------- observer

QStringList TMainWindowProfiles::ProfileGroupNames() const {
  QStringList names;
  if (FTabBar)
    for (int i = FirstUserTab; i < FTabBar->TabCount(); ++i)
      names << FTabBar->TabCaption(i);
  return names;
}

void TMainWindowProfiles::SetTabImageIndex(int TabIndex, int ImageIndex) {
  if (FTabBar)
    FTabBar->SetTabImageIndex(TabIndex, ImageIndex);
}

void TMainWindowProfiles::RepaintTabs() {
  if (FControls.KvTabs1)
    FControls.KvTabs1->update();
}

void TMainWindowProfiles::ShowTrayOverlay(TProfileNodeState State) {
  TTrayIconUtils::SetOverlayForState(State);
}

void TMainWindowProfiles::ShowTaskbarOverlay(TProfileNodeState State) {
  TTaskBarUtils::SetOverlayIcon(State, false);
}

void TMainWindowProfiles::RepaintProfileList() {
  FModel->Repaint();
}

void TMainWindowProfiles::RepaintProfile(TProfileData *Profile) {
  FModel->ProfileChanged(Profile);
}

void TMainWindowProfiles::PauseWatch(TProfileData *) {}

void TMainWindowProfiles::StartWatch(TProfileData *Profile) {
  // A reload replaces the profile: its old watch goes first.
  TProfileWatchList &watches = FWindow.Watches();
  watches.StopProfileWatchByName(Profile->ProfileName());
  watches.WaitAfterStartMinutes = ProgramOptions.FWaitAfterStart;
  watches.StartProfileWatchAtLoad(Profile);
}

void TMainWindowProfiles::SetProfileListRowCount(int) {
  FModel->SyncWithProfileList();
}

// ---------------------------------------------------------------- save host

bool TMainWindowProfiles::IsProfileWatchPaused(const QString &ProfileName) {
  return FWindow.WatchPaused(ProfileName) == 1;
}

void TMainWindowProfiles::ResetForceCounter(const QString &ProfileName) {
  FWindow.Watches().profileResetForceCounter(ProfileName);
}

void TMainWindowProfiles::StartDirectoryWatch(const QString &ProfileName) {
  FWindow.Watches().profileStartDirectoryWatch(ProfileName);
}

void TMainWindowProfiles::StopDirectoryWatch(const QString &ProfileName) {
  FWindow.Watches().profileStopDirectoryWatch(ProfileName);
}

void TMainWindowProfiles::RenameProfileWatch(const QString &OldName, const QString &NewName) {
  FWindow.Watches().ProfileWatchRename(OldName, NewName);
}

void TMainWindowProfiles::PauseProfileWatch(const QString &ProfileName) {
  FWindow.Watches().profilePauseResumeProfileWatch(false, ProfileName, true, false);
}

void TMainWindowProfiles::AddProfileWatch(TProfileData *Profile) {
  FWindow.Watches().StartProfileWatch(false, Profile);
}

QString TMainWindowProfiles::GetUniqueProfileName(const QString &Name) {
  return TGenFunctions::GetUniqueProfileName(Name);
}

void TMainWindowProfiles::ProfileTreeSaved(TProfileData *Profile, int) {
  // A new or duplicated profile is a new node, shown at once in its tab,
  // counted, and offered in the tray's profile menus and the jump list.
  ProfileListChanged();
  FModel->ProfileChanged(Profile);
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
  FNextRun = ChooseNextRun(FWindow.Watches().NextRunSnapshot());
  ShowNextRun();
}

// The room the label may fill: the status bar spans the window, so its
// width is the window's, known from the restored placement even before the
// status bar is laid out; the run's progress bar beside it takes its part.
int TMainWindowProfiles::NextRunRoom() const {
  QLabel *label = FControls.Label5;
  int room = FWindow.width();
  if (auto *bar = qobject_cast<QStatusBar *>(label->parentWidget())) {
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
  label->setText(NextRunLabel(FNextRun, [label, room](const QString &Text) {
    return label->fontMetrics().horizontalAdvance(Text) <= room;
  }));
  // The tray's hint repeats the label under the program's title.
  TTrayIconUtils::ShowNextRun(label->text());
}

// ---------------------------------------------------------------- progress

void TMainWindowProfiles::ProgressBar(TProgressMessage Bar, int Percent, int) {
  if (Bar != TProgressMessage::pmProfileList)
    return;
  FView->Delegate().Percent = Percent;
  if (RunningProfile())
    FModel->ProfileChanged(RunningProfile());
}

void TMainWindowProfiles::PrepareRun(TProcessTypes, const TProgressRunInfo &) {
  FolderSizeAllowed = false;
  StopFolderSizeThread();
  EnableRunMenuItems(false);
}

void TMainWindowProfiles::EndRun() {
  FView->Delegate().Percent = -1;
  FolderSizeAllowed = true;
  EnableRunMenuItems(true);
  if (RunningProfile())
    FModel->ProfileChanged(RunningProfile());
}

// ---------------------------------------------------------------- drags

bool TMainWindowProfiles::TabDragEvent(QEvent *Event) {
  auto *drag = static_cast<QDropEvent *>(Event);
  if (!drag->mimeData()->hasFormat(TProfileListModel::ProfileDragMimeType))
    return false;
  if (ReadOnly() || !ProfileDragActive) {
    Event->ignore();
    return true;
  }
  if (Event->type() != QEvent::Drop) {
    drag->acceptProposedAction();
    return true;
  }
  const QPoint pos = drag->position().toPoint();
  const int tab = FControls.KvTabs1->GetTabAt(pos.x(), pos.y());
  drag->acceptProposedAction();
  if (tab < 0)
    return true;
  const int activeBefore = FGroups->ActiveTab();
  FGroups->DropProfilesOnTab(tab, TProfileListModel::DraggedProfiles(drag->mimeData()));
  if (activeBefore >= FirstUserTab)
    ShowAssociatedProfiles(activeBefore);
  FModel->Repaint();
  if (ActiveProfileCount() <= 2)
    CheckMenu(true, nullptr);
  return true;
}

bool TMainWindowProfiles::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::Resize && FControls.Label5 &&
      Watched == FControls.Label5->parentWidget() && FNextRun.Found())
    ShowNextRun();
  if (Watched == FControls.KvTabs1) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      if (TabDragEvent(Event))
        return true;
      break;
    default:
      break;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

void TMainWindowProfiles::StartUpProgress(int Percent) {
  ProgressHandler().HandleSplashGauge(Percent);
}
