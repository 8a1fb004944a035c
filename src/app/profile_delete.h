// Switching profiles off and on, moving them into the recycle bin and back,
// deleting them for good (with their meta folder, tray entry, watch and
// launchers). The rules work on the profile list; what they show or stop in
// the window goes through hooks the main window installs, so the rules run on
// a real "profiles.dat" in tests.
#pragma once

#include "shared/hook_record.h"

#include <QList>
#include <QString>

#include <functional>

class TProfileData;

// Confirm: the confirmation; true for Yes (unset: confirmed).
// Dequeue: takes a waiting profile out of the run queue; true when it was
// queued.
// ProfileRemoving: before a profile is freed, its watch stops and its tree
// node goes.
// RefreshMarkers: the group tabs' markers and the tray's and taskbar's state
// images.
// ListChanged: after an operation, the tree takes the list again, the active
// tab's filter, the selection, the tray's profile menu and the jump list.
// clang-format off
#define KV_HOOKS_TProfileDeleteHooks(HOOK, MEMBER) \
  HOOK(std::function<bool(const QString &Text)>, Confirm) \
  HOOK(std::function<bool(TProfileData *Profile)>, Dequeue) \
  HOOK(std::function<void(TProfileData *Profile)>, ProfileRemoving) \
  HOOK(std::function<void()>, RefreshMarkers) \
  HOOK(std::function<void()>, ListChanged)
// clang-format on
struct TProfileDeleteHooks {
  KV_HOOK_RECORD(TProfileDeleteHooks)
};
TProfileDeleteHooks &ProfileDeleteHooks();

class TProfileActivateDeactivate {
public:
  // Nothing for a missing profile or one already in the target state.
  static void Activate(TProfileData *Profile);
  static void Deactivate(TProfileData *Profile);
  static void ActivateByName(const QString &Name);
  static void DeactivateByName(const QString &Name);
  // Each profile: switched off when active, else on.
  static void Toggle(const QList<TProfileData *> &Profiles);
};

class TProfileUtilsDelete {
public:
  // The core: nothing for an empty list or one longer than the profiles
  // that are no quick-copy profiles. Unless Silent the user confirms. To
  // the recycle bin, or for good (profiles already in the bin only with
  // AlsoBinned). True when the list changed.
  static bool DeleteProfiles(bool ToRecycleBin, const QList<TProfileData *> &Profiles, bool Silent,
                             bool AlsoBinned);
  // The Delete key and the delete commands: with the recycle bin on, into
  // it, or for good on its tab; with it off, for good (binned ones stay).
  static bool SelectedProfiles(const QList<TProfileData *> &Selected, bool RecycleBinTabActive);
  // Back from the recycle bin (only with the bin on and its tab active).
  static bool RestoreSelectedProfiles(const QList<TProfileData *> &Selected,
                                      bool RecycleBinTabActive);
  // The launchers named after a profile on the desktop and in the
  // application menu; only files inside those folders are ever removed.
  static void DeleteShortcuts(const QString &DisplayName);
};
