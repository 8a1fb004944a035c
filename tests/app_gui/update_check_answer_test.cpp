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
#include "support/program_state.h"
#include "support/qstring_print.h"
#include "support/test_files.h"
#include "support/update_service.h"
#include "support/wait_for.h"
#include "update/gui/update_windows.h"
#include "update/update_client.h"
#include "update/update_thread.h"

#include <QAction>
#include <QCryptographicHash>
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
    TDialogueAnswerer answer;
    QString told;
    answer.Next([&told](TFormMessageDialogTemplate &Form) { told = Form.MessageText(); });
    QSignalSpy finished(updates.get(), &TUpdateWindows::CheckFinished);
    command->trigger();
    ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
    EXPECT_EQ(answer.Seen, 1) << "no answer";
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

} // namespace
