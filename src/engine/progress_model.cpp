// The progress rules. Percentages are computed in 64 bits and clamped to
// 0..100, so a run whose copied bytes pass the total (a synchronise run with
// copy-backs) shows 100 instead of wrapping round; what is shown never runs
// backwards, also while a stop is under way.
#include "engine/progress_model.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"

#include <algorithm>
#include <limits>

TProgressSnapshot TProgressSnapshot::FromRunState(const TCopyProcessVars &Vars) {
  TProgressSnapshot s;
  s.BytesToCopy = Vars.iBytesToCopy.load();
  s.BytesCopied = Vars.iBytesCopied.load();
  s.BytesCopiedGlobal = Vars.iBytesCopiedGlobal.load();
  s.AllFilesCnt = Vars.iAllFilesCnt.load();
  s.AllFilesProcessedCnt = Vars.iAllFilesProcessedCnt.load();
  s.ThreadCount = Vars.iThreadCount.load();
  s.CompressThreadCount = Vars.iProcessThreadCntCompressing.load();
  s.CompressMode = Vars.bIsCompressMode.load();
  s.HasCurrentItem = Vars.CurrentItemGlobal() != nullptr;
  s.ProgressType = Vars.iProgressType.load();
  return s;
}

ProgressModel::ProgressModel(qint64 BytesToCopy)
    : FBytesToCopy(BytesToCopy), FOldRest(BytesToCopy) {}

namespace {

// The rounded percentage without clamping, only to report a negative one.
int RawPercent(qint64 Total, qint64 Part) {
  if (Total == 0)
    return 0;
  const long double p = static_cast<long double>(Part) * 100 / static_cast<long double>(Total);
  const long double lo = std::numeric_limits<int>::min();
  const long double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(p, lo, hi));
}

} // namespace

TProgressViewState ProgressModel::tick(const TProgressSnapshot &Snapshot, qint64 NowMs) {
  TProgressViewState view;
  const qint64 sinceLastTick = FLastTickMs ? std::max<qint64>(0, NowMs - *FLastTickMs) : 0;
  FLastTickMs = NowMs;
  auto finish = [&] {
    view.Percent = std::max(FPercentOld, 0);
    view.CurrentSpeed = FSpeed;
    view.DetailsThreadCount = FThreads;
    return view;
  };
  if (Snapshot.Idle || FFrozen)
    return finish();
  if (Snapshot.Paused && !Snapshot.Stopping) {
    // A paused run's time counts neither as elapsed nor as a tick.
    FPausedMs += sinceLastTick;
    view.PausedUnits = FPausedMs / 25 - FPausedUnitsReported;
    FPausedUnitsReported += view.PausedUnits;
    return finish();
  }
  if (Snapshot.Stopping)
    return finish();

  const qint64 total = Snapshot.BytesToCopy;
  const qint64 copied = Snapshot.BytesCopied;
  if (total < 0 || copied < 0) {
    view.Negative = TNegativePercent{total, copied, RawPercent(total, copied)};
    FFrozen = true;
    return finish();
  }
  int percent = TGenFunctions::PercentClamped(total, copied);
  if (copied >= total) {
    percent = 100;
    view.Completed = true;
  }

  const int before = FPercentOld;
  if (!FLastPostMs || NowMs - *FLastPostMs >= PostGapMs) {
    if (percent > FPercentOld) {
      view.PostedPercent = percent;
      FPercentOld = percent;
    }
    FLastPostMs = NowMs;
  }
  if (Snapshot.ProgressType == ptProgressWithDetails)
    DetailsTick(Snapshot, percent, before, view);
  return finish();
}

std::optional<int> ProgressModel::FinalPercent(const TProgressSnapshot &Snapshot) {
  if (Snapshot.Idle || FFrozen || Snapshot.Paused || Snapshot.Stopping)
    return std::nullopt;
  const qint64 total = Snapshot.BytesToCopy;
  const qint64 copied = Snapshot.BytesCopied;
  if (total < 0 || copied < 0)
    return std::nullopt;
  const int percent = copied >= total ? 100 : TGenFunctions::PercentClamped(total, copied);
  if (percent <= FPercentOld)
    return std::nullopt;
  FPercentOld = percent;
  return percent;
}

void ProgressModel::DetailsTick(const TProgressSnapshot &S, int Percent, int PercentBefore,
                                TProgressViewState &View) {
  if (!FInitDone) {
    // Nothing to measure before the first item is worked on (or, for an
    // archive, before the first byte is packed).
    const bool working = S.CompressMode ? S.BytesCopied != 0 : S.HasCurrentItem;
    if (!working)
      return;
    FInitDone = true;
  }
  ++FTicks;
  FThreads = S.CompressMode ? S.CompressThreadCount : S.ThreadCount;
  if (FThreads > 0) {
    FRest = FBytesToCopy - S.BytesCopied;
    FNoEstimate = FSpeed == 0 && FRest >= 1;
    FOldTimeLeft = FTimeLeft;
    // The first ticks measure too little to trust, unless the percentage
    // moved on this very tick (the first post of 0 is no move).
    if (std::max(PercentBefore, 0) < Percent || FTicks > QuietTicks)
      FSpeed = (S.BytesCopied >= 1 || S.CompressMode) ? S.BytesCopied / FTicks : 0;
  }
  if (S.Expanded) {
    const int bytesDecimals = FRest > OneDecimalAbove ? 1 : 2;
    const int speedDecimals = FSpeed < NoSpeedDecimalsFrom ? 2 : 0;
    if (!FNoEstimate) {
      View.TimeLeftExpanded = TimeLeftChange(Percent);
      View.Speed = TSpeedView{false, FSpeed, speedDecimals, FThreads};
    } else if (FTimeLeft > 0 && FRest > 0) {
      View.TimeLeftExpanded = TTimeLeftView{TTimeLeftView::tlCalculating, 0};
      View.Speed = TSpeedView{true, 0, 0, FThreads};
    }
    if (FRest < FOldRest) {
      View.Remaining =
          TRemainingView{std::max<qint64>(0, S.AllFilesCnt - S.AllFilesProcessedCnt),
                         std::max<qint64>(0, S.BytesToCopy - S.BytesCopiedGlobal), bytesDecimals};
      FOldRest = FRest;
    }
    View.ElapsedSeconds = FTicks;
  } else if (!FNoEstimate) {
    View.TimeLeftCollapsed = TimeLeftChange(Percent);
  }
}

std::optional<TTimeLeftView> ProgressModel::TimeLeftChange(int Percent) {
  if (FSpeed > 0)
    FTimeLeft = FRest / FSpeed;
  if (FTimeLeft == FOldTimeLeft)
    return std::nullopt;
  if (FTimeLeft < FewSeconds || Percent > 99)
    return TTimeLeftView{TTimeLeftView::tlFewSeconds, std::max<qint64>(0, FTimeLeft)};
  return TTimeLeftView{TTimeLeftView::tlDuration, FTimeLeft};
}
