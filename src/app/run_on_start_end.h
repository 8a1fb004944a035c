// Profiles marked to run when the program starts or ends. At the start the
// marked profiles become due a few seconds later, so their watches run them;
// at the end they run as one queue before the profiles and settings are
// saved. The close never waits beneath the queue's runner: the end action
// only queues, and the close goes on when the queue reports its end.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class TProfileData;
class TRunQueue;
class TProfileWatchList;

class TProfileUtilsRunOnStartEnd : public QObject {
  Q_OBJECT
public:
  TProfileUtilsRunOnStartEnd(TRunQueue &Queue, QObject *Parent = nullptr);

  // Program start: active profiles marked for the start become due in 4 s;
  // every other profile that is not automated sleeps far ahead. A profile
  // Requested answers true for (a run request of the command line waits for
  // it) is left to that request.
  void RunAtStart(const std::function<bool(const TProfileData &)> &Requested = {});
  // Program end: queues the profiles marked for the end. True when the close
  // must wait for Finished; false when there is nothing to run (no marked
  // profile, or the end action already ran once). A run still active is
  // cancelled first, and the marked profiles run when its queue has ended.
  bool RunAtEnd();
  void RunAtEndAddName(const QString &Name);
  // Emptied by the command line's state reset and at unload.
  QStringList RunAtEndNames;

signals:
  // The run-at-end queue has ended (or could not start).
  void Finished();

private:
  void StartEndQueue();

  TRunQueue &FQueue;
  bool FWaitingForCancel = false;
};
