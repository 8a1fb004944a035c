// A profile's list files in its meta folder: path lists and program lists
// read in any encoding, written as UTF-8, deleted when emptied, and never
// deleted for a profile whose program lists were not read.
#include "profile_test_support.h"

#include "store/list_entry.h"
#include "store/profile_file.h"

#include <QCoreApplication>

namespace {

// Runs list data through save and load and compares both the parsed entries and the bytes on disk.
// Some tests let one profile save and a second one load. This works because profiles from
// NewProfile() resolve to the same list files, so the second sees what the first wrote. Others
// write raw bytes first, to fix how odd or old input is read. Path lists carry a changed flag that
// decides whether a save writes, while before and after programs share one vector that is saved to
// two files.
class ProfileListsTest : public ProfileTestBase {};

TEST_F(ProfileListsTest, PathListsAddCleanSaveAndDelete) {
  auto p = NewProfile();
  // Entries are normalised as they are added: outer blanks go, doubled separators collapse,
  // backslashes become slashes and the trailing one is dropped. The blank third entry is refused,
  // so four calls leave three entries.
  p->IncludeListAddPathSource(QStringLiteral("  /tmp/a//b/  "));
  p->IncludeListAddPathSource(QStringLiteral("C:\\Data\\\\Pictures\\"));
  p->IncludeListAddPathSource(QStringLiteral("   "));
  p->IncludeListAddPathSource(QStringLiteral("/home/u/\u0424\u043E\u0442\u043E"));
  EXPECT_EQ(p->IncludeListSource,
            (QStringList{QStringLiteral("/tmp/a/b"), QStringLiteral("C:/Data/Pictures"),
                         QStringLiteral("/home/u/\u0424\u043E\u0442\u043E")}));
  EXPECT_TRUE(p->FIncludeListChanged);
  p->IncludeListAddPathDestination(QStringLiteral("/dst"));
  p->IncludeListSaveSource();
  p->IncludeListSaveDestination();
  p->ExcludeListSaveSource();
  // The first three bytes are the byte-order mark, so mid(3) is the text itself, with a CRLF after
  // the last entry too.
  const QByteArray bytes = ReadFile(p->IncludeListFileSource);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes.mid(3),
            QStringLiteral("/tmp/a/b\r\nC:/Data/Pictures\r\n/home/u/\u0424\u043E\u0442\u043E\r\n")
                .toUtf8());
  EXPECT_TRUE(QFile::exists(p->IncludeListFileDestination));
  EXPECT_FALSE(QFile::exists(p->ExcludeListFileSource)) << "an unchanged list is not written";

  // Read back: the byte-order mark does not leak into the first line.
  auto q = NewProfile();
  q->IncludeListLoadSource();
  EXPECT_EQ(q->IncludeListSource, p->IncludeListSource);
  EXPECT_FALSE(q->FIncludeListChanged);

  // Clearing counts as a change, so the save acts on the empty list and removes the file instead
  // of leaving a bare byte-order mark.
  p->IncludeListClearSource();
  p->IncludeListSaveSource();
  EXPECT_FALSE(QFile::exists(p->IncludeListFileSource));
}

TEST_F(ProfileListsTest, NamesAPlainLineWouldChangeRoundTripAsTheirBytes) {
  // The first five would not survive as plain lines: a backslash would turn into a slash, a line
  // break would split the entry, the bytes FF FE are not UTF-8, outer blanks would be trimmed, and
  // a leading {raw} could be taken for a marker. The sixth needs no marking.
  const QByteArray names[] = {QByteArray("back\\slash"),       QByteArray("line\nbreak"),
                              QByteArray("bad\xff\xfe"),       QByteArray(" padded "),
                              QByteArray("{raw}looks marked"), QByteArray("sub/plain name")};
  auto p = NewProfile();
  for (const QByteArray &name : names)
    p->ExcludeListAddPathSource(ListEntryForRawName(name));
  ASSERT_EQ(p->ExcludeListSource.size(), 6);
  EXPECT_EQ(p->ExcludeListSource.last(), QStringLiteral("sub/plain name"));
  p->ExcludeListSaveSource();
  auto q = NewProfile();
  q->ExcludeListLoadSource();
  ASSERT_EQ(q->ExcludeListSource, p->ExcludeListSource);
  // The fallback "-" equals none of the names, so an entry that lost its raw form fails the
  // comparison with its index instead of throwing.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(RawNameOfListEntry(q->ExcludeListSource[i]).value_or("-"), names[i]) << i;
  EXPECT_FALSE(RawNameOfListEntry(q->ExcludeListSource[5]).has_value());
}

TEST_F(ProfileListsTest, LegacyAnsiListsAreRead) {
  auto p = NewProfile();
  // A lone E9 followed by CR is not valid UTF-8, so the whole file has to be read in a single-byte
  // encoding, where E9 is U+00E9.
  WriteFile(p->ExcludeListFileSource, QByteArray("/data/caf\xE9\r\n/data/x\r\n"));
  p->ExcludeListLoadSource();
  EXPECT_EQ(p->ExcludeListSource,
            (QStringList{QStringLiteral("/data/caf\u00E9"), QStringLiteral("/data/x")}));
}

TEST_F(ProfileListsTest, ProgramListsLoadAndSave) {
  auto p = NewProfile();
  // The program never runs itself: its own file is left out, in any case.
  const QByteArray own = QCoreApplication::applicationFilePath().toUpper().toUtf8();
  // A before-line has six fields: path, parameter, delay, wait, show command, stop on error. The
  // delay 5000000000 does not fit an int and becomes 0, and -1 reads as true. The line with seven
  // fields and the one with a blank path are dropped.
  WriteFile(p->RunBeforeListFile, QByteArray("\xEF\xBB\xBF/opt/tools/pre,-a,5000000000,-1,3,0\r\n"
                                             "/opt/tools/seven,x,1,0,-1,1,0\r\n" +
                                             own +
                                             ",,0,0,0,0\r\n"
                                             " ,,0,0,0,0\r\n"));
  // An after-line has seven fields, with the force flag between delay and wait. The second line
  // has only six and is dropped, which leaves one entry from each file.
  WriteFile(p->RunAfterListFile, QByteArray("/opt/tools/sync,-q,1000,0,-1,1,0\r\n"
                                            "/opt/tools/six,x,1,-1,1,0\r\n"));
  p->LoadRunBeforeAfterLists(false);
  ASSERT_EQ(p->RunAppBeforeAfterList.size(), 2u);
  const TRunAppBeforeAfter &before = *p->RunAppBeforeAfterList[0];
  EXPECT_EQ(before.FilePath(), QStringLiteral("/opt/tools/pre"));
  EXPECT_EQ(before.iDelay, 0);
  EXPECT_TRUE(before.bWaitForCompletion);
  EXPECT_EQ(before.iShowCommand, 3);
  const TRunAppBeforeAfter &after = *p->RunAppBeforeAfterList[1];
  EXPECT_EQ(after.aRunAppOnType, raAfterProfile);
  EXPECT_FALSE(after.bForceExecution);
  EXPECT_TRUE(after.bWaitForCompletion);
  EXPECT_EQ(after.iShowCommand, 1);
  EXPECT_FALSE(after.bStopExecutionOnError);
  EXPECT_EQ(after.iDelay, 1000);
  ASSERT_TRUE(p->RunBeforeAfterListSave());
  // The save writes what was parsed, not what was read: the dropped line is gone and the
  // byte-order mark is added.
  EXPECT_EQ(ReadFile(p->RunAfterListFile),
            QByteArray("\xEF\xBB\xBF/opt/tools/sync,-q,1000,0,-1,1,0\r\n"));

  // Only an after-entry: both files, the before-file empty; none: neither.
  p->RunAppBeforeAfterList.erase(p->RunAppBeforeAfterList.begin());
  ASSERT_TRUE(p->RunBeforeAfterListSave());
  EXPECT_EQ(ReadFile(p->RunBeforeListFile), QByteArray("\xEF\xBB\xBF"));
  p->RunAppBeforeAfterList.clear();
  ASSERT_TRUE(p->RunBeforeAfterListSave());
  EXPECT_FALSE(QFile::exists(p->RunBeforeListFile));
  EXPECT_FALSE(QFile::exists(p->RunAfterListFile));
}

TEST_F(ProfileListsTest, ListsNeverReadAreNeverDeleted) {
  auto p = NewProfile();
  WriteFile(p->RunAfterListFile, QByteArray("/opt/tools/sync,-q,1000,0,-1,1,0\r\n"));
  p->SetProfileState(psInactive);
  // For an inactive profile this call reads nothing. The empty vector then means "not read", and
  // the save below must succeed without taking it for an emptied list.
  p->RunAfterListLoad({}, false);
  EXPECT_TRUE(p->RunAppBeforeAfterList.empty());
  ASSERT_TRUE(p->RunBeforeAfterListSave());
  EXPECT_TRUE(QFile::exists(p->RunAfterListFile));
  // The profile loader always reads them, also for an inactive profile.
  p->LoadRunBeforeAfterLists(false);
  EXPECT_EQ(p->RunAppBeforeAfterList.size(), 1u);
  EXPECT_EQ(p->RunAppBeforeAfterList[0]->FilePath(), QStringLiteral("/opt/tools/sync"));
}

TEST_F(ProfileListsTest, EditorLinesReplaceTheFile) {
  auto p = NewProfile();
  WriteFile(p->RunBeforeListFile, QByteArray("/opt/old,,0,0,0,0\r\n"));
  // With true as second argument the given lines are used and the file on disk is ignored, so
  // /opt/old does not show up.
  p->RunBeforeListLoad({QStringLiteral("  ")}, true);
  EXPECT_TRUE(p->RunAppBeforeAfterList.empty()) << "a blank editor line is an emptied list";
  p->RunBeforeListLoad({QStringLiteral("/opt/new,{profilename},10,0,1,-1")}, true);
  ASSERT_EQ(p->RunAppBeforeAfterList.size(), 1u);
  // Param() expands the placeholder with the profile's name, while Param_RAW() keeps the text as
  // typed.
  EXPECT_EQ(p->RunAppBeforeAfterList[0]->Param(), QStringLiteral("Docs"));
  EXPECT_EQ(p->RunAppBeforeAfterList[0]->Param_RAW(), QStringLiteral("{profilename}"));
  EXPECT_TRUE(p->RunAppBeforeAfterList[0]->bStopExecutionOnError);
}

TEST_F(ProfileListsTest, ProfileSaveWritesListsAndLoadReadsThem) {
  auto p = NewProfile(QStringLiteral("Docs"));
  p->ExcludeListAddPathSource(QStringLiteral("/data/tmp"));
  ASSERT_TRUE(TProfileUtilsSave::Profiles(p.get()));
  EXPECT_TRUE(QFile::exists(p->ExcludeListFileSource));
  TProfileUtilsLoad::LoadProfilesFromFile(ProfilesFile(), ProfileKindProfiles);
  // The lookup ignores case: "docs" finds the profile saved as "Docs".
  TProfileData *q = ProfileList().FindProfile(QStringLiteral("docs"));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->ExcludeListSource, QStringList{QStringLiteral("/data/tmp")});
  // Loading through the profile file leaves the list marked as changed, unlike a direct
  // IncludeListLoadSource(), which leaves its flag unset.
  EXPECT_TRUE(q->FExcludeListChanged);
}

} // namespace
