// A check interval below one day would ask the service every second; the
// checker waits at least a day between two checks. A check that fell due
// while the program was closed is not pushed one interval on at every
// start (a program closed daily would never check): it comes soon after
// the start, once the program is up.
#include "update/update_checker.h"

#include "shared/clock.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/option_records.h"

#include <algorithm>
#include <exception>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// A TDateTime counts in days, so 43200 seconds add 0.5.
TDateTime SecondsLater(TDateTime From, qint64 Seconds) {
  return From + static_cast<double>(Seconds) / kSecondsPerDay;
}

} // namespace

// Raises a shorter interval to a day: 3600 seconds become 86400. FiNextCheck is written without
// the lock because the thread does not run before Begin.
TUpdateChecker::TUpdateChecker(TDateTime NextCheck, qint64 IntervalSeconds, bool SilentUpdate,
                               bool ConfirmUpdateInstallation, TUpdateServiceSettings Settings,
                               QObject *Parent)
    : QObject(Parent), FIntervalSeconds(std::max(IntervalSeconds, kSecondsPerDay)),
      FbSilentUpdate(SilentUpdate), FbConfirmUpdateInstallation(ConfirmUpdateInstallation),
      FSettings(std::move(Settings)) {
  const TDateTime now = Clock::Now();
  FiNextCheck = NextCheck > now ? NextCheck : SecondsLater(now, OverdueCheckDelaySeconds);
  SetInterval(1000);
}

void TUpdateChecker::Begin() {
  Start();
}

// The thread must have ended before the members go, since it uses the settings, the mutex and the
// stop flag until then.
TUpdateChecker::~TUpdateChecker() {
  Stop();
}

void TUpdateChecker::Stop() {
  Terminate();
  WaitFor();
}

// Takes FMutex itself, so it must not be called with that lock held: the mutex is not recursive.
TDateTime TUpdateChecker::NextCheck() const {
  const std::lock_guard<std::mutex> lock(FMutex);
  return FiNextCheck;
}

// FStop is the flag handed to the update client as its abort flag, so setting it also reaches a
// request in progress, not just the wait between checks.
void TUpdateChecker::TerminatedSet() {
  FStop.store(true);
  TCustomThread::TerminatedSet();
}

// Called at each tick on the worker thread; nearly every call returns at the date test.
void TUpdateChecker::ExecuteTimed() {
  if (ProgramExiting.load() || FStop.load())
    return;
  try {
    if (NextCheck() > Clock::Now())
      return;
    const TDateTime started = Clock::Now();
    const TUpdateClient client(FSettings, &FStop);
    const TUpdateCheckResponse response = client.CheckForUpdatesAvailable();
    // An offline or closed service does not count as a check, so the date shown as the last one
    // stays.
    if (IsAnsweredUpdateCheck(response) && !FStop.load())
      emit Checked(started);
    // Silent goes before confirm: with both set the tag is 0, with confirm alone 1, with neither
    // 2.
    if (response == updUpdateAvailable && !FStop.load())
      emit UpdateRequested(FbSilentUpdate ? 0 : (FbConfirmUpdateInstallation ? 1 : 2));
    // Counted from the end of the check and after a failed one too, so an unreachable service is
    // not asked again at the next tick.
    const TDateTime next = SecondsLater(Clock::Now(), FIntervalSeconds);
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      FiNextCheck = next;
    }
    // Emitted after the lock is released, so a directly connected receiver may call NextCheck
    // without a deadlock.
    emit NextCheckChanged(next);
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("THREAD EXCEPTION [update checker]: %1").arg(QString::fromUtf8(E.what())),
        true);
  }
}

// Replaces a running checker; the old thread has ended before the new one is created.
void TUpdateCheckerControl::StartUpdateChecker(const TUpdateCheckerStart &Start) {
  StopUpdateChecker();
  try {
    const TDateTime now = Clock::Now();
    FChecker = std::make_unique<TUpdateChecker>(Start.NextCheck, Start.IntervalSeconds,
                                                Start.Silent, Start.ConfirmInstallation,
                                                TUpdateServiceSettings::FromOptions());
    // The constructor moved an overdue date forward before any signal was connected, so the new
    // date is stored here by hand.
    if (Start.NextCheck <= now)
      UpdateOptions.SetAutoUpdaterNextCheck(FChecker->NextCheck());
    // The checker itself is the context object. It lives in the main thread, so signals from the
    // worker are queued to that thread, and those still waiting vanish when the checker is
    // destroyed.
    QObject::connect(FChecker.get(), &TUpdateChecker::NextCheckChanged, FChecker.get(),
                     [](double Next) { UpdateOptions.SetAutoUpdaterNextCheck(Next); });
    QObject::connect(FChecker.get(), &TUpdateChecker::Checked, FChecker.get(),
                     [this](double Started) {
                       UpdateOptions.FUpdateLastCheck = Started;
                       if (OnChecked)
                         OnChecked();
                     });
    QObject::connect(FChecker.get(), &TUpdateChecker::UpdateRequested, FChecker.get(),
                     [this](int Tag) {
                       if (OnUpdateRequested)
                         OnUpdateRequested(Tag);
                     });
    FChecker->Begin();
  } catch (const std::exception &E) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("[Error update checker] %1").arg(QString::fromUtf8(E.what())));
  }
}

void TUpdateCheckerControl::StopUpdateChecker() {
  // The destructor joins the thread, so this returns only when the worker has ended.
  FChecker.reset();
}

TUpdateCheckerControl &UpdateCheckerControl() {
  static TUpdateCheckerControl control;
  return control;
}
