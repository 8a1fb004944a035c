// The end of a run: the copy job's things taken down, the finishing step
// with the run's outcome (its after-programs, the profile's state, the lines
// and counts, the next run and the profiles chained to it) and the clean-up
// after it.
#include "engine/run_profile.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/progress_handler.h"
#include "engine/run_before_after.h"
#include "engine/run_helpers.h"
#include "engine/run_in_progress.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/run_temp_names.h"
#include "engine/statistics.h"
#include "engine/taskbar_utils.h"
#include "language/balloon_hints.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
// by path: the run's own temporary file and folder
#include "shared/by_path.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/profile_tree_utils.h"
#include "store/program_settings.h"

#include <QDir>

#include <algorithm>

void TProfileRun::ProcessingDone() {
  if (FProfile.SaveReportToDiskEnabled)
    TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                         GeneralStrings()->ReportSaved,
                                     lkInformation, *FSession);
  DebugFinal(QStringLiteral("cleaning up UI"));
  if (FProgressTimers)
    StopProgressDisplay();
  if (FMemoryGuard)
    StopMemoryGuard();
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
  if (error == ppeNone && !PreviewOnly)
    StartAfterPrograms(dataProcessed);
  const bool hasErrors = v.iCopyErrors.load() >= 1 ||
                         (error != ppeNone && error != ppeProfileCancelledOnReallyWantDialog);
  RestoreProfileState(hasErrors);

  v.iProgressType = ptNoProgress;
  ProgressHandler().SetProgressType(ptNoProgress);

  // A run that got no thread says so in its own line, not as a run that
  // found nothing to do.
  if (!FSession->CancelledWhenAsking && !FSession->PreviewCancelled && !FThreadRefused)
    LogOutcome(error, PreviewOnly, dataProcessed);

  DebugFinal(QStringLiteral("save profile log"));
  if (hasErrors && !PreviewOnly)
    CountRunErrors(name);

  // Saved once every line of the run is written: a refused run's reason
  // and its error are in the figures too.
  if (!PreviewOnly && FProfile.StatisticsEnabled)
    TGenFunctions::SaveStatistics(*FSession);

  if (!PreviewOnly)
    CountExecution(hasErrors);
  DebugFinal(QStringLiteral("calculating next profile run"));
  if (!PreviewOnly && SetLastRun)
    SetLastRunAndScheduleNext();

  DebugFinal(QStringLiteral("finishing stuff"));
  if (!PreviewOnly && FProfile.ParamShowResultsOnProfileFinish)
    AddToFinalMessage(hasErrors, name);
  // The system log ends each run it told of the start of: with its end, or
  // where the run's own question or preview cancelled it, with that (a stop
  // of the run or the queue says so itself).
  if (FRunStartTime != 0) {
    if (!FSession->StopRequested())
      TLogsSystem::WriteSystemLog(
          QString(GlobalVars::SysLogProfileRunFinished).arg(ProfileLogName(FProfile)));
    else if (FSession->CancelledWhenAsking || FSession->PreviewCancelled)
      TLogsSystem::WriteSystemLog(
          QString(GlobalVars::SysLogProfileRunCancelled).arg(ProfileLogName(FProfile)));
  }

  ReleaseActiveRun();

  // A profile that is gone starts none of the profiles chained to it.
  if (!PreviewOnly && !ProgramExiting.load() && ProfileListExists() && !FProfile.GUID.isEmpty() &&
      error != ppeProfileNotExisting)
    StartChainedProfiles();
  DebugFinal(QStringLiteral("finished"));
}

void TProfileRun::StartAfterPrograms(bool DataProcessed) {
  // The task gets its own copy of the list: the profile may be freed or
  // edited while the programs run.
  if (!TCopyProcessUtilsRunBeforeAfter::StartAfterWorker(TRunAppListCopy::From(FProfile),
                                                         DataProcessed)) {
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

void TProfileRun::RestoreProfileState(bool HasErrors) {
  const TCopyProcessVars &v = FSession->Progress();
  // A failed check or a cancel before the copy job leaves the state the
  // profile had before the run.
  if (FStateSaved) {
    if (FCopyJobStarted && HasErrors && FLive.ProfileState() != psPathInvalid)
      FLive.SetProfileState(psError);
    else if (!FCopyJobStarted || v.iCopyErrors.load() != 0)
      FLive.SetProfileState(FLive.ProfileStateTemp);
    else
      FLive.SetProfileState(psActive);
  }
}

void TProfileRun::LogOutcome(TProcessPreparingError RunError, bool PreviewOnly,
                             bool DataProcessed) {
  DebugFinal(QStringLiteral("show/log notification"));
  const TNotificationContent content = GetNotificationContent(
      RunError, FSession->Prepare, ProfileShownName(FProfile, NotificationIsAboutSource(RunError)),
      PreviewOnly || DataProcessed);
  if (!PreviewOnly && FSession->ShowNotifications && FWindows && !content.Text.isEmpty())
    FWindows->ShowBalloon(content);
  if (!content.Text.isEmpty()) {
    if (RunError != ppeNone)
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
  if (RunError == ppeCanNotWriteToSourceOrDest)
    TLogFunctions::AddProfileLogLine(RedTag() + QLatin1Char(' ') +
                                         FormatText(BalloonHints()->ErrorNetworkDriveAdvice,
                                                    {QString(DiffVariables::ProductTitle)}),
                                     lkError, *FSession, -1, false, false);
}

void TProfileRun::CountRunErrors(const QString &Name) {
  TCopyProcessVars &v = FSession->Progress();
  // Only a user's cancel is reported as one; a failed check has its own
  // line. The line counts as the run's error, as every error line does.
  if (!FCopyJobStarted && FUserCancelled)
    TLogFunctions::AddProfileLogLine(
        RedTag() + QLatin1Char(' ') +
            FormatText(BalloonHints()->ErrorProfileNotStarted, {HtmlEscape(Name)}),
        lkError, *FSession, -1, false, false);
  if (v.iCopyErrors.load() == 0) {
    v.iCopyErrors = 1;
    TLogsStatistics::AddToCounter(*FSession, TIniStatistic::errors, 1);
  }
  // Folded in here, after the error was counted, so the queue's total
  // includes a run that a check refused.
  if (!FCopyJobStarted)
    FSession->QueueTotals().Errors += v.iCopyErrors.load();
}

void TProfileRun::CountExecution(bool HasErrors) {
  if (HasErrors)
    FLive.SetExecutedErrorCount(FLive.ExecutedErrorCount() + 1);
  FLive.SetExecutedCount(FLive.ExecutedCount() + 1);
  FLive.ExecutedCountSession += 1;
}

void TProfileRun::SetLastRunAndScheduleNext() {
  FLive.SetLastRun(FRunStartTime != 0 ? FRunStartTime : Clock::Now());
  if (!ProgramExiting.load())
    RunHelpers::ScheduleNextRun(FLive);
}

void TProfileRun::AddToFinalMessage(bool HasErrors, const QString &Name) {
  const TCopyProcessVars &v = FSession->Progress();
  TQueueTotals &queue = FSession->QueueTotals();
  TFinalMessageState &state = queue.FinalMessage;
  if (HasErrors && v.iCopyErrors.load() > 0)
    state.FailedProfiles += QLatin1Char('|') + Name;
  state.CopiedCount += std::max<qint64>(0, queue.Copied.load() - FQueueCopiedAtStart);
  state.ErrorCount += std::max<qint64>(0, queue.Errors.load() - FQueueErrorsAtStart);
}

void TProfileRun::ReleaseActiveRun() {
  ProgressHandler().FinishProgress();
  NoProfileRunning = true;
  if (ActiveRunSession() == FSession.get())
    SetActiveRunSession(nullptr);
  TTaskBarUtils::RefreshOverlayIcon();
}

void TProfileRun::StartChainedProfiles() {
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
