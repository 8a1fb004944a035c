// The run queue with real profiles and a recording runner: one run at a
// time in request order, never a profile twice, the group commands, the
// cancel of the whole queue, pause and stop, and the close after the queue.
#include "runs_test_support.h"

#include <QRegularExpression>

namespace {

// Drives a real TRunQueue over profiles in the global list, with Runner in place of the copy
// engine. A request starts its first run inside the call; that run then stays in progress until
// the test calls Runner.Finish(), whose callback lets the queue close the run and start the next
// before it returns. The tests therefore step through a queue without threads or waiting, and
// compare the runner's recorded calls, the profile states and the global flags after a step. View
// supplies the rows for group commands and records what the queue tells the window.
class RunQueueTest : public RunsTestBase {
protected:
  class View : public IRunControlView {
  public:
    QVector<TProfileData *> Visible, Selected;
    QStringList Calls;
    QVector<TProfileData *> VisibleProfiles() const override { return Visible; }
    QVector<TProfileData *> SelectedProfiles() const override { return Selected; }
    // The parameter hides the list of the same name, so it is the flag that is logged. A bool goes
    // through arg() as a number, which gives "cancel queue visible 1" or "cancel queue visible 0".
    void SetCancelQueueVisible(bool Visible) override {
      Calls << QStringLiteral("cancel queue visible %1").arg(Visible);
    }
    void ShowCopyPaused(bool Paused) override { Calls << QStringLiteral("paused %1").arg(Paused); }
    void StartCloseTimer() override { Calls << "close timer"; }
    // The callback carries no argument, so the queue is asked at the moment of the call whether a
    // run has begun or the pass is over.
    void RunStateChanged() override {
      if (Queue)
        Calls << (Queue->NoProfileRunning() ? "pass ended" : "run started");
    }
    // Null unless a test sets it; until then RunStateChanged records nothing and leaves Calls to
    // the other notifications.
    const TRunQueue *Queue = nullptr;
  };
};

TEST_F(RunQueueTest, RequestsDuringARunAppendInOrderAndNoProfileTwice) {
  AddProfile("A");
  AddProfile("B");
  AddProfile("C");
  int finished = 0;
  QObject::connect(&Queue, &TRunQueue::QueueFinished, [&] { ++finished; });

  // The manual flag belongs to this request alone: A is recorded as "run A manually", while B,
  // asked for without it, later shows as plain "run B".
  EXPECT_TRUE(Queue.profileStartCopy({"A"}, false, true));
  EXPECT_TRUE(QueueRunning);
  EXPECT_FALSE(Queue.QueueRunnerIdle());
  // Later callers return at once; A is running and B waiting are not added again.
  EXPECT_TRUE(Queue.profileStartCopy({"B", "A"}, false, false));
  // The result says whether the request added something. {"B", "A"} above succeeds on B alone,
  // while this one adds nothing and returns false.
  EXPECT_FALSE(Queue.profileStartCopy({"b"}, false, false));
  EXPECT_TRUE(Queue.profileStartCopy({"C"}, true, false));
  // The running profile still counts: A in progress plus B and C waiting makes 3.
  EXPECT_EQ(Queue.profileQueueCount(), 3);
  EXPECT_EQ(ProfileList().FindProfile("B")->ProfileState(), psWaiting);
  // Profiles that join a running queue skip their confirmation question.
  EXPECT_FALSE(ProfileList().FindProfile("A")->ConfirmationDialogueTemporaryDisabled);
  EXPECT_TRUE(ProfileList().FindProfile("B")->ConfirmationDialogueTemporaryDisabled);
  EXPECT_EQ(Runner.Runs(), QStringList{"run A manually"});

  // Finish() ends A and, through its callback, has already started B when it returns.
  Runner.Finish();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run A manually", "run B"}));
  Runner.Finish();
  Runner.Finish();
  // The log of one profile is closed before the next one is begun. Saving the log and the final
  // message come once, after the last profile, and the preview flag given with C's request reaches
  // C's run and no other.
  EXPECT_EQ(Runner.Calls,
            (QStringList{"begin A", "run A manually", "end A", "begin B", "run B", "end B",
                         "begin C", "run C preview", "end C", "save log", "final message"}));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Queue.QueueIdle());
  EXPECT_FALSE(QueueRunning);
}

// With FinishAtOnce the runner calls Done before RunProfile returns, so the queue hears of the end
// while it is still starting that run. It has to cope with this 250 times in a row, all within the
// one request.
TEST_F(RunQueueTest, RunsThatEndAtOnceWorkOffALongQueue) {
  Runner.FinishAtOnce = true;
  QStringList names;
  for (int i = 0; i < 250; ++i) {
    names << QStringLiteral("P%1").arg(i);
    AddProfile(names.last());
  }
  EXPECT_TRUE(Queue.profileStartCopy(names, false, false));
  EXPECT_EQ(Runner.Runs().size(), 250);
  EXPECT_TRUE(Queue.QueueIdle());
}

TEST_F(RunQueueTest, ProfilesThatMustNotRunAreNotQueued) {
  TProfileData *inactive = AddProfile("Inactive");
  inactive->SetProfileState(psInactive);
  TProfileData *self = AddProfile("Self");
  // A GUID given after the chain was set (an import) makes the profile
  // chain to itself.
  const QString guid = NewProfileGUID();
  self->SetProfileToRunAfterProfileFinalisationGUID(guid);
  self->GUID = guid;
  AddProfile("Other");
  // Three reasons to refuse in one request: an inactive profile, one that would start itself again
  // after finishing, and a name not in the list. As none of them can be queued, the result is
  // false.
  EXPECT_FALSE(Queue.profileStartCopy({"Inactive", "Self", "Missing"}, false, false));
  EXPECT_TRUE(Runner.Runs().isEmpty());
  EXPECT_TRUE(Queue.QueueIdle());
}

TEST_F(RunQueueTest, GroupCommandsTakeTheirKindOfProfile) {
  View view;
  Queue.SetView(&view);
  // Runs end at once so that the queue is idle again before the next case; otherwise a later
  // command would append to a running queue.
  Runner.FinishAtOnce = true;
  TProfileData *manual = AddProfile("Manual");
  TProfileData *hourly = AddProfile("Hourly", imEveryHours, 2);
  TProfileData *changes = AddProfile("Changes", imFilesChange, 1);
  view.Visible = {manual, hourly, changes};
  view.Selected = {hourly};

  // The scheduled command takes the hourly and the files-change profile, thus those whose mode is
  // not manual, in row order. Other, given no names, falls back to the selected rows, here Hourly
  // alone.
  struct Case {
    TRunSender Sender;
    QStringList Runs;
  } cases[] = {
      {TRunSender::RunAllScheduledProfilesInGroup, {"run Hourly", "run Changes"}},
      {TRunSender::RunAllManualProfilesInGroup, {"run Manual"}},
      {TRunSender::RunAllProfilesInGroup, {"run Manual", "run Hourly", "run Changes"}},
      {TRunSender::Other, {"run Hourly"}},
  };
  for (const Case &c : cases) {
    Runner.Calls.clear();
    Queue.profileStartCopy(c.Sender, {}, false, false);
    EXPECT_EQ(Runner.Runs(), c.Runs) << int(c.Sender);
  }
  // Named requests do not depend on the rows the selected tab shows.
  view.Visible.clear();
  Runner.Calls.clear();
  Queue.profileStartCopy(TRunSender::Other, {"Manual"}, false, false);
  EXPECT_EQ(Runner.Runs(), QStringList{"run Manual"});
}

TEST_F(RunQueueTest, CancelAllStopsTheRunAndDiscardsTheWaiting) {
  View view;
  Queue.SetView(&view);
  AddProfile("A");
  TProfileData *b = AddProfile("B");
  TProfileData *c = AddProfile("C");
  // C is in error before it is queued, so the cancel must give back the state from before the
  // wait. Setting the discarded profiles to active would pass for B and lose C's error.
  c->SetProfileState(psError);
  Queue.profileStartCopy({"A", "B", "C"}, false, false);
  EXPECT_TRUE(view.Calls.contains("cancel queue visible 1"));

  // True cancels the whole queue, false stops the current profile alone. Either way the stop is a
  // request: A shows as stopped at once, but its run remains in progress until the runner reports
  // the end.
  Queue.profileStopCopy(true);
  EXPECT_TRUE(CancelAllRequested);
  EXPECT_TRUE(Runner.RunStopRequested());
  EXPECT_TRUE(Queue.StopPending());
  EXPECT_EQ(ProfileList().FindProfile("A")->ProfileState(), psStopped);
  // A second stop while the first is pending does nothing.
  Runner.Calls.clear();
  Queue.profileStopCopy(false);
  EXPECT_TRUE(Runner.Calls.isEmpty());
  // New requests are refused while the stop is pending.
  EXPECT_FALSE(Queue.profileStartCopy({"A"}, false, false));

  // The end of A completes the cancel: B and C are dropped without a run and the flags are
  // cleared. Runs() is empty because the calls were cleared above, after A had started.
  Runner.Finish();
  EXPECT_EQ(Runner.Runs(), QStringList{});
  EXPECT_TRUE(Queue.QueueIdle());
  EXPECT_EQ(b->ProfileState(), psActive);
  EXPECT_EQ(c->ProfileState(), psError);
  EXPECT_FALSE(CancelAllRequested);
  EXPECT_FALSE(Queue.StopPending());
  EXPECT_TRUE(LogText("logs/system/system.log").contains("All pending profiles cancelled"));

  // The queue works again afterwards.
  EXPECT_TRUE(Queue.profileStartCopy({"B"}, false, false));
  EXPECT_EQ(Runner.Runs(), QStringList{"run B"});
}

TEST_F(RunQueueTest, TheWindowHearsOfEachStartAndOfThePassEndingOnce) {
  // How the pass ends after A, with B and C waiting behind it.
  struct Case {
    const char *Name;
    std::function<void(TRunQueue &, TProfileData &B, TProfileData &C)> AfterStart;
    QStringList Heard;
  } cases[] = {
      {"every run ends",
       [](TRunQueue &, TProfileData &, TProfileData &) {},
       {"run started", "run started", "run started", "pass ended"}},
      {"the waiting are deleted",
       [](TRunQueue &, TProfileData &B, TProfileData &C) {
         ProfileList().Remove(&B);
         ProfileList().Remove(&C);
       },
       {"run started", "pass ended"}},
      {"the queue is cancelled",
       [](TRunQueue &Q, TProfileData &, TProfileData &) { Q.profileStopCopy(true); },
       {"run started", "pass ended"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    View view;
    view.Queue = &Queue;
    Queue.SetView(&view);
    AddProfile("A");
    TProfileData *b = AddProfile("B");
    TProfileData *cProfile = AddProfile("C");
    Queue.profileStartCopy({"A", "B", "C"}, false, false);
    c.AfterStart(Queue, *b, *cProfile);
    // Ends as many runs as there are, at most three: the first case needs all three passes, the
    // other two stop after A because nothing else starts. Finish() would fail the test if nothing
    // were pending.
    for (int run = 0; run < 3 && !Runner.Pending.empty(); ++run)
      Runner.Finish();
    ASSERT_TRUE(Queue.QueueIdle());
    // Drops the view's other notifications, such as the one for the cancel button, so that the
    // exact comparison covers starts and ends alone.
    view.Calls.removeIf([](const QString &Call) {
      return !Call.contains("run started") && !Call.contains("pass ended");
    });
    EXPECT_EQ(view.Calls, c.Heard);
    // The view lives for one pass of the loop, so the queue must let go of it before it is
    // destroyed.
    Queue.SetView(nullptr);
    // The next case adds the same names again. B and C may already be gone, hence the check for
    // null.
    for (const char *name : {"A", "B", "C"})
      if (TProfileData *p = ProfileList().FindProfile(name))
        ProfileList().Remove(p);
  }
}

TEST_F(RunQueueTest, StopDuringAPauseResumesSoTheCopyCanEnd) {
  View view;
  Queue.SetView(&view);
  TProfileData *a = AddProfile("A");
  AddProfile("B");
  Queue.profileStartCopy({"A", "B"}, false, false);
  a->SetProfileState(psRunning); // what the engine does when the copy starts

  Queue.profilePauseResumeCopy();
  EXPECT_TRUE(PauseRequested);
  EXPECT_TRUE(Queue.CopyPaused());
  EXPECT_EQ(a->ProfileState(), psPaused);
  EXPECT_TRUE(Runner.Calls.last().startsWith("line 5 "));
  EXPECT_TRUE(Runner.Calls.last().contains("Profile processing paused. Reason: paused by user"));

  // The pause has to be lifted along with the stop, since a copy held by the pause could not go on
  // to its end. CancelAllRequested stays false, which is what keeps B in the queue.
  Queue.profileStopCopy(false);
  EXPECT_FALSE(PauseRequested);
  EXPECT_TRUE(Runner.RunStopRequested());
  EXPECT_FALSE(CancelAllRequested);
  EXPECT_EQ(a->ProfileState(), psStopped);
  EXPECT_TRUE(view.Calls.contains("paused 0"));
  EXPECT_TRUE(LogText("logs/system/system.log").contains("Profile run \"A\" cancelled"));

  // Stopping one profile lets the next one run, which is not stopped.
  Runner.Finish();
  EXPECT_FALSE(Runner.RunStopRequested());
  EXPECT_FALSE(Queue.StopPending());
  EXPECT_EQ(Runner.Runs(), (QStringList{"run A", "run B"}));
}

TEST_F(RunQueueTest, PauseAndResumeRestoreTheState) {
  TProfileData *a = AddProfile("A");
  Queue.profilePauseResumeCopy(); // nothing runs: nothing happens
  EXPECT_FALSE(PauseRequested);
  Queue.profileStartCopy({"A"}, false, false);
  a->SetProfileState(psRunning);
  // The same call toggles: the first pauses the run, the second resumes it and brings psRunning
  // back.
  Queue.profilePauseResumeCopy();
  Queue.profilePauseResumeCopy();
  EXPECT_FALSE(PauseRequested);
  EXPECT_EQ(a->ProfileState(), psRunning);
}

TEST_F(RunQueueTest, AProfileDeletedWhileWaitingIsSkipped) {
  AddProfile("A");
  TProfileData *b = AddProfile("B");
  AddProfile("C");
  Queue.profileStartCopy({"A", "B", "C"}, false, false);
  // The queue gets no call from the test about the removal. When A ends it must pass over B's
  // place and start C, so two Finish() calls work off the three requests.
  ProfileList().Remove(b);
  Runner.Finish();
  Runner.Finish();
  EXPECT_EQ(Runner.Runs(), (QStringList{"run A", "run C"}));
  EXPECT_FALSE(Runner.Calls.contains("begin B"));
}

TEST_F(RunQueueTest, RemovingAWaitingProfileTakesItOut) {
  AddProfile("A");
  TProfileData *b = AddProfile("B");
  Queue.profileStartCopy({"A", "B"}, false, false);
  // Unlike a deletion, the profile stays in the list, so its waiting state must be undone as well.
  Queue.profileRemoveFromQueue(b);
  EXPECT_EQ(b->ProfileState(), psActive);
  EXPECT_FALSE(Queue.profileIsQueued(b));
  Runner.Finish();
  EXPECT_EQ(Runner.Runs(), QStringList{"run A"});
}

TEST_F(RunQueueTest, TheProgramClosesAfterTheQueueWhenAsked) {
  View view;
  Queue.SetView(&view);
  AddProfile("A");
  AddProfile("B");
  QList<bool> asked;
  // Called when a pass ends, with whether it was cancelled. Returning true makes the queue start
  // the view's close timer.
  Queue.SetExitAfterQueue([&](bool Cancelled) {
    asked << Cancelled;
    return true;
  });
  Queue.profileStartCopy({"A"}, false, false);
  Runner.Finish();
  EXPECT_EQ(asked, QList<bool>{false});
  EXPECT_TRUE(view.Calls.contains("close timer"));

  // The view just records the timer, so the same queue can run a second pass. A is stopped and B
  // discarded, and the callback now gets true.
  Queue.profileStartCopy({"A", "B"}, false, false);
  Queue.profileStopCopy(true);
  Runner.Finish();
  EXPECT_EQ(asked, (QList<bool>{false, true}));
}

// Dropped means not kept for later: once both flags are cleared again, nothing has run and the
// queue is idle.
TEST_F(RunQueueTest, RequestsWhileMenusAreRebuiltOrTheProgramEndsAreDropped) {
  AddProfile("A");
  Queue.JumpListBusy = true;
  EXPECT_FALSE(Queue.profileStartCopy({"A"}, false, false));
  Queue.JumpListBusy = false;
  ProgramExiting = true;
  EXPECT_FALSE(Queue.profileStartCopy({"A"}, false, false));
  ProgramExiting = false;
  EXPECT_TRUE(Runner.Runs().isEmpty());
  EXPECT_TRUE(Queue.QueueIdle());
}

} // namespace
