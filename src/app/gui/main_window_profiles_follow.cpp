// The list following "profiles.dat" while the window is open: what another
// program changed there (an editor, a sync tool, a second machine) is taken
// into the list with the store's rules, this program's own unsaved changes
// kept, and the window shows it: its rows, tabs, watches, tray menus and
// jump list.
#include "app/gui/main_window_profiles.h"

#include "app/gui/main_window.h"
#include "app/main_form_actions.h"
#include "engine/run_session.h"
#include "store/profile_file.h"

#include <QApplication>

void TMainWindowProfiles::FollowProfilesFile(bool LookAgain) {
  if (!FAttached || Closing())
    return;
  // A window above this one may hold profiles of the list (the editor, a
  // run's question, a deletion's confirmation): the list stays as it is
  // until it is closed.
  const TMainWindowWindows &windows = MainWindowWindows();
  if (QApplication::activeModalWidget() ||
      (windows.ProfileEditorVisible && windows.ProfileEditorVisible()))
    return;
  TRunQueue &queue = FWindow.RunQueue();
  // A profile's run works on its object, and the queue holds the profiles
  // that wait: neither is read again nor removed under them.
  const auto busy = [&queue](const TProfileData *P) {
    return P == RunningProfile() || P == queue.CurrentProfile() || queue.profileIsQueued(P);
  };
  // A change that waited for a run is looked at again once nothing runs.
  const bool again =
      LookAgain || (FFollowWaiting && !FWindow.ProfileRunning() && queue.profileQueueCount() == 0);
  const TProfileFileChanges changes = TProfileUtilsLoad::FollowProfilesFile(
      busy, [this](TProfileData *P) { ProfileRemoving(P); }, again);
  if (again || changes.Waiting)
    FFollowWaiting = changes.Waiting;
  if (!changes.Any())
    return;
  for (const QList<TProfileData *> &taken : {changes.Added, changes.Updated})
    for (TProfileData *p : taken) {
      if (!p->Group.isEmpty())
        EnsureGroup(p->Group);
      StartWatch(p);
    }
  ProfileListChanged();
  for (const TProfileData *p : changes.Updated)
    FModel->ProfileChanged(p);
  RefreshMarkers();
}
