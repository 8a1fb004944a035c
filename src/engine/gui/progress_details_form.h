// The progress details window of a run: the kind of work, count and size in
// the caption, the current item, source and destination as links, the time
// left and, expanded, speed, remaining elements and elapsed time, a bar and
// the pause, stop and more/less buttons. It is a view of the progress
// handler. The labels are plain rich-text labels (this library sits below
// the custom controls), fed with the handler's link markup converted to
// ordinary links.
#pragma once

#include "engine/progress_handler.h"

#include <QIcon>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QToolButton;
class TMemIniFile;

class TFormProgressDetails : public QWidget, public TProgressView {
  Q_OBJECT
public:
  explicit TFormProgressDetails(QWidget *Parent = nullptr);
  ~TFormProgressDetails() override;

  // What the window asks of the main window. Defaults: pause toggles the
  // pause flag, stop requests a stop, a run is active while the queue runs.
  std::function<void()> OnPauseResume;
  std::function<void()> OnStop;
  std::function<bool()> RunActive;

  // The program's pictures of the buttons by image name ("pause_squared",
  // "stop_squared", "drop_down", "up_squared", each also with "_Disabled");
  // unset, the buttons show the style's standard pictures.
  std::function<QIcon(const QString &Name)> Images;

  void prepareFormTexts(const TProgressRunInfo &Info);
  void resetForm();
  void expandCollapseWindow(bool bWithEffect, bool bForce = false);
  void enableDisableDetailsBtn(bool bState);
  // The run's controls as the main window sets them: the pause and stop
  // buttons enabled or not, the pause button as resume while the copy is
  // paused (with the bar in its paused state), and the stop asked for: the
  // expanded details fold, the window says "Cancelling ..." and its details
  // button is disabled.
  void SetPauseButtonState(bool Enabled);
  void SetStopButtonState(bool Enabled);
  void ShowCopyPaused(bool Paused);
  void ShowCancelling();

  // The window's place, section "detailsform" of the settings: the stored
  // position, else centred on the main window's screen; centred on the
  // first screen when no screen shows it.
  void RestoreFormPosition(const TMemIniFile &IniF);
  // Writes the four keys of "detailsform".
  void SaveFormPosition(TMemIniFile &IniF) const;
  // The stored place from "settings.dat", given once, before the window is
  // first shown (the run's show does it).
  void PlaceOnce();
  // The window was placed from the settings or shown: the settings save
  // keeps its place.
  bool PlacementRemembered() const { return bWindowPositionSet; }

  int CollapsedHeight() const { return FCollapsedHeight; }
  int ExpandedHeight() const { return FExpandedHeight; }

  // The handler's "<a:TARGET>" link markup as a rich-text label shows it.
  static QString RichText(const QString &LabelMarkup);

  // --- TProgressView
  void ProgressBar(TProgressMessage Bar, int Percent, int Code) override;
  void ResetBar(TProgressMessage Bar) override;
  void ProgressText(TProgressMessage Place, const QString &Text) override;
  void StatusText(TProcessTypes Type, const QString &Text) override;
  void PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) override;
  void ResetRun(TProcessTypes Type) override;

  // The controls, by the names the rest of the program knows them by.
  QProgressBar *ProgressBar1;
  QToolButton *ToolButton1;
  QToolButton *ToolButton2;
  QToolButton *ToolButton5;
  QLabel *KvHTMLLabel1;
  QLabel *KvHTMLLabel2;
  QLabel *KvHTMLLabel3;
  QLabel *KvHTMLLabel4;
  QLabel *KvHTMLLabel5;
  QLabel *Label3;
  QLabel *Label4;
  QLabel *Label5;
  QLabel *Label9;
  QLabel *Label10;
  QLabel *Label11;
  QLabel *Label13;
  QLabel *Label15;
  QLabel *Label16;
  QWidget *Panel1;
  QWidget *Panel2;
  QLabel *Panel3;

signals:
  // The expand or collapse has ended (also without an effect).
  void expandCollapseFinished();

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;

private:
  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton5Click();
  void WriteCaptionLabels(bool KeepCurrentItem);
  void FinishExpandCollapse(bool WasPaused);
  void SetHTML(QLabel *Label, const QString &Markup);
  void SetImage(QToolButton *Button, const QString &Image);
  void FixHeight(int Height);
  void ShowCurrentFileName(const QString &Name);

  bool bWindowPositionSet = false;
  bool FPlaced = false;
  bool bCurrentRunFinished = true;
  bool FCompressMode = false;
  int FCollapsedHeight = 0;
  int FExpandedHeight = 0;
  TProgressRunInfo FInfo;
};
