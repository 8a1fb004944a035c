// Quick copy offscreen: OK's state and the archive button per mode, dropped
// folders, the archive options keeping a copy's choices across looks (an
// encrypted 7z archive after a second look and its Cancel), and a
// whole quick copy through the main program's run queue: three files
// copied, a run-log block of the profile's own GUID, the profile gone
// afterwards (the window told to let go of it) and "profiles.dat" never
// holding it; the same copy made with the keyboard alone.
#include "editor/quick_copy_form.h"

#include "editor/archive_options_form.h"
#include "engine/run_log.h"
#include "engine/run_profile.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/quick_copy_strings.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "support/modal_windows.h"
#include "support/run_queue_driver.h"
#include "support/seven_zip_tool.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class QuietWindows : public IRunWindows {
public:
  void AskRunConfirmation(const QString &, bool AskAgain, QObject *,
                          std::function<void(bool, bool)> Answer) override {
    Answer(true, AskAgain);
  }
  void AskFileCount(const QString &, bool, QObject *, std::function<void(int)> Answer) override {
    Answer(3);
  }
  int ShowPreview(TRunSession &, bool, bool &) override {
    ++Previews;
    return 1;
  }
  void ShowBalloon(const TNotificationContent &) override {}
  void ShowFinalMessage(const QString &) override {}
  IMemoryLowWindow *MemoryLowWindow() override { return nullptr; }
  int Previews = 0;
};

class QuickCopyTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ProgramFolder = tree_.folder("program") + "/";
    StartUpState().ReadOnlyMode = false;
    StartUpState().Silent = false;
    GeneralOptions.FLanguage = TLanguageList::EN;
    ProgramOptions.FEnableLowMemoryWarning = false;
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
  }
  void TearDown() override {
    driver_.reset();
    DestroyProfileLists();
  }
  // OK hands the copy's profile to the main program's one run queue; the
  // names handed over and the profile's GUID are written down.
  testsupport::QueueDriver &RunThroughTheQueue() {
    testsupport::IsolatedTrashHome();
    driver_.emplace(&windows_);
    form_.StartRun = [this](const QStringList &Names) {
      started_ = Names;
      if (TProfileData *p = ProfileList().FindProfile(Names.value(0)))
        guid_ = p->GUID;
      return driver_->Queue.profileStartCopy(Names, false, true);
    };
    return *driver_;
  }
  template <typename T> T *C(const char *Name) {
    T *widget = form_.findChild<T *>(QLatin1String(Name));
    EXPECT_NE(widget, nullptr) << Name;
    return widget;
  }

  TempTree tree_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  const TRestoreScope<TGeneralOptions> savedGeneral_{GeneralOptions};
  const TRestoreScope<TProgramOptions> savedProgram_{ProgramOptions};
  TFormQuickCopy form_;
  QuietWindows windows_;
  std::optional<testsupport::QueueDriver> driver_;
  QStringList started_;
  QString guid_;
};

TEST_F(QuickCopyTest, OkNeedsBothFoldersAndTheArchiveButtonFollowsTheMode) {
  form_.show();
  auto *ok = C<QPushButton>("Button1");
  EXPECT_EQ(C<QListWidget>("ComboBox1")->count(), 8);
  EXPECT_FALSE(ok->isEnabled());
  C<QLineEdit>("Edit1")->setText("   ");
  C<QLineEdit>("Edit2")->setText("/dst");
  EXPECT_FALSE(ok->isEnabled());
  C<QLineEdit>("Edit1")->setText("/src");
  EXPECT_TRUE(ok->isEnabled());

  auto *archive = C<QPushButton>("Button12");
  EXPECT_TRUE(archive->isHidden());
  C<QListWidget>("ComboBox1")->setCurrentRow(int(TCopyModes::_Compress));
  EXPECT_FALSE(archive->isHidden());
  C<QListWidget>("ComboBox1")->setCurrentRow(int(TCopyModes::_ExactCompress));
  EXPECT_FALSE(archive->isHidden());
  C<QListWidget>("ComboBox1")->setCurrentRow(int(TCopyModes::_Synchronise));
  EXPECT_TRUE(archive->isHidden());

  // Enter walks from the source to the destination, the list and OK (the
  // window's focus child, whether or not the window is active offscreen).
  QTest::keyClick(C<QLineEdit>("Edit1"), Qt::Key_Return);
  EXPECT_EQ(form_.focusWidget(), C<QLineEdit>("Edit2"));
  QTest::keyClick(C<QLineEdit>("Edit2"), Qt::Key_Return);
  EXPECT_EQ(form_.focusWidget(), C<QListWidget>("ComboBox1"));
  QTest::keyClick(C<QListWidget>("ComboBox1"), Qt::Key_Return);
  EXPECT_EQ(form_.focusWidget(), ok);

  // Escape closes and keeps the edits; Cancel clears them.
  QTest::keyClick(&form_, Qt::Key_Escape);
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(C<QLineEdit>("Edit1")->text(), "/src");
  form_.show();
  C<QPushButton>("Button2")->click();
  EXPECT_TRUE(C<QLineEdit>("Edit1")->text().isEmpty());
  EXPECT_FALSE(form_.isVisible());
}

// A language applied while the window is open: every mode keeps its name
// and its description in the new language, and the chosen mode stays.
TEST_F(QuickCopyTest, ALanguageSwitchKeepsTheModesDescriptionsAndTheChoice) {
  form_.show();
  auto *modes = C<QListWidget>("ComboBox1");
  modes->setCurrentRow(int(TCopyModes::_Synchronise));
  TranslateForm(int(TLanguageList::DE), nullptr, false);
  const auto tables = GeneralTables();
  ASSERT_EQ(modes->count(), 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(modes->item(i)->text(), tables->CopyModeNames[i] + '\n' + tables->CopyModeSubs[i])
        << i;
  EXPECT_EQ(modes->currentRow(), int(TCopyModes::_Synchronise));
  EXPECT_EQ(form_.windowTitle(), QuickCopyFormStrings()->Caption);
  TranslateForm(int(TLanguageList::EN), nullptr, false);
  EXPECT_EQ(modes->item(0)->text(),
            GeneralTables()->CopyModeNames[0] + '\n' + GeneralTables()->CopyModeSubs[0]);
}

TEST_F(QuickCopyTest, DroppedFoldersFillTheEdits) {
  EXPECT_TRUE(form_.SetDroppedFolders({"/one"}));
  EXPECT_EQ(C<QLineEdit>("Edit1")->text(), "/one");
  EXPECT_TRUE(C<QLineEdit>("Edit2")->text().isEmpty());
  EXPECT_TRUE(form_.SetDroppedFolders({"/a", "/b"}));
  EXPECT_EQ(C<QLineEdit>("Edit1")->text(), "/a");
  EXPECT_EQ(C<QLineEdit>("Edit2")->text(), "/b");
  EXPECT_FALSE(form_.SetDroppedFolders({"/x", "/y", "/z"}));
  EXPECT_EQ(C<QLineEdit>("Edit1")->text(), "/a");
}

// The archive options of a copy start from the defaults of a new profile;
// opened again they show what was chosen, and their Cancel keeps it: 7z
// with a password chosen at the first look, looked at again and cancelled,
// gives an encrypted 7z archive. The next copy starts from the defaults.
TEST_F(QuickCopyTest, ArchiveOptionsKeepTheChoicesOfTheCopyAcrossLooks) {
  tree_.file("photos/one.jpg", "1111");
  tree_.file("photos/sub/two.jpg", "2222");
  testsupport::QueueDriver &driver = RunThroughTheQueue();
  TFormProfileSettingsArchiveOptions &options = *form_.ArchiveOptions();
  auto *sevenZip = options.findChild<QRadioButton *>(QStringLiteral("RadioButton2"));
  auto *password = options.findChild<QLineEdit *>(QStringLiteral("Edit5"));
  auto *repetition = options.findChild<QLineEdit *>(QStringLiteral("Edit6"));
  auto *ok = options.findChild<QPushButton *>(QStringLiteral("Button2"));
  auto *cancel = options.findChild<QPushButton *>(QStringLiteral("Button1"));
  ASSERT_TRUE(sevenZip && password && repetition && ok && cancel);
  // Each look: what the options show, then the step taken there.
  const auto look = [&](const std::function<void()> &Step) {
    TArchiveOptionsControls shown;
    testsupport::TWhenModal<TFormProfileSettingsArchiveOptions> answer(
        [&](TFormProfileSettingsArchiveOptions &Options) {
          shown = Options.Controls();
          Step();
        });
    C<QPushButton>("Button12")->click();
    EXPECT_EQ(answer.Seen(), 1);
    return shown;
  };

  form_.show();
  C<QLineEdit>("Edit1")->setText(tree_.path("photos"));
  C<QLineEdit>("Edit2")->setText(tree_.path("archive"));
  C<QListWidget>("ComboBox1")->setCurrentRow(int(TCopyModes::_Compress));
  const TArchiveOptionsControls first = look([&] {
    sevenZip->click();
    password->setText("s3cret");
    repetition->setText("s3cret");
    ok->click();
  });
  EXPECT_FALSE(first.Format7z);
  EXPECT_TRUE(first.Password.isEmpty());
  const TArchiveOptionsControls second = look([&] { cancel->click(); });
  EXPECT_TRUE(second.Format7z);
  EXPECT_EQ(second.Password, "s3cret");
  EXPECT_EQ(second.Repetition, "s3cret");
  // Escape there is OK: still the choices.
  const TArchiveOptionsControls third = look([&] { QTest::keyClick(&options, Qt::Key_Escape); });
  EXPECT_TRUE(third.Format7z);
  EXPECT_EQ(third.Password, "s3cret");

  QSignalSpy finished(&driver.Queue, &TRunQueue::QueueFinished);
  C<QPushButton>("Button1")->click();
  ASSERT_TRUE(finished.wait(120000));
  const QStringList archives = QDir(tree_.path("archive")).entryList(QDir::Files);
  ASSERT_EQ(archives.size(), 1) << archives.join(", ").toStdString();
  EXPECT_TRUE(archives[0].endsWith(".7z")) << archives[0].toStdString();
  const QString archive = tree_.path("archive/" + archives[0]);
  QByteArray listing;
  // Listed with the password: every entry encrypted.
  ASSERT_EQ(testsupport::SevenZip({"l", "-slt", "-ps3cret", archive}, &listing), 0)
      << listing.toStdString();
  EXPECT_TRUE(listing.contains("Type = 7z")) << listing.toStdString();
  EXPECT_TRUE(listing.contains("Encrypted = +")) << listing.toStdString();
  EXPECT_FALSE(listing.contains("Encrypted = -")) << listing.toStdString();
  QByteArray content;
  ASSERT_EQ(
      testsupport::SevenZip({"x", "-so", "-ps3cret", archive, "sub/two.jpg"}, &content, false), 0);
  EXPECT_EQ(content, "2222");
  // A wrong password opens nothing.
  EXPECT_NE(testsupport::SevenZip({"x", "-so", "-pwrong", archive, "one.jpg"}, &content, false), 0);

  // The copy was handed over: the next one starts from the defaults.
  form_.show();
  C<QListWidget>("ComboBox1")->setCurrentRow(int(TCopyModes::_Compress));
  const TArchiveOptionsControls next = look([&] { cancel->click(); });
  EXPECT_FALSE(next.Format7z);
  EXPECT_TRUE(next.Password.isEmpty());
  // So does one after Cancel.
  look([&] {
    sevenZip->click();
    ok->click();
  });
  C<QPushButton>("Button2")->click();
  form_.show();
  C<QListWidget>("ComboBox1")->setCurrentRow(int(TCopyModes::_Compress));
  EXPECT_FALSE(look([&] { cancel->click(); }).Format7z);
  form_.close();
}

TEST_F(QuickCopyTest, AQuickCopyRunsOnceAndLeavesNoProfileBehind) {
  tree_.file("qc-src/one.txt", "1");
  tree_.file("qc-src/two.txt", "22");
  tree_.file("qc-src/sub/three.txt", "333");
  testsupport::QueueDriver &driver = RunThroughTheQueue();
  const QStringList &started = started_;
  const QString &guid = guid_;
  form_.show();
  C<QLineEdit>("Edit1")->setText(tree_.path("qc-src"));
  C<QLineEdit>("Edit2")->setText(tree_.path("qc-dst"));
  QSignalSpy finished(&driver.Queue, &TRunQueue::QueueFinished);
  C<QPushButton>("Button1")->click();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], "QuickCopy #" + guid);
  EXPECT_FALSE(form_.isVisible());
  EXPECT_TRUE(C<QLineEdit>("Edit1")->text().isEmpty());
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_TRUE(driver.View.Calls.contains("forget " + started[0]))
      << driver.View.Calls.join(',').toStdString();

  EXPECT_EQ(tree_.read("qc-dst/one.txt"), "1");
  EXPECT_EQ(tree_.read("qc-dst/two.txt"), "22");
  EXPECT_EQ(tree_.read("qc-dst/sub/three.txt"), "333");
  EXPECT_EQ(windows_.Previews, 0);
  EXPECT_TRUE(TLogFunctions::ProfileHasLogs(guid, started[0]));
  for (int i = 0; i < ProfileList().Count(); ++i)
    EXPECT_FALSE(ProfileList().Items(i)->ProfileName().startsWith("QuickCopy #"));
  QFile profiles(TProfileUtilsLoad::ProfilesFilePath());
  if (profiles.open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(profiles.readAll().contains("QuickCopy"));
  }
}

// The keyboard alone, as typed into whatever has the focus: the source,
// Enter, the destination, Enter, Enter on the mode list, Enter on OK. No
// folder chooser opens on the way and the files are copied.
TEST_F(QuickCopyTest, EnterWalksToOkAndTheLastEnterStartsTheCopy) {
  tree_.file("keys-src/one.txt", "1");
  tree_.file("keys-src/sub/two.txt", "22");
  testsupport::QueueDriver &driver = RunThroughTheQueue();
  const QStringList &started = started_;
  // A folder chooser opened on the way is written down and closed.
  testsupport::TRefusedModalWindows modal;
  QSignalSpy finished(&driver.Queue, &TRunQueue::QueueFinished);
  form_.show();
  const auto focused = [this] {
    QWidget *focus = form_.focusWidget();
    EXPECT_NE(focus, nullptr);
    return focus ? focus : static_cast<QWidget *>(&form_);
  };
  QTest::keyClicks(focused(), tree_.path("keys-src"));
  QTest::keyClick(focused(), Qt::Key_Return);
  QTest::keyClicks(focused(), tree_.path("keys-dst"));
  QTest::keyClick(focused(), Qt::Key_Return);
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(form_.focusWidget(), C<QPushButton>("Button1"));
  EXPECT_TRUE(started.isEmpty());
  QTest::keyClick(focused(), Qt::Key_Return);

  EXPECT_TRUE(modal.Opened.isEmpty()) << modal.Opened.join(',').toStdString();
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].startsWith("QuickCopy #"));
  EXPECT_FALSE(form_.isVisible());
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_EQ(tree_.read("keys-dst/one.txt"), "1");
  EXPECT_EQ(tree_.read("keys-dst/sub/two.txt"), "22");
}

} // namespace
