// The run state's resets. Each field is stored on its own; nothing reads the
// state as a whole while a reset runs (resets happen between runs).
#include "engine/copy_process_vars.h"

#include "shared/logs.h"

// Puts the progress figures of a run back to their start values and publishes the item being
// worked on. The reset goes through the same setter as a running copy, so the item's generation
// keeps rising across runs instead of starting again at 0.
bool TCopyProcessVars::bDebugLogsEnabled() {
  return TLogsDebug::Enabled();
}

// The pointer is stored before the generation rises, so a reader that sees the new number also
// finds this item or a later one.
void TCopyProcessVars::SetCurrentItemGlobal(TFileEntry_CopyProcess *Value) {
  FCurrentItemGlobal.store(Value);
  FCurrentItemGeneration.fetch_add(1);
}

void TCopyProcessVars::resetVars() {
  SetProgressInPercent(0);
  SetCurrentItemGlobal(nullptr);
  // Atomics cannot be copied, so the list holds their addresses. A counter missing from it carries
  // its value into the next run.
  for (TRunCounter *counter : {&iAllFilesProcessedCnt,
                               &iAllFilesCnt,
                               &iArchiveSize,
                               &iBytesCopiedGlobal,
                               &iBytesCopied,
                               &iBytesCopiedTmp,
                               &iBytesToCopy,
                               &iCopyAdvices,
                               &iCopyCnt,
                               &iCopyErrors,
                               &iFileCountArchiveEvent,
                               &iFileSizeTmp,
                               &iFilesToCopy,
                               &iFolderSize,
                               &iPausedTime,
                               &iValueOld,
                               &iProfileStarted,
                               &iProcessFinished,
                               &iProcessStarted,
                               &iCurrentSpeed,
                               &iThreadCntProgressDetailsTimer,
                               &iProcessThreadCntCompressing,
                               &iProcessThreadCnt_Running,
                               &iBytesCompressForFile,
                               &iBytesCompressArchiveFileMoved,
                               &iPreparePercentage})
    counter->store(0);
  // -1 lies outside the percent range, so it differs from the progress of 0 set above.
  iProgressInPercentOld.store(-1);

  for (std::atomic<bool> *flag :
       {&bCompressAvoidHighCPUUsage, &bIsMainFormMinimised, &bCurrentItemIndexIsLast,
        &bCompressionArchiveProgressExit, &bIsCompressMode, &bArchiveFileCountKnown})
    flag->store(false);
  // Set apart from the flags above because its start value is true.
  bShowProgress.store(true);

  iArchiveCompressionRatio.store(0);
  iLastUpdatedTimeCompress.store(0);
  iProgressType.store(ptProgressInProfileList);
}
