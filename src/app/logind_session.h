// The session's end and the machine's power, through logind on the system
// bus: log off (the session's Terminate), shut down (PowerOff), restart
// (Reboot), a delay inhibitor that lets the ordered close finish before a
// shutdown, and the PrepareForSleep / PrepareForShutdown signals. Refusals
// (polkit, no bus) are logged and never block the caller.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

enum class TExitWindowsAction { None = 0, LogOff = 1, ShutDown = 2, Restart = 3 };

class TLogindSession : public QObject {
  Q_OBJECT
public:
  // Bus: the system bus by default (tests hand a private bus).
  explicit TLogindSession(QObject *Parent = nullptr);
  TLogindSession(const QDBusConnection &Bus, QObject *Parent);

  // Listens for the power signals and takes a delay inhibitor for shutdown
  // and sleep; false when logind cannot be reached (nothing else happens).
  bool Attach();
  // Lets logind go on with a suspend or shutdown it announced.
  void ReleaseInhibitor();
  bool HoldsInhibitor() const { return FInhibitor.isValid(); }

  // Carries out an action; false (with an exceptions.log line) when logind
  // refused or could not be reached.
  bool Perform(TExitWindowsAction Action);

signals:
  void SleepAnnounced(bool Starting);
  void ShutdownAnnounced(bool Starting);

private slots:
  void OnPrepareForSleep(bool Starting);
  void OnPrepareForShutdown(bool Starting);

private:
  bool TakeInhibitor();
  QDBusConnection FBus;
  QDBusUnixFileDescriptor FInhibitor;
};
