// Help -> Check for updates always ends with an answer the user sees: the
// main window with the update windows the program installs, against a fake
// update service on 127.0.0.1, the answer read from the real message
// dialogue offscreen. A file list that cannot be trusted, a service that
// lists nothing for the release it names, and a closed service each say so.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "main_window_names.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/settings_hooks.h"
#include "support/dialogue_test_support.h"
#include "support/loopback_ports.h"
#include "support/program_state.h"
#include "support/qstring_print.h"
#include "support/test_files.h"
#include "support/update_service.h"
#include "support/wait_for.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_windows.h"
#include "update/test_seams.h"
#include "update/update_client.h"
#include "update/update_thread.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QString Md5Hex(const QByteArray &Data) {
  return QString::fromLatin1(QCryptographicHash::hash(Data, QCryptographicHash::Md5).toHex());
}

class UpdateCheckAnswerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    State.emplace(Dir.path() + "/", Dir.path() + "/program/");
    OptionRecords = DefaultOptionRecords();
    ClearCachedServerAnswer();
    ASSERT_TRUE(Service.Start());
    UpdateOptions.FUpdateUrl = Service.Url();
    UpdateOptions.FAppArchitecture = QStringLiteral("x64");
    ASSERT_TRUE(testsupport::WriteFile(Dir.path() + "/program/kovra", "installed"));
  }
  void TearDown() override {
    ClearCachedServerAnswer();
    State.reset();
  }
  // A service that is open and names Release with its file list.
  void Serve(const QString &Release, const QString &List) {
    Service.Answer("check-updates-open", "0");
    Service.Answer("check-release-file-exists", "0");
    Service.Answer("release-file-content", Release);
    Service.Answer("filelist-file-exists&architecture=x64", "0");
    Service.Answer("filelist-file-content&architecture=x64", List);
  }
  // Help -> Check for updates through its command, to the answer's end:
  // the text of the message it answered with, and how many it showed.
  static QString AskThroughTheMenu(TUpdateWindows &Updates, QAction &Command, int &Shown) {
    TDialogueAnswerer answer;
    QString told;
    answer.Next([&told](TFormMessageDialogTemplate &Form) { told = Form.MessageText(); });
    QSignalSpy finished(&Updates, &TUpdateWindows::CheckFinished);
    Command.trigger();
    EXPECT_TRUE(finished.wait(testsupport::kWaitLimitMs)) << "the check did not end";
    Shown = answer.Seen;
    return told;
  }
  QString ExceptionsLog() const {
    return QString::fromUtf8(testsupport::ReadFile(Dir.path() + "/logs/system/exceptions.log"));
  }

  QTemporaryDir Dir;
  UpdateServiceServer Service;
  std::optional<testsupport::TProgramStateScope> State;
  const TRestoreScope<TAppVersionInfo> SavedVersion{AppVersionInfo()};
  const TRestoreScope<TUpdateCheckerStarter *> SavedChecker{SettingsHooks().UpdateChecker};
};

TEST_F(UpdateCheckAnswerTest, EveryCheckTheUserAskedForAnswers) {
  struct Case {
    const char *Name;
    std::function<void()> Serve;
    QString Answer;
    // What the exceptions log names, when anything.
    QString Logged;
  };
  const Case cases[] = {
      {"a file list naming a file outside the program folder",
       [this] { Serve("2026.12.1", "evil-x64,../../escape,0,s,4,0," + Md5Hex("evil")); },
       "The update could not be verified and was discarded.",
       "\"../../escape\" (\"evil-x64\"): its name lies outside the program folder"},
      {"the program's own version with an empty file list", [this] { Serve("2026.12.0", ""); },
       "Update server could not be found.", QString()},
      {"a closed service",
       [this] {
         Serve("2026.12.1", QString());
         Service.Answer("check-updates-open", "1");
       },
       "The server is currently being maintained.", QString()},
      // The answers that held already.
      {"an installed file list",
       [this] { Serve("2026.12.0", "kovra-x64,kovra,0,s,9,0," + Md5Hex("installed")); },
       "Kovra Rizero is up-to-date.", QString()},
  };
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  // The version the service is compared with is the program's own.
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  QAction *command = MainWindowNamed<QAction>(window, "CheckForUpdates1");
  ASSERT_NE(command, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ClearCachedServerAnswer();
    c.Serve();
    int shown = 0;
    const QString told = AskThroughTheMenu(*updates, *command, shown);
    EXPECT_EQ(shown, 1) << "no answer";
    EXPECT_EQ(told, c.Answer) << Service.Requests().join(' ').toStdString();
    EXPECT_TRUE(command->isEnabled());
    if (!c.Logged.isEmpty()) {
      EXPECT_TRUE(ExceptionsLog().contains(c.Logged)) << ExceptionsLog().toStdString();
    }
    // Nothing was downloaded for it.
    EXPECT_EQ(UpdateVars().updateThread(), nullptr);
    EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
  }
}

// One state of the service, one answer, whichever way the user asks: Help
// -> Check for updates (a message) and the about window's "Check for
// updates" (its status line). A port nobody listens on and a service that
// answers with an error status could not be reached or used; only the
// service's own answer says that it is closed for maintenance.
TEST_F(UpdateCheckAnswerTest, BothChecksGiveOneAnswerForOneState) {
  const QString unreachable = QStringLiteral("Update server could not be found");
  const QString closed = QStringLiteral("The server is currently being maintained");
  struct Case {
    const char *Name;
    std::function<void()> Serve;
    QString Answer;
  };
  const Case cases[] = {
      {"nothing listening",
       [] { UpdateOptions.FUpdateUrl = QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort()); },
       unreachable},
      {"an error status", [this] { Service.Answer("check-updates-open", "0", 503); }, unreachable},
      {"a closed service", [this] { Service.Answer("check-updates-open", "1"); }, closed},
  };
  TKovraMainForm window;
  const std::unique_ptr<TUpdateWindows> updates = InstallUpdateWindows(window);
  AppVersionInfo().sVersionClean = QStringLiteral("2026.12.0");
  QAction *command = MainWindowNamed<QAction>(window, "CheckForUpdates1");
  ASSERT_NE(command, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ClearCachedServerAnswer();
    UpdateOptions.FUpdateUrl = Service.Url();
    c.Serve();

    int shown = 0;
    EXPECT_EQ(AskThroughTheMenu(*updates, *command, shown), c.Answer + ".")
        << "Help -> Check for updates";
    EXPECT_EQ(shown, 1);

    updates->ShowAbout();
    TFormUpdateAbout *about = updates->AboutWindow();
    ASSERT_NE(about, nullptr);
    auto *button = about->findChild<QPushButton *>(QStringLiteral("Button2"));
    auto *status = about->findChild<QLabel *>(QStringLiteral("Label4"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(status, nullptr);
    QSignalSpy freed(&updates->Core(), &TUpdateAboutCore::RunFreed);
    button->click();
    ASSERT_TRUE(freed.wait(testsupport::kWaitLimitMs));
    EXPECT_EQ(status->text(), c.Answer) << "About -> Check for updates";
    about->close();
  }
}

} // namespace
