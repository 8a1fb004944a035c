// Command-line switch tests, the default silent-mode test, the start-up texts
// of the five languages, the language choice, the text wrapping of the simple
// dialogue and the version flags.
#include "startup/startup_fixture.h"

#include "shared/windows_version_info.h"
#include "store/program_settings.h"

// Checks the start-up helpers against literal inputs and expected results. The fixture tests feed
// them through Params, Machine, Dialogs and the start-up hooks and read the outcome from
// StartUpState(), which the code under test fills; the plain tests pass everything as arguments.
// Switch lookups come first: they ignore case and surrounding blanks, so " -RunProfile " answers
// to "runprofile", but need the leading dash, so "file.txt" is no switch although it is in the
// list.
TEST_F(StartUpTest, SwitchTests) {
  const QStringList list = {"file.txt", " -RunProfile ", "-ADMIN", "x"};
  EXPECT_TRUE(TStartUpUtils::SwitchPresent("admin", list));
  EXPECT_TRUE(TStartUpUtils::SwitchPresent("runprofile", list));
  EXPECT_FALSE(TStartUpUtils::SwitchPresent("file.txt", list));
  EXPECT_FALSE(TStartUpUtils::SwitchPresent("admin", {}));
  EXPECT_TRUE(TStartUpUtils::AnySwitchPresent({"exit", "admin"}, list));
  EXPECT_FALSE(TStartUpUtils::AnySwitchPresent({"exit", "silent"}, list));
  EXPECT_FALSE(TStartUpUtils::AnySwitchPresent({"exit"}, {}));
  EXPECT_EQ(1, TStartUpUtils::SwitchIndex("runprofile", list));
  // The index counts from 0, so a switch's value is the entry after it: "-ADMIN" is at 2 and its
  // value "x" at 3.
  EXPECT_EQ(QString("x"), list.at(TStartUpUtils::SwitchIndex("admin", list) + 1));
  // Absence is reported as 255, not -1, so an index has to be compared with 255 before it is used
  // to reach into the list.
  EXPECT_EQ(255, TStartUpUtils::SwitchIndex("silent", list));
  EXPECT_EQ(255, TStartUpUtils::SwitchIndex("admin", {}));

  Params = {"  -Admin", "Profile Name "};
  EXPECT_TRUE(TStartUpUtils::HasSwitch("ADMIN"));
  EXPECT_TRUE(TStartUpUtils::HasSwitch(QStringList{"exit", "admin"}));
  EXPECT_FALSE(TStartUpUtils::HasSwitch("profile"));
  // Parameters count from 1 here, unlike the list index above. The text comes back trimmed and in
  // lower case, and a number past the last parameter gives an empty string.
  EXPECT_EQ(QString("-admin"), TStartUpUtils::ParamStrLower(1));
  EXPECT_EQ(QString("profile name"), TStartUpUtils::ParamStrLower(2));
  EXPECT_EQ(QString(), TStartUpUtils::ParamStrLower(3));
}

TEST(StartUpSilentMode, DefaultTestReadsSilentAndSetSilentMode) {
  struct Case {
    const char *Params;
    bool Silent;
  };
  // The test gets the whole command line as one string. "-silent" has to match as a whole, so
  // "-silentx" fails, and "-set" counts only with "silentmode" after it, whether the pair is
  // quoted together or not.
  const Case cases[] = {
      {"-silent", true},
      {"-runprofile \"A B\" -SILENT", true},
      {"-set silentmode", true},
      {"-Set SilentMode -exit", true},
      {"\"-set silentmode\"", true},
      {"-set normalmode", false},
      {"-silentx", false},
      {"silent", false},
      {"-set", false},
      {"", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.Silent, DefaultSilentModeParameters(QString::fromUtf8(c.Params))) << c.Params;
}

TEST_F(StartUpTest, ParametersWithBlanksReachTheSilentTestQuoted) {
  ASSERT_TRUE(QDir().mkpath(UserFolder()));
  QString seen;
  // Returning false means the command line never asks for silence, so the Silent flag checked at
  // the end can only come from the settings file.
  StartUpHooks().SilentModeParameters = [&seen](const QString &P) {
    seen = P;
    return false;
  };
  // Only the parameter that contains a blank gets quotes; without them "My Profile" would read as
  // two parameters.
  Params = {"-runprofile", "My Profile", "-exit"};
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_EQ(QString("-runprofile \"My Profile\" -exit"), seen);
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\nstartinsilentmode=1\r\n"));
  ASSERT_TRUE(ProgramStartUp(Options()));
  EXPECT_TRUE(StartUpState().Silent);
}

TEST(StartUpTexts, EveryLanguageFillsEveryTextVerbatim) {
  // The cast relies on the languages being numbered from 0 without gaps.
  for (int i = 0; i < EnumCount<TLanguageList>(); ++i) {
    const auto s = SharedLanguage::GeneralStringsFor(static_cast<TLanguageList>(i));
    const QStringList all = {s.WindowsVersionUnknown,
                             s.WindowsOlderThanXP,
                             s.ProgramDescriptionShort,
                             s.IgnoreSaveSettings,
                             s.RestartWithAdmin,
                             s.CannotWriteToPath,
                             s.FirstStartMessage,
                             s.ErrorCaption,
                             s.QuestionCaption,
                             s.ButtonYes,
                             s.ButtonNo,
                             s.ButtonClose,
                             s.ButtonCancel,
                             s.ButtonIgnore};
    for (const QString &text : all)
      EXPECT_FALSE(text.isEmpty()) << i;
    // There is a single placeholder and it ends the text, which puts the inserted path on a line
    // of its own.
    EXPECT_EQ(1, s.CannotWriteToPath.count("%s")) << i;
    EXPECT_TRUE(s.CannotWriteToPath.endsWith(":\r\n%s")) << i;
  }
  const auto de = SharedLanguage::GeneralStringsFor(TLanguageList::DE);
  EXPECT_EQ(QString::fromUtf8("Schließen"), de.ButtonClose);
  EXPECT_EQ(QString::fromUtf8("Eine professionelle und vollautomatische Rizero-Lösung"),
            de.ProgramDescriptionShort);
  const auto it = SharedLanguage::GeneralStringsFor(TLanguageList::IT);
  EXPECT_EQ(2, it.WindowsVersionUnknown.count("con almeno Windows XP come sistema operativo"));
  EXPECT_EQ(QString("Cancella"), it.ButtonCancel);
  const auto fr = SharedLanguage::GeneralStringsFor(TLanguageList::FR);
  EXPECT_EQ(QString::fromUtf8("Vous pouvez utiliser ce programme mais aucun changement ne sera "
                              "sauvegardé !"),
            fr.IgnoreSaveSettings);
  const auto ro = SharedLanguage::GeneralStringsFor(TLanguageList::RO);
  EXPECT_EQ(QString::fromUtf8("Anulează"), ro.ButtonCancel);
}

TEST_F(StartUpTest, LanguageOfTextsAndStartUp) {
  struct Case {
    const char *Locale;
    QString Code;
    int Language;
  };
  // A language without texts keeps its own code but falls back to English: "es_ES" gives "es" and
  // 1. An empty or "C" locale gives the code "EN" in capitals.
  const Case cases[] = {{"de_DE", "de", 0}, {"fr", "fr", 2},    {"it_CH", "it", 3},
                        {"ro_RO", "ro", 4}, {"en_US", "en", 1}, {"es_ES", "es", 1},
                        {"", "EN", 1},      {"C", "EN", 1}};
  StartUpState().SettingsFolder = UserFolder();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Locale);
    Machine->Language = QString::fromLatin1(c.Locale);
    EXPECT_EQ(c.Code, TStartUpUtils::GetOSLanguageCode());
    // -1 and 9 are not accepted as languages and fall back to the locale, while 5 is given back
    // unchanged.
    EXPECT_EQ(c.Language, TStartUpUtils::GetStartUpLanguage(-1));
    EXPECT_EQ(c.Language, TStartUpUtils::GetStartUpLanguage(9));
    EXPECT_EQ(5, TStartUpUtils::GetStartUpLanguage(5));
    TStartUpUtils::LoadStartUpStrings();
    EXPECT_EQ(
        SharedLanguage::GeneralStringsFor(static_cast<TLanguageList>(c.Language)).ErrorCaption,
        SharedLanguage::GeneralStrings().ErrorCaption);
  }
  // With "settings.dat" the stored language wins.
  ASSERT_TRUE(WriteFile(UserFolder() + "settings.dat", "[settings]\r\nlanguage=2\r\n"));
  LoadAllSettings();
  // The locale alone would give 0, so the 2 expected below can only come from the stored setting.
  Machine->Language = QStringLiteral("de_DE");
  EXPECT_EQ(2, TStartUpUtils::GetStartUpLanguage(-1));
}

TEST(StartUpWrap, WrapsAtBlanksHyphensAndFullStops) {
  struct Case {
    QString Text;
    int Width;
    QString Wrapped;
  };
  // A blank at the break is dropped, while a hyphen or full stop stays at the line's end and
  // counts towards the width: "one.two." fills exactly 8. A word longer than the width stays
  // whole, and existing breaks are kept.
  const Case cases[] = {
      {"short text", 75, "short text"},
      {"aaa bbb ccc", 7, "aaa bbb\r\nccc"},
      {"aaa-bbb-ccc", 5, "aaa-\r\nbbb-\r\nccc"},
      {"one.two.three", 8, "one.two.\r\nthree"},
      {"it's a 'quoted' text", 9, "it's a\r\n'quoted'\r\ntext"},
      {"keep\r\nbreaks here", 6, "keep\r\nbreaks\r\nhere"},
      {"averyveryverylongword and more", 10, "averyveryverylongword\r\nand more"},
      {"tab\tseparated", 5, "tab\r\nseparated"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.Wrapped, WrapSimpleMessageText(c.Text, c.Width)) << c.Text.toStdString();

  const QString long75 =
      QStringLiteral("This program can not write to the configuration directory: it is a very "
                     "long line that goes on and on, past seventy-five characters.");
  // No width is passed, so this checks the default of 75; splitting removes the break characters
  // before the lines are measured.
  for (const QString &line : WrapSimpleMessageText(long75).split("\r\n"))
    EXPECT_LE(line.size(), 75);
}

TEST_F(StartUpTest, NoInstalledDialogueAnswersNo) {
  {
    // The inner block limits the missing dialogue to this one check. The answer is mrNo even
    // though mbCancel is passed as the last argument.
    const TSlotScope<StartUpDialogs, SetStartUpDialogs> none(nullptr);
    EXPECT_EQ(mrNo, ShowSimpleMessageDialog("t", "c", mtError, mbCancel | mbIgnore, mbCancel));
  }
  // None of these answers is a yes, and each of the three calls below has to turn its own into
  // mrNo, even mrOk.
  for (int answer : {int(mrOk), 3, 99})
    Dialogs.Answers << answer;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(mrNo, ShowSimpleMessageDialog("t", "c", mtError, mbOK, mbOK));
}

TEST_F(StartUpTest, DetectionSetsVersionFlagsAndPassesTheCheck) {
  // Set beforehand so that the check below proves detection clears the flag.
  StartUpState().StopFlag = true;
  TStartUpUtils::DetectWindowsVersion();
  // A reference, so the last StopFlag check sees what RunStartUpChecks leaves behind.
  const TStartUpState &state = StartUpState();
  EXPECT_FALSE(state.StopFlag);
  // Must be an ASSERT, because the next line dereferences the pointer.
  ASSERT_TRUE(state.WindowsVersion);
  EXPECT_FALSE(state.WindowsVersion->WindowsVersionsString().isEmpty());
  EXPECT_TRUE(state.IsNewerThanXP);
  EXPECT_TRUE(state.IsNewerThanVista);
  EXPECT_TRUE(state.IsWindows7OrNewer);
  EXPECT_TRUE(state.IsNewerThanWindows7);
  EXPECT_FALSE(state.IsOlderThanWindows10);
  EXPECT_TRUE(state.IsWindows10);
  TStartUpUtils::RunStartUpChecks();
  EXPECT_FALSE(state.StopFlag);
  EXPECT_TRUE(Dialogs.Errors.isEmpty());
}
