// The launcher-entry signal. Progress is a fraction 0..1; an open-ended
// stretch shows an empty bar, as the signal knows no indeterminate state.
#include "engine/launcher_entry.h"

#include "platform/session_bus.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "startup/unattended.h"

#include <QDBusMessage>

// Sends taskbar progress as D-Bus signals: progress and reset calls each build a property map for
// Send, which makes the single connection attempt on first use and drops the map while no bus is
// connected.
TLauncherEntry::TLauncherEntry() : FBus(QString()) {}

// The flag starts true, so Send never replaces a given bus, even a disconnected one.
TLauncherEntry::TLauncherEntry(const QDBusConnection &Bus) : FBus(Bus), FConnectionTried(true) {}

QString TLauncherEntry::AppUri() {
  return QStringLiteral("application://kovra-rizero.desktop");
}

void TLauncherEntry::TaskbarProgress(int Percent, bool Indeterminate) {
  const int percent = Indeterminate ? 0 : qBound(0, Percent, 100);
  // Dividing by 100.0 keeps the fraction: 37 is sent as 0.37, and 140, clamped to 100, as 1.0.
  Send({{QStringLiteral("progress"), percent / 100.0}, {QStringLiteral("progress-visible"), true}});
}

void TLauncherEntry::TaskbarReset() {
  Send({{QStringLiteral("progress"), 0.0}, {QStringLiteral("progress-visible"), false}});
}

void TLauncherEntry::ConnectSessionBus() {
  // Set before the early returns, so without a display or after a failure later sends neither
  // retry nor log again.
  FConnectionTried = true;
  if (RunsWithoutDisplay())
    return;
  const platform::TSessionBusAnswer answer = platform::ConnectSessionBus(
      QStringLiteral("kovra-launcher-entry"), platform::kSessionBusAnswerLimitMs);
  if (answer.Outcome == platform::TSessionBusOutcome::Connected) {
    FBus = answer.Connection;
    return;
  }
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogTaskbarProgressWithoutBus).arg(answer.Reason));
}

void TLauncherEntry::Send(const QVariantMap &Properties) {
  if (!FConnectionTried)
    ConnectSessionBus();
  if (!FBus.isConnected())
    return;
  QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(ObjectPath),
                                                   QLatin1String(Interface), QLatin1String(Member));
  signal << AppUri() << Properties;
  FBus.send(signal);
}
