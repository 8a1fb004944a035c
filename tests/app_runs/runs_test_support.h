// A settings folder of its own, a clock the test moves, fresh profile lists
// with profiles on temporary folders, and a runner that records what the
// queue asks of the engine and ends each run when the test says so.
#pragma once

#include "app/profile_watch.h"
#include "app/run_queue.h"
#include "shared/clock.h"
#include "shared/hook_record.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "support/machine_info_fake.h"
#include "support/qstring_print.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

// Lets a test play the engine's part by hand. RunProfile records the request and stores its Done
// callback in Pending, and Finish() calls the oldest one, which hands control back to the queue.
// RunsTestBase ties this runner to a queue, points the settings and program folders into a
// temporary directory and sets the clock and the global run flags to known values, so a test need
// only add profiles and send requests. Its scope members must be built before the constructor body
// changes the state they save.
class TRecordingRunner : public IProfileRunner {
public:
  QStringList Calls;
  bool FinishAtOnce = false;
  std::deque<std::function<void()>> Pending;

  void BeginProfileLog(TProfileData &P) override { Calls << "begin " + P.ProfileName(); }
  void RunProfile(TProfileData &P, bool PreviewOnly, bool StartedManually, const TRunOptions *,
                  const QStringList &, TQueueTotals &, std::function<void()> Done) override {
    Calls << QStringLiteral("run %1%2%3")
                 .arg(P.ProfileName(), PreviewOnly ? " preview" : "",
                      StartedManually ? " manually" : "");
    // A run that ends at once never enters Pending, so a stop cannot reach it.
    if (FinishAtOnce)
      Done();
    else
      Pending.push_back(std::move(Done));
  }
  // Ends the oldest run still in progress (its stop ends with it).
  void Finish() {
    // A failed ASSERT leaves Finish() alone; the calling test goes on.
    ASSERT_FALSE(Pending.empty());
    // The callback is taken out and the stop cleared before it is called, because it may start the
    // next run right away. That run must find itself the one in Pending, and must not inherit its
    // predecessor's stop.
    auto done = std::move(Pending.front());
    Pending.pop_front();
    Stopping = false;
    done();
  }
  void EndProfileLog(TProfileData &P, TQueueTotals &) override {
    Calls << "end " + P.ProfileName();
  }
  void SaveRunLogLines() override { Calls << "save log"; }
  void ShowFinalMessage(TQueueTotals &) override { Calls << "final message"; }
  void ProfileCancelled(TProfileData &P) override { Calls << "cancelled " + P.ProfileName(); }
  // The running run's own stop, as the engine's run keeps it.
  bool Stopping = false;
  // A stop with no run in progress is not remembered, so it cannot hit a later run.
  void StopRun() override { Stopping = !Pending.empty(); }
  bool RunStopRequested() const override { return Stopping && !Pending.empty(); }
  void AddProfileLogLine(int Kind, const QString &Line) override {
    Calls << QStringLiteral("line %1 %2").arg(Kind).arg(Line);
  }
  // Only the runs, in order.
  QStringList Runs() const { return Calls.filter(QRegularExpression("^run ")); }
};

class RunsTestBase : public ::testing::Test {
protected:
  RunsTestBase() {
    // The closing slash is needed: LogText appends its relative path directly to this folder.
    StartUpState().SettingsFolder = Dir.filePath("settings") + '/';
    StartUpState().ProgramFolder = Dir.filePath("program") + '/';
    StartUpState().ReadOnlyMode = false;
    StartUpState().Elevated = true;
    QDir().mkpath(Dir.filePath("settings"));
    // The lists are global, so what is left of them goes before fresh ones are made.
    DestroyProfileLists();
    CreateProfileLists();
    SetNow(QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0))); // a Tuesday
    Queue.SetRunner(&Runner);
  }
  // Runs before the members are destroyed, so the profiles go while their folders and the replaced
  // settings still exist.
  ~RunsTestBase() override { DestroyProfileLists(); }

  void SetNow(const QDateTime &When) { FNow = When; }
  void AddSeconds(int Seconds) { FNow = FNow.addSecs(Seconds); }
  TDateTime Now() const { return Clock::Now(); }

  // A profile on its own source and destination folders in the list.
  TProfileData *AddProfile(const QString &Name, TIntervalModes Mode = imManual, int Interval = 0) {
    auto p = testsupport::NewUserProfile();
    p->GUID = NewProfileGUID();
    p->SetProfileName(Name);
    const QString source = Dir.filePath("src-" + Name), destination = Dir.filePath("dst-" + Name);
    QDir().mkpath(source);
    QDir().mkpath(destination);
    p->SetSourceDirectory(source);
    p->SetDestinationDirectory(destination);
    p->SetIntervalMode(Mode);
    p->SetInterval(Interval);
    return ProfileList().Add(std::move(p));
  }

  // A log that cannot be opened reads as empty, so a check for its text fails normally.
  QString LogText(const QString &Relative) const {
    QFile f(StartUpState().SettingsFolder + Relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QTemporaryDir Dir;
  testsupport::TFakeMachineScope Machine{2};
  // Declared before Queue, which is given its address, so that it outlives the queue.
  TRecordingRunner Runner;
  TRunQueue Queue;

private:
  // Members are initialised before the constructor body, so this copy holds the state from before
  // the test's folders are set.
  const TRestoreScope<TStartUpState> FSaved{StartUpState()};
  const TRestoreScope<TProfileEnvironment> FEnvironment{ProfileEnvironment(),
                                                        TProfileEnvironment()};
  // Must stay above FClock, whose function reads it: members are destroyed in reverse order, so
  // the clock source goes first.
  QDateTime FNow;
  const testsupport::TSwitchScope<Clock::SetNowSource> FClock{[this] { return FNow; }};
  const testsupport::TFlagScope<std::atomic<bool>> FStarting{StartUpPhase, false};
  const testsupport::TFlagScope<TRunFlag> FExiting{ProgramExiting, false};
  const testsupport::TFlagScope<TRunFlag> FCancelled{CancelAllRequested, false};
  const testsupport::TFlagScope<TRunFlag> FPaused{PauseRequested, false};
  const testsupport::TFlagScope<std::atomic<bool>> FQueueRunning{QueueRunning, false};
};
