// What a profile save asks of the window: the profile's watch follows the
// saved profile, and a new profile shows in the list at once.
#include "app/gui/main_window_profiles.h"

#include "app/gui/main_window.h"
#include "engine/gen_functions.h"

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
