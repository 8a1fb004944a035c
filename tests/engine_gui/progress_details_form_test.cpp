// The progress details window under the offscreen platform: the texts of a
// prepared run, the profile line's cut, a run fed through the progress
// model and handler, expand and collapse with the run paused only for the
// animation, the status text, closing during a run, and the window's place.
#include "engine/gui/progress_details_form.h"

#include "engine/copy_process_vars.h"
#include "engine/progress_timers.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "support/temp_tree.h"
#include "support/user_profile.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Members are destroyed in reverse order of declaration: active_ ends first, then the session, the
// profile and the two restore scopes, and the temporary tree last. The restore scopes are built
// ahead of SetUp, so they take the startup state and the options before a test changes them.
class ProgressDetailsFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
    session_ = std::make_unique<TRunSession>(profile_);
    SetActiveRunSession(session_.get());
    ResetFlags();
    GUIOptions.FDetailsDialogueWidth = 465;
    FileProcessingOptions.FDetailsDialogueExpanded = false;
  }
  void TearDown() override { ResetFlags(); }
  // The figures of the run the window shows (the active session's).
  TCopyProcessVars &Figures() const { return session_->Progress(); }
  // These flags are shared by the whole process and not owned by a window, so they are reset
  // around each test and also between two windows inside one test.
  static void ResetFlags() {
    PauseRequested = false;
    QueueRunning = false;
    FormProgressDetails_().Expanded = false;
    FormProgressDetails_().Animating = false;
    FormProgressDetails_().CurrentProcessingFile.clear();
  }

  static TProgressRunInfo Info(const QString &Name, TCopyModes Mode, qint64 Count, qint64 Bytes) {
    TProgressRunInfo info;
    info.ProfileName = Name;
    info.CopyMode = Mode;
    info.CompressMode = Mode == TCopyModes::_Compress || Mode == TCopyModes::_ExactCompress;
    info.PlannedCount = Count;
    info.BytesToCopy = Bytes;
    info.SourceLink = TProgressHandler::PathLinkText("/data/docs", false);
    info.DestinationLink = TProgressHandler::PathLinkText("/backup/docs", false);
    return info;
  }

  // Waits for the end of an expand or collapse; a stuck animation fails the
  // test instead of hanging it.
  static bool WaitForAnimation(TFormProgressDetails &Form) {
    // The event loop drives the animation. Start the expand or collapse before calling this: a
    // signal sent before the connection below is missed, and the wait ends at the timeout.
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object, so the connection goes when the loop does, and the lambda
    // cannot write to the local flag after the function has returned.
    QObject::connect(&Form, &TFormProgressDetails::expandCollapseFinished, &loop, [&] {
      finished = true;
      loop.quit();
    });
    // After 30,000 ms the loop ends with finished still false. A timer not yet due is dropped
    // together with the loop.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return finished;
  }

  TempTree tree_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  const TRestoreScope<TOptionRecords> options_{OptionRecords};
  testsupport::TUserProfile profile_;
  std::unique_ptr<TRunSession> session_;
  // Ends before the session goes.
  const TSlotScope<ActiveRunSession, SetActiveRunSession> active_;
};

} // namespace

TEST_F(ProgressDetailsFormTest, PreparedRunShowsCaptionLinksAndProfileLine) {
  TFormProgressDetails form;
  // 3 * MiB / 2 is 1,572,864 bytes, shown as 1,50 MiB, and 1234 is shown as 1.234: the texts use a
  // dot between thousands and a comma for decimals.
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_Move, 1234, 3 * MiB / 2));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle().toStdString(), "Moving 1.234 Elements (1,50 MiB)");
  EXPECT_EQ(form.Label3->text().toStdString(), "From:");
  EXPECT_EQ(form.Label4->text().toStdString(), "To:");
  EXPECT_EQ(form.Label16->text().toStdString(), "Time remaining:");
  EXPECT_EQ(form.Label5->text().toStdString(), "Elements remaining:");
  EXPECT_EQ(form.Label10->text().toStdString(), "Speed:");
  EXPECT_EQ(form.KvHTMLLabel3->text().toStdString(),
            "<b><a href=\"file:///data/docs\">docs</a></b> (/data/docs)");
  EXPECT_EQ(form.KvHTMLLabel1->text().toStdString(), "Creating processing threads ...");
  EXPECT_EQ(form.KvHTMLLabel5->text().toStdString(), "1.234 Elements (1,50 MiB) found ...");
  EXPECT_EQ(form.Panel3->text().toStdString(), "Profile name: Docs");
  EXPECT_EQ(form.Label11->text().toStdString(), "Calculating ...");
  EXPECT_FALSE(form.ToolButton1->isEnabled());
  EXPECT_EQ(form.ToolButton1->toolTip().toStdString(), "Show more information");
  EXPECT_EQ(form.ToolButton2->toolTip().toStdString(), "Pause");
  EXPECT_EQ(form.height(), form.CollapsedHeight());
  EXPECT_LT(form.CollapsedHeight(), form.ExpandedHeight());

  struct Case {
    TCopyModes Mode;
    qint64 Count;
    const char *Caption;
  };
  // A count of 1 takes the singular, and a compressing run has no verb before its count. One
  // window is prepared again for each row, so a caption left from the run before would fail.
  const Case cases[] = {
      {TCopyModes::_SimpleCopy, 1, "Processing 1 Element (1,00 KiB)"},
      {TCopyModes::_Synchronise, 2, "Synchronizing 2 Elements (1,00 KiB)"},
      {TCopyModes::_Compress, 3, "3 Elements (1,00 KiB)"},
  };
  for (const Case &c : cases) {
    form.PrepareRun(ptProgressWithDetails, Info("Docs", c.Mode, c.Count, 1024));
    EXPECT_EQ(form.windowTitle().toStdString(), c.Caption);
  }
}

TEST_F(ProgressDetailsFormTest, LongProfileLineIsCutToFortySixCharacters) {
  TFormProgressDetails form;
  // "Profile name: " has 14 characters.
  const QString fits(33, u'n');
  // 14 + 33 = 47 characters still fit and are shown whole.
  form.prepareFormTexts(Info(fits, TCopyModes::_SimpleCopy, 1, 1));
  EXPECT_EQ(form.Panel3->text().size(), 47);
  const QString over(34, u'n');
  // 14 + 34 = 48 characters are one too many: the first 46 stay, the label and 32 of the 34
  // letters, and " ..." follows.
  form.prepareFormTexts(Info(over, TCopyModes::_SimpleCopy, 1, 1));
  EXPECT_EQ(form.Panel3->text().toStdString(),
            ("Profile name: " + QString(32, u'n') + " ...").toStdString());
  // The name is shown as text, never as markup.
  form.prepareFormTexts(Info("<b>x</b>", TCopyModes::_SimpleCopy, 1, 1));
  EXPECT_EQ(form.Panel3->textFormat(), Qt::PlainText);
}

TEST_F(ProgressDetailsFormTest, RunFedByTheModelFillsTheExpandedLabels) {
  TProgressHandler handler;
  TFormProgressDetails form;
  handler.AddView(&form);
  handler.SetProgressType(ptProgressWithDetails);
  TCopyProcessVars &vars = Figures();
  vars.iBytesToCopy = 100 * MiB;
  vars.iAllFilesCnt = 10;
  vars.iThreadCount = 1;
  // The item is handed over by address, so it has to live as long as the ticks that read its name.
  TFileEntry_CopyProcess item;
  item.SetSourceDirItem("/data/docs/report <2026>.odt");
  vars.SetCurrentItemGlobal(&item);
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_SimpleCopy, 10, 100 * MiB));
  form.expandCollapseWindow(false);
  ASSERT_TRUE(FormProgressDetails_().Expanded);

  // The timers read this clock, in milliseconds, instead of real time, so the speed and the times
  // come out the same on a slow machine.
  qint64 now = 0;
  TProgressTimers timers(handler, vars, [&] { return now; });
  timers.Start("Docs", 100 * MiB);
  timers.FileNameTick();
  // The label reads markup, so the angle brackets of the file name must arrive escaped, or the
  // year would be taken for a tag.
  EXPECT_EQ(form.KvHTMLLabel2->text().toStdString(), "report &lt;2026&gt;.odt");
  EXPECT_EQ(form.KvHTMLLabel1->text().toStdString(), "Current element:");
  // Each turn adds one second, 10 MiB and one element. After the third, 30 of 100 MiB are copied:
  // 30 percent at 10 MiB per second, with 10 - 3 = 7 elements and 70 MiB left. 70 / 10 = 7 seconds
  // to go are worded as a few seconds.
  for (qint64 second = 1; second <= 3; ++second) {
    now += 1000;
    vars.iBytesCopied = second * 10 * MiB;
    vars.iBytesCopiedGlobal = vars.iBytesCopied.load();
    vars.iAllFilesProcessedCnt = second;
    timers.SetterTick();
  }
  timers.Stop();
  EXPECT_EQ(form.ProgressBar1->value(), 30);
  EXPECT_EQ(form.ProgressBar1->toolTip().toStdString(), "30%");
  EXPECT_EQ(form.Label11->text().toStdString(), "10 MiB / second (1 Thread)");
  EXPECT_EQ(form.Label9->text().toStdString(), "7 (70,00 MiB)");
  EXPECT_EQ(form.Label13->text().toStdString(), "3 seconds");
  EXPECT_EQ(form.Label15->text().toStdString(), "A few seconds remaining");
  EXPECT_EQ(form.windowTitle().toStdString(), "A few seconds remaining");
}

TEST_F(ProgressDetailsFormTest, ExpandPausesTheRunOnlyForTheAnimation) {
  // The run is either going or already paused by the user. The end of the animation has to bring
  // back the pause flag as it was, not simply clear it.
  for (const bool userPaused : {false, true}) {
    // Without this, Expanded would still be set from the first pass, and the second click would
    // start from the wrong state.
    ResetFlags();
    TFormProgressDetails form;
    form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_SimpleCopy, 2, 10));
    form.enableDisableDetailsBtn(true);
    PauseRequested = userPaused;
    form.ToolButton1->click();
    // The click returns while the animation is still under way. The run is paused in both passes,
    // and the button is off so that a second click cannot interfere.
    EXPECT_TRUE(PauseRequested.load());
    EXPECT_TRUE(FormProgressDetails_().Animating.load());
    EXPECT_FALSE(form.ToolButton1->isEnabled());
    ASSERT_TRUE(WaitForAnimation(form));
    EXPECT_EQ(PauseRequested.load(), userPaused);
    EXPECT_FALSE(FormProgressDetails_().Animating.load());
    EXPECT_TRUE(FormProgressDetails_().Expanded.load());
    EXPECT_TRUE(form.Panel1->isVisible());
    EXPECT_EQ(form.height(), form.ExpandedHeight());
    EXPECT_TRUE(form.ToolButton1->isEnabled());
    EXPECT_EQ(form.ToolButton1->property("imageName").toString().toStdString(), "up_squared");
    EXPECT_EQ(form.ToolButton1->toolTip().toStdString(), "Show less information");
  }
}

TEST_F(ProgressDetailsFormTest, CollapseWritesTheFromToLineAndTheTimeLeft) {
  TFormProgressDetails form;
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_SimpleCopy, 2, 10));
  form.expandCollapseWindow(false);
  // The text arrives while the window is expanded and without the word "remaining"; it has to be
  // kept until the collapse, which adds the word.
  form.ProgressText(TProgressMessage::pmTimeLeftExpanded, "Approximately 5 minutes");
  form.expandCollapseWindow(false);
  EXPECT_FALSE(FormProgressDetails_().Expanded.load());
  EXPECT_FALSE(form.Panel1->isVisible());
  EXPECT_EQ(form.height(), form.CollapsedHeight());
  EXPECT_EQ(form.KvHTMLLabel1->text().toStdString(),
            "From <b><a href=\"file:///data/docs\">docs</a></b> (/data/docs) to "
            "<b><a href=\"file:///backup/docs\">docs</a></b> (/backup/docs)");
  EXPECT_EQ(form.KvHTMLLabel5->text().toStdString(), "Approximately 5 minutes remaining");
  EXPECT_FALSE(PauseRequested.load());
}

// While the archive step still gathers its files the count is not final,
// so the line names it only once the archive is being written.
TEST_F(ProgressDetailsFormTest, CompressRunNamesTheFileCountOnlyWhileTheArchiveIsWritten) {
  TFormProgressDetails form;
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_Compress, 7, 10));
  Figures().iFilesToCopy = 7;
  form.ProgressText(TProgressMessage::pmCurrentFileName, "a.txt");
  // The first line is empty as long as bArchiveFileCountKnown is unset, although iFilesToCopy
  // already holds 7. The file name is shown in either case.
  EXPECT_EQ(form.KvHTMLLabel1->text().toStdString(), "");
  EXPECT_EQ(form.KvHTMLLabel2->text().toStdString(), "a.txt");
  Figures().bArchiveFileCountKnown = true;
  form.ProgressText(TProgressMessage::pmCurrentFileName, "b.txt");
  EXPECT_EQ(form.KvHTMLLabel1->text().toStdString(), "Compressing 7 files ...");
  Figures().bArchiveFileCountKnown = false;
}

TEST_F(ProgressDetailsFormTest, StatusTextCollapsesAndKeepsTheDetailsButtonDisabled) {
  TFormProgressDetails form;
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_Compress, 2, 10));
  form.enableDisableDetailsBtn(true);
  form.expandCollapseWindow(false);
  // The texts change at once while the collapse is animated, so the title and the first line are
  // checked before the wait and the Expanded flag after it.
  form.StatusText(ptProgressWithDetails, "Splitting archive ...");
  EXPECT_EQ(form.windowTitle().toStdString(), "Splitting archive ...");
  EXPECT_EQ(form.KvHTMLLabel1->text().toStdString(), "Splitting archive ...");
  ASSERT_TRUE(WaitForAnimation(form));
  EXPECT_FALSE(FormProgressDetails_().Expanded.load());
  // After an ordinary expand the end of the animation switches the button on again; after a status
  // text it must stay off.
  EXPECT_FALSE(form.ToolButton1->isEnabled());
  EXPECT_EQ(form.ToolButton1->property("imageName").toString().toStdString(), "drop_down_Disabled");
  form.StatusText(ptProgressOnlyOnMainForm, "other");
  EXPECT_EQ(form.windowTitle().toStdString(), "Splitting archive ...");
}

TEST_F(ProgressDetailsFormTest, ClosingDuringARunStopsItAndKeepsTheWindow) {
  TFormProgressDetails form;
  int stops = 0;
  form.OnStop = [&] { ++stops; };
  // With QueueRunning set, a request to close is refused and turned into a call of OnStop.
  QueueRunning = true;
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_SimpleCopy, 2, 10));
  form.resize(600, form.height());
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(stops, 1);

  // With ToolButton5 off, a further request is still refused but does not call OnStop again, so
  // the count stays at 1.
  form.ToolButton5->setEnabled(false);
  EXPECT_FALSE(form.close());
  EXPECT_EQ(stops, 1);

  // The run's end resets and closes the window, which stores its width.
  form.ResetRun(ptProgressWithDetails);
  // The test itself has not cleared QueueRunning, and ResetRun closes the window all the same.
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(GUIOptions.FDetailsDialogueWidth, 600);
}

TEST_F(ProgressDetailsFormTest, OptionOpensTheWindowExpanded) {
  // Set before the window exists, the option takes effect in PrepareRun. The full height is there
  // without an event loop having run, so neither an animation nor a pause is involved.
  FileProcessingOptions.FDetailsDialogueExpanded = true;
  TFormProgressDetails form;
  form.PrepareRun(ptProgressWithDetails, Info("Docs", TCopyModes::_SimpleCopy, 2, 10));
  EXPECT_TRUE(FormProgressDetails_().Expanded.load());
  EXPECT_EQ(form.height(), form.ExpandedHeight());
  EXPECT_FALSE(form.ToolButton1->isEnabled());
  EXPECT_EQ(form.ToolButton1->property("imageName").toString().toStdString(),
            "up_squared_Disabled");
  EXPECT_FALSE(PauseRequested.load());
}

TEST_F(ProgressDetailsFormTest, PositionIsKeptInTheDetailsSection) {
  const QString file = tree_.folder("ini") + "/settings.dat";
  {
    // The block ends the first window and its ini object before the file is read again, so the
    // values below come from what UpdateFile wrote.
    TFormProgressDetails form;
    form.move(123, 45);
    TMemIniFile ini(file);
    form.SaveFormPosition(ini);
    ASSERT_TRUE(ini.UpdateFile());
  }
  const TMemIniFile ini(file, true);
  // The default -1 marks a missing key and differs from the expected values.
  EXPECT_EQ(ini.ReadInteger("detailsform", "posx", -1), 123);
  EXPECT_EQ(ini.ReadInteger("detailsform", "posy", -1), 45);
  EXPECT_GT(ini.ReadInteger("detailsform", "width", -1), 0);
  TFormProgressDetails form;
  form.RestoreFormPosition(ini);
  EXPECT_EQ(form.pos(), QPoint(123, 45));
  EXPECT_TRUE(form.PlacementRemembered());

  // A place no screen shows any more: centred on the first screen.
  TMemIniFile gone(QString(), false);
  gone.WriteInteger("detailsform", "posx", 90000);
  gone.WriteInteger("detailsform", "posy", 45);
  TFormProgressDetails moved;
  moved.RestoreFormPosition(gone);
  // The expected place adds the screen's own origin, which need not be 0, to half the free space.
  // On a screen 800 wide starting at 0, a window 465 wide would get x = (800 - 465) / 2 = 167.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(moved.pos(), QPoint(screen.left() + (screen.width() - moved.width()) / 2,
                                screen.top() + (screen.height() - moved.height()) / 2));
}

TEST_F(ProgressDetailsFormTest, LinkMarkupBecomesRichTextLinks) {
  // The link form with a colon becomes an anchor with href. The bare ampersand in the target is
  // escaped, while the one in the link's text is escaped already and must not be escaped twice.
  EXPECT_EQ(
      TFormProgressDetails::RichText("<b><a:file:///a%20b&c>a b &amp; c</a></b> (x)").toStdString(),
      "<b><a href=\"file:///a%20b&amp;c\">a b &amp; c</a></b> (x)");
  EXPECT_EQ(TFormProgressDetails::RichText("plain").toStdString(), "plain");
}
