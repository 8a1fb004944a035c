// The planned list keeps deletions first and owns its entries; the preparing
// error keeps the first failing check; the run state's resets.
#include "engine_fixture.h"

#include "platform/raw_names.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "store/profile_data.h"
#include "support/user_profile.h"

#include <QFile>
#include <thread>
#include <vector>

namespace {

// Only the action and the source item are set, which is all the list tests compare. The entry
// comes back as a unique_ptr, so Add can take it over directly.
std::unique_ptr<TFileEntry_CopyProcess> Planned(TProcessFileAction Action, const QString &Item) {
  auto e = std::make_unique<TFileEntry_CopyProcess>();
  e->aFileAction = Action;
  e->SetSourceDirItem(Item);
  return e;
}

// Flattens the list in iteration order, so a single comparison checks both which entries are left
// and where they stand.
QStringList Items(const TProcessFileList &List) {
  QStringList out;
  for (const auto &e : List)
    out << e->sSourceDirItem();
  return out;
}

} // namespace

TEST(ProcessFileList, DeletionsStayInFrontOfCopiesInTheirOwnOrder) {
  TProcessFileList list;
  list.Add(Planned(pfaCopy, "c1"));
  list.Add(Planned(pfaDelete, "d1"));
  list.Add(Planned(pfaMove, "m1"));
  list.Add(Planned(pfaDelete, "d2"));
  std::vector<TProcessFileList::Entry> front;
  front.push_back(Planned(pfaDelete, "d0"));
  front.push_back(Planned(pfaDelete, "d00"));
  // Before this call the list reads d1, d2, c1, m1, since each deletion went behind the earlier
  // deletions but ahead of the copies. The block goes ahead of d1 and keeps its own order, d0
  // before d00.
  list.InsertFront(std::move(front));
  EXPECT_EQ(Items(list), QStringList({"d0", "d00", "d1", "d2", "c1", "m1"}));

  // Taking out a deletion must also move the place where the next one goes. Four deletions become
  // three, leaving d0, d00, d2, c1, m1, so d3 belongs at index 3. A stale index of 4 would put it
  // behind c1.
  list.RemoveIf([](const TFileEntry_CopyProcess &e) { return e.sSourceDirItem() == "d1"; });
  list.Add(Planned(pfaDelete, "d3"));
  list.Add(Planned(pfaDelete, "d4"));
  EXPECT_EQ(Items(list), QStringList({"d0", "d00", "d2", "d3", "d4", "c1", "m1"}));
}

TEST_F(EngineTest, EachRunSessionStartsWithoutErrorAndOwnsItsPlan) {
  testsupport::TUserProfile profile;
  profile.SetProfileName("Daily");
  {
    // The inner block ends the session's life before the checks that follow it, while the profile
    // it was built on lives on outside.
    TRunSession session(profile);
    EXPECT_TRUE(session.ErrorIs(ppeNone));
    session.SetError(ppeSourceDirDoesNotExist);
    EXPECT_TRUE(session.ErrorIs(ppeSourceDirDoesNotExist));
    session.FileList = std::make_unique<TProcessFileList>();
    session.FileList->Add(Planned(pfaCopy, "a"));
    SetActiveRunSession(&session);
    EXPECT_EQ(RunningProfile(), &profile);
  }
  // A session freed while active leaves no run behind.
  EXPECT_EQ(ActiveRunSession(), nullptr);
  EXPECT_EQ(RunningProfile(), nullptr);
  // A second session on the same profile must inherit neither the error nor the file list of the
  // first.
  TRunSession next(profile);
  EXPECT_TRUE(next.ErrorIs(ppeNone));
  EXPECT_EQ(next.FileList, nullptr);
}

TEST_F(EngineTest, SetPreparingErrorWritesTheDebugLineNamingTheProfile) {
  // The switch has to be on before SetError runs, because the debug line is written during that
  // call.
  const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debugOn(true);
  const QString debugLog = settings() + "debug.log";
  // With no file at the start, the text found later can only come from this test.
  EXPECT_FALSE(QFile::exists(debugLog));

  testsupport::TUserProfile profile;
  profile.SetProfileName("Daily");
  TRunSession session(profile);
  session.SetError(ppeSourceDirDoesNotExist);
  // The log is opened while the session is still alive, so the line must have reached the file by
  // the time SetError returns.
  QFile f(debugLog);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(f.readAll())
                  .contains("[PROFILE PREPARATION] Profile \"Daily\": [error] preparing error "
                            "set to \"ppeSourceDirDoesNotExist\""));
}

TEST_F(EngineTest, FolderEntryIsEmptyOnlyForAnEmptySourceFolderOfAnArchiveRun) {
  testsupport::TUserProfile profile;
  profile.SetProfileName("P");
  profile.SetSourceDirectory(tree_.folder("src") + "/");
  profile.SetDestinationDirectory(tree_.folder("dst") + "/");
  tree_.folder("src/empty");
  tree_.file("src/full/x.txt", "x");
  // Emptiness is what the listing found, never read again by path.
  TFileListEntry_Compare empty;
  empty.sFileName = "empty";
  empty.bIsEmptyFolder = true;
  TFileListEntry_Compare full;
  full.sFileName = "full";

  auto names =
      std::make_shared<TPlanNames>(profile.SourceDirectory(), profile.DestinationDirectory());
  // The name's bytes go into the shared names first; the returned offset and the byte count are
  // what lets the entry find them again.
  const auto planned = [&](const TFileListEntry_Compare &Listed, bool IsCompressMode) {
    const QByteArray name = StringToRawName(Listed.sFileName);
    const qint64 offset = names->Add(name);
    return TCopyProcessUtilsPrepare::NewPlannedEntry(
        names, offset, static_cast<qint32>(name.size()), TFileEntry_CopyProcess::TPathForm::Forward,
        Listed, pfaCopy, IsCompressMode, 0, true);
  };
  // The flag needs both conditions: b fails because it is no archive run, c because its folder was
  // not listed as empty.
  auto a = planned(empty, true);
  auto b = planned(empty, false);
  auto c = planned(full, true);
  EXPECT_TRUE(a->bDirectoryEmpty);
  EXPECT_FALSE(b->bDirectoryEmpty);
  EXPECT_FALSE(c->bDirectoryEmpty);
  // In the forward form a folder's source item ends in "/", its destination item does not.
  EXPECT_EQ(a->sSourceDirItem(), tree_.path("src/empty/"));
  EXPECT_EQ(a->sDestDirItem(), tree_.path("dst/empty"));
  EXPECT_EQ(a->aDataType, dtDirectory);
}

// A planned entry keeps only where its name lies in the plan's names: its
// paths follow from the form, for roots with and without a trailing "/" and
// names that are no UTF-8, and its raw paths are the bytes of its texts.
TEST(PlannedEntryPaths, EveryFormGivesTheItemsAndFoldersOfItsSides) {
  using Form = TFileEntry_CopyProcess::TPathForm;
  struct Case {
    Form PathForm;
    bool Folder;
    QStringList Expected; // source item, destination item, source folder, destination folder
  };
  // The byte 0xff never occurs in valid UTF-8. The escape ends before "m" only because that is no
  // hex digit; a letter from a to f there would be absorbed into it. The "sub/" part makes a
  // file's folder differ from the root.
  const QByteArray name = "sub/na\xffme";
  const QString text = RawNameToString(name);
  // Back swaps the two sides of Forward. For a file these forms cut the folder down to the parent,
  // "/s/sub/", while Deletion keeps the whole item path as its folder.
  const std::vector<Case> cases = {
      {Form::Forward, false, {"/s/" + text, "/d/" + text, "/s/sub/", "/d/sub/"}},
      {Form::Forward,
       true,
       {"/s/" + text + "/", "/d/" + text, "/s/" + text + "/", "/d/" + text + "/"}},
      {Form::Back, false, {"/d/" + text, "/s/" + text, "/d/sub/", "/s/sub/"}},
      {Form::Back,
       true,
       {"/d/" + text + "/", "/s/" + text, "/d/" + text + "/", "/s/" + text + "/"}},
      {Form::Deletion, false, {"/s/" + text, "/d/" + text, "/s/" + text, "/d/" + text}},
      {Form::Deletion,
       true,
       {"/s/" + text + "/", "/d/" + text + "/", "/s/" + text + "/", "/d/" + text + "/"}},
  };
  // Both roots must give the same texts: a missing separator would show as "/ssub/", a doubled one
  // as "/s//sub/".
  for (const QString &sourceRoot : {QString("/s"), QString("/s/")}) {
    auto names = std::make_shared<TPlanNames>(sourceRoot, "/d");
    // Another name goes in first, so an entry that ignored its offset would yield the wrong paths.
    names->Add("other");
    const qint64 offset = names->Add(name);
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "root " << sourceRoot.toStdString() << " form "
                                      << int(c.PathForm) << " folder " << c.Folder);
      const TFileEntry_CopyProcess entry(names, offset, name.size(), c.PathForm, c.Folder);
      EXPECT_EQ(QStringList({entry.sSourceDirItem(), entry.sDestDirItem(), entry.sSourceDirPath(),
                             entry.sDestDirPath()}),
                c.Expected);
      EXPECT_EQ(entry.SourceItemRaw(), StringToRawName(c.Expected[0]));
      EXPECT_EQ(entry.DestItemRaw(), StringToRawName(c.Expected[1]));
      // A path set by hand replaces its planned one only; a copy keeps both.
      TFileEntry_CopyProcess changed = entry;
      changed.SetDestDirItem("/elsewhere/x");
      // Copied after the setter ran, so it has to carry the replaced destination as well as the
      // planned source.
      const TFileEntry_CopyProcess copy = changed;
      EXPECT_EQ(copy.sSourceDirItem(), c.Expected[0]);
      EXPECT_EQ(copy.sDestDirItem(), "/elsewhere/x");
      EXPECT_EQ(copy.DestItemRaw(), "/elsewhere/x");
      EXPECT_EQ(entry.sDestDirItem(), c.Expected[1]);
    }
  }
}

TEST_F(EngineTest, ResetVarsGivesStartValuesAndKeepsThreadCountAndDebugSwitch) {
  TCopyProcessVars v;
  v.iThreadCount = 7;
  const TSlotScope<TLogsDebug::Enabled, TLogsDebug::SetEnabled> debugOn(true);
  // Each value set here differs from the one expected after the reset, otherwise the checks could
  // pass without any reset.
  v.iCopyCnt = 5;
  v.bShowProgress = false;
  v.iProgressType = ptNoProgress;
  v.SetProgressInPercent(40);
  TFileEntry_CopyProcess item;
  v.SetCurrentItemGlobal(&item);
  v.resetVars();
  EXPECT_EQ(v.iThreadCount, 7);
  EXPECT_TRUE(v.bDebugLogsEnabled());
  EXPECT_EQ(v.iCopyCnt, 0);
  // -1 lies outside 0 to 100, so it differs from every real percentage, including the 0 that
  // ProgressInPercent starts with.
  EXPECT_EQ(v.iProgressInPercentOld, -1);
  EXPECT_TRUE(v.bShowProgress);
  EXPECT_EQ(v.iProgressType, ptProgressInProfileList);
  EXPECT_EQ(v.ProgressInPercent(), 0);
  EXPECT_EQ(v.CurrentItemGlobal(), nullptr);
}

TEST_F(EngineTest, CountersRaisedFromManyThreadsLoseNothing) {
  TCopyProcessVars v;
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t)
    workers.emplace_back([&v] {
      for (int i = 0; i < 10000; ++i) {
        // Both ways of raising a counter must be atomic. 8 threads with 10000 rounds each make
        // 80000 for the count and, at 3 per round, 240000 for the bytes.
        v.iBytesCopied += 3;
        v.iCopyCnt.fetch_add(1);
      }
    });
  // Joining makes the totals final before they are read; a std::thread destroyed while still
  // joinable would end the program.
  for (auto &w : workers)
    w.join();
  EXPECT_EQ(v.iBytesCopied, 240000);
  EXPECT_EQ(v.iCopyCnt, 80000);
}

// The active run is the windows' pointer, good only on the main thread: a
// worker reading it gets none (a build with assertions stops there), and the
// exceptions log names the read.
TEST_F(EngineTest, TheActiveRunIsNoneOffTheMainThread) {
#ifndef QT_NO_DEBUG
  // GTEST_SKIP returns from the test, so the rest is compiled but not run in such a build.
  GTEST_SKIP() << "assertions are on: the read would stop the test";
#endif
  testsupport::TUserProfile profile;
  TRunSession &session = ActivateRun(profile);
  EXPECT_EQ(ActiveRunSession(), &session);
  // Starts as a real pointer, so a null afterwards must have come from the worker.
  TRunSession *seen = &session;
  // The join in the same statement ensures the worker has written seen before the main thread
  // reads it.
  std::thread([&seen] { seen = ActiveRunSession(); }).join();
  EXPECT_EQ(seen, nullptr);
  // The refused read must leave the active run in place for the main thread.
  EXPECT_EQ(ActiveRunSession(), &session);
  QFile log(settings() + "logs/system/exceptions.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("ActiveRunSession: read off the main thread"));
}
