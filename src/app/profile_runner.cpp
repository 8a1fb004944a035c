// The run queue's runner on top of the engine's profile run.
#include "app/profile_runner.h"

#include "engine/copy_process_vars.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_profile.h"
#include "engine/run_records.h"
#include "shared/thread_string_list.h"
#include "store/profile_list.h"

TEngineProfileRunner::TEngineProfileRunner(IRunWindows *Windows, QObject *Parent)
    : QObject(Parent), FWindows(Windows) {}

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
                                      std::function<void()> Done) {
  if (Profile.UseTemporaryPassedParameters && Profile.ParamExitProgram)
    FPassUnattended = true;
  FRun = std::make_unique<TProfileRun>(Profile, PreviewOnly, StartedManually, WindowsFor(Profile));
  const QString guid = Profile.GUID;
  // The end comes back as a queued call: the run object is never freed
  // while its own signal is on the stack.
  connect(FRun.get(), &TProfileRun::runFinished, this, [this, guid, Done = std::move(Done)] {
    QMetaObject::invokeMethod(
        this, [this, guid, Done] { RunEnded(guid, Done); }, Qt::QueuedConnection);
  });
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

void TEngineProfileRunner::CorrectCopyCount() {
  TCopyProcessVars &v = CopyProcessVars();
  const qint64 corrected = v.iCopyCnt.load() - v.iCopyErrors.load();
  if (corrected > 0)
    v.iCopyCnt = corrected;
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
  TCopyProcessUtilsPrepare::SetPreparingError(ppeProfileCancelled);
  RunHelpers::LogProfileCancelled(Profile);
}

void TEngineProfileRunner::AddProfileLogLine(int Kind, const QString &Line) {
  TLogFunctions::AddProfileLogLine(Line, static_cast<quint8>(Kind), &RunLogLines());
}
