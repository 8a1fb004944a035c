// The main window as a view of a run's progress: its bar ProgressBar1 in the
// status bar, the run controls (Panel3 with the pause, stop and cancel-all
// buttons at the end of the top tool bar, Panel22 with the same images in
// the side bar), the tray icon's hint, and the program's taskbar entry: the
// progress as the launcher-entry signal, and the profiles' state as a small
// badge drawn onto the window icon (the taskbar shows the window icon; the
// launcher-entry signal carries no image). It owns the progress details
// window that a run with details shows.
#pragma once

#include "app/gui/main_window_controls.h"
#include "engine/launcher_entry.h"
#include "engine/progress_handler.h"

#include <QAction>
#include <QIcon>
#include <QPointer>

#include <memory>

class QProgressBar;
class QSystemTrayIcon;
class QToolButton;
class QWidget;
class TFormProgressDetails;
class TFormProgressTray;

class TMainWindowProgressView : public TProgressView {
public:
  // Registers itself and the launcher entry with the program's progress
  // handler.
  TMainWindowProgressView(QWidget &Window, const TMainWindowControls &Controls);
  ~TMainWindowProgressView() override;
  TMainWindowProgressView(const TMainWindowProgressView &) = delete;
  TMainWindowProgressView &operator=(const TMainWindowProgressView &) = delete;

  void ProgressBar(TProgressMessage Bar, int Percent, int Code) override;
  void ProgressText(TProgressMessage Place, const QString &Text) override;
  void StatusText(TProcessTypes Type, const QString &Text) override;
  void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) override;
  void HideRun(TProcessTypes Type) override;
  void ResetRun(TProcessTypes Type) override;
  void EndRun() override;
  void TaskbarOverlay(TProfileNodeState State) override;

  // The run controls (the main window's part of the run queue's view).
  // A run starts or ends: pause disabled until the copy starts, stop and
  // cancel-all enabled, every picture and hint back to its plain form.
  void ResetRunButtons();
  void SetCancelQueueVisible(bool Visible);
  void SetCancelQueueDisabled();
  // The pause buttons show resume while the copy is paused, and the bars
  // their paused state.
  void ShowCopyPaused(bool Paused);
  // A stop was asked for: the bars show the error state, the details
  // window says so.
  void ShowCancelling();
  void SetPauseButtonState(bool Enabled);
  void SetStopButtonState(bool Enabled);

  // The progress details window (made with the view, shown by a run whose
  // progress type is the one with details).
  TFormProgressDetails &Details() { return *FDetails; }
  // The tray's progress window, whose run buttons follow the window's.
  void SetTrayWindow(TFormProgressTray *Window);

  // The state drawn on the window icon (psActive: the plain icon).
  TProfileNodeState OverlayState() const { return FOverlayState; }
  // The program icon with the badge of State; the plain icon for a state
  // without one.
  static QIcon OverlaidIcon(const QIcon &Plain, TProfileNodeState State);

private:
  void ShowPanels();
  void SetPanelsVisible(bool Visible);
  void ResetMainBar();
  // A run control: its tool-bar action and its side-bar image.
  struct TRunControl {
    QPointer<QAction> Action;
    QPointer<QToolButton> Image;
  };
  // A picture of the main image list on a run control.
  void SetImage(const TRunControl &Control, const QString &Picture, bool Enabled);
  void SetHint(const TRunControl &Control, const QString &Hint);

  QPointer<QWidget> FWindow;
  QPointer<QProgressBar> FBar;
  QPointer<QWidget> FPanel3;
  QPointer<QWidget> FPanel22;
  QPointer<QSystemTrayIcon> FTray;
  QPointer<TFormProgressTray> FTrayWindow;
  TRunControl FPause;
  TRunControl FStop;
  TRunControl FCancelAll;
  QIcon FPlainIcon;
  TProfileNodeState FOverlayState = psActive;
  TLauncherEntry FLauncher;
  std::unique_ptr<TFormProgressDetails> FDetails;
};
