// The main window's body: the profile list, its group tabs and its search,
// set up and connected here, with the run's progress and the drags onto the
// tabs. Its other jobs have files of their own: the commands, the list's
// rules, the stored look, the profile observer and the save host.
#include "app/gui/main_window_profiles.h"

#include "app/folder_size.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles_tab_bar.h"
#include "app/gui/profile_list_look.h"
#include "app/gui/profile_list_view.h"
#include "app/main_form_actions.h"
#include "app/profile_list_rules.h"
#include "controls/kv_tabs.h"
#include "engine/progress_handler.h"
#include "engine/run_session.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QTreeWidget>

// ---------------------------------------------------------------- set-up

TMainWindowProfiles::TMainWindowProfiles(TKovraMainForm &Window)
    : QObject(&Window), FWindow(Window), FModel(new TProfileListModel(this)),
      FView(new TProfileListView(*FModel)) {
  FView->setObjectName(QStringLiteral("VST"));
  FView->Closing = [this] { return Closing(); };
  // How far the panel reaches to the right of the list, in pixels: right edges at 799 and 599 give
  // 200. Both geometries are relative to the parent widget, so they compare only under the same
  // parent; otherwise, or with the panel hidden, the answer is 0.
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
  // The counting thread is stopped before any member goes. The observer and the save host are
  // cleared only while they still point here, so a successor that has already registered itself
  // keeps its place.
  StopFolderSizeThread();
  ProgressHandler().RemoveView(this);
  if (ProfileEnvironment().Observer == this)
    ProfileEnvironment().Observer = nullptr;
  if (&ProfileSaveHost() == this)
    SetProfileSaveHost(nullptr);
}

// Must run before anything uses Groups(), which does not exist until here. The callbacks of the
// groups and the search are set before the signals are connected, and the tabs and the list are
// filled last, when everything that may react is in place.
void TMainWindowProfiles::Attach(const TMainWindowControls &Controls) {
  FControls = Controls;
  // The groups work on the tab bar object made here, so it comes first. The members are declared
  // in the same order, which destroys the groups before the tab bar.
  FTabBar = std::make_unique<TTabBar>(*FControls.KvTabs1, FControls.PopupMenu4);
  FGroups = std::make_unique<TProfileGroups>(*FTabBar, GUIOptions);
  // EditGroup and ConfirmDeleteGroup are looked up at each call, not copied, so the program may
  // install them after Attach.
  FGroups->Hooks.EditGroup = [this](QString &Name, QString &SubTitle) {
    return EditGroup && EditGroup(Name, SubTitle);
  };
  FGroups->Hooks.ConfirmDelete = [this](const QString &Name) {
    return !ConfirmDeleteGroup || ConfirmDeleteGroup(Name);
  };
  FGroups->Hooks.TabClicked = [this] { TabClicked(); };
  FGroups->Hooks.RepaintList = [this] { FModel->Repaint(); };

  // The bottom bar also serves the console, so being shown is not enough: its kind has to be the
  // search as well.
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
  // The icon index is one less than the state's number: index 0 holds state 1 and index 9 holds
  // state 10.
  for (int i = 0; i < 10; ++i)
    FTabImages.Icons << ProfileStateImage(static_cast<TProfileNodeState>(i + 1), 16);

  ConnectTabs();
  // The next-run label is shortened to the status bar's width, again
  // whenever that width changes; its text never holds the window wide.
  if (FControls.Label5 && FControls.Label5->parentWidget()) {
    // An explicit minimum of 1 replaces the label's own minimum size hint, which follows the text;
    // a value of 0 would leave that hint in force.
    FControls.Label5->setMinimumWidth(1);
    FControls.Label5->parentWidget()->installEventFilter(this);
  }
  ConnectList();
  ConnectCommands();

  // From here the profile code reaches this object as observer and save host, and MainFormCreated
  // answers true. All three are set before the groups are loaded and the model takes the profiles.
  ProfileEnvironment().Observer = this;
  SetProfileSaveHost(this);
  FAttached = true;

  FGroups->SetUpGroupTabs();
  FGroups->LoadGroups();
  FModel->SyncWithProfileList();

  // Another program may change the profile file while the window is open:
  // one look at its details every two seconds costs nothing.
  FFollowTimer = new QTimer(this);
  FFollowTimer->setInterval(2000);
  connect(FFollowTimer, &QTimer::timeout, this, [this] { FollowProfilesFile(); });
  FFollowTimer->start();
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
            // The menus are brought up to date for the clicked profile before the popup opens.
            // Which popup appears depends on the active tab alone, so a click on empty space in
            // the recycle bin's tab gets that tab's menu too.
            if (Profile && !Profile->RecycleBin())
              CheckMenu(false, Profile);
            const bool bin = FGroups->ActiveTab() == RecycleBinTab;
            (bin ? FControls.PopupMenu5 : FControls.PopupMenu2)->popup(Pos);
          });
  // This is tied to the selection model the view has now. Setting another model on the view would
  // replace it, and the connection would no longer report selections.
  connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { profileSelectionChanged(); });
  if (FControls.Edit2) {
    connect(FControls.Edit2, &QLineEdit::textChanged, this,
            [this](const QString &Text) { FSearch->Search(Text); });
  }
  // The search holds while its bar is shown; gone with its bar, the tab
  // shows all its profiles again, and shown again the text searches again.
  connect(&FWindow.Layout(), &TMainWindowLayout::BottomBarChanged, this, [this] {
    // An empty search text goes the same way as a hidden bar: the active tab's filter is applied.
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
  // The tab height and the fixed height below belong together, 24 plus 5 making 29;
  // SetGroupTabBarHeight relies on the same difference of 5.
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
  // The group is deleted inside this query, and the tab may close only if that succeeded. In
  // read-only mode the test stops before DeleteGroup is called.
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
  // The list already counts as closing while the close confirmation is open, not only once the
  // close has begun.
  return ProgramExiting || FWindow.ClosingInProgress || FWindow.CloseConfirmationShown;
}

bool TMainWindowProfiles::ReadOnly() const {
  return StartUpState().ReadOnlyMode;
}

// ---------------------------------------------------------------- progress

void TMainWindowProfiles::ProgressBar(TProgressMessage Bar, int Percent, int) {
  if (Bar != TProgressMessage::pmProfileList)
    return;
  // The percentage is stored in the delegate first, since the row is drawn from it when the model
  // reports the running profile as changed.
  FView->Delegate().Percent = Percent;
  if (RunningProfile())
    FModel->ProfileChanged(RunningProfile());
}

void TMainWindowProfiles::PrepareRun(TProcessTypes, const TProgressRunInfo &) {
  // Counting is forbidden before the thread is stopped; the other way round, a new count could be
  // allowed in between. EndRun lifts the ban.
  FolderSizeAllowed = false;
  StopFolderSizeThread();
  EnableRunMenuItems(false);
}

void TMainWindowProfiles::EndRun() {
  // The percentage is withdrawn before the row is reported as changed, so the finished row is not
  // redrawn with the run's last value.
  FView->Delegate().Percent = -1;
  FolderSizeAllowed = true;
  EnableRunMenuItems(true);
  if (RunningProfile())
    FModel->ProfileChanged(RunningProfile());
}

// ---------------------------------------------------------------- drags

bool TMainWindowProfiles::TabDragEvent(QEvent *Event) {
  // The cast holds because eventFilter passes only drag enter, drag move and drop, and Qt derives
  // the first two from QDropEvent. Another event type sent here would break it.
  auto *drag = static_cast<QDropEvent *>(Event);
  // False leaves a drag of other data to the tab control's own handling. True below means the
  // event is used up, even where it was refused with ignore.
  if (!drag->mimeData()->hasFormat(TProfileListModel::ProfileDragMimeType))
    return false;
  if (ReadOnly() || !ProfileDragActive) {
    Event->ignore();
    return true;
  }
  // Enter and move are accepted over the whole bar; the tab under the pointer matters only at the
  // drop. A drop beside the tabs is accepted too, but changes nothing.
  if (Event->type() != QEvent::Drop) {
    drag->acceptProposedAction();
    return true;
  }
  const QPoint pos = drag->position().toPoint();
  const int tab = FControls.KvTabs1->GetTabAt(pos.x(), pos.y());
  drag->acceptProposedAction();
  if (tab < 0)
    return true;
  // Read before the drop, so that the filter runs again for the tab that was in front when the
  // profiles landed. Tabs below FirstUserTab are not filtered again.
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
  // The next-run text is fitted again only once a choice has been found. The resize is not used
  // up: it goes on to the base class, so the status bar still handles it.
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
