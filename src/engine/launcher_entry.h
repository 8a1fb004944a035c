// Taskbar progress on Linux desktops: the launcher-entry signal
// ("com.canonical.Unity.LauncherEntry", member "Update") on the session bus,
// which docks and task bars read to draw a progress bar over the program's
// launcher. Without a session bus the view is silently inactive.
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

  // The session bus of the program.
  TLauncherEntry();
  // A given bus (tests use a private one).
  explicit TLauncherEntry(const QDBusConnection &Bus);

  bool IsActive() const { return FBus.isConnected(); }
  // "application://kovra-rizero.desktop", the launcher of the main program.
  static QString AppUri();

  void TaskbarProgress(int Percent, bool Indeterminate) override;
  void TaskbarReset() override;

private:
  void Send(const QVariantMap &Properties);

  QDBusConnection FBus;
};
