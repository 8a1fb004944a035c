// Run at program start and end.
#include "app/run_on_start_end.h"

#include "app/run_queue.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/profile_list.h"

TProfileUtilsRunOnStartEnd::TProfileUtilsRunOnStartEnd(TRunQueue &Queue, QObject *Parent)
    : QObject(Parent), FQueue(Queue) {}

void TProfileUtilsRunOnStartEnd::RunAtStart(
    const std::function<bool(const TProfileData &)> &Requested) {
  if (!RunAtEndNames.isEmpty() || !ProfileListExists())
    return;
  ProfileList().ForEachProfile([&Requested](TProfileData *p) {
    // A profile the command line asked for runs for it, with its options.
    if (Requested && Requested(*p))
      return true;
    if ((p->RunProfileOnStartStopSet & SetBit(rpStart)) && p->IsActive())
      p->SetNextRunInTheNextFewSeconds(0);
    else if (!p->IsAutomatedProfile())
      p->SetNextRunInTheFarFuture();
    return true;
  });
}

void TProfileUtilsRunOnStartEnd::RunAtEndAddName(const QString &Name) {
  if (!RunAtEndNames.contains(Name))
    RunAtEndNames.append(Name);
}

bool TProfileUtilsRunOnStartEnd::RunAtEnd() {
  if (!RunAtEndNames.isEmpty() || !ProfileListExists())
    return false;
  ProfileList().ForEachProfile([this](TProfileData *p) {
    if (p->RunProfileOnStartStopSet & SetBit(rpStop))
      RunAtEndAddName(p->ProfileName());
    return true;
  });
  if (RunAtEndNames.isEmpty())
    return false;
  if (!FQueue.QueueRunnerIdle()) {
    // The close stops a running queue; the marked profiles run once its
    // runner has finished, never beneath it.
    FWaitingForCancel = true;
    connect(&FQueue, &TRunQueue::QueueFinished, this, &TProfileUtilsRunOnStartEnd::StartEndQueue,
            Qt::SingleShotConnection);
    FQueue.profileStopCopy(true);
    CancelAllRequested = true;
    return true;
  }
  StartEndQueue();
  return true;
}

void TProfileUtilsRunOnStartEnd::StartEndQueue() {
  FWaitingForCancel = false;
  ProgramExiting = false;
  bool finished = false;
  const QMetaObject::Connection c =
      connect(&FQueue, &TRunQueue::QueueFinished, this, [this, &finished] { finished = true; });
  FQueue.profileStartCopy(TRunSender::Other, RunAtEndNames, false, false);
  disconnect(c);
  if (finished || FQueue.QueueRunnerIdle()) {
    // Nothing to wait for: every marked profile was refused (inactive, a
    // stop pending) or ran at once.
    emit Finished();
    return;
  }
  connect(&FQueue, &TRunQueue::QueueFinished, this, &TProfileUtilsRunOnStartEnd::Finished,
          Qt::SingleShotConnection);
}
