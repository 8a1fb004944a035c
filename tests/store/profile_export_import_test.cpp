// Export and import against real files in a private settings folder: the
// round trip of profiles and their six list files, re-used export files, the
// add and replace modes, crafted import files that try to write outside the
// meta folder or to take another profile's GUID, and the start script run
// with a stub main program that prints its arguments.
#include "profile_test_support.h"

#include "platform/atomic_file.h"
#include "platform/test_seams.h"
#include "shared/ini_file.h"
#include "store/profile_export.h"
#include "store/profile_file.h"
#include "store/profile_import.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// Two valid GUIDs in braces. An import can keep them as long as no other profile holds them.
constexpr auto GuidA = "{11111111-2222-3333-4444-555555555555}";
constexpr auto GuidB = "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}";

// The mask keeps the permission bits and drops the file type. A missing file gives 0, which fails
// a comparison with 0600 or 0755.
mode_t FileMode(const QString &Path) {
  struct stat st {};
  return ::stat(QFile::encodeName(Path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Removes a UTF-8 byte order mark if there is one, so that it does not end up as a character in
// the text.
QString Text(const QByteArray &Bytes) {
  QByteArray b = Bytes;
  if (b.startsWith("\xEF\xBB\xBF"))
    b.remove(0, 3);
  return QString::fromUtf8(b);
}

class ProfileExportImportTest : public ProfileTestBase {
protected:
  // The base class has been built by now and the test body has not started, so each test begins
  // with a loaded profile list.
  ProfileExportImportTest() { TProfileUtilsLoad::LoadAllProfiles(); }

  TProfileData *AddProfile(const QString &Name, const QString &GUID,
                           const QString &Source = QStringLiteral("/data/src")) {
    // The list takes over the profile. The pointer that is returned is borrowed and must not be
    // used after the list has been cleared or the profile has been replaced.
    auto p = testsupport::NewUserProfile();
    p->GUID = GUID;
    p->SetProfileName(Name);
    p->SetSourceDirectory(Source);
    p->SetDestinationDirectory(QStringLiteral("/data/dst"));
    return ProfileList().Add(std::move(p));
  }

  // A profile with all six lists filled.
  TProfileData *AddProfileWithLists(const QString &Name, const QString &GUID) {
    // The lists are filled in memory. A test that needs the include list as a file on disk calls
    // IncludeListSaveSource itself.
    TProfileData *p = AddProfile(Name, GUID);
    p->IncludeListAddPathSource(QStringLiteral("/data/src/a"));
    p->IncludeListAddPathSource(QStringLiteral("/data/src/b"));
    p->ExcludeListAddPathSource(QStringLiteral("/data/src/tmp"));
    p->IncludeListAddPathDestination(QStringLiteral("/data/dst/keep"));
    p->ExcludeListAddPathDestination(QStringLiteral("/data/dst/old"));
    p->RunBeforeListLoad({QStringLiteral("/usr/bin/true,-x,0,-1,0,0")}, true);
    p->RunAfterListLoad({QStringLiteral("/usr/bin/false,,5,0,-1,1,0")}, true);
    return p;
  }

  QString ExportFile() const { return Dir.path() + QStringLiteral("/out/backup.kvp-export"); }
  // Ends with a slash, so a list file name can be appended directly.
  QString Meta(const QString &GUID) const {
    return Settings() + QStringLiteral("profile-meta/") + GUID + QLatin1Char('/');
  }

  TImportResult ImportFile(const QString &File, TImportMode Mode,
                           TProfileImport *Import = nullptr) {
    TProfileImport own;
    TProfileImport &imp = Import ? *Import : own;
    // EXPECT_TRUE, because the function returns a value: after a failed Open the error text is
    // recorded and Import still runs.
    EXPECT_TRUE(imp.Open(File)) << imp.LastError().toStdString();
    return imp.Import(Mode);
  }

  // Starts each test with default hooks. One test sets a hook that refers to a local variable, so
  // the hook must not outlive that test.
  const TRestoreScope<TProfileImportHooks> Hooks{ProfileImportHooks(), TProfileImportHooks()};
};

// The round trip has three parts: the export file is read as a plain ini, then the profile and its
// list files are removed, and at last the import has to rebuild both from that file alone.
TEST_F(ProfileExportImportTest, ExportThenImportRestoresProfileAndAllSixLists) {
  TProfileData *p = AddProfileWithLists(QStringLiteral("Docs"), GuidA);
  p->CompressPassword = TScrambledPassword::FromPlain(QStringLiteral("secret"));
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));
  // The export carries passwords, even if scrambled, so the file is readable and writable for its
  // owner only.
  EXPECT_EQ(FileMode(ExportFile()), 0600u);
  EXPECT_TRUE(ReadFile(ExportFile()).startsWith("\xEF\xBB\xBF[Docs]")) << "a new file is UTF-8";

  TMemIniFile ini(ExportFile(), true);
  EXPECT_EQ(ini.ReadString("Docs", "guid", {}), GuidA);
  // Two checks are needed: the password must have been written, and it must not stand there in
  // plain text.
  EXPECT_NE(ini.ReadString("Docs", "archivepassword", {}), QString());
  EXPECT_NE(ini.ReadString("Docs", "archivepassword", {}), QStringLiteral("secret"));
  // The section name is spelled out here instead of being taken from ExportMetaSectionName, so a
  // change of the stored format is noticed.
  const auto meta = [](const char *Suffix) {
    return QStringLiteral("Docs%1-%2{{meta}}").arg(QLatin1String(Suffix), QLatin1String(GuidA));
  };
  // Key 0 holds the list's file name and the entries follow from 1.
  EXPECT_EQ(ini.ReadSectionValues(meta("-ifl-data-source")),
            (QStringList{"0=0.ifl", "1=/data/src/a", "2=/data/src/b"}));
  EXPECT_EQ(ini.ReadString(meta("-efl-data-source"), "0", {}), QStringLiteral("1.efl"));
  EXPECT_EQ(ini.ReadString(meta("-ifl-data-destination"), "0", {}),
            QStringLiteral("0-destination.ifl"));
  EXPECT_EQ(ini.ReadString(meta("-efl-data-destination"), "0", {}),
            QStringLiteral("1-destination.efl"));
  EXPECT_EQ(ini.ReadSectionValues(meta("-rbp-data")),
            (QStringList{"0=2.rbp", "1=/usr/bin/true,-x,0,-1,0,0"}));
  EXPECT_EQ(ini.ReadString(meta("-rap-data"), "0", {}), QStringLiteral("3.rap"));

  // A fresh machine: no profiles, no meta folder.
  ProfileList().Clear();
  // With the folder gone as well, the lists found after the import cannot come from files the
  // first profile left behind.
  ASSERT_TRUE(QDir(Meta(GuidA)).removeRecursively());
  TImportResult r = ImportFile(ExportFile(), TImportMode::Add);
  EXPECT_TRUE(r.Done);
  EXPECT_EQ(r.Imported, 1);
  EXPECT_TRUE(r.ProfilesSaved);

  // Clearing the list has destroyed the first profile, so the imported one has to be looked up
  // again; p must not be used from here on.
  TProfileData *q = ProfileList().FindProfile(QStringLiteral("Docs"));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->GUID, GuidA);
  // The default "-" makes a password that cannot be unscrambled differ from the expected text.
  EXPECT_EQ(UnscramblePassword(q->CompressPassword).value_or("-"), QStringLiteral("secret"));
  EXPECT_EQ(q->IncludeListSource, (QStringList{"/data/src/a", "/data/src/b"}));
  EXPECT_EQ(q->ExcludeListSource, QStringList{"/data/src/tmp"});
  EXPECT_EQ(q->IncludeListDestination, QStringList{"/data/dst/keep"});
  EXPECT_EQ(q->ExcludeListDestination, QStringList{"/data/dst/old"});
  // The run-before and run-after entries share one list, so one of each makes two.
  ASSERT_EQ(q->RunAppBeforeAfterList.size(), 2u);
  for (const char *f :
       {"0.ifl", "1.efl", "0-destination.ifl", "1-destination.efl", "2.rbp", "3.rap"})
    EXPECT_TRUE(QFileInfo(Meta(GuidA) + f).isFile()) << f;
  EXPECT_TRUE(Text(ReadFile(ProfilesFile())).contains(QStringLiteral("[Docs]")));
}

TEST_F(ProfileExportImportTest, BlankListLinesLeaveGapsAndMissingListsGiveNoSection) {
  TProfileData *p = AddProfile(QStringLiteral("Gaps"), GuidA);
  // The file is written directly, because the blank line in the middle is what the test is about.
  WriteFile(p->IncludeListFileSource, "/one\r\n  \r\n\t/three \r\n");
  p->IncludeListClearSource();
  // The list in memory is emptied and its changed flag taken back before loading, so the entries
  // come from the file just written.
  p->FIncludeListChanged = false;
  p->IncludeListLoadSource();
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));
  TMemIniFile ini(ExportFile(), true);
  const QString section = ExportMetaSectionName("Gaps", "-ifl-data-source", GuidA);
  // An entry's key is its line number in the list file. The blank second line gets no key, so
  // "/three" stays at 3, and the blanks around it are removed.
  EXPECT_EQ(ini.ReadSectionValues(section), (QStringList{"0=0.ifl", "1=/one", "3=/three"}));
  EXPECT_FALSE(ini.SectionExists(ExportMetaSectionName("Gaps", "-rbp-data", GuidA)));

  // A profile without lists has no meta section at all.
  TProfileData *bare = AddProfile(QStringLiteral("Bare"), GuidB);
  // This goes into the same export file, which may still hold sections of the first profile. The
  // loop therefore looks for names that begin with "Bare-" and does not expect an empty list.
  ASSERT_TRUE(TProfileExport::WriteExportFile({bare}, ExportFile()));
  TMemIniFile again(ExportFile(), true);
  for (const QString &s : again.ReadSections())
    EXPECT_FALSE(s.startsWith(QStringLiteral("Bare-"))) << s.toStdString();
}

TEST_F(ProfileExportImportTest, ReusedExportFileKeepsOtherSectionsAndDropsStaleMeta) {
  // These two names are those the new export would use itself, so what stands under them in the
  // old file has to be replaced or removed.
  const QString staleInclude = ExportMetaSectionName("Docs", "-ifl-data-source", GuidA);
  const QString staleRun = ExportMetaSectionName("Docs", "-rbp-data", GuidA);
  // The old file holds a foreign profile, an outdated key, an include list longer than the new one
  // and a run list the profile no longer has. The arguments go in with one call, so the text of
  // one is not searched for place markers of the next.
  WriteFile(ExportFile(), QStringLiteral("[Other]\r\nguid=%1\r\nsourcedir=/o\r\n"
                                         "[Docs]\r\nguid=%2\r\nobsoletekey=1\r\n"
                                         "[%3]\r\n0=0.ifl\r\n1=/old1\r\n2=/old2\r\n3=/old3\r\n"
                                         "[%4]\r\n0=2.rbp\r\n1=/bin/evil,,0,0,0,0\r\n")
                              .arg(GuidB, GuidA, staleInclude, staleRun)
                              .toUtf8());
  ::chmod(QFile::encodeName(ExportFile()).constData(), 0644);
  TProfileData *p = AddProfile(QStringLiteral("Docs"), GuidA);
  p->IncludeListAddPathSource(QStringLiteral("/new"));
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));

  TMemIniFile ini(ExportFile(), true);
  EXPECT_EQ(ini.ReadString("Other", "sourcedir", {}), QStringLiteral("/o"));
  // The profile's section is written anew and not merged, so a key that is no longer stored
  // disappears.
  EXPECT_FALSE(ini.ValueExists("Docs", "obsoletekey"));
  // The old entries 2 and 3 must be gone, or an import would bring back paths the profile no
  // longer lists.
  EXPECT_EQ(ini.ReadSectionValues(staleInclude), (QStringList{"0=0.ifl", "1=/new"}));
  // The profile has no run list now. If the old section stayed, an import would give it back a
  // program to run.
  EXPECT_FALSE(ini.SectionExists(staleRun));
  // The file had mode 0644 before, so writing to an existing file has to narrow the rights too.
  EXPECT_EQ(FileMode(ExportFile()), 0600u);
}

// The fixture text is split after \xFC, because the "c" that follows would be read as a further
// hex digit of the escape.
TEST_F(ProfileExportImportTest, ReusedAnsiExportFileTakesNamesOutsideItsCodePage) {
  // An older export in Windows-1252 ("B\xFCcher"); the new profile's name
  // has a letter that code page lacks.
  WriteFile(ExportFile(), QByteArray("[B\xFC"
                                     "cher]\r\nguid=") +
                              GuidB + "\r\n");
  const QString name = QStringLiteral("\u03A9mega \u20AC");
  TProfileData *p = AddProfile(name, GuidA);
  p->IncludeListAddPathSource(QStringLiteral("/data/\u03A9"));
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));

  TMemIniFile ini(ExportFile(), true);
  // The old name must still read correctly, so its bytes were converted along with the file and
  // not left in the old code page beside new text.
  EXPECT_EQ(ini.ReadString(QStringLiteral("B\u00FCcher"), "guid", {}), GuidB);
  EXPECT_EQ(ini.ReadString(name, "guid", {}), GuidA);
  EXPECT_EQ(ini.ReadString(ExportMetaSectionName(name, "-ifl-data-source", GuidA), "1", {}),
            QStringLiteral("/data/\u03A9"));
}

TEST_F(ProfileExportImportTest, RecycledAndQuickCopyProfilesAreNotOffered) {
  // Three profiles differ in their state: a normal one, one in the recycle bin and one marked as
  // quick copy. Just the first may become a row.
  AddProfile(QStringLiteral("Keep"), GuidA);
  AddProfile(QStringLiteral("Gone"), GuidB)->SetRecycleBin(true);
  AddProfile(QStringLiteral("Quick"), QStringLiteral("{00000000-0000-0000-0000-000000000001}"))
      ->IsQuickCopyProfile = true;
  const auto rows = TProfileExport::LoadExportRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ProfileName, QStringLiteral("Keep"));
  // The source was given without a slash at the end; the row shows the folder as the profile keeps
  // it, with one.
  EXPECT_EQ(rows[0].SourceDirectory, QStringLiteral("/data/src/"));
}

TEST_F(ProfileExportImportTest, ProposedFileNames) {
  // Seven names, of which the proposal takes the first five; the slash in "c/d" is removed because
  // it would split the file name.
  const QStringList seven{"a", "b", "c/d", "e", "f", "g", "h"};
  EXPECT_EQ(TProfileExport::ProposedFileName(true, seven), QStringLiteral("a, b, cd, e, f"));
  // With false the names are not used and the present time is. The exact seconds in the expected
  // text need a clock that stands still.
  EXPECT_EQ(TProfileExport::ProposedFileName(false, seven),
            QStringLiteral("Kovra Rizero profiles 2024-03-05_09-07-03"));
}

TEST_F(ProfileExportImportTest, AddModeOverwritesProfileOfTheSameName) {
  TProfileData *p = AddProfile(QStringLiteral("Docs"), GuidA, QStringLiteral("/from/file"));
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));
  // Changed after the export, so the file and the list differ and the import has something to put
  // back.
  p->SetSourceDirectory(QStringLiteral("/changed/here"));
  ImportFile(ExportFile(), TImportMode::Add);
  ASSERT_EQ(ProfileList().Count(), 1);
  // The existing object is updated in place, so pointers to it stay valid in this case.
  EXPECT_EQ(ProfileList().Items(0), p);
  EXPECT_EQ(p->SourceDirectory_RAW(), QStringLiteral("/from/file/"));
  EXPECT_EQ(p->GUID, GuidA);
}

TEST_F(ProfileExportImportTest, ImportedGroupNamesAreCleanedForTheGroupList) {
  TProfileData *p = AddProfile(QStringLiteral("Docs"), GuidA);
  // Set directly on the field, so the characters "|" and "=" reach the export file and the
  // cleaning is left to the import.
  p->Group = QStringLiteral("Work|Home=1");
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));
  ProfileList().Clear();
  QStringList ensured;
  // Records the group names the import reports. The hook must get the cleaned name, as otherwise
  // the group list and the profile would hold different names.
  ProfileImportHooks().EnsureGroup = [&](const QString &Group) { ensured << Group; };
  ImportFile(ExportFile(), TImportMode::Add);
  ASSERT_EQ(ProfileList().Count(), 1);
  EXPECT_EQ(ProfileList().Items(0)->Group, QStringLiteral("Work-Home-1"));
  EXPECT_EQ(ensured, QStringList({QStringLiteral("Work-Home-1")}));
}

TEST_F(ProfileExportImportTest, ReplaceModeKeepsRecycledProfiles) {
  // Exported and then cleared from the list, so that "New" is known from the file alone when the
  // replace begins.
  TProfileData *b = AddProfile(QStringLiteral("New"), GuidB);
  ASSERT_TRUE(TProfileExport::WriteExportFile({b}, ExportFile()));
  ProfileList().Clear();
  TProfileData *old = AddProfileWithLists(QStringLiteral("Old"), GuidA);
  // Saving creates the meta folder on disk. Without it, the later check that the folder is gone
  // would pass without the import doing anything.
  old->IncludeListSaveSource();
  ASSERT_TRUE(QFileInfo(old->IncludeListFileSource).isFile());
  const QString recycledGuid = QStringLiteral("{00000000-0000-0000-0000-0000000000AB}");
  AddProfile(QStringLiteral("Binned"), recycledGuid)->SetRecycleBin(true);

  TImportResult r = ImportFile(ExportFile(), TImportMode::Replace);
  EXPECT_TRUE(r.Done);
  EXPECT_EQ(ProfileList().FindProfile(QStringLiteral("Old")), nullptr);
  EXPECT_FALSE(QFileInfo::exists(Meta(GuidA)));
  // A replace swaps the normal profiles and leaves the recycle bin alone, which is why two remain
  // at the end: "New" and "Binned".
  EXPECT_NE(ProfileList().ProfileDataByGUID(recycledGuid), nullptr);
  EXPECT_NE(ProfileList().FindProfile(QStringLiteral("New")), nullptr);
  EXPECT_EQ(ProfileList().Count(), 2);
  const QString saved = Text(ReadFile(ProfilesFile()));
  EXPECT_TRUE(saved.contains(QStringLiteral("[New]")));
  EXPECT_FALSE(saved.contains(QStringLiteral("[Old]")));
}

// Restoring an export over the same profiles: the replaced profile's meta
// folder is the imported one's too, and stays.
TEST_F(ProfileExportImportTest, ReplaceByTheSameProfileKeepsItsListFolder) {
  TProfileData *p = AddProfileWithLists(QStringLiteral("Docs"), GuidA);
  ASSERT_TRUE(TProfileExport::WriteExportFile({p}, ExportFile()));
  const TImportResult r = ImportFile(ExportFile(), TImportMode::Replace);
  EXPECT_TRUE(r.Done);
  EXPECT_TRUE(r.ProfilesSaved);
  ASSERT_EQ(ProfileList().Count(), 1);
  // Read from the list again, because the replace need not keep the object that p points to.
  TProfileData *q = ProfileList().Items(0);
  EXPECT_EQ(q->GUID, GuidA);
  EXPECT_EQ(q->IncludeListSource, (QStringList{"/data/src/a", "/data/src/b"}));
  EXPECT_TRUE(QFileInfo(q->IncludeListFileSource).isFile());
}

// A full disk during a replace: the stored profiles and their list files
// stay, and the import says it failed.
TEST_F(ProfileExportImportTest, ReplaceWhoseSaveFailsKeepsTheReplacedProfiles) {
  TProfileData *b = AddProfileWithLists(QStringLiteral("New"), GuidB);
  ASSERT_TRUE(TProfileExport::WriteExportFile({b}, ExportFile()));
  ProfileList().Clear();
  // The export left no need for this folder, and removing it lets the last check prove that the
  // failed import leaves none behind.
  ASSERT_TRUE(QDir(Meta(GuidB)).removeRecursively());
  TProfileData *old = AddProfileWithLists(QStringLiteral("Old"), GuidA);
  old->IncludeListSaveSource();
  // Saved first, so there is a stored state on disk that the failed import could damage.
  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const QByteArray stored = ReadFile(ProfilesFile());
  const QByteArray oldList = ReadFile(old->IncludeListFileSource);
  // An empty list file would make the comparison at the end meaningless.
  ASSERT_FALSE(oldList.isEmpty());

  TProfileImport imp;
  ASSERT_TRUE(imp.Open(ExportFile()));
  // Switched on after Open, so the preparation of the import is not affected and the fault hits
  // the import itself. The scope ends with the test.
  const testsupport::TSwitchScope<platform::SetAtomicWriteFaultAfter> fault(10, -1);
  const TImportResult r = imp.Import(TImportMode::Replace);
  EXPECT_FALSE(r.Done);
  EXPECT_FALSE(r.ProfilesSaved);
  // The message must not report success when nothing was stored.
  EXPECT_FALSE(r.Message.contains(QStringLiteral("imported."))) << r.Message.toStdString();
  EXPECT_EQ(ReadFile(ProfilesFile()), stored);
  // The list in memory has to agree with the file again: "Old" is back, and its list file still
  // has the same bytes.
  ASSERT_EQ(ProfileList().Count(), 1);
  EXPECT_EQ(ProfileList().Items(0)->ProfileName(), QStringLiteral("Old"));
  EXPECT_EQ(ReadFile(ProfileList().Items(0)->IncludeListFileSource), oldList);
  EXPECT_FALSE(QFileInfo::exists(Meta(GuidB)));
}

TEST_F(ProfileExportImportTest, CraftedFileCannotWriteOutsideItsMetaFolderNorTakeAGUID) {
  // This profile already holds GuidA and has a list file of its own, which the section "Thief"
  // below claims with the same GUID.
  TProfileData *victim = AddProfile(QStringLiteral("Victim"), GuidA);
  victim->IncludeListAddPathSource(QStringLiteral("/victim/list"));
  victim->IncludeListSaveSource();
  const QByteArray victimList = ReadFile(victim->IncludeListFileSource);
  const QString outside = Dir.path() + QStringLiteral("/outside.txt");

  QString file;
  // The GUID is a relative path, and key 0 of the list section, where a file name belongs, is one
  // as well. If either went into a path unchecked, the list would land outside its folder.
  file += QStringLiteral("[Evil]\r\nguid=../../x\r\n");
  file += QStringLiteral("[%1]\r\n0=../../../escaped\r\n1=/evil/one\r\n")
              .arg(ExportMetaSectionName("Evil", "-ifl-data-source", "../../x"));
  file += QStringLiteral("[Thief]\r\nguid=%1\r\n").arg(GuidA);
  // Here key 0 holds an absolute path. The GUID is a valid one, but it belongs to the other
  // profile.
  file += QStringLiteral("[%1]\r\n0=%2\r\n1=/thief/one\r\n")
              .arg(ExportMetaSectionName("Thief", "-ifl-data-source", GuidA), outside);
  file += QStringLiteral("[%1]\r\n0=/etc/passwd\r\n1=/bin/sh,,0,0,0,0\r\n")
              .arg(ExportMetaSectionName("Thief", "-rbp-data", GuidA));
  const QString path = Dir.path() + QStringLiteral("/crafted.kvp-export");
  WriteFile(path, file.toUtf8());

  TImportResult r = ImportFile(path, TImportMode::Add);
  // Both profiles are still imported: unusable GUIDs and file names are replaced, and the profiles
  // are not refused because of them.
  EXPECT_EQ(r.Imported, 2);
  EXPECT_FALSE(QFileInfo::exists(outside));
  EXPECT_FALSE(QFileInfo::exists(Settings() + QStringLiteral("escaped")));
  EXPECT_FALSE(QFileInfo::exists(Dir.path() + QStringLiteral("/escaped")));
  // The other profile's list is compared byte by byte, since a shared GUID would mean a shared
  // meta folder.
  EXPECT_EQ(ReadFile(victim->IncludeListFileSource), victimList);
  EXPECT_EQ(victim->GUID, GuidA);

  TProfileData *evil = ProfileList().FindProfile(QStringLiteral("Evil"));
  TProfileData *thief = ProfileList().FindProfile(QStringLiteral("Thief"));
  ASSERT_TRUE(evil && thief);
  EXPECT_TRUE(IsValidProfileGUID(evil->GUID));
  EXPECT_TRUE(IsValidProfileGUID(thief->GUID));
  EXPECT_NE(thief->GUID, GuidA);
  // The list sections carry the GUID from the file in their names, so they have to be found by
  // that one although the profile gets a new one.
  EXPECT_EQ(evil->IncludeListSource, QStringList{"/evil/one"});
  EXPECT_EQ(thief->IncludeListSource, QStringList{"/thief/one"});
  EXPECT_EQ(thief->RunAppBeforeAfterList.size(), 1u);
  // The files have the fixed names of their list kinds and lie in the folder of the new GUID,
  // whatever key 0 said.
  EXPECT_TRUE(QFileInfo(Meta(thief->GUID) + "0.ifl").isFile());
  EXPECT_TRUE(QFileInfo(Meta(thief->GUID) + "2.rbp").isFile());
  // The GUID the profile now has is the one "profiles.dat" keeps.
  TMemIniFile saved(ProfilesFile(), true);
  EXPECT_EQ(saved.ReadString("Thief", "guid", {}), thief->GUID);

  // Every file written lies inside the settings folder's meta folders.
  QDirIterator it(Dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    if (f.endsWith(QStringLiteral(".ifl")) || f.endsWith(QStringLiteral(".rbp"))) {
      EXPECT_TRUE(f.startsWith(Settings() + QStringLiteral("profile-meta/{"))) << f.toStdString();
    }
  }
}

TEST_F(ProfileExportImportTest, OnlyProfileSectionsCountTowardsTheLimit) {
  // 120 profiles with six meta sections each: 840 sections, all profiles offered.
  QString text;
  // The numbers are padded with zeros, so the sorted rows begin with "P000". The list sections are
  // written before their profile, so a limit counted over all sections would be used up long
  // before the last profile.
  for (int i = 0; i < 120; ++i) {
    const QString name = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
    const QString guid =
        QStringLiteral("{00000000-0000-0000-0000-%1}").arg(i, 12, 10, QLatin1Char('0'));
    for (const TExportListKind &k : ExportListKinds())
      text += QStringLiteral("[%1]\r\n0=%2\r\n1=/x\r\n")
                  .arg(ExportMetaSectionName(name, k.Suffix, guid), k.FileName);
    text += QStringLiteral("[%1]\r\nguid=%2\r\n").arg(name, guid);
  }
  // A section without a GUID or with an empty one is no profile, so the count stays at 120.
  text += QStringLiteral("[NoGuid]\r\nsourcedir=/s\r\n[EmptyGuid]\r\nguid=\r\n");
  const QString path = Dir.path() + QStringLiteral("/many.kvp-export");
  WriteFile(path, text.toUtf8());
  TProfileImport imp;
  ASSERT_TRUE(imp.Open(path));
  EXPECT_EQ(imp.Rows().size(), 120u);
  EXPECT_TRUE(imp.AllProfilesOffered());
  EXPECT_EQ(imp.Rows().front().ProfileName, QStringLiteral("P000"));
}

TEST_F(ProfileExportImportTest, ReplaceIsRefusedWhenNotAllProfilesWereOffered) {
  QString text;
  // 260 profiles, ten more than an import offers as rows.
  for (int i = 0; i < 260; ++i)
    text += QStringLiteral("[Q%1]\r\nguid={00000000-0000-0000-0000-%2}\r\n")
                .arg(i, 3, 10, QLatin1Char('0'))
                .arg(i, 12, 10, QLatin1Char('0'));
  const QString path = Dir.path() + QStringLiteral("/huge.kvp-export");
  WriteFile(path, text.toUtf8());
  AddProfile(QStringLiteral("Mine"), GuidA);
  TProfileImport imp;
  ASSERT_TRUE(imp.Open(path));
  EXPECT_EQ(imp.Rows().size(), 250u);
  // The full number is kept beside the rows; the difference between the two is what
  // AllProfilesOffered reports.
  EXPECT_EQ(imp.ProfileSectionCount(), 260);
  EXPECT_FALSE(imp.AllProfilesOffered());
  // A replace would remove the present profiles and bring back only a part of those in the file,
  // so it stops before it changes the list.
  TImportResult r = imp.Import(TImportMode::Replace);
  EXPECT_FALSE(r.Done);
  EXPECT_EQ(ProfileList().Count(), 1);
  EXPECT_NE(ProfileList().FindProfile(QStringLiteral("Mine")), nullptr);
}

TEST_F(ProfileExportImportTest, AddModeStopsAtTheListLimit) {
  // Leaves exactly one free place. The GUIDs start with a 1, so they differ from one another and
  // from the two in the file.
  for (int i = 0; i < MaxProfileCount - 1; ++i)
    AddProfile(QStringLiteral("L%1").arg(i),
               QStringLiteral("{10000000-0000-0000-0000-%1}").arg(i, 12, 10, QLatin1Char('0')));
  const QString path = Dir.path() + QStringLiteral("/two.kvp-export");
  WriteFile(path,
            QStringLiteral("[X1]\r\nguid=%1\r\n[X2]\r\nguid=%2\r\n").arg(GuidA, GuidB).toUtf8());
  TImportResult r = ImportFile(path, TImportMode::Add);
  // The first profile takes the last place. The second is counted as skipped, and the import still
  // returns a result.
  EXPECT_EQ(r.Imported, 1);
  EXPECT_EQ(r.Skipped, 1);
  EXPECT_EQ(ProfileList().Count(), MaxProfileCount);
}

TEST_F(ProfileExportImportTest, RowsSortedKindByExtensionAndWorkFilesRemoved) {
  // The extension is in upper case. The kind then is iftUnknown, but the file is opened and its
  // profiles are offered all the same.
  const QString path = Dir.path() + QStringLiteral("/UPPER.KVP-EXPORT");
  WriteFile(path,
            QStringLiteral("[beta]\r\nguid=%1\r\nrecyclebin=1\r\nprofilenamerecycled=Beta old\r\n"
                           "[Alpha]\r\nguid=%2\r\nsourcedir=/s\r\ndestinationdir=/d\r\n"
                           "[Gamma{{meta}}]\r\nguid=%2\r\n")
                .arg(GuidA, GuidB)
                .toUtf8());
  TProfileImport imp;
  ASSERT_TRUE(imp.Open(path));
  EXPECT_EQ(imp.ImportFileType(), iftUnknown);
  // Of the three sections with a GUID, the one whose name ends in "{{meta}}" is no profile.
  ASSERT_EQ(imp.Rows().size(), 2u);
  // The file has "beta" first, so this order shows that the rows are sorted.
  EXPECT_EQ(imp.Rows()[0].ProfileName, QStringLiteral("Alpha"));
  EXPECT_EQ(imp.Rows()[0].SourceDirectory, QStringLiteral("/s"));
  EXPECT_EQ(imp.Rows()[1].ProfileName, QStringLiteral("beta"));
  EXPECT_TRUE(imp.Rows()[1].RecycleBin);
  EXPECT_EQ(imp.Rows()[1].ProfilenameRecycled, QStringLiteral("Beta old"));
  // Both paths are copied before the import, so they can still be checked after it has removed the
  // files.
  const QString workCopy = imp.WorkCopy();
  const QString folder = imp.WorkFolder();
  EXPECT_TRUE(workCopy.startsWith(folder));
  EXPECT_TRUE(workCopy.endsWith(QStringLiteral("UPPER.KVP-EXPORT.import-backup")));
  // A row marked this way is left out, so one of the two profiles is imported.
  imp.Rows()[1].ExcludeItem = true;
  TImportResult r = imp.Import(TImportMode::Add);
  EXPECT_EQ(r.Imported, 1);
  // The import removes the work copy but keeps the folder; CloseWorkFolder then removes that. The
  // file the user chose is not touched by either step.
  EXPECT_FALSE(QFileInfo::exists(workCopy));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  imp.CloseWorkFolder();
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(QFileInfo(path).isFile());
}

TEST_F(ProfileExportImportTest, CobianListsAreConvertedAndImported) {
  QFile fixture(QStringLiteral(KOVRA_FIXTURES_DIR "/store/cobian/tasks-utf16.lst"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  const QString path = Dir.path() + QStringLiteral("/tasks.lst");
  WriteFile(path, fixture.readAll());
  TProfileImport imp;
  ASSERT_TRUE(imp.Open(path)) << imp.LastError().toStdString();
  EXPECT_EQ(imp.ImportFileType(), iftCobian);
  EXPECT_EQ(imp.KindText(), QStringLiteral("Cobian Rizero"));
  // The conversion runs on the work copy, so its output has both endings and the list itself stays
  // as it is.
  EXPECT_TRUE(imp.ProfilesFileImport().endsWith(QStringLiteral(".import-backup.converted")));
  ASSERT_FALSE(imp.Rows().empty());
  // Imported is compared as size_t to match the type of size(). Each row has to arrive as a
  // profile.
  EXPECT_EQ(static_cast<size_t>(imp.Import(TImportMode::Add).Imported), imp.Rows().size());
  EXPECT_FALSE(QFileInfo::exists(imp.ProfilesFileImport()));

  // A ".lst" file of another kind is read as it is and offers no profile.
  const QString other = Dir.path() + QStringLiteral("/other.lst");
  WriteFile(other, "plain text\r\n");
  TProfileImport second;
  // The result of Open is left out of the check; what counts is that the kind is another one and
  // that no rows appear.
  second.Open(other);
  EXPECT_NE(second.ImportFileType(), iftCobian);
  EXPECT_TRUE(second.Rows().empty());
}

// --- The start script

class BatchScriptTest : public ProfileExportImportTest {
protected:
  // Runs the script with a stub main program that prints each argument
  // followed by a NUL byte.
  QStringList RunScript(const QString &Script, const QString &StubFolder = QString()) {
    // Without a stub folder the stub takes the place of the main program in the program folder.
    // That path already ends with a slash, the stub folder's does not.
    const QString stub =
        (StubFolder.isEmpty() ? StartUpState().ProgramFolder : StubFolder + QLatin1Char('/')) +
        QStringLiteral("kovra");
    QDir().mkpath(QFileInfo(stub).absolutePath());
    // An argument cannot contain a NUL byte, so this separator keeps blanks, quotes and line
    // breaks inside the arguments apart from the borders between them.
    WriteFile(stub, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done\n");
    ::chmod(QFile::encodeName(stub).constData(), 0755);
    QProcess check;
    // With "-n" the shell parses the script without running it, so a syntax error shows up with
    // its own message.
    check.start(QStringLiteral("/bin/sh"), {QStringLiteral("-n"), Script});
    EXPECT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The home and XDG folders point into the test's folder, so nothing the script starts works
    // with those of the real user.
    for (const char *v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
      env.insert(QLatin1String(v), Dir.path());
    // The stub's folder comes first on PATH, ahead of a "kovra" that may be installed in the
    // system folders.
    if (!StubFolder.isEmpty())
      env.insert(QStringLiteral("PATH"), StubFolder + QStringLiteral(":/usr/bin:/bin"));
    run.setProcessEnvironment(env);
    // A file created by an unquoted command in a name would appear here, where the test can look
    // for it.
    run.setWorkingDirectory(Dir.path());
    // Started directly and not through a shell, so the script's mode and its first line are tested
    // as well.
    run.start(Script, {});
    EXPECT_TRUE(run.waitForFinished(10000));
    QStringList args = QString::fromUtf8(run.readAllStandardOutput()).split(QChar(0));
    // Each argument ends with NUL, so the split leaves one empty piece at the end. Removing just
    // that one keeps a last argument that is really empty.
    if (!args.isEmpty() && args.last().isEmpty())
      args.removeLast();
    return args;
  }
};

TEST_F(BatchScriptTest, NamesWithQuotesDollarsBlanksAndNewlinesSurvive) {
  // The names hold both kinds of quotes, command substitutions, a variable, outer blanks, a line
  // break and shell operators. The path of the script below has a blank in it too.
  const QStringList names{QStringLiteral("It's \"mine\""),
                          QStringLiteral("$(touch pwned) $HOME `id`"),
                          QStringLiteral("  two\nlines  "), QStringLiteral("back\\slash;&|")};
  const QString script = Dir.path() + QStringLiteral("/run profiles.sh");
  TBatchOptions options;
  options.NoPreview = true;
  options.Exit = true;
  ASSERT_TRUE(TProfileExport::WriteBatchFile(names, options, script));
  EXPECT_EQ(FileMode(script), 0755u);
  EXPECT_TRUE(ReadFile(script).startsWith("#!/bin/sh\n"));
  const QStringList args = RunScript(script);
  // The names travel as one argument, joined with ", ", so quoting must hold the whole text
  // together, line break included.
  EXPECT_EQ(args,
            (QStringList{"-runprofile", names.join(QStringLiteral(", ")), "-nopreview", "-exit"}));
  // Had the shell carried out the command inside the second name, this file would exist.
  EXPECT_FALSE(QFileInfo::exists(Dir.path() + QStringLiteral("/pwned")));
}

TEST_F(BatchScriptTest, SilentWinsOverNoPreviewAndRelativePathRunsBesideTheScript) {
  TBatchOptions options;
  // Both switches are set on purpose: the script may then carry "-silent" alone.
  options.NoPreview = true;
  options.Silent = true;
  options.RelativeProgramPath = true;
  const QString text = TProfileExport::BuildBatchScript({"A"}, options);
  EXPECT_FALSE(text.contains(QStringLiteral("nopreview")));
  EXPECT_FALSE(text.contains(StartUpState().ProgramFolder));
  // Beside the stub in the program folder, from another working folder.
  const QString script = StartUpState().ProgramFolder + QStringLiteral("start.sh");
  ASSERT_TRUE(TProfileExport::WriteBatchFile({"A", "B"}, options, script));
  EXPECT_EQ(RunScript(script), (QStringList{"-runprofile", "A, B", "-silent"}));

  // The absolute form names the program folder, quoted for the shell.
  options.RelativeProgramPath = false;
  EXPECT_TRUE(TProfileExport::BuildBatchScript({"A"}, options)
                  .contains(TProfileExport::ShellQuote(StartUpState().ProgramFolder + "kovra")));
}

// Kept anywhere else, the relative form runs the "kovra" found on PATH.
TEST_F(BatchScriptTest, RelativePathFallsBackToTheProgramOnPath) {
  TBatchOptions options;
  options.RelativeProgramPath = true;
  // There is no "kovra" beside this script; RunScript puts the stub into the folder "installed"
  // and adds that to PATH.
  const QString script = Dir.path() + QStringLiteral("/elsewhere/start.sh");
  ASSERT_TRUE(TProfileExport::WriteBatchFile({"A"}, options, script));
  EXPECT_EQ(RunScript(script, Dir.path() + QStringLiteral("/installed")),
            (QStringList{"-runprofile", "A"}));
}

} // namespace
