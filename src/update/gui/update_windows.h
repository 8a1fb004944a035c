// The main program's update windows in one place: the about and update
// window over its core, the selection window, the update notice's content,
// the menu's update check, the periodic checker's requests and the install
// hand-over. The program creates one object with what it needs of the main
// window; its close calls Shutdown.
#pragma once

#include "update/update_about_core.h"
#include "update/update_manual_check.h"
#include "update/update_thread.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;
class TFormUpdateAbout;
class TFormUpdateDetails;
class TUpdateAvailableContent;

// The frame the update notice appears in (the tray pop-up), installed by the
// program that has one.
class TUpdateNoticeHost {
public:
  virtual ~TUpdateNoticeHost() = default;
  virtual void ShowNotice(QWidget *Content) = 0;
  virtual void HideNotice() = 0;
  virtual bool NoticeShown() const = 0;
};

struct TUpdateWindowsHooks {
  std::function<QWidget *()> MainWindow;
  std::function<bool()> SilentMode;
  // The program closes and starts again (close reason unconditional).
  std::function<void()> RestartProgram;
  std::function<void()> OpenWebsite;
  // The version text the about window shows beside the product's name.
  std::function<QString()> VersionText;
  // The menu's check command is enabled only while no check of it runs.
  std::function<void(bool Enabled)> CheckCommandEnabled;
  // The options at their update page; none while the program has no options.
  std::function<void()> OpenUpdateOptions;
  TUpdateNoticeHost *NoticeHost = nullptr;
};

class TUpdateWindows : public QObject {
  Q_OBJECT
public:
  explicit TUpdateWindows(TUpdateWindowsHooks Hooks, QObject *Parent = nullptr);
  ~TUpdateWindows() override;

  // The about and update window, beside the main window (not modal);
  // brought to the front when it is open already.
  void ShowAbout();
  // The menu's check: an available update is announced (the notice), any
  // other outcome is told in a message (up to date, or why no update could
  // be found); the periodic checker stops meanwhile.
  void CheckForUpdates();
  // A request of the periodic checker.
  void CheckerRequest(int Tag);
  // Tells, once, that the updater installed nothing of the update the user
  // chose to install, and why.
  void TellRefusedUpdate();
  // The close: a running download stops and removes what it staged, the
  // checker and the menu's check end, the about window closes.
  void Shutdown();

  TUpdateAboutCore &Core() { return FCore; }
  TFormUpdateAbout *AboutWindow();
  TFormUpdateDetails *DetailsWindow();
  TUpdateAvailableContent *NoticeContent();

signals:
  // The menu's check has been answered (a TUpdateCheckResponse).
  void CheckFinished(int Response);

private:
  void ShowNotice(int State);
  void HideNotice();
  void NoticeUpdateRequested();
  void ManualCheckFinished(int Response, bool ListRefused);

  TUpdateWindowsHooks FHooks;
  TUpdateAboutCore FCore;
  TManualUpdateCheck FManualCheck;
  TDateTime FManualCheckStarted = 0;
  QPointer<TFormUpdateAbout> FAbout;
  QPointer<TFormUpdateDetails> FDetails;
  QPointer<TUpdateAvailableContent> FNotice;
  // The install hand-over reaches these windows while they live.
  THookScope<TUpdateInstallHooks> FInstall{UpdateInstallHooks()};
};
