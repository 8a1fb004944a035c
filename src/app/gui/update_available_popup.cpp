// The update notice's frame.
#include "app/gui/update_available_popup.h"

#include "ui/icon_packs.h"
#include "ui/info_windows.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TFormUpdateAvailable::TFormUpdateAvailable() {
  setObjectName(QStringLiteral("FormUpdateAvailable"));
  TInfoWindowUtils::MakePopupWindow(this, true);
  setFixedSize(ClientWidth, ClientHeight);
  // The frame line around the content.
  setAutoFillBackground(true);
  QPalette frame = palette();
  frame.setColor(QPalette::Window, palette().color(QPalette::Mid));
  setPalette(frame);
  FLayout = new QVBoxLayout(this);
  FLayout->setContentsMargins(1, 1, 1, 1);
  FLayout->setSpacing(0);
}

TFormUpdateAvailable::~TFormUpdateAvailable() {
  if (CurrentInfoWindow == this)
    CurrentInfoWindow = nullptr;
}

void TFormUpdateAvailable::ShowNotice(QWidget *Content) {
  if (Content && Content != FContent) {
    if (FContent)
      FLayout->removeWidget(FContent);
    FContent = Content;
    Content->setParent(this);
    // The content fills the frame inside its line.
    Content->setFixedSize(ClientWidth - 2, ClientHeight - 2);
    Content->setAutoFillBackground(true);
    FLayout->addWidget(Content);
    Content->show();
  }
  TInfoWindowUtils::ShowHideInfoWindow(this, true, FState.Busy);
}

void TFormUpdateAvailable::HideNotice() {
  TInfoWindowUtils::ShowHideInfoWindow(this, false, FState.Busy);
}

bool TFormUpdateAvailable::NoticeShown() const {
  return FState.Shown;
}

void TFormUpdateAvailable::showEvent(QShowEvent *Event) {
  FState.Shown = true;
  CurrentInfoWindow = this;
  // The head's options and close pictures from the chosen pack's tray
  // pictures (the custom pack's own files among them).
  TImageCollectionUtils::ApplyUpdateAvailableIcons(this);
  QWidget::showEvent(Event);
}

void TFormUpdateAvailable::closeEvent(QCloseEvent *Event) {
  FState.Shown = false;
  if (CurrentInfoWindow == this)
    CurrentInfoWindow = nullptr;
  QWidget::closeEvent(Event);
}
