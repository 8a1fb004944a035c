// The raw walker: every name delivered as bytes, details read, directory
// links reported and not followed, unreadable folders reported.
#include "platform/dir_walker.h"
#include "platform/last_error.h"
#include "platform/remove_tree.h"
#include "support/temp_tree.h"
#include "support/unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray N(const QString &path) {
  return QFile::encodeName(path);
}

struct Seen {
  EntryKind Kind;
  qint64 Size;
  qint64 ModifiedNs;
  bool StatValid;
};

class Recorder : public DirVisitor {
public:
  QMap<QByteArray, Seen> Entries; // relative path -> what was seen
  QMap<QByteArray, int> Errors;
  QByteArray SkipName;
  int StopAfter = -1;

  WalkAction OnEntry(const QByteArray &Folder, const DirEntry &Entry) override {
    const QByteArray path = Folder.isEmpty() ? Entry.NameBytes() : Folder + '/' + Entry.NameBytes();
    Entries.insert(path, {Entry.Kind, Entry.Size, Entry.ModifiedNs, Entry.StatValid});
    if (StopAfter >= 0 && Entries.size() >= StopAfter)
      return WalkAction::Stop;
    return Entry.NameBytes() == SkipName ? WalkAction::SkipFolder : WalkAction::Continue;
  }
  void OnFolderError(const QByteArray &Folder, int ErrorCode) override {
    Errors.insert(Folder, ErrorCode);
  }
};

void MakeFileRaw(const QByteArray &path, const QByteArray &content) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path.constData();
  ASSERT_EQ(content.size(), ::write(fd, content.constData(), content.size()));
  ::close(fd);
}

// A tmpfs mounted for one test and unmounted again (only this mount).
class ScopedTmpfs {
public:
  explicit ScopedTmpfs(const QByteArray &where) : where_(where) {
    mounted_ = ::mount("kovra-test", where_.constData(), "tmpfs", 0, "size=1m") == 0;
  }
  ~ScopedTmpfs() {
    if (mounted_)
      ::umount2(where_.constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

private:
  QByteArray where_;
  bool mounted_ = false;
};

} // namespace

TEST(DirWalker, DeliversEveryNameWithDetailsAndDoesNotFollowFolderLinks) {
  TempTree tree;
  TempTree outside;
  outside.file("secret/inside.txt", "outside");
  const QByteArray root = N(tree.root());
  tree.file("a.txt", "12345");
  tree.file("sub/deeper/b.txt", "x");
  const QByteArray badName = QByteArray("bad\xff\xfe name.txt");
  MakeFileRaw(root + "/sub/" + badName, "raw");
  ASSERT_EQ(0, ::mkdir(root + "/sub/folder\x80", 0755));
  ASSERT_EQ(0, ::symlink(N(outside.path("secret")).constData(), root + "/dirlink"));
  const struct timespec times[2] = {{1500000000, 5}, {1600000000, 987654321}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, root + "/a.txt", times, 0));

  Recorder recorder;
  ASSERT_TRUE(WalkDirectory(root, recorder));
  EXPECT_TRUE(recorder.Errors.isEmpty());
  const QList<QByteArray> expected = {
      "a.txt",          "sub",    "sub/deeper", "sub/deeper/b.txt", "sub/" + badName,
      "sub/folder\x80", "dirlink"};
  EXPECT_EQ(expected.size(), recorder.Entries.size());
  for (const QByteArray &name : expected)
    EXPECT_TRUE(recorder.Entries.contains(name)) << name.toHex().constData();
  EXPECT_FALSE(recorder.Entries.contains("dirlink/inside.txt"));

  const Seen a = recorder.Entries.value("a.txt");
  EXPECT_TRUE(a.StatValid);
  EXPECT_EQ(EntryKind::File, a.Kind);
  EXPECT_EQ(5, a.Size);
  EXPECT_EQ(1600000000LL * 1000000000LL + 987654321, a.ModifiedNs);
  EXPECT_EQ(EntryKind::Symlink, recorder.Entries.value("dirlink").Kind);
  EXPECT_EQ(EntryKind::Directory, recorder.Entries.value("sub/folder\x80").Kind);
  EXPECT_EQ(3, recorder.Entries.value("sub/" + badName).Size);
  // QTemporaryDir cannot remove names that are not valid UTF-8; the raw removal can.
  EXPECT_TRUE(RemoveTree(root + "/sub"));
}

TEST(DirWalker, SkipsStopsAndWalksFlatOnRequest) {
  TempTree tree;
  tree.file("one/a.txt");
  tree.file("two/b.txt");
  tree.file("c.txt");

  Recorder skip;
  skip.SkipName = "one";
  ASSERT_TRUE(WalkDirectory(N(tree.root()), skip));
  EXPECT_TRUE(skip.Entries.contains("one"));
  EXPECT_FALSE(skip.Entries.contains("one/a.txt"));
  EXPECT_TRUE(skip.Entries.contains("two/b.txt"));

  Recorder flat;
  WalkOptions options;
  options.Recursive = false;
  options.ReadDetails = false;
  ASSERT_TRUE(WalkDirectory(N(tree.root()), flat, options));
  EXPECT_EQ((QList<QByteArray>{"c.txt", "one", "two"}), flat.Entries.keys());
  EXPECT_EQ(EntryKind::Directory, flat.Entries.value("one").Kind);

  Recorder stop;
  stop.StopAfter = 1;
  EXPECT_FALSE(WalkDirectory(N(tree.root()), stop));
  EXPECT_EQ(1, stop.Entries.size());
}

TEST(DirWalker, ReportsAMissingRoot) {
  TempTree tree;
  Recorder recorder;
  EXPECT_FALSE(WalkDirectory(N(tree.path("missing")), recorder));
  EXPECT_EQ(ENOENT, recorder.Errors.value("", 0));
}

TEST(DirWalker, ReportsAnUnreadableFolderAndGoesOn) {
  TempTree tree;
  tree.file("open/a.txt");
  tree.file("locked/hidden.txt");
  tree.file("z.txt");
  ASSERT_EQ(0, ::chmod(N(tree.root()).constData(), 0755));
  ASSERT_EQ(0, ::chmod(N(tree.path("open")).constData(), 0755));
  ASSERT_EQ(0, ::chmod(N(tree.path("locked")).constData(), 0700));
  const QByteArray root = N(tree.root());
  // 0: as expected; 1..: which check failed.
  const int result = testsupport::RunUnprivileged([&]() {
    Recorder recorder;
    if (!WalkDirectory(root, recorder))
      return 1;
    if (recorder.Errors.value("locked", 0) != EACCES || recorder.Errors.size() != 1)
      return 2;
    if (!recorder.Entries.contains("open/a.txt") || !recorder.Entries.contains("z.txt") ||
        !recorder.Entries.contains("locked") || recorder.Entries.contains("locked/hidden.txt"))
      return 3;
    return 0;
  });
  if (result < 0)
    GTEST_SKIP() << "cannot drop to uid 65534 to test permissions";
  EXPECT_EQ(0, result);
}

TEST(RemoveTree, RemovesContentsButNeverFollowsLinks) {
  TempTree tree;
  TempTree outside;
  outside.file("keep/precious.txt", "keep");
  tree.file("victim/a/b/c.txt", "x");
  tree.file("victim/.hidden", "x");
  ASSERT_EQ(
      0, ::symlink(N(outside.path("keep")).constData(), N(tree.path("victim/a/link")).constData()));
  ASSERT_EQ(0, ::symlink(N(outside.path("keep/precious.txt")).constData(),
                         N(tree.path("victim/filelink")).constData()));
  ASSERT_TRUE(RemoveTree(N(tree.path("victim"))));
  EXPECT_FALSE(tree.exists("victim"));
  EXPECT_EQ(QByteArray("keep"), outside.read("keep/precious.txt"));

  // A link given as the root is removed as a link.
  ASSERT_EQ(0,
            ::symlink(N(outside.path("keep")).constData(), N(tree.path("rootlink")).constData()));
  ASSERT_TRUE(RemoveTree(N(tree.path("rootlink"))));
  EXPECT_FALSE(tree.exists("rootlink"));
  EXPECT_TRUE(outside.exists("keep/precious.txt"));

  // Folder paths often end with "/", which would make the kernel resolve the
  // link; the link still goes and its target keeps its contents.
  for (const char *given : {"rootlink/", "rootlink//"}) {
    ASSERT_EQ(0,
              ::symlink(N(outside.path("keep")).constData(), N(tree.path("rootlink")).constData()));
    ASSERT_TRUE(RemoveTree(N(tree.path(given)))) << given;
    EXPECT_FALSE(QFileInfo(tree.path("rootlink")).isSymLink()) << given;
    EXPECT_EQ(QByteArray("keep"), outside.read("keep/precious.txt")) << given;
  }

  EXPECT_FALSE(RemoveTree("/"));
  EXPECT_EQ(EPERM, LastError());
}

TEST(RemoveTree, NeverEntersAnotherMountedFilesystem) {
  TempTree tree;
  tree.file("victim/a.txt");
  tree.folder("victim/mnt");
  ScopedTmpfs tmpfs(N(tree.path("victim/mnt")));
  if (!tmpfs.mounted())
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root and mount rights)";
  tree.file("victim/mnt/foreign.txt", "foreign");

  Recorder same;
  WalkOptions options;
  options.SameFilesystem = true;
  ASSERT_TRUE(WalkDirectory(N(tree.path("victim")), same, options));
  EXPECT_TRUE(same.Entries.contains("mnt"));
  EXPECT_FALSE(same.Entries.contains("mnt/foreign.txt"));

  EXPECT_FALSE(RemoveTree(N(tree.path("victim"))));
  EXPECT_EQ(EXDEV, LastError());
  EXPECT_FALSE(tree.exists("victim/a.txt"));
  EXPECT_EQ(QByteArray("foreign"), tree.read("victim/mnt/foreign.txt"));
}
