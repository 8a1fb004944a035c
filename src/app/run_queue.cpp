// The run queue and the run controls of the running copy.
#include "app/run_queue.h"

#include "app/profile_watch.h"
#include "engine/run_helpers.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/profile_list.h"
#include "store/profile_tree_utils.h"

namespace {

void Debug(const QString &Text) {
  TLogsDebug::WriteDebugLog(Text);
}

TProfileExecutationType TypeOfSender(TRunSender Sender) {
  switch (Sender) {
  case TRunSender::RunAllProfilesInGroup:
    return tptAll;
  case TRunSender::RunAllScheduledProfilesInGroup:
    return tptScheduled;
  case TRunSender::RunAllManualProfilesInGroup:
    return tptManual;
  default:
    return tptNone;
  }
}

} // namespace

TRunQueue::TRunQueue(QObject *Parent) : QObject(Parent) {}

TRunQueue::~TRunQueue() = default;

TProfileData *TRunQueue::Lookup(const Entry &E) const {
  if (!ProfileListExists())
    return nullptr;
  if (!E.GUID.isEmpty())
    return ProfileList().ProfileDataByGUID(E.GUID);
  return ProfileList().FindProfile(E.Name);
}

bool TRunQueue::profileIsQueued(const TProfileData *Profile) const {
  if (!Profile)
    return false;
  // Asked for every watch on every step of the watches and for every profile
  // a request adds: an entry is matched by the profile's GUID, not looked up
  // in the profile list, so a long queue costs a pass over the queue only.
  for (const Entry &e : FEntries) {
    if (e.GUID.isEmpty() ? Lookup(e) == Profile
                         : e.GUID.compare(Profile->GUID, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

TProfileData *TRunQueue::CurrentProfile() const {
  if (!FCurrent || !ProfileListExists())
    return nullptr;
  // The profile may have been deleted during its run.
  return FCurrentGUID.isEmpty() ? FCurrent : ProfileList().ProfileDataByGUID(FCurrentGUID);
}

bool TRunQueue::NothingQueuedBehindCurrent() const {
  // The head entry stays in the queue while its run is active or ends.
  const bool headIsCurrent = FRunActive || FHeadDone;
  return FEntries.size() <= (headIsCurrent ? 1 : 0);
}

bool TRunQueue::StopPending() const {
  return CancelAllRequested.load() || (FRunActive && FRunner && FRunner->RunStopRequested());
}

bool TRunQueue::profileStartCopy(TRunSender Sender, const QStringList &Names, bool PreviewOnly,
                                 bool StartedManually, std::shared_ptr<const TRunOptions> Options) {
  if (StopPending()) {
    // The watcher of a refused due profile reschedules it; say so here.
    Debug(QStringLiteral("[QUEUE] Request refused: a stop is pending"));
    return false;
  }
  if (JumpListBusy || TrayMenuRebuilding)
    return false;
  if (FEntries.isEmpty() && Names.isEmpty() && (!ProfileListExists() || ProfileList().Count() == 0))
    return false;
  const int before = FEntries.size();
  if (!FRunnerIdle) {
    Debug(QStringLiteral("[QUEUE] Adding profile to the queue [>0]"));
    AddRequested(Sender, Names, PreviewOnly, StartedManually, Options);
    return FEntries.size() > before;
  }
  FRunnerIdle = false;
  FCancelledPass = false;
  if (FEntries.isEmpty()) {
    Debug(QStringLiteral("[QUEUE] Adding profile to the queue [0]"));
    AddRequested(Sender, Names, PreviewOnly, StartedManually, Options);
  }
  const bool added = FEntries.size() > before;
  QueueRunning = true;
  if (!FEntries.isEmpty())
    Debug(QStringLiteral("[QUEUE] Starting profile list queue"));
  Work();
  return added;
}

void TRunQueue::AddRequested(TRunSender Sender, const QStringList &Names, bool PreviewOnly,
                             bool StartedManually,
                             const std::shared_ptr<const TRunOptions> &Options) {
  if (ProgramExiting || CancelAllRequested || !ProfileListExists())
    return;
  const TProfileExecutationType type = TypeOfSender(Sender);
  auto offerNamed = [&](TProfileExecutationType Type) {
    // Named requests are not tied to the selected group tab: a due profile
    // runs whichever tab the user looks at.
    for (const QString &name : Names)
      if (TProfileData *p = ProfileList().FindProfile(name))
        profileAddToQueue(p, Type, PreviewOnly, StartedManually, Options);
  };
  auto offerRows = [&](const QVector<TProfileData *> &Rows, TProfileExecutationType Type) {
    for (int i = 0; i < Rows.size() && i < MaxProfileCount; ++i)
      profileAddToQueue(Rows[i], Type, PreviewOnly, StartedManually, Options);
  };
  switch (type) {
  case tptAll:
    Debug(QStringLiteral("[QUEUE] Run all profiles in group"));
    if (FView)
      offerRows(FView->VisibleProfiles(), tptAll);
    break;
  case tptScheduled:
  case tptManual:
    Debug(QStringLiteral("[QUEUE] Run all scheduled/manual profiles in group"));
    if (!Names.isEmpty())
      offerNamed(type);
    else if (FView)
      offerRows(FView->VisibleProfiles(), type);
    break;
  default:
    if (!Names.isEmpty())
      offerNamed(tptNone);
    else if (FView)
      offerRows(FView->SelectedProfiles(), tptNone);
  }
}

bool TRunQueue::profileAddToQueue(TProfileData *Profile, TProfileExecutationType Type,
                                  bool PreviewOnly, bool StartedManually,
                                  std::shared_ptr<const TRunOptions> Options) {
  bool added = false;
  const QString &chain = Profile ? Profile->ProfileToRunAfterProfileFinalisationGUID() : QString();
  const bool chainsToItself =
      Profile && !chain.isEmpty() && chain.compare(Profile->GUID, Qt::CaseInsensitive) == 0;
  const bool typeFits = Type == tptNone || Type == tptAll ||
                        (Type == tptScheduled && Profile && Profile->IntervalMode() != imManual) ||
                        (Type == tptManual && Profile && Profile->IntervalMode() == imManual);
  if (Profile && Profile->IsActive() && !profileIsQueued(Profile) && !chainsToItself && typeFits &&
      FEntries.size() < MaxProfileCount) {
    if (!FEntries.isEmpty())
      Profile->ConfirmationDialogueTemporaryDisabled = true;
    FEntries.append(
        {Profile->GUID, Profile->ProfileName(), PreviewOnly, StartedManually, std::move(Options)});
    Profile->ProfileStateTemp = Profile->ProfileState();
    Profile->SetProfileState(psWaiting);
    Debug(QStringLiteral("[QUEUE] Profile \"%1\" added to the queue [%2]")
              .arg(Profile->ProfileName(), EnumToName(Type)));
    added = true;
  }
  RefreshCancelQueue();
  return added;
}

bool TRunQueue::JoinWaitingRun(const TProfileData *Profile,
                               std::shared_ptr<const TRunOptions> Options) {
  for (int i = 0; i < FEntries.size(); ++i) {
    if ((i == 0 && (FRunActive || FHeadDone)) || Lookup(FEntries[i]) != Profile)
      continue;
    FEntries[i].Options = std::move(Options);
    return true;
  }
  return false;
}

void TRunQueue::profileRemoveFromQueue(TProfileData *Profile) {
  for (int i = 0; i < FEntries.size(); ++i) {
    // The running head stays: its run ends through the stop controls.
    if ((i == 0 && (FRunActive || FHeadDone)) || Lookup(FEntries[i]) != Profile)
      continue;
    FEntries.removeAt(i);
    Profile->ConfirmationDialogueTemporaryDisabled = false;
    Profile->SetProfileState(psActive);
    RefreshCancelQueue();
    return;
  }
}

void TRunQueue::KeepCurrentProfile(std::unique_ptr<TProfileData> Profile) {
  FCurrentLeft = std::move(Profile);
}

void TRunQueue::RefreshCancelQueue() {
  if (FView)
    FView->SetCancelQueueVisible(FEntries.size() > 1);
}

// Works the queue off until a run is in progress or the pass ends. A run
// that ends at once (its Done called inside RunProfile) is taken off here,
// in the loop, so a long queue of short runs never deepens the stack.
void TRunQueue::Work() {
  if (FWorking)
    return;
  FWorking = true;
  try {
    for (;;) {
      if (FRunActive)
        break;
      if (FHeadDone) {
        FHeadDone = false;
        const std::unique_ptr<TProfileData> left = std::move(FCurrentLeft);
        TProfileData *profile = CurrentProfile();
        if (!profile)
          profile = left.get();
        if (!FEntries.isEmpty())
          FEntries.removeFirst();
        FCurrent = nullptr;
        FCurrentGUID.clear();
        if (profile && FRunner)
          FRunner->EndProfileLog(*profile, FTotals);
        // The stop of one profile was its own; its pause ends with it.
        RunHelpers::SetPauseRequested(false);
        if (FWatches && profile)
          FWatches->ProfileRunEnded(profile);
        // A quick copy is a profile for one run only.
        if (profile && profile->IsQuickCopyProfile && ProfileListExists()) {
          if (FView)
            FView->ForgetProfile(profile);
          ProfileList().Remove(profile);
        }
      }
      if (FEntries.isEmpty() || ProgramExiting || CancelAllRequested) {
        if (!FEntries.isEmpty() || CancelAllRequested)
          FCancelledPass = FCancelledPass || CancelAllRequested;
        Debug(QStringLiteral("[PROFILE FINALISATION] All queued profiles finished"));
        Finalise();
        break;
      }
      RefreshCancelQueue();
      const Entry head = FEntries.first();
      TProfileData *profile = Lookup(head);
      if (!profile) {
        // A profile deleted while it waited: no block, no run.
        FEntries.removeFirst();
        continue;
      }
      FCurrent = profile;
      FCurrentGUID = profile->GUID;
      FRunActive = true;
      FRunEndUnannounced = false;
      if (FView)
        FView->RunStateChanged();
      if (FRunner) {
        // The names are only shown by the question before the run.
        QStringList queued;
        if (profile->AskMeBeforeRunning)
          for (const Entry &e : FEntries)
            if (const TProfileData *waiting = Lookup(e))
              queued << waiting->ProfileName();
        FRunner->BeginProfileLog(*profile);
        const bool previewOnly =
            head.PreviewOnly || (head.Options && head.Options->ParamProfilePreviewOnly);
        FRunner->RunProfile(*profile, previewOnly, head.StartedManually, head.Options.get(), queued,
                            FTotals, [this, done = false]() mutable {
                              if (done)
                                return;
                              done = true;
                              OnRunDone();
                            });
      } else {
        FRunActive = false;
        FHeadDone = true;
      }
    }
  } catch (const std::exception &e) {
    // An error ends the pass; the finalisation still runs.
    TLogsExceptions::LogException(e);
    FRunActive = false;
    FHeadDone = false;
    FCurrent = nullptr;
    FCurrentGUID.clear();
    if (!FEntries.isEmpty())
      FEntries.removeFirst();
    Finalise();
  }
  FWorking = false;
  if (FFinishedPending) {
    FFinishedPending = false;
    emit QueueFinished();
  }
}

void TRunQueue::OnRunDone() {
  FRunActive = false;
  FHeadDone = true;
  // What the selection shows is refreshed when the pass ends with this run:
  // in a long queue the next run's start follows at once and names its
  // profile, and refreshing the window after every run would cost each run.
  if (NothingQueuedBehindCurrent()) {
    if (FView)
      FView->RunStateChanged();
  } else {
    FRunEndUnannounced = true;
  }
  Work();
}

void TRunQueue::Finalise() {
  Debug(QStringLiteral("[PROFILE FINALISATION] Cleaning up queue"));
  // The profiles that waited behind the last run were deleted or cancelled.
  if (FRunEndUnannounced) {
    FRunEndUnannounced = false;
    if (FView)
      FView->RunStateChanged();
  }
  CleanUp();
  QueueRunning = false;
  if (FRunner)
    FRunner->ShowFinalMessage(FTotals);
  if (FExitAfterQueue && FExitAfterQueue(FCancelledPass)) {
    Debug(QStringLiteral("[PROFILE FINALISATION] Timer close program"));
    if (FView)
      FView->StartCloseTimer();
  }
  FRunnerIdle = true;
  CancelAllRequested = false;
  RunHelpers::SetPauseRequested(false);
  Debug(
      QStringLiteral("[PROFILE FINALISATION] All queued profiles finished and cleaned up\r\n\r\n"));
  // Announced once Work has left the stack, so a listener may start the
  // next pass at once.
  FFinishedPending = true;
}

void TRunQueue::CleanUp() {
  const bool discard = FEntries.isEmpty() || CancelAllRequested || ProgramExiting;
  if (FRunner)
    FRunner->SaveRunLogLines();
  for (const Entry &e : FEntries) {
    TProfileData *p = Lookup(e);
    if (!p)
      continue;
    if (p->ProfileState() == psWaiting)
      p->SetProfileState(p->ProfileStateTemp == psError ? psError : psActive);
    p->ConfirmationDialogueTemporaryDisabled = false;
    if (FWatches) {
      FWatches->ScheduleNextRun(p);
      if (!p->IsQuickCopyProfile)
        FWatches->ProfileRunEnded(p);
    }
  }
  if (discard)
    FEntries.clear();
  RefreshCancelQueue();
  if (FView)
    FView->CheckMenu();
}

bool TRunQueue::CopyPaused() const {
  return PauseRequested;
}

void TRunQueue::Resume() {
  if (FView)
    FView->ShowCopyPaused(false);
  if (TProfileData *p = CurrentProfile())
    p->SetProfileState(p->ProfileStateTemp);
}

void TRunQueue::profilePauseResumeCopy() {
  TProfileData *current = CurrentProfile();
  if (!current || !FRunActive)
    return;
  RunHelpers::SetPauseRequested(!PauseRequested);
  if (StopPending())
    return;
  if (!PauseRequested) {
    Resume();
    return;
  }
  if (FRunner) {
    const auto texts = GeneralStrings();
    const QString tag = QStringLiteral("<span style=\"color:#%1;\"><b>[%2]</b></span>")
                            .arg(QStringLiteral("FF8000"), texts->Advice);
    FRunner->AddProfileLogLine(5, tag + QLatin1Char(' ') +
                                      FormatText(texts->ProfilePausedText, {texts->UserPaused}));
  }
  if (FView)
    FView->ShowCopyPaused(true);
  current->ProfileStateTemp = current->ProfileState();
  current->SetProfileState(psPaused);
}

void TRunQueue::profileStopCopy(bool WholeQueue) {
  TProfileData *current = CurrentProfile();
  if (StopPending() || !current || !FRunActive)
    return;
  if (FRunner)
    FRunner->ProfileCancelled(*current);
  if (WholeQueue) {
    CancelAllRequested = true;
    FCancelledPass = true;
    if (FView)
      FView->SetCancelQueueDisabledImage();
  }
  current->SetProfileState(psStopped);
  if (PauseRequested) {
    // A paused copy must run on to see the stop.
    RunHelpers::SetPauseRequested(false);
    if (FView)
      FView->ShowCopyPaused(false);
  }
  if (FView)
    FView->ShowCancelling();
  if (FRunner)
    FRunner->StopRun();
  if (WholeQueue)
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogAllPendingProfilesCancelled));
  else
    TLogsSystem::WriteSystemLog(
        QString(GlobalVars::SysLogProfileRunCancelled).arg(ProfileLogName(*current)));
  if (FView) {
    FView->SetPauseButtonState(false);
    FView->SetStopButtonState(false);
  }
}
