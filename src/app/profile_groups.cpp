// The group rules. The tabs after the three fixed ones show the stored list
// in its order; where the list holds entries that never became tabs (more
// than 50, blanks), operations find an entry by its name, so a tab never
// changes the entry of another group.
#include "app/profile_groups.h"

#include "app/profile_list_rules.h"
#include "language/general_records.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "store/profile_tree_model.h"

namespace {

bool SameText(const QString &A, const QString &B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Returns the first match, or -1. The caller chooses the letter case rule: exact where a stored
// name is cut, ignoring case where a tab is matched with the list.
int IndexOfName(const QStringList &List, const QString &Name, Qt::CaseSensitivity Case) {
  for (int i = 0; i < List.size(); ++i)
    if (List[i].compare(Name, Case) == 0)
      return i;
  return -1;
}

// Does nothing without a profile list, so counts come out as 0. Callback cannot end the walk; a
// caller that has its answer must ignore the remaining profiles itself, as
// CheckGroupHasProfilesWithError does with its found flag.
template <typename F> void ForProfiles(F &&Callback) {
  if (!ProfileListExists())
    return;
  ProfileList().ForEachProfile([&Callback](TProfileData *P) {
    Callback(*P);
    return true;
  });
}

} // namespace

// The image number is the state's value less one, so the order of the marker images is tied to the
// order of TProfileNodeState. -1 stands for no marker.
int GroupMarkerImageIndex(TProfileNodeState State) {
  return IsRunOrFaultState(State) ? static_cast<int>(State) - 1 : -1;
}

TProfileGroups::TProfileGroups(IGroupTabBar &Bar, TGUIOptions &Options)
    : FBar(Bar), FOptions(Options) {}

// The order of the three calls must match the constants AllProfilesTab, FavouritesTab and
// RecycleBinTab, by which the other methods address these tabs. User tabs are removed as well, so
// LoadGroups has to follow to bring them back.
void TProfileGroups::SetUpGroupTabs() {
  FBar.RemoveAllTabs();
  const auto captions = ProfileGroupStrings();
  FBar.AddTab(captions->AllProfiles, QString(), false, TGroupTabKind::AllProfiles);
  FBar.AddTab(captions->Favourites, QString(), false, TGroupTabKind::Favourites);
  FBar.AddTab(captions->ScheduledForDeletion, QString(), false, TGroupTabKind::RecycleBin);
}

void TProfileGroups::LoadGroups() {
  // Going from the last tab to the first keeps the indexes of the tabs still to be removed valid.
  for (int i = FBar.TabCount() - 1; i >= FirstUserTab; --i) {
    // A removed active tab hands the activation to the tab before it.
    if (FBar.TabIndex() == i)
      FBar.SetTabIndex(i - 1);
    FBar.DeleteTab(i);
  }
  // The loop runs over a copy, because GroupCheckNameLength may rewrite entries of the stored list
  // on the way.
  const QStringList names = FOptions.FProfileGroups;
  // The limit counts list entries, not tabs: a blank entry among the first MaxGroupTabs uses up a
  // place.
  for (int i = 0; i < names.size() && i < MaxGroupTabs; ++i) {
    const QString &stored = names[i];
    if (stored.trimmed().isEmpty() || !FOptions.FProfileGroupData.contains(stored))
      continue;
    // The data is looked up under the stored name before this call and under the returned name
    // after it, because cutting a name moves its data to the new key. GroupExists then drops
    // duplicates in any letter case, also a group named like one of the fixed tabs.
    const QString name = GroupCheckNameLength(stored);
    if (!GroupExists(name))
      FBar.AddTab(name, FOptions.FProfileGroupData.value(name), false, TGroupTabKind::UserGroup);
  }
}

// Does nothing until the fixed tabs exist. When the active tab has just been hidden, or no tab is
// active, the first tab takes over.
void TProfileGroups::ApplyFixedTabs() {
  if (FBar.TabCount() <= RecycleBinTab)
    return;
  FBar.SetTabVisible(FavouritesTab, ProfileListOptions.FFavouritesEnabled &&
                                        ProfileListOptions.FFavouritesShowTab);
  FBar.SetTabVisible(RecycleBinTab, ProfileListOptions.FRecycleBinEnabled);
  if (!IsGroupTabVisible(FBar.TabIndex()))
    FBar.SetTabIndex(AllProfilesTab);
}

// The stored index may be out of date or point to a hidden tab. Call this after LoadGroups and
// ApplyFixedTabs, since it checks the index against the tabs and the visibility of that moment.
void TProfileGroups::SelectStoredTab() {
  const int stored = FOptions.FProfileGroupIndex;
  if (stored >= 0 && stored < FBar.TabCount() && IsGroupTabVisible(stored))
    FBar.SetTabIndex(stored);
  else
    FBar.SetTabIndex(AllProfilesTab);
}

// This is more than a check: a name that is too long is replaced in the group list, in the
// subtitle data and in each profile that carries it exactly. Callers must go on with the returned
// name, as the old one is no longer a key.
QString TProfileGroups::GroupCheckNameLength(const QString &Name) {
  if (Name.size() <= MaxGroupNameLength)
    return Name;
  // The cut name stands everywhere trimmed, so the tab, the list and the
  // profiles name the group alike.
  const QString cut = Name.left(MaxGroupNameLength).trimmed();
  const int entry = IndexOfName(FOptions.FProfileGroups, Name, Qt::CaseSensitive);
  if (entry >= 0)
    FOptions.FProfileGroups[entry] = cut;
  if (FOptions.FProfileGroupData.contains(Name))
    FOptions.FProfileGroupData.insert(cut, FOptions.FProfileGroupData.take(Name));
  ForProfiles([&](TProfileData &P) {
    if (P.Group == Name)
      P.Group = cut;
  });
  return cut;
}

QString TProfileGroups::AddGroup(const QString &Name, const QString &SubTitle, bool Silent) {
  return BaseAddRename(false, Name, SubTitle, Silent);
}

QString TProfileGroups::RenameGroup(const QString &Name, const QString &SubTitle, bool Silent) {
  return BaseAddRename(true, Name, SubTitle, Silent);
}

// Returns the name as stored, or an empty string when nothing was changed. Adding and renaming
// share the clean-up of the texts and part ways after it; a rename works on the active tab.
QString TProfileGroups::BaseAddRename(bool Rename, QString Name, QString SubTitle, bool Silent) {
  const int target = FBar.TabIndex();
  if (Rename && target < 0)
    return QString();
  const bool userTab = target >= FirstUserTab && target < FBar.TabCount();
  QString oldName, oldSubTitle;
  if (Rename && userTab) {
    oldName = FBar.TabCaption(target);
    oldSubTitle = FBar.TabSubTitle(target);
    if (!Silent) {
      // The tab's own texts replace the arguments and fill the dialogue. If it is cancelled they
      // stay in place, and the comparison with the old texts further down ends the call, unless
      // trimming altered them.
      Name = oldName;
      SubTitle = oldSubTitle;
    }
  }
  if (!Silent) {
    QString name = Rename ? Name : QString();
    QString subTitle = Rename ? SubTitle : QString();
    if (Hooks.EditGroup && Hooks.EditGroup(name, subTitle)) {
      Name = name;
      SubTitle = subTitle;
    }
  } else {
    // What an import brings is made storable; the dialogue refuses such
    // names instead.
    Name = TGUIOptions::CleanProfileGroupName(Name);
    SubTitle = TGUIOptions::CleanProfileGroupSubTitle(SubTitle);
  }
  // Trimming comes before the length check, so outer blanks do not use up the allowed length, and
  // the validity test sees the name in its final form.
  Name = Name.trimmed();
  SubTitle = SubTitle.trimmed();
  Name = GroupCheckNameLength(Name);
  if (Name.isEmpty() || !TGUIOptions::IsValidProfileGroupName(Name))
    return QString();

  if (!Rename) {
    if (GroupExists(Name))
      return QString();
    FOptions.ProfileGroupAddItem(Name);
    FOptions.FProfileGroupData.insert(Name, SubTitle);
    FBar.AddTab(Name, SubTitle, !Silent, TGroupTabKind::UserGroup);
    // Profiles may already carry this group name, so the new tab can need a marker at once.
    CheckAllGroupsHaveProfilesWithError();
    return Name;
  }

  if (!userTab || (Name == oldName && SubTitle == oldSubTitle))
    return QString();
  // Another group's name is refused; the same name in other letter case is
  // this group's.
  for (int i = 0; i < FBar.TabCount(); ++i)
    if (i != target && SameText(FBar.TabCaption(i), Name))
      return QString();
  FOptions.ProfileGroupRenameItem(oldName, Name);
  FBar.UpdateTab(target, Name, SubTitle);
  // Removing before inserting matters when only the subtitle changed: both keys are then the same,
  // and the other order would delete the new entry.
  FOptions.FProfileGroupData.remove(oldName);
  FOptions.FProfileGroupData.insert(Name, SubTitle);
  if (Name != oldName) {
    ForProfiles([&](TProfileData &P) {
      if (SameText(P.Group, oldName))
        P.Group = Name;
    });
    if (Hooks.RepaintList)
      Hooks.RepaintList();
  }
  return Name;
}

// The profiles of the group are kept and only lose their group name. The tab itself is not taken
// off the bar here; true says that the stored group is gone.
bool TProfileGroups::DeleteGroup(int TabIndex) {
  if (TabIndex < FirstUserTab || TabIndex >= FBar.TabCount())
    return false;
  const QString name = FBar.TabCaption(TabIndex);
  if (name.isEmpty())
    return false;
  if (Hooks.ConfirmDelete && !Hooks.ConfirmDelete(name))
    return false;
  const int entry = IndexOfName(FOptions.FProfileGroups, name, Qt::CaseInsensitive);
  // The data keys are case-sensitive while the list was searched ignoring case, so the data is
  // removed under the list's spelling and then under the tab's. The first removal reads the entry
  // and must come before the entry is deleted.
  if (entry >= 0) {
    FOptions.FProfileGroupData.remove(FOptions.FProfileGroups[entry]);
    FOptions.ProfileGroupDeleteItem(entry);
  }
  FOptions.FProfileGroupData.remove(name);
  ForProfiles([&](TProfileData &P) {
    if (SameText(P.Group, name))
      P.Group.clear();
  });
  if (Hooks.TabClicked)
    Hooks.TabClicked();
  return true;
}

// Expects the bar to have moved the tab already, since the new order is read from its captions.
// With the stored list A, B, blank, C and C dragged to the front, the tabs give C, A, B and the
// blank follows, so the list becomes C, A, B, blank.
void TProfileGroups::TabMoved(int From, int To) {
  if (From < FirstUserTab || To < FirstUserTab)
    return;
  // The stored order follows the tabs; entries that are no tab keep their
  // places behind them.
  QStringList order;
  for (int i = FirstUserTab; i < FBar.TabCount(); ++i)
    order << FBar.TabCaption(i);
  for (const QString &name : FOptions.FProfileGroups)
    if (IndexOfName(order, name, Qt::CaseInsensitive) < 0)
      order << name;
  FOptions.FProfileGroups = order;
  FOptions.FProfileGroupIndex = To;
  if (Hooks.TabClicked)
    Hooks.TabClicked();
}

void TProfileGroups::TabClicked() {
  // The index is stored before the hook runs, so the hook already finds the new tab in the
  // options.
  FOptions.FProfileGroupIndex = FBar.TabIndex();
  if (Hooks.TabClicked)
    Hooks.TabClicked();
}

bool TProfileGroups::GroupExists(const QString &Name) const {
  for (int i = 0; i < FBar.TabCount(); ++i)
    if (SameText(FBar.TabCaption(i), Name))
      return true;
  return false;
}

bool TProfileGroups::IsGroupTabVisible(int Index) const {
  return Index >= 0 && Index < FBar.TabCount() && FBar.TabVisible(Index);
}

// The fixed tabs give an empty name, so a caption such as that of the favourites is not mistaken
// for a group.
QString TProfileGroups::GroupNameByTabIndex(int Index) const {
  return Index >= FirstUserTab && Index < FBar.TabCount() ? FBar.TabCaption(Index) : QString();
}

QString TProfileGroups::ActiveGroupName() const {
  return GroupNameByTabIndex(FBar.TabIndex());
}

int TProfileGroups::ActiveTab() const {
  return FBar.TabIndex();
}

// A drop on the first tab takes the profile out of its group but leaves its favourite mark, and a
// drop on the favourites leaves its group. Profiles in the recycle bin are skipped.
bool TProfileGroups::DropProfilesOnTab(int TabIndex, const QList<TProfileData *> &Profiles) {
  if (TabIndex < 0 || TabIndex >= FBar.TabCount() || TabIndex == RecycleBinTab)
    return false;
  const QString group = GroupNameByTabIndex(TabIndex);
  bool changed = false;
  for (TProfileData *p : Profiles) {
    if (!p || p->RecycleBin())
      continue;
    if (TabIndex == AllProfilesTab) {
      // Each branch compares before it assigns; the other way round no change would be noticed. In
      // a user group the comparison is exact, so "work" dropped on "Work" takes the tab's spelling
      // and counts as a change.
      changed |= !p->Group.isEmpty();
      p->Group.clear();
    } else if (TabIndex == FavouritesTab) {
      changed |= !p->Favorite;
      p->Favorite = true;
    } else {
      changed |= p->Group != group;
      p->Group = group;
    }
  }
  CheckAllGroupsHaveProfilesWithError();
  return changed;
}

// Profiles in the recycle bin are counted on the other tabs too, so the number can be higher than
// that of the profiles shown there.
int TProfileGroups::GroupProfileCount(int TabIndex) const {
  if (TabIndex < 0 || TabIndex >= FBar.TabCount())
    return 0;
  const QString caption = FBar.TabCaption(TabIndex);
  int count = 0;
  ForProfiles([&](TProfileData &P) {
    switch (TabIndex) {
    case AllProfilesTab:
      ++count;
      break;
    case FavouritesTab:
      count += P.Favorite ? 1 : 0;
      break;
    case RecycleBinTab:
      count += P.RecycleBin() ? 1 : 0;
      break;
    default:
      count += SameText(P.Group, caption) ? 1 : 0;
    }
  });
  return count;
}

// The marker comes from the first matching profile in list order, not from the gravest state. If
// no profile matches, the image stays -1, which clears an old marker.
void TProfileGroups::CheckGroupHasProfilesWithError(int TabIndex) {
  if (TabIndex < 0 || TabIndex >= FBar.TabCount())
    return;
  int image = -1;
  if (GroupProfileCount(TabIndex) != 0) {
    const QString caption = FBar.TabCaption(TabIndex);
    bool found = false;
    ForProfiles([&](TProfileData &P) {
      if (found || P.RecycleBin())
        return;
      const bool belongs = TabIndex == AllProfilesTab ||
                           (TabIndex == FavouritesTab && P.Favorite) ||
                           (TabIndex >= FirstUserTab && SameText(P.Group, caption));
      if (belongs && IsRunOrFaultState(P.ProfileState())) {
        image = GroupMarkerImageIndex(P.ProfileState());
        found = true;
      }
    });
  }
  // The bar is only touched when the image differs, as this runs for many tabs after each small
  // change.
  if (FBar.TabImageIndex(TabIndex) != image)
    FBar.SetTabImageIndex(TabIndex, image);
}

void TProfileGroups::CheckAllGroupsHaveProfilesWithError() {
  // The recycle bin is left out because binned profiles do not give a marker.
  for (int i = 0; i < FBar.TabCount(); ++i)
    if (i != RecycleBinTab)
      CheckGroupHasProfilesWithError(i);
}

void TProfileGroups::ShowAssociatedProfiles(TProfileTreeModel &Model, int TabIndex,
                                            const QString &TabGroup) {
  // Every node, also when all profiles are in the recycle bin: the tab of
  // the recycle bin must show them.
  const int count = qMin(Model.NodeCount(), MaxProfileCount);
  for (int row = 0; row < count; ++row) {
    const QModelIndex node = Model.Node(row);
    const TProfileData *p = Model.NodeData(node);
    // A node without a profile is hidden. The filter is set in both directions, so nodes hidden
    // for the previous tab come back. Rows beyond MaxProfileCount keep the filter they had.
    Model.SetNodeFiltered(node, !p || !ProfileShownOnTab(*p, TabIndex, TabGroup));
  }
}
