// A start that runs a profile and closes afterwards ("-runprofile NAME
// -exit", as a scheduler starts it) still closes when its run is cancelled
// by "-cancel" from another start: the cancelled queue is over, so the close
// asked for comes, and its status says that the profile did not run whole.
#include "open_gate.h"
#include "program_run.h"
#include "support/privileged.h"

#include <QProcess>

#include <unistd.h>

namespace {

using namespace programrun;

class RunCancelTest : public ProgramRunTest {
protected:
  // A program that stays open after a cancel is the fault here: its wait
  // is bounded well below the ten minutes a whole run is allowed.
  RunCancelTest() : ProgramRunTest(120) {}
};

TEST_F(RunCancelTest, AStartThatClosesAfterItsRunClosesAlsoWhenTheRunIsCancelled) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the run at its copy needs fanotify (root)");
  File("src/held.txt", "held at its open");
  File("src/next.txt", "next");
  AddProfile("Held", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();

  int cancelStatus = -1;
  const TGatedRun run = RunGated(
      Path("src/held.txt"), [&] { cancelStatus = Run({"-cancel"}); },
      [&] { return RunProfiles({"Held"}); });
  if (!run.Set)
    KV_SKIP_OR_FAIL(run.Why);
  ASSERT_TRUE(run.Passed);
  EXPECT_EQ(cancelStatus, 0);
  // It ended by itself (`timeout` ends a program still open at the limit
  // with 124), and not as a run that went well: 1, errors, or 2, not run.
  EXPECT_TRUE(run.Status == 1 || run.Status == 2)
      << "status " << run.Status << (run.Status == 124 ? ": the program stayed open" : "");
  EXPECT_TRUE(RunLog().contains("Operation cancelled")) << Problems(RunLog());
}

} // namespace
