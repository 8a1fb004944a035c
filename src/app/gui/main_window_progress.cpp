// The main window's progress view.
#include "app/gui/main_window_progress.h"

#include "app/gui/display_loss.h"
#include "app/gui/progress_tray.h"
#include "engine/gui/progress_bar_message.h"
#include "engine/gui/progress_details_form.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

// The icon pack is read at each call, so a changed selection shows the next time a picture is set;
// icons already on the controls stay until then. The details window gets this function as its
// source of pictures.
QIcon MainImage(const QString &Name) {
  return TImageCollectionUtils::LoadImageByName(IconPackSelection().Main, Name);
}

} // namespace

// The controls are held as QPointers, so a missing or already destroyed widget reads as null and
// is skipped by the methods below. The window's icon is taken here, before a badge has been drawn
// on it, and stays the base for every later overlay.
TMainWindowProgressView::TMainWindowProgressView(QWidget &Window,
                                                 const TMainWindowControls &Controls)
    : FWindow(&Window), FBar(Controls.ProgressBar1), FPanel3(Controls.Panel3),
      FPanel22(Controls.Panel22),
      FTray(Controls.TrayIcon1), FPause{Controls.ToolButton2, Controls.Image10},
      FStop{Controls.ToolButton5, Controls.Image11}, FCancelAll{Controls.ToolButton6,
                                                                Controls.Image12},
      FPlainIcon(Window.windowIcon()) {
  if (FPlainIcon.isNull())
    FPlainIcon = TDataModulImageLists::Instance().ProgramIcon(false);
  // No run yet: the run's controls appear with its progress.
  if (FBar)
    FBar->setVisible(false);
  SetPanelsVisible(false);
  // Must exist before ResetRunButtons at the end of the constructor, which uses FDetails without a
  // null check.
  FDetails = std::make_unique<TFormProgressDetails>();
  FDetails->Images = MainImage;
  TProgressHandler &handler = ProgressHandler();
  // Progress goes to three views: this window, the launcher entry and the details window. The
  // handler gets bare pointers, so the destructor has to take each of them out again.
  handler.AddView(this);
  handler.AddView(&FLauncher);
  handler.AddView(FDetails.get());
  ResetRunButtons();
}

// The body runs before the members are destroyed, so the handler has let go of FDetails and
// FLauncher while both still exist.
TMainWindowProgressView::~TMainWindowProgressView() {
  TProgressHandler &handler = ProgressHandler();
  handler.RemoveView(FDetails.get());
  handler.RemoveView(&FLauncher);
  handler.RemoveView(this);
}

void TMainWindowProgressView::SetPanelsVisible(bool Visible) {
  // A panel inside a tool bar shows and hides through its action.
  for (QWidget *panel : {FPanel3.data(), FPanel22.data()}) {
    if (!panel)
      continue;
    // Stays null when the panel's parent is no tool bar, or when none of the bar's actions holds
    // the panel; the panel's own visibility is then set instead.
    QAction *action = nullptr;
    if (auto *bar = qobject_cast<QToolBar *>(panel->parentWidget()))
      for (QAction *candidate : bar->actions())
        if (bar->widgetForAction(candidate) == panel)
          action = candidate;
    if (action)
      action->setVisible(Visible);
    else
      panel->setVisible(Visible);
  }
}

void TMainWindowProgressView::ShowPanels() {
  SetPanelsVisible(true);
}

void TMainWindowProgressView::SetImage(const TRunControl &Control, const QString &Picture,
                                       bool Enabled) {
  // A disabled control has a picture of its own, found by suffix: "pause_squared" becomes
  // "pause_squared_Disabled". Each picture name passed in therefore needs its counterpart in the
  // icon pack.
  const QIcon icon = MainImage(Enabled ? Picture : Picture + QStringLiteral("_Disabled"));
  if (Control.Action) {
    Control.Action->setEnabled(Enabled);
    Control.Action->setIcon(icon);
  }
  if (Control.Image) {
    Control.Image->setEnabled(Enabled);
    Control.Image->setIcon(icon);
  }
}

void TMainWindowProgressView::SetHint(const TRunControl &Control, const QString &Hint) {
  if (Control.Action)
    Control.Action->setToolTip(Hint);
  if (Control.Image)
    Control.Image->setToolTip(Hint);
}

// Undoes what ShowCopyPaused, ShowCancelling and SetCancelQueueDisabled leave behind, here, in the
// details window and in the tray window. Only the pause hint is set again, as it is the only hint
// that changes during a run. The constructor and EndRun both finish with this call.
void TMainWindowProgressView::ResetRunButtons() {
  const auto general = GeneralStrings();
  const QString pause = QStringLiteral("pause_squared");
  const QString stop = QStringLiteral("stop_squared");
  const QString stopAll = QStringLiteral("stop_multiple_squared");
  SetImage(FPause, pause, false);
  SetHint(FPause, general->PauseHint);
  SetImage(FStop, stop, true);
  SetImage(FCancelAll, stopAll, true);
  if (FBar)
    SetProgressBarState(*FBar, TProgressBarState::Normal);
  FDetails->SetPauseButtonState(false);
  FDetails->SetStopButtonState(true);
  FDetails->ShowCopyPaused(false);
  if (FTrayWindow)
    FTrayWindow->ResetRunButtons();
}

// The new window starts in the reset state and follows the later button changes. Null detaches the
// current one; a window destroyed elsewhere clears the QPointer by itself.
void TMainWindowProgressView::SetTrayWindow(TFormProgressTray *Window) {
  FTrayWindow = Window;
  if (FTrayWindow)
    FTrayWindow->ResetRunButtons();
}

void TMainWindowProgressView::SetCancelQueueVisible(bool Visible) {
  if (FCancelAll.Action)
    FCancelAll.Action->setVisible(Visible);
  if (FCancelAll.Image)
    FCancelAll.Image->setVisible(Visible);
}

// Stays disabled until ResetRunButtons enables the control again.
void TMainWindowProgressView::SetCancelQueueDisabled() {
  SetImage(FCancelAll, QStringLiteral("stop_multiple_squared"), false);
}

void TMainWindowProgressView::ShowCopyPaused(bool Paused) {
  const auto general = GeneralStrings();
  const QString picture = Paused ? QStringLiteral("start") : QStringLiteral("pause_squared");
  // The control is enabled in both states, since the same button that paused the copy has to
  // resume it.
  SetImage(FPause, picture, true);
  SetHint(FPause, Paused ? general->ResumeHint : general->PauseHint);
  if (FBar)
    SetProgressBarState(*FBar, Paused ? TProgressBarState::Paused : TProgressBarState::Normal);
  FDetails->ShowCopyPaused(Paused);
  if (FTrayWindow)
    FTrayWindow->ShowCopyPaused(Paused);
}

// The bar keeps the error state until another state is set, at the latest by ResetRunButtons when
// the run ends.
void TMainWindowProgressView::ShowCancelling() {
  if (FBar)
    SetProgressBarState(*FBar, TProgressBarState::Error);
  FDetails->ShowCancelling();
  if (FTrayWindow)
    FTrayWindow->ShowCancelling();
}

void TMainWindowProgressView::SetPauseButtonState(bool Enabled) {
  // The picture is the pause one, enabled or not; the resume picture comes from ShowCopyPaused
  // alone.
  SetImage(FPause, QStringLiteral("pause_squared"), Enabled);
  FDetails->SetPauseButtonState(Enabled);
  if (FTrayWindow)
    FTrayWindow->SetPauseButtonState(Enabled);
}

void TMainWindowProgressView::SetStopButtonState(bool Enabled) {
  SetImage(FStop, QStringLiteral("stop_squared"), Enabled);
  FDetails->SetStopButtonState(Enabled);
  if (FTrayWindow)
    FTrayWindow->SetStopButtonState(Enabled);
}

void TMainWindowProgressView::ResetMainBar() {
  if (FBar)
    ResetProgressBar(*FBar);
}

// Messages for any other bar are dropped here.
void TMainWindowProgressView::ProgressBar(TProgressMessage Bar, int Percent, int Code) {
  if (Bar != TProgressMessage::pmMainBar || !FBar)
    return;
  ApplyProgressBarMessage(*FBar, Percent, Code);
}

// A finalising text goes to both the bar and the tray icon, a tray hint to the tray icon alone.
// Texts for other places are ignored.
void TMainWindowProgressView::ProgressText(TProgressMessage Place, const QString &Text) {
  if (Place == TProgressMessage::pmFinalising && FBar)
    FBar->setToolTip(Text);
  if ((Place == TProgressMessage::pmTrayHint || Place == TProgressMessage::pmFinalising) && FTray)
    FTray->setToolTip(Text);
}

void TMainWindowProgressView::StatusText(TProcessTypes Type, const QString &Text) {
  if (Type == ptProgressOnlyOnMainForm && FBar)
    FBar->setToolTip(Text);
}

// The panels and the pause button are made ready for every type of run; the type then decides only
// what happens to the main bar.
void TMainWindowProgressView::PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) {
  ShowPanels();
  // The copy starts: it can be paused from now on.
  SetPauseButtonState(true);
  switch (Type) {
  case ptNoProgress:
    if (FBar)
      FBar->setVisible(false);
    break;
  case ptProgressInProfileList:
  case ptProgressWithDetails:
    // The bar is reset but not shown: these types leave its visibility as it was, hidden since the
    // constructor or the last EndRun.
    ResetMainBar();
    break;
  case ptProgressOnlyOnMainForm:
  case ptProgressInSystemTray:
    ResetMainBar();
    if (FBar) {
      FBar->setVisible(true);
      // The text names the profile and stays as the tool tip until ProgressText or StatusText
      // replaces it or EndRun clears it.
      FBar->setToolTip(FormatText(GeneralStrings()->CreatingThreads, {Info.ProfileName}));
    }
    break;
  }
}

// The panels stay in view and the bar keeps its visibility; only its progress is reset. EndRun is
// what hides them.
void TMainWindowProgressView::HideRun(TProcessTypes Type) {
  ShowPanels();
  if (Type != ptNoProgress && Type != ptProgressWithDetails)
    ResetMainBar();
}

// For the other types nothing changes, not even the panels.
void TMainWindowProgressView::ResetRun(TProcessTypes Type) {
  if (Type != ptProgressOnlyOnMainForm && Type != ptNoProgress)
    return;
  ShowPanels();
  ResetMainBar();
}

// Brings the window back to the idle state the constructor set up: bar and panels hidden, buttons
// reset.
void TMainWindowProgressView::EndRun() {
  if (FBar) {
    FBar->setVisible(false);
    FBar->setToolTip(QString());
  }
  SetPanelsVisible(false);
  ResetRunButtons();
}

QIcon TMainWindowProgressView::OverlaidIcon(const QIcon &Plain, TProfileNodeState State) {
  // The state's overlay picture fills the lower right of its square, as an
  // overlay does on a taskbar button; the states without one (active,
  // unknown) leave the icon plain.
  const QPixmap badge = TDataModulImageLists::StatePicture(
      TDataModulImageLists::Instance().ProfileNodeIconsTrayOverlay(), State);
  if (badge.isNull())
    return Plain;
  QIcon result;
  // Each size gets its own badged picture, so the badge is scaled once for that size and not again
  // with the finished icon.
  for (const int size : {16, 24, 32, 48, 64}) {
    // QIcon may return a smaller pixmap than asked for: an icon with only a 32 pixel picture gives
    // 32 for the request of 64. The badge is therefore drawn into the pixmap's real rectangle, not
    // into the requested size.
    QPixmap pixmap = Plain.pixmap(size, size);
    if (pixmap.isNull())
      continue;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pixmap.rect(), badge);
    // Painting has to be finished before the pixmap is copied into the icon.
    painter.end();
    result.addPixmap(pixmap);
  }
  // If Plain gave no pixmap in any size, nothing was added, and Plain itself is returned.
  return result.isNull() ? Plain : result;
}

void TMainWindowProgressView::TaskbarOverlay(TProfileNodeState State) {
  // Recorded even when the icon is not touched, so OverlayState gives the last state reported.
  FOverlayState = State;
  // Without its display the window shows nothing more.
  if (FWindow && !DisplayLost())
    FWindow->setWindowIcon(OverlaidIcon(FPlainIcon, State));
}
