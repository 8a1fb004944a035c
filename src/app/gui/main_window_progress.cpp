// The main window's progress view.
#include "app/gui/main_window_progress.h"

#include "engine/gui/progress_bar_message.h"
#include "language/general_strings.h"
#include "language/text_format.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// The state images until the icon packs bring their own: the style's
// standard images that say the same.
struct TBadge {
  TProfileNodeState State;
  QStyle::StandardPixmap Image;
};
constexpr TBadge kBadges[] = {
    {psError, QStyle::SP_MessageBoxCritical},
    {psPathInvalid, QStyle::SP_MessageBoxWarning},
    {psPaused, QStyle::SP_MediaPause},
    {psPreparing, QStyle::SP_BrowserReload},
    {psRunning, QStyle::SP_MediaPlay},
    {psStopped, QStyle::SP_MediaStop},
    {psWaiting, QStyle::SP_MessageBoxInformation},
};

} // namespace

TMainWindowProgressView::TMainWindowProgressView(QWidget &Window, QProgressBar *Bar,
                                                 QWidget *Panel3, QWidget *Panel22,
                                                 QSystemTrayIcon *Tray)
    : FWindow(&Window), FBar(Bar), FPanel3(Panel3), FPanel22(Panel22), FTray(Tray),
      FPlainIcon(Window.windowIcon()) {
  if (FPlainIcon.isNull())
    FPlainIcon = Window.style()->standardIcon(QStyle::SP_DriveHDIcon);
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
  const auto found = std::find_if(std::begin(kBadges), std::end(kBadges),
                                  [State](const TBadge &B) { return B.State == State; });
  if (found == std::end(kBadges))
    return Plain;
  const QIcon badge = QApplication::style()->standardIcon(found->Image);
  QIcon result;
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap = Plain.pixmap(size, size);
    if (pixmap.isNull())
      continue;
    // The badge fills the lower right quarter and a little more, as an
    // overlay does on a taskbar button.
    const int side = pixmap.width() * 5 / 8;
    QPainter painter(&pixmap);
    painter.drawPixmap(QRect(pixmap.width() - side, pixmap.height() - side, side, side),
                       badge.pixmap(side, side));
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
