// The main window's update commands with the update windows installed as
// the program installs them, against a fake update service: the menu's
// check (and "-checkforupdates") tells an up-to-date program, an update
// that the periodic checker or the menu's check finds is announced in the
// notice pop-up, whose link takes it up in the about window, and the close
// stops the checker.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/update_available_popup.h"
#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "options/options_form.h"
#include "shared/clock.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/settings_hooks.h"
#include "support/dialogue_test_support.h"
#include "support/event_loop_reset.h"
#include "support/modal_windows.h"
#include "support/program_state.h"
#include "support/test_files.h"
#include "support/update_service.h"
#include "support/wait_for.h"
#include "ui/info_windows.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_available_content.h"
#include "update/gui/update_details_form.h"
#include "update/gui/update_windows.h"
#include "update/test_seams.h"
#include "update/update_checker.h"
#include "update/update_client.h"
#include "update/update_thread.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

class UpdateCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    State.emplace(Dir.path() + "/", Dir.path() + "/program/");
    OptionRecords = DefaultOptionRecords();
    // The windows show their texts in the options' language.
    GeneralOptions.FLanguage = TLanguageList::EN;
    ClearCachedServerAnswer();
    ASSERT_TRUE(Service.Start());
    UpdateOptions.FUpdateUrl = Service.Url();
    UpdateOptions.FAppArchitecture = QStringLiteral("x64");
    Service.Answer("check-updates-open", "0");
    Service.Answer("check-release-file-exists", "0");
    Service.Answer("release-file-content", "2026.12.0");
    Service.Answer("reinstall-needed-file-content", "false");
    Service.Answer("filelist-file-exists&architecture=x64", "0");
    ASSERT_TRUE(testsupport::WriteFile(Dir.path() + "/program/kovra", "installed"));
  }
  void TearDown() override {
    ClearCachedServerAnswer();
    State.reset();
  }
  // The file list: the installed main program, or another one.
  void ServeList(const QByteArray &Main) {
    Service.Answer("filelist-file-content&architecture=x64",
                   QStringLiteral("kovra-x64,kovra,0,s,%1,0,%2")
                       .arg(Main.size())
                       .arg(QString::fromLatin1(
                           QCryptographicHash::hash(Main, QCryptographicHash::Md5).toHex())));
  }

  QTemporaryDir Dir;
  UpdateServiceServer Service;
  TDialogueAnswerer Answer;
  std::optional<testsupport::TProgramStateScope> State;
  const TRestoreScope<TAppVersionInfo> SavedVersion{AppVersionInfo()};
  // The program's composition installs the update checker.
  const TRestoreScope<TUpdateCheckerStarter *> SavedChecker{SettingsHooks().UpdateChecker};
};

TEST_F(UpdateCommandsTest, CheckForUpdatesTellsAnUpToDateProgram) {
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  // The version the service is compared with is the program's own.
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  ServeList("installed");
  QAction *command = window.findChild<QAction *>(QStringLiteral("CheckForUpdates1"));
  ASSERT_NE(command, nullptr);

  QSignalSpy finished(updates.get(), &TUpdateWindows::CheckFinished);
  QString told;
  Answer.Next([&told](TFormMessageDialogTemplate &Form) { told = Form.MessageText(); });
  window.ProcessCommandText(QStringLiteral("-checkforupdates"));
  EXPECT_FALSE(command->isEnabled());
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(finished.first().first().toInt(), int(updIsUpToDate));
  EXPECT_EQ(told, QStringLiteral("Kovra Rizero is up-to-date."));
  EXPECT_TRUE(command->isEnabled());
  EXPECT_EQ(Service.Requests().first(), QStringLiteral("check-updates-open"));
}

// The periodic checker finds an update: the program's notice pop-up fades in
// beside the panel of the main window's screen, and its first link hides it
// and takes the update up in the about window, whose run offers the files
// in the selection window.
TEST_F(UpdateCommandsTest, TheCheckersFoundUpdateShowsTheNoticePopUp) {
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  ServeList("a newer main program");
  QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
  // The first check is due a second from now.
  TUpdateCheckerStart start;
  start.NextCheck = Clock::Now() + 1.0 / 86400;
  start.IntervalSeconds = 86400;
  start.ConfirmInstallation = true;
  SettingsHooks().UpdateChecker->StartUpdateChecker(start);
  ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  auto *popup = qobject_cast<TFormUpdateAvailable *>(shown.first().first().value<QWidget *>());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->State().Shown);
  EXPECT_EQ(CurrentInfoWindow, popup);
  EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(popup->size(), QSize(376, 145));
  EXPECT_EQ(popup->Content(), updates->NoticeContent());
  EXPECT_EQ(popup->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Updates available for Kovra Rizero"));
  // Placed in the corner by the panel of the screen the main window is on.
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QRect monitor = screen->geometry();
  const QRect work = screen->availableGeometry();
  EXPECT_EQ(popup->pos(), InfoWindowPlacement::PopupPosition(
                              monitor, InfoWindowPlacement::TaskbarEdge(monitor, work),
                              InfoWindowPlacement::TaskbarThickness(monitor, work), popup->size()));
  // Neither the about window nor a download was started.
  EXPECT_FALSE(updates->AboutWindow()->isVisible());
  EXPECT_EQ(UpdateVars().updateThread(), nullptr);

  // The about window opens beside the main window (not modal); its run
  // offers the files in the modal selection window and ends.
  bool selectionShown = false;
  QSignalSpy offered(&updates->Core(), &TUpdateAboutCore::RunFreed);
  testsupport::TModalWindows selection([&selectionShown](QWidget &Window) {
    auto *details = qobject_cast<TFormUpdateDetails *>(&Window);
    if (!details)
      return false;
    selectionShown = true;
    details->reject();
    return true;
  });
  Answer.NoneExpected();
  QSignalSpy hidden(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Hidden);
  auto *install = popup->findChild<TKvHTMLLabel *>(QStringLiteral("KvLabel1"));
  ASSERT_NE(install, nullptr);
  QTest::mouseClick(install, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_TRUE(updates->AboutWindow()->isVisible());
  EXPECT_FALSE(updates->AboutWindow()->isModal());
  if (offered.isEmpty()) {
    ASSERT_TRUE(offered.wait(testsupport::kWaitLimitMs));
  }
  selection.Stop();
  updates->AboutWindow()->close();
  EXPECT_TRUE(selectionShown);
  if (hidden.isEmpty()) {
    ASSERT_TRUE(hidden.wait(testsupport::kWaitLimitMs));
  }
  EXPECT_FALSE(popup->isVisible());
  EXPECT_FALSE(popup->State().Shown);
  UpdateCheckerControl().StopUpdateChecker();
}

// The notice's close image hides the pop-up; its options image opens the
// options at their update page.
TEST_F(UpdateCommandsTest, TheNoticePopUpsImagesCloseItAndOpenTheOptions) {
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  ServeList("a newer main program");
  QSignalSpy finished(updates.get(), &TUpdateWindows::CheckFinished);
  QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
  Answer.NoneExpected();
  window.CheckForUpdates();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  if (shown.isEmpty()) {
    ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  }
  auto *popup = qobject_cast<TFormUpdateAvailable *>(shown.first().first().value<QWidget *>());
  ASSERT_NE(popup, nullptr);
  QSignalSpy hidden(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Hidden);
  QTest::mouseClick(popup->findChild<QLabel *>(QStringLiteral("InfoWindowCloseImage")),
                    Qt::LeftButton);
  ASSERT_TRUE(hidden.wait(testsupport::kWaitLimitMs));
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(CurrentInfoWindow, nullptr);

  // The options open without waiting.
  QTest::mouseClick(popup->findChild<QLabel *>(QStringLiteral("Image2")), Qt::LeftButton);
  TFormOptions *options = TFormOptions::Existing();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_EQ(options->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 9);
  options->close();
}

// A program with a notice frame announces a found update there; the
// notice's close image hides it again.
TEST_F(UpdateCommandsTest, AFoundUpdateIsAnnouncedInTheNoticeFrame) {
  struct TFrame : TUpdateNoticeHost {
    QWidget *Shown = nullptr;
    void ShowNotice(QWidget *Content) override { Shown = Content; }
    void HideNotice() override { Shown = nullptr; }
    bool NoticeShown() const override { return Shown != nullptr; }
  } frame;
  TUpdateWindowsHooks hooks;
  hooks.NoticeHost = &frame;
  TUpdateWindows updates(std::move(hooks));
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  ServeList("a newer main program");

  QSignalSpy finished(&updates, &TUpdateWindows::CheckFinished);
  Answer.NoneExpected();
  updates.CheckForUpdates();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(finished.first().first().toInt(), int(updUpdateAvailable));
  ASSERT_EQ(frame.Shown, updates.NoticeContent());
  EXPECT_EQ(updates.NoticeContent()->State(), 0);
  EXPECT_EQ(frame.Shown->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Updates available for Kovra Rizero"));
  // Neither the about window nor a download was started.
  EXPECT_FALSE(updates.AboutWindow()->isVisible());
  EXPECT_EQ(UpdateVars().updateThread(), nullptr);

  emit updates.NoticeContent()->CloseRequested();
  EXPECT_EQ(frame.Shown, nullptr);
}

// The program closes while the about window's run waits in its modal
// selection window (the session ends, SIGTERM comes, "-exit" arrives): the
// close, made from inside that window's loop, does not wait for the run
// beneath it; the selection window answers "no", the run ends without
// staging anything, and the program is closed.
TEST_F(UpdateCommandsTest, TheProgramClosesWhileTheSelectionWindowIsOpen) {
  struct Case {
    const char *Name;
    std::function<void(TKovraMainForm &)> Close;
  };
  const Case cases[] = {
      {"end of session", [](TKovraMainForm &Window) { Window.EndForSession(); }},
      {"exit command",
       [](TKovraMainForm &Window) { Window.ProcessCommandText(QStringLiteral("-exit")); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ProgramExiting = false;
    TKovraMainForm window;
    std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
    AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
    ServeList("a newer main program");
    QSignalSpy closed(&window, &TKovraMainForm::ProgramClosed);
    bool selectionShown = false;
    bool closedInside = false;
    bool selectionLeftOpen = false;
    QObject context;
    std::function<void()> look = [&] {
      auto *details = qobject_cast<TFormUpdateDetails *>(QApplication::activeModalWidget());
      if (!details) {
        QTimer::singleShot(0, &context, look);
        return;
      }
      selectionShown = true;
      c.Close(window);
      closedInside = !closed.isEmpty();
      selectionLeftOpen = details->isVisible();
      if (details->isVisible())
        details->reject();
    };
    QTimer::singleShot(0, &context, look);
    updates->ShowAbout();
    updates->AboutWindow()->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    // The selection window came and the close happened beneath it; the
    // run, stopped there, ends once that call has returned: its end is
    // joined.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return selectionShown; }));
    if (TUpdateThread *run = UpdateVars().updateThread())
      run->WaitFor();
    EXPECT_TRUE(selectionShown);
    EXPECT_TRUE(closedInside) << "the close waited for the run beneath it";
    EXPECT_FALSE(selectionLeftOpen);
    EXPECT_TRUE(UpdateVars().UpdateDownloadPath().isEmpty());
    updates.reset();
    EXPECT_EQ(UpdateVars().updateThread(), nullptr);
    // The close asked the program's loop to end: the next case's waits run
    // loops of their own.
    testsupport::ClearKeptExit();
  }
}

// A check of the periodic checker or of the menu is the most recent check
// for updates: the open about window shows it at once, and the settings
// keep it ("LC"), as after a check from the about window.
TEST_F(UpdateCommandsTest, EveryAnsweredCheckIsTheMostRecentCheck) {
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  ServeList("installed");
  updates->ShowAbout();
  auto *lastCheck = updates->AboutWindow()->findChild<QLabel *>(QStringLiteral("Label6"));
  ASSERT_NE(lastCheck, nullptr);
  EXPECT_EQ(lastCheck->text(), QStringLiteral("-"));
  const QString today = GeneralStrings()->Today + QLatin1Char(' ');

  TUpdateCheckerStart start;
  start.NextCheck = Clock::Now() + 1.0 / 86400;
  start.IntervalSeconds = 86400;
  SettingsHooks().UpdateChecker->StartUpdateChecker(start);
  EXPECT_TRUE(testsupport::WaitUntil([&] { return lastCheck->text().startsWith(today); }));
  UpdateCheckerControl().StopUpdateChecker();
  const TDateTime automatic = UpdateOptions.FUpdateLastCheck;
  EXPECT_GE(automatic, start.NextCheck - 1.0 / 86400);

  UpdateOptions.FUpdateLastCheck = 0;
  updates->AboutWindow()->close();
  updates->ShowAbout();
  EXPECT_EQ(lastCheck->text(), QStringLiteral("-"));
  QSignalSpy finished(updates.get(), &TUpdateWindows::CheckFinished);
  Answer.Next([](TFormMessageDialogTemplate &) {});
  updates->CheckForUpdates();
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_GE(UpdateOptions.FUpdateLastCheck, automatic);
  EXPECT_TRUE(lastCheck->text().startsWith(today));
  updates->AboutWindow()->close();

  ASSERT_TRUE(SaveProgramSettings());
  const TMemIniFile stored(SettingsFilePath(), true);
  EXPECT_NEAR(stored.ReadISO8601(QStringLiteral("update"), QStringLiteral("LC"), 0),
              UpdateOptions.FUpdateLastCheck, 1.0 / 86400);
}

// The updater refused the staged update the user chose to install: the
// window's first showing says so in the message dialogue, once.
TEST_F(UpdateCommandsTest, TheFirstShowingTellsAnUpdateTheUpdaterRefused) {
  {
    TMemIniFile ini(SettingsFilePath());
    ini.WriteString(QStringLiteral("update"), QStringLiteral("updaterefused"),
                    QStringLiteral("MissingFile"));
    ASSERT_TRUE(ini.UpdateFile());
  }
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  QString told;
  Answer.Next([&told](TFormMessageDialogTemplate &Form) { told = Form.MessageText(); });
  window.show();
  ASSERT_TRUE(testsupport::WaitUntil([this] { return Answer.Seen == 1; }));
  EXPECT_EQ(told, QStringLiteral("The update was not installed: a downloaded file is missing.\r\n"
                                 "\r\nKovra Rizero is unchanged; you can check for updates again "
                                 "in the about window."));
  EXPECT_FALSE(TMemIniFile(SettingsFilePath(), true)
                   .ValueExists(QStringLiteral("update"), QStringLiteral("updaterefused")));
  updates->TellRefusedUpdate();
  EXPECT_EQ(Answer.Seen, 1);
  window.hide();
}

TEST_F(UpdateCommandsTest, SettingsStartTheCheckerAndTheCloseStopsIt) {
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  EXPECT_EQ(SettingsHooks().UpdateChecker, &UpdateCheckerControl());
  TUpdateCheckerStart start;
  start.NextCheck = 0;
  start.IntervalSeconds = 86400;
  SettingsHooks().UpdateChecker->StartUpdateChecker(start);
  EXPECT_NE(UpdateCheckerControl().Checker(), nullptr);
  ProgramOptions.FConfirmExit = false;
  MainWindowNamed<QAction>(window, "ExitProgram1")->trigger();
  EXPECT_EQ(UpdateCheckerControl().Checker(), nullptr);
}

} // namespace
