// The progress handler and the main-thread timers with a recording view:
// what each message shows where, the link texts, the status text per display
// type, the run's preparation and end, the tray watcher, and a run's ticks
// seen from a view (percentages rise and end at 100).
#include "engine/progress_handler.h"
#include "engine/progress_timers.h"
#include "engine_fixture.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/profile_data.h"
#include "support/qstring_print.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"

#include <QCoreApplication>

#include <thread>

namespace {

// Drives the progress handler and its timers by hand and checks the calls that arrive at a
// recording view. Each view callback becomes one Call in a single list, so tests can check
// content, number and order across kinds. The fixture attaches the view and activates a run named
// Docs; a test then picks the display type, sets the shared counters from Figures() and calls
// handler methods or timer ticks directly. Time comes from a lambda passed to the timers, so
// nothing waits for a real clock. A fake tray host stands in for the windows that the tray watcher
// asks about.
struct Call {
  QString Kind;
  // Holds a TProgressMessage value for bar, resetbar and text, but a TProcessTypes value for
  // status, prepare, hide and reset. For taskbar it stays 0. Compare it only together with Kind,
  // since the two number ranges are unrelated.
  int Place = 0;
  int Percent = 0;
  int Code = 0;
  QString Text;
};

class RecordingView : public TProgressView {
public:
  void ProgressBar(TProgressMessage Bar, int Percent, int Code) override {
    Calls.append({"bar", static_cast<int>(Bar), Percent, Code, {}});
  }
  void ResetBar(TProgressMessage Bar) override {
    Calls.append({"resetbar", static_cast<int>(Bar), 0, 0, {}});
  }
  void ProgressText(TProgressMessage Place, const QString &Text) override {
    Calls.append({"text", static_cast<int>(Place), 0, 0, Text});
  }
  void TaskbarProgress(int Percent, bool Indeterminate) override {
    // The open-ended flag is stored in Code as 1 or 0, because a Call has no field of its own for
    // it.
    Calls.append({"taskbar", 0, Percent, Indeterminate ? 1 : 0, {}});
  }
  void StatusText(TProcessTypes Type, const QString &Text) override {
    Calls.append({"status", static_cast<int>(Type), 0, 0, Text});
  }
  void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) override {
    Calls.append({"prepare", static_cast<int>(Type), 0, 0, Info.ProfileName});
    // The Call keeps just the profile name, so the whole info is copied here for the link and
    // count checks. Clearing Calls leaves it untouched.
    LastInfo = Info;
  }
  void HideRun(TProcessTypes Type) override {
    Calls.append({"hide", static_cast<int>(Type), 0, 0, {}});
  }
  void ResetRun(TProcessTypes Type) override {
    Calls.append({"reset", static_cast<int>(Type), 0, 0, {}});
  }

  // Keeps the order of arrival. Place is compared as a plain number, so a status query passes the
  // display type's number cast to TProgressMessage.
  QList<Call> Of(const QString &Kind, TProgressMessage Place) const {
    QList<Call> result;
    for (const Call &c : Calls)
      if (c.Kind == Kind && c.Place == static_cast<int>(Place))
        result.append(c);
    return result;
  }
  QStringList Texts(TProgressMessage Place) const {
    QStringList result;
    for (const Call &c : Of("text", Place))
      result.append(c.Text);
    return result;
  }
  // Counts a kind over all places since the last Calls.clear(), so tests with several phases clear
  // the list between them.
  int Count(const QString &Kind) const {
    return static_cast<int>(
        std::count_if(Calls.begin(), Calls.end(), [&](const Call &c) { return c.Kind == Kind; }));
  }

  QList<Call> Calls;
  TProgressRunInfo LastInfo;
};

class ProgressHandlerTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    handler_.AddView(&view_);
    // The texts name the running profile.
    running_.SetProfileName("Docs");
    ActivateRun(running_);
  }
  void TearDown() override {
    // Tests register items that live on their own stack, which is gone by now. The shared figures
    // must not keep a pointer to them beyond the test.
    Figures().SetCurrentItemGlobal(nullptr);
    EngineTest::TearDown();
  }

  testsupport::TUserProfile running_;
  TProgressHandler handler_;
  RecordingView view_;
  // The fixture is built anew for each test, so both flags start as false even after a test that
  // set one of them in its body.
  const testsupport::TFlagScope<TRunFlag> paused_{PauseRequested, false};
  const testsupport::TFlagScope<std::atomic<bool>> expanded_{FormProgressDetails_().Expanded,
                                                             false};
};

class FakeTrayHost : public TTrayProgressHost {
public:
  bool TrayWindowSwitchedOff() const override { return SwitchedOff; }
  // Derived from the two other flags, so a test can't set up a window that is both minimised and
  // visible.
  bool MainWindowVisible() const override { return !Minimised && !InTrayNow; }
  bool MainWindowMinimised() const override { return Minimised; }
  bool InTray() const override { return InTrayNow; }
  bool TrayWindowActive() const override { return Active; }
  bool TrayWindowClosedByUser() const override { return ClosedByUser; }
  void ClearTrayWindowClosedByUser() override { ClosedByUser = false; }
  // Records the request and also updates Active, so the watcher's next tick sees the result of its
  // own move. With Active left unchanged, a repeated tick would find the same situation as before.
  void MoveProgressToTray(bool ToTray) override {
    Moves.append(ToTray);
    Active = ToTray;
  }

  bool SwitchedOff = false;
  bool Minimised = false;
  bool InTrayNow = false;
  bool Active = false;
  bool ClosedByUser = false;
  QList<bool> Moves;
};

} // namespace

TEST_F(ProgressHandlerTest, BarMessagesReachTheViewsWithTheirCode) {
  handler_.HandleBar(TProgressMessage::pmDetailsBar, 42, 1030);
  handler_.HandleBar(TProgressMessage::pmMainBar, 0, 1031);
  handler_.HandleBar(TProgressMessage::pmTrayBar, 130, 7); // another code only moves
  ASSERT_EQ(view_.Calls.size(), 3);
  // Pins the number behind pmDetailsBar as well as the routing.
  EXPECT_EQ(view_.Calls[0].Place, 1028);
  EXPECT_EQ(view_.Calls[0].Percent, 42);
  EXPECT_EQ(view_.Calls[1].Code, 1031);
  // 130 went in and 100 came out: the handler limits the percentage before it reaches a view,
  // while the code 7 passes through as given.
  EXPECT_EQ(view_.Calls[2].Percent, 100);
  EXPECT_EQ(view_.Calls[2].Code, 7);
}

TEST_F(ProgressHandlerTest, TrayTaskbarFinalisingAndSplittingTexts) {
  handler_.SetProgressType(ptProgressInSystemTray);
  handler_.HandleTrayPercent(57);
  handler_.HandleTaskbar(10, 1031);
  handler_.HandleFinalising();
  handler_.HandleSplittingArchive();
  EXPECT_EQ(view_.Texts(TProgressMessage::pmTrayHint),
            QStringList({"Docs running: 57%", "Splitting archive ..."}));
  EXPECT_EQ(view_.Texts(TProgressMessage::pmFinalising),
            QStringList{"Docs is being finalised ..."});
  ASSERT_EQ(view_.Count("taskbar"), 1);
  // Index 1 is the taskbar call because the tray percentage before it makes exactly one call. The
  // code 1031 is what turns into the open-ended flag here.
  EXPECT_EQ(view_.Calls[1].Code, 1); // open-ended
  // The 4 is the number of ptProgressInSystemTray, which the recorder stored in Place; the cast
  // only satisfies the parameter type of Of().
  const QList<Call> status = view_.Of("status", static_cast<TProgressMessage>(4));
  ASSERT_EQ(status.size(), 1);
  EXPECT_EQ(status[0].Text, "Splitting archive ...");
}

TEST_F(ProgressHandlerTest, CurrentFileNameIsTheSourceNameAndEmptyWhenCompressing) {
  TFileEntry_CopyProcess item;
  // The angle brackets must come out unchanged: the file name is sent as plain text, unlike the
  // link texts, which are escaped.
  item.SetSourceDirItem("/data/photos/summer <1>.jpg");
  handler_.HandleCurrentFileName(&item, false);
  handler_.HandleCurrentFileName(&item, true);
  // A folder path ends in a slash, so the part after the last slash is empty. The handler must
  // still give the folder's name, here photos.
  item.SetSourceDirItem("/data/photos/");
  handler_.HandleCurrentFileName(&item, false);
  EXPECT_EQ(view_.Texts(TProgressMessage::pmCurrentFileName),
            QStringList({"summer <1>.jpg", "", "photos"}));
}

TEST_F(ProgressHandlerTest, PathLinkTextEscapesUserDataAndShortensThePath) {
  // The same name is encoded in two ways: percent codes in the link target (a space becomes %20, a
  // quote %22) and entities in the visible text. The second argument true leaves out the path in
  // brackets.
  EXPECT_EQ(TProgressHandler::PathLinkText("/home/ann/My <i>Docs\" & co", true).toStdString(),
            "<b><a:file:///home/ann/My%20%3Ci%3EDocs%22%20&%20co>"
            "My &lt;i&gt;Docs&quot; &amp; co</a></b>");
  // Long paths keep the first folder and the last two parts: /srv/a/b/c/d/backup becomes
  // /srv/.../d/backup. The link target keeps the full path.
  EXPECT_EQ(TProgressHandler::PathLinkText("/srv/a/b/c/d/backup", false).toStdString(),
            "<b><a:file:///srv/a/b/c/d/backup>backup</a></b> (/srv/.../d/backup)");
  EXPECT_EQ(TProgressHandler::PathLinkText("/data/x", false).toStdString(),
            "<b><a:file:///data/x>x</a></b> (/data/x)");
  // The root has no last part to use as a name, so the slash itself is shown and the brackets are
  // dropped even in the long form.
  EXPECT_EQ(TProgressHandler::PathLinkText("/", false).toStdString(), "<b><a:file:///>/</a></b>");
  // The visible text is the archive's name, but the link leads to the folder that holds it.
  EXPECT_EQ(TProgressHandler::ArchiveLinkText("/backups/", "/backups/Docs 2026.zip").toStdString(),
            "<b><a:file:///backups/>Docs 2026.zip</a></b>");
}

TEST_F(ProgressHandlerTest, PrepareShowsTheDetailsOnlyWhenProgressIsShown) {
  testsupport::TUserProfile profile;
  profile.SetProfileName("Docs");
  profile.SetSourceDirectory("/data/docs");
  profile.SetDestinationDirectory("/backup/docs");
  profile.CopyMode = TCopyModes::_Move;
  Figures().iAllFilesCnt = 12;
  Figures().iBytesToCopy = 4096;
  handler_.SetProgressType(ptProgressWithDetails);

  handler_.PrepareProgress(profile, Figures());
  ASSERT_EQ(view_.Count("prepare"), 1);
  EXPECT_EQ(view_.LastInfo.PlannedCount, 12);
  EXPECT_EQ(view_.LastInfo.BytesToCopy, 4096);
  EXPECT_EQ(view_.LastInfo.CopyMode, TCopyModes::_Move);
  // The directory was set without a trailing slash, yet both the target and the path in brackets
  // end with one.
  EXPECT_EQ(view_.LastInfo.SourceLink.toStdString(),
            "<b><a:file:///data/docs/>docs</a></b> (/data/docs/)");
  EXPECT_EQ(view_.LastInfo.DestinationLinkShort.toStdString(),
            "<b><a:file:///backup/docs/>docs</a></b>");
  EXPECT_EQ(view_.Texts(TProgressMessage::pmTrayHint).last(), "Kovra Rizero");
  EXPECT_EQ(view_.Count("taskbar"), 1);

  view_.Calls.clear();
  // With the details display selected, this flag alone decides whether the view is prepared.
  Figures().bShowProgress = false;
  handler_.PrepareProgress(profile, Figures());
  EXPECT_EQ(view_.Count("prepare"), 0);

  view_.Calls.clear();
  // The flag is still false here, yet the run is prepared: ptNoProgress doesn't depend on it. The
  // taskbar is left alone, though.
  handler_.SetProgressType(ptNoProgress);
  handler_.PrepareProgress(profile, Figures());
  EXPECT_EQ(view_.Count("prepare"), 1);
  EXPECT_EQ(view_.Count("taskbar"), 0);
}

TEST_F(ProgressHandlerTest, HideAndResetFollowTheDisplayType) {
  struct Case {
    TProcessTypes Type;
    bool Show;
    int Hides;
  };
  // Each row gives the display type, the bShowProgress flag and the expected number of hide calls.
  // The main-form display follows the flag, ptNoProgress hides even without it, and the details
  // display isn't hidden although the flag is set.
  const Case cases[] = {{ptNoProgress, false, 1},
                        {ptProgressOnlyOnMainForm, true, 1},
                        {ptProgressOnlyOnMainForm, false, 0},
                        {ptProgressWithDetails, true, 0},
                        {ptProgressInSystemTray, true, 1}};
  for (const Case &c : cases) {
    view_.Calls.clear();
    Figures().bShowProgress = c.Show;
    handler_.SetProgressType(c.Type);
    handler_.HideProgress(Figures());
    EXPECT_EQ(view_.Count("hide"), c.Hides) << c.Type;
    // The tray hint is reset exactly once in each case, including those where nothing is hidden.
    EXPECT_EQ(view_.Texts(TProgressMessage::pmTrayHint), QStringList{"Kovra Rizero"});
  }
  view_.Calls.clear();
  // The loop left the handler on the tray display, so finding the details type in the call shows
  // that the argument counts and not the type set before.
  handler_.ResetProgress(ptProgressWithDetails);
  ASSERT_EQ(view_.Count("reset"), 1);
  EXPECT_EQ(view_.Calls[0].Place, static_cast<int>(ptProgressWithDetails));
}

TEST_F(ProgressHandlerTest, StatusTextGoesToTheRunsDisplayAndTheTray) {
  handler_.SetProgressType(ptProgressWithDetails);
  handler_.ShowStatusText("Compressing");
  // 3 is the number of ptProgressWithDetails as stored in Place by the status call.
  const QList<Call> status = view_.Of("status", static_cast<TProgressMessage>(3));
  ASSERT_EQ(status.size(), 1);
  EXPECT_EQ(status[0].Text, "Compressing");
  EXPECT_EQ(view_.Texts(TProgressMessage::pmTrayHint), QStringList{"Compressing"});
}

TEST_F(ProgressHandlerTest, DetailsRunSeesRisingPercentagesEndingAtHundred) {
  qint64 now = 0;
  TProgressTimers timers(handler_, Figures(), [&] { return now; });
  handler_.SetProgressType(ptProgressWithDetails);
  FormProgressDetails_().Expanded = true;
  TCopyProcessVars &vars = Figures();
  // With a total of 100 MiB, each MiB copied is one percent, so the steps below read directly as
  // percentages.
  vars.iBytesToCopy = 100 * 1024 * 1024;
  vars.iAllFilesCnt = 10;
  vars.iThreadCount = 2;
  TFileEntry_CopyProcess item;
  item.SetSourceDirItem("/data/a.bin");
  // Must be set before the first tick, since the details display waits for a current item before
  // it counts ticks.
  vars.SetCurrentItemGlobal(&item);
  timers.Start("Docs", vars.iBytesToCopy.load());

  const qint64 steps[] = {0, 5, 5, 30, 30, 60, 99, 100, 100};
  for (qint64 mib : steps) {
    // One second per tick lies beyond the half-second gap between posts, so a repeated percentage
    // is held back for being equal and not for coming too soon.
    now += 1000;
    vars.iBytesCopied = mib * 1024 * 1024;
    vars.iBytesCopiedGlobal = vars.iBytesCopied.load();
    // Whole-number division: 99 gives 9 and 100 gives 10, so the file count reaches its total only
    // together with the bytes.
    vars.iAllFilesProcessedCnt = mib / 10;
    timers.SetterTick();
  }
  timers.Stop();

  QList<int> percents;
  for (const Call &c : view_.Of("bar", TProgressMessage::pmDetailsBar))
    percents.append(c.Percent);
  // Nine ticks give six posts, because the second 5, 30 and 100 add nothing new.
  EXPECT_EQ(percents, QList<int>({0, 5, 30, 60, 99, 100}));
  EXPECT_EQ(vars.ProgressInPercent(), 100);
  EXPECT_EQ(vars.iProgressInPercentOld.load(), 100);
  EXPECT_EQ(view_.Texts(TProgressMessage::pmTrayHint).last(), "Docs running: 100%");
  const QStringList speeds = view_.Texts(TProgressMessage::pmSpeed);
  ASSERT_FALSE(speeds.isEmpty());
  EXPECT_TRUE(speeds.last().endsWith("(2 Threads)")) << speeds.last().toStdString();
  EXPECT_EQ(view_.Texts(TProgressMessage::pmElapsed).first(), "1 second");
  EXPECT_EQ(view_.Texts(TProgressMessage::pmElapsed).last(), "9 seconds");
  EXPECT_EQ(view_.Texts(TProgressMessage::pmRemaining).last(), "0 (0 Byte)");
  EXPECT_EQ(view_.Texts(TProgressMessage::pmCaptionExpanded).last(), "A few seconds remaining");
}

TEST_F(ProgressHandlerTest, FileNameTimerShowsTheFirstItemAndEachChange) {
  TProgressTimers timers(handler_, Figures(), [] { return 0; });
  handler_.SetProgressType(ptProgressWithDetails);
  TCopyProcessVars &vars = Figures();
  vars.iBytesToCopy = 100;
  TFileEntry_CopyProcess a, b;
  a.SetSourceDirItem("/s/a.txt");
  b.SetSourceDirItem("/s/b.txt");
  vars.SetCurrentItemGlobal(&a);
  timers.Start("Docs", 100);
  // The first tick shows a.txt; the next one finds the same item and sends nothing.
  timers.FileNameTick();
  timers.FileNameTick();
  vars.SetCurrentItemGlobal(&b);
  // The change to b.txt happens during the pause. The paused tick shows nothing, but the change is
  // kept and appears on the first tick afterwards.
  PauseRequested = true;
  timers.FileNameTick();
  PauseRequested = false;
  timers.FileNameTick();
  // Pointer and name are both unchanged, so the timer can't detect work by comparing either;
  // setting the item is itself the signal.
  vars.SetCurrentItemGlobal(&b); // the same item again is a new piece of work
  timers.FileNameTick();
  timers.Stop();
  EXPECT_EQ(view_.Texts(TProgressMessage::pmCurrentFileName),
            QStringList({"a.txt", "b.txt", "b.txt"}));
}

TEST_F(ProgressHandlerTest, TrayWatcherMovesTheBarOnMinimiseAndRestore) {
  TProgressTimers timers(handler_, Figures(), [] { return 0; });
  FakeTrayHost host;
  timers.SetTrayHost(&host);
  handler_.SetProgressType(ptProgressInSystemTray);
  timers.TrayTick();
  host.Minimised = true;
  timers.TrayTick();
  // A second tick while still minimised must not ask for another move, hence just one true in the
  // expected list.
  timers.TrayTick();
  host.Minimised = false;
  timers.TrayTick();
  EXPECT_EQ(host.Moves, QList<bool>({true, false}));

  // Closed by the user while minimised: left alone until the main window shows.
  host.Moves.clear();
  host.Minimised = true;
  host.ClosedByUser = true;
  timers.TrayTick();
  EXPECT_TRUE(host.Moves.isEmpty());
  host.SwitchedOff = true;
  // Cleared so that the switched-off setting alone must hold back the move.
  host.ClosedByUser = false;
  timers.TrayTick();
  EXPECT_TRUE(host.Moves.isEmpty());
}

TEST_F(ProgressHandlerTest, WorkersPostTextsByValueWithoutWaiting) {
  TProgressTimers timers(handler_, Figures(), [] { return 0; });
  handler_.SetProgressType(ptProgressOnlyOnMainForm);
  std::thread worker([&] { timers.PostSplittingArchive(); });
  worker.join();
  // The worker has already ended, so reading the list is free of races. The text is still queued,
  // as it is delivered by the main thread's event loop.
  EXPECT_TRUE(view_.Calls.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(view_.Of("status", static_cast<TProgressMessage>(1)).size(), 1);
}

TEST_F(ProgressHandlerTest, NegativeProgressAndTheStopAreLogged) {
  const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debugOn(true);
  qint64 now = 0;
  TProgressTimers timers(handler_, Figures(), [&] { return now; });
  handler_.SetProgressType(ptProgressOnlyOnMainForm);
  Figures().iBytesToCopy = 1000;
  timers.Start("Docs", 1000);
  // -10 of 1000 bytes is the -1 percent expected in the log line.
  Figures().iBytesCopied = -10;
  timers.SetterTick();
  now += 1000;
  // The counter is still negative a second later, but the log must hold one entry only.
  timers.SetterTick();
  timers.Stop();

  const QString exceptions = tree_.read("settings/logs/system/exceptions.log");
  EXPECT_EQ(exceptions.count("THREAD EXCEPTION [progress setter]: progress < 0, bytes to copy "
                             "1000, bytes copied -10, percent -1"),
            1)
      << exceptions.toStdString();
  const QString debug = tree_.read("settings/debug.log");
  const QStringList expected = {
      "\"Docs\": freeing progress setter", "\"Docs\": progress setter freed",
      "\"Docs\": freeing file name timer", "\"Docs\": file name timer freed",
      "\"Docs\": freeing tray watcher",    "\"Docs\": tray watcher freed"};
  qsizetype at = 0;
  for (const QString &line : expected) {
    // Each search starts at the previous hit, so the lines must appear in the listed order:
    // setter, file name timer, tray watcher, each freeing before its freed.
    at = debug.indexOf("[PROFILE FINALISATION] Profile " + line, at);
    EXPECT_GE(at, 0) << line.toStdString();
  }
}
