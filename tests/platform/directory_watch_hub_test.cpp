// The shared folder watch on real folders: one change per user operation,
// new subfolders watched, reads never reported, dropped notifications
// reported once, several watches on one folder. Each test waits for the
// change it caused (a condition the sink signals), never for a time.
#include "platform/directory_watch_hub.h"
#include "platform/test_seams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <vector>

using platform::DirectoryChange;

namespace {

// One reported change. Equality needs both kind and name to match, so a test can compare a whole
// expected sequence, order included, as two vectors.
struct Record {
  DirectoryChange Change;
  QByteArray Name;
  bool operator==(const Record &O) const { return Change == O.Change && Name == O.Name; }
};

// gtest finds this by argument lookup and uses it to print mismatching records; the kind appears
// as its enum number, followed by the name.
std::ostream &operator<<(std::ostream &Out, const Record &R) {
  return Out << int(R.Change) << ":" << R.Name.toStdString();
}

// Collects what a watch reports. Both lists are guarded by one mutex because a test thread waits
// here while the callbacks fill them, and each callback wakes the waiters to check their condition
// again.
class Sink : public platform::DirectoryChangeSink {
public:
  void OnDirectoryChange(DirectoryChange Change, const QByteArray &Name) override {
    std::lock_guard lock(FMutex);
    FChanges.push_back({Change, Name});
    FCondition.notify_all();
  }
  void OnDirectoryError(int Code, const QString &) override {
    std::lock_guard lock(FMutex);
    FErrors.push_back(Code);
    FCondition.notify_all();
  }
  // Waits until a change for Name arrived; the changes before it (and it)
  // are taken off. A generous limit keeps a broken watch from hanging CI.
  std::vector<Record> TakeUntil(const QByteArray &Name) {
    std::unique_lock lock(FMutex);
    std::vector<Record> taken;
    // The condition is tested before sleeping, so a change that arrived earlier returns at once.
    // The wait releases the mutex while it sleeps; otherwise the callbacks could not append.
    const bool seen = FCondition.wait_for(lock, std::chrono::seconds(60), [&] {
      for (const Record &r : FChanges)
        if (r.Name == Name)
          return true;
      return false;
    });
    // EXPECT rather than ASSERT, as a fatal assertion needs a function returning void. After a
    // timeout the loop below finds no match and hands back everything collected.
    EXPECT_TRUE(seen) << Name.toStdString();
    // Stops at the first match and leaves later changes for the next call: with a, marker1, b
    // stored, asking for marker1 returns a and marker1 and keeps b.
    while (!FChanges.empty()) {
      const Record r = FChanges.front();
      FChanges.erase(FChanges.begin());
      taken.push_back(r);
      if (r.Name == Name)
        break;
    }
    return taken;
  }
  // Returns a copy and leaves the errors stored. After a timeout the copy is empty, so callers
  // check that before using front().
  std::vector<int> WaitErrors() {
    std::unique_lock lock(FMutex);
    FCondition.wait_for(lock, std::chrono::seconds(60), [&] { return !FErrors.empty(); });
    return FErrors;
  }
  // A snapshot without waiting. An empty result says something only once the test has waited for a
  // later event.
  std::vector<Record> Changes() {
    std::lock_guard lock(FMutex);
    return FChanges;
  }

private:
  std::mutex FMutex;
  std::condition_variable FCondition;
  std::vector<Record> FChanges;
  std::vector<int> FErrors;
};

// Last access is included on purpose for the tests: reading a file must report nothing even when
// access changes are asked for.
constexpr quint32 kAll = platform::kWatchFileName | platform::kWatchDirName |
                         platform::kWatchAttributes | platform::kWatchSize |
                         platform::kWatchLastWrite | platform::kWatchLastAccess |
                         platform::kWatchCreation | platform::kWatchSecurity;

// WriteOnly truncates an existing file, so a second call rewrites it. A failed open ends only this
// helper, with the failure recorded; the calling test runs on.
void WriteFile(const QString &Path, const QByteArray &Data) {
  QFile f(Path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Data);
  f.close();
}

class DirectoryWatchHubTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // A positive result is the id that TearDown needs; a refusal comes back as a negative errno
    // value.
    Id = platform::AddDirectoryWatch(QFile::encodeName(Dir.path()), true, kAll, &Changes);
    ASSERT_GT(Id, 0);
  }
  // Runs before the fixture's members are destroyed, so the watch is removed while its sink and
  // folder still exist.
  void TearDown() override { platform::RemoveDirectoryWatch(Id); }
  QString P(const QString &Rel) const { return Dir.filePath(Rel); }
  // A marker folder made after the operation: every change of the operation
  // arrived before its change.
  std::vector<Record> ChangesUpToMarker() {
    // Earlier markers stay in the folder, so each call needs a new name; mkdir would fail on a
    // repeated one.
    static int n = 0;
    const QByteArray marker = "marker" + QByteArray::number(++n);
    EXPECT_TRUE(QDir().mkdir(P(QString::fromLatin1(marker))));
    std::vector<Record> all = Changes.TakeUntil(marker);
    // TakeUntil puts the marker last, so this leaves just the changes of the operation.
    all.pop_back();
    return all;
  }

  QTemporaryDir Dir;
  Sink Changes;
  int Id = 0;
};

TEST_F(DirectoryWatchHubTest, EachOperationReportsItsChange) {
  ASSERT_TRUE(QDir().mkdir(P("sub")));
  EXPECT_EQ(ChangesUpToMarker(), (std::vector<Record>{{DirectoryChange::Added, "sub"}}));

  ASSERT_TRUE(QDir().rmdir(P("sub")));
  EXPECT_EQ(ChangesUpToMarker(), (std::vector<Record>{{DirectoryChange::Removed, "sub"}}));

  // Creating and filling a new file must give Added and then a single Modified. Rewriting it below
  // truncates and writes, yet must also give just one Modified.
  WriteFile(P("a.txt"), "one");
  EXPECT_EQ(ChangesUpToMarker(), (std::vector<Record>{{DirectoryChange::Added, "a.txt"},
                                                      {DirectoryChange::Modified, "a.txt"}}));

  WriteFile(P("a.txt"), "two");
  EXPECT_EQ(ChangesUpToMarker(), (std::vector<Record>{{DirectoryChange::Modified, "a.txt"}}));

  ASSERT_TRUE(QFile::rename(P("a.txt"), P("b.txt")));
  EXPECT_EQ(ChangesUpToMarker(), (std::vector<Record>{{DirectoryChange::RenamedOld, "a.txt"},
                                                      {DirectoryChange::RenamedNew, "b.txt"}}));

  ASSERT_TRUE(QFile::remove(P("b.txt")));
  EXPECT_EQ(ChangesUpToMarker(), (std::vector<Record>{{DirectoryChange::Removed, "b.txt"}}));
}

TEST_F(DirectoryWatchHubTest, ReadingAFileReportsNothing) {
  WriteFile(P("r.txt"), "data");
  // Takes off the changes from creating the file, so that anything found later could come only
  // from the read.
  ChangesUpToMarker();
  QFile f(P("r.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "data");
  f.close();
  EXPECT_TRUE(ChangesUpToMarker().empty());
}

TEST_F(DirectoryWatchHubTest, NewSubfoldersAreWatchedAndTheirEntriesReported) {
  ASSERT_TRUE(QDir().mkdir(P("new")));
  ChangesUpToMarker();
  WriteFile(P("new/inner.txt"), "x");
  const auto first = ChangesUpToMarker();
  ASSERT_FALSE(first.empty());
  // Only the first change is checked, since writing the content may add a Modified after it.
  EXPECT_EQ(first.front(), (Record{DirectoryChange::Added, "new/inner.txt"}));

  // A tree moved in from outside appeared before its folders were watched:
  // its entries are reported as added, and its folders are watched now.
  QTemporaryDir outside;
  ASSERT_TRUE(QDir().mkpath(outside.filePath("tree/deep")));
  WriteFile(outside.filePath("tree/deep/f"), "y");
  // The tree is filled before it moves in as one step, so no creation inside it happens under the
  // watch. A rename like this fails across file systems, so both temporary folders must share one.
  ASSERT_EQ(::rename(QFile::encodeName(outside.filePath("tree")).constData(),
                     QFile::encodeName(P("tree")).constData()),
            0);
  const auto moved = ChangesUpToMarker();
  // Parents come before their entries, and f has no Modified because its content was written
  // outside.
  EXPECT_EQ(moved, (std::vector<Record>{{DirectoryChange::Added, "tree"},
                                        {DirectoryChange::Added, "tree/deep"},
                                        {DirectoryChange::Added, "tree/deep/f"}}));
  WriteFile(P("tree/deep/g"), "z");
  const auto deep = ChangesUpToMarker();
  ASSERT_FALSE(deep.empty());
  EXPECT_EQ(deep.front(), (Record{DirectoryChange::Added, "tree/deep/g"}));

  // Renamed folders keep reporting under their new path.
  ASSERT_TRUE(QDir().rename(P("tree"), P("renamed")));
  ChangesUpToMarker();
  WriteFile(P("renamed/deep/h"), "z");
  const auto renamed = ChangesUpToMarker();
  ASSERT_FALSE(renamed.empty());
  EXPECT_EQ(renamed.front(), (Record{DirectoryChange::Added, "renamed/deep/h"}));
}

TEST_F(DirectoryWatchHubTest, DroppedNotificationsAreReportedAsAnError) {
  WriteFile(P("x"), "1");
  WriteFile(P("y"), "1");
  ChangesUpToMarker();
  platform::HoldDirectoryWatchReaderForTest(true);
  // Alternating files, so the kernel cannot fold repeated events into one.
  const QByteArray x = QFile::encodeName(P("x")), y = QFile::encodeName(P("y"));
  // The calls cycle through y 0600, x 0600, y 0644, x 0644, so neighbouring events concern
  // different files and each file's mode keeps changing.
  for (int i = 0; i < 20000; ++i)
    ::chmod((i % 2 ? x : y).constData(), (i % 4 < 2) ? 0600 : 0644);
  platform::HoldDirectoryWatchReaderForTest(false);
  const auto errors = Changes.WaitErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), platform::kWatchOverflowCode);
  // Watching goes on after the overflow.
  ChangesUpToMarker();
}

TEST(DirectoryWatchHub, MissingFolderIsRefusedAndNeverCreated) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("not/there");
  Sink sink;
  EXPECT_EQ(platform::AddDirectoryWatch(QFile::encodeName(missing), true, kAll, &sink), -ENOENT);
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DirectoryWatchHub, TwoWatchesOnOneFolderEachFilterAndRemoveIndependently) {
  QTemporaryDir dir;
  Sink names, writes;
  const QByteArray root = QFile::encodeName(dir.path());
  const int a = platform::AddDirectoryWatch(
      root, false, platform::kWatchFileName | platform::kWatchDirName, &names);
  const int b = platform::AddDirectoryWatch(root, false, kAll, &writes);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  WriteFile(dir.filePath("f"), "1");
  ASSERT_TRUE(QDir().mkdir(dir.filePath("m1")));
  // The exact match also proves the filter: writing f yields no Modified here, as this watch asked
  // for names only.
  EXPECT_EQ(names.TakeUntil("m1"),
            (std::vector<Record>{{DirectoryChange::Added, "f"}, {DirectoryChange::Added, "m1"}}));
  writes.TakeUntil("m1");
  platform::RemoveDirectoryWatch(a);
  // The names sink was emptied up to m1, so a report of g or m2 after the removal would show
  // there. Waiting for m2 on the other watch shows that it still works.
  WriteFile(dir.filePath("g"), "1");
  ASSERT_TRUE(QDir().mkdir(dir.filePath("m2")));
  writes.TakeUntil("m2");
  EXPECT_TRUE(names.Changes().empty());
  platform::RemoveDirectoryWatch(b);
}

} // namespace

namespace {

TEST(DirectoryWatchHub, AWatchedFolderThatGoesAwayEndsItsWatchWithAnError) {
  QTemporaryDir dir;
  const QString root = dir.filePath("root");
  ASSERT_TRUE(QDir().mkdir(root));
  Sink sink;
  const int id = platform::AddDirectoryWatch(QFile::encodeName(root), true, kAll, &sink);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(QDir().rmdir(root));
  const auto errors = sink.WaitErrors();
  // Losing the root must give exactly one error, with a positive ENOENT here, unlike the negative
  // value AddDirectoryWatch returns.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), ENOENT);
  // Made again, the folder is not watched: the profile's watch must start anew.
  ASSERT_TRUE(QDir().mkdir(root));
  ASSERT_TRUE(QDir().mkdir(root + "/inner"));
  platform::RemoveDirectoryWatch(id);
  // Covers the removal too: the root's disappearance arrives as an error, not as a Removed change.
  EXPECT_TRUE(sink.Changes().empty());
}

} // namespace
