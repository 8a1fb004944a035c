// A tray icon that records what the program gives it (no desktop tray
// exists offscreen).
#pragma once

#include "app/gui/tray_icon.h"

#include <QImage>
#include <QList>

struct TRecordingTray : ITrayIcon {
  struct TMessage {
    QString Title;
    QString Text;
    TBalloonFlags Flags;
    int TimeoutMs;
  };
  void SetIcon(const QIcon &Icon) override { Icons.append(Icon.pixmap(32, 32).toImage()); }
  void SetToolTip(const QString &Text) override { ToolTip = Text; }
  void SetVisible(bool On) override { Visible = On; }
  void ShowMessage(const QString &Title, const QString &Text, TBalloonFlags Flags,
                   int TimeoutMs) override {
    Messages.append({Title, Text, Flags, TimeoutMs});
  }
  bool Available() const override { return TrayAvailable; }
  QList<QImage> Icons;
  QList<TMessage> Messages;
  QString ToolTip;
  bool Visible = true;
  // The desktop's tray host is there.
  bool TrayAvailable = true;
};
