// Loading, saving and creating "settings.dat" against real files in a
// temporary settings folder.
#include "settings_fixture.h"

#include "platform/atomic_file.h"
#include "platform/test_seams.h"
#include "shared/ini_file.h"
#include "shared/iso8601.h"
#include "shared/scrambler.h"
#include "store/autostart.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/program_setting_keys.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {

// Writes raw settings text, loads it into the global option records and checks either the records
// or the file that a save leaves behind. The records outlive a load, so a test that wants to see
// what the file alone gives puts DefaultOptionRecords back first. Processor count, word size and
// system language come from the fixture's machine_ and must be set before the load that uses them.
// A save merges into the file as it is at that moment: it writes the program's own keys and leaves
// foreign ones in place. The mail report keys take values from the records only through
// SaveMailReportKeys.
struct KeyCase {
  const char *Line; // a [settings] line; nullptr = key missing
  // A function instead of a value, because the field has to be read after the case's own load.
  std::function<int()> Field;
  int Expected;
  const char *Name;
};

// Turns a flag into a number, so that switches fit the same int column as the other cases.
int I(bool Value) {
  return Value ? 1 : 0;
}

} // namespace

TEST_F(SettingsTest, KeysWithMissingBadAndOutOfRangeValues) {
  // Both machine values show up in the table for missing keys: 8 as the thread count and German as
  // the language.
  machine_->Processors = 8;
  machine_->Language = "de_DE";
  // Bad values are handled in two ways. The group width and height are pulled to the nearest
  // limit, so 20 becomes 40 and 500 becomes 300. Other numbers fall back to a fixed value, so a
  // start delay of 1441 becomes 0 and a countdown of -1 becomes 30. A missing key need not read
  // like a bad one: without mtmaxthreadnr the processor count 8 is used, while 26 gives 1. Keep
  // such pairs together when changing a default.
  const KeyCase cases[] = {
      {nullptr, [] { return int(GeneralOptions.FLanguage); }, int(TLanguageList::DE), "lang -1 de"},
      {"language=256", [] { return int(GeneralOptions.FLanguage); }, 0, "lang 256"},
      {"language=5", [] { return int(GeneralOptions.FLanguage); }, 1, "lang 5"},
      {"language=abc", [] { return int(GeneralOptions.FLanguage); }, 0, "lang text"},
      {nullptr, [] { return GeneralOptions.FLogsSaveTime; }, 7, "logs missing"},
      {"savelogsfordays=-2", [] { return GeneralOptions.FLogsSaveTime; }, 7, "logs neg"},
      {"savelogsfordays=0", [] { return GeneralOptions.FLogsSaveTime; }, 0, "logs 0"},
      {"eventloggingtype=elNoSuch", [] { return int(GeneralOptions.FLogType); }, elLogEverything,
       "logtype bad"},
      {"eventloggingtype=ELLOGNOTHING", [] { return int(GeneralOptions.FLogType); }, elLogNothing,
       "logtype case"},
      {nullptr, [] { return I(GeneralOptions.FIgnoreNewDrives); }, 1, "newdrives"},
      {"confirmexit=x", [] { return I(ProgramOptions.FConfirmExit); }, 1, "bool text"},
      {"confirmexit=0", [] { return I(ProgramOptions.FConfirmExit); }, 0, "bool 0"},
      {"hidesysicon=7", [] { return I(ProgramOptions.FHideSysIcon); }, 1, "bool 7"},
      {"delayprogramstart=1441", [] { return ProgramOptions.FDelayProgramStart; }, 0, "delay"},
      {"waitafterstart=-1", [] { return ProgramOptions.FWaitAfterStart; }, 0, "wait"},
      {"msgboxcountdown=-1", [] { return ProgramOptions.FMsgBoxCountdown; }, 30, "countdown"},
      {"profilegroupwidth=20", [] { return ProfileListOptions.FProfileGroupWidth; }, 40, "w20"},
      {"profilegroupwidth=500", [] { return ProfileListOptions.FProfileGroupWidth; }, 300, "w500"},
      {nullptr, [] { return ProfileListOptions.FProfileGroupWidth; }, 130, "w missing"},
      {"profilegroupheight=5", [] { return ProfileListOptions.FProfileGroupHeight; }, 30, "h"},
      {"profilegroupheight=101", [] { return ProfileListOptions.FProfileGroupHeight; }, 100, "h"},
      {"profilegroupspacebetweentabs=-5",
       [] { return ProfileListOptions.FProfileGroupSpaceBetweenTabs; }, -1, "space"},
      {"iconset=tiltNone", [] { return int(ThemeOptions.FIconSet); }, tiltColor, "icon none"},
      {"iconset=bogus", [] { return int(ThemeOptions.FIconSet); }, tiltColor, "icon bad"},
      {"iconset=tiltVanuRed", [] { return int(ThemeOptions.FIconSet); }, tiltVanuRed, "icon"},
      {"mtmaxthreadnr=0", [] { return PerformanceOptions.FMaxThreadNumber; }, 1, "mt 0"},
      {"mtmaxthreadnr=26", [] { return PerformanceOptions.FMaxThreadNumber; }, 1, "mt 26"},
      {"mtmaxthreadnr=25", [] { return PerformanceOptions.FMaxThreadNumber; }, 25, "mt 25"},
      {nullptr, [] { return PerformanceOptions.FMaxThreadNumber; }, 8, "mt missing"},
      {"mtmincopyvolume=0", [] { return PerformanceOptions.FMinCopyVolume; }, 250, "vol"},
      {"usemultithreading=1", [] { return I(PerformanceOptions.FUseMultithreading); }, 1, "mt"},
      {"tempdir=tdtProgramFolder", [] { return int(FileProcessingOptions.FTempDir); },
       tdtProgramFolder, "tempdir"},
      {"tempdir=nowhere", [] { return int(FileProcessingOptions.FTempDir); }, tdtWinTemp, "td"},
      {"progresstype=1", [] { return int(FileProcessingOptions.FProgressType); },
       ptProgressInProfileList, "progress ordinal text"},
      {"formatsettingsdefault=dtfUS", [] { return int(DateTimeOptions.FFormatSettingsDefault); },
       dtfUS, "format"},
      {nullptr, [] { return int(DateTimeOptions.FFormatSettingsDefault); }, dtfWindows, "fmt"},
      {nullptr, [] { return int(TimeShiftOptions.FTimeZoneCorrectionComparisonMode); }, tzcmEqual,
       "tzcm"},
      {"autoupdatercheckinterval=-1", [] { return UpdateOptions.FAutoUpdaterCheckInterval; }, 7,
       "interval"},
      {"architecture=7", [] { return UpdateOptions.FAppArchitectureIndex; }, 0, "arch 7"},
      {nullptr, [] { return UpdateOptions.FAppArchitectureIndex; }, 1, "arch missing"},
      {"updatechannel=ucPreview", [] { return int(UpdateOptions.FAppUpdateChannel); }, ucPreview,
       "channel"},
      {"updatechannel=ucBeta", [] { return int(UpdateOptions.FAppUpdateChannel); }, ucStable,
       "channel bad"},
      {"profilelistview=2", [] { return int(GUIOptions.FProfileListViewType); }, lvDetails,
       "view 2"},
      {"profilelistview=0", [] { return int(GUIOptions.FProfileListViewType); }, lvListWithDetails,
       "view 0"},
      {"searchoptions=256", [] { return int(GUIOptions.FSearchOptions); }, 0, "search"},
      {"searchoptions=3", [] { return int(GUIOptions.FSearchOptions); }, 3, "search 3"},
      {"toolbarposition=tbpNowhere", [] { return int(GUIOptions.FToolBarPosition); }, tbpLeft,
       "toolbar"},
      {"profilegroupposition=pgpBottom", [] { return int(GUIOptions.FProfileGroupPosition); },
       pgpBottom, "grouppos"},
      {"profileitemheight=5", [] { return DifferentOptions.FProfileItemHeight; }, 5, "height"},
      {"startminimized=1", [] { return I(ProgramOptions.FStartMinimised); }, 0, "old spelling"},
      {"logshowonlyerrors=1", [] { return I(LogViewOptions.FLogShowOnlyErrors); }, 1, "log"},
  };
  for (const KeyCase &c : cases) {
    // Each case starts from fresh records, otherwise a field the loader left alone would still
    // hold the previous case's value.
    OptionRecords = DefaultOptionRecords();
    // A null line gives an empty text, which is how the missing-key cases are loaded.
    LoadSettingsLines(c.Line ? QByteArray(c.Line) + "\r\n" : QByteArray());
    EXPECT_EQ(c.Field(), c.Expected) << c.Name;
  }
}

TEST_F(SettingsTest, MachineDependentReads) {
  machine_->Processors = 1;
  LoadSettingsLines("usemultithreading=1\r\n");
  // With one processor multithreading stays off, whatever the file asks for.
  EXPECT_FALSE(PerformanceOptions.FUseMultithreading);
  ASSERT_TRUE(SaveProgramSettings());
  TMemIniFile saved(SettingsFilePath(), true);
  // The save writes the value as corrected by the load, so the 1 in the file has become 0.
  EXPECT_EQ(saved.ReadString("settings", "usemultithreading", "?"), "0");

  machine_->Processors = 32;
  LoadSettingsLines("");
  // Beyond the upper limit of 25 the processor count is not cut to 25 but gives 1, the same as an
  // out-of-range number in the file.
  EXPECT_EQ(PerformanceOptions.FMaxThreadNumber, 1);

  // A processor count of 0 must not end up as a thread count of 0.
  machine_->Processors = 0;
  LoadSettingsLines("usemultithreading=1\r\n");
  EXPECT_FALSE(PerformanceOptions.FUseMultithreading);
  EXPECT_EQ(PerformanceOptions.FMaxThreadNumber, 1);

  machine_->Is64Bit = false;
  LoadSettingsLines("architecture=1\r\n");
  EXPECT_EQ(UpdateOptions.FAppArchitecture, "x86");
  // On a 32-bit machine the stored index 1 is overruled, and the name and the index change
  // together.
  EXPECT_EQ(UpdateOptions.FAppArchitectureIndex, 0);
}

TEST_F(SettingsTest, NextUpdateCheck) {
  // Taken once and compared exactly below, so the test depends on the clock standing still while
  // it runs.
  const TDateTime now = Clock::Now();
  LoadSettingsLines("autoupdaterenabled=1\r\nautoupdaternextcheck=2030-01-02T03:04:05.000Z\r\n");
  EXPECT_GT(UpdateOptions.FAutoUpdaterNextCheck, now);
  LoadSettingsLines("autoupdaterenabled=1\r\nautoupdaternextcheck=2020-01-02T03:04:05.000Z\r\n");
  // A date already past is moved up to the present, so the check is due now.
  EXPECT_DOUBLE_EQ(UpdateOptions.FAutoUpdaterNextCheck, now);
  LoadSettingsLines("autoupdaterenabled=1\r\n");
  EXPECT_DOUBLE_EQ(UpdateOptions.FAutoUpdaterNextCheck, now);
  LoadSettingsLines("autoupdaterenabled=0\r\nautoupdaternextcheck=2030-01-02T03:04:05.000Z\r\n");
  // With the updater switched off even a future date is dropped in favour of the present time.
  EXPECT_DOUBLE_EQ(UpdateOptions.FAutoUpdaterNextCheck, now);
}

TEST_F(SettingsTest, GroupsListsAndSubtitles) {
  // Holds an empty and a repeated group, a subtitle for a group that is not listed, and a
  // selection with a word and an empty last part.
  WriteSettings("[settings]\r\nprofilegroups=Work|Home||Work|Ünïcode\r\n"
                "lastselectedprofiles=3|x|7|\r\nignoredrives=/media/a|/media/b\r\n"
                "[profilegroupsubs]\r\nWork=daily\r\nGone=old\r\n");
  LoadAllSettings();
  // The first mention of a group decides its place; the empty name and the second "Work" are
  // dropped.
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"Work", "Home", "Ünïcode"}));
  EXPECT_EQ(GUIOptions.FProfileGroupData.value("Work"), "daily");
  EXPECT_EQ(GUIOptions.FProfileGroupData.value("Home"), "");
  // Subtitles are taken over for listed groups, so one left from a deleted group does not come
  // back.
  EXPECT_FALSE(GUIOptions.FProfileGroupData.contains("Gone"));
  EXPECT_EQ(GUIOptions.FProfilesSected, QList<int>({3, 7}));
  EXPECT_EQ(GeneralOptions.FDrivesToIgnore, QStringList({"/media/a", "/media/b"}));
}

// Group names longer than a group name may be: the list and the profiles
// read them cut alike (first 100 characters, trimmed), so every profile of a
// cut group is still in it, whatever the case it was stored in; the subtitle
// stored under the full name follows, and the next save stores cut names.
TEST_F(SettingsTest, LongGroupNamesAreCutAlikeInTheListAndTheProfiles) {
  // 120 characters, of which the first 100 are the 60 a's and 40 of the b's.
  const QString longName = QString(60, 'a') + QString(60, 'b');
  const QString cutLong = QString(60, 'a') + QString(40, 'b');
  // Its 100th character is a blank: the cut name ends before it.
  const QString blankAt100 = QString(99, 'c') + QStringLiteral(" tail");
  // Sits exactly on the limit and must come through whole.
  const QString exactly100 = QString(100, 'd');
  // Belongs to no listed group, which shows that the profiles cut the name themselves instead of
  // looking it up in the list.
  const QString unlisted = QString(130, 'e');
  WriteSettings(QStringLiteral("[settings]\r\nprofilegroups=%1|%2|%3|Short\r\n"
                               "[profilegroupsubs]\r\n%1=nightly\r\nShort=kept\r\n")
                    .arg(longName, blankAt100, exactly100)
                    .toUtf8());
  QFile profiles(Path("settings/profiles.dat"));
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  // The GUID is completed by the second argument, so the six profiles differ in its last digit.
  const QString section = QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F%2}\r\n"
                                         "group=%3\r\n");
  profiles.write((section.arg("One", "1", longName) + section.arg("Two", "2", longName.toUpper()) +
                  section.arg("Three", "3", blankAt100) + section.arg("Four", "4", exactly100) +
                  section.arg("Five", "5", unlisted) + section.arg("Six", "6", "Short"))
                     .toUtf8());
  profiles.close();

  LoadAllSettings();
  EXPECT_EQ(GUIOptions.FProfileGroups,
            QStringList({cutLong, QString(99, 'c'), exactly100, QStringLiteral("Short")}));
  EXPECT_EQ(GUIOptions.FProfileGroupData.value(cutLong), "nightly");
  EXPECT_EQ(GUIOptions.FProfileGroupData.value("Short"), "kept");
  EXPECT_FALSE(GUIOptions.FProfileGroupData.contains(longName));

  // Empties the lists first, so the profiles found below are those just read from the file.
  DestroyProfileLists();
  TProfileUtilsLoad::LoadAllProfiles();
  const struct {
    const char *Profile;
    QString Group;
  } groups[] = {
      {"One", cutLong},     {"Two", cutLong.toUpper()},  {"Three", QString(99, 'c')},
      {"Four", exactly100}, {"Five", QString(100, 'e')}, {"Six", QStringLiteral("Short")}};
  for (const auto &g : groups) {
    const TProfileData *p = ProfileList().FindProfile(QLatin1String(g.Profile));
    ASSERT_NE(p, nullptr) << g.Profile;
    EXPECT_EQ(p->Group, g.Group) << g.Profile;
  }
  DestroyProfileLists();

  ASSERT_TRUE(TSettingsSave::GUISettings());
  TMemIniFile saved(SettingsFilePath(), true);
  EXPECT_EQ(saved.ReadString("settings", "profilegroups", ""),
            QStringList({cutLong, QString(99, 'c'), exactly100, "Short"}).join('|'));
  EXPECT_EQ(saved.ReadString("profilegroupsubs", cutLong, ""), "nightly");
  // Writing the cut name is not enough: the entry under the full name has to go too, or the file
  // would hold two subtitles for one group.
  EXPECT_FALSE(saved.ValueExists("profilegroupsubs", longName));
}

TEST_F(SettingsTest, MissingFileIsCreatedAndTheFirstSaveWritesEveryKey) {
  ASSERT_TRUE(CreateSettingsFileIfMissing());
  EXPECT_EQ(ReadSettings(), QByteArray("[settings]\r\n"));
  // Qt keeps each class of users in its own hex digit; this mask covers group and others, so the
  // file must be closed to both.
  EXPECT_EQ(QFileInfo(SettingsFilePath()).permissions() & 0x0077, 0) << "not private";
  LoadAllSettings();
  // A new file has no shutdown mark, so the first start counts as one that did not follow a clean
  // end.
  EXPECT_FALSE(DifferentOptions.FCorrectShutdown);
  EXPECT_EQ(ReadSettings(), QByteArray("[settings]\r\n")) << "load must not change it";
  ASSERT_TRUE(SaveProgramSettings());

  TMemIniFile saved(SettingsFilePath(), true);
  // Compares lists, so the order of the keys is checked along with their names.
  EXPECT_EQ(saved.ReadSection("settings"), testsupport::ProgramSettingKeyNames("settings"));
  EXPECT_EQ(saved.ReadSection("update"), testsupport::ProgramSettingKeyNames("update"));
  // The report keys are the file's layout too: a new file holds none, so
  // they are written as a missing key reads, empty and 0.
  EXPECT_EQ(saved.ReadSection("mail"), testsupport::ProgramSettingKeyNames("mail"));
  EXPECT_EQ(saved.ReadString("mail", "emailreportprofilelist", "?"), "");
  EXPECT_EQ(saved.ReadString("mail", "emailreportfilepath", "?"), "");
  EXPECT_EQ(saved.ReadString("mail", "emailreportcopycount", "?"), "0");
  EXPECT_EQ(saved.ReadString("mail", "emailreportcopyingerrors", "?"), "0");
  EXPECT_EQ(saved.ReadSection("messagedialogstates").size(), 6);
  // Each program settings save sets the mark that the next load reads and takes out again.
  EXPECT_EQ(saved.ReadString("settings", "correctshutdown", ""), "1");
  EXPECT_EQ(saved.ReadString("settings", "iconset", ""), "tiltColor");
  EXPECT_EQ(saved.ReadString("settings", "language", ""), "1");
  EXPECT_EQ(saved.ReadString("settings", "mtmaxthreadnr", ""), "8");
  EXPECT_EQ(saved.ReadString("settings", "archivcompressetmpfile", "?"), "");
  EXPECT_EQ(saved.ReadString("messagedialogstates", "showcrasheddlg", ""), "1");

  // Called on the spot. A log that cannot be opened gives empty text, and the check below then
  // fails.
  const QByteArray log = [&] {
    QFile file(Path("settings/logs/system/system.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  EXPECT_TRUE(log.contains("Program settings saved in ")) << log.toStdString();
}

TEST_F(SettingsTest, LoadedValuesSurviveASaveAndReload) {
  // Mixes good values with two the loader corrects, a width above the limit and an icon set that
  // is not accepted, to show that the corrected ones are what gets stored.
  LoadSettingsLines("language=3\r\nprofilegroupwidth=500\r\ntempdir=tdtProgramFolder\r\n"
                    "waitafterstart=15\r\niconset=tiltNone\r\n");
  ASSERT_TRUE(SaveProgramSettings());
  TMemIniFile saved(SettingsFilePath(), true);
  EXPECT_EQ(saved.ReadString("settings", "profilegroupwidth", ""), "300");
  EXPECT_EQ(saved.ReadString("settings", "iconset", ""), "tiltColor");
  // Without this reset the checks below would pass even if the reload did nothing.
  OptionRecords = DefaultOptionRecords();
  LoadAllSettings();
  EXPECT_EQ(GeneralOptions.FLanguage, TLanguageList::IT);
  EXPECT_EQ(FileProcessingOptions.FTempDir, tdtProgramFolder);
  // Reads the copy of the wait time, not the field itself, so the load has to fill both.
  EXPECT_EQ(ProgramOptions.FWaitAfterStartCopy, 15);
}

TEST_F(SettingsTest, CorrectShutdownIsReadAndDeleted) {
  WriteSettings("[settings]\r\nlanguage=1\r\ncorrectshutdown=1\r\n[mail]\r\nnotsmtp=x\r\n");
  LoadAllSettings();
  EXPECT_TRUE(DifferentOptions.FCorrectShutdown);
  // Read straight after the load, with no save in between: the load itself removes the mark from
  // the file.
  const QByteArray after = ReadSettings();
  EXPECT_FALSE(after.contains("correctshutdown")) << after.toStdString();
  EXPECT_TRUE(after.contains("[settings]\r\nlanguage=1\r\n"));
  EXPECT_TRUE(after.contains("[mail]\r\nnotsmtp=x\r\n"));
  LoadAllSettings();
  // This is how an unclean end is noticed: the first load used up the mark, and without a save
  // there is none for the second.
  EXPECT_FALSE(DifferentOptions.FCorrectShutdown) << "a second start without a save";
}

TEST_F(SettingsTest, SaveKeepsForeignSectionsAndKeysByteForByte) {
  // Lines as the programs write them (the store itself drops comments and
  // trims blanks around names and values).
  const QByteArray foreignHead = "[settings]\r\nlanguage=0\r\nmyownkey=keep me\r\n";
  // Mixes keys that no test record owns with some the program does read, such as the folder for
  // updates; both kinds have to keep their exact text.
  const QByteArray foreignTail =
      "[mail]\r\nnotsmtp=SCRAMBLEDxyz==\r\nnotport=587\r\nnotpassword=AbC/+d\r\n"
      "[update]\r\nupdatefilespath=/home/u/staging\r\nupdateurl=http://127.0.0.1:9/\r\n"
      "[unknownsection]\r\nstrange=value with = sign|and|bars\r\n";
  WriteSettings(foreignHead + foreignTail);
  LoadAllSettings();
  // Another program writes between the load and the save.
  {
    // This change is newer than the loaded records. It survives only if the save starts from the
    // file as it stands now, not from a picture kept since the load.
    TMemIniFile other(SettingsFilePath());
    other.WriteString("mail", "notemail", "late@example.org");
  }
  ASSERT_TRUE(SaveProgramSettings());
  const QByteArray after = ReadSettings();
  // The file began without a byte order mark and gets one in the save, while the keys already
  // there keep their order and place.
  EXPECT_TRUE(after.startsWith("\xEF\xBB\xBF[settings]\r\nlanguage=0\r\nmyownkey=keep me\r\n"))
      << after.toStdString();
  EXPECT_TRUE(after.contains("notsmtp=SCRAMBLEDxyz==\r\nnotport=587\r\nnotpassword=AbC/+d\r\n"));
  EXPECT_TRUE(after.contains("notemail=late@example.org\r\n"));
  EXPECT_TRUE(after.contains("[update]\r\nupdatefilespath=/home/u/staging\r\n"
                             "updateurl=http://127.0.0.1:9/\r\n"));
  EXPECT_TRUE(after.contains("[unknownsection]\r\nstrange=value with = sign|and|bars\r\n"));
  EXPECT_EQ(UpdateOptions.FUpdateFilePath, "/home/u/staging");
}

TEST_F(SettingsTest, NoSaveWhileStartingOrReadOnly) {
  WriteSettings("[settings]\r\ncorrectshutdown=1\r\n");
  // During start-up the records may not be filled yet, and a save would put their defaults over
  // the user's values.
  StartUpPhase = true;
  EXPECT_FALSE(SaveProgramSettings());
  EXPECT_FALSE(TSettingsSave::GUISettings());
  StartUpPhase = false;
  StartUpState().ReadOnlyMode = true;
  ProgramOptions.FStartWithWindows = true;
  LoadAllSettings();
  // In read-only mode the mark is still read, but the load does not remove it; the comparison of
  // the whole file below depends on that.
  EXPECT_TRUE(DifferentOptions.FCorrectShutdown);
  EXPECT_FALSE(SaveProgramSettings());
  EXPECT_FALSE(TSettingsSave::GUISettings());
  EXPECT_EQ(ReadSettings(), QByteArray("[settings]\r\ncorrectshutdown=1\r\n"));
  EXPECT_FALSE(QFileInfo::exists(TAutostart::EntryFileName()));
  QFile::remove(SettingsFilePath());
  // The file is deleted first, so a false answer here comes from the mode and not from a file that
  // already exists.
  EXPECT_FALSE(CreateSettingsFileIfMissing());
  EXPECT_FALSE(QFileInfo::exists(SettingsFilePath()));
}

TEST_F(SettingsTest, AnsiFileWithNonLatinTextIsSavedAsUtf8) {
  // The single byte E9 is no valid UTF-8 and there is no byte order mark, so the file is read in a
  // Western code page, where it is é.
  WriteSettings("[settings]\r\nprofilegroups=Caf\xE9\r\n");
  LoadAllSettings();
  ASSERT_EQ(GUIOptions.FProfileGroups, QStringList({QString::fromUtf8("Café")}));
  // The Cyrillic name has no place in that code page; writing it back in the old encoding would
  // lose it.
  GUIOptions.ProfileGroupAddItem(QString::fromUtf8("Работа"));
  ASSERT_TRUE(TSettingsSave::GUISettings());
  const QByteArray after = ReadSettings();
  // The mark at the start is what lets the next load tell the new encoding from the old one.
  EXPECT_TRUE(after.startsWith("\xEF\xBB\xBF"));
  OptionRecords = DefaultOptionRecords();
  LoadAllSettings();
  EXPECT_EQ(GUIOptions.FProfileGroups,
            QStringList({QString::fromUtf8("Café"), QString::fromUtf8("Работа")}));
}

TEST_F(SettingsTest, ExtraSettingsUpdateUrlDigestsAndScramblerKey) {
  const QString digest(64, QLatin1Char('a'));
  // The digest is given in upper case next to one that is too short. The first is taken over in
  // lower case and the second dropped.
  WriteSettings("[settings]\r\nscramblerkey=ABCDEFGHIJKLMNOPQRS\r\naccepted7zdigests=" +
                digest.toUpper().toLatin1() +
                "|short\r\n[update]\r\nupdateurl=http://10.0.0.1/\r\n");
  LoadAllSettings();
  EXPECT_EQ(ScramblerKey(), "ABCDEFGHIJKLMNOPQRS");
  // The address of another machine is not accepted and the default takes its place, while the
  // loopback address further down is kept.
  EXPECT_EQ(UpdateOptions.FUpdateUrl, DefaultUpdateUrl());
  EXPECT_EQ(DifferentOptions.FExtra7zLibraryDigests, QStringList({digest}));
  EXPECT_TRUE(Accepted7zLibraryDigestsWithSettings().contains(digest));
  // One more than the built-in list, as the settings add to it and do not replace it.
  EXPECT_EQ(Accepted7zLibraryDigestsWithSettings().size(),
            DiffVariables::Accepted7zLibraryDigests().size() + 1);

  LoadSettingsLines("");
  // The key from the earlier load must not linger: a file without one brings the default back.
  EXPECT_EQ(ScramblerKey(), DefaultScramblerKey());
  WriteSettings("[update]\r\nupdateurl=http://127.0.0.1:8123/svc/\r\n");
  LoadAllSettings();
  EXPECT_EQ(UpdateOptions.FUpdateUrl, "http://127.0.0.1:8123/svc/");
  ASSERT_TRUE(SaveProgramSettings());
  TMemIniFile saved(SettingsFilePath(), true);
  // Both keys are read when present but are not among those a save writes, so they have to be
  // entered in the file by hand.
  EXPECT_FALSE(saved.ValueExists("settings", "scramblerkey"));
  EXPECT_FALSE(saved.ValueExists("settings", "accepted7zdigests"));
}

TEST_F(SettingsTest, StartWithSystemWritesAndRemovesTheAutostartEntry) {
  LoadSettingsLines("");
  ProgramOptions.FStartWithWindows = true;
  // The entry is a side effect of the save: changing the option alone touches no file.
  ASSERT_TRUE(SaveProgramSettings());
  const QString entry = Path("config/autostart/kovra-rizero.desktop");
  EXPECT_EQ(TAutostart::EntryFileName(), entry);
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  file.close();
  // Desktop files have to open with this group header for the session to recognise them.
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(text.contains("\nType=Application\n"));
  EXPECT_TRUE(text.contains("\nName=Kovra Rizero\n"));
  // The program path is quoted, so that blanks in it do not split it into several arguments.
  EXPECT_TRUE(text.contains("\nExec=\"" + Path("program/kovra") + "\"\n")) << text.toStdString();

  // Switching the option off takes effect with the next save too, which deletes the entry instead
  // of writing a disabled one.
  ProgramOptions.FStartWithWindows = false;
  ASSERT_TRUE(SaveProgramSettings());
  EXPECT_FALSE(QFileInfo::exists(entry));
}

TEST_F(SettingsTest, UnreadableFileGivesDefaultsAndIsNotReplaced) {
  // A folder in the file's place cannot be opened, also by root.
  ASSERT_TRUE(QDir().mkpath(SettingsFilePath()));
  LoadAllSettings();
  // With nothing readable the load still fills the records with defaults, so the program can
  // start.
  EXPECT_EQ(ProfileListOptions.FProfileGroupWidth, 130);
  EXPECT_EQ(GUIOptions.FDetailsDialogueWidth, 465);
  // Both saves refuse. They cannot merge with content they cannot read, and writing the defaults
  // would replace it.
  EXPECT_FALSE(SaveProgramSettings());
  EXPECT_FALSE(TSettingsSave::GUISettings());
  EXPECT_TRUE(QFileInfo(SettingsFilePath()).isDir());
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldFileAndLogsNoSuccess) {
  const QByteArray original = "[settings]\r\nlanguage=3\r\n[mail]\r\nnotsmtp=x\r\n";
  WriteSettings(original);
  LoadAllSettings();
  // Reads the log anew at each call, since it is checked both before and after the saves that
  // succeed.
  auto systemLog = [&] {
    QFile file(Path("settings/logs/system/system.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  {
    // A full disk after the first bytes of the new file.
    struct FaultScope {
      // Turned off in the destructor, because the setting is global and would make each later
      // write fail as well.
      FaultScope() { platform::SetAtomicWriteFaultAfter(8); }
      ~FaultScope() { platform::SetAtomicWriteFaultAfter(-1); }
    } fault;
    EXPECT_FALSE(SaveProgramSettings());
    EXPECT_FALSE(TSettingsSave::GUISettings());
  }
  // Eight bytes of the new content were already written, yet the old text is whole: the new file
  // is built elsewhere and takes the old one's place once it is complete.
  EXPECT_EQ(ReadSettings(), original);
  // The text is the common part of both success messages, so one check covers the two saves.
  EXPECT_FALSE(systemLog().contains("settings saved in")) << systemLog().toStdString();
  QFile exceptions(Path("settings/logs/system/exceptions.log"));
  ASSERT_TRUE(exceptions.open(QIODevice::ReadOnly));
  EXPECT_TRUE(exceptions.readAll().contains("Could not save the file"));

  // The same saves work as soon as the fault is gone, so a failed one leaves nothing behind that
  // blocks the next.
  ASSERT_TRUE(SaveProgramSettings());
  ASSERT_TRUE(TSettingsSave::GUISettings());
  EXPECT_TRUE(systemLog().contains("Program settings saved in "));
  EXPECT_TRUE(systemLog().contains("GUI settings saved in "));
}

TEST_F(SettingsTest, TheReportKeysAreWrittenOnlyByTheHandOverAndSurviveTheSave) {
  WriteSettings("[mail]\r\nnotsmtp=x\r\nemailreportprofilelist=old\r\n");
  LoadAllSettings();
  EmailNotificationOptions.FNotificationsEnabled = true;
  EmailNotificationOptions.FEmailReportProfileList = "Docs,Photos";
  EmailNotificationOptions.FEmailReportFilePath = "/s/logs/a.html,/s/logs/b.html";
  EmailNotificationOptions.FEmailReportCopyCount = 42;
  EmailNotificationOptions.FEmailReportCopyErrors = 3;
  // The one call here that moves the report from the records into the file; it has to come before
  // the records are cleared.
  ASSERT_TRUE(SaveMailReportKeys());
  // The close's save comes after the hand-over emptied the record: the keys
  // stay for the mail sender.
  EmailNotificationOptions.FEmailReportProfileList.clear();
  EmailNotificationOptions.FEmailReportFilePath.clear();
  ASSERT_TRUE(SaveProgramSettings());
  TMemIniFile saved(SettingsFilePath(), true);
  EXPECT_EQ(saved.ReadString("mail", "notenabled", ""), "1");
  // Had the save taken the list from the records, this would be empty by now and the sender would
  // have nothing to report.
  EXPECT_EQ(saved.ReadString("mail", "emailreportprofilelist", ""), "Docs,Photos");
  EXPECT_EQ(saved.ReadString("mail", "emailreportfilepath", ""), "/s/logs/a.html,/s/logs/b.html");
  EXPECT_EQ(saved.ReadString("mail", "emailreportcopycount", ""), "42");
  EXPECT_EQ(saved.ReadString("mail", "emailreportcopyingerrors", ""), "3");
  EXPECT_EQ(saved.ReadString("mail", "notsmtp", ""), "x");
}

TEST_F(SettingsTest, EverySaveWritesTheReportKeysTheFileHoldsNeverTheRecords) {
  // A file with one report key of a hand-over; the records hold another
  // queue's report that the hand-over has not written.
  WriteSettings("[mail]\r\nnotsmtp=x\r\nemailreportcopycount=7\r\n");
  LoadAllSettings();
  // The four record fields are given values that differ from the file, so a single one leaking
  // into it is noticed.
  EmailNotificationOptions.FEmailReportProfileList = "Stale";
  EmailNotificationOptions.FEmailReportFilePath = "/s/stale.html";
  EmailNotificationOptions.FEmailReportCopyCount = 99;
  EmailNotificationOptions.FEmailReportCopyErrors = 5;
  // The list is checked after each save. The second round expects the same keys as the first, so
  // saving again neither adds nor moves one.
  for (const auto &save : {std::function<bool()>(SaveProgramSettings),
                           std::function<bool()>(TSettingsSave::GUISettings)}) {
    ASSERT_TRUE(save());
    TMemIniFile saved(SettingsFilePath(), true);
    EXPECT_EQ(
        saved.ReadSection("mail"),
        QStringList({"notsmtp", "emailreportcopycount", "notenabled", "emailreportprofilelist",
                     "emailreportfilepath", "emailreportcopyingerrors"}));
    EXPECT_EQ(saved.ReadString("mail", "emailreportprofilelist", "?"), "");
    EXPECT_EQ(saved.ReadString("mail", "emailreportfilepath", "?"), "");
    // The 7 comes from the file and not the 99 from the records; the keys the file did not have
    // are written as empty or 0.
    EXPECT_EQ(saved.ReadString("mail", "emailreportcopycount", "?"), "7");
    EXPECT_EQ(saved.ReadString("mail", "emailreportcopyingerrors", "?"), "0");
  }
}
