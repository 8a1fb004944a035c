// The main window's progress view.
#include "app/gui/main_window_progress.h"

#include "engine/gui/progress_bar_message.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "ui/image_lists.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QWidget>

TMainWindowProgressView::TMainWindowProgressView(QWidget &Window, QProgressBar *Bar,
                                                 QWidget *Panel3, QWidget *Panel22,
                                                 QSystemTrayIcon *Tray)
    : FWindow(&Window), FBar(Bar), FPanel3(Panel3), FPanel22(Panel22), FTray(Tray),
      FPlainIcon(Window.windowIcon()) {
  if (FPlainIcon.isNull())
    FPlainIcon = TDataModulImageLists::Instance().ProgramIcon(false);
  // No run yet: the run's controls appear with its progress.
  for (QWidget *w : {static_cast<QWidget *>(FBar.data()), FPanel3.data(), FPanel22.data()})
    if (w)
      w->setVisible(false);
  TProgressHandler &handler = ProgressHandler();
  handler.AddView(this);
  handler.AddView(&FLauncher);
}

TMainWindowProgressView::~TMainWindowProgressView() {
  TProgressHandler &handler = ProgressHandler();
  handler.RemoveView(&FLauncher);
  handler.RemoveView(this);
}

void TMainWindowProgressView::ShowPanels() {
  if (FPanel3)
    FPanel3->setVisible(true);
  if (FPanel22)
    FPanel22->setVisible(true);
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
  for (QWidget *w : {static_cast<QWidget *>(FBar.data()), FPanel3.data(), FPanel22.data()})
    if (w)
      w->setVisible(false);
  if (FBar)
    FBar->setToolTip(QString());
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
