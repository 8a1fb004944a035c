// The main window as a view of a run's progress: its bar ProgressBar1 in the
// status bar, the run panels Panel3 and Panel22, the tray icon's hint, and the
// program's taskbar entry: the progress as the launcher-entry signal, and the
// profiles' state as a small badge drawn onto the window icon (the taskbar
// shows the window icon; the launcher-entry signal carries no image).
#pragma once

#include "engine/launcher_entry.h"
#include "engine/progress_handler.h"

#include <QIcon>
#include <QPointer>

class QProgressBar;
class QSystemTrayIcon;
class QWidget;

class TMainWindowProgressView : public TProgressView {
public:
  // Registers itself and the launcher entry with the program's progress
  // handler.
  TMainWindowProgressView(QWidget &Window, QProgressBar *Bar, QWidget *Panel3, QWidget *Panel22,
                          QSystemTrayIcon *Tray);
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

  // The state drawn on the window icon (psActive: the plain icon).
  TProfileNodeState OverlayState() const { return FOverlayState; }
  // The program icon with the badge of State; the plain icon for a state
  // without one.
  static QIcon OverlaidIcon(const QIcon &Plain, TProfileNodeState State);

private:
  void ShowPanels();
  void ResetMainBar();

  QPointer<QWidget> FWindow;
  QPointer<QProgressBar> FBar;
  QPointer<QWidget> FPanel3;
  QPointer<QWidget> FPanel22;
  QPointer<QSystemTrayIcon> FTray;
  QIcon FPlainIcon;
  TProfileNodeState FOverlayState = psActive;
  TLauncherEntry FLauncher;
};
