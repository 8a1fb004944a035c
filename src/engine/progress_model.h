// What a run's progress display shows, computed from the run state's
// counters once a second. Every rule lives in one pure function of a
// snapshot and a time, so the rules are tested at fixed instants and the
// timers that drive it on the main thread stay trivial: they read the
// atomics, call tick() and hand the result to the progress handler.
#pragma once

#include "shared/diff_enums_types.h"

#include <QtGlobal>

#include <optional>

class TCopyProcessVars;

// One reading of the run state's counters and flags.
struct TProgressSnapshot {
  qint64 BytesToCopy = 0;
  qint64 BytesCopied = 0;
  qint64 BytesCopiedGlobal = 0;
  qint64 AllFilesCnt = 0;
  qint64 AllFilesProcessedCnt = 0;
  qint64 ThreadCount = 0;
  qint64 CompressThreadCount = 0;
  bool CompressMode = false;
  bool HasCurrentItem = false;
  bool Paused = false;
  // No profile runs: the tick does nothing.
  bool Idle = false;
  // A stop was requested or the copy work has ended.
  bool Stopping = false;
  // The details window shows its expanded area.
  bool Expanded = false;
  TProcessTypes ProgressType = ptNoProgress;

  // Reads the counters and the compress flag, thread counts and display type
  // of Vars; the flags that the run keeps elsewhere are left to the caller.
  static TProgressSnapshot FromRunState(const TCopyProcessVars &Vars);
};

// A time-left display: a duration, the "a few seconds" text, or the
// "calculating" text while no speed is known.
struct TTimeLeftView {
  enum TKind { tlDuration, tlFewSeconds, tlCalculating };
  TKind Kind = tlCalculating;
  qint64 Seconds = 0;
  bool operator==(const TTimeLeftView &) const = default;
};

struct TSpeedView {
  // No speed measured yet: the "calculating" text instead of a figure.
  bool Calculating = true;
  qint64 BytesPerSecond = 0;
  int Decimals = 2;
  qint64 Threads = 0;
  bool operator==(const TSpeedView &) const = default;
};

struct TRemainingView {
  qint64 Count = 0;
  qint64 Bytes = 0;
  int Decimals = 2;
  bool operator==(const TRemainingView &) const = default;
};

// The raw figures of a percentage below 0, reported once per run.
struct TNegativePercent {
  qint64 BytesToCopy = 0;
  qint64 BytesCopied = 0;
  int Percent = 0;
};

// What one tick changes; an empty optional changes nothing on screen.
struct TProgressViewState {
  // The run's percentage after the tick (never below an earlier one).
  int Percent = 0;
  // A new percentage for the bars, the tray hint and the taskbar.
  std::optional<int> PostedPercent;
  // The copied bytes reached the total on this tick.
  bool Completed = false;
  std::optional<TNegativePercent> Negative;
  // 25 ms units of pause to add to the run's paused time.
  qint64 PausedUnits = 0;
  // Details only. TimeLeftExpanded goes to the expanded time label and the
  // caption, TimeLeftCollapsed to the collapsed line and the caption.
  std::optional<TTimeLeftView> TimeLeftExpanded;
  std::optional<TTimeLeftView> TimeLeftCollapsed;
  std::optional<TSpeedView> Speed;
  std::optional<TRemainingView> Remaining;
  std::optional<qint64> ElapsedSeconds;
  // The measured speed and the thread count the details show.
  qint64 CurrentSpeed = 0;
  qint64 DetailsThreadCount = 0;
};

class ProgressModel {
public:
  // Size decimals switch to 1 above this many remaining bytes (10 GiB - 1).
  static constexpr qint64 OneDecimalAbove = 10737418239;
  // Speed decimals switch to 0 from this speed on (10 MiB per second).
  static constexpr qint64 NoSpeedDecimalsFrom = 10485760;
  // Percent posts lie at least this far apart.
  static constexpr qint64 PostGapMs = 500;
  // Ticks without a speed estimate unless the percentage rises.
  static constexpr qint64 QuietTicks = 4;
  // Time left below this many seconds reads "a few seconds".
  static constexpr qint64 FewSeconds = 11;

  // BytesToCopy: the run's total when the display starts.
  explicit ProgressModel(qint64 BytesToCopy = 0);

  TProgressViewState tick(const TProgressSnapshot &Snapshot, qint64 NowMs);
  // The reading at the end of the copy work: the percentage to post when it
  // grew since the last post, whatever the time since then, so a run that
  // copied everything shows 100 before its display turns to the finishing
  // work (a tick lands up to a second late, and the gap rule may refuse it).
  // Nothing after a stop, a pause or a negative percentage.
  std::optional<int> FinalPercent(const TProgressSnapshot &Snapshot);

  qint64 Ticks() const { return FTicks; }
  qint64 PausedMs() const { return FPausedMs; }

private:
  void DetailsTick(const TProgressSnapshot &S, int Percent, int PercentBefore,
                   TProgressViewState &View);
  std::optional<TTimeLeftView> TimeLeftChange(int Percent);

  qint64 FBytesToCopy;
  qint64 FOldRest;
  qint64 FRest = 0;
  qint64 FTimeLeft = 0;
  qint64 FOldTimeLeft = 0;
  qint64 FTicks = 0;
  qint64 FSpeed = 0;
  qint64 FThreads = 0;
  bool FNoEstimate = false;
  bool FInitDone = false;
  bool FFrozen = false;
  int FPercentOld = -1;
  std::optional<qint64> FLastPostMs;
  std::optional<qint64> FLastTickMs;
  qint64 FPausedMs = 0;
  qint64 FPausedUnitsReported = 0;
};
