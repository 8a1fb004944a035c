// Profile groups and the group tab bar: the stored group list (names joined
// by "|" in "settings.dat", subtitles in "profilegroupsubs"), the three fixed
// tabs and one tab per group, adding, renaming, deleting and moving groups,
// moving profiles onto a tab, the error marker of a tab, and the filter of
// the profile list by the active tab. The rules work on a small interface of
// the tab bar and on the profile list; the main window installs the bar and
// the dialogues, so the rules are tested with a plain list of tabs.
#pragma once

#include "store/option_records.h"
#include "store/profile_data.h"

#include <QString>
#include <QStringList>

#include <functional>

class TProfileTreeModel;

// The longest group name and the most groups turned into tabs.
inline constexpr int MaxGroupNameLength = TGUIOptions::MaxProfileGroupNameLength;
inline constexpr int MaxGroupTabs = 50;

// The kinds of the tabs.
enum class TGroupTabKind { AllProfiles, Favourites, RecycleBin, UserGroup };

// The group tab bar as the rules see it.
class IGroupTabBar {
public:
  virtual ~IGroupTabBar() = default;
  virtual int TabCount() const = 0;
  virtual QString TabCaption(int Index) const = 0;
  virtual QString TabSubTitle(int Index) const = 0;
  virtual bool TabVisible(int Index) const = 0;
  virtual void SetTabVisible(int Index, bool Visible) = 0;
  // The active tab; -1 for none.
  virtual int TabIndex() const = 0;
  virtual void SetTabIndex(int Index) = 0;
  // Appends a tab.
  virtual void AddTab(const QString &Caption, const QString &SubTitle, bool Activate,
                      TGroupTabKind Kind) = 0;
  // Removes one user tab (the bar keeps its fixed tabs), or every tab.
  virtual void DeleteTab(int Index) = 0;
  virtual void RemoveAllTabs() = 0;
  virtual void UpdateTab(int Index, const QString &Caption, const QString &SubTitle) = 0;
  // The tab's error marker: a state icon index, -1 for none.
  virtual void SetTabImageIndex(int Index, int ImageIndex) = 0;
  virtual int TabImageIndex(int Index) const = 0;
};

// What the group rules ask of the window.
struct TGroupHooks {
  // The add/rename dialogue: starts with Name and SubTitle, true on OK with
  // the edited texts written back.
  std::function<bool(QString &Name, QString &SubTitle)> EditGroup;
  // The delete question for a group; true for Yes.
  std::function<bool(const QString &Name)> ConfirmDelete;
  // The active tab changed its contents (filter, menus, search again).
  std::function<void()> TabClicked;
  // The profile list's rows changed their group texts.
  std::function<void()> RepaintList;
};

class TProfileGroups {
public:
  TProfileGroups(IGroupTabBar &Bar, TGUIOptions &Options);

  TGroupHooks Hooks;

  // Removes every tab and appends the three fixed ones.
  void SetUpGroupTabs();
  // Re-creates the user tabs from the stored list: at most 50, blank or
  // unmapped names skipped, long names cut (the profiles follow), names
  // already on a tab once.
  void LoadGroups();
  // Visibility of the fixed tabs by the options; tab 0 when the stored tab
  // is gone or hidden.
  void ApplyFixedTabs();
  void SelectStoredTab();

  // A name longer than 100 characters becomes its first 100 (trimmed); the
  // list entry and the profiles of the long name (exact case) follow.
  QString GroupCheckNameLength(const QString &Name);
  // Add (Silent: as the import adds, without the dialogue, with the name
  // cleaned of what the file cannot hold) and rename of the active user tab.
  // The final name; empty when nothing was added or changed.
  QString AddGroup(const QString &Name, const QString &SubTitle, bool Silent);
  QString RenameGroup(const QString &Name, const QString &SubTitle, bool Silent);
  // Deletes the group of a user tab after the question; true when deleted.
  bool DeleteGroup(int TabIndex);
  // The bar moved a tab From To: the stored list follows.
  void TabMoved(int From, int To);
  // The active tab changed: it is stored and the window follows.
  void TabClicked();

  // A tab names this group already (without case).
  bool GroupExists(const QString &Name) const;
  bool IsGroupTabVisible(int Index) const;
  // The group of a user tab; empty for any other index.
  QString GroupNameByTabIndex(int Index) const;
  QString ActiveGroupName() const;
  int ActiveTab() const;

  // Profiles dropped on a tab (those in the recycle bin stay as they are).
  // True when anything changed.
  bool DropProfilesOnTab(int TabIndex, const QList<TProfileData *> &Profiles);

  int GroupProfileCount(int TabIndex) const;
  // The icon of the first profile of the tab in an error or run state.
  void CheckGroupHasProfilesWithError(int TabIndex);
  void CheckAllGroupsHaveProfilesWithError();

  // Sets every node of the model visible or not for the tab.
  static void ShowAssociatedProfiles(TProfileTreeModel &Model, int TabIndex,
                                     const QString &TabGroup);

private:
  QString BaseAddRename(bool Rename, QString Name, QString SubTitle, bool Silent);

  IGroupTabBar &FBar;
  TGUIOptions &FOptions;
};

// The state icon index of a tab marker for a state, -1 for states without one.
int GroupMarkerImageIndex(TProfileNodeState State);
