// The main window of a first session looks like that of every later one:
// once it has painted for the first time, its Profile menu has a caption in
// every row, the commands that need a selected profile are off while none
// is selected, and the status bar counts the profiles.
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "language/text_records.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "support/program_state.h"
#include "support/wait_for.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace {

class FirstSessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.emplace(dir_.path() + "/settings/", dir_.path() + "/");
    ASSERT_TRUE(QDir().mkpath(StartUpState().SettingsFolder));
    DestroyProfileLists();
  }
  void TearDown() override {
    DestroyProfileLists();
    state_.reset();
  }
  void WriteProfiles(const QByteArray &Text) {
    QFile file(StartUpState().SettingsFolder + "profiles.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text);
  }

  // What a user sees of the window: the Profile menu's rows (caption and
  // whether it can be chosen) and the status bar's texts.
  struct TLook {
    QStringList Rows;
    QStringList Status;
  };
  static TLook Look(TKovraMainForm &Window) {
    TLook look;
    auto *menu = Window.findChild<QMenu *>(QStringLiteral("ProfileMenu1"));
    EXPECT_NE(menu, nullptr);
    if (menu) {
      for (QAction *action : menu->actions())
        if (!action->isSeparator())
          look.Rows << QStringLiteral("%1 %2").arg(action->objectName(),
                                                   action->isEnabled() ? "on" : "off") +
                           (action->text().trimmed().isEmpty() ? " (no caption)" : "");
    }
    if (Window.statusBar()->isVisible())
      for (QLabel *label : Window.statusBar()->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
          look.Status << label->text();
    return look;
  }
  // Starts the window in the program's order and waits for its first paint.
  TLook Start() {
    // The options as the program reads them ("settings.dat" is missing or
    // empty: every key has its default).
    TSettingsCore::LoadSettings();
    ProgramOptions.FMsgBoxShowCountdown = false;
    DifferentOptions.FCorrectShutdown = true;
    TKovraMainForm window;
    TMainProgramServices services(window);
    TProfileUtilsLoad::LoadAllProfiles();
    TSettingsCore::ApplySettings();
    window.show();
    EXPECT_TRUE(testsupport::WaitUntil([&window] { return window.MainFormInitDone; }));
    return Look(window);
  }

  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
};

TEST_F(FirstSessionTest, AFirstSessionLooksLikeEveryLaterOne) {
  StartUpState().FirstStart = true;
  StartUpState().NoProfileFile = true;
  const TLook first = Start();
  for (const QString &row : first.Rows)
    EXPECT_FALSE(row.endsWith("(no caption)")) << row.toStdString();
  for (const char *needsOne : {"StartCopy1", "DeleteProfile1", "RenameProfile1",
                               "DuplicateProfile1", "ShowPreview2", "Properties1"})
    EXPECT_TRUE(first.Rows.contains(QStringLiteral("%1 off").arg(QLatin1String(needsOne))))
        << needsOne << " with no profile";
  EXPECT_TRUE(first.Rows.contains("NewProfile1 on"));
  EXPECT_FALSE(first.Status.isEmpty()) << "the status bar is shown and counts the profiles";

  // A later session: still no profile, then one that lies in the recycle
  // bin; the window looks the same in each.
  StartUpState().FirstStart = false;
  StartUpState().NoProfileFile = false;
  WriteProfiles("");
  const TLook later = Start();
  EXPECT_EQ(later.Rows, first.Rows);
  EXPECT_EQ(later.Status, first.Status);
  WriteProfiles("[{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E801}]\r\n"
                "guid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E801}\r\nrecyclebin=1\r\n"
                "profilenamerecycled=Old\r\n");
  const TLook binned = Start();
  EXPECT_EQ(binned.Rows, first.Rows);
}

} // namespace
