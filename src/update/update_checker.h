// The periodic update check of the main program. A worker waits until the
// next check date (waking at least once a second, at once when stopped),
// asks the service, and reports an available update through a signal that
// the main thread acts on at once; the checker itself keeps running for the
// next interval. The next date goes to the main thread the same way, so
// the options are only ever written there.
#pragma once

#include "shared/custom_thread.h"
#include "shared/date_time_value.h"
#include "store/settings_hooks.h"
#include "update/update_client.h"

#include <QObject>
#include <functional>
#include <memory>

class TUpdateChecker : public QObject, private TCustomThread {
  Q_OBJECT
public:
  // NextCheck: the first check's local time; one that has passed (a check
  // missed while the program was closed) is made up soon after the start,
  // OverdueCheckDelaySeconds from now. IntervalSeconds between checks.
  // Begin starts the thread, once the signals are connected.
  TUpdateChecker(TDateTime NextCheck, qint64 IntervalSeconds, bool SilentUpdate,
                 bool ConfirmUpdateInstallation, TUpdateServiceSettings Settings,
                 QObject *Parent = nullptr);
  ~TUpdateChecker() override;

  static constexpr qint64 OverdueCheckDelaySeconds = 10;

  void Begin();
  // Ends the thread: a wait ends at once, a check in progress is cut off.
  void Stop();
  TDateTime NextCheck() const;

signals:
  // An update is available: Tag 0 download silently, 1 show the
  // update-available notice, 2 open the about window and start the update.
  void UpdateRequested(int Tag);
  // The date of the next check (to be stored in the options).
  void NextCheckChanged(double NextCheck);
  // A check got the service's answer; Started is when it began (the most
  // recent check the about window shows).
  void Checked(double Started);

private:
  void ExecuteTimed() override;
  void TerminatedSet() override;

  mutable std::mutex FMutex;
  TDateTime FiNextCheck = 0;
  const qint64 FIntervalSeconds;
  const bool FbSilentUpdate;
  const bool FbConfirmUpdateInstallation;
  const TUpdateServiceSettings FSettings;
  std::atomic<bool> FStop{false};
};

// The one checker of the program, started when the settings are applied
// (only when automatic checks are on) and stopped by an update run, the
// options and the close. Main thread.
class TUpdateCheckerControl : public TUpdateCheckerStarter {
public:
  void StartUpdateChecker(const TUpdateCheckerStart &Start) override;
  void StopUpdateChecker();
  TUpdateChecker *Checker() const { return FChecker.get(); }
  // What the program does with an available update (the about window).
  std::function<void(int Tag)> OnUpdateRequested;
  // A check was recorded as the most recent one (the about window shows it).
  std::function<void()> OnChecked;

private:
  std::unique_ptr<TUpdateChecker> FChecker;
};

TUpdateCheckerControl &UpdateCheckerControl();
