// The path from a run request (the command line, a hand-over, the console)
// to the run queue. The request is marked on the main thread: each named
// profile becomes due a few seconds later with the request's options, and
// the profiles a request with "-exit" waits for are remembered here, so the
// program closes only after every one of them ran or was skipped.
//
// The queue itself (profileStartCopy and the runner) is installed by the
// engine's side through TProfileRunQueue; until one is installed, a due
// profile is reported as not run and counts as skipped.
#pragma once

#include "app/command_line.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TProfileData;
class TProfileList;

// What the run path needs of the run queue.
class TProfileRunQueue {
public:
  virtual ~TProfileRunQueue() = default;
  // Adds the named profiles to the queue and starts it; false when it took
  // none of them.
  virtual bool profileStartCopy(const QStringList &Names, bool PreviewOnly,
                                bool StartedManually) = 0;
  // The queue is empty and its runner idle.
  virtual bool QueueIdle() const = 0;
  virtual bool NoProfileRunning() const = 0;
  // Stops the running profile, or the whole queue.
  virtual void profileStopCopy(bool WholeQueue) = 0;
  virtual void profilePauseResumeCopy() = 0;
  virtual bool CopyPaused() const = 0;
};

// The installed queue (not owned); nullptr until the engine installs one.
TProfileRunQueue *InstalledRunQueue();
void InstallRunQueue(TProfileRunQueue *Queue);

class TRunRequests {
public:
  // Marks the request's profiles due (name i at now + 4 s + i s, a group's
  // at now + 4 s) with the request's options. Missing, not loaded or
  // inactive profiles are skipped, each with a system-log line. Returns the
  // profiles marked.
  QList<TProfileData *> Mark(const TRunRequest &Request, const TProfileList &Profiles);
  // The names that name profiles: a name as it stands, else (it names no
  // profile) its parts between commas, trimmed. Each name or part that names
  // none gets its system-log line.
  static QStringList ResolveNames(const QStringList &Names, const TProfileList &Profiles);
  // The profiles could not be loaded at all: one system-log line per name.
  static void RefuseAll(const TRunRequest &Request);
  // The marked profiles whose time has come, in due order; each is taken
  // off the list of waiting profiles.
  QList<TProfileData *> TakeDue(const TProfileList &Profiles);
  // Profiles marked by a request but not yet handed to the queue.
  bool Waiting() const { return !FWaiting.isEmpty(); }
  // A request asked to close after its profiles.
  bool ExitRequested() const { return FExitRequested; }
  // Every profile of the exit request was handed over or skipped and the
  // queue is idle.
  bool ReadyToExit(bool QueueIdle) const;
  // Forgets everything (cancel of the whole queue).
  void Clear();
  // Whether the command line made the profile due (the run-at-start pass
  // leaves such a profile alone).
  static bool MarkedByRequest(const TProfileData *Profile);

private:
  QSet<QString> FWaiting; // GUIDs
  bool FExitRequested = false;
};

void CopyRunOptions(const TRunRequest &Request, TProfileData &Profile);
