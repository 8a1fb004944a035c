// The copy thread of one profile run: it keeps numbered versions of what the
// run will overwrite or delete, works the planned actions with the per-entry
// routine of the copy mode (one worker, or a bounded pool pulling runs of
// entries from an atomic index, deletions always finished before any copy
// starts), builds the archive of the compress modes, removes the folders the
// run emptied, restores folder times and folds the run's totals into the
// queue's. It never waits for the main thread: the end of the work and the
// end of the thread reach the main thread as queued signals.
#pragma once

#include "engine/run_records.h"
#include "engine/run_versions.h"
#include "shared/hook_record.h"
#include "shared/thread_string_list.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class TProfileData;
class TRunSession;

// What the copy thread asks of the windows; each does nothing until it is
// installed. Called from the copy thread: an installed hook queues its work
// to the main thread.
// EnableMemoryGuard: set by the run that made a memory guard, for that run.
// EnableDetailsButton: the details window's details button.
// ShowProcessFinishing: "Process is being completed ..." in the details
// window.
// clang-format off
#define KV_HOOKS_TCopyThreadHooks(HOOK, MEMBER) \
  MEMBER(std::function<void()>, EnableMemoryGuard) \
  HOOK(std::function<void()>, EnableDetailsButton) \
  HOOK(std::function<void(const QString &Text)>, ShowProcessFinishing)
// clang-format on
struct TCopyThreadHooks {
  KV_HOOK_RECORD(TCopyThreadHooks)
};
TCopyThreadHooks &CopyThreadHooks();

// Folder times saved before the work, applied after it.
struct TTransferDirectoryTimestamps {
  QString sSourceDirectoryName;
  QString sDestinationDirectoryName;
  int iAttr = 0;
  TDateTime iCreationTime = 0;
  TDateTime iLastAccessTime = 0;
  TDateTime iLastWriteTime = 0;
};

class TCopyProcessThread : public QObject {
  Q_OBJECT
public:
  // Works Session's plan with the session's copy of the profile; the
  // session outlives the thread. Counts the running copy threads and writes
  // "Copying started" to the system log; the work starts with Start.
  explicit TCopyProcessThread(TRunSession &Session, QObject *Parent = nullptr);
  // Waits for the worker when it still runs (it has ended once finished()
  // was delivered).
  ~TCopyProcessThread() override;
  TCopyProcessThread(const TCopyProcessThread &) = delete;
  TCopyProcessThread &operator=(const TCopyProcessThread &) = delete;

  // Starts the worker (the run marks its profile running). False when the
  // system gave no thread: nothing was done, and finished() never comes.
  bool Start();
  // Blocks until the worker has ended (tests and headless tools only; the
  // main window waits for finished()).
  void WaitFor();
  // The whole run on the calling thread: the work, the finish, then the
  // run's totals and the end signals.
  void Execute();

  // The version folder of this run (empty without versions).
  const QString &RizeroDirectoryNew() const { return FVersions.Folder(); }

signals:
  // The work and the archive are done (emitted before the clean-up steps):
  // the progress display shows the last percentage, then turns open-ended
  // with the finalising hint.
  void processingFinished();
  // The thread has done everything; it may be deleted now.
  void finished();
  // The main window recomputes the profiles' next runs.
  void calcNextRun();

private:
  using TCopyFunction = void (TCopyProcessThread::*)(TFileEntry_CopyProcess *aCurrItem_);

  void _Simple_Compress_Sync_For_Content(TFileEntry_CopyProcess *aCurrItem_);
  void _Exact_Mirror_Compress_For_Content(TFileEntry_CopyProcess *aCurrItem_);
  void _Move_For_Content(TFileEntry_CopyProcess *aCurrItem_);

  // The routines' shared steps (folder creation, deletion, copy).
  void CreateFolderStep(TFileEntry_CopyProcess &Entry, bool WriteErrors);
  void DeleteStep(TFileEntry_CopyProcess &Entry, bool WriteErrors);
  void CopyStep(TFileEntry_CopyProcess &Entry, bool ShowDestination);
  void ReportFailure(int Result, const TFileEntry_CopyProcess &Entry, bool Move);
  void Guarded(const char *Context, TFileEntry_CopyProcess *Entry,
               const std::function<void()> &Body);

  // The versions, the planned actions and the archive; ends with
  // processingFinished, so the display shows the last percentage while the
  // finish runs.
  void Work();
  // The clean-up after the work: moved sources' and emptied folders,
  // folder times, the source root's times and the retired versions.
  void Finish();
  void SaveDirectoryTimestamps();
  void ApplyDirectoryTimestamps();
  void WorkList(bool Parallel);
  void RunRange(int From, int To, bool Parallel);
  void RunEntry(int Index);
  void RemoveMovedSourceFolders();
  void RemoveDeferredFolders(bool BeforeCopies);
  void DeleteEmptyFolderOptions();
  void TransferManualTimestamps();
  // Gives the destination folders whose times the plan found different
  // from their source folders' the source's times.
  void FixFolderTimes();
  void CloseRun();
  void DebugLine(const QString &Suffix, const QString &Head = QString()) const;
  void InformationLine(const QString &Format, bool Multiple);

  TRunSession &FSession;
  TProfileData &FProfileData;
  // The session's plan (none in a run without one) and its size when the
  // thread was made.
  TProcessFileList *const aFileList;
  const qint64 FAllFilesCnt;
  TCopyFunction FCopyFunction = nullptr;
  bool FCompress = false;
  std::atomic<bool> FCancelled{false};
  // The run's version folder: rotated, kept and settled.
  TRunVersions FVersions;
  // Destination folders an exact run left for later because they still held
  // entries, and the source folders of this run's moved files.
  std::mutex FFoldersLock;
  QStringList FDeleteEmptyFolders;
  std::set<QString> FMovedSourceFolders;
  std::unique_ptr<TThreadStringList> FTransferDirectoryTimestampsManually;
  std::vector<TTransferDirectoryTimestamps> FTransferDirectoryTimestampsList;
  struct timespec FSourceRootTimes[2]{};
  bool FSourceRootTimesSaved = false;
  std::thread FWorker;
};
