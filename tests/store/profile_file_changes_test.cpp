// "profiles.dat" written by another program while this one holds it: a read
// that sees the file change under it is made again, a save writes nothing
// when this program changed nothing, and otherwise only what it changed,
// over the file as it is then; a profile both changed gets this program's
// version, and the other one is kept beside the file.
#include "profile_test_support.h"

#include "shared/ini_file.h"
#include "store/profile_file.h"
#include "support/ini_sections.h"
#include "support/test_scopes.h"

#include <QMap>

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

} // namespace
