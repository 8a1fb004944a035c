// "profiles.dat" written by another program while this one holds it: a read
// that sees the file change under it is made again, a save writes nothing
// when this program changed nothing (a next run computed again is nothing),
// and otherwise only what it changed, over the file as it is then; a file
// cut by a write that has not ended is no proof of removals; a profile both
// changed gets this program's version, and the other one is kept beside the
// file (the last five of them, none for the program's own bookkeeping).
#include "profile_test_support.h"

#include "platform/atomic_file.h"
#include "platform/test_seams.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "store/profile_file.h"
#include "store/test_seams.h"
#include "support/ini_sections.h"
#include "support/test_scopes.h"

#include <QMap>

#include <utime.h>

namespace {

// Sections "P<From>" to "P<To - 1>", each with its own GUID and Description.
QByteArray Sections(int From, int To, const QString &Description = QStringLiteral("v1")) {
  QString text;
  for (int i = From; i < To; ++i)
    text += QStringLiteral("[P%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\ndescription=%3\r\n\r\n")
                .arg(i)
                .arg(i, 12, 10, QLatin1Char('0'))
                .arg(Description);
  return text.toUtf8();
}

using TKeys = testsupport::TIniKeys;

class ProfileFileChangesTest : public ProfileTestBase {
protected:
  void Load() { TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles); }
  TProfileData *Profile(const QString &Name) { return ProfileList().FindProfile(Name); }
  static QMap<QString, TKeys> SectionsOf(const QString &File) {
    return testsupport::IniSections(File);
  }
  QString Log(const QString &Name) const {
    return QString::fromUtf8(ReadFile(Settings() + QStringLiteral("logs/system/") + Name));
  }
  QStringList KeptFiles() const {
    return QDir(Settings()).entryList({QStringLiteral("profiles.dat.other-*")}, QDir::Files);
  }

  const testsupport::TSwitchScope<SetProfileFileReadHook> ReadHook;
};

TEST_F(ProfileFileChangesTest, AReadThatSeesTheFileChangeUnderItIsMadeAgain) {
  WriteFile(ProfilesFile(), Sections(0, 3));
  int reads = 0;
  SetProfileFileReadHook([&] {
    if (++reads == 1)
      WriteFile(ProfilesFile(), Sections(0, 4, QStringLiteral("v2")));
  });
  Load();
  EXPECT_EQ(reads, 2);
  ASSERT_EQ(ProfileList().Count(), 4);
  EXPECT_EQ(Profile(QStringLiteral("P0"))->Description, QStringLiteral("v2"));
  EXPECT_FALSE(ProfileList().Known.ReadWhileChanging);

  // A file that changes under every read: the last read is loaded, and the
  // exceptions log and the list say so.
  DestroyProfileLists();
  CreateProfileLists();
  reads = 0;
  SetProfileFileReadHook([&] {
    ++reads;
    WriteFile(ProfilesFile(), Sections(0, 4 + reads, QStringLiteral("v3")));
  });
  Load();
  EXPECT_EQ(reads, 5);
  EXPECT_EQ(ProfileList().Count(), 8);
  EXPECT_TRUE(ProfileList().Known.ReadWhileChanging);
  EXPECT_TRUE(Log(QStringLiteral("exceptions.log"))
                  .contains(QStringLiteral("changed while it was read, 5 times in a row")))
      << Log(QStringLiteral("exceptions.log")).toStdString();
  // Unchanged here, the file stays as the other program left it.
  SetProfileFileReadHook({});
  const QByteArray last = ReadFile(ProfilesFile());
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(ReadFile(ProfilesFile()), last);
}

// A profile whose section shares another's GUID gets a new one at the load.
// The file gets it with the next save, also one that merges into a file
// another program changed meanwhile (which changes nothing of that
// profile's otherwise); the exceptions log names the new GUID as the
// file's only once the file holds it. Where the other program changed that
// very section's GUID, the file keeps its own, and nothing says otherwise.
TEST_F(ProfileFileChangesTest, AGUIDGivenAtTheLoadReachesTheFileAndIsToldOnlyThen) {
  const QString shared = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-000000000000}");
  const QString own = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-00000000ABCD}");
  const QByteArray twin =
      QStringLiteral("[Twin]\r\nguid=%1\r\ndescription=v1\r\n\r\n").arg(shared).toUtf8();
  const struct {
    const char *Name;
    QByteArray Then; // the file as another program leaves it before the save
    bool Gets;       // the file gets the new GUID
  } cases[] = {
      {"the file as read", {}, true},
      {"another section changed", Sections(0, 3, QStringLiteral("theirs")) + twin, true},
      {"that section's GUID changed",
       Sections(0, 3) + QByteArray(twin).replace(shared.toUtf8(), own.toUtf8()), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    DestroyProfileLists();
    CreateProfileLists();
    QFile::remove(Settings() + QStringLiteral("logs/system/exceptions.log"));
    WriteFile(ProfilesFile(), Sections(0, 3) + twin);
    Load();
    const QString given = Profile(QStringLiteral("Twin"))->GUID;
    ASSERT_NE(given, shared);
    EXPECT_FALSE(Log(QStringLiteral("exceptions.log")).contains(QStringLiteral("has the GUID")));
    if (!c.Then.isEmpty())
      WriteFile(ProfilesFile(), c.Then);
    ASSERT_TRUE(TProfileUtilsSave::Profiles());
    const QString file = SectionsOf(ProfilesFile()).value(QStringLiteral("Twin")).value("guid");
    EXPECT_EQ(file, c.Gets ? given : own);
    EXPECT_EQ(Log(QStringLiteral("exceptions.log")).contains(given + QStringLiteral(" in \"")),
              c.Gets)
        << Log(QStringLiteral("exceptions.log")).toStdString();
    // Once written, a save with nothing changed leaves the file alone.
    const QByteArray after = ReadFile(ProfilesFile());
    ASSERT_TRUE(TProfileUtilsSave::Profiles());
    EXPECT_EQ(ReadFile(ProfilesFile()), after);
  }
}

TEST_F(ProfileFileChangesTest, ASaveWritesWhatThisProgramChangedOverTheFileAsItIsNow) {
  // 250 listed sections and ten carried past them.
  WriteFile(ProfilesFile(), Sections(0, 260));
  Load();
  ASSERT_EQ(ProfileList().Count(), 250);

  // Another program edits a listed profile, removes a listed and a carried
  // one and appends one.
  const QByteArray theirs = Sections(0, 1) + Sections(2, 3) +
                            Sections(3, 4, QStringLiteral("theirs")) + Sections(4, 251) +
                            Sections(252, 261);
  WriteFile(ProfilesFile(), theirs);
  // Nothing changed here: nothing is written.
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(ReadFile(ProfilesFile()), theirs);
  EXPECT_TRUE(Log(QStringLiteral("system.log")).contains(QStringLiteral("Profiles not saved")));

  // This program changes two profiles (one of them the one they edited),
  // removes one and makes one.
  Profile(QStringLiteral("P2"))->Favorite = true;
  Profile(QStringLiteral("P3"))->Favorite = true;
  ASSERT_TRUE(ProfileList().Remove(Profile(QStringLiteral("P5"))));
  auto made = NewProfile(QStringLiteral("Made"));
  made->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-FFFFFFFFFFFF}");
  ProfileList().Add(std::move(made));
  ASSERT_TRUE(TProfileUtilsSave::Profiles());

  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.value(QStringLiteral("P2")).value(QStringLiteral("favorite")), "1");
  EXPECT_EQ(saved.value(QStringLiteral("P3")).value(QStringLiteral("favorite")), "1");
  EXPECT_EQ(saved.value(QStringLiteral("P3")).value(QStringLiteral("description")), "theirs");
  EXPECT_TRUE(saved.contains(QStringLiteral("Made")));
  for (const char *gone : {"P1", "P5", "P251"})
    EXPECT_FALSE(saved.contains(QString::fromLatin1(gone))) << gone;
  // Every other section is theirs, to the letter.
  WriteFile(Dir.path() + QStringLiteral("/theirs.dat"), theirs);
  const TMemIniFile other(Dir.path() + QStringLiteral("/theirs.dat"), true);
  const TMemIniFile written(ProfilesFile(), true);
  for (const QString &section : other.ReadSections()) {
    if (section == QStringLiteral("P2") || section == QStringLiteral("P3") ||
        section == QStringLiteral("P5"))
      continue;
    EXPECT_EQ(written.ReadSectionValues(section), other.ReadSectionValues(section))
        << section.toStdString();
  }
  EXPECT_TRUE(KeptFiles().isEmpty());
  // The appended section counts as one not loaded: no new profile takes
  // its name.
  EXPECT_TRUE(TProfileUtilsExists::ByName(QStringLiteral("P260"), false, false));
  EXPECT_TRUE(Log(QStringLiteral("system.log"))
                  .contains(QStringLiteral("was changed by another program since it was read")));

  // The next save starts from what this one wrote: a profile changed here
  // again is written alone, the rest stays.
  const QByteArray merged = ReadFile(ProfilesFile());
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(ReadFile(ProfilesFile()), merged);
  EXPECT_EQ(Log(QStringLiteral("system.log")).count(QStringLiteral("Profiles not saved")), 2);
  Profile(QStringLiteral("P0"))->Favorite = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(
      SectionsOf(ProfilesFile()).value(QStringLiteral("P0")).value(QStringLiteral("favorite")),
      "1");
  EXPECT_EQ(
      SectionsOf(ProfilesFile()).value(QStringLiteral("P3")).value(QStringLiteral("description")),
      "theirs");
  EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(ProfileFileChangesTest, AProfileBothChangedGetsThisVersionAndTheOtherIsKeptBeside) {
  WriteFile(ProfilesFile(), Sections(0, 3));
  Load();
  const QByteArray theirs =
      Sections(0, 1) + Sections(1, 2, QStringLiteral("theirs")) + Sections(2, 3);
  WriteFile(ProfilesFile(), theirs);
  Profile(QStringLiteral("P1"))->Description = QStringLiteral("ours");
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(
      SectionsOf(ProfilesFile()).value(QStringLiteral("P1")).value(QStringLiteral("description")),
      "ours");
  const QStringList kept = KeptFiles();
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(ReadFile(Settings() + kept[0]), theirs);
  const QString exceptions = Log(QStringLiteral("exceptions.log"));
  EXPECT_TRUE(exceptions.contains(Settings() + kept[0])) << exceptions.toStdString();
  EXPECT_TRUE(exceptions.contains(QStringLiteral("(P1)"))) << exceptions.toStdString();
  // The next start tells of it once.
  EXPECT_EQ(TakeKeptProfileFileVersions(), QStringList{Settings() + kept[0]});
  EXPECT_TRUE(TakeKeptProfileFileVersions().isEmpty());

  // A profile saved alone (the editor's save) over a section another program
  // changed: each keeps what it changed, and only a key both changed makes
  // another version kept.
  QByteArray now = ReadFile(ProfilesFile());
  const qsizetype p2 = now.indexOf("[P2]");
  now.replace(now.indexOf("description=v1", p2), 14, "description=theirs2");
  WriteFile(ProfilesFile(), now);
  TProfileData *p = Profile(QStringLiteral("P2"));
  p->Favorite = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles(p));
  const TKeys saved = SectionsOf(ProfilesFile()).value(QStringLiteral("P2"));
  EXPECT_EQ(saved.value(QStringLiteral("favorite")), "1");
  EXPECT_EQ(saved.value(QStringLiteral("description")), "theirs2");
  EXPECT_EQ(KeptFiles().size(), 1);
}

// A save that cannot land is no save: a file that another program keeps
// changing while it is read for the merge is left as that program wrote it,
// and the file is named among the files not saved, so that a start waiting
// for the program's end ("-exit") hears of it and its status is no success.
TEST_F(ProfileFileChangesTest, ASaveOverAFileThatKeepsChangingIsNamedAsNotSaved) {
  WriteFile(ProfilesFile(), Sections(0, 3));
  Load();
  WriteFile(ProfilesFile(), Sections(0, 4, QStringLiteral("theirs")));
  Profile(QStringLiteral("P1"))->Description = QStringLiteral("ours");
  (void)TLogWriteFailures::Take();
  int reads = 0;
  SetProfileFileReadHook([&] {
    ++reads;
    WriteFile(ProfilesFile(), Sections(0, 4, QStringLiteral("theirs %1").arg(reads)));
  });
  EXPECT_FALSE(TProfileUtilsSave::Profiles());
  SetProfileFileReadHook({});
  ASSERT_GT(reads, 0);
  EXPECT_EQ(ReadFile(ProfilesFile()), Sections(0, 4, QStringLiteral("theirs %1").arg(reads)));
  const std::vector<TLogWriteFailure> failures = TLogWriteFailures::Take();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].File, ProfilesFile());
  EXPECT_TRUE(failures[0].Saved);
}

// A file another program is writing in place (it truncated the file and has
// written a part, or nothing yet) when this program saves: what the file
// lacks is no removal. Each save writes what the file holds as the other
// program wrote it, this program's change, and every other section as this
// program holds it, the ones past its list included.
TEST_F(ProfileFileChangesTest, ACutFileIsNoProofThatTheSectionsItLacksWereRemoved) {
  const QByteArray whole = Sections(0, 260);
  const QByteArray theirs = Sections(0, 260, QStringLiteral("theirs"));
  const struct {
    const char *Name;
    qsizetype Length; // of the other program's new file written so far
    bool Alone;       // the profile is saved alone, as the editor saves it
  } cases[] = {
      {"a part, in a listed section", theirs.indexOf("[P100]") + 30, false},
      {"a part, past the list", theirs.indexOf("[P255]") + 30, false},
      {"nothing yet", 0, false},
      {"a part, a profile saved alone", theirs.indexOf("[P100]") + 30, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    DestroyProfileLists();
    CreateProfileLists();
    WriteFile(ProfilesFile(), whole);
    Load();
    ASSERT_EQ(ProfileList().Count(), 250);
    const QByteArray cut = theirs.left(c.Length);
    ASSERT_FALSE(cut.endsWith('\n'));
    WriteFile(ProfilesFile(), cut);
    TProfileData *p3 = Profile(QStringLiteral("P3"));
    p3->Favorite = true;
    ASSERT_TRUE(c.Alone ? TProfileUtilsSave::Profiles(p3) : TProfileUtilsSave::Profiles());

    const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
    EXPECT_EQ(saved.size(), 260);
    EXPECT_EQ(saved.value(QStringLiteral("P3")).value(QStringLiteral("favorite")), "1");
    WriteFile(Dir.path() + QStringLiteral("/cut.dat"), cut);
    const TMemIniFile other(Dir.path() + QStringLiteral("/cut.dat"), true);
    const QStringList complete = other.ReadSections().mid(0, other.ReadSections().size() - 1);
    for (int i = 0; i < 260; ++i) {
      const QString name = QStringLiteral("P%1").arg(i);
      const TKeys keys = saved.value(name);
      EXPECT_EQ(keys.value(QStringLiteral("guid")),
                QStringLiteral("{0A1B2C3D-4E5F-6071-8293-%1}").arg(i, 12, 10, QLatin1Char('0')))
          << name.toStdString();
      // The sections it wrote whole are its own; the rest as they were.
      EXPECT_EQ(keys.value(QStringLiteral("description")),
                complete.contains(name) ? "theirs" : "v1")
          << name.toStdString();
    }
    EXPECT_TRUE(Log(QStringLiteral("exceptions.log")).contains(QStringLiteral("was cut")));
    EXPECT_TRUE(KeptFiles().isEmpty());
  }
}

// A next run computed again (a scheduled time that passed while the program
// was not running moves on) and a value the load corrected are no change of
// the user's: a file that another program changed since is left as it is.
// A GUID the load gave a profile whose section was cut inside its "guid="
// never goes over the GUID the completed file holds.
TEST_F(ProfileFileChangesTest, ANextRunOrACorrectionMadeAtTheLoadIsNoChange) {
  QByteArray file = Sections(0, 3);
  file.replace("[P1]\r\n", "[P1]\r\nintervalmode=imEveryHours\r\ninterval=2\r\n"
                           "nextrun=2024-03-01T07:00:00.000Z\r\n");
  // Cut inside the GUID: the load finds no valid one.
  const QByteArray complete = file;
  file.replace("guid={0A1B2C3D-4E5F-6071-8293-000000000002}", "guid={0A1B2C3D-4E5F");
  WriteFile(ProfilesFile(), file);
  Load();
  TProfileData *p1 = Profile(QStringLiteral("P1"));
  TProfileData *p2 = Profile(QStringLiteral("P2"));
  EXPECT_GT(p1->NextRun(), 45356.0);
  const QString fresh = p2->GUID;
  EXPECT_NE(fresh, QStringLiteral("{0A1B2C3D-4E5F-6071-8293-000000000002}"));
  // The other program ends its write.
  WriteFile(ProfilesFile(), complete);
  p1->SetNextRun(p1->NextRun() + 1.0);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(ReadFile(ProfilesFile()), complete);

  // A change of the user's in that profile writes that change alone.
  p2->Favorite = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const TKeys saved = SectionsOf(ProfilesFile()).value(QStringLiteral("P2"));
  EXPECT_EQ(saved.value(QStringLiteral("favorite")), "1");
  EXPECT_EQ(saved.value(QStringLiteral("guid")), "{0A1B2C3D-4E5F-6071-8293-000000000002}");
  EXPECT_TRUE(KeptFiles().isEmpty());

  // A section that still lacks its GUID gets the profile's.
  DestroyProfileLists();
  CreateProfileLists();
  WriteFile(ProfilesFile(), Sections(0, 2) + "[Bare]\r\ndescription=v1\r\n\r\n");
  Load();
  const QString given = Profile(QStringLiteral("Bare"))->GUID;
  WriteFile(ProfilesFile(),
            Sections(0, 2, QStringLiteral("theirs")) + "[Bare]\r\ndescription=v1\r\n\r\n");
  Profile(QStringLiteral("Bare"))->Favorite = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_EQ(SectionsOf(ProfilesFile()).value(QStringLiteral("Bare")).value(QStringLiteral("guid")),
            given);
}

// Both programs ran a profile: a conflict only on the program's own
// bookkeeping (last run, run count, next run) keeps no other version. Where
// one is kept, it is the file as this program merged into it, and only the
// last five stay.
TEST_F(ProfileFileChangesTest, BookkeepingNeedsNoKeptVersionAndKeptVersionsAreBounded) {
  WriteFile(ProfilesFile(), Sections(0, 3));
  Load();
  QByteArray theirs = Sections(0, 3);
  theirs.replace("[P1]\r\n", "[P1]\r\nlastrun=2024-03-04T10:00:00.000Z\r\nexecutedcount=7\r\n");
  WriteFile(ProfilesFile(), theirs);
  TProfileData *p1 = Profile(QStringLiteral("P1"));
  p1->SetLastRun(45356.25);
  p1->SetExecutedCount(3);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  EXPECT_TRUE(KeptFiles().isEmpty());
  EXPECT_EQ(
      SectionsOf(ProfilesFile()).value(QStringLiteral("P1")).value(QStringLiteral("executedcount")),
      "3");

  QByteArrayList versions;
  for (int round = 0; round < 7; ++round) {
    const QString mine = QStringLiteral("ours %1").arg(round);
    const QByteArray other =
        Sections(0, 1) + Sections(1, 2, QStringLiteral("theirs %1").arg(round)) + Sections(2, 3);
    WriteFile(ProfilesFile(), other);
    versions << other;
    p1->Description = mine;
    ASSERT_TRUE(TProfileUtilsSave::Profiles());
    EXPECT_EQ(
        SectionsOf(ProfilesFile()).value(QStringLiteral("P1")).value(QStringLiteral("description")),
        mine);
  }
  const QStringList kept = KeptFiles();
  ASSERT_EQ(kept.size(), 5);
  QByteArrayList held;
  for (const QString &name : kept)
    held << ReadFile(Settings() + name);
  for (int round = 2; round < 7; ++round)
    EXPECT_TRUE(held.contains(versions[round])) << round;
  // The next start is told of those that are still there.
  const QStringList told = TakeKeptProfileFileVersions();
  EXPECT_EQ(told.size(), 5);
  for (const QString &path : told)
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// What this program wrote itself is no other program's change: a save after
// a profile saved alone writes the file whole again, and the system log
// never says that another program changed it.
TEST_F(ProfileFileChangesTest, ThisProgramsOwnSaveIsNoChangeOfAnotherProgram) {
  WriteFile(ProfilesFile(), Sections(0, 3));
  Load();
  TProfileData *p0 = Profile(QStringLiteral("P0"));
  p0->Favorite = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles(p0));
  Profile(QStringLiteral("P1"))->Favorite = true;
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  ASSERT_TRUE(ProfileList().Remove(Profile(QStringLiteral("P2"))));
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.keys(), QStringList({QStringLiteral("P0"), QStringLiteral("P1")}));
  EXPECT_EQ(saved.value(QStringLiteral("P1")).value(QStringLiteral("favorite")), "1");
  EXPECT_FALSE(Log(QStringLiteral("system.log")).contains(QStringLiteral("changed by another")))
      << Log(QStringLiteral("system.log")).toStdString();
  EXPECT_EQ(Log(QStringLiteral("system.log")).count(QStringLiteral("Profiles saved in")), 2);
}

// Another program's save of the file that lands in the moment of this
// program's replace, after the last look at the file and before the new file
// takes its name (as a program saving every few milliseconds does): the new
// file swaps places with it, and what came out is merged in and saved again,
// so both programs' changes end in the file and no copy is left beside it.
// A save landing at every attempt leaves each of its versions in the file
// or kept beside it, told at the next start: none is lost. The same where
// the filesystem cannot swap two names (NFS, many FUSE filesystems).
TEST_F(ProfileFileChangesTest, ASaveLandingInTheMomentOfTheReplaceIsMergedIn) {
  struct THookReset {
    ~THookReset() {
      platform::SetAtomicReplaceHook({});
      platform::SetAtomicExchangeRefused(false);
    }
  } reset;
  // The other program's version N: P2's description says which; P3's holds
  // what it changed before (its own earlier save).
  const auto theirs = [](int N, bool ChangedBefore) {
    return Sections(0, 2) + Sections(2, 3, QStringLiteral("theirs %1").arg(N)) +
           Sections(3, 4, ChangedBefore ? QStringLiteral("before") : QStringLiteral("v1"));
  };
  const auto land = [this](const QByteArray &Bytes) {
    const QString staged = Settings() + QStringLiteral("staged.tmp");
    WriteFile(staged, Bytes);
    ASSERT_EQ(0, ::rename(QFile::encodeName(staged).constData(),
                          QFile::encodeName(ProfilesFile()).constData()));
  };
  const struct {
    const char *Name;
    bool ChangedBefore; // another program changed the file before the close
    bool Alone;         // the profile is saved alone (the editor's save)
    int Landings;       // saves landing in the moment, one per replace
  } cases[] = {
      {"the file as read, once", false, false, 1},
      {"a file changed since, once", true, false, 1},
      {"a profile saved alone, once", false, true, 1},
      {"at every attempt", false, false, 100},
  };
  // Each case on each kind of filesystem.
  for (size_t run = 0; run < 2 * std::size(cases); ++run) {
    const bool refused = run >= std::size(cases);
    const auto &c = cases[run % std::size(cases)];
    SCOPED_TRACE(c.Name);
    SCOPED_TRACE(refused ? "the filesystem cannot swap two names" : "the filesystem swaps");
    platform::SetAtomicExchangeRefused(refused);
    DestroyProfileLists();
    CreateProfileLists();
    for (const QString &kept : KeptFiles())
      QFile::remove(Settings() + kept);
    (void)TakeKeptProfileFileVersions();
    WriteFile(ProfilesFile(), Sections(0, 4));
    Load();
    if (c.ChangedBefore)
      WriteFile(ProfilesFile(), Sections(0, 3) + Sections(3, 4, QStringLiteral("before")));
    TProfileData *p1 = Profile(QStringLiteral("P1"));
    p1->Favorite = true;
    int landed = 0;
    platform::SetAtomicReplaceHook([&](const QString &File) {
      if (File == ProfilesFile() && landed < c.Landings)
        land(theirs(++landed, c.ChangedBefore));
    });
    const bool saved = c.Alone ? TProfileUtilsSave::Profiles(p1) : TProfileUtilsSave::Profiles();
    platform::SetAtomicReplaceHook({});

    const QMap<QString, TKeys> file = SectionsOf(ProfilesFile());
    EXPECT_EQ(file.value(QStringLiteral("P1")).value(QStringLiteral("favorite")), "1");
    if (c.ChangedBefore) {
      EXPECT_EQ(file.value(QStringLiteral("P3")).value(QStringLiteral("description")), "before");
    }
    if (c.Landings == 1) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(landed, 1);
      EXPECT_EQ(file.value(QStringLiteral("P2")).value(QStringLiteral("description")), "theirs 1");
      EXPECT_TRUE(KeptFiles().isEmpty()) << KeptFiles().join(' ').toStdString();
      continue;
    }
    // Every version of theirs is in the file or kept beside it, and the
    // next start names those kept.
    EXPECT_FALSE(saved);
    QStringList held{file.value(QStringLiteral("P2")).value(QStringLiteral("description"))};
    for (const QString &kept : KeptFiles())
      held << testsupport::IniSections(Settings() + kept)
                  .value(QStringLiteral("P2"))
                  .value(QStringLiteral("description"));
    for (int n = 1; n <= landed; ++n)
      EXPECT_TRUE(held.contains(QStringLiteral("theirs %1").arg(n))) << n;
    EXPECT_EQ(TakeKeptProfileFileVersions().size(), KeptFiles().size());
  }
}

// Where the close merges into a file another program changed, a next run
// this program only computed again (each start moves a manual profile's
// into the far future, a scheduled one's past a missed time) is no change:
// the file keeps its own; only a profile this program ran, or whose
// schedule it changed, gets this program's next run.
TEST_F(ProfileFileChangesTest, ANextRunOnlyComputedAgainStaysAsTheFileHoldsItInAMerge) {
  QByteArray file;
  for (int i = 0; i < 6; ++i)
    file += QStringLiteral("[P%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\n"
                           "intervalmode=%3\r\ninterval=2\r\nnextrun=2024-03-01T07:00:00.000Z\r\n"
                           "description=v1\r\n\r\n")
                .arg(i)
                .arg(i, 12, 10, QLatin1Char('0'))
                .arg(i < 3 ? QStringLiteral("imManual") : QStringLiteral("imEveryHours"))
                .toUtf8();
  WriteFile(ProfilesFile(), file);
  Load();
  // The start: every next run computed again.
  for (int i = 0; i < 6; ++i) {
    TProfileData *p = Profile(QStringLiteral("P%1").arg(i));
    if (i < 3)
      p->SetNextRunInTheFarFuture();
    else
      p->SetNextRun(p->NextRun() + 3.0);
  }
  // Another program changes a description; this program changes P1 and P4
  // (a description, a favourite), runs P2 and P5, changes P3's schedule.
  QByteArray other = file;
  other.replace("description=v1\r\n\r\n[P1]", "description=theirs\r\n\r\n[P1]");
  WriteFile(ProfilesFile(), other);
  Profile(QStringLiteral("P1"))->Favorite = true;
  Profile(QStringLiteral("P4"))->Description = QStringLiteral("ours");
  for (const char *ran : {"P2", "P5"}) {
    TProfileData *p = Profile(QString::fromLatin1(ran));
    p->SetLastRun(45400.5);
    p->SetExecutedCount(1);
    p->SetNextRun(45401.25);
  }
  TProfileData *p3 = Profile(QStringLiteral("P3"));
  p3->SetInterval(5);
  p3->SetNextRun(45402.75);
  ASSERT_TRUE(TProfileUtilsSave::Profiles());

  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.value(QStringLiteral("P0")).value(QStringLiteral("description")), "theirs");
  for (const char *kept : {"P0", "P1", "P4"})
    EXPECT_EQ(saved.value(QString::fromLatin1(kept)).value(QStringLiteral("nextrun")),
              "2024-03-01T07:00:00.000Z")
        << kept;
  for (const char *ran : {"P2", "P5"})
    EXPECT_EQ(saved.value(QString::fromLatin1(ran)).value(QStringLiteral("nextrun")),
              "2024-04-19T06:00:00.000Z")
        << ran;
  EXPECT_EQ(saved.value(QStringLiteral("P3")).value(QStringLiteral("nextrun")),
            "2024-04-20T18:00:00.000Z");
  EXPECT_EQ(saved.value(QStringLiteral("P1")).value(QStringLiteral("favorite")), "1");
  EXPECT_EQ(saved.value(QStringLiteral("P4")).value(QStringLiteral("description")), "ours");
  EXPECT_TRUE(KeptFiles().isEmpty());
}

// The list following the file while the program runs: what another program
// changed is taken in, this program's own unsaved changes kept. A profile
// both changed in other keys gets both; one both changed in the same key,
// one changed here and removed there, and one in use stay as this program
// holds them (the save tells of them as always); one in use is taken once
// it is no longer. A file still being written, and one only touched, change
// nothing. A section gained past the list is carried unread.
TEST_F(ProfileFileChangesTest, TheListTakesWhatAnotherProgramChanged) {
  WriteFile(ProfilesFile(), Sections(0, 6));
  Load();
  // Unsaved changes here: P1's favourite, P2's description, P3's favourite.
  Profile(QStringLiteral("P1"))->Favorite = true;
  Profile(QStringLiteral("P2"))->Description = QStringLiteral("ours");
  Profile(QStringLiteral("P3"))->Favorite = true;
  TProfileData *p0 = Profile(QStringLiteral("P0"));
  TProfileData *p4 = Profile(QStringLiteral("P4"));
  const TProfileData *busy = p4;
  QStringList removing;
  const auto follow = [&](bool Again = false) {
    return TProfileUtilsLoad::FollowProfilesFile(
        [&](const TProfileData *P) { return P == busy ? TProfileUse::Runs : TProfileUse::Free; },
        [&](TProfileData *P) { removing << P->ProfileName(); }, Again);
  };

  // Touched only, and cut in the middle of a write: nothing.
  ::utime(QFile::encodeName(ProfilesFile()).constData(), nullptr);
  EXPECT_FALSE(follow().Any());
  const QByteArray theirs = Sections(0, 1, QStringLiteral("theirs")) +
                            Sections(1, 2, QStringLiteral("theirs")) +
                            Sections(2, 3, QStringLiteral("theirs")) + Sections(5, 6) +
                            Sections(4, 5, QStringLiteral("theirs")) + Sections(6, 7);
  WriteFile(ProfilesFile(), theirs.left(theirs.indexOf("[P5]") + 10));
  EXPECT_FALSE(follow().Any());
  EXPECT_EQ(ProfileList().Count(), 6);

  // Their P0, P1 and P2 descriptions; P3 removed; P4 changed while in use;
  // P6 added.
  WriteFile(ProfilesFile(), theirs);
  const TProfileFileChanges taken = follow();
  EXPECT_EQ(taken.Updated, QList<TProfileData *>({p0, Profile(QStringLiteral("P1"))}));
  ASSERT_EQ(taken.Added.size(), 1);
  EXPECT_EQ(taken.Added[0]->ProfileName(), QStringLiteral("P6"));
  EXPECT_TRUE(taken.Removed.isEmpty());
  EXPECT_EQ(taken.Kept, QStringList({"P2", "P3", "P4"}));
  EXPECT_TRUE(taken.Waiting);
  EXPECT_EQ(p0->Description, QStringLiteral("theirs"));
  EXPECT_EQ(Profile(QStringLiteral("P1"))->Description, QStringLiteral("theirs"));
  EXPECT_TRUE(Profile(QStringLiteral("P1"))->Favorite);
  EXPECT_EQ(Profile(QStringLiteral("P2"))->Description, QStringLiteral("ours"));
  EXPECT_NE(Profile(QStringLiteral("P3")), nullptr);
  EXPECT_EQ(p4->Description, QStringLiteral("v1"));
  EXPECT_FALSE(follow().Any()) << "the same file is looked at once";

  // No longer in use: a look again takes P4.
  busy = nullptr;
  const TProfileFileChanges later = follow(true);
  EXPECT_EQ(later.Updated, QList<TProfileData *>({p4}));
  EXPECT_FALSE(later.Waiting);
  EXPECT_EQ(p4->Description, QStringLiteral("theirs"));

  // The save writes this program's changes over the file: P2 both changed
  // in the same key (theirs kept beside), P3 changed here and removed there.
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.keys(), QStringList({"P0", "P1", "P2", "P3", "P4", "P5", "P6"}));
  EXPECT_EQ(saved.value(QStringLiteral("P1")).value(QStringLiteral("favorite")), "1");
  EXPECT_EQ(saved.value(QStringLiteral("P1")).value(QStringLiteral("description")), "theirs");
  EXPECT_EQ(saved.value(QStringLiteral("P2")).value(QStringLiteral("description")), "ours");
  EXPECT_EQ(KeptFiles().size(), 1);
  EXPECT_TRUE(removing.isEmpty());

  // A removal of a profile unchanged here takes it out of the list, its
  // leaving told first; a section past a full list is carried unread.
  DestroyProfileLists();
  CreateProfileLists();
  WriteFile(ProfilesFile(), Sections(0, 250));
  Load();
  WriteFile(ProfilesFile(), Sections(1, 251));
  const TProfileFileChanges full = follow();
  EXPECT_EQ(full.Removed, QStringList({"P0"}));
  EXPECT_EQ(removing, QStringList({"P0"}));
  ASSERT_EQ(full.Added.size(), 1);
  EXPECT_EQ(full.Added[0]->ProfileName(), QStringLiteral("P250"));
  WriteFile(ProfilesFile(), Sections(1, 252));
  EXPECT_FALSE(follow().Any());
  EXPECT_TRUE(ProfileList().HasUnloadedSection(QStringLiteral("P251")));
  EXPECT_EQ(ProfileList().Count(), 250);
}

// Another program renames a profile (its GUID under another name): the list
// keeps one profile, the same object, under the new name, and the save
// writes one section for it. A profile whose run has begun keeps its name
// and gains no second profile of that GUID meanwhile; after its run, what
// the run changed goes over the renamed section. A profile waiting for its
// run follows the file and keeps the run's state; one removed there is
// told to the list's user before it goes.
TEST_F(ProfileFileChangesTest, AProfileAnotherProgramRenamedStaysOneProfile) {
  WriteFile(ProfilesFile(), Sections(0, 4));
  Load();
  TProfileData *p1 = Profile(QStringLiteral("P1"));
  TProfileData *p2 = Profile(QStringLiteral("P2"));
  TProfileData *p3 = Profile(QStringLiteral("P3"));
  const TProfileData *runs = p2;
  TProfileData *waits = p3;
  p3->ProfileStateTemp = p3->ProfileState();
  p3->SetProfileState(psWaiting);
  QStringList removing;
  const auto follow = [&](bool Again = false) {
    return TProfileUtilsLoad::FollowProfilesFile(
        [&](const TProfileData *P) {
          return P == runs    ? TProfileUse::Runs
                 : P == waits ? TProfileUse::AwaitsRun
                              : TProfileUse::Free;
        },
        [&](TProfileData *P) { removing << P->ProfileName(); }, Again);
  };
  const auto renamed = [](const QByteArray &File, int Index, const QString &Name) {
    QByteArray text = File;
    text.replace(QStringLiteral("[P%1]").arg(Index).toUtf8(), "[" + Name.toUtf8() + "]");
    return text;
  };

  // P1 (free) and P2 (its run has begun) renamed, P3 (waiting) changed.
  QByteArray theirs = Sections(0, 3) + Sections(3, 4, QStringLiteral("theirs"));
  theirs = renamed(renamed(theirs, 1, QStringLiteral("Renamed 1")), 2, QStringLiteral("Renamed 2"));
  WriteFile(ProfilesFile(), theirs);
  const TProfileFileChanges taken = follow();
  EXPECT_EQ(taken.Updated, QList<TProfileData *>({p1, p3}));
  EXPECT_TRUE(taken.Added.isEmpty());
  EXPECT_TRUE(taken.Removed.isEmpty());
  EXPECT_EQ(taken.Kept, QStringList({"P2"}));
  EXPECT_TRUE(taken.Waiting);
  EXPECT_EQ(ProfileList().Count(), 4);
  EXPECT_EQ(Profile(QStringLiteral("Renamed 1")), p1);
  EXPECT_EQ(Profile(QStringLiteral("P2")), p2);
  EXPECT_EQ(Profile(QStringLiteral("Renamed 2")), nullptr);
  EXPECT_EQ(p3->Description, QStringLiteral("theirs"));
  EXPECT_EQ(p3->ProfileState(), psWaiting) << "the run's state stays";
  EXPECT_EQ(p3->ProfileStateTemp, psActive);

  // P2's run ends, having counted itself: the look after it takes the new
  // name with the run's count.
  p2->SetExecutedCount(7);
  runs = nullptr;
  const TProfileFileChanges later = follow(true);
  EXPECT_EQ(later.Updated, QList<TProfileData *>({p2}));
  EXPECT_FALSE(later.Waiting);
  EXPECT_EQ(Profile(QStringLiteral("Renamed 2")), p2);
  EXPECT_EQ(p2->ExecutedCount(), 7);
  EXPECT_EQ(ProfileList().Count(), 4);

  // P3, still waiting, removed there: the list's user hears of it first.
  WriteFile(ProfilesFile(), renamed(renamed(Sections(0, 3), 1, QStringLiteral("Renamed 1")), 2,
                                    QStringLiteral("Renamed 2")));
  const TProfileFileChanges removed = follow();
  EXPECT_EQ(removed.Removed, QStringList({"P3"}));
  EXPECT_EQ(removing, QStringList({"P3"}));
  EXPECT_EQ(ProfileList().Count(), 3);

  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.keys(), QStringList({"P0", "Renamed 1", "Renamed 2"}));
  EXPECT_EQ(saved.value(QStringLiteral("Renamed 2")).value(QStringLiteral("executedcount")), "7");
  EXPECT_EQ(saved.value(QStringLiteral("Renamed 1")).value(QStringLiteral("guid")),
            "{0A1B2C3D-4E5F-6071-8293-000000000001}");
  EXPECT_TRUE(KeptFiles().isEmpty());
}

} // namespace
