// The memory guard of a large run: once a second it reads how much physical
// memory is free, and at 15 percent or less it notes it in the run log,
// pauses the run and asks the user, once per run, whether to go on or stop.
// It is a timer on the main thread (it only reads a figure and acts on the
// run's flags); the reading is injectable so its threshold is tested at
// exact values.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

class TRunSession;

struct TMemoryReading {
  qint64 FreeBytes = 0;
  qint64 TotalBytes = 0;
  // Free memory in whole percent (0 when the total is unknown).
  int FreePercent() const;
};

// MemAvailable and MemTotal of /proc/meminfo.
TMemoryReading ReadSystemMemory();

// The low-memory question; the main program installs its window.
class IMemoryLowWindow {
public:
  virtual ~IMemoryLowWindow() = default;
  // Shows the question modally: 1 continue, anything else stop.
  // DontShowAgain tells whether "Do not show this message again" was ticked.
  virtual int Ask(int FreePercent, bool &DontShowAgain) = 0;
};

// What the guard does to the run (installed by the run).
struct TMemoryGuardActions {
  std::function<void()> Pause;
  std::function<void()> Resume;
  std::function<void()> Stop;
  // The run has ended meanwhile (then neither resume nor stop applies).
  std::function<bool()> RunEnded;
};

class TMemoryGuard : public QObject {
  Q_OBJECT
public:
  // Session: the guarded run, which gets the low-memory note.
  TMemoryGuard(IMemoryLowWindow *Window, TRunSession &Session, TMemoryGuardActions Actions,
               QObject *Parent = nullptr);

  // Starts the one-second timer; the guard acts only once enabled.
  void Start();
  void Stop();
  // The copy thread enables the guard when its work starts (any thread).
  void SetEnabled(bool Value) { FEnabled.store(Value); }
  bool Enabled() const { return FEnabled.load(); }

  // One step of the timer: measures, and when memory is low writes the
  // advice line, disables itself and queues the question. True when it warned.
  bool Tick();
  // The question itself (queued by Tick after DialogDelayMs).
  void AskUser();

  std::function<TMemoryReading()> Reading = ReadSystemMemory;
  int DialogDelayMs = 1000;
  // The warning threshold in percent (inclusive).
  static constexpr int LowPercent = 15;

  // The question was shown in this run (the run clears it at its start).
  static std::atomic<bool> DialogShownThisRun;

private:
  IMemoryLowWindow *FWindow;
  TRunSession &FSession;
  TMemoryGuardActions FActions;
  std::atomic<bool> FEnabled{false};
  int FLastPercent = 0;
  QTimer FTimer;
};
