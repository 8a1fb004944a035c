// The run queue's runner on top of the engine's profile run.
#include "app/profile_runner.h"

#include "engine/copy_process_vars.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_planning.h"
#include "engine/run_profile.h"
#include "engine/run_session.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/message_dialogs.h"
#include "language/preview_form_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "shared/logs.h"
#include "shared/strings_utils.h"
#include "startup/unattended.h"
#include "store/profile_data.h"

namespace {

// The preview of an unattended dry run; every question takes its default
// answer and nothing else is shown. ToRunLog: nobody would see the preview
// (the program ends after the run, or it has no display), so the plan goes
// to the run log instead.
class TPreviewOnlyWindows : public IRunWindows {
public:
  TPreviewOnlyWindows(IRunWindows *&Windows, bool ToRunLog)
      : FWindows(Windows), FToRunLog(ToRunLog) {}
  // A dry run asks nothing before it.
  void AskRunConfirmation(const QString &, bool AskAgain, QObject *,
                          std::function<void(bool, bool)> Answer) override {
    Answer(true, AskAgain);
  }
  void WithdrawRunWindows(QObject *Context) override {
    if (FWindows && !FToRunLog)
      FWindows->WithdrawRunWindows(Context);
  }
  void WhenWindowsMayShow(QObject *Context, std::function<void()> Then) override {
    if (FWindows && !FToRunLog)
      FWindows->WhenWindowsMayShow(Context, std::move(Then));
    else
      Then();
  }
  void AskFileCount(const QString &, bool, QObject *, std::function<void(int)> Answer) override {
    Answer(3);
  }
  int ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) override {
    if (FToRunLog) {
      LogDryRunPlan(Session);
      return 1;
    }
    return FWindows ? FWindows->ShowPreview(Session, DryRun, DontShowAgain) : 1;
  }
  void ShowBalloon(const TNotificationContent &) override {}
  void ShowFinalMessage(const QString &) override {}
  IMemoryLowWindow *MemoryLowWindow() override { return nullptr; }

private:
  IRunWindows *&FWindows;
  bool FToRunLog;
};

// How a finished run ended, for the exit status of "-runprofile ... -exit".
TRunOutcome OutcomeOf(const TProfileRun &Run) {
  const TCopyProcessVars &v = Run.Session().Progress();
  const TProcessPreparingError error = Run.Error();
  const bool cancelled = Run.Session().PreviewCancelled || Run.Session().CancelledWhenAsking ||
                         error == ppeProfileCancelled ||
                         error == ppeProfileCanelledOnFileCountDialog ||
                         error == ppeProfileCancelledOnReallyWantDialog;
  if (cancelled || (error != ppeNone && !Run.CopyJobStarted()))
    return TRunOutcome::NotRun;
  if (error != ppeNone || v.iCopyErrors.load() > 0)
    return TRunOutcome::Errors;
  return TRunOutcome::Succeeded;
}

} // namespace

void LogDryRunPlan(TRunSession &Session) {
  const TProfileData &profile = Session.Profile();
  const auto preview = PreviewFormStrings();
  const auto information = [&Session](const QString &Text) {
    TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') + Text,
                                     lkInformation, Session, -1, false, false);
  };
  information(HtmlEscape(PreviewCaption(profile.ProfileName())));
  information(HtmlEscape(preview->SourceLabel + QLatin1Char(' ') + profile.SourceDirectory() +
                         QStringLiteral("  -  ") + SourceSummaryText(Session.PlanCounts.Source)));
  information(HtmlEscape(preview->DestinationLabel + QLatin1Char(' ') +
                         profile.DestinationDirectory() + QStringLiteral("  -  ") +
                         DestinationSummaryText(Session.PlanCounts.Destination)));
  if (!Session.PreviewLines)
    return;
  for (const std::unique_ptr<TTreeData> &line : *Session.PreviewLines) {
    const QString source = line->sSourceDir + line->sSource;
    const QString destination = line->sDestinationDir + line->sDestination;
    QString text;
    switch (line->aPreviewEntryAction) {
    case peaSourceToDest:
      text =
          TLogFunctions::FileActionText(preview->LegendToDestination, source, destination, fdtNone);
      break;
    case peaDestToSource:
      text = TLogFunctions::FileActionText(preview->LegendToSource, destination, source, fdtNone);
      break;
    case peaDelete:
      text = TLogFunctions::ItemText(preview->LegendDeleted, line->sFileName);
      break;
    case peaNone:
      text = TLogFunctions::ItemText(preview->LegendIgnored, line->sFileName);
      break;
    }
    // The plan is what a dry run is for: it stays at every level but
    // "nothing", like the counts.
    TLogFunctions::AddProfileLogLine(text, lkInformation, Session, -1, false, false);
  }
}

TEngineProfileRunner::TEngineProfileRunner(IRunWindows *Windows, QObject *Parent)
    : QObject(Parent), FWindows(Windows),
      FPreviewOnly(std::make_unique<TPreviewOnlyWindows>(FWindows, false)),
      FDryRunToLog(std::make_unique<TPreviewOnlyWindows>(FWindows, true)) {}

TEngineProfileRunner::~TEngineProfileRunner() = default;

IRunWindows *TEngineProfileRunner::WindowsFor(const TRunOptions *Options) const {
  // A run that closes the program afterwards is unattended: a question
  // would keep the program open with nobody to answer it.
  if (Options && (Options->ParamNoShowPreview || Options->ParamExitProgram))
    return nullptr;
  return FWindows;
}

void TEngineProfileRunner::BeginProfileLog(TProfileData &Profile) {
  // A pass answers for the logs it writes: what failed before it was named
  // in the system log then.
  if (FPassRuns.isEmpty())
    TLogWriteFailures::Take();
  if (!FPassRuns.contains(Profile.GUID))
    FPassRuns << Profile.GUID;
  TLogFunctions::BeginProfileLog(Profile, FLogLines.get());
}

void TEngineProfileRunner::RunProfile(TProfileData &Profile, bool PreviewOnly, bool StartedManually,
                                      const TRunOptions *Options, const QStringList &Queued,
                                      TQueueTotals &Totals, std::function<void()> Done) {
  const bool exitAfter = Options && Options->ParamExitProgram;
  if (exitAfter)
    FPassUnattended = true;
  if (Options)
    FPassFromCommandLine = true;
  IRunWindows *windows = WindowsFor(Options);
  // A dry run that nobody could look at, because the program ends after it
  // or has no display, writes its plan to the run log and ends.
  if (PreviewOnly && (RunsWithoutDisplay() || exitAfter))
    windows = FDryRunToLog.get();
  else if (!windows && PreviewOnly && FWindows)
    windows = FPreviewOnly.get();
  FRun = std::make_unique<TProfileRun>(Profile, PreviewOnly, StartedManually, windows, FLogLines,
                                       &Totals);
  // The request's options go on the run's copy only: the profile in the
  // list never holds them, so no other run takes or clears them.
  if (Options)
    FRun->SetRunOptions(*Options);
  FRun->QueuedProfileNames = Queued;
  const QString guid = Profile.GUID;
  // The end comes back as a queued call: the run object is never freed
  // while its own signal is on the stack.
  connect(FRun.get(), &TProfileRun::runFinished, this, [this, guid, Done = std::move(Done)] {
    QMetaObject::invokeMethod(
        this, [this, guid, Done] { RunEnded(guid, Done); }, Qt::QueuedConnection);
  });
  if (OnRunCreated)
    OnRunCreated(*FRun);
  FRun->Start();
}

void TEngineProfileRunner::RunEnded(const QString &GUID, const std::function<void()> &Done) {
  const TRunOutcome outcome = OutcomeOf(*FRun);
  // The block's summary comes from the run's figures once the queue closes it.
  FEndedSession = FRun->SharedSession();
  FRun.reset();
  if (OnRunEnded)
    OnRunEnded(GUID, outcome);
  Done();
}

void TEngineProfileRunner::EndProfileLog(TProfileData &Profile, TQueueTotals &Totals) {
  static const TCopyProcessVars noRun;
  TLogFunctions::EndProfileLog(
      Profile, FLogLines.get(), Totals, FEndedSession ? FEndedSession->Progress() : noRun,
      FEndedSession ? FEndedSession->StopRequested() : IsStopRequested(nullptr));
  FEndedSession.reset();
}

void TEngineProfileRunner::SaveRunLogLines() {
  TLogFunctions::SaveProfileLog(*FLogLines);
  FLogLines->Clear();
  // A log of the pass that could not be written (the run log, the
  // exceptions log: a full disk) was named in the system log where that
  // could still be written, a file that could not be saved (the statistics
  // a run ends with) in the exceptions log; the caller of a command line
  // hears of each on the error output, and the pass's runs count as runs
  // with errors.
  const bool failed =
      FPassFromCommandLine ? ReportUnwrittenFiles() : !TLogWriteFailures::Take().empty();
  if (failed && OnRunEnded)
    for (const QString &guid : FPassRuns)
      OnRunEnded(guid, TRunOutcome::Errors);
  FPassRuns.clear();
  FPassFromCommandLine = false;
}

void TEngineProfileRunner::ShowFinalMessage(TQueueTotals &Totals) {
  // The program closes after an unattended pass: its totals go to the
  // debug log only.
  ::ShowFinalMessage(FPassUnattended ? nullptr : FWindows, Totals.FinalMessage);
  FPassUnattended = false;
  // The next pass counts its own errors; a report mail that waits for
  // later profiles keeps this pass's totals.
  TLogFunctions::CarryMailReportTotals(Totals);
  Totals.Reset();
  // A question answered in this pass lets nothing run in the next.
  Totals.Confirmed.clear();
}

void TEngineProfileRunner::ProfileCancelled(TProfileData &) {
  // The queue asks only while the run is under way.
  if (!FRun)
    return;
  FRun->Session().SetError(ppeProfileCancelled);
  RunHelpers::LogProfileCancelled(FRun->Session());
  // A run that waits for the user (its question, the window the user works
  // in) ends now instead of with the answer.
  FRun->StopWaiting();
}

bool TEngineProfileRunner::RunAwaitsAnswer() const {
  return FRun && FRun->Asking();
}

void TEngineProfileRunner::RunProfileRemoved() {
  if (FRun)
    FRun->ProfileRemoved();
}

void TEngineProfileRunner::StopRun() {
  if (FRun)
    FRun->Session().RequestStop();
}

bool TEngineProfileRunner::RunStopRequested() const {
  return FRun && FRun->Session().StopRequested();
}

void TEngineProfileRunner::AddProfileLogLine(int Kind, const QString &Line) {
  // A line while a run is under way is one of that run (a pause's note
  // counts as its note); otherwise one of the pass.
  if (FRun)
    TLogFunctions::AddProfileLogLine(Line, static_cast<quint8>(Kind), FRun->Session());
  else
    TLogFunctions::AddProfileLogLine(Line, static_cast<quint8>(Kind), FLogLines.get());
}
