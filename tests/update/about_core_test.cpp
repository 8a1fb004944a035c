// The about window's rules without its widgets: the date and type texts,
// the display of each end of a run, a staged update found without any
// request, discarding it, and the checker's requests.
#include "shared/test_seams.h"
#include "update/update_about_core.h"
#include "update/update_fixture.h"

#include "shared/clock.h"
#include "shared/format_settings.h"
#include "shared/ini_file.h"
#include "store/program_settings.h"
#include "support/wait_for.h"

#include <QSignalSpy>

TEST(UpdateAboutTexts, LastDates) {
  const Clock::ScopedFixedTime fixed(QDateTime(QDate(2026, 3, 10), QTime(12, 30, 15)));
  const TRestoreScope saved(FormatSettings());
  FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
  FormatSettings().LongTimeFormat = QStringLiteral("hh:nn:ss");
  struct Case {
    QDateTime When;
    const char *Text;
  };
  const Case cases[] = {
      {QDateTime(), "-"},
      {QDateTime(QDate(2026, 3, 10), QTime(12, 30, 16)), "-"},
      {QDateTime(QDate(2026, 3, 10), QTime(8, 5, 0)), "Today at 08:05:00"},
      {QDateTime(QDate(2026, 3, 9), QTime(23, 59, 59)), "Yesterday at 23:59:59"},
      {QDateTime(QDate(2025, 12, 31), QTime(7, 0, 0)), "2025-12-31 at 07:00:00"},
  };
  for (const Case &c : cases) {
    const TDateTime value = c.When.isValid() ? DateTimeValue::FromQDateTime(c.When) : 0;
    EXPECT_EQ(TUpdateAboutCore::LastDateText(value), QLatin1String(c.Text)) << c.Text;
  }
}

TEST(UpdateAboutTexts, DetailsTypes) {
  struct Case {
    const char *Kind;
    const char *Importance;
    const char *State;
    const char *Text;
  };
  const Case cases[] = {
      {"0", "s", "modified", "Main program (modified)"},
      {"0", "s", "missing", "Main program (missing)"},
      {"1", "s", "", "Additional update (security update)"},
      {"1", "r", "", "Additional update (recommended)"},
      {"0", "i", "", "Main program (important)"},
      {"1", "o", "", "Additional update (optional)"},
      {"1", "", "", "Additional update (unknown)"},
      {"2", "s", "modified", "-"},
  };
  for (const Case &c : cases) {
    TUpdateFileEntry entry;
    entry.Kind = QLatin1String(c.Kind);
    entry.Importance = QLatin1String(c.Importance);
    entry.LocalState = QLatin1String(c.State);
    EXPECT_EQ(TUpdateAboutCore::DetailsTypeText(entry), QLatin1String(c.Text)) << c.Text;
  }
}

// What the next start says of an update the updater refused; a reason this
// version does not know still says that nothing was installed.
TEST(UpdateAboutTexts, RefusedUpdates) {
  const QString after =
      QStringLiteral(".\r\n\r\nKovra Rizero is unchanged; you can check for updates again in "
                     "the about window.");
  struct Case {
    const char *Refusal;
    const char *Why;
  };
  const Case cases[] = {
      {"ChangedFile", "a downloaded file was changed after the download"},
      {"notwritable", "the program folder could not be written"},
      {"SomethingNew", "unknown"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TUpdateAboutCore::UpdateRefusalText(QLatin1String(c.Refusal)),
              QStringLiteral("The update was not installed: ") + QLatin1String(c.Why) + after)
        << c.Refusal;
}

class UpdateAboutCoreTest : public UpdateTest {
protected:
  void SetUp() override {
    UpdateTest::SetUp();
    ASSERT_TRUE(WriteFile(SettingsFolder() + "settings.dat", "[settings]\r\nlanguage=1\r\n"));
    UpdateVars().bInstallUpdates = false;
    UpdateVars().bUpdating = false;
    UpdateVars().SetUpdateDownloadPath(QString());
    Core.Hooks.ShowMessage = [this](const QString &Text, TUpdateDialogueKind) { Messages << Text; };
    Core.Hooks.AskYesNo = [this](const QString &Text) {
      Messages << Text;
      return Yes;
    };
    Core.Hooks.ShowDetails = [this](TUpdateDetailsModel &Model) {
      Shown << Model;
      return false;
    };
    Core.Hooks.ShowNotice = [this](int State) { Notices << State; };
  }
  void TearDown() override {
    UpdateVars().stopUpdateThread();
    UpdateVars().bInstallUpdates = false;
    UpdateVars().SetUpdateDownloadPath(QString());
    UpdateTest::TearDown();
  }

  // Serves the core until the run it started has been freed.
  void WaitForTheRun() {
    QSignalSpy freed(&Core, &TUpdateAboutCore::RunFreed);
    ASSERT_TRUE(freed.wait(testsupport::kWaitLimitMs));
  }

  // A staged update as an earlier run left it.
  QString Stage() {
    const QString staging = Path("tmp/~kvTemp-Ab3dE6gH.x1Z/");
    EXPECT_TRUE(WriteFile(staging + "kovra", "new main"));
    EXPECT_TRUE(WriteFile(staging + "files_to_update.txt", "kovra,0123"));
    EXPECT_TRUE(
        WriteFile(SettingsFolder() + "settings.dat",
                  QStringLiteral("[settings]\r\nlanguage=1\r\n[update]\r\nupdatefilespath=%1\r\n")
                      .arg(staging)
                      .toUtf8()));
    UpdateOptions.FUpdateFilePath = staging;
    return staging;
  }

  TUpdateAboutCore Core;
  QStringList Messages;
  QList<TUpdateDetailsModel> Shown;
  QList<int> Notices;
  bool Yes = false;
};

TEST_F(UpdateAboutCoreTest, IdleDisplayOffersTheCheck) {
  Core.FormShowCode(true);
  const TUpdateAboutDisplay &display = Core.Display();
  EXPECT_EQ(display.Button2, QStringLiteral("Check for updates"));
  EXPECT_TRUE(display.Button2Visible);
  EXPECT_FALSE(display.KvLabel3Visible);
  EXPECT_FALSE(display.KvLabel4Visible);
  EXPECT_TRUE(display.Label4.isEmpty());
  EXPECT_EQ(display.Label6, QStringLiteral("-"));
  EXPECT_EQ(display.Label20, QStringLiteral("64 bit architecture, Stable"));
  EXPECT_TRUE(Service.Requests().isEmpty());
}

TEST_F(UpdateAboutCoreTest, StagedUpdateIsFoundWithoutARequest) {
  const QString staging = Stage();
  Core.FormShowCode(true);
  EXPECT_EQ(Core.Display().Button2, QStringLiteral("Restart for applying the update"));
  EXPECT_TRUE(Core.Display().KvLabel3Visible);
  EXPECT_TRUE(UpdateVars().bInstallUpdates);
  EXPECT_EQ(UpdateVars().UpdateDownloadPath(), staging);
  EXPECT_TRUE(Service.Requests().isEmpty());

  // Discarding removes the key and the folder and returns to the idle display.
  Core.DiscardClick();
  EXPECT_FALSE(QFileInfo::exists(staging));
  EXPECT_FALSE(TMemIniFile(SettingsFolder() + "settings.dat", true)
                   .ValueExists("update", "updatefilespath"));
  EXPECT_TRUE(UpdateOptions.FUpdateFilePath.isEmpty());
  EXPECT_FALSE(UpdateVars().bInstallUpdates);
  EXPECT_EQ(Core.Display().Button2, QStringLiteral("Check for updates"));
  EXPECT_FALSE(Core.Display().KvLabel3Visible);
}

TEST_F(UpdateAboutCoreTest, UnreachableOrClosedServiceOffersTheRetry) {
  struct Case {
    int Status;
    const char *Answer;
    const char *Text;
  };
  // A network's login page and an empty answer come from no update
  // service: it could not be reached, and it is not being maintained.
  for (const Case &c :
       {Case{502, "0", "Update server could not be found"},
        Case{200, "1", "The server is currently being maintained"},
        Case{200, "<html><body><form action=\"/login\">Sign in</form></body></html>",
             "Update server could not be found"},
        Case{200, "", "Update server could not be found"}}) {
    SCOPED_TRACE(c.Text);
    Service.Answer("check-updates-open", QLatin1String(c.Answer), c.Status);
    Core.FormShowCode(true);
    Core.Button2Click(true);
    WaitForTheRun();
    const TUpdateAboutDisplay &display = Core.Display();
    EXPECT_EQ(display.Label4, QLatin1String(c.Text));
    EXPECT_TRUE(display.Label4Visible);
    EXPECT_TRUE(display.KvLabel4Visible);
    EXPECT_FALSE(display.Button2Visible);
    // The maintained service keeps the rows of the last check, the last
    // installation and the channel.
    EXPECT_EQ(display.InfoLabelsVisible,
              QLatin1String(c.Text) == QLatin1String("The server is currently being maintained"));
  }
}

TEST_F(UpdateAboutCoreTest, UpToDateShowsTheProductAsCurrent) {
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "same"));
  ServeRelease("2026.12.5", {ListLine("kovra-x64", "kovra", "0", "same")});
  Core.FormShowCode(true);
  Core.Button2Click(true);
  WaitForTheRun();
  EXPECT_EQ(Core.Display().Label4, QStringLiteral("Kovra Rizero is up-to-date"));
  EXPECT_FALSE(Core.Display().Button2Visible);
  EXPECT_FALSE(UpdateVars().bUpdating);
}

// The selection window gets the files with their kinds, sizes and states,
// and the versions; a cancel there ends the run with the button back.
TEST_F(UpdateAboutCoreTest, TheSelectionWindowShowsTheOffer) {
  ASSERT_TRUE(WriteFile(ProgramFolder() + "kovra", "old"));
  ServeRelease("2026.12.4", {ListLine("kovra-x64", "kovra", "0", "new main", "s"),
                             ListLine("docs-x64", "docs/readme.txt", "1", "docs", "o")});
  Core.FormShowCode(true);
  Core.Button2Click(true);
  WaitForTheRun();
  ASSERT_EQ(Shown.size(), 1);
  const TUpdateDetailsModel &model = Shown.first();
  ASSERT_EQ(model.Rows.size(), 2);
  EXPECT_EQ(model.Rows[0].Caption, QStringLiteral("kovra"));
  EXPECT_EQ(model.Rows[0].Group, 0);
  // The release is older than the program: no state word, the importance.
  EXPECT_EQ(model.Rows[0].Type, QStringLiteral("Main program (security update)"));
  EXPECT_EQ(model.Rows[1].Type, QStringLiteral("Additional update (missing)"));
  EXPECT_TRUE(model.ProgramUpdates && model.ProgramUpdatesEnabled);
  EXPECT_TRUE(model.AdditionalUpdates && model.AdditionalUpdatesEnabled);
  EXPECT_TRUE(model.ReleaseOlder);
  EXPECT_EQ(model.KvHTMLLabel1, QStringLiteral("Current version: <fc:clRed><b>2026.12.4</b></fc>"));
  EXPECT_EQ(model.KvHTMLLabel2, QStringLiteral("Your version: <b>2026.12.5</b>"));
  EXPECT_TRUE(Core.Display().Button2Visible);
  EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
}

// A silent download of an older release asks first; No downloads nothing.
TEST_F(UpdateAboutCoreTest, SilentDownloadOfAnOlderReleaseAsksFirst) {
  UpdateOptions.FSilentUpdateEnabled = true;
  ServeRelease("2026.12.4", {ListLine("kovra-x64", "kovra", "0", "new main")});
  Core.CheckerRequest(0, false);
  WaitForTheRun();
  EXPECT_TRUE(Shown.isEmpty());
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages.first().contains("newer than the experimental version"));
  EXPECT_FALSE(Service.Requests().join(' ').contains("download-file"));
}

TEST_F(UpdateAboutCoreTest, CheckerRequestsByTag) {
  // Tag 1 only announces the update.
  Core.CheckerRequest(1, false);
  EXPECT_EQ(Notices, QList<int>{0});
  EXPECT_EQ(UpdateVars().updateThread(), nullptr);
  // In silent mode nothing is announced.
  Core.Hooks.SilentMode = [] { return true; };
  Core.CheckerRequest(1, false);
  EXPECT_EQ(Notices, QList<int>{0});
  // Tag 2 starts the update as the button does.
  Service.Answer("check-updates-open", "1");
  Core.CheckerRequest(2, false);
  EXPECT_NE(UpdateVars().updateThread(), nullptr);
  WaitForTheRun();
  EXPECT_EQ(Service.Requests().first(), QStringLiteral("check-updates-open"));
}
