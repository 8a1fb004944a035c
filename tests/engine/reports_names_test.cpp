// The helpers that build texts: report pages and files, unique profile
// names, archive names at a fixed clock, the created-folders notice, and the
// small counting and section helpers.
#include "engine_fixture.h"

#include "engine/run_log.h"
#include "shared/clock.h"
#include "shared/format_presets.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/settings_keys.h"
#include "support/user_profile.h"

#include <QDir>
#include <QFile>

namespace {

// Compares the text helpers' results with exact strings, so a changed blank, line end or fallback
// name shows up as a failure. The fixture fixes what the texts depend on: the ISO date format, a
// clock at 2025-03-04 05:06:07 and a profile "Daily" whose folders lie in the test's own tree.
// Tests call a helper directly or read a saved page back, where an unreadable file counts as empty
// text. Mail options, start-up state and the profile list are shared program state, so set-up and
// the tests put them into a known state first.
QString ReadText(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class TextHelpersTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The mail options are global. The disk report test expects the list of report files to be
    // empty, which holds only from a fresh start.
    EmailNotificationOptions = DefaultOptionRecords().Mail;
    TFormatSettingsUtilsShared::SetFormatSettings(dtfISO);
    CreateProfileLists();
    profile_.SetProfileName("Daily");
    profile_.SetSourceDirectory(tree_.folder("data/Photos") + "/");
    profile_.SetDestinationDirectory(tree_.folder("backup") + "/");
  }
  // Runs in the reverse order of the set-up: the profile list goes before the base fixture is
  // taken down.
  void TearDown() override {
    DestroyProfileLists();
    EngineTest::TearDown();
  }
  // The list takes over the new profile. Its name then counts as taken for GetUniqueProfileName.
  void AddProfile(const QString &Name) {
    auto p = testsupport::NewUserProfile();
    p->SetProfileName(Name);
    ProfileList().Add(std::move(p));
  }

  testsupport::TUserProfile profile_;
  // Month, day and the time parts have one digit, so expected texts such as "2025-03" and "05-06"
  // also prove the leading zeros.
  Clock::ScopedFixedTime clock_{QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))};

private:
  // Constructed with the fixture, before SetUp overwrites the options, so it holds the values from
  // before the test.
  const TRestoreScope<TEmailNotificationOptions> savedMail_{EmailNotificationOptions};
};

} // namespace

TEST_F(TextHelpersTest, MailReportGoesToTheSettingsFolderAndIsListed) {
  // An entry already in the list shows that the new file is appended after a comma and does not
  // replace it.
  EmailNotificationOptions.FEmailReportFilePath = "/earlier/report.html";
  // The counts -3 and -1 must appear as 0 on the page, and "|Daily,Weekly" loses its bar and gains
  // a blank after the comma.
  EXPECT_TRUE(
      TGenFunctions::SaveProfileReport(profile_, "<p>log</p>", -3, -1, "|Daily,Weekly", true));
  const QString path = settings() + "Profile log for Daily.html";
  EXPECT_EQ(EmailNotificationOptions.FEmailReportFilePath, "/earlier/report.html," + path);
  const QString page = ReadText(path);
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\""));
  EXPECT_TRUE(page.contains("<title>Report of 2025-03-04 05:06:07 from Kovra Rizero</title>"));
  EXPECT_TRUE(page.contains("  Processed data: <b>0</b><br />\r\n  Errors: <b>0</b><br />"));
  EXPECT_TRUE(page.contains(" <h5>Profile log for <i>Daily, Weekly</i></h5>"));
  EXPECT_TRUE(page.endsWith("<p>log</p>\r\n </small>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(TextHelpersTest, DiskReportExpandsTokensAndKeepsTheListAsGiven) {
  // The folder "reports/2025-03" does not exist yet, so saving has to create it from the expanded
  // path.
  profile_.SaveReportToDiskPath = tree_.path("reports/{yyyy}-{mm}/{profilename}.html");
  EXPECT_TRUE(TGenFunctions::SaveProfileReport(profile_, "", 2, 1, "|Daily", false));
  const QString page = ReadText(tree_.path("reports/2025-03/Daily.html"));
  // Unlike the mail report, the disk report keeps the leading bar. An empty log is replaced by a
  // notice.
  EXPECT_TRUE(page.contains("<i>|Daily</i>"));
  EXPECT_TRUE(page.contains(" Logging is not activated"));
  EXPECT_TRUE(EmailNotificationOptions.FEmailReportFilePath.isEmpty());

  // No folder can be made below /proc, not even by root, so this save fails under any user.
  profile_.SaveReportToDiskPath = "/proc/no/such/place/r.html";
  EXPECT_FALSE(TGenFunctions::SaveProfileReport(profile_, "", 0, 0, "", false));
  EXPECT_TRUE(ReadText(settings() + "logs/system/system.log")
                  .contains("Profile report could not be saved for profile \"Daily\""));
}

TEST_F(TextHelpersTest, PlainTextPage) {
  EXPECT_EQ(TLogFunctions::BuildLogPage(" x ", "a,b", true, false, "T", 1, 2),
            "T\r\n\r\nSummary\r\n\r\nProcessed data: 1\r\nErrors: 2\r\n\r\n\r\nProfile log for "
            "a, b\r\n\r\nx");
}

TEST_F(TextHelpersTest, UniqueProfileNames) {
  // The number is added although no profile is called "Rizero": the helper names a copy, not a
  // free original.
  EXPECT_EQ(TGenFunctions::GetUniqueProfileName("Rizero"), "Rizero (copy 1)");
  AddProfile("Rizero (copy 1)");
  EXPECT_EQ(TGenFunctions::GetUniqueProfileName("Rizero"), "Rizero (copy 2)");
  // An existing suffix is replaced, not extended, so the result is never "Rizero (copy 1) (copy
  // 1)".
  EXPECT_EQ(TGenFunctions::GetUniqueProfileName("Rizero (copy 1)"), "Rizero (copy 2)");
  // A two-digit copy number counts again from its first digit.
  EXPECT_EQ(TGenFunctions::GetUniqueProfileName("Rizero (copy 12)"), "Rizero (copy 2)");

  // The name fills the limit of 64 by itself. The ending "... (copy 1)" takes 12 characters, which
  // leaves at most 52 of the name.
  const QString longName(64, QLatin1Char('n'));
  const QString unique = TGenFunctions::GetUniqueProfileName(longName);
  EXPECT_LE(unique.size(), 64);
  EXPECT_TRUE(unique.endsWith("... (copy 1)")) << unique.toStdString();
  EXPECT_TRUE(unique.startsWith("nnnn"));
}

TEST_F(TextHelpersTest, ArchiveNamesOfTheThreeTypes) {
  EXPECT_EQ(TGenFunctions::BuildArchiveFileName(&profile_, 0, "", "zip", ""), "Photos.zip");
  // Type 1 is built from the date and time. The colon of 05:06 cannot stay in a file name and
  // becomes a dash.
  const QString byDate = TGenFunctions::BuildArchiveFileName(&profile_, 1, "", "7z", "");
  EXPECT_FALSE(byDate.contains(':'));
  EXPECT_FALSE(byDate.contains('/'));
  EXPECT_TRUE(byDate.endsWith(".7z"));
  EXPECT_TRUE(byDate.contains("05-06")) << byDate.toStdString();
  EXPECT_EQ(
      TGenFunctions::BuildArchiveFileName(&profile_, 2, "{yyyy}{mm}{dd}-{profilename}", "7z", ""),
      "20250304-Daily.7z");
  // An empty pattern falls back to the source folder's name, as type 0 does.
  EXPECT_EQ(TGenFunctions::BuildArchiveFileName(&profile_, 2, "", "7z", ""), "Photos.7z");
  // The leading blanks go, the characters ":", "*" and "?" each become a dash, and {dd} gives 04.
  EXPECT_EQ(TGenFunctions::BuildArchiveFileName(&profile_, 2, "  a:b*c?{dd}", "zip", ""),
            "a-b-c-04.zip");

  // The root has no folder name to use, so the profile's name steps in.
  testsupport::TUserProfile atRoot;
  atRoot.SetProfileName("Root copy");
  atRoot.SetSourceDirectory("/");
  EXPECT_EQ(TGenFunctions::BuildArchiveFileName(&atRoot, 0, "", "zip", ""), "Root copy.zip");
  EXPECT_EQ(TGenFunctions::BuildArchiveFileName(nullptr, 0, "", "zip", ""),
            "Example profile name.zip");
  // Without a profile, the last argument takes the place of the example name, even for a type
  // number outside 0 to 2.
  EXPECT_EQ(TGenFunctions::BuildArchiveFileName(nullptr, 9, "", "zip", "Mine"), "Mine.zip");
}

TEST_F(TextHelpersTest, MissingProfileFoldersAreCreated) {
  const QString source = tree_.path("new/source/");
  TGenFunctions::CreateProfileDirectories(source, tree_.path("backup/"), false);
  EXPECT_TRUE(QDir(source).exists());
  // Empty paths have nothing to create; the call just has to return.
  TGenFunctions::CreateProfileDirectories("", "", true);
}

TEST_F(TextHelpersTest, CaptionSuffixNamesTheModesInForce) {
  StartUpState().Portable = false;
  EXPECT_EQ(TGenFunctions::ProgramCaptionSuffix(false), "");
  EXPECT_EQ(TGenFunctions::ProgramTitle(false), "Kovra Rizero");
  StartUpState().Portable = true;
  {
    // Debug logs are on only inside this block, so the suffix checked after it names portable mode
    // alone.
    const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debugOn(true);
    EXPECT_EQ(TGenFunctions::ProgramTitle(true),
              "Kovra Rizero (Portable mode, Silent mode, debug logs)");
  }
  EXPECT_EQ(TGenFunctions::ProgramCaptionSuffix(false), " (Portable mode)");
  // The caption names what a click would do, not the present state.
  EXPECT_EQ(TGenFunctions::SilentModeCaption(true), "Deactivate Silent Mode");
  EXPECT_EQ(TGenFunctions::SilentModeCaption(false), "Activate Silent Mode");
}
