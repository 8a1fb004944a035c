// One profile run as a state machine on the main thread (see the header):
// its start, the checks in their order and the workers it hands over to.
// The questions, the checks of the paths, the copy job, the file list and
// the finish have files of their own.
#include "engine/run_profile.h"

#include "engine/compress.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_thread.h"
#include "engine/gen_functions.h"
#include "engine/progress_handler.h"
#include "engine/progress_timers.h"
#include "engine/rotation_settling.h"
#include "engine/run_before_after.h"
#include "engine/run_helpers.h"
#include "engine/run_in_progress.h"
#include "engine/run_log.h"
#include "engine/run_planning.h"
#include "engine/run_session.h"
#include "engine/run_temp_names.h"
#include "language/listing_strings.h"
#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_time_utils.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "shared/worker_task.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_tree_utils.h"
#include "store/temp_work_folder.h"

#include <utility>

std::atomic<bool> PreparationIdle{true};
std::atomic<bool> NoProfileRunning{true};

namespace {

qint64 NowUnixSeconds() {
  return TDateTimeUtils::DateTimeToUnixSeconds(Clock::Now());
}

} // namespace

QString TProfileRun::RedTag() {
  return TLogFunctions::ErrorTag();
}

// --- The run

TProfileRun::TProfileRun(TProfileData &Profile, bool PreviewOnly, bool StartedManually,
                         IRunWindows *Windows, std::shared_ptr<TRunLogLines> LogLines,
                         TQueueTotals *QueueTotals, QObject *Parent)
    : QObject(Parent),
      FSession(std::make_shared<TRunSession>(Profile, std::move(LogLines), QueueTotals)),
      FLive(FSession->LiveProfile()), FProfile(FSession->Profile()), FPreviewOnly(PreviewOnly),
      FStartedManually(StartedManually), FWindows(Windows) {}

TProfileRun::~TProfileRun() {
  // A listing or before-programs task still on its worker finishes with the
  // session it holds; its result is dropped with this run.
  if (FCopyThread)
    FCopyThread->WaitFor();
  FinishSnapshot();
  if (FProgressTimers)
    StopProgressDisplay();
  if (ActiveRunSession() == FSession.get())
    SetActiveRunSession(nullptr);
}

void TProfileRun::Debug(const QString &Text) const {
  TLogsDebug::WriteDebugLog(
      QStringLiteral("[PROFILE PREPARATION] Profile \"%1\"%2")
          .arg(FProfile.ProfileName(), Text.startsWith(QLatin1Char(' ')) ? Text : ": " + Text));
}

void TProfileRun::DebugFinal(const QString &Text) const {
  TLogsDebug::WriteDebugLog(
      QStringLiteral("[PROFILE FINALISATION] Profile \"%1\"%2")
          .arg(FProfile.ProfileName(), Text.startsWith(QLatin1Char(' ')) ? Text : ": " + Text));
}

bool TProfileRun::HasError() const {
  return FSession->HasError();
}

void TProfileRun::Guarded(const std::function<void()> &Step) {
  try {
    Step();
  } catch (const std::exception &e) {
    Abort(QString::fromUtf8(e.what()));
  } catch (...) {
    Abort(QStringLiteral("unknown exception"));
  }
}

void TProfileRun::Abort(const QString &Message) {
  TLogsExceptions::WriteExceptionLog(QStringLiteral("[PROFILE PREPARATION] Profile \"%1\": %2")
                                         .arg(FProfile.ProfileName(), Message));
  if (FFinished)
    return;
  if (!HasError())
    FSession->SetError(ppeUnknownPathIssue);
  if (FFinishCalls == 0)
    FinishProfile(true, FPreviewOnly);
  End();
}

void TProfileRun::SetRunOptions(const TRunOptions &Options) {
  FSession->SetRunOptions(Options);
}

void TProfileRun::Start() {
  Guarded([this] { StartSteps(); });
}

void TProfileRun::StartSteps() {
  TCopyProcessVars &v = FSession->Progress();
  Debug(QStringLiteral(" started"));
  v.resetVars();
  FQueueCopiedAtStart = FSession->QueueTotals().Copied.load();
  FQueueErrorsAtStart = FSession->QueueTotals().Errors.load();
  TMemoryGuard::DialogShownThisRun = false;

  TakeRunChoices();
  // "No preview" keeps the run from stopping for the preview or a question;
  // its progress shows as any run's does. Only silent mode hides it.
  v.bShowProgress = FileProcessingOptions.GetShowProgress() &&
                    FileProcessingOptions.GetProgressType() != ptNoProgress &&
                    !StartUpState().Silent;
  NoProfileRunning = false;

  if (!TProfileUtilsExists::ByName(FProfile.ProfileName(), false, false)) {
    FSession->SetError(ppeProfileNotExisting);
    FinishProfile(false, false);
    Debug(QStringLiteral("[error] this profile does not exist"));
  } else if (!FLive.IsActive()) {
    FSession->SetError(ppeProfileStateInactive);
    FinishProfile(true, false);
    Debug(QStringLiteral("[error] this profile is disabled"));
  }
  if (HasError()) {
    End();
    return;
  }
  Debug(QStringLiteral("profile exists"));

  SetActiveRunSession(FSession.get());
  // A queued profile waits: the queue kept its state from before, which a
  // refused run gives back.
  if (FLive.ProfileState() != psWaiting)
    FLive.ProfileStateTemp = FLive.ProfileState();
  FStateSaved = true;
  FLive.SetProfileState(psPreparing);
  v.iProfileStarted = NowUnixSeconds();
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogProfileRunStarted).arg(ProfileLogName(FProfile)));
  PreparationIdle = false;
  FRunStartTime = Clock::Now();
  BeginProfileRunRecord(FProfile, *FSession, FRunStartTime);
  FSession->PreviewOnly = FPreviewOnly;
  FSession->StartedManually = FStartedManually;
  SetRunPaths();

  if (!HasError()) {
    Debug(QStringLiteral("basic tests passed"));
    CheckPathObligations();
    if (FPreviewOnly) {
      FShowPreview = true;
    } else {
      const TProcessTypes type = FileProcessingOptions.GetProgressType();
      if (!v.bShowProgress || StartUpState().Silent)
        v.iProgressType = ptNoProgress;
      else if (type == ptProgressInProfileList || type == ptProgressWithDetails ||
               type == ptProgressInSystemTray)
        v.iProgressType = type;
      else
        v.iProgressType = ptProgressOnlyOnMainForm;
      ProgressHandler().SetProgressType(v.iProgressType.load());
      ProgressHandler().HideProgress(v);
      // The run goes on with the answer, or at once without a question.
      AskRunConfirmation();
      return;
    }
  }
  ChecksAfterConfirmation();
}

void TProfileRun::TakeRunChoices() {
  const bool uiAllowed = !StartUpState().Silent && !FSession->RunOptions().ParamNoShowPreview;
  FShowPreview = FProfile.ShowPreview && uiAllowed;
  FAskFirst = FProfile.AskMeBeforeRunning && uiAllowed;
  FSession->ShowNotifications =
      (FileProcessingOptions.FShowBalloonHints && FProfile.ShowNotifications && uiAllowed) ||
      FPreviewOnly;
}

void TProfileRun::SetRunPaths() {
  // The paths of this run are set on the run's copy: the list's profile
  // keeps them as the user wrote them.
  const QString &requested = FSession->RunOptions().ParamDestinationDir;
  if (!requested.isEmpty())
    FProfile.SetDestinationDirectory(requested);
  FProfile.SetSourceDirectory(FProfile.SourceDirectory_RAW());
  if (requested.isEmpty())
    FProfile.SetDestinationDirectory(FProfile.DestinationDirectory_RAW());
  FProfile.SetRizeroDirectory(FProfile.RizeroDirectory_RAW());
  const QString listPathRaw = FProfile.SaveFileListToFilePath_RAW();
  const QString listPath = listPathRaw.trimmed();
  if (FProfile.SaveFileToFileList && !listPath.isEmpty() && !listPath.contains(QLatin1Char('/')) &&
      !listPath.contains(QLatin1Char('\\')))
    // A bare file name lies in the settings folder.
    FProfile.SetSaveFileListToFilePath(FileListPath(StartUpState().SettingsFolder, listPath));
  else
    FProfile.SetSaveFileListToFilePath(listPathRaw);

  if (!FProfile.SourceDirectoryResponseIsValid())
    FSession->SetError(ppeSourceDirNotValid);
  else if (!FProfile.DestinationDirectoryResponseIsValid())
    FSession->SetError(ppeDestDirNotValid);
  else if (!FProfile.RizeroDirectoryResponseIsValid())
    FSession->SetError(ppeRizeroDirNotValid);
  else if (!FProfile.SetSaveFileListToFileDirectoryResponseIsValid())
    FSession->SetError(ppeSetSaveFileListToFileDirNotValid);
}

void TProfileRun::ChecksAfterConfirmation() {
  if (!HasError() && !FPreviewOnly) {
    if (IsCompressMode(FProfile.CopyMode) && !Check7zLibrary(*FSession))
      Debug(QStringLiteral("[error] 7z library file outdated"));
    if (!HasError() && CheckSourceAndDestination(FProfile, &FSession->Prepare.RootRelation) ==
                           ppeSourceDirIsDestDir) {
      FSession->SetError(ppeSourceDirIsDestDir);
      Debug(QStringLiteral("[error] source directory is equal to the destination directory"));
    }
    if (FStartedManually) {
      Debug(QStringLiteral("[information] ignoring excluded check. Profile run started manually"));
    } else if (!HasError() && RunHelpers::IsTodayExcluded(FProfile)) {
      FSession->SetError(ppeRunExcludedForThisDay);
      Debug(QStringLiteral("[information] profile run excluded for this day"));
    }
  }
  if (HasError()) {
    StepA(FPreviewOnly);
    End();
    return;
  }

  Debug(QStringLiteral("advanced tests passed"));
  FSession->CompressMode = IsCompressMode(FProfile.CopyMode);
  FSession->Progress().bIsCompressMode = FSession->CompressMode;
  if (FSession->CompressMode)
    FSession->TemporaryDir = GetTempWorkDirectory();

  CheckSourceAndDrives();
  if (HasError()) {
    StepA(FPreviewOnly);
    End();
    return;
  }
  Debug(QStringLiteral("initialised UI"));
  if (FPreviewOnly) {
    StartDataPart();
    return;
  }
  Debug(QStringLiteral("executing user files before the profile starts"));
  RunBeforePrograms();
}

void TProfileRun::RunBeforePrograms() {
  const auto done = [this](bool Failed) {
    Guarded([&] {
      if (Failed)
        FSession->SetError(ppeRunBeforeProfileError);
      if (HasError() || FSession->StopRequested()) {
        StepA(false);
        End();
        return;
      }
      StartDataPart();
    });
  };
  TRunAppListCopy list = TRunAppListCopy::From(FProfile);
  // Most profiles start no program: they go on at once instead of through a
  // worker and back, which a queue of many small profiles pays every run.
  if (!list.HasEntries(raBeforeProfile)) {
    done(false);
    return;
  }
  const TWorkerTask task = RunOnWorker(
      this,
      [list = std::move(list)] { return TCopyProcessUtilsRunBeforeAfter::RunBefore(list, true); },
      done, [this](const QString &Failure) { Abort(Failure); });
  if (task.Refused())
    EndWithoutThread();
}

void TProfileRun::StartDataPart() {
  // The session is the worker's until its result comes back; the worker
  // holds it, so the run may go meanwhile.
  const TWorkerTask task = RunOnWorker(
      this,
      [session = FSession, started = OnPlanningStarted, preview = FPreviewOnly,
       show = FShowPreview] {
        if (started)
          started();
        // What an interrupted run left under temporary names goes before
        // anything is listed (else it would be listed as the user's), and
        // so does a rotation of its versions it did not settle, also in a
        // run that then copies nothing.
        BeginRunTempNames(*session, preview);
        BeginRunVersions(*session, preview);
        return std::make_shared<TRunPlanResult>(PrepareProfileRunData(*session, preview, show));
      },
      [this](std::shared_ptr<TRunPlanResult> Plan) { Guarded([&] { DataPartDone(*Plan); }); },
      [this](const QString &Failure) { Abort(Failure); });
  if (task.Refused())
    EndWithoutThread();
}

void TProfileRun::ThreadRefusedLine() {
  FThreadRefused = true;
  platform::SetLastError(0);
  TLogFunctions::AddProfileLogLine(RedTag() + QLatin1Char(' ') +
                                       HtmlEscape(ListingStrings()->RunThreadRefused),
                                   lkError, *FSession, -1, false, false);
}

void TProfileRun::EndWithoutThread() {
  // The work never began: the run ends here, with its error, as a run that
  // a failure of its own ended.
  ThreadRefusedLine();
  StepA(FPreviewOnly);
  End();
}

void TProfileRun::PrepareRun() {
  TCopyProcessVars &v = FSession->Progress();
  CheckSourceAndDrives();
  if (HasError() || FSession->StopRequested() || !FSession->FileList ||
      FSession->FileList->IsEmpty()) {
    if (FSession->StopRequested() && !HasError())
      FUserCancelled = true;
    ProcessingDone();
    return;
  }
  NoProfileRunning = false;
  v.iProcessStarted = NowUnixSeconds();

  if (FProfile.SaveFileToFileList && !FProfile.SaveFileListToFilePath().isEmpty()) {
    SaveFileList();
    ProcessingDone();
    return;
  }

  FCopyJobStarted = true;
  Debug(QStringLiteral("preparing processing thread"));
  int count;
  bool multi;
  if (const TRunOptions &options = FSession->RunOptions();
      options.ParamUseMultiThreadingFromCommand) {
    count = options.ParamMultiThreadingThreadCount;
    multi = options.ParamUseMultiThreading && count > 1;
  } else {
    count = PerformanceOptions.FUseMultithreading ? PerformanceOptions.FMaxThreadNumber : 1;
    multi = PerformanceOptions.FUseMultithreading && count > 1;
  }
  v.bIsCompressMode = FSession->CompressMode;
  FSession->MultiThread =
      multi && v.iBytesToCopy.load() >= qint64(PerformanceOptions.FMinCopyVolume) * 1048576 &&
      !FSession->CompressMode;
  v.iThreadCount = count;
  Debug(QStringLiteral("thread count: %1").arg(count));
  TGenFunctions::CreateProfileDirectories(FProfile.SourceDirectory(),
                                          FProfile.DestinationDirectory(), false);
  v.iAllFilesProcessedCnt = 0;
  v.iAllFilesCnt = FSession->FileList->Count();

  if (MemoryGuardWanted(FSession->RunOptions(), v.iBytesToCopy.load()))
    StartMemoryGuard();
  StartProgressDisplay();
  StartSnapshot();
  StartCopyThread();
}
