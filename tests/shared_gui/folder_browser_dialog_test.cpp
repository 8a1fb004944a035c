// The folder browser's Qt form driven like a user would: the test finds the
// open dialogue, picks a folder and confirms or cancels.
#include "shared/gui/folder_browser_dialog.h"

#include "shared/folder_browser.h"
#include "shared/hook_record.h"
#include "support/modal_windows.h"
#include "support/scoped_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Runs Action on the file dialogue as soon as it is open; the watch ends
// with the test that made it.
std::vector<std::unique_ptr<testsupport::TWhenModal<QFileDialog>>> &PendingActions() {
  static std::vector<std::unique_ptr<testsupport::TWhenModal<QFileDialog>>> actions;
  return actions;
}
void WhenDialogOpens(std::function<void(QFileDialog *)> Action) {
  PendingActions().push_back(std::make_unique<testsupport::TWhenModal<QFileDialog>>(
      [Action = std::move(Action)](QFileDialog &Dialog) { Action(&Dialog); }, QDialog::Rejected));
}

// The dialogue keeps its state in the user's configuration and reads the
// home folder: both point into a temporary tree.
class FolderBrowserTest : public ::testing::Test {
protected:
  TQtFolderBrowserWindow Window;
  QTemporaryDir Home;

  void SetUp() override { ASSERT_TRUE(Home.isValid()); }
  void TearDown() override { PendingActions().clear(); }

  // The folder of the variable Name below Home, made for the owner only.
  QByteArray Folder(const char *Name) const {
    const QString folder = Home.filePath(QString::fromLatin1(Name).toLower());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.toLocal8Bit();
  }

  const ScopedEnv HomeEnv{"HOME", Folder("HOME")};
  const ScopedEnv ConfigHome{"XDG_CONFIG_HOME", Folder("XDG_CONFIG_HOME")};
  const ScopedEnv DataHome{"XDG_DATA_HOME", Folder("XDG_DATA_HOME")};
  const ScopedEnv RuntimeDir{"XDG_RUNTIME_DIR", Folder("XDG_RUNTIME_DIR")};
  const TSlotScope<FolderBrowserWindow, SetFolderBrowserWindow> Installed{&Window};
};

} // namespace

TEST_F(FolderBrowserTest, AcceptGivesTheFolderWithSeparator) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath("start"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("chosen one"));
  QString opened;
  QString title;
  WhenDialogOpens([&](QFileDialog *dialog) {
    opened = dialog->directory().absolutePath();
    title = dialog->windowTitle();
    dialog->setDirectory(dir.filePath("chosen one"));
    static_cast<QDialog *>(dialog)->accept();
  });
  const QString result = BrowseForFolder("Pick", dir.filePath("start"), nullptr, true);
  EXPECT_EQ(dir.filePath("start"), opened);
  EXPECT_EQ(QString("Pick"), title);
  EXPECT_EQ(dir.filePath("chosen one") + "/", result);
}

TEST_F(FolderBrowserTest, CancelGivesEmptyText) {
  QString opened;
  WhenDialogOpens([&](QFileDialog *dialog) {
    opened = dialog->directory().absolutePath();
    dialog->reject();
  });
  EXPECT_EQ(QString(), BrowseForFolder("Pick", "", nullptr, true));
  EXPECT_EQ(QDir::homePath(), opened);
}

TEST_F(FolderBrowserTest, NewFolderCommandFollowsTheFlag) {
  for (const bool allowed : {true, false}) {
    bool readOnly = !allowed;
    bool buttonEnabled = !allowed;
    WhenDialogOpens([&](QFileDialog *dialog) {
      readOnly = dialog->testOption(QFileDialog::ReadOnly);
      auto *button = dialog->findChild<QToolButton *>("newFolderButton");
      buttonEnabled = button && button->isEnabled();
      dialog->reject();
    });
    BrowseForFolder("Pick", QDir::tempPath(), nullptr, allowed);
    EXPECT_EQ(!allowed, readOnly);
    EXPECT_EQ(allowed, buttonEnabled);
  }
}

TEST(FolderBrowser, WithoutWindowGivesEmptyText) {
  const TSlotScope<FolderBrowserWindow, SetFolderBrowserWindow> none(nullptr);
  EXPECT_EQ(QString(), BrowseForFolder("Pick", QDir::tempPath(), nullptr, true));
}
