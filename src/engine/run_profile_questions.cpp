// The questions of a run and the windows it waits for, each a continuation
// on the main loop: the question before the run, the count question, the
// wait for the window the user works in and the preview.
#include "engine/run_profile.h"

#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/gen_functions.h"
#include "engine/run_planning.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "language/message_dialogs.h"
#include "language/preview_form_strings.h"
#include "language/text_format.h"
#include "shared/copy_mode_facts.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/unattended.h"
#include "store/profile_data.h"

#include <utility>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

int UnattendedPreviewAnswer(const TRunSession &Session) {
  const TProfileData &profile = Session.Profile();
  const TPreviewPlanCounts &counts = Session.PlanCounts;
  const QString destination = profile.DestinationDirectory();
  // What the destination grows by: the copies to it less the deletions in it.
  const qint64 growth = counts.Source.iProcessBytes - counts.Destination.iDeleteBytes;
  const bool room = !DiskSpacePanelFor(TGenFunctions::GetDiskFreeSpace(destination, 1),
                                       TGenFunctions::GetDiskFreeSpace(destination, 0), growth)
                         .ShowWarning;
  const bool ok = room && Session.PreviewLines && !Session.PreviewLines->empty();
  const auto texts = PreviewFormStrings();
  ReportUnattendedMessage(GeneralStrings()->PreviewOf + QStringLiteral(" \"") +
                              profile.ProfileName() + QLatin1Char('"'),
                          ok ? texts->OK : texts->Cancel);
  return ok ? 1 : 2;
}

void TProfileRun::AskRunConfirmation() {
  if (!FAskFirst) {
    ChecksAfterConfirmation();
    return;
  }
  // Queued behind a profile whose question named it and was answered Yes:
  // it runs without asking again (and without its preview). Joining the
  // queue alone is not enough: that question may have been answered before
  // it came, or never asked.
  QStringList &confirmed = FSession->QueueTotals().Confirmed;
  if (FProfile.ConfirmationDialogueTemporaryDisabled &&
      confirmed.removeOne(FProfile.ProfileName())) {
    FShowPreview = false;
    ChecksAfterConfirmation();
    return;
  }
  QStringList names = QueuedProfileNames;
  if (names.isEmpty())
    names << FProfile.ProfileName();
  FAskedNames = names;
  QString list;
  for (const QString &name : names)
    list += kCrLf + name;
  const auto dialogs = MessageDialogs();
  const QString text = (names.size() == 1 ? dialogs->ConfirmProfileRunExecution
                                          : dialogs->ConfirmProfileRunExecutionMultiple) +
                       kCrLf + kCrLf + list.trimmed();
  const bool askAgain = FProfile.AskMeBeforeRunning;
  if (!FWindows) {
    RunConfirmed(true, askAgain);
    return;
  }
  // Nothing of the run happens until the answer comes: the run waits on
  // the main loop, which goes on serving the windows meanwhile.
  FAsking = true;
  Debug(QStringLiteral("waiting for the answer to the question before the run"));
  const QPointer<TProfileRun> run(this);
  FWindows->AskRunConfirmation(text, askAgain, this, [run](bool Yes, bool AskAgain) {
    if (run && run->FAsking)
      run->Guarded([&] { run->RunConfirmed(Yes, AskAgain); });
  });
}

void TProfileRun::RunConfirmed(bool Yes, bool AskAgain) {
  const bool waited = std::exchange(FAsking, false);
  // A run stopped while its question was open ends with that stop; the
  // answer that may still come counts for nothing.
  if (!HasError()) {
    if (Yes) {
      if (waited) {
        // The user may have saved the profile while the question waited
        // (its editor was open beneath it): the run takes the profile as
        // it is now, and checks its paths again.
        FSession->RetakeProfile();
        TakeRunChoices();
        // Switched off meanwhile (by another program, in the profile file):
        // not run.
        if (!FLive.IsActive())
          FSession->SetError(ppeProfileStateInactive);
        else
          SetRunPaths();
        if (!HasError())
          CheckPathObligations();
      }
      FShowPreview = FShowPreview && !StartUpState().Silent;
      FLive.AskMeBeforeRunning = AskAgain;
      for (const QString &name : std::as_const(FAskedNames))
        if (name != FProfile.ProfileName())
          FSession->QueueTotals().Confirmed << name;
    } else {
      FSession->SetError(ppeProfileCancelledOnReallyWantDialog);
      // "No" stops the whole queue.
      FSession->RequestStop();
      CancelAllRequested = true;
      FUserCancelled = true;
    }
    FSession->CancelledWhenAsking = FSession->ErrorIs(ppeProfileCancelledOnReallyWantDialog);
    if (FSession->CancelledWhenAsking)
      Debug(QStringLiteral("[error] no confirmation given for running the profile"));
  }
  ChecksAfterConfirmation();
}

void TProfileRun::ProfileRemoved() {
  if (!FAsking)
    return;
  if (!HasError())
    FSession->SetError(ppeProfileNotExisting);
  StopWaiting();
}

void TProfileRun::StopWaiting() {
  if (!FAsking && !FWaitingForWindows && !FAskingFileCount)
    return;
  const bool asking = std::exchange(FAsking, false);
  FWaitingForWindows = false;
  FAskingFileCount = false;
  if (FWindows)
    FWindows->WithdrawRunWindows(this);
  // Queued: the stop that calls this finishes setting its flags first.
  QMetaObject::invokeMethod(
      this,
      [this, asking] {
        Guarded([this, asking] {
          if (asking)
            ChecksAfterConfirmation();
          else
            DataPartWindows();
        });
      },
      Qt::QueuedConnection);
}

void TProfileRun::DataPartDone(const TRunPlanResult &Plan) {
  if (Plan.Error != ppeNone && !HasError())
    FSession->SetError(Plan.Error);
  // The plan's totals start the progress figures (the preview may still
  // lower the bytes).
  if (Plan.Error == ppeNone) {
    FSession->Progress().iFilesToCopy = FSession->FilesToCopy();
    FSession->Progress().iBytesToCopy = FSession->BytesToCopy();
  }

  // The count question is about the preview: it is asked only where the
  // preview would show, and never in silent mode.
  qint64 count = 0;
  if (PreviewWanted() && !StartUpState().Silent) {
    count = Plan.SourceCounts.iEntryCount;
    if (CopyModeFacts(FProfile.CopyMode).CopiesBack)
      count += Plan.DestinationCounts.iEntryCount;
  }
  if (FWindows && count > FileCountDialogThreshold) {
    // Asked at once, as the question before the run is: beside the window
    // the user works in, its countdown running; nothing waits for that
    // window to close.
    FAskingFileCount = true;
    const QString text =
        FormatText(MessageDialogs()->ManyFilesForIndexing, {FormatCount(FileCountDialogThreshold)});
    const QPointer<TProfileRun> run(this);
    FWindows->AskFileCount(text, FPreviewOnly, this, [run](int Answer) {
      if (run && run->FAskingFileCount)
        run->Guarded([&] { run->FileCountAnswered(Answer); });
    });
    return;
  }
  WindowsAfterFileCount();
}

bool TProfileRun::PreviewWanted() const {
  const bool haveList = FSession->FileList && !FSession->FileList->IsEmpty();
  const bool previewHasLines = FSession->PreviewLines && !FSession->PreviewLines->empty();
  return !HasError() &&
         (FPreviewOnly || (haveList && FShowPreview && previewHasLines && !StartUpState().Silent));
}

void TProfileRun::FileCountAnswered(int Answer) {
  FAskingFileCount = false;
  // A run stopped while the question was open ends with that stop.
  if (!HasError()) {
    if (Answer == 1) {
      FShowPreview = false;
    } else if (Answer == 2) {
      FSession->RequestStop();
      FSession->CancelledWhenAsking = true;
      FUserCancelled = true;
      FSession->SetError(ppeProfileCanelledOnFileCountDialog);
    }
  }
  WindowsAfterFileCount();
}

void TProfileRun::WindowsAfterFileCount() {
  if (FWindows && PreviewWanted()) {
    // The preview waits for the window the user works in, on the main loop.
    FWaitingForWindows = true;
    const QPointer<TProfileRun> run(this);
    FWindows->WhenWindowsMayShow(this, [run] {
      if (run && run->FWaitingForWindows) {
        run->FWaitingForWindows = false;
        run->Guarded([&] { run->DataPartWindows(); });
      }
    });
    return;
  }
  DataPartWindows();
}

void TProfileRun::DataPartWindows() {
  const bool haveList = FSession->FileList && !FSession->FileList->IsEmpty();
  if (!HasError() && !FPreviewOnly && !haveList && !FSession->FolderTimesToFix.empty()) {
    // Nothing to copy, but what an interrupted run left: folders whose
    // times are wrong.
    Debug(QStringLiteral("correcting directory timestamps"));
    TCopyProcessUtilsCore::ResetPreparedFolders(*FSession, FProfile.DestinationDirectory(),
                                                FProfile.SourceDirectory());
    TCopyProcessUtilsCore::FixFolderTimes(*FSession, FSession->FolderTimesToFix);
    FSession->Folders().Clear();
  }
  if (HasError() || (!FPreviewOnly && !haveList)) {
    StepA(FPreviewOnly);
    End();
    return;
  }
  const bool previewHasLines = FSession->PreviewLines && !FSession->PreviewLines->empty();
  if (FPreviewOnly || (FShowPreview && previewHasLines && !StartUpState().Silent)) {
    bool dontShowAgain = false;
    if (FPreviewOnly) {
      Debug(QStringLiteral("show profile preview (dry run)"));
      if (FWindows)
        FWindows->ShowPreview(*FSession, true, dontShowAgain);
      FinishProfile(true, true);
      End();
      return;
    }
    Debug(QStringLiteral("show profile preview"));
    const int result = FWindows ? FWindows->ShowPreview(*FSession, false, dontShowAgain)
                                : UnattendedPreviewAnswer(*FSession);
    if (result != 1) {
      Debug(QStringLiteral("profile preview cancelled"));
      FSession->PreviewCancelled = true;
      FUserCancelled = true;
      FSession->RequestStop();
      FinishProfile(true, false);
      End();
      return;
    }
    Debug(QStringLiteral("prepare run"));
    if (dontShowAgain)
      FLive.ShowPreview = false;
  }
  PrepareRun();
}
