// The body of the main window: the profile list with its model, the group
// tabs, the search, the details panel and the status texts, the enabled
// state of every profile command, and the handlers of the profile, group
// and window commands. The main window creates it with its controls and
// forwards its run-control view to it; the rules live in the display-free
// cores (list rules, menu state, groups, search, details, delete).
#pragma once

#include "app/gui/main_window_controls.h"
#include "app/menu_state.h"
#include "app/profile_groups.h"
#include "app/profile_list_model.h"
#include "app/profile_search.h"
#include "app/profile_watch.h"
#include "app/run_queue.h"
#include "controls/kv_tabs_layout.h"
#include "engine/progress_handler.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_save_settings.h"
#include "store/settings_hooks.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TFolderSize;
class TKovraMainForm;
class TKvTabs;
class TProfileListView;

// The view switch's flags: keep the column layout as it is; switch even
// to the view in force.
enum : int { ViewFlagKeepLayout = 1, ViewFlagForce = 2 };

class TMainWindowProfiles : public QObject,
                            public IProfileWindowObserver,
                            public IProfileSaveHost,
                            public TProgressView {
  Q_OBJECT
public:
  explicit TMainWindowProfiles(TKovraMainForm &Window);
  ~TMainWindowProfiles() override;

  TProfileListView *View() const { return FView; }
  TProfileListModel &Model() { return *FModel; }
  TProfileGroups &Groups() { return *FGroups; }
  TProfileSearch &Search() { return *FSearch; }

  // The questions the body asks; the program installs message dialogues.
  // Unset: a deletion counts as confirmed, a group is neither added nor
  // renamed.
  std::function<bool(const QString &Text)> ConfirmDeleteProfiles;
  std::function<bool(const QString &Group)> ConfirmDeleteGroup;
  std::function<bool(QString &Name, QString &SubTitle)> EditGroup;

  // Wires the controls, the tabs and every command.
  void Attach(const TMainWindowControls &Controls);

  // --- the list
  void profileSelectionChanged(TProfileData *Node = nullptr);
  // The status bar's counters, or the running profile during a run.
  void RefreshStatusTexts();
  // The menus for the selection: Refresh without a profile.
  void CheckMenu(bool Refresh, TProfileData *Profile);
  void EnableRunMenuItems(bool Enabled);
  void ShowProfileDetails(TProfileData *Profile);
  void StopFolderSizeThread();
  // The filter of the active tab (also after the list changed).
  void ShowAssociatedProfiles(int TabIndex);
  void FilterActiveTab();
  // The list takes the profile list again, then filter, selection, menus.
  void ProfileListChanged();
  // "Refresh profile list": every node made again from the profile list.
  void ReloadList();
  // Takes what another program changed in "profiles.dat" into the list
  // (TProfileUtilsLoad::FollowProfilesFile); a timer looks every two
  // seconds, the answer Yes to a run's question before the run goes on,
  // "Refresh profile list" at once (LookAgain). Nothing is taken while a
  // window that may hold profiles is open above this one (the editor, a
  // confirmation): the next look after it closed takes it. A profile whose
  // run has begun keeps what this program holds until its run is over; one
  // whose run has not (it waits in the queue, or for its question's answer)
  // follows the file, and one the file removed is not run.
  void FollowProfilesFile(bool LookAgain = false);
  // An import's group: added when the list has none of that name.
  void EnsureGroup(const QString &Group);
  // The one selected profile has this GUID (asked from the log check's
  // worker thread).
  bool IsSelectedProfileGUID(const QString &GUID) const;
  void SetNodeHeight(int Height);
  void IncreaseNodeHeight();
  void DecreaseNodeHeight();
  void SetView(TCurrentView View, int Flags = 0);
  // "Toggle details sidebar": hides the sidebar by going to the view with
  // every column; shows it by going to the list view with the sidebar,
  // unfolding the sidebar when it lies folded to its arrow.
  void ToggleDetailsSidebar();
  TCurrentView CurrentView() const { return FCurrentView; }
  QVector<TProfileData *> VisibleProfiles() const;
  QVector<TProfileData *> SelectedProfiles() const;
  // The first-paint selection of the profiles selected at the last end.
  void SelectLastSelectedProfiles();
  // Files dropped on the list.
  void DropFiles(const QStringList &Paths);

  // --- settings
  void ApplySettings();
  void ApplyGUISettings();

  // --- commands (the handlers of the window's commands)
  void profileNew();
  void OpenEditor(int Mode);
  void profilePreview(const QString &Name);
  void profileShowDirectory(int Tag);
  void DeleteSelected();
  void RestoreSelected();
  void StartSelected(TRunSender Sender);
  void CancelSelected();
  void PauseResumeSelected();
  void ToggleActiveSelected();
  void ResetErrorFlag(bool All);
  void DeleteLogForFocused();
  void CreateShortCut(int Tag, bool Create);
  void GroupAddRename(bool Rename);
  // Asks for a new group through the group dialogue; its name, or empty
  // when none was made (also in read-only mode).
  QString AddGroupAsked();
  void DeleteActiveGroup();
  void SetTabPosition(int Tag);
  void ShowHideGroupTabs(bool Toggle);
  void SelectAll();
  void ToggleFavourite(TProfileData *Profile);
  void ToggleActive(TProfileData *Profile);
  void RefreshMarkers();
  // Before a profile is freed (deleted, or replaced by an import): its
  // folder size count, its watch and its node go.
  void ProfileRemoving(TProfileData *Profile);

  // IProfileWindowObserver
  bool MainFormCreated() const override { return FAttached; }
  QStringList ProfileGroupNames() const override;
  void SetTabImageIndex(int TabIndex, int ImageIndex) override;
  void RepaintTabs() override;
  void ShowTrayOverlay(TProfileNodeState State) override;
  void ShowTaskbarOverlay(TProfileNodeState State) override;
  void RepaintProfileList() override;
  void RepaintProfile(TProfileData *Profile) override;
  void PauseWatch(TProfileData *Profile) override;
  void StartWatch(TProfileData *Profile) override;
  void SetProfileListRowCount(int Count) override;
  // The loader's share of the start-up moves the splash window's gauge.
  void StartUpProgress(int Percent) override;

  // IProfileSaveHost
  bool IsProfileWatchPaused(const QString &ProfileName) override;
  void ResetForceCounter(const QString &ProfileName) override;
  void StartDirectoryWatch(const QString &ProfileName) override;
  void StopDirectoryWatch(const QString &ProfileName) override;
  void RenameProfileWatch(const QString &OldName, const QString &NewName) override;
  void PauseProfileWatch(const QString &ProfileName) override;
  void AddProfileWatch(TProfileData *Profile) override;
  void ProfileTreeSaved(TProfileData *Profile, int ProfileCount) override;
  QString GetUniqueProfileName(const QString &Name) override;
  void CalcNextRun() override;
  void ProfileSelectionChanged() override { profileSelectionChanged(); }

  // TProgressView: the running profile's bar in its row, and the commands
  // that must not change during a run.
  void ProgressBar(TProgressMessage Bar, int Percent, int Code) override;
  void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) override;
  void EndRun() override;

  // The settings save's copy of the list's columns, sort and selection.
  void CaptureProfileListLayout(TGUIOptions &Options);

signals:
  // The list took the profile list again after profiles were deleted,
  // recycled, restored or imported: the tray's profile menus and the jump
  // list follow.
  void ProfilesChanged();

private:
  class TTabBar;
  void ConnectCommands();
  void ConnectList();
  void ConnectTabs();
  void SetStatusTexts();
  bool Closing() const;
  bool ReadOnly() const;
  void TabClicked();
  void SetSidebarChecks();
  void EnableGroupMenuItems(int TabIndex);
  TProfileData *SingleSelected() const;
  bool TabDragEvent(QEvent *Event);
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void ShowNextRun();
  int NextRunRoom() const;
  // Following the profile file: whether the list may take another
  // program's changes now; whether to look at a file already looked at;
  // how a profile is in use; a profile the file removed leaves the window
  // (and its waiting run); waiting profiles the file switched off leave the
  // queue; the window shows what the list took, and the status line a file
  // another program left cut.
  bool MayTakeProfileFileChanges() const;
  void TellProfileFileCut(const TProfileFileChanges &Changes);
  bool LookAgainAtProfileFile(bool Asked) const;
  TProfileUse ProfileUse(const TProfileData *Profile) const;
  void ProfileLeavesWithFile(TProfileData *Profile);
  void DequeueSwitchedOff(const QList<TProfileData *> &Updated);
  void ShowProfileFileChanges(const TProfileFileChanges &Changes);

  TKovraMainForm &FWindow;
  TProfileListModel *FModel;
  TProfileListView *FView;
  TMainWindowControls FControls;
  std::unique_ptr<TTabBar> FTabBar;
  std::unique_ptr<TProfileGroups> FGroups;
  std::unique_ptr<TProfileSearch> FSearch;
  std::unique_ptr<TFolderSize> FFolderSize;
  QTreeWidgetItem *FSizeItem = nullptr;
  // The profile the details panel shows (none: the panel is empty).
  const TProfileData *FDetailsProfile = nullptr;
  TKvTabImages FTabImages;
  TCurrentView FCurrentView = lvDetails;
  // The last next-run choice, shortened again whenever the status bar's
  // width changes.
  TNextRunChoice FNextRun;
  bool FViewSet = false;
  bool FAttached = false;
  // Looks for another program's changes of "profiles.dat".
  QTimer *FFollowTimer = nullptr;
  // A change of the file waits for a profile's run to end.
  bool FFollowWaiting = false;
  // The GUID of the one selected profile (read by the log check's worker).
  mutable QMutex FSelectedMutex;
  QString FSelectedGUID;
};
