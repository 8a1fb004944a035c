// Whole update runs through the real about window offscreen against the fake
// update service: what the window says at the end, what "settings.dat" and
// the temporary folder hold afterwards, and what the exceptions log names.
// Staging an update is not installing it, and a download that does not
// match its file list leaves nothing behind and says so.
#include "update/gui/update_about_form.h"
#include "update/gui/update_details_form.h"
#include "update/gui/update_windows.h"
#include "update/test_seams.h"
#include "update/update_fixture.h"

#include "language/text_records.h"
#include "support/modal_windows.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/wait_for.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Answers the update selection window once it is up (from inside its modal
// loop), closing it on every path so a failing check never hangs the run.
// Until it is cancelled it also closes any other window that comes up
// modally, as a failure: the runs here ask nothing else.
class TDetailsAnswerer {
public:
  void Next(std::function<void(TFormUpdateDetails &)> Answer) {
    FAnswer = std::move(Answer);
    FWindows = std::make_unique<testsupport::TModalWindows>([this](QWidget &Window) {
      auto *form = qobject_cast<TFormUpdateDetails *>(&Window);
      if (form && FAnswer) {
        ++Seen;
        const std::function<void(TFormUpdateDetails &)> answer = std::exchange(FAnswer, nullptr);
        answer(*form);
        if (form->isVisible())
          form->reject();
        return true;
      }
      ADD_FAILURE() << "an unexpected window came up: " << Window.windowTitle().toStdString();
      Window.close();
      return true;
    });
  }
  void Cancel() {
    FWindows.reset();
    FAnswer = nullptr;
  }
  int Seen = 0;

private:
  std::function<void(TFormUpdateDetails &)> FAnswer;
  std::unique_ptr<testsupport::TModalWindows> FWindows;
};

template <class T> T *Child(QWidget *Window, const char *Name) {
  return Window->findChild<T *>(QLatin1String(Name));
}

} // namespace

class UpdateRunWindowTest : public UpdateTest {
protected:
  void SetUp() override {
    UpdateTest::SetUp();
    ASSERT_TRUE(WriteFile(SettingsFolder() + "settings.dat", "[settings]\r\nlanguage=1\r\n"));
    // The install hand-over needs an updater beside the program.
    ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra-updater", "#!/bin/sh\n"));
    GeneralOptions.FLanguage = TLanguageList::EN;
    SwitchTextLanguage(int(TLanguageList::EN));
    ResetUpdateState();
  }
  void TearDown() override {
    UpdateVars().stopUpdateThread();
    ResetUpdateState();
    UpdateTest::TearDown();
  }
  static void ResetUpdateState() {
    UpdateVars().bInstallUpdates = false;
    UpdateVars().bUpdating = false;
    UpdateVars().iUpdateCnt = 0;
    UpdateVars().SetUpdateDownloadPath(QString());
  }

  // Clicks "Check for updates" in the about window, answers the selection
  // window with Answer and waits until the run has ended and been freed.
  void RunFromTheWindow(TUpdateWindows &Windows,
                        const std::function<void(TFormUpdateDetails &)> &Answer) {
    TFormUpdateAbout *about = Windows.AboutWindow();
    if (!about->isVisible())
      about->show();
    QSignalSpy freed(&Windows.Core(), &TUpdateAboutCore::RunFreed);
    Details.Next(Answer);
    Child<QPushButton>(about, "Button2")->click();
    const bool ended = freed.wait(testsupport::kWaitLimitMs);
    Details.Cancel();
    ASSERT_TRUE(ended) << "the run did not end";
  }

  static void Download(TFormUpdateDetails &Details) {
    Child<QPushButton>(&Details, "Button3")->click();
  }

  // What the window shows as its outcome: the status line while it is
  // shown, else the caption of the button in its place.
  static QString Outcome(TFormUpdateAbout *About) {
    auto *status = Child<QLabel>(About, "Label4");
    return status->isVisible() && !status->text().isEmpty()
               ? status->text()
               : Child<QPushButton>(About, "Button2")->text();
  }

  TDetailsAnswerer Details;
};

// The table over the service's answers: a good update is staged (and not
// installed), every answer that does not match its file list is discarded
// with the same words, no key points anywhere, and the log says what.
TEST_F(UpdateRunWindowTest, EachDownloadEndsWithWhatHappened) {
  const QByteArray main("new main program");
  const QString discarded = QStringLiteral("The update could not be verified and was discarded");
  struct Case {
    const char *Name;
    QStringList Lines;
    QByteArray Served;
    QString Outcome;
    bool Staged;
    QString Logged;
  };
  const std::vector<Case> cases = {
      {"good",
       {ListLine("kovra-x64", "kovra", "0", main)},
       main,
       "Restart for applying the update",
       true,
       {}},
      {"wrong listed digest",
       {QStringLiteral("kovra-x64,kovra,0,,%1,0,%2").arg(main.size()).arg(Md5Of("other"))},
       main,
       discarded,
       false,
       "(\"kovra-x64\") was refused: its MD5 is " + Md5Of(main)},
      {"body shorter than listed",
       {ListLine("kovra-x64", "kovra", "0", main)},
       main.left(5),
       discarded,
       false,
       "was refused: the service sent 5 of the listed 16 bytes"},
      {"body longer than listed",
       {ListLine("kovra-x64", "kovra", "0", main)},
       main + " and more",
       discarded,
       false,
       "was refused: the service sent more than the listed 16 bytes"},
      {"traversal name",
       {ListLine("kovra-x64", "../kovra", "0", main)},
       main,
       discarded,
       false,
       "the file list was refused at \"../kovra\" (\"kovra-x64\"): its name lies outside the "
       "program folder"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ClearCachedServerAnswer();
    ResetUpdateState();
    UpdateOptions.FUpdateFilePath.clear();
    ASSERT_TRUE(WriteFile(SettingsFolder() + "settings.dat", "[settings]\r\nlanguage=1\r\n"));
    QFile::remove(ExceptionsLog());
    for (const QString &folder : StagingFolders())
      ASSERT_TRUE(QDir(Path("tmp/" + folder)).removeRecursively());
    ServeRelease("2026.12.7", c.Lines);
    Offer("kovra-x64", c.Served);

    TUpdateWindows windows(TUpdateWindowsHooks{});
    // The offer's sizes as the selection window shows them: whole bytes.
    QStringList sizes;
    RunFromTheWindow(windows, [&sizes](TFormUpdateDetails &Details) {
      sizes << Child<QLabel>(&Details, "Label2")->text()
            << Child<QTreeWidget>(&Details, "ListView1")->topLevelItem(0)->text(2);
      Download(Details);
    });
    if (!sizes.isEmpty()) {
      EXPECT_EQ(sizes, QStringList({"16 Byte", "16 Byte"}));
    }
    TFormUpdateAbout *about = windows.AboutWindow();

    EXPECT_EQ(Outcome(about), c.Outcome);
    // Nothing was installed, whatever was staged.
    EXPECT_EQ(Child<QLabel>(about, "Label18")->text(), QStringLiteral("-"));
    EXPECT_EQ(UpdateOptions.FUpdateLastInstallation, 0);
    const QString staging = RecordedStaging();
    if (c.Staged) {
      EXPECT_EQ(StagingFolders().size(), 1);
      EXPECT_TRUE(staging.startsWith(Path("tmp/~kvTemp-"))) << staging.toStdString();
      EXPECT_TRUE(QFileInfo(staging + "files_to_update.txt").isFile());
      EXPECT_TRUE(Child<QWidget>(about, "KvLabel3")->isVisible());
    } else {
      EXPECT_TRUE(StagingFolders().isEmpty()) << StagingFolders().join(' ').toStdString();
      EXPECT_TRUE(staging.isEmpty()) << staging.toStdString();
      EXPECT_TRUE(UpdateOptions.FUpdateFilePath.isEmpty());
      EXPECT_TRUE(Child<QPushButton>(about, "Button2")->isVisible());
      EXPECT_FALSE(Child<QWidget>(about, "KvLabel3")->isVisible());
      const QString log = QString::fromUtf8(ReadFile(ExceptionsLog()));
      EXPECT_TRUE(log.contains(c.Logged)) << log.toStdString();
    }
    about->close();
  }
  EXPECT_EQ(Details.Seen, 4);
}

// Discarding a staged update is no installation either.
TEST_F(UpdateRunWindowTest, DiscardingAStagedUpdateRecordsNoInstallation) {
  const QByteArray main("new main program");
  ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", main)});
  Offer("kovra-x64", main);
  TUpdateWindows windows(TUpdateWindowsHooks{});
  RunFromTheWindow(windows, Download);
  TFormUpdateAbout *about = windows.AboutWindow();
  ASSERT_FALSE(RecordedStaging().isEmpty());

  auto *discard = Child<QWidget>(about, "KvLabel3");
  ASSERT_TRUE(discard->isVisible());
  QMetaObject::invokeMethod(discard, "Clicked");
  EXPECT_TRUE(RecordedStaging().isEmpty());
  EXPECT_TRUE(StagingFolders().isEmpty());
  EXPECT_EQ(Child<QPushButton>(about, "Button2")->text(), QStringLiteral("Check for updates"));
  EXPECT_EQ(Child<QLabel>(about, "Label18")->text(), QStringLiteral("-"));
  EXPECT_EQ(UpdateOptions.FUpdateLastInstallation, 0);
  about->close();
}

// A program folder this user cannot write is told in the selection window,
// before anything is confirmed, and there is nothing to confirm; it is no
// system package's, so the text does not send the user to the package
// manager.
TEST_F(UpdateRunWindowTest, ReadOnlyProgramFolderIsToldBeforeTheDownload) {
  testsupport::ScopedMount readOnly;
  const QByteArray folder = QFile::encodeName(ProgramFolder());
  if (::geteuid() == 0) {
    // Root writes anywhere except on a read-only mount.
    QString why;
    if (!readOnly.Bind(folder, folder, &why))
      KV_SKIP_OR_FAIL(why);
    if (::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0)
      KV_SKIP_OR_FAIL("cannot make the program folder read-only");
  } else {
    ASSERT_EQ(0, ::chmod(folder.constData(), 0555));
  }
  ServeRelease("2026.12.7", {ListLine("kovra-x64", "kovra", "0", "new main")});
  Offer("kovra-x64", "new main");

  TUpdateWindows windows(TUpdateWindowsHooks{});
  bool told = false;
  RunFromTheWindow(windows, [&told](TFormUpdateDetails &Details) {
    auto *note = Child<QLabel>(&Details, "Label4");
    told = note->isVisible() &&
           note->text() == QStringLiteral("Kovra Rizero cannot install updates here: your user "
                                          "account cannot write its program folder. Please "
                                          "install the new version yourself, or give your account "
                                          "write access to the program folder.");
    EXPECT_FALSE(Child<QPushButton>(&Details, "Button3")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(&Details, "CheckBox3")->isEnabled());
    // What is new is still listed.
    Child<QPushButton>(&Details, "Button1")->click();
    EXPECT_EQ(Child<QTreeWidget>(&Details, "ListView1")->topLevelItemCount(), 1);
  });
  ::chmod(folder.constData(), 0755);
  EXPECT_TRUE(told);
  EXPECT_EQ(Details.Seen, 1);
  EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
  EXPECT_TRUE(StagingFolders().isEmpty());
  EXPECT_TRUE(RecordedStaging().isEmpty());
  EXPECT_EQ(Child<QPushButton>(windows.AboutWindow(), "Button2")->text(),
            QStringLiteral("Check for updates"));
  windows.AboutWindow()->close();
}
