// The run session: the run's copy of its profile and the one pointer to
// the run under way.
#include "engine/run_session.h"

#include "engine/copy_process_vars.h"
#include "engine/run_log.h"
#include "shared/logs.h"
#include "store/profile_data.h"

#include <QCoreApplication>
#include <QThread>

namespace {

std::atomic<TRunSession *> Active{nullptr};

} // namespace

// FQueueTotals is a reference, so a given Queue must outlive the session. Without one it binds to
// FOwnQueueTotals, which has to stay declared before it: members are built in declaration order.
TRunSession::TRunSession(TProfileData &Live, std::shared_ptr<TRunLogLines> Log, TQueueTotals *Queue)
    : FLive(Live), FProfile(Live.CopyForRun()), FProgress(std::make_unique<TCopyProcessVars>()),
      FFolders(std::make_unique<TRunFolders>()), FStatistics(std::make_unique<TRunStatistics>()),
      FLogLines(Log ? std::move(Log) : std::make_shared<TRunLogLines>()),
      FOwnQueueTotals(Queue ? nullptr : std::make_unique<TQueueTotals>()),
      FQueueTotals(Queue ? *Queue : *FOwnQueueTotals) {}

TRunSession::~TRunSession() {
  // A session freed while it is still the active one (an aborted run) must
  // not leave a dangling pointer behind.
  TRunSession *self = this;
  // Clears the pointer only if it still names this session, so a later run's session stays active.
  // A failed exchange writes the found pointer into its first argument, hence the local copy of
  // this.
  Active.compare_exchange_strong(self, nullptr);
}

void TRunSession::RetakeProfile() {
  FProfile->RetakeForRun(FLive);
}

void TRunSession::SetError(TProcessPreparingError Value) {
  FError.store(Value);
  TLogsDebug::WriteDebugLog(
      PreparationDebugHead(FProfile->ProfileName()) +
      QStringLiteral("[error] preparing error set to \"%1\"").arg(EnumToName(Value)));
}

// Deletions are counted apart in iDeleteCount: 10 copies, 2 copy-backs and 5 deletions give 12.
qint64 TRunSession::FilesToCopy() const {
  return PlanCounts.Source.iProcessCount + PlanCounts.Destination.iProcessCount;
}

qint64 TRunSession::BytesToCopy() const {
  return PlanCounts.Source.iProcessBytes + PlanCounts.Destination.iProcessBytes;
}

qint64 TRunSession::ListedBytes() const {
  return PlanCounts.Source.iEntryBytes + PlanCounts.Destination.iEntryBytes;
}

TRunSession *ActiveRunSession() {
  const QCoreApplication *app = QCoreApplication::instance();
  // Without an application object there is no thread to compare with, so any caller passes.
  const bool onMainThread = !app || QThread::currentThread() == app->thread();
  Q_ASSERT_X(onMainThread, "ActiveRunSession", "read off the main thread");
  if (!onMainThread) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("ActiveRunSession: read off the main thread; answered with none"));
    return nullptr;
  }
  return Active.load();
}

void SetActiveRunSession(TRunSession *Session) {
  // Raised before the pointer is published, so a session found through it already answers true to
  // UnderWay. Passing nullptr leaves the ended session's flag raised.
  if (Session)
    Session->FUnderWay.store(true);
  Active.store(Session);
}

TProfileData *RunningProfile() {
  TRunSession *session = ActiveRunSession();
  return session ? &session->LiveProfile() : nullptr;
}
