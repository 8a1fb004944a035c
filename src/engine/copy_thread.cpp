// The copy thread's steps in their order. Destructive steps are guarded:
// a version that could not be kept stops the overwrite or delete it was
// meant to protect; folders are removed only when empty (their content goes
// only as planned entries, a folder still holding anything is tried again
// before the copies start and after the loop, and then gets an advice
// line); after a move only the folders that held this run's moved files are
// removed; the oldest version is deleted only after the run's new files were
// synced to disk.
#include "engine/copy_thread.h"

#include "engine/compress.h"
#include "engine/copy_paths.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/gen_functions.h"
#include "engine/read_ahead.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "engine/test_seams.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "platform/threads.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_time_utils.h"
#include "shared/logs.h"
#include "shared/long_path.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QThread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>

using namespace CopyPaths;

namespace {

constexpr int kMaxThreads = 25;

// The profile's priority for the calling thread: the lowest priority also
// gets the idle I/O class, so a background run leaves the disk to the user.
void ApplyPriority(int ProfilePriority) {
  const pid_t tid = static_cast<pid_t>(::syscall(SYS_gettid));
  if (ProfilePriority == 0) {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), 10);
    constexpr int kIoprioWhoProcess = 1;
    constexpr int kIoprioClassIdle = 3;
    ::syscall(SYS_ioprio_set, kIoprioWhoProcess, tid, kIoprioClassIdle << 13);
  }
}

} // namespace

KV_DEFINE_HOOK_RECORD(TCopyThreadHooks, CopyThreadHooks)

TCopyProcessThread::TCopyProcessThread(TRunSession &Session, QObject *Parent)
    : QObject(Parent), FSession(Session), FProfileData(Session.Profile()),
      aFileList(Session.FileList.get()), FAllFilesCnt(aFileList ? aFileList->Count() : 0),
      FVersions(Session) {
  FSession.Progress().iProcessThreadCnt_Running.fetch_add(1);
  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogCopyingStarted)
                                  .arg(FAllFilesCnt)
                                  .arg(FProfileData.ProfilePriority));
}

TCopyProcessThread::~TCopyProcessThread() {
  if (FWorker.joinable())
    FWorker.join();
}

bool TCopyProcessThread::Start() {
  if (platform::StartThread(FWorker, [this] { Execute(); }))
    return true;
  // Nothing was done: the run ends with the error of it.
  TLogsExceptions::WriteExceptionLog(QStringLiteral("TCopyProcessThread.Start: %1")
                                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogCopyingCancelled));
  FSession.Progress().iProcessThreadCnt_Running.fetch_sub(1);
  return false;
}

void TCopyProcessThread::WaitFor() {
  if (FWorker.joinable())
    FWorker.join();
}

void TCopyProcessThread::DebugLine(const QString &Suffix, const QString &Head) const {
  TLogsDebug::WriteDebugLog((Head.isEmpty() ? QStringLiteral("[PROFILE RUN] Profile ") : Head) +
                            QLatin1Char('"') + FProfileData.ProfileName() + QLatin1Char('"') +
                            Suffix);
}

void TCopyProcessThread::InformationLine(const QString &Format, bool Multiple) {
  Q_UNUSED(Multiple);
  TLogFunctions::AddProfileLogLine(
      TLogFunctions::InformationTag() + QLatin1Char(' ') +
          FormatText(Format, {FAllFilesCnt, FSession.Progress().iBytesToCopy.load()}),
      lkInformation, FSession);
}

void TCopyProcessThread::Execute() {
  try {
    // A step that throws ends the work there: the finish steps (folder
    // removal, folder times, old versions) never run on a half-done plan.
    Work();
    Finish();
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("TCopyProcessThread.Execute: ") +
                                       QString::fromUtf8(E.what()));
  } catch (...) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("TCopyProcessThread.Execute: unknown"));
  }
  CloseRun();
  emit calcNextRun();

  DebugLine(QStringLiteral(": processing thread destroying"));
  TLogsSystem::WriteSystemLog(QString(FSession.StopRequested()
                                          ? GlobalVars::SysLogCopyingCancelled
                                          : GlobalVars::SysLogCopyingFinished));
  FSession.Progress().iProcessThreadCnt_Running.fetch_sub(1);
  emit finished();
}

void TCopyProcessThread::Work() {
  TCopyProcessVars &v = FSession.Progress();
  const TCopyModes mode = FProfileData.CopyMode;
  ApplyPriority(FProfileData.ProfilePriority);
  TCopyProcessUtilsCore::ResetPreparedFolders(FSession, FProfileData.DestinationDirectory(),
                                              FProfileData.SourceDirectory(),
                                              FProfileData.RizeroDirectory());
  FDeleteEmptyFolders.clear();
  FMovedSourceFolders.clear();
  const int count = aFileList ? aFileList->Count() : 0;
  const bool parallel = FSession.MultiThread && count > 1;
  FCompress = IsCompressMode(mode);
  v.bIsCompressMode.store(FCompress);

  // The source root's times, before a move changes them.
  struct stat rootStat {};
  FSourceRootTimesSaved = HeldFolderNow(FSession, FProfileData.SourceDirectory(), rootStat);
  if (FSourceRootTimesSaved) {
    FSourceRootTimes[0] = rootStat.st_atim;
    FSourceRootTimes[1] = rootStat.st_mtim;
  }

  if (CopyThreadHooks().EnableMemoryGuard)
    CopyThreadHooks().EnableMemoryGuard();
  if (!QueueRunning.load())
    TLogFunctions::BeginProfileLog(FProfileData, &FSession.LogLines(), 0, &v);
  if (!FCompress && FProfileData.CopyFileAttributes)
    FTransferDirectoryTimestampsManually = std::make_unique<TThreadStringList>();
  FVersions.Rotate();
  if (!FCompress && !FSession.StopRequested() && !IsMoveMode(mode) &&
      FProfileData.CopyFileAttributes)
    SaveDirectoryTimestamps();
  if (!FVersions.Keep(count))
    FCancelled = true;
  if (!FCompress && v.iProgressType.load() == ptProgressWithDetails &&
      CopyThreadHooks().EnableDetailsButton)
    CopyThreadHooks().EnableDetailsButton();

  if (FCompress) {
    const bool single = FProfileData.CompressThreadCount() == 1;
    InformationLine(single ? GeneralStrings()->UsingSingleThread
                           : GeneralStrings()->UsingMultipleThreads,
                    !single);
    DebugLine(QStringLiteral(": using %1 processing %2 files (%3 bytes)")
                  .arg(single ? QStringLiteral("a single thread")
                              : QString::number(FProfileData.CompressThreadCount()) +
                                    QStringLiteral(" threads"))
                  .arg(FAllFilesCnt)
                  .arg(v.iBytesToCopy.load()),
              QStringLiteral("[PROFILE RUN / COMPRESS] Profile "));
  }

  QString name;
  const TCopyModeFacts &facts = CopyModeFacts(mode);
  if (facts.Move) {
    FCopyFunction = &TCopyProcessThread::_Move_For_Content;
    name = QStringLiteral("move/exact move");
  } else if (facts.DeletesInDestination) {
    FCopyFunction = &TCopyProcessThread::_Exact_Mirror_Compress_For_Content;
    name = QStringLiteral("exact copy/mirror/exact compress");
  } else {
    FCopyFunction = &TCopyProcessThread::_Simple_Compress_Sync_For_Content;
    name = QStringLiteral("copy/compress/synchronise");
  }

  if (FCompress) {
    // The archive is written first; the planned deletions (older archives,
    // the previous destination) run only once it exists.
    if (aFileList) {
      TCompressOutcome outcome;
      if (!FSession.StopRequested())
        outcome = TCopyProcessUtilsCompress::StartCompress(FSession);
      // Without a saved archive (stopped, failed) every planned deletion
      // is held back.
      TCopyProcessUtilsCompress::PrepareDeletionsAfterArchive(*aFileList, outcome,
                                                              FSession.StopRequested());
    }
    if (aFileList && aFileList->Count() > 0) {
      DebugLine(QStringLiteral(": starting ") + name);
      WorkList(false);
      DebugLine(QStringLiteral(": finished ") + name);
    }
  } else if (count > 0) {
    DebugLine(QStringLiteral(": starting ") + name);
    WorkList(parallel);
    DebugLine(QStringLiteral(": finished ") + name);
    if (IsMoveMode(mode))
      RemoveMovedSourceFolders();
  }

  if (!FCompress)
    DebugLine(QStringLiteral(": finishing processing thread (1)"));
  if (!FSession.StopRequested() && !FCompress && v.iProgressType.load() == ptProgressWithDetails &&
      CopyThreadHooks().ShowProcessFinishing)
    CopyThreadHooks().ShowProcessFinishing(GeneralStrings()->ProcessFinishing);
  emit processingFinished();
}

void TCopyProcessThread::Finish() {
  const TCopyModes mode = FProfileData.CopyMode;
  if (IsMoveMode(mode) && !FSession.StopRequested()) {
    DebugLine(QStringLiteral(": finishing processing thread (2)"));
    RemoveMovedSourceFolders();
  }
  RemoveDeferredFolders(false);
  DeleteEmptyFolderOptions();
  if (!FCompress) {
    TransferManualTimestamps();
    if (!FSession.StopRequested()) {
      if (FProfileData.CopyFileAttributes) {
        ApplyDirectoryTimestamps();
        FSession.Folders().RestoreFolderTimes();
        FixFolderTimes();
      }
      if (FProfileData.CopyFileAttributes && FSourceRootTimesSaved) {
        DebugLine(QStringLiteral(": applying source directory timestamp"));
        const TRunPlace root =
            FSession.Folders().FolderAt(Raw(FProfileData.DestinationDirectory()), false);
        if (root.Ok())
          ::futimens(root.Dir(), FSourceRootTimes);
      }
    } else if (!FTransferDirectoryTimestampsList.empty()) {
      DebugLine(QStringLiteral(": disposing timestamp list objects"));
    }
    FTransferDirectoryTimestampsList.clear();
  }
  FVersions.Settle();
  // The run's folders are let go with its end (a mount may be undone now).
  FSession.Folders().Clear();
  FSession.DestinationRoot.reset();
}

void TCopyProcessThread::CloseRun() {
  TCopyProcessVars &v = FSession.Progress();
  DebugLine(QStringLiteral(": finishing (1)"));
  TQueueTotals &queue = FSession.QueueTotals();
  queue.Copied.fetch_add(v.iCopyCnt.load());
  queue.Errors.fetch_add(v.iCopyErrors.load());
  // The finish time and the count rule hold for every profile of a queue, so
  // each run's block gets its own speed.
  // The count holds only what was done: a failed entry never counted, so
  // the errors are not taken off it again.
  v.SetCurrentItemGlobal(nullptr);
  if (v.iProcessFinished.load() == 0)
    v.iProcessFinished.store(TDateTimeUtils::DateTimeToUnixSeconds(Clock::Now()));
  if (!QueueRunning.load()) {
    TLogFunctions::EndProfileLog(FProfileData, &FSession.LogLines(), queue, v,
                                 FSession.StopRequested());
    TLogFunctions::SaveProfileLog(FSession.LogLines());
    FSession.LogLines().Clear();
  }
  DebugLine(QStringLiteral(": finishing (2)"));
}

// ---------------------------------------------------------- folder times

void TCopyProcessThread::SaveDirectoryTimestamps() {
  FTransferDirectoryTimestampsList.clear();
  if (!aFileList || aFileList->IsEmpty())
    return;
  DebugLine(QStringLiteral(": saving directory timestamps"));
  const QString sourceRoot = WithTrailingSlash(FProfileData.SourceDirectory());
  const QString destRoot = WithTrailingSlash(FProfileData.DestinationDirectory());
  for (const auto &entry : *aFileList) {
    if (FSession.StopRequested())
      break;
    if (entry->aDataType != dtDirectory)
      continue;
    TTransferDirectoryTimestamps record;
    record.sSourceDirectoryName = entry->sSourceDirItem();
    // The root is replaced once, as a leading prefix: the same folder name
    // deeper in the path stays.
    const QString source = RemoveLongPathPrefix(entry->sSourceDirItem());
    record.sDestinationDirectoryName =
        source.startsWith(sourceRoot) ? destRoot + source.mid(sourceRoot.size()) : source;
    record.iAttr = entry->aFileAttr;
    record.iCreationTime = entry->iCreationTime;
    record.iLastAccessTime = entry->iLastAccessTime;
    record.iLastWriteTime = entry->iLastWriteTime;
    FTransferDirectoryTimestampsList.push_back(record);
  }
}

void TCopyProcessThread::ApplyDirectoryTimestamps() {
  if (FTransferDirectoryTimestampsList.empty())
    return;
  DebugLine(QStringLiteral(": applying saved directory timestamps"));
  for (auto it = FTransferDirectoryTimestampsList.rbegin();
       it != FTransferDirectoryTimestampsList.rend() && !FSession.StopRequested(); ++it) {
    try {
      const TRunPlace folder = FSession.Folders().FolderAt(
          Raw(RemoveLongPathPrefix(it->sDestinationDirectoryName)), false);
      struct stat source {};
      if (folder.Ok())
        TGenFunctions::TransferDirectoryAttributesAt(
            HeldFolderNow(FSession, it->sSourceDirectoryName, source) ? &source : nullptr,
            folder.Dir(), FProfileData.CopyMode, it->iAttr, it->iCreationTime, it->iLastAccessTime,
            it->iLastWriteTime);
    } catch (...) {
    }
  }
}

void TCopyProcessThread::FixFolderTimes() {
  if (FSession.FolderTimesToFix.empty())
    return;
  DebugLine(QStringLiteral(": correcting directory timestamps"));
  TCopyProcessUtilsCore::FixFolderTimes(FSession, FSession.FolderTimesToFix);
}

void TCopyProcessThread::TransferManualTimestamps() {
  if (!FTransferDirectoryTimestampsManually)
    return;
  QStringList pairs;
  for (int i = 0; i < FTransferDirectoryTimestampsManually->Count(); ++i)
    pairs << FTransferDirectoryTimestampsManually->GetStrings(i);
  if (!FSession.StopRequested() && FProfileData.CopyFileAttributes && !pairs.isEmpty() &&
      pairs.size() % 2 == 0) {
    for (int i = 0; i + 1 < pairs.size() && !FSession.StopRequested(); i += 2) {
      const TRunPlace folder =
          FSession.Folders().FolderAt(Raw(RemoveLongPathPrefix(pairs[i + 1])), false);
      struct stat source {};
      if (folder.Ok())
        TGenFunctions::TransferDirectoryAttributesAt(
            HeldFolderNow(FSession, pairs[i], source) ? &source : nullptr, folder.Dir(),
            FProfileData.CopyMode, 0, -1, -1, -1);
    }
  }
  FTransferDirectoryTimestampsManually.reset();
}

// ------------------------------------------------------------- work loop

void TCopyProcessThread::RunEntry(int Index) {
  TCopyProcessVars &v = FSession.Progress();
  if (!FCompress && v.iProgressType.load() == ptProgressWithDetails)
    TCopyProcessUtilsCore::SetCurrentItem(FSession.Progress(), *aFileList, Index, true);
  if (const auto &hook = CopyTestHooks().BeforeEntry)
    hook(*aFileList->Items(Index));
  (this->*FCopyFunction)(aFileList->Items(Index));
}

void TCopyProcessThread::RunRange(int From, int To, bool Parallel) {
  if (From >= To)
    return;
  if (!Parallel) {
    const TRunLogLines::TBatch lines(FSession.LogLines());
    // The next files are read while this one is written (deletions read
    // nothing).
    std::optional<TReadAhead> ahead;
    if (aFileList->Items(From)->aFileAction != pfaDelete)
      ahead.emplace(FSession, *aFileList, From, To);
    for (int i = From; i < To; ++i) {
      if (RunHelpers::CheckStopRequest(FSession)) {
        FCancelled = true;
        return;
      }
      if (ahead)
        ahead->At(i);
      RunEntry(i);
    }
    return;
  }
  // A bounded pool: each worker takes the next run of entries from the
  // shared index until the range is done or a stop comes.
  TCopyProcessVars &v = FSession.Progress();
  int threads = static_cast<int>(v.iThreadCount.load());
  if (threads <= 0)
    threads = QThread::idealThreadCount();
  threads = std::clamp(threads, 1, kMaxThreads);
  // Runs of a few hundred entries keep a worker in one folder or two (its
  // descriptor reused, no other worker creating names there) while a worker
  // slowed down by the machine holds up the end by one short run only.
  const int count = To - From;
  const int stride = std::clamp(count / (threads * 8), 1, 256);
  const int workers = std::min(threads, (count + stride - 1) / stride);
  std::atomic<int> next{From};
  std::atomic<bool> stop{false};
  auto body = [&] {
    ApplyPriority(FProfileData.ProfilePriority);
    const TRunLogLines::TBatch lines(FSession.LogLines());
    while (!stop.load()) {
      const int first = next.fetch_add(stride);
      if (first >= To)
        return;
      const int last = std::min(To, first + stride);
      for (int i = first; i < last; ++i) {
        if (RunHelpers::CheckStopRequest(FSession)) {
          FCancelled = true;
          stop.store(true);
          return;
        }
        RunEntry(i);
      }
    }
  };
  // This thread is the first worker; a worker the system refuses a thread
  // leaves its share to the others (the first of them takes what is left).
  platform::RunParts(workers, [&](int) { body(); });
}

void TCopyProcessThread::WorkList(bool Parallel) {
  TCopyProcessVars &v = FSession.Progress();
  const auto texts = GeneralStrings();
  if (!FCompress) {
    if (Parallel) {
      InformationLine(texts->UsingMultipleThreads, true);
      DebugLine(QStringLiteral(": using %1 threads, processing %2 files (%3 bytes)")
                    .arg(v.iThreadCount.load())
                    .arg(FAllFilesCnt)
                    .arg(v.iBytesToCopy.load()));
    } else {
      InformationLine(texts->UsingSingleThread, false);
      DebugLine(QStringLiteral(": using a single thread, processing %1 files (%2 bytes)")
                    .arg(FAllFilesCnt)
                    .arg(v.iBytesToCopy.load()));
    }
  }
  // Deletions are in front of the plan; all of them end before any copy
  // starts, also when workers share the list.
  const int count = aFileList->Count();
  int deletions = 0;
  while (deletions < count && aFileList->Items(deletions)->aFileAction == pfaDelete)
    ++deletions;
  RunRange(0, deletions, Parallel);
  if (!FCancelled.load()) {
    RemoveDeferredFolders(true);
    // One worker copying into the destination in the plan's order stages
    // each folder it makes (see TRunFolders::SetStaging): the files of a
    // new folder take their final names at once, as a plain copy does,
    // and the folder its name once they are complete. Not where the source
    // changes (a moved file must never lie only in a staged folder) nor
    // with workers in parallel.
    const TCopyModeFacts &facts = CopyModeFacts(FProfileData.CopyMode);
    const bool stage = !Parallel && !facts.Archive && !facts.ChangesSource();
    struct TStaging {
      TRunFolders &Folders;
      bool On;
      ~TStaging() {
        if (On)
          Folders.SetStaging(false);
      }
    } staging{FSession.Folders(), stage};
    if (stage)
      FSession.Folders().SetStaging(true);
    RunRange(deletions, count, Parallel);
  }
}

// ------------------------------------------------------ per-entry routines

void TCopyProcessThread::Guarded(const char *Context, TFileEntry_CopyProcess *Entry,
                                 const std::function<void()> &Body) {
  try {
    Body();
  } catch (const std::exception &E) {
    TLogsExceptionsRun::LogProcessException(FSession, QString::fromLatin1(Context), Entry,
                                            QString::fromUtf8(E.what()));
  } catch (...) {
    TLogsExceptionsRun::LogProcessException(FSession, QString::fromLatin1(Context), Entry,
                                            QString());
  }
}

void TCopyProcessThread::CreateFolderStep(TFileEntry_CopyProcess &Entry, bool WriteErrors) {
  const auto texts = GeneralStrings();
  const QString target =
      FolderOf(RemoveLongPathPrefix(Entry.sDestDirItem())) + QLatin1Char('/') +
      TGenFunctions::GetLastFolderName(RemoveLongPathPrefix(Entry.sSourceDirItem()));
  const TRunPlace existing = FSession.Folders().FolderAt(Raw(target), false);
  if (existing.Ok())
    return;
  platform::SetLastError(0);
  // The "Directory created" line of every folder made comes from the run's
  // folders, which make it (parents included) without a link on the way.
  const TRunPlace made = existing.Pin.Failure == platform::PinFailure::Missing
                             ? FSession.Folders().FolderAt(Raw(target), true)
                             : existing;
  if (made.Ok()) {
    if (FTransferDirectoryTimestampsManually) {
      FTransferDirectoryTimestampsManually->Add(Entry.sSourceDirItem());
      FTransferDirectoryTimestampsManually->Add(target);
    }
  } else if (!ReportUnenterable(FSession, made) && platform::LastError() != 0 &&
             !FSession.StopRequested() && WriteErrors) {
    ErrorLine(FSession, texts->DirectoryNotCreated, target);
  }
}

void TCopyProcessThread::DeleteStep(TFileEntry_CopyProcess &Entry, bool WriteErrors) {
  const auto texts = GeneralStrings();
  const bool toBin = FileProcessingOptions.FMoveFilesToBin;
  const QString path = RemoveLongPathPrefix(Entry.sDestDirItem());
  const TRunPlace place = FSession.Folders().PlaceOf(Raw(path), false);
  if (!place.Ok()) {
    // A folder that changed since the listing is named once and left alone;
    // one that is gone took the entry with it.
    if (place.Pin.Failure == platform::PinFailure::Missing || ReportUnenterable(FSession, place))
      return;
    if (WriteErrors && !FSession.StopRequested())
      ErrorLine(FSession,
                Entry.aDataType == dtDirectory ? texts->DirectoryNotDeleted : texts->FileNotDeleted,
                path);
    return;
  }
  struct stat st {};
  if (::fstatat(place.Dir(), place.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return; // already gone
  FSession.Folders().PrepareForWriting(place);
  if (S_ISDIR(st.st_mode)) {
    if (TCopyProcessUtilsCore::DeleteCounted(FSession, place, toBin, true)) {
      ActionLine(FSession, texts->DirectoryDeleted, path);
      TLogsStatistics::AddToCounter(FSession, TIniStatistic::dirsdeleted, 1);
    } else if (platform::LastError() == ENOTEMPTY) {
      // Its planned content may still be on its way out (workers reorder);
      // it is tried again after the loop.
      const std::lock_guard<std::mutex> lock(FFoldersLock);
      FDeleteEmptyFolders << path;
    } else if (WriteErrors && !FSession.StopRequested()) {
      if (toBin)
        TCopyProcessUtilsCore::SayWhyNoTrashForDelete(FSession, path, place.Dir());
      ErrorLine(FSession, texts->DirectoryNotDeleted, path);
    }
    return;
  }
  if (TCopyProcessUtilsCore::DeleteCounted(FSession, place, toBin)) {
    ActionLine(FSession, texts->FileDeleted, path);
    TLogsStatistics::AddToCounter(FSession, TIniStatistic::deleted, 1);
    TLogsStatistics::AddToCounter(FSession, TIniStatistic::deletedsize, Entry.iFileSize);
  } else if (!FSession.StopRequested()) {
    // A refused trash is never turned into a permanent delete; the user
    // learns that the file is still there, and once why.
    if (toBin)
      TCopyProcessUtilsCore::SayWhyNoTrashForDelete(FSession, path, place.Dir());
    ErrorLine(FSession, texts->FileNotDeleted, path);
  }
}

void TCopyProcessThread::ReportFailure(int Result, const TFileEntry_CopyProcess &Entry, bool Move) {
  const auto texts = GeneralStrings();
  if (Result & crReadOnlyDest) {
    AdviceLine(FSession,
               Move ? texts->FileNotMovedWriteProtection : texts->FileNotCopiedWriteProtection,
               Entry.sDestDirItem());
    return;
  }
  if ((Result & crInUse) || FSession.StopRequested() || ProgramExiting.load())
    return;
  // A failed copy or move is an error of the run, also for an empty file or
  // a source that vanished meanwhile.
  const int code = platform::LastError();
  if (code == 0 && !(Result & crSourceGone))
    return; // already reported where it failed
  platform::SetLastError(code != 0 ? code : ENOENT);
  TLogFunctions::AddProfileLogLine(
      TLogFunctions::ErrorTag() + QLatin1Char(' ') +
          TLogFunctions::FileActionText(Move ? texts->FileNotMoved : texts->FileNotCopied,
                                        RemoveLongPathPrefix(Entry.sSourceDirItem()),
                                        RemoveLongPathPrefix(Entry.sDestDirItem()), fdtNone),
      lkError, FSession);
}

void TCopyProcessThread::CopyStep(TFileEntry_CopyProcess &Entry, bool ShowDestination) {
  const auto texts = GeneralStrings();
  if (Entry.aDataType == dtDirectory) {
    const QString dest = WithTrailingSlash(RemoveLongPathPrefix(Entry.sDestDirItem()));
    if (FSession.Folders().FolderAt(Raw(dest), false).Ok())
      return;
    const int result =
        copyFileOrDirectory(FSession, Entry, Entry, false, FProfileData.CopyFileAttributes, true,
                            Entry.iFileSize, Entry.aFileAction);
    if (result & crCopied) {
      ActionLine(FSession, texts->DirectoryCopied,
                 ShowDestination
                     ? RemoveLongPathPrefix(Entry.sSourceDirItem()) + QStringLiteral("  =>  ") +
                           RemoveLongPathPrefix(Entry.sDestDirItem())
                     : Entry.sSourceDirItem());
      TLogsStatistics::AddToCounter(FSession, TIniStatistic::dirscopied, 1);
    } else if (!FSession.StopRequested() && platform::LastError() != 0 &&
               !FSession.Folders().FolderAt(Raw(Entry.sDestDirItem()), false).Ok()) {
      ErrorLine(FSession, texts->DirNotCopied, Entry.sSourceDirItem());
    }
    return;
  }
  platform::SetLastError(0);
  bool verified = true;
  const int result = copyFileOrDirectory(
      FSession, Entry, Entry, false, FProfileData.CopyFileAttributes, true, Entry.iFileSize,
      Entry.aFileAction, FProfileData.VerifyFileHashAfterCopying ? &verified : nullptr);
  if (!(result & crCopied)) {
    ReportFailure(result, Entry, false);
    return;
  }
  if (ActionLinesLogged(FSession))
    TLogFunctions::LogFileCopied(FSession, Entry);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::copied, 1);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::copiedsize, Entry.iFileSize);
  if (!verified)
    AdviceLine(FSession, texts->FileHashMismatch, Entry.sDestDirItem());
}

void TCopyProcessThread::_Simple_Compress_Sync_For_Content(TFileEntry_CopyProcess *aCurrItem_) {
  Guarded("TCopyProcessThread._Simple_Compress_Sync_For_Content", aCurrItem_, [&] {
    TFileEntry_CopyProcess &entry = *aCurrItem_;
    const TCopyModeFacts &facts = CopyModeFacts(FProfileData.CopyMode);
    const bool folderMode = facts.CreatesFolders();
    // Synchronise reports its deletion and folder errors itself.
    const bool writeErrors = facts.CreatesFolders() && !facts.CopiesBack;
    if (!entry.IgnoreFileInLoop) {
      if (entry.aFileAction != pfaDelete && entry.aDataType == dtDirectory && folderMode)
        CreateFolderStep(entry, writeErrors);
      if (entry.aFileAction == pfaDelete)
        DeleteStep(entry, writeErrors);
      else if (entry.aFileAction == pfaCopy && folderMode)
        CopyStep(entry, false);
    }
    if (!facts.Archive)
      FSession.Progress().iAllFilesProcessedCnt.fetch_add(1);
  });
}

void TCopyProcessThread::_Exact_Mirror_Compress_For_Content(TFileEntry_CopyProcess *aCurrItem_) {
  Guarded("TCopyProcessThread._Exact_Mirror_Compress_For_Content", aCurrItem_, [&] {
    TFileEntry_CopyProcess &entry = *aCurrItem_;
    const TCopyModeFacts &facts = CopyModeFacts(FProfileData.CopyMode);
    const bool folderMode = facts.CreatesFolders();
    if (!entry.IgnoreFileInLoop) {
      if (entry.aFileAction != pfaDelete && entry.aDataType == dtDirectory && folderMode)
        CreateFolderStep(entry, folderMode);
      if (entry.aFileAction == pfaDelete)
        DeleteStep(entry, folderMode);
      else if (entry.aFileAction == pfaCopy && folderMode)
        CopyStep(entry, true);
    }
    if (!facts.Archive)
      FSession.Progress().iAllFilesProcessedCnt.fetch_add(1);
  });
}

void TCopyProcessThread::_Move_For_Content(TFileEntry_CopyProcess *aCurrItem_) {
  Guarded("TCopyProcessThread._Move_For_Content", aCurrItem_, [&] {
    TFileEntry_CopyProcess &entry = *aCurrItem_;
    if (!entry.IgnoreFileInLoop) {
      if (entry.aFileAction != pfaDelete && entry.aDataType == dtDirectory) {
        CreateFolderStep(entry, true);
        const std::lock_guard<std::mutex> lock(FFoldersLock);
        FMovedSourceFolders.insert(
            WithoutTrailingSlash(RemoveLongPathPrefix(entry.sSourceDirItem())));
      }
      if (entry.aFileAction == pfaDelete) {
        DeleteStep(entry, true);
      } else if (entry.aFileAction == pfaMove && entry.aDataType == dtFile) {
        platform::SetLastError(0);
        const int result = copyFileOrDirectory(FSession, entry, entry, true, true, false,
                                               entry.iFileSize, entry.aFileAction);
        if (result & crCopied) {
          if (ActionLinesLogged(FSession))
            TLogFunctions::LogFileMoved(FSession, entry);
          TLogsStatistics::AddToCounter(FSession, TIniStatistic::moved, 1);
          TLogsStatistics::AddToCounter(FSession, TIniStatistic::movedsize, entry.iFileSize);
          const std::lock_guard<std::mutex> lock(FFoldersLock);
          FMovedSourceFolders.insert(FolderOf(RemoveLongPathPrefix(entry.sSourceDirItem())));
        } else {
          ReportFailure(result, entry, true);
        }
      }
    }
    if (entry.aFileAction != pfaDelete)
      FSession.Progress().iAllFilesProcessedCnt.fetch_add(1);
  });
}

// ------------------------------------------------------ folder clean-up

void TCopyProcessThread::RemoveMovedSourceFolders() {
  // Only folders that held this run's moved files (or were folder entries of
  // it) and are empty now; never the source root, never a folder the user
  // kept empty on purpose elsewhere in the tree.
  const QString root = WithoutTrailingSlash(RemoveLongPathPrefix(FProfileData.SourceDirectory()));
  std::vector<QString> folders;
  {
    const std::lock_guard<std::mutex> lock(FFoldersLock);
    folders.assign(FMovedSourceFolders.begin(), FMovedSourceFolders.end());
  }
  // Deepest first, so a parent emptied by its child's removal follows it.
  std::sort(folders.begin(), folders.end(),
            [](const QString &A, const QString &B) { return A.size() > B.size(); });
  for (const QString &folder : folders) {
    if (FSession.StopRequested())
      break;
    if (folder == root || !folder.startsWith(root + QLatin1Char('/')))
      continue;
    const TRunPlace place = FSession.Folders().PlaceOf(Raw(folder), false);
    if (place.Ok() && ::unlinkat(place.Dir(), place.Name.constData(), AT_REMOVEDIR) == 0) {
      TCopyProcessUtilsCore::ForgetTrashInfo(place);
      FSession.Progress().iCopyCnt.fetch_add(1);
    }
  }
}

void TCopyProcessThread::RemoveDeferredFolders(bool BeforeCopies) {
  QStringList folders;
  {
    const std::lock_guard<std::mutex> lock(FFoldersLock);
    folders.swap(FDeleteEmptyFolders);
  }
  // The exact modes' folders wait for the loop; the other modes' deferred
  // folders (parallel workers reorder a folder before its content) as well.
  // Between the deletions and the copies each is tried once already: a file
  // or link of its name may be planned to take its place. What still fails
  // then waits for the end of the loop, which reports it.
  if (FSession.StopRequested() || folders.isEmpty())
    return;
  // Deepest first: a folder whose planned subfolders waited too can go
  // after them.
  std::stable_sort(folders.begin(), folders.end(),
                   [](const QString &A, const QString &B) { return A.size() > B.size(); });
  const auto texts = GeneralStrings();
  QStringList waiting;
  for (const QString &folder : folders) {
    if (FSession.StopRequested())
      break;
    const TRunPlace place = FSession.Folders().PlaceOf(Raw(folder), false);
    if (!place.Ok()) {
      if (BeforeCopies)
        waiting << folder;
      else
        ReportUnenterable(FSession, place);
      continue;
    }
    FSession.Folders().PrepareForWriting(place);
    if (TCopyProcessUtilsCore::DeleteCounted(FSession, place, false, true)) {
      ActionLine(FSession, texts->DirectoryDeleted, folder);
      TLogsStatistics::AddToCounter(FSession, TIniStatistic::dirsdeleted, 1);
    } else if (platform::LastError() == ENOENT) {
      continue;
    } else if (BeforeCopies) {
      waiting << folder;
    } else {
      // Something the plan did not list is still inside: it stays.
      AdviceLine(FSession, texts->DirectoryNotDeleted, folder);
    }
  }
  platform::SetLastError(0);
  if (!waiting.isEmpty()) {
    const std::lock_guard<std::mutex> lock(FFoldersLock);
    FDeleteEmptyFolders << waiting;
  }
}

void TCopyProcessThread::DeleteEmptyFolderOptions() {
  if (FSession.StopRequested())
    return;
  const auto texts = GeneralStrings();
  const auto run = [&](const QString &Root, const QString &Suffix, bool CheckStop) {
    QStringList empty;
    TGenFunctions::ListEmptyDirectories(RemoveLongPathPrefix(Root), empty);
    if (empty.isEmpty())
      return;
    DebugLine(Suffix);
    for (const QString &folder : empty) {
      if (CheckStop && FSession.StopRequested())
        break;
      if (TCopyProcessUtilsCore::DeleteCounted(
              FSession, FSession.Folders().PlaceOf(Raw(folder), false), false, true)) {
        ActionLine(FSession, texts->DirectoryDeleted, folder);
        TLogsStatistics::AddToCounter(FSession, TIniStatistic::dirsdeleted, 1);
      }
    }
  };
  if (FProfileData.DeleteEmptyFoldersFromSource)
    run(FProfileData.SourceDirectory(),
        QStringLiteral(": deleting empty directories from source directory"), true);
  if (FProfileData.DeleteEmptyFoldersFromDest)
    run(FProfileData.DestinationDirectory(),
        QStringLiteral(": deleting empty directories from destination directory"), false);
}
