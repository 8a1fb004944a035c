// The main window's update commands with the update windows installed as
// the program installs them, against a fake update service: the menu's
// check (and "-checkforupdates") tells an up-to-date program, an update
// that is found opens the about window's update, and the close stops the
// checker.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "language/text_records.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/settings_hooks.h"
#include "support/dialogue_test_support.h"
#include "support/test_files.h"
#include "support/update_service.h"
#include "support/wait_for.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_available_content.h"
#include "update/gui/update_details_form.h"
#include "update/gui/update_windows.h"
#include "update/update_checker.h"
#include "update/update_client.h"
#include "update/update_thread.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

class UpdateCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Saved = StartUpState();
    SavedVersion = AppVersionInfo();
    StartUpState().SettingsFolder = Dir.path() + "/";
    StartUpState().ProgramFolder = Dir.path() + "/program/";
    StartUpState().ReadOnlyMode = false;
    StartUpState().Silent = false;
    ProgramExiting = false;
    StartUpPhase = false;
    ResetAllOptions();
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
    SettingsHooks().UpdateChecker = nullptr;
    ResetAllOptions();
    ClearCachedServerAnswer();
    AppVersionInfo() = SavedVersion;
    StartUpState() = Saved;
    ProgramExiting = false;
    SwitchTextLanguage(1);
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
  TStartUpState Saved;
  TAppVersionInfo SavedVersion;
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

// Without a notice frame, an update the check finds is taken up in the about
// window: its run offers the files in the selection window.
TEST_F(UpdateCommandsTest, AFoundUpdateOpensTheAboutWindowsUpdate) {
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  ServeList("a newer main program");
  QSignalSpy offered(&updates->Core(), &TUpdateAboutCore::RunFreed);
  bool selectionShown = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&selectionShown] {
    if (auto *details = qobject_cast<TFormUpdateDetails *>(QApplication::activeModalWidget())) {
      selectionShown = true;
      details->reject();
    }
  });
  poll.start(0);
  Answer.NoneExpected();
  window.CheckForUpdates();
  ASSERT_TRUE(offered.wait(testsupport::kWaitLimitMs));
  poll.stop();
  EXPECT_TRUE(selectionShown);
  ASSERT_NE(updates->AboutWindow(), nullptr);
  EXPECT_TRUE(updates->AboutWindow()->isVisible());
  updates->AboutWindow()->close();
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
  window.findChild<QAction *>(QStringLiteral("ExitProgram1"))->trigger();
  EXPECT_EQ(UpdateCheckerControl().Checker(), nullptr);
}

} // namespace
