// One profile run from "run this profile" to its last notification, as a
// state machine on the main thread: the checks and the questions run there
// (they are cheap, and the questions are windows), the before-programs, the
// listing and planning and the copy job run on workers, and each of them
// comes back as a queued call. The main thread never waits on a worker and
// never pumps a nested event loop for a run; while a run is under way the
// queue's flags keep a second one from starting.
//
// Every run ends in exactly one finishing step. The run owns its session
// (run_session.h): the copy of its profile, its checks' outcome and its
// plan; the list's profile only receives what the run reports back. The main
// program's run queue (src/app/run_queue.h) with its runner is the one way
// a profile runs; it opens and closes exactly one run-log block around every
// run, whichever path ends it.
#pragma once

#include "engine/memory_guard.h"
#include "engine/run_notifications.h"
#include "engine/run_options.h"
#include "engine/run_records.h"
#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class TCopyProcessThread;
class TProfileData;
class TProgressTimers;
class TRunLogLines;
class TRunSession;
struct TQueueTotals;
struct TRunPlanResult;

// The preparation is idle (no run is being prepared).
extern std::atomic<bool> PreparationIdle;
// No profile is being run.
extern std::atomic<bool> NoProfileRunning;

// The windows a run asks; the main program installs its own, tests install
// recording fakes, and a headless run has none (every question then takes
// its default answer and nothing is shown).
class IRunWindows {
public:
  virtual ~IRunWindows() = default;
  // "Do you really want to run ...", asked without waiting for the answer:
  // Answer gets Yes (true) or No and the question's show-again state (AskAgain
  // to begin with), on the main thread, once the question was answered or
  // its countdown ran out; windows that answer at once call it before they
  // return. The question belongs to Context: once Context has gone, or the
  // question was withdrawn, it never answers.
  virtual void AskRunConfirmation(const QString &Text, bool AskAgain, QObject *Context,
                                  std::function<void(bool Yes, bool AskAgain)> Answer) = 0;
  // Takes back Context's question, unanswered, and its wait of
  // WhenWindowsMayShow, which then never calls (its run was stopped).
  virtual void WithdrawRunWindows(QObject *Context) { (void)Context; }
  // Calls Then once the run's own windows (the count question, the preview)
  // may be shown: at once, or once the window the user works in has closed;
  // never once Context has gone.
  virtual void WhenWindowsMayShow(QObject *Context, std::function<void()> Then) {
    (void)Context;
    Then();
  }
  // The count question, asked as the run's question is asked (without
  // waiting; beside the window the user works in): Answer gets 0 Yes
  // (preview), 1 No (no preview), 2 Cancel, other no answer, on the main
  // thread; windows that answer at once call it before they return. A dry
  // run offers Yes and Cancel only. Once Context has gone, or the question
  // was withdrawn, it never answers.
  virtual void AskFileCount(const QString &Text, bool DryRun, QObject *Context,
                            std::function<void(int Answer)> Answer) = 0;
  // The preview of Session's plan, modal: 1 for OK. DontShowAgain is the
  // preview's check box (hidden in a dry run).
  virtual int ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) = 0;
  virtual void ShowBalloon(const TNotificationContent &Content) = 0;
  // The information dialogue after a queue with errors.
  virtual void ShowFinalMessage(const QString &Text) = 0;
  virtual IMemoryLowWindow *MemoryLowWindow() = 0;
};

// The preview's answer when nobody can see it (no display, or a run whose
// program ends by itself): its default button, OK when the preview would
// enable it (it lists actions and the destination has room for them), else
// Cancel. 1 for OK, 2 for Cancel; the caption and the answer go to the
// standard error output.
int UnattendedPreviewAnswer(const TRunSession &Session);

// The count above which the count question is asked.
inline constexpr qint64 FileCountDialogThreshold = 10000;
// The byte total above which the memory guard watches a run.
inline constexpr qint64 MemoryGuardMinimumBytes = 104857599;
// Whether a run of Bytes starts the memory guard.
bool MemoryGuardWanted(const TProfileData &Profile, qint64 Bytes);
// The list file of the save-file-list mode: a path without a folder lies in
// the settings folder.
QString FileListPath(const QString &SettingsFolder, const QString &Path);
// One line of the list file for a planned entry ("" for none).
QString FileListLine(const TProfileData &Profile, const TFileEntry_CopyProcess &Entry);

class TProfileRun : public QObject {
  Q_OBJECT
public:
  // LogLines, QueueTotals: the run-log lines and the totals of the queue's
  // pass the run belongs to (none: the run keeps its own in its session).
  TProfileRun(TProfileData &Profile, bool PreviewOnly, bool StartedManually, IRunWindows *Windows,
              std::shared_ptr<TRunLogLines> LogLines = nullptr, TQueueTotals *QueueTotals = nullptr,
              QObject *Parent = nullptr);
  ~TProfileRun() override;

  // The options of the request that asked for the run, on its copy of the
  // profile only; before Start.
  void SetRunOptions(const TRunOptions &Options);
  // Runs the checks and starts the first worker; the end is runFinished().
  void Start();
  // The run was stopped: the question it waits on (before the run, or the
  // count question), or its wait for the window the user works in, is taken
  // back, and the run goes on to its end.
  void StopWaiting();
  // The run waits for the answer to its question.
  bool Asking() const { return FAsking; }
  // Its profile left the profile list while the run waited for the answer
  // (another program removed it from the profile file): the question goes
  // and the run ends at once, as a run of a profile that does not exist,
  // having done nothing. Nothing when the run does not wait for its answer.
  void ProfileRemoved();

  // The run's own state (made with the run); shared with those that need
  // it after the run is gone.
  TRunSession &Session() const { return *FSession; }
  const std::shared_ptr<TRunSession> &SharedSession() const { return FSession; }

  // The queue's names (the confirmation names them all).
  QStringList QueuedProfileNames;

  // What the finished run left (for the queue and tests).
  TProcessPreparingError Error() const { return FError; }
  bool CopyJobStarted() const { return FCopyJobStarted; }
  bool Finished() const { return FFinished; }
  int FinishCalls() const { return FFinishCalls; }
  // Test hook: called on the main thread once the copy thread runs.
  std::function<void()> OnCopyThreadStarted;
  // Test hook: called on the planning worker before it lists anything.
  std::function<void()> OnPlanningStarted;
  // Test hook: the memory guard's reading for this run.
  std::function<TMemoryReading()> MemoryReading;
  // Test hook: the progress timers' clock in milliseconds (a steady clock
  // when unset).
  std::function<qint64()> ProgressClock;
  // The progress display's timers while the copy job runs (none otherwise).
  TProgressTimers *ProgressTimers() const { return FProgressTimers.get(); }

signals:
  void runFinished();

private:
  // The "[Error]" tag of the run's error lines.
  static QString RedTag();
  void Debug(const QString &Text) const;
  void DebugFinal(const QString &Text) const;
  // What the run shows and asks, by its copy of the profile.
  void TakeRunChoices();
  // The run's paths on its copy, and their first checks.
  void SetRunPaths();
  void CheckPathObligations();
  // Asks the question before the run when the profile wants it; the run
  // goes on in ChecksAfterConfirmation, at once or with the answer.
  void AskRunConfirmation();
  void RunConfirmed(bool Yes, bool AskAgain);
  void ChecksAfterConfirmation();
  // After the plan: the count question where the preview would show, then
  // the preview's wait for the window the user works in, then
  // DataPartWindows.
  void FileCountAnswered(int Answer);
  void WindowsAfterFileCount();
  bool PreviewWanted() const;
  void DataPartWindows();
  void CheckSourceAndDrives();
  void RunBeforePrograms();
  void StartDataPart();
  void DataPartDone(const TRunPlanResult &Plan);
  void PrepareRun();
  bool SaveFileList();
  // The memory guard of a large run, started before the copy thread and
  // stopped after it.
  void StartMemoryGuard();
  void StopMemoryGuard();
  void StartCopyThread();
  // The progress display of the copy job: prepared and its timers started
  // before the copy thread, taken down after it.
  void StartProgressDisplay();
  void StopProgressDisplay();
  // The source's snapshot around the copy job, when the profile asks for it.
  void StartSnapshot();
  void FinishSnapshot();
  void ProcessingDone();
  void StepA(bool PreviewOnly);
  void End();
  void FinishProfile(bool SetLastRun, bool PreviewOnly);
  // The steps of FinishProfile, in their order.
  void StartAfterPrograms(bool DataProcessed);
  void RestoreProfileState(bool HasErrors);
  // The run's notification: the balloon and its line in the log.
  void LogOutcome(TProcessPreparingError RunError, bool PreviewOnly, bool DataProcessed);
  void CountRunErrors(const QString &Name);
  void CountExecution(bool HasErrors);
  void SetLastRunAndScheduleNext();
  void AddToFinalMessage(bool HasErrors, const QString &Name);
  // The progress display and the windows let go of the run.
  void ReleaseActiveRun();
  // The profiles that run after this one are due in a few seconds.
  void StartChainedProfiles();
  bool HasError() const;
  void StartSteps();
  // The system gave no thread for the run's work: its error line, and the
  // end of a run whose work never began.
  void ThreadRefusedLine();
  void EndWithoutThread();
  // Runs a step; an exception ends the run through its finishing step.
  void Guarded(const std::function<void()> &Step);
  void Abort(const QString &Message);

  // Shared with the task on a worker that reads it (listing and planning).
  std::shared_ptr<TRunSession> FSession;
  // The list's profile (state, counts, last run, the user's answers).
  TProfileData &FLive;
  // The run's copy (everything the run reads).
  TProfileData &FProfile;
  bool FPreviewOnly;
  bool FStartedManually;
  IRunWindows *FWindows;
  bool FShowPreview = false;
  bool FAskFirst = false;
  bool FAsking = false;
  bool FWaitingForWindows = false;
  bool FAskingFileCount = false;
  // The profiles the question named.
  QStringList FAskedNames;
  bool FCopyJobStarted = false;
  // The queue's totals when this run started: the final message takes what
  // this run added to them.
  qint64 FQueueCopiedAtStart = 0;
  qint64 FQueueErrorsAtStart = 0;
  bool FSnapshotOpen = false;
  bool FStateSaved = false;
  // The line that the versions are off for the backup folder's drive name
  // was written (the checks run again after the question).
  bool FVersionsOffNoted = false;
  bool FUserCancelled = false;
  bool FThreadRefused = false;
  bool FFinished = false;
  int FFinishCalls = 0;
  TDateTime FRunStartTime = 0;
  TProcessPreparingError FError = ppeNone;
  std::unique_ptr<TCopyProcessThread> FCopyThread;
  std::unique_ptr<TMemoryGuard> FMemoryGuard;
  std::unique_ptr<TProgressTimers> FProgressTimers;
};
