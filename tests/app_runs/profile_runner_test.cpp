// The engine runner's choice of windows: a command-line run that closes the
// program afterwards is unattended, so neither its questions nor the final
// message of its pass may wait for a user; other runs use the windows.
#include "app/profile_runner.h"
#include "engine/run_profile.h"

#include "runs_test_support.h"

#include <QEventLoop>

namespace {

class CountingWindows : public IRunWindows {
public:
  void AskRunConfirmation(const QString &, bool AskAgain, QObject *,
                          std::function<void(bool, bool)> Answer) override {
    Answer(true, AskAgain);
  }
  void AskFileCount(const QString &, bool, QObject *, std::function<void(int)> Answer) override {
    Answer(3);
  }
  int ShowPreview(TRunSession &, bool, bool &) override { return 1; }
  void ShowBalloon(const TNotificationContent &) override {}
  void ShowFinalMessage(const QString &) override { ++FinalMessages; }
  IMemoryLowWindow *MemoryLowWindow() override { return nullptr; }
  int FinalMessages = 0;
};

class ProfileRunnerTest : public RunsTestBase {
protected:
  // One run through the engine (with a request's Options, when given),
  // waited for by its end call.
  void RunOnce(TEngineProfileRunner &R, TProfileData &Profile,
               const TRunOptions *Options = nullptr) {
    QEventLoop loop;
    bool done = false;
    R.RunProfile(Profile, false, true, Options, {Profile.ProfileName()}, Totals, [&] {
      done = true;
      loop.quit();
    });
    if (!done)
      loop.exec();
  }
  // The totals of the pass the runs belong to.
  TQueueTotals Totals;
  // A pass whose totals hold an error, as after a failed run.
  void CountAnError() {
    Totals.FinalMessage.ErrorCount = 1;
    Totals.FinalMessage.FailedProfiles = "|X";
  }
};

TEST_F(ProfileRunnerTest, AnExitPassEndsWithoutTheFinalMessage) {
  CountingWindows windows;
  TEngineProfileRunner runner(&windows);
  TProfileData *plain = AddProfile("Plain");
  TProfileData *unattended = AddProfile("Unattended");
  TRunOptions exitAfter;
  exitAfter.ParamExitProgram = true;
  EXPECT_EQ(runner.WindowsFor(nullptr), &windows);
  EXPECT_EQ(runner.WindowsFor(&exitAfter), nullptr);

  RunOnce(runner, *unattended, &exitAfter);
  CountAnError();
  runner.ShowFinalMessage(Totals);
  EXPECT_EQ(windows.FinalMessages, 0);

  // The next pass is attended again.
  RunOnce(runner, *plain);
  CountAnError();
  runner.ShowFinalMessage(Totals);
  EXPECT_EQ(windows.FinalMessages, 1);
}

} // namespace
