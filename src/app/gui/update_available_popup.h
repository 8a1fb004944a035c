// The frame of the update notice: a tray pop-up above other windows that
// hosts the notice's content (src/update/gui) and appears in the corner by
// the desktop's panel when the periodic checker or the menu's check finds an
// update. It shows and hides through the pop-ups' one-at-a-time rule and
// fades; its close image hides it, its options image opens the options at
// their update page and its first link starts the update (the content's
// signals, taken up by the update windows).
#pragma once

#include "ui/info_windows.h"
#include "update/gui/update_windows.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

class TFormUpdateAvailable : public QWidget, public TUpdateNoticeHost {
  Q_OBJECT
public:
  static constexpr int ClientWidth = 376;
  static constexpr int ClientHeight = 145;

  TFormUpdateAvailable();
  ~TFormUpdateAvailable() override;

  // TUpdateNoticeHost
  void ShowNotice(QWidget *Content) override;
  void HideNotice() override;
  bool NoticeShown() const override;

  // The content shown now (nullptr before the first notice).
  QWidget *Content() const { return FContent; }
  const TInfoWindowState &State() const { return FState; }

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;

private:
  QVBoxLayout *FLayout = nullptr;
  QPointer<QWidget> FContent;
  TInfoWindowState FState;
};
