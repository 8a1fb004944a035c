// Run requests (a command line handed over) in the main program's
// composition over a clock the test moves: a request is handed to the queue
// once, by the request alone, whichever of the watches' step and the due
// check comes first after a busy moment; and each run gets the options of
// the request that asked for it: a run the schedule started meanwhile
// neither takes them nor clears them.
#include "app/profile_watch.h"
#include "app/run_queue.h"
#include "editor/preview_window.h"
#include "main_program_fixture.h"
#include "support/modal_windows.h"
#include "support/wait_for.h"

namespace {

class RunRequestsWindowTest : public TMainProgramFixture {
protected:
  // "Docs" copies src to dst and shows its preview; Interval: the mode's
  // lines ("" for a manual profile).
  void WriteProfile(const QString &Interval = QString()) {
    AddProfile(QStringLiteral("[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E821}\r\n"
                              "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n"
                              "askmebeforerunning=0\r\nshowpreview=1\r\n%3")
                   .arg(Path("src"), Path("dst"), Interval));
  }
  bool WaitForRequestsDone() {
    return testsupport::WaitUntil(
        [this] { return !window_->RunRequests.Waiting() && window_->RunQueue().QueueIdle(); });
  }
};

} // namespace

// The program was busy past the request's due time: the watches step
// before the due check does. The profile runs once, for the request, with
// its "-nopreview"; nothing else hands it over or says it was refused.
TEST_F(RunRequestsWindowTest, ARequestDueWhileTheProgramWasBusyRunsOnce) {
  WriteSource("a.txt");
  WriteProfile();
  StartProgram();
  int previews = 0;
  testsupport::TModalWindows previewing([&previews](QWidget &Window) {
    if (!qobject_cast<TFormProfilePreview *>(&Window))
      return false;
    ++previews;
    Window.close();
    return true;
  });
  window_->ProcessCommandText("-runprofile Docs -nopreview");
  now_ = now_.addSecs(6);
  window_->Watches().Step();
  ASSERT_TRUE(WaitForRequestsDone());
  EXPECT_TRUE(QFile::exists(Path("dst/a.txt")));
  EXPECT_EQ(previews, 0);
  const QString log = SystemLog();
  EXPECT_EQ(log.count("Profile run \"Docs\" started"), 1) << log.toStdString();
  EXPECT_FALSE(log.contains("Command line: the profile \"Docs\"")) << log.toStdString();
}

// The schedule's run of the profile shows its preview; a request with
// "-nopreview" comes while it does. The schedule's run keeps its preview
// and takes nothing of the request; the request's run, after it, shows
// none and copies what came meanwhile.
TEST_F(RunRequestsWindowTest, EachRunGetsTheOptionsOfTheRequestThatAskedForIt) {
  WriteSource("a.txt");
  WriteProfile("intervalmode=imEveryMinutes\r\ninterval=1\r\n");
  StartProgram();
  int previews = 0;
  testsupport::TModalWindows previewing([&](QWidget &Window) {
    if (!qobject_cast<TFormProfilePreview *>(&Window))
      return false;
    if (++previews == 1) {
      window_->ProcessCommandText("-runprofile Docs -nopreview");
      WriteSource("b.txt");
    }
    // Cancelled: the schedule's run copies nothing.
    Window.close();
    return true;
  });
  window_->Watches().Step();
  now_ = now_.addSecs(120);
  window_->Watches().Step();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return previews > 0; }));
  ASSERT_TRUE(testsupport::WaitUntil([this] { return window_->RunQueue().QueueIdle(); }));
  EXPECT_FALSE(QFile::exists(Path("dst/a.txt")));
  now_ = now_.addSecs(6);
  ASSERT_TRUE(WaitForRequestsDone());
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(QFile::exists(Path("dst/b.txt")));
  EXPECT_EQ(SystemLog().count("Profile run \"Docs\" started"), 2) << SystemLog().toStdString();
}
