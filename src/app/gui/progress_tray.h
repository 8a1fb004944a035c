// The tray's progress pop-up: a run's bar, the source and destination, pause
// and stop, and a button that brings the main window back. It is a view of
// the program's progress (it takes the tray bar's messages) and the host the
// run's tray watcher moves the progress to while the main window is
// minimised or hidden in the tray.
#pragma once

#include "engine/progress_handler.h"
#include "engine/progress_timers.h"
#include "ui/info_windows.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class TKvHTMLLabel;

// "From <source> to <destination>" as the pop-up shows it: a text longer
// than 115 characters is cut to its first 112 and "...".
QString ProgressTrayText(const QString &SourceLink, const QString &DestinationLink);

// What the pop-up needs of the main window.
struct TProgressTrayHooks {
  std::function<QWidget *()> MainWindow;
  std::function<bool()> HiddenInTray;
  // The show/hide command (brings a window hidden in the tray back).
  std::function<void()> ShowHide;
  // The main window's bar, which takes the pop-up's position back.
  std::function<QProgressBar *()> MainBar;
  std::function<void()> PauseResume;
  std::function<void()> Stop;
  // The hints the main window's pause and stop buttons show now, which the
  // pop-up's buttons take with its captions.
  std::function<QString()> PauseHint;
  std::function<QString()> StopHint;
};

// The progress pop-up's state, kept by the pop-up: besides Busy and Shown,
// whether the user closed it with its close image during the current run
// (the run's tray watcher then no longer shows it; it asks and clears this
// through the pop-up's TTrayProgressHost side).
struct TProgressTrayState : TInfoWindowState {
  bool ClosedByUser = false;
};

class TFormProgressTray : public QWidget, public TProgressView, public TTrayProgressHost {
  Q_OBJECT
public:
  static constexpr int ClientWidth = 376;
  static constexpr int ClientHeight = 145;

  // Registers itself as a progress view.
  explicit TFormProgressTray(TProgressTrayHooks Hooks);
  ~TFormProgressTray() override;

  // Re-armed by each run: the next show unpins the pop-up.
  void SetInitialLoadDone(bool Value);
  bool InitialLoadDone() const { return FInitialLoadDone; }
  void SetIsOnTop(bool OnTop);
  const TProgressTrayState &State() const { return FState; }
  void ApplyTexts();

  // The run controls, as the main window's follow pause, resume and stop:
  // enabled states and pictures, the pause button showing resume while the
  // copy is paused, the bar's paused or error state, and the header's
  // picture of the run's state.
  void SetPauseButtonState(bool Enabled);
  void SetStopButtonState(bool Enabled);
  void ShowCopyPaused(bool Paused);
  void ShowCancelling();
  // A run starts or ends: pause disabled, stop enabled, the plain pictures.
  void ResetRunButtons();

  // TProgressView
  void ProgressBar(TProgressMessage Bar, int Percent, int Code) override;
  void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) override;
  void EndRun() override;

  // TTrayProgressHost
  bool TrayWindowSwitchedOff() const override { return false; }
  bool MainWindowVisible() const override;
  bool MainWindowMinimised() const override;
  bool InTray() const override;
  bool TrayWindowActive() const override { return FActive; }
  bool TrayWindowClosedByUser() const override;
  void ClearTrayWindowClosedByUser() override;
  void MoveProgressToTray(bool ToTray) override;

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // Button1 and the close image: hide the pop-up; the button also brings the
  // main window back.
  void CloseOrShowProgram(bool FromCloseImage);
  // A picture of the main image list on a run button; its name is kept as
  // the button's "imageName".
  static void SetImage(QToolButton *Button, const QString &Picture);
  void ShowStateImage(TProfileNodeState State);

  TProgressTrayHooks FHooks;
  QLabel *FLabel1 = nullptr;
  QLabel *FImage1 = nullptr;
  QLabel *FImage6 = nullptr;
  QLabel *FCloseImage = nullptr;
  QProgressBar *FBar = nullptr;
  TKvHTMLLabel *FText = nullptr;
  QToolButton *FPause = nullptr;
  QToolButton *FStop = nullptr;
  QPushButton *FButton1 = nullptr;
  TProgressTrayState FState;
  bool FIsOnTop = false;
  bool FInitialLoadDone = false;
  bool FActive = false;
  bool FTranslated = false;
};
