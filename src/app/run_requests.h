// The path from a run request (the command line, a hand-over, the console)
// to the run queue. The request is marked on the main thread: each named
// profile becomes due a few seconds later with the request's options, and
// the profiles a request with "-exit" waits for are remembered here, so the
// program closes only after every one of them ran or was skipped.
//
// A request's due time and options stay with the request, here, and go with
// it to the queue's entry of its run: the profile's own next run is its
// schedule's alone (the file stores it, and the next start reads it), and
// no run a request did not ask for sees the request's options.
//
// The main window hands due profiles to its run queue through
// TProfileRunQueue (profileStartCopy and the runner); a profile the queue
// refuses is reported as not run and counts as skipped.
#pragma once

#include "app/command_line.h"
#include "shared/date_time_value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TProfileData;
class TProfileList;

// The statuses the main program ends with.
enum : int {
  // Every run of "-runprofile ... -exit" ended without errors; any other
  // start that ends normally; a command handed over to the running instance.
  ProgramExitCodeSuccess = 0,
  // A run of "-runprofile ... -exit" had errors.
  ProgramExitCodeRunErrors = 1,
  // The start stopped (a start-up question cancelled, the settings folder
  // refused, another instance that never let go of the lock).
  ProgramExitCodeStartStopped = 1,
  // A profile of "-runprofile ... -exit" could not run at all: not found,
  // not active, refused by its checks or by the queue, or cancelled.
  ProgramExitCodeNotRun = 2,
  // The running instance did not take the handed-over command line.
  ProgramExitCodeHandOverFailed = 3,
};

// How one run of a profile ended, for the exit status.
enum class TRunOutcome {
  Succeeded,
  Errors, // it ran and counted errors
  NotRun, // refused by its checks, cancelled, or never started
};

// What the run path needs of the run queue.
class TProfileRunQueue {
public:
  virtual ~TProfileRunQueue() = default;
  // Adds the named profiles to the queue and starts it; false when it took
  // none of them. Options: the request's, for each of these runs (none: the
  // runs have none).
  virtual bool profileStartCopy(const QStringList &Names, bool PreviewOnly, bool StartedManually,
                                std::shared_ptr<const TRunOptions> Options = nullptr) = 0;
  // The queue is empty and its runner idle.
  virtual bool QueueIdle() const = 0;
  virtual bool NoProfileRunning() const = 0;
  // Stops the running profile, or the whole queue.
  virtual void profileStopCopy(bool WholeQueue) = 0;
  virtual void profilePauseResumeCopy() = 0;
  virtual bool CopyPaused() const = 0;
};

// A profile whose request has come due, and the request's options.
struct TRequestedRun {
  TProfileData *Profile = nullptr;
  std::shared_ptr<const TRunOptions> Options;
};

class TRunRequests {
public:
  // Marks the request's profiles due (name i at now + 4 s + i s, a group's
  // at now + 4 s) with the request's options; the profiles themselves are
  // left as they are. Missing, not loaded or inactive profiles are skipped,
  // each with a system-log line. A profile that waits for an earlier request
  // asking for the same run (SameRun) joins it, with a line; one asking for
  // another run waits beside it, for a run of its own: no request changes
  // another's options. Returns the profiles marked. Track (the program's
  // own command line with "-exit"): the exit status reports how these
  // profiles' runs end. Without MayClose the request's "-exit" closes
  // nothing (its runs keep the option, and run unattended as asked).
  QList<TProfileData *> Mark(const TRunRequest &Request, const TProfileList &Profiles,
                             bool Track = false, bool MayClose = true);
  // The names that name profiles: a name as it stands, else (it names no
  // profile) its parts between commas, the longest run of parts that names
  // a profile first, each trimmed. Each name or part that names none gets
  // its system-log line (and sets Refused).
  static QStringList ResolveNames(const QStringList &Names, const TProfileList &Profiles,
                                  bool *Refused = nullptr);
  // The profiles could not be loaded at all: one system-log line per name.
  void RefuseAll(const TRunRequest &Request, bool Track = false);
  // The marked profiles whose time has come, in due order, with their
  // requests' options (a profile twice for two requests that ask for
  // different runs); each is taken off the list of waiting requests.
  QList<TRequestedRun> TakeDue(const TProfileList &Profiles);
  // Profiles marked by a request but not yet handed to the queue.
  bool Waiting() const { return !FWaiting.isEmpty(); }
  // A request waits for the profile (GUID); the due time of its last
  // request (0: none).
  bool Waits(const QString &GUID) const;
  TDateTime DueTime(const QString &GUID) const;
  // The GUIDs of the profiles a request handed to the queue whose runs have
  // not ended yet.
  QSet<QString> HandedOver() const;
  // A request asked to close after its profiles.
  bool ExitRequested() const { return FExitRequested; }
  // A close asked for on its own ("-exit") while requests taken earlier
  // still wait to run: the program closes after them, as after the profiles
  // of its own command line.
  void RequestExit() { FExitRequested = true; }
  // The program ends before the profiles still waiting ran: each gets its
  // system-log line, and the list is emptied.
  void DropWaiting(const TProfileList &Profiles);
  // Every profile of the exit request was handed over or skipped and the
  // queue is idle.
  bool ReadyToExit(bool QueueIdle) const;
  // Forgets the requests (cancel of the whole queue); tracked profiles that
  // waited did not run. A close asked for stays: once the cancelled queue
  // is idle, the program closes as asked, so a start that waits for it
  // ends.
  void Clear();

  // A run of the profile ended (or the queue refused it). Only tracked
  // profiles count.
  void NoteRunEnded(const QString &GUID, TRunOutcome Outcome);
  // Whether a request is tracked (the program's own "-exit" command line).
  bool Tracking() const { return FTrackedRefusal || !FTracked.isEmpty(); }
  // What the tracked runs changed could not all be saved (the profiles, the
  // settings at the close): they count as runs with errors.
  void NoteUnsaved() { FUnsaved = true; }
  // The exit status of the tracked requests: the worst outcome, a tracked
  // profile that never ran counting as not run.
  int ExitCode() const;

private:
  struct TWaiting {
    QString GUID;
    TDateTime Due = 0;
    std::shared_ptr<const TRunOptions> Options;
  };
  // The runs requests wait for, in the order they were marked: the
  // profile's GUID, the time it is due and its request's options.
  QList<TWaiting> FWaiting;
  // GUIDs handed to the queue, each with the number of its runs that have
  // not reported their end.
  QHash<QString, int> FRunning;
  bool FExitRequested = false;
  // Tracked profiles (GUIDs) and how their last run ended; none yet: not run.
  QHash<QString, std::optional<TRunOutcome>> FTracked;
  bool FTrackedRefusal = false;
  bool FUnsaved = false;
};
