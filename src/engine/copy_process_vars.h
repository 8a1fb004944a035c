// The progress figures of one backup run, owned by its session: the run
// starts them, the copy thread and its workers raise its counters, the
// progress timers and the windows read them (the windows through the active
// session).
// Every field that more than one thread touches is an atomic, so a reader
// never sees a torn value and concurrent raises never lose a count; plain
// fields (the texts) are written before the copy thread starts and only
// read afterwards.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"

#include <QString>

#include <atomic>

class TFileEntry_CopyProcess;

using TRunCounter = std::atomic<qint64>;

class TCopyProcessVars {
public:
  TCopyProcessVars() = default;
  TCopyProcessVars(const TCopyProcessVars &) = delete;
  TCopyProcessVars &operator=(const TCopyProcessVars &) = delete;

  // Every field back to its start value, except iThreadCount (and the
  // debug-log switch, which is not part of the run).
  void resetVars();

  // Overall progress in percent.
  int ProgressInPercent() const { return FProgressInPercent.load(); }
  void SetProgressInPercent(int Value) { FProgressInPercent.store(Value); }

  // The planned action being worked on (not owned). Every write raises the
  // generation, so a reader can tell a new item from the same one again.
  TFileEntry_CopyProcess *CurrentItemGlobal() const { return FCurrentItemGlobal.load(); }
  void SetCurrentItemGlobal(TFileEntry_CopyProcess *Value);
  quint64 CurrentItemGeneration() const { return FCurrentItemGeneration.load(); }

  // "debug.log" is written: the debug log's own switch, read here so the run
  // and the log never disagree.
  static bool bDebugLogsEnabled();

  TRunCounter iAllFilesProcessedCnt{0};
  TRunCounter iAllFilesCnt{0};
  TRunCounter iArchiveSize{0};
  TRunCounter iBytesCopiedGlobal{0};
  TRunCounter iBytesCopied{0};
  TRunCounter iBytesCopiedTmp{0};
  TRunCounter iBytesToCopy{0};
  TRunCounter iCopyAdvices{0};
  TRunCounter iCopyCnt{0};
  TRunCounter iCopyErrors{0};
  TRunCounter iFileCountArchiveEvent{0};
  TRunCounter iFileSizeTmp{0};
  TRunCounter iFilesToCopy{0};
  TRunCounter iFolderSize{0};
  TRunCounter iPausedTime{0};
  TRunCounter iValueOld{0};
  TRunCounter iProfileStarted{0};
  // Seconds since 1970-01-01.
  TRunCounter iProcessFinished{0};
  TRunCounter iProcessStarted{0};
  TRunCounter iCurrentSpeed{0};
  TRunCounter iProgressInPercentOld{-1};
  TRunCounter iThreadCntProgressDetailsTimer{0};
  TRunCounter iThreadCount{0};
  TRunCounter iProcessThreadCntCompressing{0};
  TRunCounter iProcessThreadCnt_Running{0};
  TRunCounter iBytesCompressForFile{0};
  TRunCounter iBytesCompressArchiveFileMoved{0};
  TRunCounter iPreparePercentage{0};

  std::atomic<bool> bCompressAvoidHighCPUUsage{false};
  std::atomic<bool> bIsMainFormMinimised{false};
  std::atomic<bool> bCurrentItemIndexIsLast{false};
  std::atomic<bool> bCompressionArchiveProgressExit{false};
  std::atomic<bool> bIsCompressMode{false};
  std::atomic<bool> bShowProgress{true};
  // The archive step has settled which files go into the archive being
  // written, so the current-file display may show their number; set before
  // each save, cleared once the archives are counted.
  std::atomic<bool> bArchiveFileCountKnown{false};

  // Archive size as a percentage of the source size, at most 100.
  std::atomic<double> iArchiveCompressionRatio{0};
  std::atomic<TDateTime> iLastUpdatedTimeCompress{0};
  std::atomic<TProcessTypes> iProgressType{ptProgressInProfileList};

private:
  std::atomic<int> FProgressInPercent{0};
  std::atomic<TFileEntry_CopyProcess *> FCurrentItemGlobal{nullptr};
  std::atomic<quint64> FCurrentItemGeneration{0};
};
