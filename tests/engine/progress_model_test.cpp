// The progress rules at fixed ticks: percentages (posting gap, completion,
// clamping, never backwards), pauses, the quiet first ticks, speed and size
// decimals, and the time-left forms.
#include "engine/progress_model.h"
#include "engine/progress_texts.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

namespace {

// Feeds hand-made counter snapshots to a ProgressModel at chosen millisecond times and checks the
// view state each tick returns. The model remembers the last percentage, the last post, the
// counted ticks and the paused time, so the order and spacing of ticks within a test matter and
// unrelated cases get a model of their own. Optional fields in the result mean that nothing is to
// be shown for them on that tick. The last test checks the text functions, which turn such values
// into words.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;

// Sets both byte counters to the same value and marks an item as present, so the details display
// counts from the first tick.
TProgressSnapshot Snap(qint64 Total, qint64 Copied, TProcessTypes Type = ptProgressOnlyOnMainForm) {
  TProgressSnapshot s;
  s.BytesToCopy = Total;
  s.BytesCopied = Copied;
  s.BytesCopiedGlobal = Copied;
  s.ThreadCount = 1;
  s.HasCurrentItem = true;
  s.ProgressType = Type;
  return s;
}

// Expanded decides which of the two time-left fields the model fills.
TProgressSnapshot Details(qint64 Total, qint64 Copied, bool Expanded = true) {
  TProgressSnapshot s = Snap(Total, Copied, ptProgressWithDetails);
  s.Expanded = Expanded;
  return s;
}

} // namespace

TEST(ProgressModelTest, NothingToCopyPostsCompletionOnceAndNeverMore) {
  ProgressModel model(0);
  const TProgressViewState first = model.tick(Snap(0, 0), 0);
  ASSERT_TRUE(first.PostedPercent.has_value());
  EXPECT_EQ(*first.PostedPercent, 100);
  EXPECT_TRUE(first.Completed);
  // The ticks are a second apart, so the silence comes from completion and not from the gap
  // between posts.
  for (qint64 t = 1000; t <= 3000; t += 1000) {
    const TProgressViewState next = model.tick(Snap(0, 0), t);
    EXPECT_FALSE(next.PostedPercent.has_value());
    EXPECT_EQ(next.Percent, 100);
  }
}

TEST(ProgressModelTest, FirstTickPostsZeroThenOnlyRises) {
  ProgressModel model(1000);
  const TProgressViewState first = model.tick(Snap(1000, 0), 0);
  ASSERT_TRUE(first.PostedPercent.has_value());
  // The first 0 is posted although no byte has moved; only a repeated 0 is held back.
  EXPECT_EQ(*first.PostedPercent, 0);
  EXPECT_FALSE(model.tick(Snap(1000, 0), 1000).PostedPercent.has_value());
  // Comparing the optional with a number also fails when it is empty, so this checks both the post
  // and its value.
  EXPECT_EQ(model.tick(Snap(1000, 300), 2000).PostedPercent, 30);
  // Counters that fall back never move the display back.
  const TProgressViewState back = model.tick(Snap(1000, 100), 3000);
  EXPECT_FALSE(back.PostedPercent.has_value());
  EXPECT_EQ(back.Percent, 30);
}

TEST(ProgressModelTest, PostsLieAtLeastHalfASecondApart) {
  ProgressModel model(1000);
  EXPECT_EQ(model.tick(Snap(1000, 100), 0).PostedPercent, 10);
  const TProgressViewState early = model.tick(Snap(1000, 200), 499);
  EXPECT_FALSE(early.PostedPercent.has_value());
  // Percent is the figure on display, so it stays at 10 while the counters already stand at 20 %.
  EXPECT_EQ(early.Percent, 10);
  // 999 ms after the last post the current value goes out; the 20 in between is skipped, not sent
  // late.
  EXPECT_EQ(model.tick(Snap(1000, 300), 999).PostedPercent, 30);
}

TEST(ProgressModelTest, NinetyNineUntilTheLastByteThenHundred) {
  ProgressModel model(1000);
  EXPECT_EQ(model.tick(Snap(1000, 990), 0).PostedPercent, 99);
  // 99.9 % is not done yet: no rounding up to 100.
  const TProgressViewState almost = model.tick(Snap(1000, 999), 1000);
  // 999 of 1000 is cut down to 99, which is already on display, so there is nothing to post.
  EXPECT_FALSE(almost.PostedPercent.has_value());
  EXPECT_FALSE(almost.Completed);
  const TProgressViewState done = model.tick(Snap(1000, 1000), 2000);
  EXPECT_EQ(done.PostedPercent, 100);
  EXPECT_TRUE(done.Completed);
}

TEST(ProgressModelTest, PercentagesIn64BitsClampedToHundred) {
  struct Case {
    qint64 Total, Copied;
    int Percent;
  };
  // 20 TiB is about 2.2e13 bytes; times 100 it is about 2.2e15, far beyond 32 bits but well within
  // 64. The last row shows cutting: 33.3 becomes 33.
  const Case cases[] = {
      {40 * 1024 * GiB, 20 * 1024 * GiB, 50}, // 40 TiB: no overflow in the product
      {1000, 1270, 100},                      // a synchronise run passing 127 %
      {1000, 3000, 100},
      {3, 1, 33},
  };
  for (const Case &c : cases) {
    // A fresh model per case is needed, because a percentage can't fall: the 33 would not show
    // after a 100.
    ProgressModel model(c.Total);
    const TProgressViewState v = model.tick(Snap(c.Total, c.Copied), 0);
    EXPECT_EQ(v.PostedPercent, c.Percent) << c.Total << " " << c.Copied;
    EXPECT_FALSE(v.Negative.has_value());
  }
}

TEST(ProgressModelTest, SynchroniseRunPastTheTotalStaysAtHundred) {
  ProgressModel model(1000);
  model.tick(Snap(1000, 500), 0);
  EXPECT_EQ(model.tick(Snap(1000, 1270), 1000).PostedPercent, 100);
  for (qint64 t = 2000; t <= 4000; t += 1000) {
    // The counter goes on growing, from 3000 to 5000 bytes of 1000, without a further post.
    const TProgressViewState v = model.tick(Snap(1000, 1000 + t), t);
    EXPECT_EQ(v.Percent, 100);
    EXPECT_FALSE(v.PostedPercent.has_value());
    EXPECT_FALSE(v.Negative.has_value());
  }
}

TEST(ProgressModelTest, NegativeCounterIsReportedOnceAndFreezes) {
  ProgressModel model(1000);
  model.tick(Snap(1000, 200), 0);
  const TProgressViewState bad = model.tick(Snap(1000, -50), 1000);
  ASSERT_TRUE(bad.Negative.has_value());
  EXPECT_EQ(bad.Negative->BytesCopied, -50);
  // The report carries the raw result, -50 * 100 / 1000 = -5, while the display keeps its last
  // good value of 20.
  EXPECT_EQ(bad.Negative->Percent, -5);
  EXPECT_EQ(bad.Percent, 20);
  // The counter is valid again and would give 90 %, but after a negative value the percentage
  // stays where it was.
  const TProgressViewState later = model.tick(Snap(1000, 900), 2000);
  EXPECT_FALSE(later.Negative.has_value());
  EXPECT_FALSE(later.PostedPercent.has_value());
  EXPECT_EQ(later.Percent, 20);
}

TEST(ProgressModelTest, StoppingPostsNothingAndKeepsThePercent) {
  ProgressModel model(1000);
  model.tick(Snap(1000, 400), 0);
  // 800 bytes would give 80 % a second later; the stop flag alone keeps the display at 40.
  TProgressSnapshot s = Snap(1000, 800);
  s.Stopping = true;
  const TProgressViewState v = model.tick(s, 1000);
  EXPECT_FALSE(v.PostedPercent.has_value());
  EXPECT_EQ(v.Percent, 40);
}

TEST(ProgressModelTest, PauseInTheMiddleCountsNeitherTicksNorElapsedTime) {
  ProgressModel model(100 * MiB);
  model.tick(Details(100 * MiB, 1 * MiB), 0);
  model.tick(Details(100 * MiB, 2 * MiB), 1000);
  EXPECT_EQ(model.Ticks(), 2);
  TProgressSnapshot paused = Details(100 * MiB, 2 * MiB);
  paused.Paused = true;
  const TProgressViewState p1 = model.tick(paused, 2000);
  const TProgressViewState p2 = model.tick(paused, 3000);
  // Each paused tick accounts for the second since the tick before it: 2000 / 25 = 80 units in
  // total.
  EXPECT_EQ(p1.PausedUnits + p2.PausedUnits, 80); // 2000 ms in 25 ms units
  EXPECT_FALSE(p1.PostedPercent.has_value());
  EXPECT_FALSE(p2.ElapsedSeconds.has_value());
  EXPECT_EQ(model.Ticks(), 2);
  const TProgressViewState resumed = model.tick(Details(100 * MiB, 3 * MiB), 4000);
  // Three ticks were counted, at 0, 1000 and 4000, and they read as 3 seconds; the two paused ones
  // are left out.
  EXPECT_EQ(resumed.ElapsedSeconds, 3);
  EXPECT_EQ(model.PausedMs(), 2000);
  // The units belong to a single tick and drop back to 0, whereas PausedMs() keeps the total.
  EXPECT_EQ(resumed.PausedUnits, 0);
}

TEST(ProgressModelTest, FirstFourTicksMeasureNoSpeedWhileThePercentStands) {
  // With 10 TiB in total, a few MiB leave the percentage at 0, which is what makes the model wait
  // before it measures a speed.
  const qint64 total = 10 * 1024 * GiB;
  ProgressModel model(total);
  for (int tick = 1; tick <= 4; ++tick) {
    const TProgressViewState v = model.tick(Details(total, tick * MiB), tick * 1000);
    EXPECT_EQ(v.CurrentSpeed, 0) << tick;
    EXPECT_TRUE(!v.Speed || v.Speed->Calculating) << tick;
  }
  const TProgressViewState fifth = model.tick(Details(total, 5 * MiB), 5000);
  // The fifth tick is the first to measure: 5 MiB over five ticks is 1 MiB per second. The
  // displayed speed follows one tick later.
  EXPECT_EQ(fifth.CurrentSpeed, MiB);
  const TProgressViewState sixth = model.tick(Details(total, 6 * MiB), 6000);
  ASSERT_TRUE(sixth.Speed.has_value());
  EXPECT_FALSE(sixth.Speed->Calculating);
  EXPECT_EQ(sixth.Speed->BytesPerSecond, MiB);
  ASSERT_TRUE(sixth.TimeLeftExpanded.has_value());
  EXPECT_EQ(sixth.TimeLeftExpanded->Kind, TTimeLeftView::tlDuration);
}

TEST(ProgressModelTest, ARisingPercentMeasuresSpeedAtOnce) {
  ProgressModel model(100 * MiB);
  model.tick(Details(100 * MiB, 0), 0);
  const TProgressViewState v = model.tick(Details(100 * MiB, 20 * MiB), 1000);
  // The average runs over the counted ticks, so 20 MiB in two ticks gives 10 MiB per second,
  // although just one second lies between them.
  EXPECT_EQ(v.CurrentSpeed, 10 * MiB);
}

TEST(ProgressModelTest, DetailsWaitForTheFirstItem) {
  ProgressModel model(100 * MiB);
  TProgressSnapshot idle = Details(100 * MiB, 0);
  idle.HasCurrentItem = false;
  EXPECT_FALSE(model.tick(idle, 0).ElapsedSeconds.has_value());
  // Ticks without an item aren't counted, so the elapsed time starts at 1 second with the first
  // item and not at the first call.
  EXPECT_EQ(model.Ticks(), 0);
  EXPECT_EQ(model.tick(Details(100 * MiB, 0), 1000).ElapsedSeconds, 1);
}

TEST(ProgressModelTest, SpeedAndSizeDecimalsSwitchAtTheirLimits) {
  struct Case {
    qint64 Speed;
    int SpeedDecimals;
  };
  const Case cases[] = {{10 * MiB - 1, 2}, {10 * MiB, 0}, {50 * MiB, 0}};
  for (const Case &c : cases) {
    // Even at 50 MiB per second, six ticks copy 300 MiB, or 0.3 %. The percentage stays at 0 and
    // the speed has to come through the six-tick wait.
    const qint64 total = 100 * GiB;
    ProgressModel model(total);
    TProgressViewState v;
    // Ticks 1 to 6 at the same speed: the estimate shows from the sixth.
    for (int tick = 1; tick <= 6; ++tick)
      v = model.tick(Details(total, c.Speed * tick), tick * 1000);
    ASSERT_TRUE(v.Speed.has_value());
    EXPECT_EQ(v.Speed->Decimals, c.SpeedDecimals) << c.Speed;
    ASSERT_TRUE(v.Remaining.has_value());
    EXPECT_EQ(v.Remaining->Decimals, 1); // more than 10 GiB left
  }
  // One byte under the 10 GiB limit, so the size left gets two decimals. Two ticks are enough
  // here: the size left doesn't wait for a speed.
  ProgressModel small(10 * GiB - 1);
  TProgressViewState v;
  for (int tick = 1; tick <= 2; ++tick)
    v = small.tick(Details(10 * GiB - 1, tick * MiB), tick * 1000);
  ASSERT_TRUE(v.Remaining.has_value());
  EXPECT_EQ(v.Remaining->Decimals, 2);
}

TEST(ProgressModelTest, TimeLeftBelowElevenSecondsReadsAFewSeconds) {
  // 1 MiB per second, measured at once because the percent rises; the
  // estimate shows from the second tick.
  ProgressModel model(30 * MiB);
  model.tick(Details(30 * MiB, 1 * MiB), 1000);
  TProgressViewState v = model.tick(Details(30 * MiB, 2 * MiB), 2000);
  ASSERT_TRUE(v.TimeLeftExpanded.has_value());
  EXPECT_EQ(v.TimeLeftExpanded->Kind, TTimeLeftView::tlDuration);
  // 28 MiB are left at 1 MiB per second.
  EXPECT_EQ(v.TimeLeftExpanded->Seconds, 28);
  for (qint64 tick = 3; tick <= 19; ++tick)
    v = model.tick(Details(30 * MiB, tick * MiB), tick * 1000);
  ASSERT_TRUE(v.TimeLeftExpanded.has_value());
  // 19 of 30 MiB are copied, which leaves 11 seconds, the smallest value still shown as a
  // duration. The next tick leaves 10 and changes the form.
  EXPECT_EQ(v.TimeLeftExpanded->Seconds, 11);
  EXPECT_EQ(v.TimeLeftExpanded->Kind, TTimeLeftView::tlDuration);
  v = model.tick(Details(30 * MiB, 20 * MiB), 20000);
  ASSERT_TRUE(v.TimeLeftExpanded.has_value());
  EXPECT_EQ(v.TimeLeftExpanded->Kind, TTimeLeftView::tlFewSeconds);
}

TEST(ProgressModelTest, CollapsedWindowGetsTheTimeLeftLine) {
  ProgressModel model(30 * MiB);
  model.tick(Details(30 * MiB, 1 * MiB, false), 1000);
  const TProgressViewState v = model.tick(Details(30 * MiB, 2 * MiB, false), 2000);
  EXPECT_FALSE(v.TimeLeftExpanded.has_value());
  // Collapsed, the model gives no speed at all; the time left is the same 28 seconds as in the
  // expanded case, but in the other field.
  EXPECT_FALSE(v.Speed.has_value());
  ASSERT_TRUE(v.TimeLeftCollapsed.has_value());
  EXPECT_EQ(v.TimeLeftCollapsed->Seconds, 28);
}

TEST(ProgressTextsTest, SpeedRemainingAndTimeLeftWords) {
  // The braces hold the calculating flag, bytes per second, decimals and thread count. Decimals
  // use a comma and thousands a dot; one thread is singular, while zero takes the plural.
  EXPECT_EQ(TProgressTexts::Speed({false, 3 * MiB / 2, 2, 1}), "1,50 MiB / second (1 Thread)");
  EXPECT_EQ(TProgressTexts::Speed({false, 12 * MiB, 0, 4}), "12 MiB / second (4 Threads)");
  // Zero is written without decimals even though two are asked for.
  EXPECT_EQ(TProgressTexts::Speed({false, 0, 2, 0}), "0 Byte / second (0 Threads)");
  // The flag wins over the speed of 5 bytes given beside it.
  EXPECT_EQ(TProgressTexts::Speed({true, 5, 2, 1}), "Calculating ...");
  EXPECT_EQ(TProgressTexts::Remaining(1234567, 3 * MiB / 2, 2), "1.234.567 (1,50 MiB)");
  EXPECT_EQ(TProgressTexts::Remaining(0, 0, 2), "0 (0 Byte)");
  // The 4 seconds are not written out in this form. The second argument true is what appends the
  // word remaining, as the two 65-second cases below show.
  EXPECT_EQ(TProgressTexts::TimeLeft({TTimeLeftView::tlFewSeconds, 4}, true),
            "A few seconds remaining");
  EXPECT_EQ(TProgressTexts::TimeLeft({TTimeLeftView::tlCalculating, 0}, false), "Calculating ...");
  EXPECT_EQ(TProgressTexts::TimeLeft({TTimeLeftView::tlDuration, 65}, false),
            "Approximately 1 minute and 5 seconds");
  EXPECT_EQ(TProgressTexts::TimeLeft({TTimeLeftView::tlDuration, 65}, true),
            "Approximately 1 minute and 5 seconds remaining");
  // Zero seconds counts as not yet known, so it isn't written as a duration.
  EXPECT_EQ(TProgressTexts::Elapsed(0), "Calculating ...");
  EXPECT_EQ(TProgressTexts::BarHint(42), "42%");
  EXPECT_EQ(TProgressTexts::TrayPercent("Docs", 42), "Docs running: 42%");
}
