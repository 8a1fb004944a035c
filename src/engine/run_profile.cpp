// One profile run as a state machine on the main thread (see the header).
#include "engine/run_profile.h"

#include "engine/compress.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/copy_thread.h"
#include "engine/gen_functions.h"
#include "engine/progress_handler.h"
#include "engine/progress_timers.h"
#include "engine/run_before_after.h"
#include "engine/run_helpers.h"
#include "engine/run_in_progress.h"
#include "engine/run_log.h"
#include "engine/run_planning.h"
#include "engine/run_session.h"
#include "engine/run_temp_names.h"
#include "engine/statistics.h"
#include "engine/taskbar_utils.h"
#include "language/balloon_hints.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/message_dialogs.h"
#include "language/preview_form_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
// by path: the drives of the roots before the run holds them, and the file
// list the profile names
#include "shared/by_path.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_time_utils.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "shared/volume_utils.h"
#include "shared/vss_utils.h"
#include "shared/worker_task.h"
#include "startup/unattended.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_tree_utils.h"
#include "store/program_settings.h"
#include "store/temp_work_folder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <utility>

std::atomic<bool> PreparationIdle{true};
std::atomic<bool> NoProfileRunning{true};

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString RedTag() {
  return TLogFunctions::ErrorTag();
}

// The guard of the run whose copy thread may enable it.
std::atomic<TMemoryGuard *> ActiveMemoryGuard{nullptr};

qint64 NowUnixSeconds() {
  return TDateTimeUtils::DateTimeToUnixSeconds(Clock::Now());
}

} // namespace

bool MemoryGuardWanted(const TProfileData &Profile, qint64 Bytes) {
  const bool use = Profile.ParamUseLowMemoryWarningFromCommand
                       ? Profile.ParamUseLowMemoryWarning
                       : ProgramOptions.FEnableLowMemoryWarning;
  return use && !StartUpState().Silent && Bytes > MemoryGuardMinimumBytes;
}

QString FileListPath(const QString &SettingsFolder, const QString &Path) {
  if (Path.contains(QLatin1Char('/')))
    return Path;
  // The program folder is not writable in an installed suite.
  return WithTrailingSlash(SettingsFolder) + Path;
}

QString FileListLine(const TProfileData &Profile, const TFileEntry_CopyProcess &Entry) {
  const bool folder = Entry.aDataType == dtDirectory;
  const QString source =
      WithoutTrailingSlash(folder ? Entry.sSourceDirPath() : Entry.sSourceDirItem());
  const QString dest = WithoutTrailingSlash(folder ? Entry.sDestDirPath() : Entry.sDestDirItem());
  QString line;
  switch (Profile.SaveFileToFileListType()) {
  case ltfExtended:
    line = source + QLatin1Char(',') + dest;
    break;
  case ltfCustom:
    line = Profile.SaveFileListToFileCustomFormat;
    line.replace(QLatin1String("{sourcefilename}"), QFileInfo(source).fileName(),
                 Qt::CaseInsensitive);
    line.replace(QLatin1String("{destinationfilename}"), QFileInfo(dest).fileName(),
                 Qt::CaseInsensitive);
    line.replace(QLatin1String("{sourcepath}"), source, Qt::CaseInsensitive);
    line.replace(QLatin1String("{destinationpath}"), dest, Qt::CaseInsensitive);
    break;
  default:
    line = source;
    break;
  }
  line = line.trimmed();
  if (line.endsWith(QLatin1Char('/')) && line.size() > 1) {
    line.chop(1);
    line = line.trimmed() + QLatin1Char('/');
  }
  return line;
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

  const bool uiAllowed = !StartUpState().Silent && !FProfile.ParamNoShowPreview;
  FShowPreview = FProfile.ShowPreview && uiAllowed;
  FAskFirst = FProfile.AskMeBeforeRunning && uiAllowed;
  // "No preview" keeps the run from stopping for the preview or a question;
  // its progress shows as any run's does. Only silent mode hides it.
  v.bShowProgress = FileProcessingOptions.GetShowProgress() &&
                    FileProcessingOptions.GetProgressType() != ptNoProgress &&
                    !StartUpState().Silent;
  FSession->ShowNotifications =
      (FileProcessingOptions.FShowBalloonHints && FProfile.ShowNotifications && uiAllowed) ||
      FPreviewOnly;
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

  // The paths of this run are set on the run's copy: the list's profile
  // keeps them as the user wrote them.
  if (!FProfile.ParamDestinationDir.isEmpty())
    FProfile.SetDestinationDirectory(FProfile.ParamDestinationDir);
  FProfile.SetSourceDirectory(FProfile.SourceDirectory_RAW());
  if (FProfile.ParamDestinationDir.isEmpty())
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

void TProfileRun::CheckPathObligations() {
  TProfileData &p = FProfile;
  auto check = [&](bool Obligation, const QString &Name, int Case, const QString &Path,
                   TProcessPreparingError Error) {
    if (!Obligation || Name.isEmpty() || HasError())
      return;
    if (!TVolumeUtils::DriveNameMatches(Case, Name, Path)) {
      FSession->Prepare.sDirObligationNameFound = TVolumeUtils::GetPathDriveName(Case, Path);
      FSession->Prepare.sDirObligationNameNeeded = Name;
      FSession->SetError(Error);
    }
  };
  check(p.SourceDirObligation, p.SourceDirObligationName(), p.SourceDirObligationCase(),
        p.SourceDirectory(), ppeSourceDirNameDoesNotMatch);
  check(p.DestinationDirObligation, p.DestinationDirObligationName(),
        p.DestinationDirObligationCase(), p.DestinationDirectory(),
        ppeDestinationDirNameDoesNotMatch);
  if (!FPreviewOnly && !HasError()) {
    p.RizeroDirectoryEnabled = !p.RizeroDirectory().isEmpty() && p.RizeroCount() > 0;
    // A backup folder on the wrong volume only switches versions off, but
    // never silently: what the run overwrites or deletes is then gone for
    // good, and the user asked for its versions.
    if (p.RizeroDirectoryEnabled && p.RizeroDirObligation && !p.RizeroDirObligationName().isEmpty())
      p.RizeroDirectoryEnabled = TVolumeUtils::DriveNameMatches(
          p.RizeroDirObligationCase(), p.RizeroDirObligationName(), p.RizeroDirectory());
    if (!p.RizeroDirectoryEnabled && p.RizeroDirObligation &&
        !p.RizeroDirObligationName().isEmpty() && !p.RizeroDirectory().isEmpty() &&
        p.RizeroCount() > 0)
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::AdviceTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(
                  FormatText(ListingStrings()->VersionsOffDriveName,
                             {HtmlEscape(p.RizeroDirObligationName()),
                              HtmlEscape(TVolumeUtils::GetPathDriveName(
                                  p.RizeroDirObligationCase(), p.RizeroDirectory()))}),
                  p.RizeroDirectory()),
          lkAdvice, *FSession, -1, false, false);
    // The list's profile shows whether its last run kept versions.
    FLive.RizeroDirectoryEnabled = p.RizeroDirectoryEnabled;
  }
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
  FAsking = false;
  // A run stopped while its question was open ends with that stop; the
  // answer that may still come counts for nothing.
  if (!HasError()) {
    if (Yes) {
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
    if (HasError())
      Debug(QStringLiteral("[error] no confirmation given for running the profile"));
  }
  ChecksAfterConfirmation();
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

void TProfileRun::CheckSourceAndDrives() {
  if (HasError())
    return;
  const QString source = FProfile.SourceDirectory();
  const QString dest = FProfile.DestinationDirectory();
  // A synchronised source may be missing: the copy back fills it. The
  // roots are looked at by their bytes: a name that is not UTF-8 is found.
  // by path: the roots the user named, before the run holds them
  if (!CopyModeFacts(FProfile.CopyMode).CopiesBack && !TDirectoriesUtils::IsDirectory(source))
    FSession->SetError(ppeSourceDirDoesNotExist);
  auto isRoot = [](const QString &Path) {
    return Path.isEmpty() || QDir::cleanPath(Path) == QLatin1String("/");
  };
  // A folder that does not exist yet lies on the drive of its nearest
  // existing parent.
  auto driveReady = [](QString Path) {
    struct stat st {};
    // by path: the roots the user named, before the run holds them
    while (!Path.isEmpty() && ::stat(StringToRawName(Path).constData(), &st) != 0) {
      const QString parent = QFileInfo(Path).path();
      if (parent == Path)
        break;
      Path = parent;
    }
    // by path: the roots the user named, before the run holds them
    return TDirectoriesUtils::IsDriveReady(Path);
  };
  if (isRoot(source) || isRoot(dest) || !driveReady(source) || !driveReady(dest))
    FSession->SetError(ppeCanNotWriteToSourceOrDest);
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
        // anything is listed (else it would be listed as the user's).
        BeginRunTempNames(*session, preview);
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
  if (FProfile.ParamUseMultiThreadingFromCommand) {
    count = FProfile.ParamMultiThreadingThreadCount;
    multi = FProfile.ParamUseMultiThreading && count > 1;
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

  if (MemoryGuardWanted(FProfile, v.iBytesToCopy.load())) {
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
  StartProgressDisplay();
  StartSnapshot();
  StartCopyThread();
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

bool TProfileRun::SaveFileList() {
  TCopyProcessVars &v = FSession->Progress();
  Debug(QStringLiteral("preparing list to save file names into"));
  const QString path = FProfile.SaveFileListToFilePath();
  // by path: the file list the profile names, outside the run's folders
  if (!IsFolderWritable(QFileInfo(path).absolutePath())) {
    FSession->SetError(ppeCanNotWriteToFileListDir);
    return false;
  }
  FCopyJobStarted = true;
  if (v.iProgressType.load() != ptNoProgress)
    v.iProgressType = ptProgressOnlyOnMainForm;
  const auto texts = GeneralStrings();
  QStringList lines;
  for (const auto &entry : *FSession->FileList) {
    const QString line = FileListLine(FProfile, *entry);
    if (line.isEmpty())
      continue;
    lines << line;
    const bool folder = entry->aDataType == dtDirectory;
    const QString source =
        WithoutTrailingSlash(folder ? entry->sSourceDirPath() : entry->sSourceDirItem());
    TLogFunctions::AddProfileLogLine(texts->AddedEntryToFileList + texts->SpaceColon +
                                         QLatin1Char(' ') + HtmlEscape(source) +
                                         QStringLiteral("  =>  ") + HtmlEscape(path),
                                     lkAction, *FSession);
    v.iCopyCnt += 1;
  }
  v.iAllFilesProcessedCnt = v.iCopyCnt.load();
  if (lines.isEmpty())
    return true;
  Debug(QStringLiteral("saving file list"));
  // by path: the file list the profile names, outside the run's folders
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray data = (lines.join(kCrLf) + kCrLf).toUtf8();
  // by path: the file list the profile names, outside the run's folders
  if (!platform::AtomicWriteFile(path, data)) {
    TLogFunctions::AddProfileLogLine(
        RedTag() + QLatin1Char(' ') +
            FormatText(BalloonHints()->ErrorCanNotWriteToFileListDir, {FProfile.ProfileName()}),
        lkError, *FSession, -1, false, false);
    return false;
  }
  return true;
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

void TProfileRun::ProcessingDone() {
  if (FProfile.SaveReportToDiskEnabled)
    TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                         GeneralStrings()->ReportSaved,
                                     lkInformation, *FSession);
  DebugFinal(QStringLiteral("cleaning up UI"));
  if (FProgressTimers)
    StopProgressDisplay();
  if (FMemoryGuard) {
    DebugFinal(QStringLiteral("freeing memory guard"));
    FMemoryGuard->Stop();
    ActiveMemoryGuard = nullptr;
    CopyThreadHooks().EnableMemoryGuard = nullptr;
    FMemoryGuard.reset();
    DebugFinal(QStringLiteral("memory guard freed"));
  }
  DebugFinal(QStringLiteral("disposing processing lists"));
  FinishProfile(true, false);
  End();
}

void TProfileRun::StepA(bool PreviewOnly) {
  FinishProfile(true, PreviewOnly);
  PreparationIdle = true;
}

void TProfileRun::End() {
  PreparationIdle = true;
  DebugFinal(QStringLiteral("cleaning up"));
  if (FShowPreview || FSession->CompressMode) {
    if (!DifferentOptions.FCompressTempFile.isEmpty())
      // by path: the run's own temporary file
      QFile::remove(DifferentOptions.FCompressTempFile);
    DifferentOptions.FCompressTempFile.clear();
    DifferentOptions.FCompressTempDirectory.clear();
    if (!DifferentOptions.FCompressLastFileName.isEmpty())
      RecordArchiveInProgress(QString());
    DifferentOptions.FCompressLastFileName.clear();
  }
  if (FSession->CompressMode && !FSession->TemporaryDir.isEmpty())
    // by path: the run's own temporary folder
    QDir(FSession->TemporaryDir).removeRecursively();
  DebugFinal(QStringLiteral(" finished"));
  EndRunTempNames(*FSession);
  // Only a run that recorded its start (a refused one kept the record of
  // the run before it).
  if (FRunStartTime != 0)
    EndProfileRunRecord(FProfile);
  FFinished = true;
  emit runFinished();
}

void TProfileRun::FinishProfile(bool SetLastRun, bool PreviewOnly) {
  ++FFinishCalls;
  TCopyProcessVars &v = FSession->Progress();
  // The name the user reads (a quick copy's profile is named by a GUID).
  const QString name = ProfileShownName(FProfile);
  DebugFinal(QStringLiteral("finishing profile"));
  const TProcessPreparingError error = FSession->Error();
  FError = error;
  const bool dataProcessed = v.iAllFilesProcessedCnt.load() > 0 || v.iCopyCnt.load() > 0;
  if (error == ppeNone && !PreviewOnly) {
    // The task gets its own copy of the list: the profile may be freed or
    // edited while the programs run.
    if (!TCopyProcessUtilsRunBeforeAfter::StartAfterWorker(TRunAppListCopy::From(FProfile),
                                                           dataProcessed)) {
      platform::SetLastError(0);
      TLogFunctions::AddProfileLogLine(RedTag() + QLatin1Char(' ') +
                                           HtmlEscape(ListingStrings()->AfterProgramsThreadRefused),
                                       lkError, *FSession, -1, false, false);
      // The copy job folded its counts already; a run without one folds
      // them below.
      if (FCopyJobStarted)
        FSession->QueueTotals().Errors += 1;
    }
  }
  const bool hasErrors = v.iCopyErrors.load() >= 1 ||
                         (error != ppeNone && error != ppeProfileCancelledOnReallyWantDialog);
  // A failed check or a cancel before the copy job leaves the state the
  // profile had before the run.
  if (FStateSaved) {
    if (FCopyJobStarted && hasErrors && FLive.ProfileState() != psPathInvalid)
      FLive.SetProfileState(psError);
    else if (!FCopyJobStarted || v.iCopyErrors.load() != 0)
      FLive.SetProfileState(FLive.ProfileStateTemp);
    else
      FLive.SetProfileState(psActive);
  }

  v.iProgressType = ptNoProgress;
  ProgressHandler().SetProgressType(ptNoProgress);

  // A run that got no thread says so in its own line, not as a run that
  // found nothing to do.
  if (!FSession->CancelledWhenAsking && !FSession->PreviewCancelled && !FThreadRefused) {
    DebugFinal(QStringLiteral("show/log notification"));
    const TNotificationContent content = GetNotificationContent(
        error, FSession->Prepare, ProfileShownName(FProfile, NotificationIsAboutSource(error)),
        PreviewOnly || dataProcessed);
    if (!PreviewOnly && FSession->ShowNotifications && FWindows && !content.Text.isEmpty())
      FWindows->ShowBalloon(content);
    if (!content.Text.isEmpty()) {
      if (error != ppeNone)
        Debug(QStringLiteral("profile finished with an error: ") + content.Text);
      QString tag;
      quint8 kind;
      switch (content.NotificationType) {
      case ntAdvice:
        tag = TLogFunctions::AdviceTag();
        kind = lkAdvice;
        break;
      case ntInformation:
        tag = TLogFunctions::InformationTag();
        kind = lkInformation;
        break;
      default:
        tag = RedTag();
        kind = lkError;
        break;
      }
      TLogFunctions::AddProfileLogLine(tag + QLatin1Char(' ') + HtmlEscape(content.Text), kind,
                                       *FSession, -1, false, false);
    }
    if (error == ppeCanNotWriteToSourceOrDest)
      TLogFunctions::AddProfileLogLine(RedTag() + QLatin1Char(' ') +
                                           FormatText(BalloonHints()->ErrorNetworkDriveAdvice,
                                                      {QString(DiffVariables::ProductTitle)}),
                                       lkError, *FSession, -1, false, false);
  }

  DebugFinal(QStringLiteral("save profile log"));
  if (hasErrors && !PreviewOnly) {
    if (v.iCopyErrors.load() == 0) {
      v.iCopyErrors = 1;
      TLogsStatistics::AddToCounter(*FSession, TIniStatistic::errors, 1);
    }
    // Folded in here, after the error was counted, so the queue's total
    // includes a run that a check refused.
    if (!FCopyJobStarted)
      FSession->QueueTotals().Errors += v.iCopyErrors.load();
    // Only a user's cancel is reported as one; a failed check has its own line.
    if (!FCopyJobStarted && FUserCancelled)
      TLogFunctions::AddProfileLogLine(
          RedTag() + QLatin1Char(' ') +
              FormatText(BalloonHints()->ErrorProfileNotStarted, {HtmlEscape(name)}),
          lkError, *FSession, -1, false, false);
  }

  // Saved once every line of the run is written: a refused run's reason
  // and its error are in the figures too.
  if (!PreviewOnly && FProfile.StatisticsEnabled)
    TGenFunctions::SaveStatistics(*FSession);

  if (!PreviewOnly) {
    if (hasErrors)
      FLive.SetExecutedErrorCount(FLive.ExecutedErrorCount() + 1);
    FLive.SetExecutedCount(FLive.ExecutedCount() + 1);
    FLive.ExecutedCountSession += 1;
  }
  DebugFinal(QStringLiteral("calculating next profile run"));
  if (!PreviewOnly && SetLastRun) {
    FLive.SetLastRun(FRunStartTime != 0 ? FRunStartTime : Clock::Now());
    if (!ProgramExiting.load())
      RunHelpers::ScheduleNextRun(FLive);
  }

  DebugFinal(QStringLiteral("finishing stuff"));
  if (!PreviewOnly && FProfile.ParamShowResultsOnProfileFinish) {
    TQueueTotals &queue = FSession->QueueTotals();
    TFinalMessageState &state = queue.FinalMessage;
    if (hasErrors && v.iCopyErrors.load() > 0)
      state.FailedProfiles += QLatin1Char('|') + name;
    state.CopiedCount += std::max<qint64>(0, queue.Copied.load() - FQueueCopiedAtStart);
    state.ErrorCount += std::max<qint64>(0, queue.Errors.load() - FQueueErrorsAtStart);
  }
  if (!FSession->StopRequested())
    TLogsSystem::WriteSystemLog(
        QString(GlobalVars::SysLogProfileRunFinished).arg(ProfileLogName(FProfile)));

  ProgressHandler().FinishProgress();
  NoProfileRunning = true;
  if (ActiveRunSession() == FSession.get())
    SetActiveRunSession(nullptr);
  TTaskBarUtils::RefreshOverlayIcon();

  if (!PreviewOnly && !ProgramExiting.load() && ProfileListExists() && !FProfile.GUID.isEmpty()) {
    const QString guid = FProfile.GUID;
    ProfileList().ForEachProfile([&](TProfileData *Other) {
      if (!Other->IsActive() ||
          Other->ProfileToRunAfterProfileFinalisationGUID().compare(guid, Qt::CaseInsensitive) != 0)
        return true;
      TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogProfileStartingProfile)
                                      .arg(ProfileLogName(FProfile), Other->ProfileName()));
      DebugFinal(QStringLiteral("starting profile ") + Other->ProfileName() +
                 QStringLiteral(" in a few seconds"));
      Other->SetNextRunInTheNextFewSeconds(0);
      return false;
    });
  }
  DebugFinal(QStringLiteral("finished"));
}
