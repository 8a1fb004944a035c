// The watches of the loaded profiles: every profile has one, which hands the
// profile to the run queue when its next run has come, counts the changes in
// the source folder of a profile that runs on changes, and runs such a
// profile after a number of seconds without a change-triggered run.
//
// One scheduler on the main thread drives all watches: each watch is a small
// state machine stepped by a timer, and every "now" comes from the program's
// clock. No watch ever blocks on the main thread or is blocked by it, so a
// watch can be stopped at any time (profile deletion, close) without waiting.
#pragma once

#include "platform/directory_watch_hub.h"
#include "shared/date_time_value.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

class TProfileData;
class TRunQueue;

// The watched-folder part of a profile's watch.
enum TWatchAction { waAdded, waRemoved, waModified, waRenamedOld, waRenamedNew };
using TWatchActions = quint8;  // bit n = TWatchAction n
using TWatchOptions = quint32; // the platform's filter flags

// A change watcher of one folder. Changes and errors arrive as signals on
// the thread that made the watch.
class TDirectoryWatch : public QObject, private platform::DirectoryChangeSink {
  Q_OBJECT
public:
  TDirectoryWatch(const QString &Directory, int MinimalNumberOfChanges, bool WatchSubTree,
                  QObject *Parent = nullptr);
  ~TDirectoryWatch() override;

  // Raises "Please specify a directory to watch" without a folder, and
  // "Error trying to create file handle for ..." when the folder cannot be
  // watched (it is never created). Does nothing while running.
  void Start();
  void Stop();
  bool Running() const { return FWatchId > 0; }
  // A folder removed while something else holds it open tells its watch
  // nothing until the last close: this looks whether the path still names
  // the folder watched, and when it does not, Error comes as at a removal.
  void CheckRoot();

  const QString &Directory() const { return FDirectory; }
  bool WatchSubTree() const { return FWatchSubTree; }
  TWatchOptions WatchOptions() const { return FWatchOptions; }
  TWatchActions WatchActions() const { return FWatchActions; }
  void SetWatchActions(TWatchActions Value);

  int MinimalNumberOfChanges = 0;
  int MinimalNumberOfChangesCounter = 0;
  bool FirstTimeNotified = false;
  TDateTime NotifyBlockedTime = 0;

signals:
  void Notify(TWatchAction Action, const QString &FileName);
  void Error(int Code, const QString &Text);

private:
  void OnDirectoryChange(platform::DirectoryChange Change, const QByteArray &Name) override;
  void OnDirectoryError(int Code, const QString &Text) override;

  QString FDirectory;
  bool FWatchSubTree = true;
  TWatchOptions FWatchOptions;
  TWatchActions FWatchActions = 0x1F;
  int FWatchId = 0;
};

// One profile's watch.
class TProfileThread {
public:
  QString sProfileName;
  // The profile as the system log names it (a quick copy by its source).
  QString sLogName;
  QString FsSourcePath;
  QString FsDestinationPath;
  TDateTime FiDontRunBefore = 0;
  TProfileData *ProfileData = nullptr;
  std::unique_ptr<TDirectoryWatch> TWatch;

  // The watcher's state.
  bool bProfileRunningOrPending = false;
  bool HandedOver = false;       // handed to the queue by the schedule
  bool ChangeRunPending = false; // a change or force run of this profile
  // Changes reached the minimum while a run or the quiet time after a
  // change run went on: one more run follows when they are over.
  bool ChangesWaiting = false;
  // The watched folder is missing (gone, or not there yet): the watch is
  // tried again from NextWatchTry on.
  bool WatchFolderMissing = false;
  TDateTime NextWatchTry = 0;
  // While the folder is watched, it is looked at from here on whether it is
  // still there (see CheckRoot).
  TDateTime NextRootCheck = 0;
  TDateTime RestUntil = 0;
  TDateTime HeldSince = 0;
  TDateTime MissLogged = 0;
  // The force-run count: seconds of active, unpaused time.
  double ForceSeconds = 0;
  TDateTime ForceLastStep = 0;
  void ResetCounter() { ForceSeconds = 0; }
};

// The fields of one profile the next-run label needs, copied on the main
// thread so the choice never walks live profiles.
struct TNextRunCandidate {
  QString Name;
  bool Active = false;
  bool Automated = false;
  int Mode = 0;
  TDateTime NextRun = 0;
};
struct TNextRunChoice {
  QString Name;
  TDateTime NextRun = 0;
  bool Found() const { return NextRun > 0 && !Name.isEmpty(); }
};
TNextRunChoice ChooseNextRun(const QVector<TNextRunCandidate> &Candidates);
// The label text for a choice, its name shortened until Fits accepts it
// (then four characters more and " ..."); empty when nothing was found.
QString NextRunLabel(const TNextRunChoice &Choice,
                     const std::function<bool(const QString &)> &Fits);
// The tray icon's hint: the program's title (empty: the product name), and
// the next-run label on a line of its own when there is one.
QString NextRunTrayHint(const QString &Label, const QString &Title = QString());

class TProfileWatchList : public QObject {
  Q_OBJECT
public:
  explicit TProfileWatchList(TRunQueue &Queue, QObject *Parent = nullptr);
  ~TProfileWatchList() override;

  // The scheduler's step; the timer calls it, tests call it after moving
  // the clock.
  void Step();
  // Starts the timer (a step every Milliseconds).
  void StartTimer(int Milliseconds = 250);

  void StartProfileWatchAtLoad(TProfileData *Profile);
  void StartProfileWatch(bool AtLoad, TProfileData *Profile);
  // False (exceptions.log) when the watch could not be made.
  bool AddProfileWatch(TProfileData *Profile);
  // Visits the watches in order (at most 250); false from Callback stops.
  void ForEachProfileWatch(bool AutomatedOnly, const std::function<bool(int)> &Callback);
  // The first watch whose profile is named Name now (a profile in the
  // recycle bin is named by its GUID), or whose watch was given that name;
  // -1 when none.
  int GetProfileWatchID(const QString &Name) const;
  // The watch made for this profile object; -1 when it has none.
  int GetProfileWatchIndex(const TProfileData *Profile) const;
  void ProfileWatchRename(const QString &OldName, const QString &NewName);
  int GetAutomatedProfileCount();
  void StopProfileWatch(int Index);
  void StopProfileWatchByName(const QString &Name);
  // Stops every watch of this profile object (the profile is being freed or
  // replaced); a namesake's watch stays.
  void StopProfileWatchOf(const TProfileData *Profile);
  // All watches (empty name) or one, last first; Status gets one line each.
  void StopProfileWatches(const QString &Name,
                          const std::function<void(const QString &)> &Status = {});
  int Count() const { return FItems.size(); }
  TProfileThread *Items(int Index) const;

  // The next run after a run: minutes, hours, once a day and every few
  // days, for a profile that has a watch.
  void ScheduleNextRun(TProfileData *Profile);
  // The run queue tells that a profile's run ended (or its waiting entry
  // was discarded).
  void ProfileRunEnded(TProfileData *Profile);

  // Pause and resume. A pause made by the user is lifted only by the user.
  void PauseResumeWatchAt(bool SenderIsUser, bool Pause, int Index);
  void TogglePauseWatchAt(bool SenderIsUser, int Index);
  void EnableDisableAllProfileWatches(bool SenderIsUser, bool Pause);
  // Name empty = all watches; Pause and Resume both false = toggle (the
  // menu command).
  void profilePauseResumeProfileWatch(bool SenderIsUser, const QString &Name, bool Pause,
                                      bool Resume);
  bool AllWatchesPaused() const { return FAllWatchesPaused; }
  // logind announced a suspend (true) or the resume (false).
  void OnSleepAnnounced(bool Starting);

  // The directory watch of a profile's watch.
  void profileResetForceCounter(const QString &Name);
  void profileStartDirectoryWatch(const QString &Name);
  void profileStopDirectoryWatch(const QString &Name);

  // The next-run label's inputs, copied from the profile list.
  QVector<TNextRunCandidate> NextRunSnapshot() const;

  // Shell state the watches read (the main window keeps them current).
  bool StoppingWatches = false;
  // File -> Exit's question is open: no run starts until it is answered.
  // Closed with the program kept (No, minimise to the tray), the runs that
  // came due meanwhile start at once.
  void SetCloseQuestionOpen(bool Open);
  // The start has not yet taken its own command line (and made the profiles
  // to run at the start due): nothing is run, so no profile runs before the
  // request that names it, or by a due time the file kept from before.
  bool HeldForStart = false;
  bool ChangeRunActive = false;
  // "waitafterstart" in minutes and the program's start.
  int WaitAfterStartMinutes = 0;
  TDateTime ProgramStart = 0;

signals:
  void ProfileListChanged();

private:
  bool Admitted(TProfileThread &W);
  void StepWatch(TProfileThread &W, TDateTime Now);
  void StepForce(TProfileThread &W, TDateTime Now);
  void OnNotify(TProfileThread *W, TWatchAction Action);
  void OnWatchError(TProfileThread *W, int Code, const QString &Text);
  void StartDirectoryWatch(TProfileThread &W);
  void SetWatchFolderMissing(TProfileThread &W, bool Missing);
  // A missing folder is tried again; a watched one is looked at whether it
  // is still there.
  void RetryDirectoryWatch(TProfileThread &W, TDateTime Now);
  void StepWaitingChanges(TProfileThread &W, TDateTime Now);
  bool InQuietTime(const TProfileThread &W, TDateTime Now) const;
  void StartChangeRun(TProfileThread &W);
  bool RunByName(TProfileThread &W);

  TRunQueue &FQueue;
  QVector<TProfileThread *> FItems;
  // Counts the watches added and removed, so a walk knows whether the list
  // changed under it.
  quint64 FItemsChanges = 0;
  // The profile lists tell the watch list about each profile they free.
  int FLeavingObserver = 0;
  QTimer FTimer;
  bool FCloseQuestionOpen = false;
  bool FAllWatchesPaused = false;
  bool FWatchPauseBusy = false;
  bool FSleepPaused = false;
};
