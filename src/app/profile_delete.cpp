// Activation, recycle bin, deletion. Every operation collects its profiles
// first and handles them from the last to the first, skipping a profile that
// left the list meanwhile. "profiles.dat" is rewritten after a change of the
// list, so a deleted profile whose meta folder is gone never comes back from
// the file after a crash.
#include "app/profile_delete.h"

#include "app/profile_list_rules.h"
#include "engine/run_session.h"
#include "language/message_dialogs.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/shell_link.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_tree_tray.h"
#include "store/profile_tree_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool InList(const TProfileData *Profile) {
  if (!ProfileListExists() || !Profile)
    return false;
  const TProfileList &list = ProfileList();
  for (int i = 0; i < list.Count(); ++i)
    if (list.Items(i) == Profile)
      return true;
  return false;
}

// The profile of the run under way, also while that run waits at its
// question: the run works on this profile object, so it is neither binned,
// deleted nor switched off under it (the run would go on with a profile
// the user took away). The menu's commands are off for it; the Delete key,
// the command line and a question answered late come here too.
bool UnderItsRun(const TProfileData *Profile) {
  return Profile && Profile == RunningProfile();
}

void RefusedUnderItsRun(const TProfileData &Profile, const char *What) {
  TLogsSystem::WriteSystemLog(QStringLiteral("Profile \"%1\" not %2: it is being run")
                                  .arg(ProfileVisibleName(Profile), QLatin1String(What)));
}

void RefreshMarkers() {
  if (ProfileDeleteHooks().RefreshMarkers)
    ProfileDeleteHooks().RefreshMarkers();
}

void ListChanged() {
  if (ProfileDeleteHooks().ListChanged)
    ProfileDeleteHooks().ListChanged();
}

void SaveProfiles() {
  if (!StartUpState().ReadOnlyMode && ProfileListExists() &&
      ProfileList().FileState == TProfilesFileState::Loaded)
    TProfileUtilsSave::Profiles();
}

// The end of an operation: the file is rewritten after a change, and the
// window takes the list again.
bool Finished(bool Changed) {
  if (Changed)
    SaveProfiles();
  ListChanged();
  return Changed;
}

void DeleteLink(const QString &Name, const QString &Folder) {
  if (Folder.isEmpty())
    return;
  const QString path = ShellLinkPath(Name, Folder);
  // The name is the user's (or an import's) text: only a file right inside
  // the folder is ever removed.
  if (path.isEmpty() || QDir::cleanPath(QFileInfo(path).absolutePath()) !=
                            QDir::cleanPath(QDir(Folder).absolutePath()))
    return;
  if (QFileInfo::exists(path))
    QFile::remove(path);
}

} // namespace

KV_DEFINE_HOOK_RECORD(TProfileDeleteHooks, ProfileDeleteHooks)

// ---------------------------------------------------------------- activation

void TProfileActivateDeactivate::Deactivate(TProfileData *Profile) {
  if (!Profile || Profile->ProfileState() == psInactive)
    return;
  if (UnderItsRun(Profile)) {
    RefusedUnderItsRun(*Profile, "deactivated");
    return;
  }
  if (ProfileDeleteHooks().Dequeue && ProfileDeleteHooks().Dequeue(Profile))
    Profile->SetProfileState(psActive);
  Profile->ProfileStateBeforeInactive = Profile->ProfileState();
  Profile->SetProfileState(psInactive);
  TLogsSystem::WriteSystemLog(
      QStringLiteral("Profile \"%1\" deactivated").arg(ProfileLogName(*Profile)));
  RefreshMarkers();
}

void TProfileActivateDeactivate::Activate(TProfileData *Profile) {
  if (!Profile || Profile->ProfileState() == Profile->ProfileStateBeforeInactive)
    return;
  Profile->SetProfileState(psActive);
  Profile->SetProfileState(Profile->ProfileStateBeforeInactive);
  TLogsSystem::WriteSystemLog(
      QStringLiteral("Profile \"%1\" activated").arg(ProfileLogName(*Profile)));
  RefreshMarkers();
}

void TProfileActivateDeactivate::ActivateByName(const QString &Name) {
  Activate(FindProfile(Name));
}

void TProfileActivateDeactivate::DeactivateByName(const QString &Name) {
  Deactivate(FindProfile(Name));
}

void TProfileActivateDeactivate::Toggle(const QList<TProfileData *> &Profiles) {
  for (TProfileData *p : Profiles) {
    if (!p)
      continue;
    if (p->IsActive())
      Deactivate(p);
    else
      Activate(p);
  }
}

// ---------------------------------------------------------------- deletion

void TProfileUtilsDelete::DeleteShortcuts(const QString &DisplayName) {
  DeleteLink(DisplayName, TPathsUtils::GetDesktopPath());
  DeleteLink(DisplayName, TPathsUtils::GetStartMenuPath());
}

bool TProfileUtilsDelete::DeleteProfiles(bool ToRecycleBin, const QList<TProfileData *> &Profiles,
                                         bool Silent, bool AlsoBinned) {
  if (Profiles.isEmpty() || Profiles.size() > ActiveProfileCount())
    return false;
  if (!Silent) {
    // The profile under its run is not offered: the question names only
    // what it would take away.
    QStringList names;
    for (const TProfileData *p : Profiles)
      if (p && !UnderItsRun(p))
        names << ProfileVisibleName(*p);
    if (names.isEmpty())
      return false;
    // Deleting for good (also from the recycle bin) asks its own question.
    const QString text = DeleteProfilesConfirmationText(names, !ToRecycleBin);
    if (ProfileDeleteHooks().Confirm && !ProfileDeleteHooks().Confirm(text))
      return false;
  }
  bool changed = false;
  for (auto it = Profiles.crbegin(); it != Profiles.crend(); ++it) {
    TProfileData *p = *it;
    if (!InList(p))
      continue;
    // The run may have come to its question while this one was asked.
    if (UnderItsRun(p)) {
      RefusedUnderItsRun(*p, ToRecycleBin ? "moved to the recycle bin" : "deleted");
      continue;
    }
    if (ToRecycleBin) {
      if (!p->RecycleBin()) {
        // A profile that waits in the run queue leaves it quietly, as a
        // deactivated one does: a binned profile is never run.
        if (ProfileDeleteHooks().Dequeue)
          ProfileDeleteHooks().Dequeue(p);
        p->SetRecycleBin(true);
        changed = true;
      }
    } else {
      if (p->RecycleBin() && !AlsoBinned)
        continue;
      const QString shown = ProfileVisibleName(*p);
      TProfileUtilsDeleteMeta::MetaFolder(p, false);
      TProfileUtilsSystemTrayDelete::ByName(shown);
      if (ProfileDeleteHooks().ProfileRemoving)
        ProfileDeleteHooks().ProfileRemoving(p);
      DeleteShortcuts(shown);
      TLogsSystem::WriteSystemLog(QStringLiteral("Profile \"%1\" deleted").arg(ProfileLogName(*p)));
      ProfileList().Remove(p);
      changed = true;
    }
    RefreshMarkers();
  }
  return Finished(changed);
}

bool TProfileUtilsDelete::SelectedProfiles(const QList<TProfileData *> &Selected,
                                           bool RecycleBinTabActive) {
  const QList<TProfileData *> selected = Selected.mid(0, MaxProfileCount);
  if (ProfileListOptions.FRecycleBinEnabled)
    return DeleteProfiles(!RecycleBinTabActive, selected, false, RecycleBinTabActive);
  return DeleteProfiles(false, selected, false, false);
}

bool TProfileUtilsDelete::RestoreSelectedProfiles(const QList<TProfileData *> &Selected,
                                                  bool RecycleBinTabActive) {
  if (!ProfileListOptions.FRecycleBinEnabled || !RecycleBinTabActive || Selected.isEmpty())
    return false;
  bool changed = false;
  const QList<TProfileData *> selected = Selected.mid(0, MaxProfileCount);
  for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
    TProfileData *p = *it;
    if (!InList(p) || !p->RecycleBin())
      continue;
    p->SetRecycleBin(false);
    changed = true;
    RefreshMarkers();
  }
  return Finished(changed);
}
