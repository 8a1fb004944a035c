// The editor's save on a settings folder of its own: each mode's outcome in
// memory, in "profiles.dat", in the list files and in the system log, the
// calls to the main window (through a recording host), quick copies that are
// never written, presets, and the reading rules of the editor's windows.
#include "profile_test_support.h"

#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "store/profile_file.h"
#include "store/profile_save_settings.h"
#include "support/test_scopes.h"

#include <QDirIterator>

namespace {

// Each callback adds one text to Calls in the order it arrives, with the names it was given, so a
// test can compare the whole sequence or look for a single entry. Nothing is forwarded, so the
// save runs without a main window.
class TRecordingSaveHost : public IProfileSaveHost {
public:
  QStringList Calls;
  // The answer IsProfileWatchPaused gives for whatever name it is asked about. The question itself
  // is recorded too, so a test has to set this before the save and can then check which name was
  // asked for.
  bool Paused = false;
  bool IsProfileWatchPaused(const QString &Name) override {
    Calls << QStringLiteral("paused? ") + Name;
    return Paused;
  }
  void ResetForceCounter(const QString &Name) override { Calls << QStringLiteral("reset ") + Name; }
  void StartDirectoryWatch(const QString &Name) override {
    Calls << QStringLiteral("start ") + Name;
  }
  void StopDirectoryWatch(const QString &Name) override { Calls << QStringLiteral("stop ") + Name; }
  void RenameProfileWatch(const QString &Old, const QString &New) override {
    Calls << QStringLiteral("rename %1 -> %2").arg(Old, New);
  }
  void PauseProfileWatch(const QString &Name) override { Calls << QStringLiteral("pause ") + Name; }
  // The name is read during the call and kept as text. A later rename or removal of the profile
  // therefore leaves the recorded entry unchanged.
  void AddProfileWatch(TProfileData *P) override {
    Calls << QStringLiteral("add ") + P->ProfileName();
  }
  void ProfileTreeSaved(TProfileData *P, int Count) override {
    Calls << QStringLiteral("tree %1 %2").arg(P->ProfileName()).arg(Count);
  }
  void CalcNextRun() override { Calls << QStringLiteral("calc next run"); }
  void ProfileSelectionChanged() override { Calls << QStringLiteral("selection"); }
};

// The staging record is reached through a global accessor and outlives a single test, so the
// fixture resets it before and after each one. A test stages fields in S(), calls
// SaveProfileSettings and then looks at the returned profile, the files, the logs and Host.Calls.
class ProfileSaveTest : public ProfileTestBase {
protected:
  ProfileSaveTest() { ResetProfileSettingsStaging(false); }
  ~ProfileSaveTest() override { ResetProfileSettingsStaging(false); }

  TProfileSettingsStaging &S() { return ProfileSettingsStaging(); }

  // Saves a new profile with two source include paths, a program to run
  // before and an archive password.
  TProfileData *SaveNewDocs(const QString &Name = QStringLiteral("Docs")) {
    // Fields not set here count on the staging record being at its reset values, which holds after
    // the constructor and after a completed save. A test that stages something extra before
    // calling this helper carries it into the new profile.
    S().EditMode = pemNew;
    S().NewProfileName = Name;
    S().SourceDirectory = Dir.path() + QStringLiteral("/src");
    S().DestinationDirectory = Dir.path() + QStringLiteral("/dst");
    S().DataTypeAllSource = false;
    S().SourceListOption = ltoInclude;
    S().IncludeListSource = {QStringLiteral("/data/a"), QStringLiteral("/data/b")};
    S().TreeDataSource = {QStringLiteral("/data/a"), QStringLiteral("/data/b")};
    // One program fills six cells, 0 to 5: cells 3 and 5 are Booleans, cell 4 is the window state,
    // and 5 is the last index. By the rules checked in ProgramTreesBecomeListLines this row
    // becomes "/usr/bin/true,-x,500,-1,1,0", after an empty first line.
    ReadRunListTreeIntoLines(S().RunBeforeLines, {3, 5}, {4}, 5,
                             {QStringLiteral("/usr/bin/true"), QStringLiteral("-x"),
                              QStringLiteral("500"), QStringLiteral("True"),
                              QStringLiteral("minimised"), QStringLiteral("False")});
    S().CompressPassword = TScrambledPassword::FromPlain(QStringLiteral("s3cret"));
    return SaveProfileSettings(false, QString(), false);
  }

  // Stages an existing profile as the editor would show it.
  void StageOpened(TProfileData *P, quint8 Mode, const QString &NewName) {
    // P is read here, so this must run while the profile still exists and has its old name. Mode
    // and names are laid over the copied values, and a test changes further fields after this
    // call, or they would be overwritten by the profile's own.
    StageProfileValues(S(), *P);
    S().EditMode = Mode;
    S().OldProfileName = P->ProfileName();
    S().NewProfileName = NewName;
  }

  QString SystemLog() const {
    // ReadFile gives empty bytes when no log has been written yet. A check that a text is present
    // then fails as it should, while a check that a text is absent passes without any log.
    return QString::fromUtf8(ReadFile(Settings() + QStringLiteral("logs/system/system.log")));
  }
  QString ExceptionLog() const {
    return QString::fromUtf8(ReadFile(Settings() + QStringLiteral("logs/system/exceptions.log")));
  }
  QStringList Sections() const {
    // A new reader is opened for each call, so the result is what lies on disk now and not what
    // the profile list holds in memory. The names come in file order, which the rename and
    // duplicate tests compare as well.
    TMemIniFile ini(ProfilesFile(), true);
    return ini.ReadSections();
  }
  QString MetaFolder(const QString &GUID) const {
    // The GUID is used as it stands, braces included. The slash at the end makes a startsWith
    // check match the complete folder name and not just a common beginning.
    return Settings() + QStringLiteral("profile-meta/") + GUID + QLatin1Char('/');
  }
  void Reload() {
    // The lists are dropped and read again from the settings folder, so what a test finds
    // afterwards has gone through the files. Treat profile pointers taken before this call as
    // dead: tests copy the GUID first and look the profile up again by name.
    DestroyProfileLists();
    TProfileUtilsLoad::LoadAllProfiles();
  }

  // Must stay declared before HostInstalled, which takes its address. Members are destroyed in
  // reverse order, so the scope ends while the host is still alive.
  TRecordingSaveHost Host;
  const testsupport::TSwitchScope<SetProfileSaveHost> HostInstalled{&Host};
  // One test puts the address of a local TFakeForms into this slot. That object is gone when the
  // test body ends, so the slot needs a scope in the fixture that outlasts the body.
  const TSlotScope<ProfileEditorForms, SetProfileEditorForms> FormsInstalled;
};

TEST_F(ProfileSaveTest, NewProfileIsAddedWrittenWithListsAndLogged) {
  TProfileData *p = SaveNewDocs();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ProfileList().Count(), 1);
  EXPECT_TRUE(IsValidProfileGUID(p->GUID));
  EXPECT_EQ(p->GUID, p->GUID.toUpper());
  EXPECT_FALSE(p->IsQuickCopyProfile);
  // The full list is compared, so both the order and the absence of other calls count: the old
  // watch is reset and stopped before the profile is added, and the next run is calculated only
  // after the tree has been reported as saved.
  EXPECT_EQ(Host.Calls, QStringList({"reset Docs", "stop Docs", "add Docs", "tree Docs 1",
                                     "calc next run", "selection"}));
  EXPECT_TRUE(SystemLog().contains(QStringLiteral("Profile \"Docs\" added")));

  // The section, the lists and the tree state lie under the new GUID.
  EXPECT_EQ(Sections(), QStringList{"Docs"});
  EXPECT_TRUE(QFileInfo::exists(p->IncludeListFileSource));
  EXPECT_TRUE(p->IncludeListFileSource.startsWith(MetaFolder(p->GUID)));
  EXPECT_TRUE(QFileInfo::exists(p->RunBeforeListFile));
  // The line end is part of the check: the tree list is written with CR LF, whatever the
  // platform's own line end is.
  EXPECT_TRUE(ReadFile(p->TreeDataIncludeListFileSource).contains("/data/b\r\n"));
  const QByteArray file = ReadFile(ProfilesFile());
  // The plain password must not appear anywhere in the file. The scrambled text is not known here,
  // so the next check reads it back and only shows that the key is stored in that form; that it
  // still yields "s3cret" is checked after the reload.
  EXPECT_FALSE(file.contains("s3cret"));
  EXPECT_TRUE(file.contains(
      "archivepassword=" +
      TMemIniFile(ProfilesFile(), true).ReadString("Docs", "archivepassword", QString()).toUtf8()));

  // The staging record is back at its reset values.
  EXPECT_TRUE(S().NewProfileName.isEmpty());
  // A completed save clears the staging record, so the next save starts from the reset values and
  // must stage its own fields again.
  EXPECT_TRUE(S().IncludeListSource.isEmpty());

  const QString guid = p->GUID;
  Reload();
  TProfileData *loaded = ProfileList().FindProfile(QStringLiteral("Docs"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GUID, guid);
  EXPECT_EQ(loaded->IncludeListSource, QStringList({"/data/a", "/data/b"}));
  // If the text cannot be unscrambled, value_or supplies "-", which differs from the password, so
  // the failure shows as an ordinary mismatch.
  EXPECT_EQ(UnscramblePassword(loaded->CompressPassword).value_or("-"), QStringLiteral("s3cret"));
  // An ASSERT, since the next line takes element 0 and would read outside an empty list.
  ASSERT_EQ(loaded->RunAppBeforeAfterList.size(), 1u);
  const TRunAppBeforeAfter &run = *loaded->RunAppBeforeAfterList[0];
  EXPECT_EQ(run.FilePath_RAW(), QStringLiteral("/usr/bin/true"));
  EXPECT_EQ(run.iDelay, 500);
  EXPECT_TRUE(run.bWaitForCompletion);
  // "minimised" was staged as the window state and is stored as the number 1.
  EXPECT_EQ(run.iShowCommand, 1);
  EXPECT_FALSE(run.bStopExecutionOnError);
}

TEST_F(ProfileSaveTest, EditKeepsTheObjectAndResolvesNameClashes) {
  SaveNewDocs(QStringLiteral("Docs"));
  SaveNewDocs(QStringLiteral("Music"));
  TProfileData *docs = ProfileList().FindProfile(QStringLiteral("Docs"));
  const QString guid = docs->GUID;

  // The unchanged name and a case-only change keep the typed name.
  StageOpened(docs, pemEdit, QStringLiteral("Docs"));
  S().Description = QStringLiteral("changed");
  Host.Calls.clear();
  EXPECT_EQ(SaveProfileSettings(false, QString(), false), docs);
  EXPECT_EQ(docs->Description, QStringLiteral("changed"));
  // QStringList::contains compares whole entries, so the list is joined first: "rename" is then
  // found in any entry, whatever names follow it.
  EXPECT_FALSE(Host.Calls.join('|').contains(QStringLiteral("rename")));
  EXPECT_FALSE(Host.Calls.join('|').contains(QStringLiteral("add")));
  EXPECT_TRUE(SystemLog().contains(QStringLiteral("Profile \"Docs\" edited")));

  StageOpened(docs, pemEdit, QStringLiteral("DOCS"));
  Host.Calls.clear();
  SaveProfileSettings(false, QString(), false);
  EXPECT_EQ(docs->ProfileName(), QStringLiteral("DOCS"));
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("rename Docs -> DOCS")));
  // The renamed section stays where the profile's section was.
  EXPECT_EQ(Sections(), QStringList({"DOCS", "Music"}));

  // Another profile's name is made unique.
  StageOpened(docs, pemEdit, QStringLiteral("music"));
  SaveProfileSettings(false, QString(), false);
  // Names are compared without regard to case, so "music" clashes with the other profile's
  // "Music". The typed spelling is kept and only the suffix is added. The profile's own name is no
  // clash, as the change from "Docs" to "DOCS" above shows.
  EXPECT_EQ(docs->ProfileName(), QStringLiteral("music (copy 1)"));
  EXPECT_EQ(docs->GUID, guid);
  EXPECT_EQ(ProfileList().Count(), 2);
}

TEST_F(ProfileSaveTest, RenameKeepsGUIDAndListsAndDropsTheOldSection) {
  TProfileData *p = SaveNewDocs();
  const QString guid = p->GUID;
  Host.Calls.clear();
  StageOpened(p, pemRename, QStringLiteral("Papers"));
  EXPECT_EQ(SaveProfileSettings(false, QString(), false), p);
  // The list files lie in a folder named after the GUID, not after the profile. With the GUID
  // unchanged, the renamed profile finds its include lists and its program again after the reload
  // below.
  EXPECT_EQ(p->GUID, guid);
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("rename Docs -> Papers")));
  EXPECT_TRUE(SystemLog().contains(QStringLiteral("Profile \"Docs\" renamed to \"Papers\"")));
  EXPECT_EQ(Sections(), QStringList{"Papers"});

  Reload();
  ASSERT_EQ(ProfileList().Count(), 1);
  TProfileData *loaded = ProfileList().FindProfile(QStringLiteral("Papers"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GUID, guid);
  EXPECT_EQ(loaded->IncludeListSource, QStringList({"/data/a", "/data/b"}));
  EXPECT_EQ(loaded->RunAppBeforeAfterList.size(), 1u);
}

TEST_F(ProfileSaveTest, DuplicateGetsNewIdentityCopiedListsAndTheRunState) {
  TProfileData *p = SaveNewDocs();
  // These four values are set on the object after its save, so they are in memory and not in
  // "profiles.dat". The copy can only get them from the live profile.
  p->SetLastRun(45000.5);
  p->SourceDirSize = 987654321;
  p->Favorite = true;
  p->SetProfileState(psError);
  Host.Paused = true;
  Host.Calls.clear();
  StageOpened(p, pemDuplicate, QStringLiteral("Docs"));
  TProfileData *copy = SaveProfileSettings(false, QString(), false);
  ASSERT_NE(copy, nullptr);
  // Were both pointers the same object, the comparisons of the run state below would compare the
  // profile with itself and prove nothing.
  ASSERT_NE(copy, p);
  EXPECT_EQ(ProfileList().Count(), 2);
  EXPECT_EQ(copy->ProfileName(), QStringLiteral("Docs (copy 1)"));
  EXPECT_NE(copy->GUID, p->GUID);
  EXPECT_TRUE(IsValidProfileGUID(copy->GUID));
  EXPECT_DOUBLE_EQ(copy->LastRun(), 45000.5);
  EXPECT_EQ(copy->SourceDirSize, 987654321);
  EXPECT_TRUE(copy->Favorite);
  EXPECT_EQ(copy->ProfileState(), psError);
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("paused? Docs")));
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("add Docs (copy 1)")));
  // The question is asked, answered with yes, and still the copy is not paused. The recorded
  // "paused? Docs" does not match this search, since "pause" is followed there by "d" and not by a
  // blank; "pause Docs (copy 1)" would match.
  EXPECT_FALSE(Host.Calls.join('|').contains(QStringLiteral("pause Docs")));
  EXPECT_TRUE(
      SystemLog().contains(QStringLiteral("Profile \"Docs\" duplicated to \"Docs (copy 1)\"")));

  // Both folders hold their own lists with the same content.
  EXPECT_TRUE(copy->IncludeListFileSource.startsWith(MetaFolder(copy->GUID)));
  // Only the content is the same. The paths differ, as each profile's files lie under its own
  // GUID, so a later edit of one profile's lists leaves the other's alone.
  EXPECT_EQ(ReadFile(copy->IncludeListFileSource), ReadFile(p->IncludeListFileSource));
  EXPECT_EQ(ReadFile(copy->RunBeforeListFile), ReadFile(p->RunBeforeListFile));
  EXPECT_EQ(ReadFile(copy->TreeDataIncludeListFileSource),
            ReadFile(p->TreeDataIncludeListFileSource));
  EXPECT_EQ(Sections(), QStringList({"Docs", "Docs (copy 1)"}));
}

TEST_F(ProfileSaveTest, PresetModeMakesANewProfile) {
  SaveNewDocs();
  S().EditMode = pemFromPreset;
  // No profile named "Weekly" is in the list. In edit mode an old name that cannot be found ends
  // the save with nullptr; here it must not, because the old name is no profile to be changed.
  S().OldProfileName = QStringLiteral("Weekly");
  S().NewProfileName = QStringLiteral("From preset");
  TProfileData *p = SaveProfileSettings(false, QString(), false);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ProfileList().Count(), 2);
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("add From preset")));
  EXPECT_TRUE(SystemLog().contains(QStringLiteral("Profile \"From preset\" added from preset")));
}

TEST_F(ProfileSaveTest, EditedProfileThatVanishedIsNotRevived) {
  SaveNewDocs();
  TProfileData *p = ProfileList().FindProfile(QStringLiteral("Docs"));
  StageOpened(p, pemEdit, QStringLiteral("Docs"));
  ProfileList().Remove(p);
  // Read after the removal, so that the comparison below shows the effect of the save alone. The
  // section "Docs" may still be in the file; the refused save neither rewrites nor deletes it.
  const QByteArray before = ReadFile(ProfilesFile());
  EXPECT_EQ(SaveProfileSettings(false, QString(), false), nullptr);
  EXPECT_EQ(ProfileList().Count(), 0);
  EXPECT_EQ(ReadFile(ProfilesFile()), before);
  EXPECT_TRUE(ExceptionLog().contains(QStringLiteral("no longer exists")));
  // The refused save resets the staging record too, so the values of the vanished profile cannot
  // reach the next save.
  EXPECT_TRUE(S().OldProfileName.isEmpty());
}

TEST_F(ProfileSaveTest, QuickCopyLivesInMemoryOnly) {
  SaveNewDocs();
  Reload();
  const QByteArray before = ReadFile(ProfilesFile());
  Host.Calls.clear();
  // What the quick-copy window stages; anything else staged is dropped.
  S().SourceDirectory = Dir.path() + QStringLiteral("/quick-src");
  S().DestinationDirectory = Dir.path() + QStringLiteral("/quick-dst");
  S().CopyMode = TCopyModes::_Compress;
  S().CompressArchiveType = QStringLiteral("7z");
  // This list, the program and the second comparison mode are staged as bait. They must come out
  // empty or as fcNone, while folders, copy mode and archive type are taken over.
  S().IncludeListSource = {QStringLiteral("/x")};
  S().RunBeforeLines = {QString(), QStringLiteral("/bin/true,,0,0,0,0")};
  S().FileComparisonModeSecondary = fcHash;
  // The first two arguments ask for a preset named "Preset", the third for a quick copy. The quick
  // copy wins: no presets file may exist afterwards.
  TProfileData *q = SaveProfileSettings(true, QStringLiteral("Preset"), true);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->IsQuickCopyProfile);
  // The name is built from the new GUID, so it needs no staged name and does not clash with
  // another quick copy.
  EXPECT_EQ(q->ProfileName(), QStringLiteral("QuickCopy #") + q->GUID);
  EXPECT_TRUE(q->SourceDirectory_RAW().startsWith(Dir.path() + QStringLiteral("/quick-src")));
  EXPECT_EQ(q->CopyMode, TCopyModes::_Compress);
  EXPECT_EQ(q->CompressArchiveType(), QStringLiteral("7z"));
  EXPECT_FALSE(q->ShowPreview);
  EXPECT_FALSE(q->AskMeBeforeRunning);
  EXPECT_TRUE(q->ShowNotifications) << "a refused run tells the user";
  EXPECT_FALSE(q->VolumeShadowCopyEnabled());
  EXPECT_TRUE(q->LogEnabled);
  EXPECT_TRUE(q->StatisticsEnabled);
  EXPECT_EQ(q->FileComparisonModeSecondary, fcNone);
  EXPECT_EQ(q->FileComparisonLogic, fclAnd);
  EXPECT_EQ(q->IntervalMode(), imManual);
  EXPECT_TRUE(q->IncludeListSource.isEmpty());
  EXPECT_TRUE(q->RunAppBeforeAfterList.empty());
  EXPECT_EQ(ProfileList().Count(), 2);

  EXPECT_EQ(ReadFile(ProfilesFile()), before);
  // The quick copy must leave no trace on disk: the profile file is byte for byte the same and no
  // folder is made for its lists.
  EXPECT_FALSE(QFileInfo::exists(MetaFolder(q->GUID)));
  EXPECT_FALSE(QFileInfo::exists(TProfileUtilsLoad::PresetsFilePath()));
  EXPECT_FALSE(SystemLog().contains(QStringLiteral("QuickCopy")));
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("add ") + q->ProfileName()));
  EXPECT_FALSE(Host.Calls.contains(QStringLiteral("calc next run")));
  EXPECT_FALSE(Host.Calls.contains(QStringLiteral("selection")));

  // The close-time rewrite leaves it out as well.
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  // The list in memory holds two profiles at this point, but a full rewrite of the file puts out
  // only the one that is no quick copy.
  EXPECT_EQ(Sections(), QStringList{"Docs"});
}

TEST_F(ProfileSaveTest, PresetReplacesItsSectionWithAGUIDOfItsOwn) {
  SaveNewDocs(QStringLiteral("Weekly"));
  WriteFile(TProfileUtilsLoad::PresetsFilePath(),
            "[Weekly]\r\nguid={11111111-2222-3333-4444-555555555555}\r\nstalekey=1\r\n"
            "[Other]\r\nguid={21111111-2222-3333-4444-555555555555}\r\n");
  const QStringList weeklyBefore = TMemIniFile(ProfilesFile(), true).ReadSectionValues("Weekly");
  // Guards the comparison at the end of the test: two empty lists would be equal and would hide a
  // lost section.
  ASSERT_FALSE(weeklyBefore.isEmpty());

  S().EditMode = pemNew;
  S().NewProfileName = QStringLiteral("Docs");
  S().Description = QStringLiteral("nightly");
  // The profile is saved as "Docs" and its values also go to the presets file as "Weekly". A
  // profile named "Weekly" exists in "profiles.dat" too, which would show a write to the wrong
  // file.
  TProfileData *p = SaveProfileSettings(true, QStringLiteral("Weekly"), false);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->PresetName(), QStringLiteral("Weekly"));

  TMemIniFile presets(TProfileUtilsLoad::PresetsFilePath(), true);
  EXPECT_TRUE(presets.SectionExists("Other"));
  // The old key is gone, so the section is replaced as a whole and not merged. The neighbouring
  // section "Other" has to survive this.
  EXPECT_FALSE(presets.ValueExists("Weekly", "stalekey"));
  EXPECT_EQ(presets.ReadString("Weekly", "description", QString()), QStringLiteral("nightly"));
  const QString presetGUID = presets.ReadString("Weekly", "guid", QString());
  EXPECT_TRUE(IsValidProfileGUID(presetGUID));
  // Profile and preset are written from the same staged values but must not share an identity, as
  // list files are filed by GUID.
  EXPECT_NE(presetGUID, p->GUID);

  // The profile named like the preset is untouched; the preset list is reloaded.
  EXPECT_EQ(TMemIniFile(ProfilesFile(), true).ReadSectionValues("Weekly"), weeklyBefore);
  EXPECT_NE(PresetList().FindProfile(QStringLiteral("Weekly")), nullptr);
}

TEST_F(ProfileSaveTest, ScheduleRulesOfTheSave) {
  SaveNewDocs();
  TProfileData *p = ProfileList().FindProfile(QStringLiteral("Docs"));

  // A paused manual profile comes out active with a far next run.
  p->SetProfileState(psPaused);
  StageOpened(p, pemEdit, QStringLiteral("Docs"));
  SaveProfileSettings(false, QString(), false);
  EXPECT_EQ(p->ProfileState(), psActive);
  // Times are counted in days, so the bound is 1460 days after the fixed clock time. A profile
  // without a timed schedule gets a next run so far ahead that it does not come due.
  EXPECT_GT(p->NextRun(), Clock::Now() + 4 * 365);

  // Watching for changes starts the directory watch.
  StageOpened(p, pemEdit, QStringLiteral("Docs"));
  S().IntervalMode = imFilesChange;
  Host.Calls.clear();
  SaveProfileSettings(false, QString(), false);
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("start Docs")));
  EXPECT_GT(p->NextRun(), Clock::Now() + 4 * 365);

  // Every week day excluded: manual, whatever the mode box shows.
  StageOpened(p, pemEdit, QStringLiteral("Docs"));
  S().IntervalMode = imEveryHours;
  S().Interval = 3;
  // One bit stands for each week day, so 0x7F sets all seven and leaves no day to run on. With
  // 0x3F one day is left and the mode would be kept, as FieldRules shows.
  S().ExcludeDays = 0x7F;
  SaveProfileSettings(false, QString(), false);
  EXPECT_EQ(p->IntervalMode(), imManual);

  // A paused watch is paused again after an edit.
  Host.Paused = true;
  Host.Calls.clear();
  StageOpened(p, pemEdit, QStringLiteral("Docs"));
  SaveProfileSettings(false, QString(), false);
  // The step before left the profile in manual mode, so the pause is restored because the host
  // reports it, not because of a watching mode. In duplicate mode the same answer pauses nothing.
  EXPECT_TRUE(Host.Calls.contains(QStringLiteral("pause Docs")));
}

TEST_F(ProfileSaveTest, TreeDataFailureIsLoggedAndTheProfileStillSaved) {
  // A file where the meta folder belongs makes every list write fail.
  WriteFile(Settings() + QStringLiteral("profile-meta"), "not a folder");
  TProfileData *p = SaveNewDocs();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(
      ExceptionLog().contains(QStringLiteral("[INCLUDE EXCLUDE] Could not save tree data (2/1).")));
  // The section is written although the list files could not be; a failure there costs the lists,
  // not the profile.
  EXPECT_EQ(Sections(), QStringList{"Docs"});
}

// The editor's windows as the save reads them; the advanced and archive
// dialogues were never opened.
class TFakeForms : public IProfileEditorForms {
public:
  // Must be set before the object is used: the name and ReadWizard dereference it without a check.
  const TProfileData *Opened = nullptr;
  quint8 Mode = pemEdit;
  quint8 EditMode() const override { return Mode; }
  QString OpenedProfileName() const override { return Opened->ProfileName(); }
  const TProfileData *OpenedProfile() const override { return Opened; }
  bool AdvancedDialogueOpened() const override { return false; }
  bool ArchiveDialogueOpened() const override { return false; }
  void ReadWizard(TProfileSettingsStaging &S) override {
    // Starts from the profile and then plants three values. The description belongs to the wizard
    // and must be kept; the hidden-files switch and the compression level belong to dialogues that
    // were not opened, so the profile's own values must replace them.
    StageWizardValuesFromProfile(S, *Opened);
    S.Description = QStringLiteral("from the wizard");
    S.CopyHiddenFiles = true;
    S.CompressLevel = 1;
  }
  // Reading a dialogue that was never opened is an error in itself, so the call fails the test
  // even if the saved values turn out right.
  void ReadAdvanced(TProfileSettingsStaging &) override { ADD_FAILURE(); }
  void ReadArchive(TProfileSettingsStaging &) override { ADD_FAILURE(); }
};

TEST_F(ProfileSaveTest, DialoguesNeverOpenedAreStagedFromTheProfile) {
  TProfileData *p = SaveNewDocs();
  // Both values differ from what TFakeForms plants (true and 1), so the result shows which source
  // won.
  p->CopyHiddenFiles = false;
  p->SetCompressLevel(5);
  TFakeForms forms;
  forms.Opened = p;
  SetProfileEditorForms(&forms);
  // Nothing is staged by the test itself. With forms installed, the save takes the mode, the name
  // and the values from them.
  ASSERT_EQ(SaveProfileSettings(false, QString(), false), p);
  EXPECT_EQ(p->Description, QStringLiteral("from the wizard"));
  EXPECT_FALSE(p->CopyHiddenFiles);
  EXPECT_EQ(p->CompressLevel(), 5);
  EXPECT_EQ(UnscramblePassword(p->CompressPassword).value_or("-"), QStringLiteral("s3cret"));
  EXPECT_EQ(p->RunAppBeforeAfterList.size(), 1u);
  EXPECT_EQ(p->IncludeListSource, QStringList({"/data/a", "/data/b"}));
}

TEST_F(ProfileSaveTest, QuickCopyResetKeepsWhatTheWindowStaged) {
  S().SourceDirectory = QStringLiteral("/a");
  S().DestinationDirectory = QStringLiteral("/b");
  S().CopyMode = TCopyModes::_Mirroring;
  S().CompressPassword = TScrambledPassword::FromPlain(QStringLiteral("pw"));
  S().CompressLevel = 3;
  S().ForceProfileAfterSecondsWithoutDataChanges = 120;
  S().Group = QStringLiteral("gone");
  ResetProfileSettingsStaging(true);
  EXPECT_EQ(S().SourceDirectory, QStringLiteral("/a"));
  EXPECT_EQ(S().DestinationDirectory, QStringLiteral("/b"));
  EXPECT_EQ(S().CopyMode, TCopyModes::_Mirroring);
  EXPECT_EQ(UnscramblePassword(S().CompressPassword).value_or("-"), QStringLiteral("pw"));
  EXPECT_EQ(S().CompressLevel, 3);
  EXPECT_EQ(S().ForceProfileAfterSecondsWithoutDataChanges, 120);
  // The group is not among the fields a quick copy keeps, so it falls back to empty while the
  // fields above survive the same reset.
  EXPECT_TRUE(S().Group.isEmpty());
  EXPECT_TRUE(S().QuickCopy);
  ResetProfileSettingsStaging(false);
  EXPECT_TRUE(S().SourceDirectory.isEmpty());
  EXPECT_EQ(S().CompressLevel, 9);
  EXPECT_EQ(S().RizeroCount, -1);
  // This field keeps its 120 even through the full reset that clears the folders and puts the
  // level back to 9. A test that depends on it has to stage it itself, as the fixture's reset does
  // not clear it either.
  EXPECT_EQ(S().ForceProfileAfterSecondsWithoutDataChanges, 120);
}

TEST_F(ProfileSaveTest, UniqueNamesCountOnAndStayWithin64Characters) {
  SaveNewDocs(QStringLiteral("Docs"));
  SaveNewDocs(QStringLiteral("Docs (copy 1)"));
  // The name was free, so it is kept as typed even though it already looks like a made-up one.
  EXPECT_EQ(ProfileList().Items(1)->ProfileName(), QStringLiteral("Docs (copy 1)"));
  SaveNewDocs(QStringLiteral("Docs"));
  EXPECT_EQ(ProfileList().Items(2)->ProfileName(), QStringLiteral("Docs (copy 2)"));
  SaveNewDocs(QStringLiteral("Docs (copy 1)"));
  // An existing suffix is counted on, not extended: from "Docs (copy 1)" the base "Docs" is taken,
  // 1 and 2 are in use, and 3 is the first free number. The result is not "Docs (copy 1) (copy
  // 1)".
  EXPECT_EQ(ProfileList().Items(3)->ProfileName(), QStringLiteral("Docs (copy 3)"));

  const QString longName(64, QLatin1Char('x'));
  SaveNewDocs(longName);
  SaveNewDocs(longName);
  const QString unique = ProfileList().Items(5)->ProfileName();
  // The ending "... (copy 1)" takes 12 characters, which leaves 52 of the 64 for the shortened
  // name.
  EXPECT_EQ(unique.size(), 64);
  EXPECT_TRUE(unique.endsWith(QStringLiteral("... (copy 1)")));
}

TEST(ProfileSaveReading, FieldRules) {
  // Blanks around the number are ignored, but the rest must be a number as a whole: "1x" is not
  // read as 1 and gives the default 5.
  EXPECT_EQ(StagedWholeNumber(QStringLiteral(" 12 "), 5), 12);
  EXPECT_EQ(StagedWholeNumber(QStringLiteral("1x"), 5), 5);

  EXPECT_EQ(StagedIntervalMode(imEveryHours, 0x7F), imManual);
  EXPECT_EQ(StagedIntervalMode(imEveryHours, 0x3F), imEveryHours);
  // 42 is not a value of the mode list; such a number gives manual mode and not an undefined one.
  EXPECT_EQ(StagedIntervalMode(42, 0), imManual);

  const QString none;
  // Only the field that belongs to the mode counts; the "9" entries are bait. Unreadable text
  // gives 10 minutes, 2 hours or 7 days, numbers are cut to the range of quint16 (70000 to 65535,
  // -4 to 0), once a day is always 1, and manual and watching modes give 0.
  struct {
    TIntervalModes Mode;
    QString Minutes, Hours, Days;
    quint16 Expected;
  } intervals[] = {
      {imEveryMinutes, "15", none, none, 15},
      {imEveryMinutes, "abc", none, none, 10},
      {imEveryMinutes, "70000", none, none, 65535},
      {imEveryMinutes, "-4", none, none, 0},
      {imEveryHours, none, "", none, 2},
      {imEveryHours, none, "5", none, 5},
      {imOnceDay, "9", "9", "9", 1},
      {imEveryDays, none, none, "x", 7},
      {imEveryDays, none, none, "3", 3},
      {imManual, "9", "9", "9", 0},
      {imFilesChange, "9", "9", "9", 0},
  };
  for (const auto &c : intervals)
    EXPECT_EQ(StagedInterval(c.Mode, c.Minutes, c.Hours, c.Days), c.Expected)
        << EnumToName(c.Mode).toStdString() << " " << c.Minutes.toStdString();

  // Seconds since midnight: 1 * 3600 + 2 * 60 + 3 = 3723. Modes that run at no set time of day
  // ignore the field and give 43200, which is noon.
  EXPECT_EQ(StagedRunOnceADayTime(imOnceDay, QTime(1, 2, 3)), 3723);
  EXPECT_EQ(StagedRunOnceADayTime(imEveryDays, QTime(0, 0, 10)), 10);
  EXPECT_EQ(StagedRunOnceADayTime(imEveryHours, QTime(1, 2, 3)), 43200);

  const TDateTime chosen = DateTimeValue::EncodeDateTime(2024, 3, 9, 8, 0, 0);
  // With a daily run the date comes from the chosen value and the time from the run time, so 08:00
  // becomes 21:30. Hourly runs keep the chosen time. An unticked box or manual mode gives -1 for
  // "no date".
  EXPECT_DOUBLE_EQ(StagedDontRunBeforeDate(imOnceDay, true, chosen, QTime(21, 30)),
                   DateTimeValue::EncodeDateTime(2024, 3, 9, 21, 30, 0));
  EXPECT_DOUBLE_EQ(StagedDontRunBeforeDate(imEveryHours, true, chosen, QTime(21, 30)), chosen);
  EXPECT_DOUBLE_EQ(StagedDontRunBeforeDate(imEveryHours, false, chosen, QTime()), -1);
  EXPECT_DOUBLE_EQ(StagedDontRunBeforeDate(imManual, true, chosen, QTime()), -1);

  // -1 stands for no limit being set; blank, negative and unreadable input all end there.
  EXPECT_EQ(StagedKeepCount(QStringLiteral("  ")), -1);
  EXPECT_EQ(StagedKeepCount(QStringLiteral("4")), 4);
  EXPECT_EQ(StagedKeepCount(QStringLiteral("-3")), -1);
  EXPECT_EQ(StagedKeepCount(QStringLiteral("many")), -1);

  const int levels[] = {0, 1, 3, 5, 7, 9, 9};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(TCompressUtils::IndexToCompressLevel(i), levels[i]);
  // An index of -1, which Qt's lists report when nothing is selected, gives 9, the same level the
  // staging record has after a reset.
  EXPECT_EQ(TCompressUtils::IndexToCompressLevel(-1), 9);
}

TEST(ProfileSaveReading, ProgramTreesBecomeListLines) {
  QStringList lines{QStringLiteral("old")};
  // Programs run after: force (3) and wait (4) and stop (6) are Booleans, show (5).
  ReadRunListTreeIntoLines(lines, {3, 4, 6}, {5}, 6,
                           {"/bin/a", "-v", "100", "True", "False", "maximised", "True", "/bin/b",
                            "", "0", "False", "True", "hidden", "False", "/bin/incomplete", "x"});
  // Seven cells make one program, so the last two cells form no full row and are dropped, and the
  // old content is replaced. True becomes -1 and False 0; of the window states, "maximised"
  // becomes 2 and "hidden" -1. The list starts with an empty line.
  EXPECT_EQ(lines, QStringList({"", "/bin/a,-v,100,-1,0,2,-1", "/bin/b,,0,0,-1,-1,0"}));

  ReadRunListTreeIntoLines(lines, {3, 5}, {4}, 5, {});
  // An empty tree still leaves the empty first line, so the result is a list of one entry and not
  // an empty list.
  EXPECT_EQ(lines, QStringList{QString()});
}

// Texts that the file could not keep as they are: blanks at the ends of a
// name are trimmed before the save, a line break in the name or in a folder
// is refused (the file would keep another name, another folder). Every other
// character, a control character too, is saved as it is.
TEST_F(ProfileSaveTest, NamesAreTrimmedAndLineBreaksRefused) {
  // Trimming comes before the check, so "\nLeading" loses its line break and is accepted, while a
  // break further in is refused. In the file, "x]\n[y" between brackets would read as two section
  // headers, "[x]" and "[y]".
  const struct {
    const char *Typed;
    const char *Folder; // below the source folder
    const char *Saved;  // nullptr: refused
  } cases[] = {
      // clang-format off
      {"  Docs  ", "", "Docs"},
      {"A\nB", "", nullptr},
      {"x]\n[y", "", nullptr},
      {"Tab\there", "", "Tab\there"},
      {"\nLeading", "", "Leading"},
      {"Ctl\u0081Name", "a\u0081b/", "Ctl\u0081Name"},
      {"Docs", "a\nb/", nullptr},
      {"Docs", "a\rb/", nullptr},
      // clang-format on
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Typed + std::string(" ") + c.Folder);
    // Every case starts with empty lists, no profile file and no exception log. Otherwise a "line
    // break" message or a section from an earlier case would satisfy the checks of a later one.
    DestroyProfileLists();
    QFile::remove(ProfilesFile());
    QFile::remove(Settings() + QStringLiteral("logs/system/exceptions.log"));
    TProfileUtilsLoad::LoadAllProfiles();
    S().EditMode = pemNew;
    S().NewProfileName = QString::fromUtf8(c.Typed);
    const QString folder = Dir.path() + QStringLiteral("/src/") + QString::fromUtf8(c.Folder);
    S().SourceDirectory = folder;
    TProfileData *p = SaveProfileSettings(false, QString(), false);
    if (!c.Saved) {
      EXPECT_EQ(p, nullptr);
      EXPECT_EQ(ProfileList().Count(), 0);
      EXPECT_TRUE(Sections().isEmpty());
      EXPECT_TRUE(ExceptionLog().contains(QStringLiteral("line break")))
          << ExceptionLog().toStdString();
      continue;
    }
    ASSERT_NE(p, nullptr);
    // The saved name and folder are judged after a reload, since the question is what the file
    // keeps; in memory even a refused character would look right.
    Reload();
    ASSERT_EQ(ProfileList().Count(), 1);
    EXPECT_EQ(ProfileList().Items(0)->ProfileName(), QString::fromUtf8(c.Saved));
    EXPECT_EQ(ProfileList().Items(0)->SourceDirectory(), folder);
    EXPECT_EQ(Sections(), QStringList{QString::fromUtf8(c.Saved)});
  }

  // A preset's name is a section name as well.
  S().EditMode = pemNew;
  S().NewProfileName = QStringLiteral("Other");
  // Only the preset is refused: the profile "Other" is still saved and returned. The log text
  // shows the preset's name without its line break, hence "PQ".
  ASSERT_NE(SaveProfileSettings(true, QStringLiteral("P\nQ"), false), nullptr);
  EXPECT_FALSE(QFileInfo::exists(TProfileUtilsLoad::PresetsFilePath()));
  EXPECT_TRUE(ExceptionLog().contains(QStringLiteral("Preset \"PQ\" was not saved")))
      << ExceptionLog().toStdString();
}

// Every key survives the editor's path: a profile with every field away from
// its default, staged as the editor shows it and saved in edit mode, writes
// back the same section. Only the next run differs: the editor's save asks
// for it to be computed again.
TEST_F(ProfileSaveTest, EveryKeySurvivesStagingAndTheEditorSave) {
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  const QString text =
      AllKeysProfileText(guid, ScrambleText(QStringLiteral("s3cret"), ScramblerKey(), 0, 5));
  WriteFile(ProfilesFile(), text.toUtf8());
  Reload();
  TProfileData *p = ProfileList().FindProfile(QStringLiteral("Nightly docs"));
  ASSERT_NE(p, nullptr);
  StageOpened(p, pemEdit, p->ProfileName());
  // The section is paused with a daily schedule and must stay so, unlike the paused manual profile
  // in ScheduleRulesOfTheSave. Its excluded days, 96 or 0x60, set two of the seven bits, so the
  // mode is not forced to manual either.
  ASSERT_EQ(SaveProfileSettings(false, QString(), false), p);

  TMemIniFile expected{QString()};
  {
    // The save has already overwritten the profile file, so the original text is written to a
    // second file and read by the same class. Differences in how the text is parsed therefore
    // cannot show up as differences in the values.
    const QString path = Dir.path() + QStringLiteral("/expected.ini");
    WriteFile(path, text.toUtf8());
    TMemIniFile read(path, true);
    read.CopySection(expected, QStringLiteral("Nightly docs"), QStringLiteral("Nightly docs"));
  }
  const TMemIniFile saved(ProfilesFile(), true);
  const QString section = QStringLiteral("Nightly docs");
  // Compares the key names and their order. The key "nextrun" is included, so it must still be
  // written; only its value is left out of the loop below.
  EXPECT_EQ(saved.ReadSection(section), expected.ReadSection(section));
  for (const QString &key : expected.ReadSection(section)) {
    if (key == QLatin1String("nextrun"))
      continue;
    // The two defaults differ on purpose of the check: an absent key gives "<missing>", which
    // cannot pass for a key with an empty value such as "profilenamerecycled".
    EXPECT_EQ(saved.ReadString(section, key, QStringLiteral("<missing>")).toStdString(),
              expected.ReadString(section, key, QString()).toStdString())
        << key.toStdString();
  }
}

} // namespace
