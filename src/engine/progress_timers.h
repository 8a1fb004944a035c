// The periodic work of a run's progress display: the progress setter (once
// a second), the file-name timer (every 25 ms) and the tray watcher (once a
// second). They only ever read the run state's atomics and update windows,
// so they are timers on the main thread rather than threads: the copy work
// never waits for the display, and no text crosses a thread by pointer.
// Workers that have something to show (the archive step's status, the end
// of the work) post it through the queued Post* calls.
#pragma once

#include "engine/progress_model.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TCopyProcessVars;
class TProgressHandler;
class TRunFlag;

// The main window's side of the tray watcher: where the bar of a tray-type
// run lives while the main window is minimised or sits in the tray.
class TTrayProgressHost {
public:
  virtual ~TTrayProgressHost() = default;
  virtual bool TrayWindowSwitchedOff() const = 0;
  virtual bool MainWindowVisible() const = 0;
  virtual bool MainWindowMinimised() const = 0;
  // The program sits in the tray (the main window is hidden there).
  virtual bool InTray() const = 0;
  virtual bool TrayWindowActive() const = 0;
  // The user closed the tray window during this run.
  virtual bool TrayWindowClosedByUser() const = 0;
  virtual void ClearTrayWindowClosedByUser() = 0;
  // Moves the bar's position and hint to the tray window and shows it
  // (ToTray), or back to the main window's bar and hides the tray window;
  // marks the tray window active or not.
  virtual void MoveProgressToTray(bool ToTray) = 0;
};

// The program's tray host (installed by the main program; nullptr: no tray
// window). New progress timers take it.
TTrayProgressHost *&InstalledTrayProgressHost();

class TProgressTimers : public QObject {
  Q_OBJECT
public:
  static constexpr int SetterIntervalMs = 1000;
  static constexpr int FileNameIntervalMs = 25;
  static constexpr int TrayIntervalMs = 1000;

  using TClock = std::function<qint64()>;

  // NowMs: a monotonic clock in milliseconds (a steady clock when empty).
  TProgressTimers(TProgressHandler &Handler, TCopyProcessVars &Vars, TClock NowMs = {},
                  QObject *Parent = nullptr);

  // Starts the timers for a run; the file-name timer only for a details
  // run that builds no archive.
  void Start(const QString &ProfileName, qint64 BytesToCopy);
  // Stops the timers, each bracketed by the finalisation's debug lines.
  void Stop();
  bool IsActive() const { return FSetter.isActive(); }

  // The end of the copy work, on the main thread: a last reading posts the
  // final percentage (100 when everything was copied), the bars turn to the
  // open-ended finishing work with the finalising hint, and the run counts
  // as ended for the timers.
  void WorkDone();
  // No profile runs (the timers do nothing).
  void SetIdleSource(std::function<bool()> Source) { FIdle = std::move(Source); }
  // The run's own stop flag (none: only a cancel of the whole queue stops).
  void SetStopFlag(const TRunFlag *Stop) { FStop = Stop; }
  void SetTrayHost(TTrayProgressHost *Host) { FTrayHost = Host; }

  // One step of each timer; the timers call them, tests may too.
  void SetterTick();
  void FileNameTick();
  void TrayTick();

  const ProgressModel &Model() const { return FModel; }

  // From any thread: queued to the main thread, never waited for.
  void PostSplittingArchive();
  void PostMarqueeStart();

private:
  void SetterStep();
  void FileNameStep();
  void TrayStep();
  TProgressSnapshot Snapshot() const;
  bool Stopping() const;
  void ApplyPercent(int Percent);
  void ApplyDetails(const TProgressViewState &View);

  TProgressHandler &FHandler;
  TCopyProcessVars &FVars;
  TClock FNowMs;
  QTimer FSetter;
  QTimer FFileName;
  QTimer FTray;
  ProgressModel FModel;
  QString FProfileName;
  std::function<bool()> FIdle;
  const TRunFlag *FStop = nullptr;
  TTrayProgressHost *FTrayHost = nullptr;
  bool FRunEnded = false;
  bool FCompletionLogged = false;
  bool FInitialFileName = true;
  quint64 FLastGeneration = 0;
};
