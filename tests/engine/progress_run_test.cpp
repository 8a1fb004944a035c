// Real profile runs seen from a progress view: the run prepares the display
// and starts the progress timers before its copy thread, the bars get
// percentages that never fall and end at 100 before the display turns to the
// finishing work, and the finish hides the display and resets the taskbar.
// The taskbar overlay follows the profiles' states under its two rules.
//
// The setter is ticked by events, never by waiting: each time the copy thread
// moves to the next file (which it reports for the details display), it has
// the main thread tick the setter once and waits for that tick, and the
// timers' clock moves one second per reading.
#include "engine/copy_routines.h"
#include "engine/progress_handler.h"
#include "engine/progress_timers.h"
#include "engine/run_log.h"
#include "engine/run_profile.h"
#include "engine/taskbar_utils.h"
#include "engine_fixture.h"
#include "shared/main_flags.h"
#include "shared/thread_string_list.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "support/copy_profile.h"
#include "support/run_queue_driver.h"
#include "support/test_scopes.h"
#include "support/trash_home.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <future>

namespace {

struct Seen {
  QString Kind;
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
  void ProgressText(TProgressMessage Place, const QString &Text) override {
    Calls.append({"text", static_cast<int>(Place), 0, 0, Text});
  }
  void TaskbarProgress(int Percent, bool Indeterminate) override {
    Calls.append({"taskbar", 0, Percent, Indeterminate ? 1 : 0, {}});
  }
  void TaskbarReset() override { Calls.append({"taskbarreset", 0, 0, 0, {}}); }
  void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) override {
    Calls.append({"prepare", static_cast<int>(Type), 0, 0, Info.ProfileName});
  }
  void HideRun(TProcessTypes Type) override {
    Calls.append({"hide", static_cast<int>(Type), 0, 0, {}});
  }
  void ResetRun(TProcessTypes Type) override {
    Calls.append({"reset", static_cast<int>(Type), 0, 0, {}});
  }
  void EndRun() override { Calls.append({"end", 0, 0, 0, {}}); }
  void TaskbarOverlay(TProfileNodeState State) override { Overlays.append(State); }

  // The percentages posted to a bar as values, in order.
  QList<int> BarValues(TProgressMessage Bar) const {
    QList<int> values;
    for (const Seen &c : Calls)
      if (c.Kind == "bar" && c.Place == static_cast<int>(Bar) &&
          c.Code == static_cast<int>(TProgressMessage::pmBarValue))
        values.append(c.Percent);
    return values;
  }
  QList<int> TaskbarValues() const {
    QList<int> values;
    for (const Seen &c : Calls)
      if (c.Kind == "taskbar" && c.Code == 0)
        values.append(c.Percent);
    return values;
  }
  int IndexOf(const std::function<bool(const Seen &)> &Match, int From = 0) const {
    for (int i = From; i < Calls.size(); ++i)
      if (Match(Calls[i]))
        return i;
    return -1;
  }
  int LastIndexOf(const std::function<bool(const Seen &)> &Match) const {
    for (int i = static_cast<int>(Calls.size()) - 1; i >= 0; --i)
      if (Match(Calls[i]))
        return i;
    return -1;
  }

  QList<Seen> Calls;
  QList<TProfileNodeState> Overlays;
};

std::string Text(const QList<int> &Values) {
  QStringList parts;
  for (int v : Values)
    parts << QString::number(v);
  return parts.join(' ').toStdString();
}

bool IsDetailsBarValue(const Seen &c) {
  return c.Kind == "bar" && c.Place == static_cast<int>(TProgressMessage::pmDetailsBar) &&
         c.Code == static_cast<int>(TProgressMessage::pmBarValue);
}

class ProgressRunTest : public EngineTest {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    EngineTest::SetUp();
    FileProcessingOptions.FMoveFilesToBin = false;
    FileProcessingOptions.FShowProgress = true;
    // The details display: the copy thread reports each new entry there,
    // which is the event that ticks the setter below.
    FileProcessingOptions.FProgressType = ptProgressWithDetails;
    ProgramOptions.FEnableLowMemoryWarning = false;
    ProgramOptions.FHideTaskbarOverlayIcon = false;
    StartUpState().Silent = false;
    StartUpState().ProgramFolder = tree_.folder("program") + "/";
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
    ProgressHandler().AddView(&view_);
    TTaskBarUtils::SetOverlayIcon(psActive, true);
    view_.Overlays.clear();
  }
  void TearDown() override {
    ProgressHandler().RemoveView(&view_);
    DestroyProfileLists();
    EngineTest::TearDown();
  }

  TProfileData *AddProfile(const QString &Name, const QString &Source, const QString &Dest) {
    return ProfileList().Add(testsupport::NewCopyProfile(Name, Source, Dest));
  }

  // Runs the profile through the queue to its end. Each time the copy thread
  // moves to the next entry, the main thread ticks the setter once (with the
  // clock one second on) before the copy goes on.
  void Run(const QString &Name) {
    testsupport::QueueDriver driver(nullptr);
    TProfileRun *run = nullptr;
    qint64 nowMs = 0;
    driver.Runner.OnRunCreated = [&](TProfileRun &Run) {
      run = &Run;
      Run.ProgressClock = [&nowMs] { return nowMs += 1000; };
      QObject::connect(&Run, &TProfileRun::runFinished,
                       [this, &Run] { timersLeftAtEnd_ = Run.ProgressTimers() != nullptr; });
    };
    const TRestoreScope itemChanged(CopyCoreHooks().CurrentItemChanged);
    CopyCoreHooks().CurrentItemChanged = [&] {
      std::promise<void> ticked;
      QMetaObject::invokeMethod(
          qApp,
          [&] {
            if (TProgressTimers *timers = run ? run->ProgressTimers() : nullptr) {
              timersRunning_ = timersRunning_ && timers->IsActive();
              timers->SetterTick();
              ++ticks_;
            }
            ticked.set_value();
          },
          Qt::QueuedConnection);
      ticked.get_future().wait();
    };
    ASSERT_TRUE(driver.Run({Name}, false, true));
  }

  RecordingView view_;
  int ticks_ = 0;
  bool timersRunning_ = true;
  bool timersLeftAtEnd_ = true;
  const TRestoreScope<TFileProcessingOptions> savedFile_{FileProcessingOptions};
  const TRestoreScope<TProgramOptions> savedProgram_{ProgramOptions};
  const TRestoreScope<bool> savedSilent_{StartUpState().Silent};
  const TRestoreScope<TCopyCoreHooks> copyHooks_{CopyCoreHooks()};
  const testsupport::TFlagScope<TRunFlag> cancelled_{CancelAllRequested};
};

} // namespace

TEST_F(ProgressRunTest, ARunsBarRisesToHundredBeforeTheFinishingWorkAndIsHiddenAtTheEnd) {
  constexpr int kFiles = 8;
  for (int i = 0; i < kFiles; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 256 * 1024);
  AddProfile("Docs", tree_.folder("src"), tree_.path("dst"));
  Run("Docs");

  for (int i = 0; i < kFiles; ++i)
    EXPECT_TRUE(tree_.exists(QStringLiteral("dst/file%1.bin").arg(i)));
  EXPECT_GE(ticks_, kFiles);
  EXPECT_TRUE(timersRunning_) << "the setter's timer was not running during the copy";
  EXPECT_FALSE(timersLeftAtEnd_) << "the timers outlived the copy job";

  const QList<int> values = view_.BarValues(TProgressMessage::pmDetailsBar);
  ASSERT_GE(values.size(), 4) << Text(values);
  EXPECT_EQ(values.front(), 0);
  EXPECT_EQ(values.back(), 100);
  for (int i = 1; i < values.size(); ++i)
    EXPECT_GT(values[i], values[i - 1]) << Text(values);
  EXPECT_TRUE(view_.TaskbarValues().contains(100)) << Text(view_.TaskbarValues());

  // Prepared before the first value; the last value comes before the bars
  // turn open-ended with the finalising hint; the finish hides the bar and
  // resets the taskbar after all of that.
  const int prepare = view_.IndexOf([](const Seen &c) { return c.Kind == "prepare"; });
  const int first = view_.IndexOf(IsDetailsBarValue);
  const int last = view_.LastIndexOf(IsDetailsBarValue);
  const int marquee = view_.IndexOf(
      [](const Seen &c) {
        return c.Kind == "bar" && c.Code == static_cast<int>(TProgressMessage::pmBarMarquee);
      },
      last);
  const int finalising = view_.IndexOf(
      [](const Seen &c) {
        return c.Kind == "text" && c.Place == static_cast<int>(TProgressMessage::pmFinalising);
      },
      last);
  const int end = view_.LastIndexOf([](const Seen &c) { return c.Kind == "end"; });
  const int reset = view_.LastIndexOf([](const Seen &c) { return c.Kind == "taskbarreset"; });
  ASSERT_GE(prepare, 0);
  EXPECT_EQ(view_.Calls[prepare].Place, static_cast<int>(ptProgressWithDetails));
  EXPECT_EQ(view_.Calls[prepare].Text, "Docs");
  EXPECT_LT(prepare, first);
  ASSERT_GT(marquee, last);
  ASSERT_GT(finalising, last);
  // The details window is reset when the timers stop, before the finish.
  const int detailsReset = view_.IndexOf(
      [](const Seen &c) {
        return c.Kind == "reset" && c.Place == static_cast<int>(ptProgressWithDetails);
      },
      finalising);
  EXPECT_GT(detailsReset, finalising);
  EXPECT_GT(end, detailsReset);
  EXPECT_GT(reset, finalising);
  EXPECT_TRUE(view_.Calls[finalising].Text.contains("Docs"))
      << view_.Calls[finalising].Text.toStdString();
  EXPECT_EQ(ProgressHandler().ProgressType(), ptNoProgress);
}

TEST_F(ProgressRunTest, ARunRefusedByItsChecksStartsNoTimersAndStillEndsTheDisplay) {
  AddProfile("Gone", tree_.path("nowhere"), tree_.path("dst"));
  Run("Gone");
  EXPECT_EQ(ticks_, 0);
  EXPECT_TRUE(view_.BarValues(TProgressMessage::pmDetailsBar).isEmpty());
  EXPECT_EQ(view_.IndexOf([](const Seen &c) { return c.Kind == "prepare"; }), -1);
  EXPECT_GE(view_.IndexOf([](const Seen &c) { return c.Kind == "end"; }), 0);
  EXPECT_GE(view_.IndexOf([](const Seen &c) { return c.Kind == "taskbarreset"; }), 0);
}

TEST_F(ProgressRunTest, AFailedRunLeavesItsErrorOnTheTaskbarOverlay) {
  tree_.file("src/a.txt", "alpha");
  tree_.file("dst", "a file where the destination folder should be");
  TProfileData *profile = AddProfile("Broken", tree_.folder("src"), tree_.path("dst"));
  Run("Broken");
  ASSERT_EQ(profile->ProfileState(), psError);
  ASSERT_FALSE(view_.Overlays.isEmpty());
  EXPECT_EQ(view_.Overlays.back(), psError);
  EXPECT_EQ(TTaskBarUtils::OverlayState(), psError);
}

TEST_F(ProgressRunTest, TheOverlayKeepsItsRulesForOptionRecycleBinAndRunningProfile) {
  // No profile outside the recycle bin: nothing, even forced.
  TProfileData *binned = AddProfile("Binned", tree_.folder("a"), tree_.path("b"));
  binned->SetProfileState(psError);
  binned->SetRecycleBin(true);
  TTaskBarUtils::SetOverlayIcon(psRunning, true);
  TTaskBarUtils::RefreshOverlayIcon();
  EXPECT_TRUE(view_.Overlays.isEmpty());

  // The first active profile in a shown state decides; a profile in the
  // recycle bin does not count.
  TProfileData *paused = AddProfile("Paused", tree_.folder("e"), tree_.path("f"));
  paused->SetProfileState(psPaused);
  TProfileData *failed = AddProfile("Failed", tree_.folder("g"), tree_.path("h"));
  failed->SetProfileState(psError);
  TTaskBarUtils::RefreshOverlayIcon();
  ASSERT_EQ(view_.Overlays.size(), 1);
  EXPECT_EQ(view_.Overlays.back(), psPaused);

  // While a profile runs an error shows no overlay.
  paused->SetProfileState(psActive);
  TTaskBarUtils::RefreshOverlayIcon();
  EXPECT_EQ(view_.Overlays.back(), psError);
  ActivateRun(*failed);
  TTaskBarUtils::RefreshOverlayIcon();
  EXPECT_EQ(view_.Overlays.back(), psActive);
  EndRun();

  // The option hides the overlay unless forced; a reset always clears it.
  ProgramOptions.FHideTaskbarOverlayIcon = true;
  const qsizetype before = view_.Overlays.size();
  TTaskBarUtils::RefreshOverlayIcon();
  TTaskBarUtils::SetOverlayIcon(psRunning, false);
  EXPECT_EQ(view_.Overlays.size(), before);
  TTaskBarUtils::SetOverlayIcon(psRunning, true);
  EXPECT_EQ(view_.Overlays.back(), psRunning);
  view_.Calls.clear();
  TTaskBarUtils::Reset();
  EXPECT_EQ(view_.Overlays.back(), psActive);
  EXPECT_EQ(TTaskBarUtils::OverlayState(), psActive);
  EXPECT_EQ(view_.IndexOf([](const Seen &c) { return c.Kind == "taskbarreset"; }), 0);
}
