// The run queue: the one way profiles are run. Every request (menus, tray,
// watchers, folder changes, a connected drive, the command line, the run at
// program end) appends to one queue, and the queue works it off one profile
// at a time, in request order, never holding a profile twice.
//
// The main thread never waits for a run: the queue starts a run through the
// engine's runner and goes on when the runner reports its end. A request
// made while the queue runs therefore only appends and returns at once, and
// no caller (a watcher, the close sequence) ever sits beneath the runner.
// The program-wide flags the copy threads read (pause, cancel all, program
// end) are the atomics of shared/main_flags.h; the stop of one run is the
// run's own, set through the runner.
#pragma once

#include "app/run_requests.h"
#include "engine/run_session.h"
#include "shared/diff_enums_types.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class TProfileData;
class TProfileWatchList;

// Where a request comes from: a group command of the profile list, or
// anything else (a named request, the selected rows).
enum class TRunSender {
  Other,
  RunAllProfilesInGroup,
  RunAllScheduledProfilesInGroup,
  RunAllManualProfilesInGroup,
  CancelQueueButton
};

// What the queue needs of the engine for one profile. Engine V implements
// it; every call comes on the main thread.
class IProfileRunner {
public:
  virtual ~IProfileRunner() = default;
  // Opens the profile's block in the collected run-log lines.
  virtual void BeginProfileLog(TProfileData &Profile) = 0;
  // Starts the run. Options: those of the request that asked for this run
  // (none: it has none). Queued names the profiles of the queue from this
  // one on (the run's confirmation names them all); the run adds its counts
  // to Totals, the totals of the queue's pass. Done is called exactly once
  // on the main thread when the run has ended (it may be called before
  // RunProfile returns).
  virtual void RunProfile(TProfileData &Profile, bool PreviewOnly, bool StartedManually,
                          const TRunOptions *Options, const QStringList &Queued,
                          TQueueTotals &Totals, std::function<void()> Done) = 0;
  // Closes the profile's block; after the queue's last profile the report
  // mail goes with Totals.
  virtual void EndProfileLog(TProfileData &Profile, TQueueTotals &Totals) = 0;
  // Saves the collected run-log lines to the day's run log and clears them.
  virtual void SaveRunLogLines() = 0;
  // The summary lines after the queue and, on errors, the final message;
  // the next pass counts anew (Totals reset).
  virtual void ShowFinalMessage(TQueueTotals &Totals) = 0;
  // The "cancelled" run-log line of the running profile and its cancelled
  // preparing error.
  virtual void ProfileCancelled(TProfileData &Profile) = 0;
  // Asks the running run to stop: its own stop, which the next run of the
  // queue never sees.
  virtual void StopRun() = 0;
  // The running run was asked to stop (false when none runs).
  virtual bool RunStopRequested() const = 0;
  // Adds a line of a kind (5 = advice) to the collected run-log lines.
  virtual void AddProfileLogLine(int Kind, const QString &Line) = 0;
};

// What the queue shows in the main window (buttons, progress states, the
// profile list's rows). Every member has a do-nothing default.
class IRunControlView {
public:
  virtual ~IRunControlView() = default;
  // The cancel-queue button and image: visible with more than one profile.
  virtual void SetCancelQueueVisible(bool) {}
  virtual void SetCancelQueueDisabledImage() {}
  // Pause buttons: the running copy is paused (resume image) or not.
  virtual void ShowCopyPaused(bool) {}
  // Stop pressed: progress displays show the error state, "Cancelling ...".
  virtual void ShowCancelling() {}
  virtual void SetPauseButtonState(bool) {}
  virtual void SetStopButtonState(bool) {}
  // The profile list's visible rows (the selected group tab) and its
  // selected visible rows, at most 250 each.
  virtual QVector<TProfileData *> VisibleProfiles() const { return {}; }
  virtual QVector<TProfileData *> SelectedProfiles() const { return {}; }
  virtual void CheckMenu() {}
  // Starts the close timer of the data module (exit after the queue).
  virtual void StartCloseTimer() {}
  // Profile leaves the profile list (a quick copy after its one run): the
  // window lets go of it before it is freed.
  virtual void ForgetProfile(TProfileData *) {}
  // A run of the queue started, or the pass ends with the run that ended
  // (the status bar names the running profile; afterwards the selection's
  // details show the last runs).
  virtual void RunStateChanged() {}
};

class TRunQueue : public QObject, public TProfileRunQueue {
  Q_OBJECT
public:
  explicit TRunQueue(QObject *Parent = nullptr);
  ~TRunQueue() override;

  void SetRunner(IProfileRunner *Runner) { FRunner = Runner; }
  void SetView(IRunControlView *View) { FView = View; }
  void SetWatchList(TProfileWatchList *Watches) { FWatches = Watches; }
  // Asked at the end of each pass: whether the program closes now (its own
  // command line has "exit", or a run request asked for it). Cancelled: the
  // pass was cancelled.
  void SetExitAfterQueue(std::function<bool(bool Cancelled)> Check) {
    FExitAfterQueue = std::move(Check);
  }

  // Queues the named profiles (or, without names, what the sender selects)
  // and starts the queue when it is idle. False when nothing was added.
  // Options: the request's, for each run it adds.
  bool profileStartCopy(TRunSender Sender, const QStringList &Names, bool PreviewOnly,
                        bool StartedManually, std::shared_ptr<const TRunOptions> Options = nullptr);
  bool profileStartCopy(const QStringList &Names, bool PreviewOnly, bool StartedManually,
                        std::shared_ptr<const TRunOptions> Options = nullptr) override {
    return profileStartCopy(TRunSender::Other, Names, PreviewOnly, StartedManually,
                            std::move(Options));
  }
  bool profileAddToQueue(TProfileData *Profile, TProfileExecutationType Type,
                         bool PreviewOnly = false, bool StartedManually = false,
                         std::shared_ptr<const TRunOptions> Options = nullptr);
  // A request for a profile that waits in the queue (not yet running) joins
  // that run: the run gets the request's options. False when the profile
  // does not wait there.
  bool JoinWaitingRun(const TProfileData *Profile, std::shared_ptr<const TRunOptions> Options);
  void profileRemoveFromQueue(TProfileData *Profile);
  // The profile being run left the profile list before its run began
  // (another program removed it while its question waited): the queue
  // holds it until that run has ended and its block is closed.
  void KeepCurrentProfile(std::unique_ptr<TProfileData> Profile);
  int profileQueueCount() const { return FEntries.size(); }
  bool profileIsQueued(const TProfileData *Profile) const;
  // The profile being run, or nullptr.
  TProfileData *CurrentProfile() const;
  // No profile waits behind the one being run or just run: the pass ends
  // with it.
  bool NothingQueuedBehindCurrent() const;

  void profilePauseResumeCopy() override;
  // Stops the running profile; WholeQueue also discards the waiting ones.
  void profileStopCopy(bool WholeQueue) override;
  bool CopyPaused() const override;
  bool QueueIdle() const override { return FRunnerIdle && FEntries.isEmpty(); }
  bool NoProfileRunning() const override { return !FRunActive; }
  bool QueueRunnerIdle() const { return FRunnerIdle; }
  // The running profile or the whole queue was asked to stop, and the stop
  // has not ended yet: new requests are refused meanwhile.
  bool StopPending() const;

  // Set while the jump list or the tray menu is rebuilt: requests are dropped.
  bool JumpListBusy = false;
  bool TrayMenuRebuilding = false;

signals:
  // A pass of the queue ended (finalisation done, runner idle).
  void QueueFinished();

private:
  struct Entry {
    QString GUID;
    QString Name;
    bool PreviewOnly = false;
    bool StartedManually = false;
    // The options of the request that asked for the run (none: no request
    // with options did).
    std::shared_ptr<const TRunOptions> Options;
  };
  TProfileData *Lookup(const Entry &E) const;
  void AddRequested(TRunSender Sender, const QStringList &Names, bool PreviewOnly,
                    bool StartedManually, const std::shared_ptr<const TRunOptions> &Options);
  void Work();
  void OnRunDone();
  void Finalise();
  void CleanUp();
  void RefreshCancelQueue();
  void Resume();

  IProfileRunner *FRunner = nullptr;
  IRunControlView *FView = nullptr;
  TProfileWatchList *FWatches = nullptr;
  std::function<bool(bool)> FExitAfterQueue;
  QVector<Entry> FEntries;
  bool FRunnerIdle = true;
  bool FRunActive = false; // the head entry's run was started and has not ended
  bool FHeadDone = false;  // the head entry's run ended; it waits to be taken off
  bool FWorking = false;   // Work is on the stack
  bool FCancelledPass = false;
  bool FFinishedPending = false;
  bool FRunEndUnannounced = false; // a run ended, the next has not started
  TProfileData *FCurrent = nullptr;
  QString FCurrentGUID;
  // The profile being run, once it left the list (KeepCurrentProfile).
  std::unique_ptr<TProfileData> FCurrentLeft;
  // What the runs of the current pass copied and failed (the report mail's
  // counts).
  TQueueTotals FTotals;
};
