// What goes with a run's copy job: the memory guard, the source's snapshot,
// the progress display and the copy thread itself.
#include "engine/run_profile.h"

#include "engine/compress.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_thread.h"
#include "engine/progress_handler.h"
#include "engine/progress_timers.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "language/listing_strings.h"
#include "shared/copy_mode_facts.h"
#include "shared/startup_state.h"
#include "shared/vss_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"

namespace {

// The guard of the run whose copy thread may enable it.
std::atomic<TMemoryGuard *> ActiveMemoryGuard{nullptr};

} // namespace

bool MemoryGuardWanted(const TRunOptions &Options, qint64 Bytes) {
  const bool use = Options.ParamUseLowMemoryWarningFromCommand
                       ? Options.ParamUseLowMemoryWarning
                       : ProgramOptions.FEnableLowMemoryWarning;
  return use && !StartUpState().Silent && Bytes > MemoryGuardMinimumBytes;
}

void TProfileRun::StartMemoryGuard() {
  Debug(QStringLiteral("creating and preparing memory guard"));
  TMemoryGuardActions actions;
  actions.Pause = [] { RunHelpers::SetPauseRequested(true); };
  actions.Resume = [] { RunHelpers::SetPauseRequested(false); };
  actions.Stop = [session = FSession.get()] {
    session->RequestStop();
    RunHelpers::SetPauseRequested(false);
  };
  actions.RunEnded = [this] { return !FCopyThread; };
  FMemoryGuard = std::make_unique<TMemoryGuard>(FWindows ? FWindows->MemoryLowWindow() : nullptr,
                                                *FSession, std::move(actions));
  if (MemoryReading)
    FMemoryGuard->Reading = MemoryReading;
  ActiveMemoryGuard = FMemoryGuard.get();
  CopyThreadHooks().EnableMemoryGuard = [] {
    if (TMemoryGuard *guard = ActiveMemoryGuard.load())
      guard->SetEnabled(true);
  };
  FMemoryGuard->Start();
}

void TProfileRun::StopMemoryGuard() {
  DebugFinal(QStringLiteral("freeing memory guard"));
  FMemoryGuard->Stop();
  ActiveMemoryGuard = nullptr;
  CopyThreadHooks().EnableMemoryGuard = nullptr;
  FMemoryGuard.reset();
  DebugFinal(QStringLiteral("memory guard freed"));
}

void TProfileRun::StartSnapshot() {
  // The move modes delete their sources, synchronise writes into them and
  // an exact compress run empties its destination: each needs the live
  // files.
  if (!FProfile.VolumeShadowCopyEnabled())
    return;
  const QString source = FProfile.SourceDirectory();
  if (CopyModeFacts(FProfile.CopyMode).NeedsLiveSource()) {
    // The user asked for a snapshot and does not get one: said as every
    // other case of a live copy is.
    TLogFunctions::AddProfileLogLine(
        TLogFunctions::AdviceTag() + QLatin1Char(' ') +
            TLogFunctions::ItemText(ListingStrings()->SnapshotNotUsedInMode, source),
        lkAdvice, *FSession, -1, false, false);
    return;
  }
  Debug(QStringLiteral("enabling volume shadow copy on drive ") + source);
  const TSnapshotStatus status = TVolumeShadowCopyUtils::StartSnapshot(source);
  FSnapshotOpen = true;
  const auto texts = ListingStrings();
  if (status.Started())
    TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                         TLogFunctions::ItemText(texts->SnapshotUsed, source),
                                     lkInformation, *FSession, -1, false, false);
  else
    // The user asked for a consistent copy and gets a live one: a note.
    TLogFunctions::AddProfileLogLine(TLogFunctions::AdviceTag() + QLatin1Char(' ') +
                                         TLogFunctions::ItemText(texts->SnapshotNotUsed, source),
                                     lkAdvice, *FSession, -1, false, false);
}

void TProfileRun::FinishSnapshot() {
  if (!FSnapshotOpen)
    return;
  FSnapshotOpen = false;
  DebugFinal(QStringLiteral("disabling volume shadow copy on drive ") + FProfile.SourceDirectory());
  TVolumeShadowCopyUtils::FinishSnapshot();
}

void TProfileRun::StartProgressDisplay() {
  TCopyProcessVars &v = FSession->Progress();
  Debug(QStringLiteral("creating and preparing progress setter"));
  TProgressHandler &handler = ProgressHandler();
  handler.SetProgressType(v.iProgressType.load());
  FProgressTimers = std::make_unique<TProgressTimers>(handler, v, ProgressClock);
  FProgressTimers->SetIdleSource([] { return NoProfileRunning.load(); });
  FProgressTimers->SetStopFlag(&FSession->StopFlag());
  handler.PrepareProgress(FProfile, v, FSession->ArchiveFile);
  // The archive step reports from its worker; the timers queue what it
  // reports to the main thread. The hooks go with the timers.
  TProgressTimers *timers = FProgressTimers.get();
  CompressHooks().MarqueeStart = [timers] { timers->PostMarqueeStart(); };
  CompressHooks().SplittingArchive = [timers] { timers->PostSplittingArchive(); };
  FProgressTimers->Start(FProfile.ProfileName(), v.iBytesToCopy.load());
}

void TProfileRun::StopProgressDisplay() {
  TCopyProcessVars &v = FSession->Progress();
  if (v.iProgressType.load() == ptProgressWithDetails && v.bShowProgress.load()) {
    DebugFinal(QStringLiteral("reset GUI (details window)"));
    ProgressHandler().ResetProgress(ptProgressWithDetails);
  }
  CompressHooks().MarqueeStart = nullptr;
  CompressHooks().SplittingArchive = nullptr;
  FProgressTimers->Stop();
  FProgressTimers.reset();
}

void TProfileRun::StartCopyThread() {
  FCopyThread = std::make_unique<TCopyProcessThread>(*FSession);
  connect(FCopyThread.get(), &TCopyProcessThread::processingFinished, this, [this] {
    if (FProgressTimers)
      FProgressTimers->WorkDone();
  });
  connect(FCopyThread.get(), &TCopyProcessThread::finished, this, [this] {
    FCopyThread->WaitFor();
    FCopyThread.reset();
    FinishSnapshot();
    Guarded([this] { ProcessingDone(); });
  });
  FLive.SetProfileState(psRunning);
  if (!FCopyThread->Start()) {
    // Nothing was copied or deleted: the run ends with its error, and what
    // it counts goes into the queue's totals as for a run that did not start.
    FCopyThread.reset();
    FCopyJobStarted = false;
    ThreadRefusedLine();
    FinishSnapshot();
    ProcessingDone();
    return;
  }
  Debug(QStringLiteral("waiting for processing thread completion"));
  if (OnCopyThreadStarted)
    OnCopyThreadStarted();
}
