// The run queue's runner on top of the engine's profile run.
#include "app/profile_runner.h"

#include "engine/copy_process_vars.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_profile.h"
#include "engine/run_session.h"
#include "shared/thread_string_list.h"
#include "store/profile_list.h"

namespace {

// The preview of an unattended dry run; every question takes its default
// answer and nothing else is shown.
class TPreviewOnlyWindows : public IRunWindows {
public:
  explicit TPreviewOnlyWindows(IRunWindows *&Windows) : FWindows(Windows) {}
  bool ConfirmRun(const QString &, bool &) override { return true; }
  int AskFileCount(const QString &, bool) override { return 3; }
  int ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) override {
    return FWindows ? FWindows->ShowPreview(Session, DryRun, DontShowAgain) : 1;
  }
  void ShowBalloon(const TNotificationContent &) override {}
  void ShowFinalMessage(const QString &) override {}
  IMemoryLowWindow *MemoryLowWindow() override { return nullptr; }

private:
  IRunWindows *&FWindows;
};

} // namespace

TEngineProfileRunner::TEngineProfileRunner(IRunWindows *Windows, QObject *Parent)
    : QObject(Parent), FWindows(Windows),
      FPreviewOnly(std::make_unique<TPreviewOnlyWindows>(FWindows)) {}

TEngineProfileRunner::~TEngineProfileRunner() = default;

IRunWindows *TEngineProfileRunner::WindowsFor(const TProfileData &Profile) const {
  // A run that closes the program afterwards is unattended: a question
  // would keep the program open with nobody to answer it.
  if (Profile.UseTemporaryPassedParameters &&
      (Profile.ParamNoShowPreview || Profile.ParamExitProgram))
    return nullptr;
  return FWindows;
}

void TEngineProfileRunner::BeginProfileLog(TProfileData &Profile) {
  TLogFunctions::BeginProfileLog(Profile, &RunLogLines());
}

void TEngineProfileRunner::RunProfile(TProfileData &Profile, bool PreviewOnly, bool StartedManually,
                                      const QStringList &Queued, std::function<void()> Done) {
  if (Profile.UseTemporaryPassedParameters && Profile.ParamExitProgram)
    FPassUnattended = true;
  IRunWindows *windows = WindowsFor(Profile);
  if (!windows && PreviewOnly && FWindows)
    windows = FPreviewOnly.get();
  FRun = std::make_unique<TProfileRun>(Profile, PreviewOnly, StartedManually, windows);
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
  FRun.reset();
  // A command line's options belong to its one run.
  if (ProfileListExists())
    if (TProfileData *profile = ProfileList().ProfileDataByGUID(GUID))
      if (profile->UseTemporaryPassedParameters)
        profile->ResetTemporaryParameters();
  Done();
}

void TEngineProfileRunner::EndProfileLog(TProfileData &Profile) {
  TLogFunctions::EndProfileLog(Profile, &RunLogLines());
}

void TEngineProfileRunner::SaveRunLogLines() {
  TLogFunctions::SaveProfileLog(RunLogLines());
  RunLogLines().Clear();
}

void TEngineProfileRunner::ShowFinalMessage() {
  // The program closes after an unattended pass: its totals go to the
  // debug log only.
  ::ShowFinalMessage(FPassUnattended ? nullptr : FWindows);
  FPassUnattended = false;
  // The next pass counts its own errors.
  CopyProcessVars().resetCopyErrorCnt();
}

void TEngineProfileRunner::ProfileCancelled(TProfileData &Profile) {
  if (FRun)
    FRun->Session().SetError(ppeProfileCancelled);
  RunHelpers::LogProfileCancelled(Profile);
}

void TEngineProfileRunner::AddProfileLogLine(int Kind, const QString &Line) {
  TLogFunctions::AddProfileLogLine(Line, static_cast<quint8>(Kind), &RunLogLines());
}
