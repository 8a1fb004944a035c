// The list following "profiles.dat" while the window is open: what another
// program changed there (an editor, a sync tool, a second machine) is taken
// into the list with the store's rules, this program's own unsaved changes
// kept, and the window shows it: its rows, tabs, watches, tray menus and
// jump list. A profile whose run has begun keeps what this program holds
// until the run is over; one whose run has not begun follows the file, so
// the run takes it as the file holds it, and one the file removed is not
// run.
#include "app/gui/main_window_profiles.h"

#include "app/gui/main_window.h"
#include "app/main_form_actions.h"
#include "app/profile_runner.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "store/profile_file.h"
#include "store/profile_list.h"

#include <QApplication>
#include <QStatusBar>

void TMainWindowProfiles::FollowProfilesFile(bool LookAgain) {
  if (!MayTakeProfileFileChanges())
    return;
  const bool again = LookAgainAtProfileFile(LookAgain);
  const TProfileFileChanges changes = TProfileUtilsLoad::FollowProfilesFile(
      [this](const TProfileData *P) { return ProfileUse(P); },
      [this](TProfileData *P) { ProfileLeavesWithFile(P); }, again);
  if (again || changes.Waiting)
    FFollowWaiting = changes.Waiting;
  TellProfileFileCut(changes);
  if (!changes.Any())
    return;
  DequeueSwitchedOff(changes.Updated);
  ShowProfileFileChanges(changes);
}

void TMainWindowProfiles::TellProfileFileCut(const TProfileFileChanges &Changes) {
  // Stays in the status line while the file is cut: what the list shows is
  // then this program's, not the file's.
  // Its hint holds the text whole where the bar is narrower.
  QStatusBar *bar = FWindow.statusBar();
  if (Changes.FileCut) {
    const auto texts = GeneralStrings();
    const QString text = Changes.CutSection.isEmpty()
                             ? texts->ProfileFileCutOff
                             : FormatText(texts->ProfileFileCutOffInside, {Changes.CutSection});
    bar->showMessage(text);
    bar->setToolTip(text);
  } else if (Changes.FileWholeAgain) {
    bar->clearMessage();
    bar->setToolTip(QString());
  }
}

bool TMainWindowProfiles::MayTakeProfileFileChanges() const {
  if (!FAttached || Closing())
    return false;
  // A window above this one may hold profiles of the list (the editor, a
  // deletion's confirmation, the import): the list stays as it is until it
  // is closed. A run's question is no such window.
  const TMainWindowWindows &windows = MainWindowWindows();
  return !QApplication::activeModalWidget() &&
         !(windows.ProfileEditorVisible && windows.ProfileEditorVisible());
}

bool TMainWindowProfiles::LookAgainAtProfileFile(bool Asked) const {
  // A change that waited for a run is looked at again once nothing runs.
  return Asked || (FFollowWaiting && !FWindow.ProfileRunning() &&
                   FWindow.RunQueue().profileQueueCount() == 0);
}

TProfileUse TMainWindowProfiles::ProfileUse(const TProfileData *Profile) const {
  TRunQueue &queue = FWindow.RunQueue();
  // The run under way works on its profile once it has begun; before, it
  // waits for its answer, and takes the profile as the answer finds it.
  if (Profile == RunningProfile() || Profile == queue.CurrentProfile())
    return FWindow.Runner().RunAwaitsAnswer() ? TProfileUse::AwaitsRun : TProfileUse::Runs;
  return queue.profileIsQueued(Profile) ? TProfileUse::AwaitsRun : TProfileUse::Free;
}

void TMainWindowProfiles::ProfileLeavesWithFile(TProfileData *Profile) {
  TRunQueue &queue = FWindow.RunQueue();
  const bool awaitsAnswer = Profile == queue.CurrentProfile() && FWindow.Runner().RunAwaitsAnswer();
  ProfileRemoving(Profile);
  if (!awaitsAnswer) {
    // Waiting in the queue: it leaves it quietly, as a deleted one does.
    if (queue.profileIsQueued(Profile))
      queue.profileRemoveFromQueue(Profile);
    return;
  }
  // Its run waits for the answer: it ends without doing anything, and the
  // queue keeps the profile until that run has ended; the list lets it go
  // now, so nothing shows or saves it again.
  FWindow.Runner().RunProfileRemoved();
  queue.KeepCurrentProfile(ProfileList().Take(Profile));
}

void TMainWindowProfiles::DequeueSwitchedOff(const QList<TProfileData *> &Updated) {
  // A waiting profile the file switched off leaves the queue, as one
  // switched off here does, and stays off.
  TRunQueue &queue = FWindow.RunQueue();
  for (TProfileData *p : Updated)
    if (!p->IsActive() && queue.profileIsQueued(p) && queue.CurrentProfile() != p) {
      const TProfileNodeState state = p->ProfileState();
      queue.profileRemoveFromQueue(p);
      p->SetProfileState(state);
    }
}

void TMainWindowProfiles::ShowProfileFileChanges(const TProfileFileChanges &Changes) {
  for (const QList<TProfileData *> &taken : {Changes.Added, Changes.Updated})
    for (TProfileData *p : taken) {
      if (!p->Group.isEmpty())
        EnsureGroup(p->Group);
      StartWatch(p);
    }
  ProfileListChanged();
  for (const TProfileData *p : Changes.Updated)
    FModel->ProfileChanged(p);
  RefreshMarkers();
}
