// The main window as the options window's target of previews and
// notifications, and the program's icon packs and themes as its look. The
// group tab bar takes the previewed sizes directly; the parts of the main
// window still to come (next-run labels, jump list) have nothing to follow a
// language change yet.
#include "app/gui/main_window_options.h"

#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "controls/kv_tabs.h"
#include "engine/progress_handler.h"
#include "engine/run_session.h"
#include "options/options_form.h"
#include "options/options_hooks.h"
#include "options/options_look.h"
#include "store/option_records.h"
#include "store/settings_hooks.h"

#include <QAction>
#include <QTreeView>

#include <memory>

namespace {

// Carries the options window's previews and notices to the live main window, and connects the two.
// InstallOptionsWindow creates this adapter and the look, leaves both to the returned scopes and
// enters plain pointers to them in the options hooks. Calls then go through FWindow, a bare
// reference, so the window has to outlive those scopes. The three tab setters write a size into
// the tab control and finish with Relayout; without a tab bar they do nothing. A language chosen
// during a run is applied later, on the run queue's finished signal.
class TMainWindowForOptions : public TOptionsMainWindow {
public:
  explicit TMainWindowForOptions(TKovraMainForm &Window) : FWindow(Window) {}

  QWidget *Window() override { return &FWindow; }
  bool ProfileRunning() const override { return FWindow.ProfileRunning(); }
  bool SilentMode() const override { return FWindow.SilentMode(); }
  void SetGroupTabWidth(int Width) override {
    if (TKvTabs *tabs = Tabs()) {
      tabs->OptTabWidthNormal = Width;
      Relayout(tabs);
    }
  }
  void SetGroupTabBarHeight(int Height) override {
    if (TKvTabs *tabs = Tabs()) {
      // Height is that of the whole bar, and the tabs get 5 less: 29 gives tabs of 24, the same
      // pair that ConnectTabs starts with.
      tabs->OptTabHeight = Height - 5;
      Relayout(tabs);
    }
  }
  void SetGroupTabSpacing(int Spacing) override {
    if (TKvTabs *tabs = Tabs()) {
      tabs->OptSpaceBetweenTabs = Spacing;
      Relayout(tabs);
    }
  }
  void SetRedraw(bool On) override {
    FWindow.setUpdatesEnabled(On);
    if (On)
      FWindow.update();
  }
  void RepaintProfileList() override { FWindow.Profiles().View()->viewport()->update(); }
  void LanguageApplied() override { FWindow.SetProgramCaptions(); }
  void ProgressTypeChanged(TProcessTypes Old, TProcessTypes New) override {
    TProgressHandler &progress = ProgressHandler();
    // Both types are reset whether or not a run is going; the steps below need a current profile,
    // the running flag and a session together. The session's own progress and archive file are
    // handed on, so the new display takes up the run already under way.
    progress.ResetProgress(Old);
    progress.ResetProgress(New);
    TProfileData *running = FWindow.RunQueue().CurrentProfile();
    const TRunSession *session = ActiveRunSession();
    if (running && FWindow.ProfileRunning() && session) {
      progress.SetProgressType(New);
      progress.PrepareProgress(*running, session->Progress(), session->ArchiveFile);
    }
  }
  void RestartUpdateChecker() override {
    TUpdateCheckerStarter *checker = SettingsHooks().UpdateChecker;
    if (!checker || !UpdateOptions.FAutoUpdaterEnabled)
      return;
    TUpdateCheckerStart start;
    start.NextCheck = UpdateOptions.FAutoUpdaterNextCheck;
    // The interval is stored in days: 7 becomes 604800 seconds. It is widened before the
    // multiplication because a 32-bit product would overflow from 24856 days on.
    start.IntervalSeconds = qint64(UpdateOptions.FAutoUpdaterCheckInterval) * 86400;
    start.Silent = UpdateOptions.FSilentUpdateEnabled;
    start.ConfirmInstallation = UpdateOptions.FConfirmUpdateInstallation;
    checker->StartUpdateChecker(start);
  }

private:
  TKvTabs *Tabs() const { return FWindow.GroupTabs(); }
  static void Relayout(TKvTabs *Tabs) {
    // The setters only assign fields, so the surrounding layout is told here that the size may
    // differ, and a repaint is queued.
    Tabs->updateGeometry();
    Tabs->update();
  }

  TKovraMainForm &FWindow;
};

} // namespace

THookScopes InstallOptionsWindow(TKovraMainForm &Window) {
  THookScopes scopes;
  TMainWindowForOptions *target = scopes.Own(std::make_unique<TMainWindowForOptions>(Window));
  TProgramOptionsLook *look = scopes.Own(std::make_unique<TProgramOptionsLook>());
  TOptionsHooks &hooks = scopes.Hooks(OptionsHooks());
  hooks.MainWindow = target;
  hooks.Look = look;
  const auto open = [&Window] {
    TFormOptions *options = TFormOptions::Instance(&Window);
    if (!options->isVisible())
      options->ShowOptions();
  };
  QObject::connect(Window.Controls().Options1, &QAction::triggered, &Window, open);
  // Existing is asked instead of Instance, so a finished queue does not create an options window
  // that was never opened.
  QObject::connect(&Window.RunQueue(), &TRunQueue::QueueFinished, &Window, [] {
    if (TFormOptions *options = TFormOptions::Existing())
      options->ApplyPendingLanguage();
  });
  return scopes;
}
