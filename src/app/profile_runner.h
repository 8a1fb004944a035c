// The run queue's engine side: each queued profile runs as one engine run,
// its run-log block opened before and closed after it, and the collected
// lines saved once the queue is done.
//
// A run requested with "-nopreview" or "-exit" from a command line runs
// without any window: no question, no preview, no balloon; a pass with an
// "-exit" run also ends without the final message, as nobody is there to
// close it. A dry run is the exception: its preview is all it is for, so it
// shows the preview (and only that) after "-nopreview"; after "-exit", or
// without a display, nobody would see it, and its plan (the counts and each
// planned action) goes to the run log instead. Other runs get the program's
// run windows, when it installed any.
#pragma once

#include "app/run_queue.h"
#include "app/run_requests.h"
#include "engine/run_log.h"

#include <QObject>
#include <QPointer>

#include <memory>

class IRunWindows;
class TProfileRun;
class TRunSession;

// The plan of a dry run in the run log: the preview's caption, both sides'
// counts and one line per planned action.
void LogDryRunPlan(TRunSession &Session);

class TEngineProfileRunner : public QObject, public IProfileRunner {
  Q_OBJECT
public:
  explicit TEngineProfileRunner(IRunWindows *Windows = nullptr, QObject *Parent = nullptr);
  ~TEngineProfileRunner() override;

  void SetWindows(IRunWindows *Windows) { FWindows = Windows; }
  // The windows a run with a request's Options (nullptr: none) may show
  // (nullptr: none).
  IRunWindows *WindowsFor(const TRunOptions *Options) const;

  void BeginProfileLog(TProfileData &Profile) override;
  void RunProfile(TProfileData &Profile, bool PreviewOnly, bool StartedManually,
                  const TRunOptions *Options, const QStringList &Queued, TQueueTotals &Totals,
                  std::function<void()> Done) override;
  void EndProfileLog(TProfileData &Profile, TQueueTotals &Totals) override;
  void SaveRunLogLines() override;
  void ShowFinalMessage(TQueueTotals &Totals) override;
  void ProfileCancelled(TProfileData &Profile) override;
  void StopRun() override;
  bool RunStopRequested() const override;
  void AddProfileLogLine(int Kind, const QString &Line) override;

  // The run under way waits for the answer to its question: nothing of it
  // has happened yet.
  bool RunAwaitsAnswer() const;
  // The profile of the run that awaits its answer left the profile list:
  // the run ends at once, having done nothing (TProfileRun::ProfileRemoved).
  void RunProfileRemoved();

  // Test hook: called with each run before it starts.
  std::function<void(TProfileRun &)> OnRunCreated;
  // Called on the main thread when a run has ended, with its profile's GUID.
  std::function<void(const QString &GUID, TRunOutcome Outcome)> OnRunEnded;

private:
  void RunEnded(const QString &GUID, const std::function<void()> &Done);

  IRunWindows *FWindows = nullptr;
  // The preview alone, for the dry runs that get no other window.
  std::unique_ptr<IRunWindows> FPreviewOnly;
  // The dry runs nobody could look at: their plan goes to the run log.
  std::unique_ptr<IRunWindows> FDryRunToLog;
  // A run of the current pass closes the program afterwards.
  bool FPassUnattended = false;
  // A run of the current pass came from a command line (its caller reads
  // the error output), and the profiles the pass ran.
  bool FPassFromCommandLine = false;
  QStringList FPassRuns;
  // The run-log lines of the current pass of the queue: each run writes its
  // block into them, and they are saved to the day's run log after the pass.
  // Each run's session shares them.
  std::shared_ptr<TRunLogLines> FLogLines = std::make_shared<TRunLogLines>();
  std::unique_ptr<TProfileRun> FRun;
  // The last run's session, until its block is closed with its figures.
  std::shared_ptr<TRunSession> FEndedSession;
};
