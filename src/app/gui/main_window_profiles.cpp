// The main window's body. Every command is found by its control's name, so
// the menu bar entry, its pop-up copy, the tool button and the side image
// of one command share one handler and one enabled state.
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
    const QWidget *panel = FControls.DetailsPanel;
    return panel && panel->isVisible() && panel->parentWidget() == FView->parentWidget()
               ? qMax(0, panel->geometry().right() - FView->geometry().right())
               : 0;
  };
  InstallProfileTree(FModel, FView->selectionModel());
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

void TMainWindowProfiles::Attach(const TMainWindowProfilesControls &Controls) {
  FControls = Controls;
  auto *tabMenu = FWindow.findChild<QMenu *>(QStringLiteral("PopupMenu4"));
  FTabBar = std::make_unique<TTabBar>(*FControls.Tabs, tabMenu);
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

  if (FControls.Details) {
    FControls.Details->setColumnCount(3);
    FControls.Details->setRootIsDecorated(false);
    FControls.Details->header()->setSectionResizeMode(QHeaderView::Interactive);
    FControls.Details->header()->resizeSection(0, 8);
  }
  for (int i = 0; i < 10; ++i)
    FTabImages.Icons << ProfileStateImage(static_cast<TProfileNodeState>(i + 1), 16);

  ConnectTabs();
  // The next-run label is shortened to the status bar's width, again
  // whenever that width changes; its text never holds the window wide.
  if (FControls.NextRunLabel && FControls.NextRunLabel->parentWidget()) {
    FControls.NextRunLabel->setMinimumWidth(1);
    FControls.NextRunLabel->parentWidget()->installEventFilter(this);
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
            if (auto *menu = FWindow.findChild<QMenu *>(bin ? QStringLiteral("PopupMenu5")
                                                            : QStringLiteral("PopupMenu2")))
              menu->popup(Pos);
          });
  connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { profileSelectionChanged(); });
  if (FControls.Search) {
    connect(FControls.Search, &QLineEdit::textChanged, this,
            [this](const QString &Text) { FSearch->Search(Text); });
  }
  // The search holds while its bar is shown; gone with its bar, the tab
  // shows all its profiles again, and shown again the text searches again.
  connect(&FWindow.Layout(), &TMainWindowLayout::BottomBarChanged, this, [this] {
    if (FSearch->BottomBarShown() && FControls.Search && !FControls.Search->text().isEmpty())
      FSearch->Search(FControls.Search->text());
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
  TKvTabs *tabs = FControls.Tabs;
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
    EnableGroupMenuItems(FControls.Tabs->GetTabAt(Pos.x(), Pos.y()));
  };
  // Profiles dragged out of the list are dropped on the tabs.
  tabs->setAcceptDrops(true);
  tabs->installEventFilter(this);
}

void TMainWindowProfiles::Enable(const char *Name, bool Enabled) {
  const QString name = QLatin1String(Name);
  if (QAction *action = FWindow.findChild<QAction *>(name))
    action->setEnabled(Enabled);
  else if (QMenu *menu = FWindow.findChild<QMenu *>(name))
    menu->menuAction()->setEnabled(Enabled);
  else if (QWidget *widget = FWindow.findChild<QWidget *>(name))
    widget->setEnabled(Enabled);
}

bool TMainWindowProfiles::Closing() const {
  return ProgramExiting || FWindow.ClosingInProgress || FWindow.CloseConfirmationShown;
}

bool TMainWindowProfiles::ReadOnly() const {
  return StartUpState().ReadOnlyMode;
}

// ---------------------------------------------------------------- commands

void TMainWindowProfiles::ConnectCommands() {
  auto on = [this](const char *Name, auto Handler) {
    const QString name = QLatin1String(Name);
    if (QAction *action = FWindow.findChild<QAction *>(name))
      connect(action, &QAction::triggered, this, Handler);
    else if (auto *button = FWindow.findChild<QToolButton *>(name))
      connect(button, &QToolButton::clicked, this, Handler);
  };
  for (const char *name : {"NewProfile1", "NewProfile2", "NewProfile3", "Image1"})
    on(name, [this] { profileNew(); });
  for (const char *name : {"Properties1", "Properties2", "Properties3", "Properties4", "Image3"})
    on(name, [this] { OpenEditor(EditorModeEdit); });
  for (const char *name : {"DuplicateProfile1", "DuplicateProfile2"})
    on(name, [this] { OpenEditor(EditorModeDuplicate); });
  for (const char *name : {"RenameProfile1", "RenameProfile2"})
    on(name, [this] { OpenEditor(EditorModeRename); });
  for (const char *name :
       {"DeleteProfile1", "DeleteProfile2", "DeleteProfile3", "DeleteProfile4", "Image2"})
    on(name, [this] { DeleteSelected(); });
  on("RestoreProfiles1", [this] { RestoreSelected(); });
  for (const char *name : {"StartCopy1", "StartCopy2", "StartCopy3", "StartCopyDropDown"})
    on(name, [this] { StartSelected(TRunSender::Other); });
  on("RunAllProfilesInGroup1", [this] { StartSelected(TRunSender::RunAllProfilesInGroup); });
  on("RunAllScheduledProfilesInGroup1",
     [this] { StartSelected(TRunSender::RunAllScheduledProfilesInGroup); });
  on("RunAllManualProfilesInGroup1",
     [this] { StartSelected(TRunSender::RunAllManualProfilesInGroup); });
  for (const char *name : {"CancelProfile1", "CancelProfile2"})
    on(name, [this] { CancelSelected(); });
  for (const char *name : {"PauseResumeProfile1", "PauseResumeProfile2"})
    on(name, [this] { PauseResumeSelected(); });
  for (const char *name : {"ActivateDeactivateProfile1", "ActivateDeactivateProfile2"})
    on(name, [this] { ToggleActiveSelected(); });
  for (const char *name : {"ResetErrorFlag1", "ResetErrorFlag2"})
    on(name, [this] { ResetErrorFlag(false); });
  on("ResetErrorFlagForAll1", [this] { ResetErrorFlag(true); });
  for (const char *name : {"DeleteLogForProfile1", "DeleteLogForProfile2"})
    on(name, [this] { DeleteLogForFocused(); });
  for (const char *name : {"ShowPreview1", "ShowPreview2", "ShowPreview3", "Image4"})
    on(name, [this] {
      if (FView->SelectedCount() == 1)
        if (TProfileData *p = FView->FocusedProfile())
          profilePreview(p->ProfileName());
    });
  for (const char *name : {"ShowSourceDir1", "ShowSourceDir2"})
    on(name, [this] { profileShowDirectory(0); });
  for (const char *name : {"ShowDestinationDir1", "ShowDestinationDir2"})
    on(name, [this] { profileShowDirectory(1); });
  on("CreateShortCut1", [this] { CreateShortCut(0, true); });
  on("CreateShortCut3", [this] { CreateShortCut(0, true); });
  on("CreateShortCut2", [this] { CreateShortCut(1, true); });
  on("CreateShortCut4", [this] { CreateShortCut(1, true); });
  on("DeleteShortCut1", [this] { CreateShortCut(0, false); });
  on("DeleteShortCut3", [this] { CreateShortCut(0, false); });
  on("DeleteShortCut2", [this] { CreateShortCut(1, false); });
  on("DeleteShortCut4", [this] { CreateShortCut(1, false); });
  for (const char *name : {"NewProfileGroup1", "NewProfileGroup2", "NewProfileGroup3"})
    on(name, [this] { GroupAddRename(false); });
  for (const char *name : {"RenameProfileGroup1", "RenameProfileGroup2", "RenameProfileGroup3"})
    on(name, [this] { GroupAddRename(true); });
  for (const char *name : {"DeleteProfileGroup1", "DeleteProfileGroup2", "DeleteProfileGroup3"})
    on(name, [this] { DeleteActiveGroup(); });
  for (const char *name : {"Top1", "Top2", "Top3"})
    on(name, [this] { SetTabPosition(0); });
  for (const char *name : {"Bottom1", "Bottom2", "Bottom3"})
    on(name, [this] { SetTabPosition(1); });
  on("ProfileGroupsVisible", [this] { ShowHideGroupTabs(true); });
  for (const char *name : {"ZoomBigger", "ZoomBiggerGhostItemNumpad"})
    on(name, [this] { IncreaseNodeHeight(); });
  for (const char *name : {"ZoomSmaller", "ZoomSmallerGhostItemNumpad"})
    on(name, [this] { DecreaseNodeHeight(); });
  on("ZoomDefault", [this] { SetNodeHeight(DefaultRowHeight); });
  on("Image6", [this] { ToggleDetailsSidebar(); });
  for (const char *name : {"SelectAllProfiles1", "Image7"})
    on(name, [this] {
      if (FView->hasFocus())
        SelectAll();
    });
  on("ToolButton10", [this] { SelectAll(); });
  on("Image8", [this] {
    if (auto *menu = FWindow.findChild<QMenu *>(QStringLiteral("PopupMenu1")))
      menu->popup(QCursor::pos());
  });
  // The viewers, the options, quick copy, the introduction and the about
  // window connect their own commands; the import and export go through
  // the windows the program installs.
  auto window = [](std::function<void()> TMainWindowWindows::*Member) {
    return [Member] {
      if (const auto &open = MainWindowWindows().*Member)
        open();
    };
  };
  on("ImportProfiles1", window(&TMainWindowWindows::ImportProfiles));
  on("ExportProfiles1", window(&TMainWindowWindows::ExportProfiles));
  for (const char *name : {"ToolButton5", "Image11"})
    on(name, [this] { FWindow.RunQueue().profileStopCopy(false); });
  on("Image12", [this] { FWindow.CancelQueue(); });
  on("Image10", [this] { FWindow.PauseResumeCopy(); });
  on("ReloadProfiles1", [this] { ReloadList(); });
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
  FControls.Tabs->DeleteTab(tab, true, true, aocDefault);
}

void TMainWindowProfiles::SetTabPosition(int Tag) {
  GUIOptions.FProfileGroupPosition = Tag == 1 ? pgpBottom : pgpTop;
  TKvTabs *tabs = FControls.Tabs;
  tabs->OptPosition = Tag == 1 ? tpBottom : tpTop;
  // The bar sits above or below the list in the list's column.
  if (QWidget *parent = tabs->parentWidget())
    if (auto *column = parent->findChild<QBoxLayout *>(QStringLiteral("ListColumn"))) {
      column->removeWidget(tabs);
      column->insertWidget(Tag == 1 ? column->count() : 0, tabs);
    }
  for (const char *name : {"Top1", "Top2", "Top3"})
    if (QAction *a = FWindow.findChild<QAction *>(QLatin1String(name))) {
      a->setCheckable(true);
      a->setChecked(Tag != 1);
    }
  for (const char *name : {"Bottom1", "Bottom2", "Bottom3"})
    if (QAction *a = FWindow.findChild<QAction *>(QLatin1String(name))) {
      a->setCheckable(true);
      a->setChecked(Tag == 1);
    }
  tabs->update();
}

void TMainWindowProfiles::ShowHideGroupTabs(bool Toggle) {
  if (Toggle)
    GUIOptions.FShowProfileGroups = !GUIOptions.FShowProfileGroups;
  FControls.Tabs->setVisible(GUIOptions.FShowProfileGroups);
  if (QAction *a = FWindow.findChild<QAction *>(QStringLiteral("ProfileGroupsVisible")))
    a->setChecked(GUIOptions.FShowProfileGroups);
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
    layout.SetRunningProfile(name);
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
    if (FControls.DetailsPanel && FControls.DetailsPanel->isVisible() &&
        GUIOptions.FShowProfileDetails)
      ShowProfileDetails(one);
  } else {
    ShowProfileDetails(nullptr);
  }
}

void TMainWindowProfiles::CheckMenu(bool Refresh, TProfileData *Profile) {
  if (!FAttached)
    return;
  const int selected = FView->SelectedCount();
  SetMenuCaptions(selected);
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
  auto set = [this](std::initializer_list<const char *> Names, bool Enabled) {
    for (const char *name : Names)
      Enable(name, Enabled);
  };
  set({"ResetErrorFlag1", "ResetErrorFlag2"}, s.ResetErrorFlag && writable);
  set({"ResetErrorFlagForAll1"}, s.ResetErrorFlagForAll && writable);
  set({"NewProfile1", "NewProfile2", "NewProfile3", "Image1"}, s.NewProfile && writable);
  set({"StartCopy1", "StartCopy2", "StartCopy3"}, s.StartCopy);
  set({"RunAllProfilesInGroup1", "RunAllScheduledProfilesInGroup1", "RunAllManualProfilesInGroup1"},
      s.RunAllInGroup);
  set({"CancelProfile1", "CancelProfile2"}, s.CancelProfile);
  set({"DeleteProfile1", "DeleteProfile2", "DeleteProfile3", "Image2"},
      s.DeleteProfile && writable);
  set({"DeleteProfile4", "RestoreProfiles1"}, s.DeleteFromBin && writable);
  set({"Properties4"}, s.Properties4 && writable);
  set({"RenameProfile1", "RenameProfile2"}, s.RenameProfile);
  if (s.DeleteLog == TDeleteLogCommand::Disable) {
    set({"DeleteLogForProfile2", "DeleteLogForProfile1"}, false);
  } else if (s.DeleteLog == TDeleteLogCommand::CheckLogs && writable) {
    TProfileData *p = Profile ? Profile : SingleSelected();
    if (p)
      TLogFunctions::CheckProfileHasLogs(*p);
  }
  set({"DuplicateProfile1", "DuplicateProfile2"}, s.DuplicateProfile && writable);
  set({"ShowPreview1", "ShowPreview2", "ShowPreview3", "Image4"}, s.ShowPreview);
  set({"Properties1", "Properties2", "Properties3", "Image3"}, s.Properties && writable);
  set({"ShowSourceDir1", "ShowSourceDir2"}, s.ShowSourceDir);
  set({"ShowDestinationDir1", "ShowDestinationDir2"}, s.ShowDestinationDir);
  set({"PauseResumeProfile1", "PauseResumeProfile2"}, s.PauseResume);
  for (const char *name : {"PauseResumeProfile1", "PauseResumeProfile2"})
    if (QAction *a = FWindow.findChild<QAction *>(QLatin1String(name)))
      a->setProperty("ImageName", s.PauseResumeShowsStart ? QStringLiteral("start")
                                                          : QStringLiteral("pause_squared"));
  set({"ActivateDeactivateProfile1", "ActivateDeactivateProfile2"}, s.ActivateDeactivate);
  set({"PauseResumeAllProfiles1"}, s.PauseResumeAll);
  set({"CreateDeleteShortCut1", "CreateDeleteShortCut2"}, s.CreateDeleteShortCut);
  set({"ExportProfiles1"}, s.ExportProfiles);
  if (s.SelectAll)
    set({"SelectAllProfiles1", "ToolButton10"}, *s.SelectAll);
}

void TMainWindowProfiles::EnableRunMenuItems(bool Enabled) {
  if (FWindow.MainFormInitDone) {
    Enable("SetSilentMode1", Enabled);
    Enable("SetSilentMode2", Enabled);
  }
  Enable("ExportProfiles1", Enabled);
  Enable("ImportProfiles1", Enabled && !ReadOnly());
}

void TMainWindowProfiles::StopFolderSizeThread() {
  if (!FFolderSize)
    return;
  // Stop gives the row its text back before the tree is cleared.
  std::unique_ptr<TFolderSize> thread = std::move(FFolderSize);
  thread->Stop();
}

void TMainWindowProfiles::ShowProfileDetails(TProfileData *Profile) {
  StopFolderSizeThread();
  QTreeWidget *tree = FControls.Details;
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
  if (FControls.Search && !FControls.Search->text().isEmpty())
    FSearch->Search(FControls.Search->text());
}

void TMainWindowProfiles::EnableGroupMenuItems(int TabIndex) {
  const bool user = TabIndex >= FirstUserTab && !ReadOnly();
  for (const char *name : {"DeleteProfileGroup1", "DeleteProfileGroup2", "DeleteProfileGroup3",
                           "RenameProfileGroup1", "RenameProfileGroup2", "RenameProfileGroup3"})
    Enable(name, user);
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
  if (FControls.DetailsPanel)
    FControls.DetailsPanel->setVisible(View == lvListWithDetails);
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

void TMainWindowProfiles::ToggleView() {
  SetView(FCurrentView == lvDetails ? lvListWithDetails : lvDetails);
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
  for (const char *name : {"IconSize3", "ToolButton3"})
    if (QAction *a = FWindow.findChild<QAction *>(QLatin1String(name))) {
      a->setCheckable(true);
      a->setChecked(FCurrentView == lvListWithDetails);
    }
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
  FControls.Tabs->Images =
      ProfileListOptions.FShowStatusIconsInGroupHeaders ? &FTabImages : nullptr;
  // Unloaded options (0) keep the bar's own width.
  if (ProfileListOptions.FProfileGroupWidth > 0)
    FControls.Tabs->OptTabWidthNormal = ProfileListOptions.FProfileGroupWidth;
  FControls.Tabs->OptTabShowSubTitles = ProfileListOptions.FShowGroupSubtitles;
  if (ProfileListOptions.FProfileGroupSpaceBetweenTabs >= 0)
    FControls.Tabs->OptSpaceBetweenTabs = ProfileListOptions.FProfileGroupSpaceBetweenTabs;
  if (ProfileListOptions.FProfileGroupHeight > 0) {
    FControls.Tabs->setFixedHeight(ProfileListOptions.FProfileGroupHeight + 4);
    FControls.Tabs->OptTabHeight = ProfileListOptions.FProfileGroupHeight + 4 - 5;
  }
  FControls.Tabs->update();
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
  if (FControls.Tabs)
    FControls.Tabs->update();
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
  if (!FControls.NextRunLabel)
    return;
  FNextRun = ChooseNextRun(FWindow.Watches().NextRunSnapshot());
  ShowNextRun();
}

// The room the label may fill: the status bar spans the window, so its
// width is the window's, known from the restored placement even before the
// status bar is laid out; the run's progress bar beside it takes its part.
int TMainWindowProfiles::NextRunRoom() const {
  QLabel *label = FControls.NextRunLabel;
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
  QLabel *label = FControls.NextRunLabel;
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
  const int tab = FControls.Tabs->GetTabAt(pos.x(), pos.y());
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
  if (Event->type() == QEvent::Resize && FControls.NextRunLabel &&
      Watched == FControls.NextRunLabel->parentWidget() && FNextRun.Found())
    ShowNextRun();
  if (Watched == FControls.Tabs) {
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
