// Taskbar progress on Linux desktops: the launcher-entry signal
// ("com.canonical.Unity.LauncherEntry", member "Update") on the session bus,
// which docks and task bars read to draw a progress bar over the program's
// launcher. The bus is connected when the first progress is to be shown,
// never where the program runs without a display (no task bar could show
// it), and only as the platform's session bus allows: at a known address,
// never by autolaunch, within a time limit. Without a bus the view is
// inactive and says so once in the system log.
#pragma once

#include "engine/progress_handler.h"

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

class TLauncherEntry : public TProgressView {
public:
  static constexpr const char *Interface = "com.canonical.Unity.LauncherEntry";
  static constexpr const char *Member = "Update";
  static constexpr const char *ObjectPath = "/com/kovra/rizero/LauncherEntry";

  // The session bus of the program, connected at the first progress.
  TLauncherEntry();
  // A given bus (tests use a private one).
  explicit TLauncherEntry(const QDBusConnection &Bus);

  // Connected to a bus (the program's session bus only once it was needed).
  bool IsActive() const { return FBus.isConnected(); }
  // "application://kovra-rizero.desktop", the launcher of the main program.
  static QString AppUri();

  void TaskbarProgress(int Percent, bool Indeterminate) override;
  void TaskbarReset() override;

private:
  void Send(const QVariantMap &Properties);
  void ConnectSessionBus();

  QDBusConnection FBus;
  bool FConnectionTried = false;
};
