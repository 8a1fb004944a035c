// The main window's layout: the bottom bar that slides in with the profile
// search or the command console, the details panel beside the profile list
// that folds to its toggle, the tool bar's place (top, left or none), and
// the status bar with its two counters. The main window owns one of these
// and hands it its controls.
#pragma once

#include "app/gui/main_window_controls.h"
#include "store/settings_hooks.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QMainWindow;
class QToolBar;
class QToolButton;
class QWidget;

// The counter texts of the status bar.
class TStatusBarUtils {
public:
  // Panel 0: " 3/5 profiles" (visible nodes / active profiles; "profile"
  // when exactly one profile is active).
  static QString ProfileCountText(int Visible, int Active);
  // Panel 1: "2 profiles selected" (selected visible nodes, at most 250).
  static QString SelectedCountText(int Selected);
  // Panel 1 during a run: "<name> running", or "<name> paused" while the
  // user has paused it.
  // The run's state beside its name; a run that waits for the user's answer
  // says so rather than "running".
  static QString RunningText(const QString &ProfileName, bool Paused = false,
                             bool WaitsForAnswer = false);
};

class TMainWindowLayout : public QObject {
  Q_OBJECT
public:
  // The bottom bar's kinds.
  enum : int { BottomBarNone = 0, BottomBarSearch = 1, BottomBarConsole = 2 };
  static constexpr int AnimationMilliseconds = 300;
  static constexpr int AnimationEasing = 3;

  TMainWindowLayout(QMainWindow &Window, const TMainWindowControls &Controls);

  // The stored layout at the first show: tool bar, status bar, details
  // panel, and the bottom bar hidden.
  void ApplyGUISettings();

  // ---- bottom bar (Panel4 with Panel5: Edit2, Panel9: KvEdit1)
  // Hidden, no kind; the edits fitted into their panels.
  void ResetHeights();
  // Shows the bar with the search (1) or console (2), or hides it when that
  // kind is shown; ignored while a slide runs. A shown bar focuses its edit.
  void Toggle(int Kind, bool Animate);
  // The bar's top when shown (just above the window's bottom) and hidden
  // (below it).
  int ShownTop() const;
  int HiddenTop() const;
  bool BottomBarShown() const { return FBottomBarShown; }
  int BottomBarKind() const { return FBottomBarKind; }
  bool BottomBarBusy() const { return FBottomBarBusy; }

  // ---- details panel (Panel1 with Panel8/Image5 and VSTProfileDetails)
  int ExpandedWidth() const;
  int CollapsedWidth() const;
  // As stored (showprofiledetails): expanded or folded to its toggle.
  void ShowHideDetailsPanel();
  // The toggle's click: folds or unfolds the panel (once per click; a
  // click while it slides is ignored) and flips the stored option.
  void ToggleDetailsPanel(bool Animate);
  void CentreToggle();
  // The window was resized: the toggle is centred again.
  void MainWindowResized();
  bool DetailsPanelVisible() const { return FDetailsPanelVisible; }

  // ---- tool bar (ToolBar1 at the top, Panel7 at the left)
  void ApplyToolBarPosition();

  // ---- status bar (StatusBar1, panels 0 and 1)
  // With Toggle the option showstatusbar flips first.
  void ShowHideStatusBar(bool Toggle);
  void SetProfileCount(int Visible, int Active);
  void SetProfilesSelectedCount(int Selected);
  void SetRunningProfile(const QString &ProfileName, bool Paused, bool WaitsForAnswer = false);
  // What the close waits for, in place of the selection's count.
  void SetClosingText(const QString &Text);
  // A wrapped status text keeps the height that shows it whole at the
  // label's width.
  void FitStatusText();

signals:
  // A slide of the bottom bar or the details panel has ended.
  void BottomBarChanged();
  void DetailsPanelChanged();

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void PlaceBottomBar();
  void FinishToggle();
  void SetToggleImage(bool Expanded);

  QMainWindow &FWindow;
  QPointer<QWidget> FCentral;
  QPointer<QWidget> FBottomBar;
  QPointer<QWidget> FSearchPanel;
  QPointer<QWidget> FConsolePanel;
  QPointer<QLineEdit> FSearchEdit;
  QPointer<QLineEdit> FConsoleEdit;
  // The control that had the focus when the bottom bar opened.
  QPointer<QWidget> FFocusBeforeBottomBar;
  QPointer<QWidget> FDetailsPanel;
  QPointer<QWidget> FTogglePanel;
  QPointer<QToolButton> FToggleImage;
  QPointer<QWidget> FDetailsTree;
  QPointer<QToolBar> FToolBar;
  QPointer<QWidget> FLeftToolBar;
  QPointer<QLabel> FStatus0;
  QPointer<QLabel> FStatus1;
  // The View menu's tool-bar places (top, left, none) and status-bar entry.
  std::array<QPointer<QAction>, 3> FToolBarPositionItems;
  QPointer<QAction> FStatusBarItem;
  bool FBottomBarShown = false;
  int FBottomBarKind = BottomBarNone;
  bool FBottomBarBusy = false;
  bool FDetailsPanelVisible = false;
  bool FDetailsBusy = false;
};

// What the settings save writes of the windows: the main window's placement
// into "form" once its first paint has run, and the placements of the
// remembered windows (the run's progress details window through Extra).
class TMainWindowPlacements : public TMainWindowLayoutSource {
public:
  TMainWindowPlacements(QWidget &Window, std::function<bool()> FirstPaintDone)
      : FWindow(&Window), FFirstPaintDone(std::move(FirstPaintDone)) {}
  bool FirstPaintDone() const override { return FFirstPaintDone && FFirstPaintDone(); }
  void SaveFormPositions(TMemIniFile &IniF) override;
  // The profile list's columns, sort and selection, captured by the list;
  // without it the loaded layout is written back unchanged.
  void CaptureProfileListLayout(TGUIOptions &Options) override {
    if (CaptureList)
      CaptureList(Options);
  }
  std::function<void(TGUIOptions &)> CaptureList;
  std::function<void(TMemIniFile &)> Extra;

private:
  QPointer<QWidget> FWindow;
  std::function<bool()> FFirstPaintDone;
};
