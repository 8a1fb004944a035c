// One profile run's own state, made when the run starts and handed down the
// pipeline: the run's copy of its profile, the outcome of its checks, the
// plan, the preview lines, the counts of both listing passes, the archive's
// names and the run's flags. Planning fills it on its worker, the copy
// thread and the archive step work from it, the preview window shows it,
// and the finishing step reads its error. It also owns what the run raises
// while it works: the progress figures the windows' timers read, the
// folders the run holds open and the statistics counters its end saves.
//
// The run and the workers that read the session share it (std::shared_ptr):
// a worker that still finishes its last step keeps the session alive after
// the run object is gone, so nobody waits for a worker to free it. Such a
// worker reaches nothing of a later run: its lines are counted in its own
// session (the line-making calls take the session), and it stops on its own
// session's stop flag, which no later run sets or clears. The windows reach
// the run under way through the active session (below).
//
// The run works from a copy of the profile taken when it starts, so an edit
// of the profile in the list while the run plans or copies changes nothing
// of the run; what the run reports back (state, counts, last run, the
// user's answers) goes to the list's profile on the main thread.
#pragma once

#include "engine/run_folders.h"
#include "engine/run_notifications.h"
#include "engine/run_options.h"
#include "engine/run_records.h"
#include "shared/main_flags.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

class TCopyProcessVars;
class TProfileData;
namespace platform {
class TempNameRecord;
}
class TRunLogLines;

// What a pass of the run queue counts over all of its runs: the report
// mail and the final message take it. The queue owns it and hands it to
// each run's session, whose copy job adds what it did; a run made without a
// queue counts into a total of its own session.
struct TQueueTotals {
  std::atomic<qint64> Copied{0};
  std::atomic<qint64> Errors{0};
  // What the final message after the pass says; each run's finish adds to
  // it on the main thread, and showing the message empties it (the mail's
  // reset of the counts above leaves it alone).
  TFinalMessageState FinalMessage;
  // The profiles that a question before a run of the pass named besides its
  // own and that the user let run (main thread only; the pass's end empties
  // it): one of them that runs later in the pass is not asked again, once. A
  // profile that joined the queue after that question, or behind a profile
  // that asked nothing, asks its own.
  QStringList Confirmed;
  void Reset() {
    Copied.store(0);
    Errors.store(0);
  }
};

// Both passes' counts of the plan, for the preview window's summaries and
// disk-space note.
struct TPreviewPlanCounts {
  TPrepareFileCounts Source;
  TPrepareFileCounts Destination;
};

// What a run adds to the statistics file when it ends, one counter per
// statistic; raised from any of the run's threads.
using TRunStatistics = std::array<std::atomic<qint64>, EnumCount<TIniStatistic>()>;

class TRunSession {
public:
  // Takes the run's copy of Live at once. Log and Queue: the run-log lines
  // and the totals of the queue's pass the run belongs to (none: the
  // session keeps its own). The session holds the lines too: a worker that
  // finishes its last step after the run is gone still writes into them.
  explicit TRunSession(TProfileData &Live, std::shared_ptr<TRunLogLines> Log = nullptr,
                       TQueueTotals *Queue = nullptr);
  ~TRunSession();
  TRunSession(const TRunSession &) = delete;
  TRunSession &operator=(const TRunSession &) = delete;

  // The profile of the list: its state, counts and last run, and the
  // user's answers, are written there (main thread only).
  TProfileData &LiveProfile() const { return FLive; }
  // The run's own copy: every step of the run reads it.
  TProfileData &Profile() const { return *FProfile; }
  // The options of the request that asked for this run (the defaults for a
  // run no request asked for); every step of the run reads them here. Set
  // before the run starts.
  void SetRunOptions(const TRunOptions &Options) { FRunOptions = Options; }
  const TRunOptions &RunOptions() const { return FRunOptions; }
  // The copy takes the list's profile again, in place: a run that waited
  // for the user's answer runs the profile as the user saved it meanwhile.
  // The request's options stay the run's. Main thread only, while no
  // worker reads the copy.
  void RetakeProfile();

  // The error of the first failing check (any thread: a copy thread's stop
  // with an error sets it).
  TProcessPreparingError Error() const { return FError.load(); }
  bool ErrorIs(TProcessPreparingError Value) const { return Error() == Value; }
  bool HasError() const { return Error() != ppeNone; }
  // Stores Value and writes the preparation's debug line naming it.
  void SetError(TProcessPreparingError Value);

  // The run's own stop (its stop command, a question the user cancelled,
  // an error that ends it; any thread). It wakes the run's workers parked
  // at the pause gate.
  void RequestStop() { FStop.store(true); }
  // The run was asked to stop, or the whole queue was.
  bool StopRequested() const { return IsStopRequested(&FStop); }
  // The flag itself, for the waits and listings of the run.
  const TRunFlag &StopFlag() const { return FStop; }
  // The run passed its first checks and became the active run: from then
  // on its error lines count in the statistics.
  bool UnderWay() const { return FUnderWay.load(); }

  // The figures the progress display reads while the run raises them.
  TCopyProcessVars &Progress() const { return *FProgress; }
  // The folders the run holds open while its copy job works (none before
  // and after it).
  TRunFolders &Folders() const { return *FFolders; }
  // The run's statistics counters (see statistics.h).
  TRunStatistics &Statistics() const { return *FStatistics; }
  // The lines the run writes to its run-log block.
  TRunLogLines &LogLines() const { return *FLogLines; }
  // The totals of the queue's pass this run adds to.
  TQueueTotals &QueueTotals() const { return FQueueTotals; }

  // What the plan copies (copy-backs included), and the size of
  // everything both listings saw (the archive's compression ratio).
  qint64 FilesToCopy() const;
  qint64 BytesToCopy() const;
  qint64 ListedBytes() const;

  // A compress mode; with archive versioning; versioning keeps the archives
  // of the n-th day.
  bool CompressMode = false;
  bool CompressVersioning = false;
  bool CompressVersioningOfNthDay = false;
  // A dry run: counts and preview only.
  bool PreviewOnly = false;
  // The user started the run (not a schedule, a watch or a drive): its
  // questions answer the user's own command.
  bool StartedManually = false;
  // The user said no to a question before the copy (the confirmation or
  // the count question), or cancelled the preview: the run ends without
  // its notification. Main thread only.
  bool CancelledWhenAsking = false;
  bool PreviewCancelled = false;
  // The copy loop runs its entries on several threads.
  bool MultiThread = false;
  // The run ends with a notification (balloon hint) when it has something
  // to tell. Main thread only.
  bool ShowNotifications = true;
  // The compress run's temporary work folder, removed when the run ends.
  QString TemporaryDir;
  // The whole archive's path (one archive for everything), set by planning.
  QString ArchiveFile;
  // The archive being written now (the archive step's own).
  QString ArchiveFileBeingWritten;

  // Comparison settings, archive name, the names of a failed drive-name
  // obligation, whether the source's root could not be read.
  TPrepareProfileData Prepare;
  TPreviewPlanCounts PlanCounts;
  // The plan; none before planning or in a dry run.
  std::unique_ptr<TProcessFileList> FileList;
  // The preview lines; none unless the preview is shown.
  std::unique_ptr<TPreviewTreeDataList> PreviewLines;
  // The folders the listings saw (device and inode by relative path): the
  // copy finds a folder that was swapped meanwhile by them.
  TFolderIdentities SourceFolders;
  TFolderIdentities DestinationFolders;
  // The destination root as the planning's checks found it, held open until
  // the copy ends: its identity is the root's in DestinationFolders, so a
  // root swapped afterwards (while the source is listed, say) is found at
  // the save instead of followed, and the held folder keeps its identity
  // from being taken by another.
  platform::PinnedFolderRef DestinationRoot;
  // The source root and every folder that holds it, by identity: no
  // deletion of the run ever takes one of them.
  std::set<std::pair<quint64, quint64>> ProtectedFolders;
  // Folders (relative, raw) whose destination times differ from the
  // source's: set again at the end of the copy.
  std::vector<QByteArray> FolderTimesToFix;
  // A move ([0]) or a delete ([1]) found no trash on the drive of its
  // source ([.][0]) or of its destination ([.][1]) and said why in the log:
  // once per kind, side and run.
  std::atomic<bool> NoTrashTold[2][2] = {{false, false}, {false, false}};
  // The trash folders in the way of a trash that the run named in its log
  // (an entry of the trash's name that is no folder of the user's): each
  // once per run.
  std::mutex UnusableTrashLock;
  std::set<QByteArray> UnusableTrashTold;
  // Other runs' temporary names (a staged folder, a copy's temporary file)
  // that their profiles' records name and that are still what those runs
  // made: the folder they lie in (device, inode) and the name. No data of
  // this run: its listings leave them out.
  std::set<std::tuple<quint64, quint64, QByteArray>> OtherRunsTempNames;
  // The record of the temporary names the run makes (see run_temp_names.h);
  // none in a dry run, in read-only mode or for a profile without a meta
  // folder.
  std::shared_ptr<platform::TempNameRecord> TempNames;
  // While the copy thread keeps versions: keeps one of the file a copy of
  // Entry is about to replace (what is there now), with its line, or writes
  // why it could not (false). Empty otherwise. Called from any worker.
  std::function<bool(const TFileEntry_CopyProcess &Entry)> KeepVersionNow;

private:
  TProfileData &FLive;
  std::unique_ptr<TProfileData> FProfile;
  TRunOptions FRunOptions;
  std::unique_ptr<TCopyProcessVars> FProgress;
  std::unique_ptr<TRunFolders> FFolders;
  std::unique_ptr<TRunStatistics> FStatistics;
  std::shared_ptr<TRunLogLines> FLogLines;
  std::unique_ptr<TQueueTotals> FOwnQueueTotals;
  TQueueTotals &FQueueTotals;
  std::atomic<TProcessPreparingError> FError{ppeNone};
  TRunFlag FStop;
  std::atomic<bool> FUnderWay{false};
  friend void SetActiveRunSession(TRunSession *Session);
};

// The run under way, for the windows beside it: the progress figures, the
// progress display's profile name, the profile list's running row, the
// details window's stop. The run sets it on the main thread when it starts
// and clears it when it ends; nullptr outside a run. Only the main thread
// frees a session that is active, so a pointer read there stays good until
// it returns to its loop; only the main thread reads it (asserted; where
// assertions are off, another thread gets nullptr and the exceptions log
// names the read). The run's own code is handed its session instead.
TRunSession *ActiveRunSession();
void SetActiveRunSession(TRunSession *Session);
// The list's profile of the active run, or nullptr.
TProfileData *RunningProfile();
