// The main window's progress view.
#include "app/gui/main_window_progress.h"

#include "app/gui/progress_tray.h"
#include "engine/gui/progress_bar_message.h"
#include "engine/gui/progress_details_form.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QWidget>

namespace {

QIcon MainImage(const QString &Name) {
  return TImageCollectionUtils::LoadImageByName(IconPackSelection().Main, Name);
}

} // namespace

TMainWindowProgressView::TMainWindowProgressView(QWidget &Window, QProgressBar *Bar,
                                                 QWidget *Panel3, QWidget *Panel22,
                                                 QSystemTrayIcon *Tray)
    : FWindow(&Window), FBar(Bar), FPanel3(Panel3), FPanel22(Panel22), FTray(Tray),
      FPlainIcon(Window.windowIcon()) {
  if (FPlainIcon.isNull())
    FPlainIcon = TDataModulImageLists::Instance().ProgramIcon(false);
  // No run yet: the run's controls appear with its progress.
  if (FBar)
    FBar->setVisible(false);
  SetPanelsVisible(false);
  FDetails = std::make_unique<TFormProgressDetails>();
  FDetails->Images = MainImage;
  TProgressHandler &handler = ProgressHandler();
  handler.AddView(this);
  handler.AddView(&FLauncher);
  handler.AddView(FDetails.get());
  ResetRunButtons();
}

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

void TMainWindowProgressView::SetImage(const char *Control, const QString &Picture, bool Enabled) {
  if (!FWindow)
    return;
  const QString name = QLatin1String(Control);
  const QIcon icon = MainImage(Enabled ? Picture : Picture + QStringLiteral("_Disabled"));
  if (QAction *action = FWindow->findChild<QAction *>(name)) {
    action->setEnabled(Enabled);
    action->setIcon(icon);
  } else if (auto *button = FWindow->findChild<QAbstractButton *>(name)) {
    button->setEnabled(Enabled);
    button->setIcon(icon);
  }
}

void TMainWindowProgressView::SetHint(const char *Control, const QString &Hint) {
  if (!FWindow)
    return;
  const QString name = QLatin1String(Control);
  if (QAction *action = FWindow->findChild<QAction *>(name))
    action->setToolTip(Hint);
  else if (QWidget *widget = FWindow->findChild<QWidget *>(name))
    widget->setToolTip(Hint);
}

void TMainWindowProgressView::ResetRunButtons() {
  const auto general = GeneralStrings();
  const QString pause = QStringLiteral("pause_squared");
  const QString stop = QStringLiteral("stop_squared");
  const QString stopAll = QStringLiteral("stop_multiple_squared");
  for (const char *control : {"ToolButton2", "Image10"}) {
    SetImage(control, pause, false);
    SetHint(control, general->PauseHint);
  }
  for (const char *control : {"ToolButton5", "Image11"})
    SetImage(control, stop, true);
  for (const char *control : {"ToolButton6", "Image12"})
    SetImage(control, stopAll, true);
  if (FBar)
    SetProgressBarState(*FBar, TProgressBarState::Normal);
  FDetails->SetPauseButtonState(false);
  FDetails->SetStopButtonState(true);
  FDetails->ShowCopyPaused(false);
  if (FTrayWindow)
    FTrayWindow->ResetRunButtons();
}

void TMainWindowProgressView::SetTrayWindow(TFormProgressTray *Window) {
  FTrayWindow = Window;
  if (FTrayWindow)
    FTrayWindow->ResetRunButtons();
}

void TMainWindowProgressView::SetCancelQueueVisible(bool Visible) {
  if (!FWindow)
    return;
  if (QAction *button = FWindow->findChild<QAction *>(QStringLiteral("ToolButton6")))
    button->setVisible(Visible);
  if (QWidget *image = FWindow->findChild<QWidget *>(QStringLiteral("Image12")))
    image->setVisible(Visible);
}

void TMainWindowProgressView::SetCancelQueueDisabled() {
  for (const char *control : {"ToolButton6", "Image12"})
    SetImage(control, QStringLiteral("stop_multiple_squared"), false);
}

void TMainWindowProgressView::ShowCopyPaused(bool Paused) {
  const auto general = GeneralStrings();
  const QString picture = Paused ? QStringLiteral("start") : QStringLiteral("pause_squared");
  for (const char *control : {"ToolButton2", "Image10"}) {
    SetImage(control, picture, true);
    SetHint(control, Paused ? general->ResumeHint : general->PauseHint);
  }
  if (FBar)
    SetProgressBarState(*FBar, Paused ? TProgressBarState::Paused : TProgressBarState::Normal);
  FDetails->ShowCopyPaused(Paused);
  if (FTrayWindow)
    FTrayWindow->ShowCopyPaused(Paused);
}

void TMainWindowProgressView::ShowCancelling() {
  if (FBar)
    SetProgressBarState(*FBar, TProgressBarState::Error);
  FDetails->ShowCancelling();
  if (FTrayWindow)
    FTrayWindow->ShowCancelling();
}

void TMainWindowProgressView::SetPauseButtonState(bool Enabled) {
  for (const char *control : {"ToolButton2", "Image10"})
    SetImage(control, QStringLiteral("pause_squared"), Enabled);
  FDetails->SetPauseButtonState(Enabled);
  if (FTrayWindow)
    FTrayWindow->SetPauseButtonState(Enabled);
}

void TMainWindowProgressView::SetStopButtonState(bool Enabled) {
  for (const char *control : {"ToolButton5", "Image11"})
    SetImage(control, QStringLiteral("stop_squared"), Enabled);
  FDetails->SetStopButtonState(Enabled);
  if (FTrayWindow)
    FTrayWindow->SetStopButtonState(Enabled);
}

void TMainWindowProgressView::ResetMainBar() {
  if (FBar)
    ResetProgressBar(*FBar);
}

void TMainWindowProgressView::ProgressBar(TProgressMessage Bar, int Percent, int Code) {
  if (Bar != TProgressMessage::pmMainBar || !FBar)
    return;
  ApplyProgressBarMessage(*FBar, Percent, Code);
}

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
    ResetMainBar();
    break;
  case ptProgressOnlyOnMainForm:
  case ptProgressInSystemTray:
    ResetMainBar();
    if (FBar) {
      FBar->setVisible(true);
      FBar->setToolTip(FormatText(GeneralStrings()->CreatingThreads, {Info.ProfileName}));
    }
    break;
  }
}

void TMainWindowProgressView::HideRun(TProcessTypes Type) {
  ShowPanels();
  if (Type != ptNoProgress && Type != ptProgressWithDetails)
    ResetMainBar();
}

void TMainWindowProgressView::ResetRun(TProcessTypes Type) {
  if (Type != ptProgressOnlyOnMainForm && Type != ptNoProgress)
    return;
  ShowPanels();
  ResetMainBar();
}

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
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap = Plain.pixmap(size, size);
    if (pixmap.isNull())
      continue;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pixmap.rect(), badge);
    painter.end();
    result.addPixmap(pixmap);
  }
  return result.isNull() ? Plain : result;
}

void TMainWindowProgressView::TaskbarOverlay(TProfileNodeState State) {
  FOverlayState = State;
  if (FWindow)
    FWindow->setWindowIcon(OverlaidIcon(FPlainIcon, State));
}
