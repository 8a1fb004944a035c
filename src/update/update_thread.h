// One update run of the about and update window on a worker thread: the
// service is asked, the changed files are offered, the chosen ones are
// downloaded into a staging folder, each checked against its listed size
// and MD5 before it counts as staged, and the staging list
// "files_to_update.txt" is written for the updater. The run changes
// nothing in the program folder; the installation happens at the next start
// (kovra-updater). What the run shows and asks goes through TUpdateRunView
// on the main thread.
#pragma once

#include "shared/custom_thread.h"
#include "shared/diff_enums_types.h"
#include "shared/hook_record.h"
#include "update/update_client.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// What the run tells the user besides its states.
enum class TUpdateMessage {
  // The release cannot be installed over this version (reinstall).
  ReinstallNeeded,
  // An update is staged but no updater program is there to install it.
  UpdaterNotFound,
  // The program folder belongs to a system package: the system's package
  // manager updates this installation.
  UpdatedByPackageManager,
  // This user cannot write the program folder (and it is no system
  // package's): nothing can be installed here.
  ProgramFolderNotWritable,
};

// The offer the user confirms (or a silent run decides alone).
struct TUpdateOffer {
  QString ReleaseVersion;
  QString ProgramVersion;
  // The release is older than the running program.
  bool ReleaseOlder = false;
  bool Silent = false;
  // The program folder can be written: the update can be downloaded here
  // (else the window says why not).
  bool DownloadAllowed = true;
  // The folder that cannot be written is a system package's.
  bool PackageManaged = false;
  qint64 ProgramUpdateSize = 0;
  qint64 AdditionalUpdateSize = 0;
};

struct TUpdateConfirmation {
  bool Confirmed = false;
  bool ProgramUpdates = false;
  bool AdditionalUpdates = false;
  // The details window's box for switching to silent updates.
  bool SwitchToSilent = false;
};

// The main-thread side of a run (the about and update window). Every call
// arrives on the main thread while the run waits for it.
class TUpdateRunView {
public:
  virtual ~TUpdateRunView() = default;
  virtual void ShowLookingForUpdates() = 0;
  virtual void SetFinish(bool UpdateInfoLabelsVisible, TUpdateCheckResponse Response) = 0;
  virtual void ShowIsCurrent() = 0;
  // One row of the details list per listed file; LocalSize 0 when missing.
  virtual void AddDetailsRow(const TUpdateFileEntry &Entry, qint64 LocalSize) = 0;
  virtual void PrepareDetails(qint64 ProgramUpdateSize, qint64 AdditionalUpdateSize) = 0;
  virtual TUpdateConfirmation ConfirmUpdates(const TUpdateOffer &Offer) = 0;
  virtual void ShowDownloading() = 0;
  virtual void ClearStatus() = 0;
  virtual void ShowInstallState(bool ShowFinish) = 0;
  virtual void ShowLastCheckAndInstallation() = 0;
  virtual void ShowMessage(TUpdateMessage Message) = 0;
  // The service sent something other than its file list promised (a size,
  // a digest, a name outside the folder): nothing was kept.
  virtual void ShowUpdateDiscarded() = 0;
  // Stops the periodic checker (and hides its pop-up) before the run works.
  virtual void StopUpdateChecker() = 0;
  // The run has ended; the window may free it.
  virtual void RunFinished() = 0;
};

// What a run needs besides the service: read on the main thread when it starts.
struct TUpdateRunSettings {
  TUpdateServiceSettings Service;
  bool SilentUpdate = false;
  // The program folder can be written by this user; one that cannot may
  // belong to a system package (its package manager updates it).
  bool ProgramFolderWritable = true;
  bool ProgramFolderPackaged = false;

  static TUpdateRunSettings FromOptions();
};

class TUpdateThread;

// The update state shared by the window and the run (the window reads it in
// its handlers; the run writes it).
class TUpdateVars {
public:
  std::atomic<bool> bUpdating{false};
  std::atomic<bool> bInstallUpdates{false};
  std::atomic<bool> bUpdateThreadFinished{true};
  std::atomic<int> iUpdateCnt{0};

  // The staging folder of the update in hand ("/" at the end), empty for none.
  QString UpdateDownloadPath() const;
  void SetUpdateDownloadPath(const QString &Path);

  // Main thread: the running run, if any.
  TUpdateThread *updateThread() const { return FThread.get(); }
  // Starts a run unless one exists; false when one does, or when the system
  // gave no thread for it.
  bool StartUpdateThread(TUpdateRunView &View, const TUpdateRunSettings &Settings);
  // Tells a running run to stop and waits for its end (serving its last
  // main-thread calls without running them), then frees it. Called from
  // inside one of the run's main-thread calls, it only tells the run to
  // stop: the run ends when that call returns.
  void stopUpdateThread();
  // Frees a finished run.
  void FreeUpdateThread();

private:
  mutable std::mutex FMutex;
  QString FUpdateDownloadPath;
  std::unique_ptr<TUpdateThread> FThread;
};

TUpdateVars &UpdateVars();

class TUpdateThread : public TCustomThread {
public:
  TUpdateThread(TUpdateRunView &View, TUpdateRunSettings Settings);
  ~TUpdateThread() override;

  // Checks for a running updater program, command client or help viewer of
  // the program folder and closes it: SIGTERM after two seconds, SIGKILL
  // after two more, again until it is gone or the run stops.
  void CloseRunningProgram(const QString &ExeName);

protected:
  void Execute() override;
  void TerminatedSet() override;

private:
  // Runs Method on the main thread unless the run was told to stop (then
  // nothing runs, also when the call was already queued).
  bool Sync(const std::function<void()> &Method);
  bool Stopped() const;
  void Run();
  // Downloads and stages the chosen lines, last to first; false when a file
  // failed (the run then ends as "not available") or was refused (the run
  // ends as discarded).
  bool DownloadChosen(const QStringList &Chosen);
  void FinishDownloads(bool KindChosen);
  // Waits up to Milliseconds or until the run is told to stop.
  void Pause(int Milliseconds);

  TUpdateRunView &FView;
  TUpdateRunSettings FSettings;
  std::shared_ptr<std::atomic<bool>> FStop;
  TAutoResetEvent FWake;
  TUpdateClient FClient;
  QStringList FFilesToUpdate;
  QString FStaging;
  bool FCancelled = false;
  bool FCheckFailed = false;
  bool FRefused = false;
};

// The install hand-over: needs the updater program in the program folder
// or staged beside the update (else UpdaterNotFound through ShowMessage),
// deletes the clean-shutdown flag and asks the program to restart, so the
// next start hands the staged files to kovra-updater. Main thread.
// clang-format off
#define KV_HOOKS_TUpdateInstallHooks(HOOK, MEMBER) \
  HOOK(std::function<void()>, RestartProgram) \
  HOOK(std::function<void(TUpdateMessage)>, ShowMessage)
// clang-format on
struct TUpdateInstallHooks {
  KV_HOOK_RECORD(TUpdateInstallHooks)
};
TUpdateInstallHooks &UpdateInstallHooks();
bool InstallUpdates();

// Writes or deletes "updatefilespath" of "settings.dat" at once (never in
// read-only mode). Main thread.
bool RecordUpdateFilesPath(const QString &Folder);
bool DeleteUpdateFilesPath();
// The updater's word that it installed nothing of a staged update (the
// stored name of a TUpdateRefusal), empty when there is none, and its cause
// into Cause where given; the keys go once read (they stay in read-only
// mode). Main thread.
QString TakeUpdateRefusal(QString *Cause = nullptr);

// A program folder of root's below /usr is a system package's.
bool IsPackageManagedFolder(const QString &Folder);
