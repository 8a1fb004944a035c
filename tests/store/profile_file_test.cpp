// "profiles.dat" read and written through real files: a full round trip,
// the corrections on load, and each way a damaged or unusual file could lose
// profiles (unreadable file, more than 250 sections, bad or shared GUIDs,
// failed saves, the run-only disable switch).
#include "profile_test_support.h"

#include "platform/atomic_file.h"
#include "platform/raw_names.h"
#include "platform/test_seams.h"
#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "store/profile_file.h"
#include "store/profile_keys.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"
#include "support/wait_for.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

const QString kGUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");

class ProfileFileTest : public ProfileTestBase {
protected:
  // Loads "profiles.dat" written from Text.
  void LoadText(const QString &Text) {
    WriteFile(ProfilesFile(), Text.toUtf8());
    TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  }
  // The file's text without byte-order mark, LF line ends, trailing blanks gone.
  QString SavedText() const {
    QByteArray bytes = ReadFile(ProfilesFile());
    if (bytes.startsWith("\xEF\xBB\xBF"))
      bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.trimmed();
  }
  TProfileData *LoadOne(const QString &Keys) {
    DestroyProfileLists();
    CreateProfileLists();
    LoadText(QStringLiteral("[P]\nguid=%1\n").arg(kGUID) + Keys);
    return ProfileList().FindProfile(QStringLiteral("P"));
  }
};

TEST_F(ProfileFileTest, RoundTripKeepsKeysOrderAndValues) {
  const QString password = ScrambleText(QStringLiteral("s3cret"), ScramblerKey(), 0, 5);
  ASSERT_FALSE(password.isEmpty());
  const QString text = AllKeysProfileText(kGUID, password);
  LoadText(text);
  TProfileData *p = ProfileList().FindProfile(QStringLiteral("Nightly docs"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(UnscramblePassword(p->CompressPassword).value_or("-"), QStringLiteral("s3cret"));
  EXPECT_EQ(p->ProfileState(), psPaused);
  EXPECT_EQ(p->SourceDirectory(), QStringLiteral("/data/2024/src/"));
  EXPECT_EQ(p->DestinationDirParseResponse, psDriveNotFound);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(SavedText().toStdString(), text.toStdString());
  EXPECT_TRUE(testsupport::WaitForFileContent(
      ProfilesFile() + QStringLiteral(".rizero"),
      [&](const QByteArray &Bytes) { return Bytes == text.toUtf8(); }));

  // The same on 8 processors: the injected count decides, not the machine.
  Machine.Machine().Processors = 8;
  DestroyProfileLists();
  CreateProfileLists();
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(SavedText(), text);
}

// A profile made with the key table's defaults writes every key exactly as a
// profile read from a section that holds none of them, so the one function
// the program and the tests use gives the profile a user gets.
TEST_F(ProfileFileTest, KeyDefaultsAreWhatASectionWithoutKeysReads) {
  TProfileData *read = LoadOne(QString());
  ASSERT_NE(read, nullptr);
  testsupport::TUserProfile made;
  made.GUID = kGUID;
  made.SetProfileName(QStringLiteral("P"));

  const auto written = [](const TProfileData &Profile) {
    TMemIniFile ini{QString()};
    const QString section = QStringLiteral("P");
    TProfileSectionWriter writer(ini, section);
    WriteProfileKeys(writer, Profile);
    QMap<QString, QString> keys;
    for (const QString &key : ini.ReadSection(section))
      keys.insert(key, ini.ReadString(section, key, QString()));
    return keys;
  };
  const QMap<QString, QString> fromFile = written(*read);
  const QMap<QString, QString> fromTable = written(made);
  EXPECT_EQ(fromTable.size(), int(ProfileKeys().size()));
  for (auto it = fromFile.cbegin(); it != fromFile.cend(); ++it)
    EXPECT_EQ(fromTable.value(it.key()), it.value()) << it.key().toStdString();
  EXPECT_EQ(fromTable.keys(), fromFile.keys());
}

TEST_F(ProfileFileTest, CorrectionsAndDefaultsOnLoad) {
  struct Case {
    const char *Keys;
    std::function<bool(TProfileData *)> Check;
  };
  const std::vector<Case> cases = {
      {"state=psRunning\nintervalmode=imEveryHours\n",
       [](TProfileData *p) { return p->ProfileState() == psActive; }},
      {"state=psPaused\n", [](TProfileData *p) { return p->ProfileState() == psActive; }},
      {"state=PSINACTIVE\n", [](TProfileData *p) { return p->ProfileState() == psInactive; }},
      {"state=psNothing\n", [](TProfileData *p) { return p->ProfileState() == psActive; }},
      {"copymode=_move\n", [](TProfileData *p) { return p->CopyMode == TCopyModes::_Move; }},
      {"copymode=Move\n", [](TProfileData *p) { return p->CopyMode == TCopyModes::_SimpleCopy; }},
      {"runonceadaytime=90000\n", [](TProfileData *p) { return p->RunOnceADayTime() == 0; }},
      {"", [](TProfileData *p) { return p->RunOnceADayTime() == 43200; }},
      {"", [](TProfileData *p) { return p->CompressArchiveType() == QStringLiteral("zip"); }},
      {"archivetype=RAR\n",
       [](TProfileData *p) { return p->CompressArchiveType() == QStringLiteral("7z"); }},
      {"archivecompresslevel=12\n", [](TProfileData *p) { return p->CompressLevel() == 9; }},
      {"archivecompressthreads=64\n",
       [](TProfileData *p) { return p->CompressThreadCount() == 1; }},
      {"backups=1000\n", [](TProfileData *p) { return p->RizeroCount() == 255; }},
      {"backups=abc\n", [](TProfileData *p) { return p->RizeroCount() == 0; }},
      {"minimumnumberofchanges=-4\n",
       [](TProfileData *p) { return p->MinimalNumberOfChanges() == 10; }},
      {"filecomparisonmode=fcBogus\n",
       [](TProfileData *p) { return p->FileComparisonMode == fcLastModificationDate; }},
      {"archiveencryptionmethod=rot13\n",
       [](TProfileData *p) { return p->CompressEncryption() == emAes256; }},
      {"intervalmode=imEveryMinutes\n", [](TProfileData *p) { return p->Interval() == 10; }},
      {"intervalmode=imEveryHours\ninterval=-3\n",
       [](TProfileData *p) { return p->Interval() == 2; }},
      {"",
       [](TProfileData *p) {
         return p->IncludeSubdirectories && p->CopyFileAttributes && p->ShowPreview &&
                p->ProfilePriority == 1 && p->CompressSplitSizeMultiplicator() == 1 &&
                p->CompressKeepArchives == -1 && p->CompressKeepArchivesOfNthDay == -1 &&
                p->CompressMethodZip == mzLzma && p->CompressMethod7z == m7Lzma &&
                p->SaveReportToDiskPath ==
                    QStringLiteral("{destinationpath}{profilename}-{dddd}-{mmmm}-{yyyy}.html") &&
                p->SaveFileListToFileCustomFormat ==
                    QStringLiteral("{sourcefilename}, {destinationfilename}");
       }},
      {"", [](TProfileData *p) { return p->DontRunBeforeDate() == Clock::Now() + 1; }},
      {"ignorefilesolderthan=1\n",
       [](TProfileData *p) {
         return !p->IgnoreFilesOlderThan && p->IgnoreFilesOlderThanDate() == Clock::Now();
       }},
      {"recyclebin=1\n",
       [](TProfileData *p) {
         return p->RecycleBin() && p->ProfileName() == kGUID && p->ProfileNameRecycled == kGUID;
       }},
      {"profiletorunafterprofilefinalisationguid={0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}\n",
       [](TProfileData *p) { return p->ProfileToRunAfterProfileFinalisationGUID().isEmpty(); }},
      {"state=psInactive\nintervalmode=imFilesChange\nsourcedir=/d/{yyyy}\n",
       [](TProfileData *p) {
         return p->IntervalMode() == imManual &&
                p->SourceDirectory() == QStringLiteral("/d/{yyyy}/");
       }},
      // Kept as stored; its user finds that it does not unscramble.
      {"archivepassword=not-scrambled\n",
       [](TProfileData *p) {
         return p->CompressPassword.Stored() == QStringLiteral("not-scrambled") &&
                !UnscramblePassword(p->CompressPassword);
       }},
  };
  for (const Case &c : cases) {
    // A recycled profile is stored under its GUID; the others under "P".
    DestroyProfileLists();
    CreateProfileLists();
    const QString keys = QString::fromUtf8(c.Keys);
    const QString section =
        keys.contains(QStringLiteral("recyclebin=1")) ? kGUID : QStringLiteral("P");
    LoadText(QStringLiteral("[%1]\nguid=%2\n").arg(section, kGUID) + keys);
    TProfileData *p = ProfileList().FindProfile(section);
    ASSERT_NE(p, nullptr) << c.Keys;
    EXPECT_TRUE(c.Check(p)) << c.Keys;
  }
}

// Each profile's list files come from its own meta folder; a profile
// without one loads empty lists and still reads files made for it later.
TEST_F(ProfileFileTest, ListFilesLoadFromEachProfilesOwnMetaFolder) {
  const QString other = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-000000000001}");
  auto probe = NewProfile(QStringLiteral("With lists"));
  probe->GUID = kGUID;
  probe->SetProfileName(QStringLiteral("With lists"));
  WriteFile(probe->IncludeListFileSource, "/data/in\r\n");
  WriteFile(probe->ExcludeListFileDestination, "/data/out\r\n");
  WriteFile(probe->RunAfterListFile, "/opt/tools/sync,-q,1000,0,-1,1,0\r\n");
  LoadText(QStringLiteral("[With lists]\nguid=%1\n[Without]\nguid=%2\n").arg(kGUID, other));
  TProfileData *with = ProfileList().FindProfile(QStringLiteral("With lists"));
  TProfileData *without = ProfileList().FindProfile(QStringLiteral("Without"));
  ASSERT_TRUE(with && without);
  EXPECT_EQ(with->IncludeListSource, QStringList{QStringLiteral("/data/in")});
  EXPECT_EQ(with->ExcludeListDestination, QStringList{QStringLiteral("/data/out")});
  ASSERT_EQ(with->RunAppBeforeAfterList.size(), 1u);
  EXPECT_EQ(with->RunAppBeforeAfterList[0]->FilePath(), QStringLiteral("/opt/tools/sync"));
  EXPECT_TRUE(without->IncludeListSource.isEmpty());
  EXPECT_TRUE(without->RunAppBeforeAfterList.empty());
  WriteFile(without->IncludeListFileSource, "/data/late\r\n");
  without->IncludeListLoadSource();
  EXPECT_EQ(without->IncludeListSource, QStringList{QStringLiteral("/data/late")});
}

TEST_F(ProfileFileTest, BadEmptyAndSharedGUIDsGetFreshOnes) {
  // F shares A's GUID written in small letters.
  LoadText(QStringLiteral("[A]\nguid=%1\n[B]\nguid=%1\n[C]\nguid=../../x\n[D]\nguid=\n[E]\n"
                          "[F]\nguid=%2\n")
               .arg(kGUID, kGUID.toLower()));
  ASSERT_EQ(ProfileList().Count(), 6);
  QStringList guids;
  for (int i = 0; i < 6; ++i) {
    TProfileData *p = ProfileList().Items(i);
    EXPECT_TRUE(IsValidProfileGUID(p->GUID)) << p->ProfileName().toStdString();
    EXPECT_TRUE(p->ProfileMetaDirectory.startsWith(Settings() + QStringLiteral("profile-meta/{")));
    guids << p->GUID.toUpper();
  }
  EXPECT_EQ(ProfileList().Items(0)->GUID, kGUID);
  guids.removeDuplicates();
  EXPECT_EQ(guids.size(), 6);
  // The fresh GUID is stable once saved.
  const QString e = ProfileList().Items(4)->GUID;
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  DestroyProfileLists();
  CreateProfileLists();
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(ProfileList().FindProfile(QStringLiteral("E"))->GUID, e);
}

TEST_F(ProfileFileTest, OnlyABracedGUIDOfHexadecimalDigitsIsValid) {
  const struct {
    QString GUID;
    bool Valid;
  } cases[] = {
      {kGUID, true},
      {kGUID.toLower(), true},
      {QStringLiteral("{0a1B2c3D-4E5F-6071-8293-A4B5C6D7E8F9}"), true},
      {QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"), false},
      {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"), false},
      {QStringLiteral("{0A1B2C3D4-E5F-6071-8293-A4B5C6D7E8F9}"), false},
      {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8G9}"), false},
      {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F\u0669}"), false},
      {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\n"), false},
      {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F}"), false},
      {QString(), false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsValidProfileGUID(c.GUID), c.Valid) << c.GUID.toStdString();
}

TEST_F(ProfileFileTest, SectionsBeyondTheLimitAreKeptUnread) {
  QString text;
  for (int i = 0; i < 300; ++i)
    text += QStringLiteral("[Profile %1]\nguid={0A1B2C3D-4E5F-6071-8293-%2}\ngroup=g%1\n")
                .arg(i)
                .arg(i, 12, 10, QChar('0'));
  LoadText(text);
  EXPECT_EQ(ProfileList().Count(), 250);
  EXPECT_EQ(ProfileList().Items(249)->ProfileName(), QStringLiteral("Profile 249"));
  EXPECT_TRUE(TProfileUtilsExists::ByName(QStringLiteral("profile 260"), false, false));
  int walked = 0;
  ProfileList().Add(NewProfile(QStringLiteral("extra")));
  ProfileList().ForEachProfile([&walked](TProfileData *) { return ++walked > 0; });
  EXPECT_EQ(walked, 250);
  ProfileList().Remove(ProfileList().FindProfile(QStringLiteral("extra")));
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QString saved = SavedText();
  for (int i = 0; i < 300; ++i)
    EXPECT_TRUE(saved.contains(QStringLiteral("[Profile %1]\n").arg(i))) << i;
  EXPECT_TRUE(saved.contains(
      QStringLiteral("[Profile 299]\nguid={0A1B2C3D-4E5F-6071-8293-000000000299}\ngroup=g299")));
}

// The sections past the 250th come back byte for byte, also where a hand
// edit left a note, a key given twice or a line end of its own.
TEST_F(ProfileFileTest, SectionsBeyondTheLimitAreWrittenBackAsRead) {
  QString loaded;
  for (int i = 0; i < 250; ++i)
    loaded += QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\n\r\n")
                  .arg(i)
                  .arg(i, 12, 10, QChar('0'));
  const QString carried =
      QStringLiteral("[Profile 250]\r\nguid={0A1B2C3D-4E5F-6071-8293-000000000250}\r\n"
                     "; a note\r\ngroup=one\r\nGROUP=two\r\n\r\n"
                     "[Profile 251]\nguid=x\ndescription=\u00e4 & <b>\n\n"
                     "[Profile 252]\r\nguid=y\r\n");
  LoadText(loaded + carried);
  ASSERT_EQ(ProfileList().Count(), 250);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_TRUE(
      ReadFile(ProfilesFile()).endsWith(QStringLiteral("\r\n\r\n").toUtf8() + carried.toUtf8()));
}

TEST_F(ProfileFileTest, AProfileAddedToAFullListSurvivesTheRewrite) {
  QString text;
  for (int i = 0; i < 250; ++i)
    text += QStringLiteral("[Profile %1]\nguid={0A1B2C3D-4E5F-6071-8293-%2}\n")
                .arg(i)
                .arg(i, 12, 10, QChar('0'));
  LoadText(text);
  ASSERT_EQ(ProfileList().Count(), 250);
  // Made in this session (the editor saves it at once), then the close.
  TProfileData *added = ProfileList().Add(NewProfile(QStringLiteral("Added late")));
  ASSERT_TRUE(TProfileUtilsSave::Profiles(added));
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QString saved = SavedText();
  EXPECT_TRUE(saved.contains(QStringLiteral("[Added late]\n"))) << "the 251st profile was dropped";
  EXPECT_TRUE(saved.contains(QStringLiteral("[Profile 249]\n")));
  // At the next start it is carried unread, like any section past the 250th.
  DestroyProfileLists();
  CreateProfileLists();
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(ProfileList().Count(), 250);
  EXPECT_TRUE(ProfileList().HasUnloadedSection(QStringLiteral("Added late")));
}

TEST_F(ProfileFileTest, AnUnreadableFileIsNeverReplacedByAnEmptyOne) {
  const QByteArray garbage("this is not a profile file\n\x01\x02 binary", 37);
  WriteFile(ProfilesFile(), garbage);
  WriteFile(ProfilesFile() + QStringLiteral(".rizero"), "[Good]\nguid=x\n");
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(ProfileList().FileState, TProfilesFileState::Unreadable);
  EXPECT_FALSE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(ReadFile(ProfilesFile()), garbage);
  EXPECT_EQ(ReadFile(ProfilesFile() + QStringLiteral(".rizero")), QByteArray("[Good]\nguid=x\n"));

  // A profile made in this session is written, the unreadable file set aside.
  ProfileList().Add(NewProfile(QStringLiteral("New")));
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_TRUE(SavedText().startsWith(QStringLiteral("[New]")));
  QDirIterator it(Settings(), {QStringLiteral("profiles.dat.unreadable-*")}, QDir::Files);
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(ReadFile(it.next()), garbage);
}

TEST_F(ProfileFileTest, BackupCopyOnlyFromAFileWithSections) {
  WriteFile(ProfilesFile() + QStringLiteral(".rizero"), "[Good]\n");
  LoadText(QString());
  EXPECT_EQ(ProfileList().FileState, TProfilesFileState::Loaded);
  EXPECT_EQ(ReadFile(ProfilesFile() + QStringLiteral(".rizero")), QByteArray("[Good]\n"));
  LoadText(QStringLiteral("[One]\nguid=%1\n").arg(kGUID));
  const QByteArray loaded = ReadFile(ProfilesFile());
  EXPECT_TRUE(
      testsupport::WaitForFileContent(ProfilesFile() + QStringLiteral(".rizero"),
                                      [&](const QByteArray &Bytes) { return Bytes == loaded; }));
}

// The copy is written on a worker after the load: it holds the file as the
// load read it, whether a save that follows at once replaced the file before
// the copy ran or after (the copy of a file replaced under its open
// descriptor: FileCopy.ACopyOfAnOpenFileHoldsItWhateverReplacedItsName).
TEST_F(ProfileFileTest, BackupCopyHoldsTheFileAsReadAlsoWhenASaveFollowsAtOnce) {
  const QByteArray read = QStringLiteral("[One]\nguid=%1\ngroup=before\n").arg(kGUID).toUtf8();
  LoadText(QString::fromUtf8(read));
  ASSERT_EQ(ProfileList().Count(), 1);
  ProfileList().Items(0)->Group = QStringLiteral("after");
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  ASSERT_TRUE(SavedText().contains(QStringLiteral("group=after")));
  EXPECT_TRUE(
      testsupport::WaitForFileContent(ProfilesFile() + QStringLiteral(".rizero"),
                                      [&](const QByteArray &Bytes) { return Bytes == read; }));
}

TEST_F(ProfileFileTest, AFailedSaveKeepsTheOldFile) {
  LoadText(QStringLiteral("[One]\nguid=%1\ngroup=before\n").arg(kGUID));
  const QByteArray before = ReadFile(ProfilesFile());
  ProfileList().Items(0)->Group = QStringLiteral("after");
  {
    const testsupport::TSwitchScope<platform::SetAtomicWriteFaultAfter> fault(10, -1);
    EXPECT_FALSE(TProfileUtilsSave::Profiles());
    EXPECT_FALSE(TProfileUtilsSave::Profiles(ProfileList().Items(0)));
  }
  EXPECT_EQ(ReadFile(ProfilesFile()), before);
  // Only quick-copy profiles: an empty file.
  ProfileList().Items(0)->IsQuickCopyProfile = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_TRUE(ReadFile(ProfilesFile()).isEmpty());
}

TEST_F(ProfileFileTest, DisableSwitchLastsForThisRunOnly) {
  TRecordingObserver observer;
  ProfileEnvironment().Observer = &observer;
  ProfileEnvironment().DisabledByCommandLine = [](const QString &Name) {
    return Name == QStringLiteral("Watched");
  };
  LoadText(
      QStringLiteral("[Watched]\nguid=%1\nstate=psPaused\nintervalmode=imFilesChange\n"
                     "sourcedir=/d/{yyyy}\n[Other]\nstate=psPaused\nintervalmode=imEveryHours\n")
          .arg(kGUID));
  TProfileData *p = ProfileList().FindProfile(QStringLiteral("Watched"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ProfileState(), psInactive);
  EXPECT_EQ(p->ProfileStateBeforeInactive, psPaused);
  EXPECT_EQ(p->IntervalMode(), imManual);
  EXPECT_EQ(p->SourceDirectory(), QStringLiteral("/d/{yyyy}/"));
  EXPECT_TRUE(observer.Calls.contains(QStringLiteral("pause Other")));
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QString saved = SavedText();
  EXPECT_TRUE(saved.contains(QStringLiteral("state=psPaused\n")));
  EXPECT_EQ(saved.count(QStringLiteral("intervalmode=imFilesChange\n")), 1);
  EXPECT_FALSE(saved.contains(QStringLiteral("psInactive")));
}

// A run's passing states (waiting in the queue, preparing, running, a
// run's pause) are never stored: a kill in the middle of a run leaves the
// state the profile had before it, and a pause the user gave its watch
// stays a pause.
TEST_F(ProfileFileTest, ARunsPassingStateIsNeverStored) {
  const struct {
    TProfileNodeState Now;
    TProfileNodeState Before; // the state kept aside when the run began
    bool PausedByUser;
    const char *Stored;
  } cases[] = {
      {psWaiting, psActive, false, "psActive"},     {psPreparing, psActive, false, "psActive"},
      {psPreparing, psError, false, "psError"},     {psRunning, psPaused, false, "psPaused"},
      {psPaused, psRunning, false, "psActive"}, // the run's own pause
      {psPaused, psActive, false, "psPaused"},      {psPaused, psRunning, true, "psPaused"},
      {psInactive, psRunning, false, "psInactive"}, {psPathInvalid, psActive, false, "psActive"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(EnumToName(c.Now).toStdString()) + " after " +
                 EnumToName(c.Before).toStdString());
    TProfileData *p = LoadOne(QString());
    ASSERT_NE(p, nullptr);
    p->SetIntervalMode(imEveryHours);
    p->ProfileStateTemp = c.Before;
    p->SetProfileState(c.Now);
    p->IsPausedStateByUser = c.PausedByUser;
    ASSERT_TRUE(TProfileUtilsSave::Profiles(p));
    // A key the section lacks reads as its default, "psActive".
    EXPECT_EQ(
        TMemIniFile(ProfilesFile(), true)
            .ReadString(QStringLiteral("P"), QStringLiteral("state"), QStringLiteral("psActive")),
        QLatin1String(c.Stored))
        << SavedText().toStdString();
  }
}

TEST_F(ProfileFileTest, AModeChosenWhileSwitchedOffForThisRunIsKept) {
  ProfileEnvironment().DisabledByCommandLine = [](const QString &) { return true; };
  LoadText(QStringLiteral("[A]\nguid=%1\nintervalmode=imFilesChange\n"
                          "[B]\nguid={11111111-2222-3333-4444-555555555555}\n"
                          "intervalmode=imFilesChange\n")
               .arg(kGUID));
  TProfileData *a = ProfileList().FindProfile(QStringLiteral("A"));
  TProfileData *b = ProfileList().FindProfile(QStringLiteral("B"));
  ASSERT_TRUE(a && b);
  // The editor hands back the manual mode it showed: no change of the stored one.
  a->SetIntervalMode(a->IntervalMode());
  // The user picks another mode: that one is stored.
  b->SetIntervalMode(imEveryDays);
  EXPECT_EQ(b->ProfileState(), psInactive);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QString saved = SavedText();
  const qsizetype split = saved.indexOf(QStringLiteral("[B]"));
  EXPECT_TRUE(saved.left(split).contains(QStringLiteral("intervalmode=imFilesChange\n")));
  EXPECT_TRUE(saved.mid(split).contains(QStringLiteral("intervalmode=imEveryDays\n")))
      << "the user's choice was replaced by the mode stored before the switch";
}

TEST_F(ProfileFileTest, PresetsLoadIntoThePresetListWithoutMetaFolder) {
  WriteFile(TProfileUtilsLoad::PresetsFilePath(),
            QStringLiteral("[Mirror preset]\nguid=%1\ncopymode=_Mirroring\n").arg(kGUID).toUtf8());
  TProfileUtilsLoad::LoadPresetsFile();
  ASSERT_EQ(PresetList().Count(), 1);
  TProfileData *p = PresetList().Items(0);
  EXPECT_TRUE(p->IsPresetData);
  EXPECT_EQ(p->PresetName(), QStringLiteral("Mirror preset"));
  EXPECT_EQ(p->CopyMode, TCopyModes::_Mirroring);
  EXPECT_TRUE(p->ProfileMetaPresetDirectory.isEmpty());
  EXPECT_EQ(ProfileList().Count(), 0);
}

// A password the current key cannot read is neither dropped nor rewritten:
// after the key goes back, it unscrambles as before.
TEST_F(ProfileFileTest, PasswordUnderAnotherKeyIsKeptByteForByte) {
  const QString stored = ScrambleText(QStringLiteral("s3cret"), ScramblerKey(), 0, 5);
  ASSERT_FALSE(stored.isEmpty());
  const QString otherKey = QStringLiteral("ZYXWVUTSRQPONMLKJ");
  ASSERT_TRUE(SetScramblerKey(otherKey));
  LoadText(QStringLiteral("[P]\nguid=%1\narchivepassword=%2\n").arg(kGUID, stored));
  TProfileData *p = ProfileList().FindProfile(QStringLiteral("P"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CompressPassword.Stored(), stored);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  ASSERT_TRUE(SetScramblerKey(QString()));
  EXPECT_TRUE(SavedText().contains(QStringLiteral("archivepassword=") + stored))
      << SavedText().toStdString();
  DestroyProfileLists();
  CreateProfileLists();
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  p = ProfileList().FindProfile(QStringLiteral("P"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(UnscramblePassword(p->CompressPassword).value_or("-"), QStringLiteral("s3cret"));
}

// A profile's folders whose names are not UTF-8 keep their bytes from the
// program's own file (UTF-8 after its mark) to the profile and back, through
// two saves. A legacy file (no mark, not UTF-8) is Windows-1252 throughout:
// its folder "caf\xE9" is the folder "caf\u00e9", written back in UTF-8.
TEST_F(ProfileFileTest, FolderNamesKeepTheirBytesOnlyFromTheProgramsOwnFile) {
  const QByteArray source = "/data/caf\xE9/";
  const QByteArray destination = "/backup/M\xFCller/";
  const QByteArray versions = "/versions/\xFF\xFE/";
  const QString description = QString::fromUtf8("Caf\u00e9 notes");
  const struct {
    const char *Name;
    QByteArray Head;
    QByteArray Description;
    QByteArray Source, Destination, Versions; // as read, and saved
  } cases[] = {
      {"the program's own file", "\xEF\xBB\xBF", "Caf\xC3\xA9 notes", source, destination,
       versions},
      {"a legacy file", "", "Caf\xE9 notes", "/data/caf\xC3\xA9/", "/backup/M\xC3\xBCller/",
       "/versions/\xC3\xBF\xC3\xBE/"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    DestroyProfileLists();
    CreateProfileLists();
    WriteFile(ProfilesFile(), c.Head + "[P]\r\nguid=" + kGUID.toUtf8() +
                                  "\r\ndescription=" + c.Description + "\r\nsourcedir=" + source +
                                  "\r\ndestinationdir=" + destination +
                                  "\r\nbackupdir=" + versions + "\r\n");
    for (int save = 0; save < 2; ++save) {
      SCOPED_TRACE(save);
      if (save > 0) {
        DestroyProfileLists();
        CreateProfileLists();
      }
      TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
      TProfileData *p = ProfileList().FindProfile(QStringLiteral("P"));
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->Description, description);
      EXPECT_EQ(StringToRawName(p->SourceDirectory()), c.Source);
      EXPECT_EQ(StringToRawName(p->DestinationDirectory_RAW()), c.Destination);
      EXPECT_EQ(StringToRawName(p->RizeroDirectory_RAW()), c.Versions);
      ASSERT_TRUE(TProfileUtilsSave::Profiles());
      const QByteArray saved = ReadFile(ProfilesFile());
      EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF")) << saved.toStdString();
      EXPECT_TRUE(saved.contains("\r\ndescription=Caf\xC3\xA9 notes\r\n")) << saved.toStdString();
      EXPECT_TRUE(saved.contains("\r\nsourcedir=" + c.Source + "\r\n")) << saved.toStdString();
      EXPECT_TRUE(saved.contains("\r\ndestinationdir=" + c.Destination + "\r\n"))
          << saved.toStdString();
      EXPECT_TRUE(saved.contains("\r\nbackupdir=" + c.Versions + "\r\n")) << saved.toStdString();
    }
  }
}

// Read-only mode reads the profiles and writes nothing at all, not even the
// backup copy a load makes.
TEST_F(ProfileFileTest, ReadOnlyLoadWritesNothing) {
  const QString text = QStringLiteral("[P]\nguid=%1\n").arg(kGUID);
  WriteFile(ProfilesFile(), text.toUtf8());
  StartUpState().ReadOnlyMode = true;
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(ProfileList().Count(), 1);
  EXPECT_FALSE(TProfileUtilsSave::Profiles());
  StartUpState().ReadOnlyMode = false;
  EXPECT_EQ(QDir(Settings()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"profiles.dat"});
}

// Every timing line gives milliseconds and 100 ns ticks of one reading.
TEST_F(ProfileFileTest, TimingLinesGiveMillisecondsAndTicksThatAgree) {
  LoadText(QStringLiteral("[P]\nguid=%1\n").arg(kGUID));
  ProfileList().Items(0)->Description = QStringLiteral("changed");
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QString log =
      QString::fromUtf8(ReadFile(Settings() + QStringLiteral("logs/system/system.log")));
  const struct {
    const char *Pattern; // captures ticks and milliseconds, by name
  } lines[] = {
      {R"(Profile data loaded for profile "P" \((?<t>\d+) ticks, (?<m>\d+) ms\))"},
      {R"(Profiles loaded in (?<m>\d+) milliseconds \((?<t>\d+) ticks\))"},
      {R"(Profiles saved in (?<m>\d+) milliseconds \((?<t>\d+) ticks\))"},
  };
  for (const auto &l : lines) {
    const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(l.Pattern)).match(log);
    ASSERT_TRUE(m.hasMatch()) << l.Pattern << "\n" << log.toStdString();
    const qint64 ticks = m.captured(QStringLiteral("t")).toLongLong();
    EXPECT_GT(ticks, 0) << l.Pattern;
    EXPECT_EQ(ticks / 10000, m.captured(QStringLiteral("m")).toLongLong()) << l.Pattern;
  }
}

// The key table: every key a profile has is declared once, no two keys
// share a place in either setter order, and every key the editor shows can
// be staged and applied.
TEST_F(ProfileFileTest, KeyTableDeclaresEachKeyOnceInAClearOrder) {
  // Members without a value in the file.
  const QSet<TIniProfileSettings> unused{
      TIniProfileSettings::archivebitreset, TIniProfileSettings::dontrunbeforedateactive,
      TIniProfileSettings::errorflag, TIniProfileSettings::archivesavearchivefilesonly,
      TIniProfileSettings::archivesavearchivefilesonlylist};
  QSet<TIniProfileSettings> seen;
  QSet<int> loadRanks, editRanks;
  for (const TProfileKey &row : ProfileKeys()) {
    const std::string name = ProfileSettingKey(row.Key).toStdString();
    EXPECT_FALSE(seen.contains(row.Key)) << name;
    seen.insert(row.Key);
    for (const int rank : {row.LoadRank, row.LoadAgainRank})
      if (rank >= 0) {
        EXPECT_FALSE(loadRanks.contains(rank)) << name;
        loadRanks.insert(rank);
      }
    if (row.EditRank >= 0) {
      EXPECT_FALSE(editRanks.contains(row.EditRank)) << name;
      editRanks.insert(row.EditRank);
      EXPECT_TRUE(row.Apply) << name;
    }
    if (row.Window != TProfileKeyWindow::None) {
      EXPECT_TRUE(row.Stage && row.Apply && row.CopyStaged) << name;
      EXPECT_GE(row.EditRank, 0) << name;
    }
  }
  for (int i = 0; i < EnumCount<TIniProfileSettings>(); ++i) {
    const auto key = static_cast<TIniProfileSettings>(i);
    EXPECT_EQ(seen.contains(key), !unused.contains(key)) << ProfileSettingKey(key).toStdString();
  }
}

} // namespace

namespace {

// Every read of a key, as one line, for comparing two readers.
QString AllReads(const TProfileSectionReader &Reader) {
  QString reads;
  for (int i = 0; i < EnumCount<TIniProfileSettings>(); ++i) {
    const auto key = static_cast<TIniProfileSettings>(i);
    reads += QStringLiteral("%1:%2|%3|%4|%5|%6|%7|%8\n")
                 .arg(ProfileSettingKey(key))
                 .arg(Reader.Exists(key))
                 .arg(Reader.Str(key, QStringLiteral("-")))
                 .arg(Reader.Bool(key, true))
                 .arg(Reader.Int(key, -3))
                 .arg(Reader.Int64(key, -4))
                 .arg(Reader.Date(key, -5))
                 .arg(static_cast<int>(Reader.Enum(key, TCopyModes::_Mirroring)));
  }
  return reads;
}

} // namespace

// A close with nothing changed tells so from the profiles' values, without
// writing the list: the fingerprint of a profile's section made without
// writing it is the one of the section written, and two profiles whose
// values are alike (the next run aside) write alike. A value changed in any
// key but the next run makes the two differ.
TEST_F(ProfileFileTest, AProfilesSectionIsToldFromItsValuesWithoutWritingIt) {
  const std::function<void(TProfileData &)> cases[] = {
      [](TProfileData &) {},
      [](TProfileData &P) {
        P.Description = QStringLiteral("two\nlines\tand a tab");
        P.SetIntervalMode(imEveryHours);
        P.SetInterval(3);
        P.SetLastRun(45400.123456);
        P.Favorite = true;
        P.SetSourceDirectory(QStringLiteral("/data/caf\u00e9/"));
      },
      // Control characters are kept; at a value's ends the reader takes
      // them off, as blanks.
      [](TProfileData &P) {
        P.Description = QStringLiteral("\x01notes\u0081\t");
        P.SetSourceDirectory(QStringLiteral("/data/a\u0081b/"));
      },
      [](TProfileData &P) {
        P.DisabledForThisRun = true;
        P.StoredStateBeforeRunDisable = psPaused;
        P.StoredIntervalModeBeforeRunDisable = imEveryDays;
        P.SetProfileState(psInactive);
      },
  };
  for (const auto &change : cases) {
    std::unique_ptr<TProfileData> p = NewProfile(QStringLiteral("P"));
    change(*p);
    TMemIniFile ini{QString()};
    TProfileUtilsSave::WriteProfileSection(p.get(), ini, false);
    EXPECT_EQ(WrittenSectionDigest(*p), ProfileSectionDigest(ini, QStringLiteral("P")));
    // The same section as a later read of the saved file finds it.
    TEncoding encoding = TEncoding::UTF8;
    EXPECT_EQ(
        WrittenSectionDigest(*p),
        ProfileSectionDigest(*TMemIniFile::FromBytes(ini.ToBytes(encoding)), QStringLiteral("P")));
    const std::unique_ptr<TProfileData> copy = p->CopyForRun();
    EXPECT_TRUE(SameProfileKeys(*p, *copy));
    copy->SetNextRun(copy->NextRun() + 10.0);
    EXPECT_TRUE(SameProfileKeys(*p, *copy)) << "the next run is computed again at each start";
    copy->SetExecutedCount(copy->ExecutedCount() + 1);
    EXPECT_FALSE(SameProfileKeys(*p, *copy));
    p->SetExecutedCount(copy->ExecutedCount());
    copy->SetProfileState(copy->ProfileState() == psInactive ? psActive : psInactive);
    EXPECT_FALSE(SameProfileKeys(*p, *copy));
  }
}

// A profile's load takes every key of its section in one pass instead of
// asking the store key by key; both must read alike, whatever the file
// holds and whether the section was parsed, copied or carried before.
TEST_F(ProfileFileTest, TakingEveryKeyAtOnceReadsAsKeyByKey) {
  // A note, a key given twice in two cases, a bare line, blanks, hexadecimal
  // and malformed numbers, dates, an enumeration in lower case, a name
  // beginning with a long s (which folds to "s"), a pair without a name.
  const QByteArray section =
      "[P]\r\n; setup=0\r\nSETUP = 1 \r\nsetup=0\r\nbare line\r\n  sourcedir  =  /a = b  \r\n"
      "interval=0x1F\r\nsourcedirsize=-12345678901\r\nlastrun=2023-09-17T15:52:31.000Z\r\n"
      "nextrun=\r\ndontrunbeforedate=0\r\nexecutedcount=7x\r\ncopymode=_move\r\n"
      "\xC5\xBFhowpreview=0\r\n=no name\r\ngroup=\xE2\x82\xAC\r\n";
  const QString path = Settings() + QStringLiteral("reads.ini");
  // Line ends of every kind, a last line without one, and a section named
  // twice.
  for (const QByteArray &file :
       {section, "\xEF\xBB\xBF" + section, QByteArray(section).replace("\r\n", "\r"),
        QByteArray(section).replace("\r\n", "\n\r"), section.chopped(2),
        section + "[p]\nminimumnumberofchanges=4\n"}) {
    SCOPED_TRACE(file.toStdString());
    WriteFile(path, file);
    TMemIniFile unread(path, true);
    TMemIniFile parsed(path, true);
    parsed.ReadSectionValues(QStringLiteral("P"));
    TMemIniFile copied{QString()};
    TMemIniFile carried{QString()};
    unread.CopySection(copied, QStringLiteral("P"), QStringLiteral("P"));
    unread.CarrySection(carried, QStringLiteral("P"));
    // Taken at once first: reading key by key parses an unread section.
    for (const TMemIniFile *ini : {&unread, &parsed, &copied, &carried}) {
      const QStringList taken =
          AllReads(TProfileSectionReader(*ini, QStringLiteral("P"), TProfileSectionReader::TakeAll))
              .split('\n');
      EXPECT_EQ(AllReads(TProfileSectionReader(*ini, QStringLiteral("P"))).split('\n'), taken);
    }
    const QString expected = AllReads(TProfileSectionReader(parsed, QStringLiteral("P")));
    EXPECT_TRUE(expected.startsWith(QStringLiteral("setup:1|1|")));
    EXPECT_TRUE(expected.contains(QStringLiteral("\nshowpreview:1|0|")));
    EXPECT_TRUE(expected.contains(QStringLiteral("\ninterval:1|0x1F|1|31|")));
  }
}

// The start reads the profile file on a worker while the window is made.
// What it read must load exactly as the file read by the load itself: the
// listed profiles, the sections carried unread, an unreadable file, none.
TEST_F(ProfileFileTest, AFileReadAheadLoadsAsTheLoadReadsIt) {
  QString many;
  for (int i = 0; i < 250; ++i)
    many += QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\ngroup=g%3\r\n\r\n")
                .arg(i)
                .arg(i, 12, 10, QChar('0'))
                .arg(i % 7);
  many += QStringLiteral("[Profile 250]\r\nguid={0A1B2C3D-4E5F-6071-8293-000000000250}\r\n"
                         "; a note\r\ngroup=one\r\nGROUP=two\r\n\r\n"
                         "[Profile 251]\nguid=x\ndescription=\u00e4 & <b>\n\n"
                         "[Profile 252]\r\nguid=y\r\n");
  const QString password = ScrambleText(QStringLiteral("s3cret"), ScramblerKey(), 0, 5);
  const struct {
    const char *Name;
    std::optional<QByteArray> File;
  } cases[] = {
      {"300 sections", many.toUtf8()},
      {"every key", AllKeysProfileText(kGUID, password).toUtf8()},
      {"two sections of one name",
       QStringLiteral("[P]\nguid=%1\ngroup=a\n[p]\nguid=%1\ngroup=b\n").arg(kGUID).toUtf8()},
      {"no section", QByteArray("this is not a profile file\n\x01\x02 binary", 37)},
      {"empty", QByteArray()},
      {"none", std::nullopt},
  };
  struct TLoaded {
    TProfilesFileState State;
    QStringList Names;
    bool Saved;
    QByteArray File;
    bool operator==(const TLoaded &) const = default;
  };
  const auto load = [&](bool Ahead) {
    DestroyProfileLists();
    CreateProfileLists();
    std::optional<TProfilesFileReadAhead> ahead;
    if (Ahead) {
      ahead.emplace(ProfilesFile());
      ahead->WaitForRead();
    }
    TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
    TLoaded loaded{ProfileList().FileState, {}, false, {}};
    ProfileList().ForEachProfile([&](TProfileData *P) {
      loaded.Names << P->ProfileName() + QLatin1Char('|') + P->GUID + QLatin1Char('|') + P->Group;
      return true;
    });
    loaded.Saved = TProfileUtilsSave::Profiles();
    loaded.File = ReadFile(ProfilesFile());
    return loaded;
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const auto put = [&] {
      QFile::remove(ProfilesFile());
      QDir(Settings()).removeRecursively();
      QDir().mkpath(Settings());
      if (c.File)
        WriteFile(ProfilesFile(), *c.File);
    };
    put();
    const TLoaded plain = load(false);
    put();
    const TLoaded ahead = load(true);
    EXPECT_EQ(ahead.State, plain.State);
    EXPECT_EQ(ahead.Names, plain.Names);
    EXPECT_EQ(ahead.Saved, plain.Saved);
    EXPECT_EQ(ahead.File, plain.File);
  }
  // What the first case stands for.
  WriteFile(ProfilesFile(), many.toUtf8());
  const TLoaded loaded = load(true);
  EXPECT_EQ(loaded.Names.size(), 250);
  EXPECT_TRUE(loaded.File.endsWith(QByteArray("[Profile 252]\r\nguid=y\r\n")));
  EXPECT_TRUE(ProfileList().HasUnloadedSection(QStringLiteral("profile 251")));
}

// A file that changed after it was read ahead (or is gone) is read again by
// the load: the profiles are those the file holds when the load comes.
TEST_F(ProfileFileTest, TheLoadReadsAgainAFileThatChangedAfterItWasReadAhead) {
  const QString file = ProfilesFile();
  const auto section = [](const char *Name) {
    return QStringLiteral("[%1]\nguid=%2\n").arg(QLatin1String(Name), kGUID).toUtf8();
  };
  const struct {
    const char *Name;
    std::function<void()> Change;
    QStringList Expected;
  } cases[] = {
      {"rewritten in place, same size",
       [&] {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         f.write(section("B"));
       },
       {QStringLiteral("B")}},
      {"replaced by another file",
       [&] {
         WriteFile(file + QStringLiteral(".new"), section("C"));
         ASSERT_TRUE(QFile::remove(file));
         ASSERT_TRUE(QFile::rename(file + QStringLiteral(".new"), file));
       },
       {QStringLiteral("C")}},
      {"grown",
       [&] {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write(QStringLiteral("[D]\nguid={0A1B2C3D-4E5F-6071-8293-000000000001}\n").toUtf8());
       },
       {QStringLiteral("A"), QStringLiteral("D")}},
      {"deleted", [&] { ASSERT_TRUE(QFile::remove(file)); }, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    DestroyProfileLists();
    CreateProfileLists();
    WriteFile(file, section("A"));
    // Written long ago: a change now gets another time even where the
    // file system's clock is coarse.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                                QFileDevice::FileModificationTime));
    old.close();
    TProfilesFileReadAhead ahead(file);
    ahead.WaitForRead();
    c.Change();
    TProfileUtilsLoad::LoadProfilesFromFile(file, ProfileKindProfiles);
    QStringList names;
    ProfileList().ForEachProfile([&](TProfileData *P) {
      names << P->ProfileName();
      return true;
    });
    EXPECT_EQ(names, c.Expected);
  }
}

// What was read ahead is taken by the first load only; a later load of the
// file reads it anew, as does a load of another file.
TEST_F(ProfileFileTest, AReadAheadIsTakenByTheFirstLoadOfItsFileOnly) {
  const auto write = [&](const QString &File, const char *Name) {
    WriteFile(File, QStringLiteral("[%1]\nguid=%2\n").arg(QLatin1String(Name), kGUID).toUtf8());
  };
  const auto names = [] {
    QStringList all;
    ProfileList().ForEachProfile([&](TProfileData *P) {
      all << P->ProfileName();
      return true;
    });
    return all;
  };
  write(ProfilesFile(), "First");
  TProfilesFileReadAhead ahead(ProfilesFile());
  const QString other = Settings() + QStringLiteral("other.dat");
  write(other, "Other");
  TProfileUtilsLoad::LoadProfilesFromFile(other, ProfileKindProfiles);
  EXPECT_EQ(names(), QStringList{QStringLiteral("Other")});
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(names(), QStringList{QStringLiteral("First")});
  // Same size and, on a coarse clock, maybe the same time: only a read
  // tells them apart.
  write(ProfilesFile(), "Again");
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  EXPECT_EQ(names(), QStringList{QStringLiteral("Again")});
}
