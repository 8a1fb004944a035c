// The raw walker: every name delivered as bytes, details read, directory
// links reported and not followed, unreadable folders reported.
#include "platform/by_path.h"
#include "platform/dir_walker.h"
#include "platform/last_error.h"
#include "platform/remove_tree.h"
#include "platform/test_seams.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"
#include "support/unprivileged.h"
#include "support/wait_for.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// A chain of Depth folders named "d" below Root, made relative to open
// descriptors (the path of the deepest one exceeds the path length limit);
// the deepest holds the file "bottom". One descriptor open at a time.
void MakeDeepChain(const QByteArray &root, int depth) {
  int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (int i = 0; i < depth; ++i) {
    ASSERT_EQ(0, ::mkdirat(fd, "d", 0755)) << i;
    const int sub = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    ASSERT_GE(sub, 0) << i;
    fd = sub;
  }
  const int file = ::openat(fd, "bottom", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(file, 0);
  ::close(file);
  ::close(fd);
}

// Lowers the limit of open files to a few above those open now, for one
// scope: a walk that kept one descriptor per level would run out.
class LowFileLimit {
public:
  // Descriptors the test process inherited above the standard ones would
  // leave free numbers below the limit: those are taken too, so that only
  // Spare numbers are left whatever started the test.
  explicit LowFileLimit(int Spare) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    int highest = 0;
    for (int fd = 0; fd < 4096; ++fd)
      if (::fcntl(fd, F_GETFD) >= 0)
        highest = fd;
    for (;;) {
      const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0 || fd > highest) {
        if (fd >= 0)
          ::close(fd);
        break;
      }
      fillers_.push_back(fd);
    }
    struct rlimit low = saved_;
    low.rlim_cur = static_cast<rlim_t>(highest + 1 + Spare);
    ok_ = ::setrlimit(RLIMIT_NOFILE, &low) == 0;
  }
  ~LowFileLimit() {
    ::setrlimit(RLIMIT_NOFILE, &saved_);
    for (int fd : fillers_)
      ::close(fd);
  }
  bool ok() const { return ok_; }

private:
  struct rlimit saved_ {};
  std::vector<int> fillers_;
  bool ok_ = false;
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
    KV_SKIP_OR_FAIL("cannot drop to uid 65534 to test permissions");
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

// A mount root below the tree is never entered, neither by the walker asked
// to stay on one filesystem nor by the removal: another filesystem, and a
// folder of the same filesystem bind-mounted into the tree (same device
// number, so only the mount itself tells).
TEST(RemoveTree, NeverEntersAMountRoot) {
  enum Kind { Tmpfs, BindSameFilesystem };
  for (const Kind kind : {Tmpfs, BindSameFilesystem}) {
    SCOPED_TRACE(kind == Tmpfs ? "tmpfs" : "bind mount");
    TempTree tree;
    tree.file("victim/a.txt");
    tree.folder("victim/mnt");
    tree.file("foreign/foreign.txt", "foreign");
    testsupport::ScopedMount mount;
    QString why;
    const bool mounted =
        kind == Tmpfs
            ? mount.Mount("kovra-test", N(tree.path("victim/mnt")), "tmpfs", 0, "size=1m", &why)
            : mount.Bind(N(tree.path("foreign")), N(tree.path("victim/mnt")), &why);
    if (!mounted)
      KV_SKIP_OR_FAIL(why);
    if (kind == Tmpfs)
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

    // The mount point itself given to the removal: refused, nothing emptied.
    EXPECT_FALSE(RemoveTree(N(tree.path("victim/mnt"))));
    EXPECT_EQ(EXDEV, LastError());
    EXPECT_EQ(QByteArray("foreign"), tree.read("victim/mnt/foreign.txt"));
    mount.Release();
    if (kind == BindSameFilesystem) {
      EXPECT_EQ(QByteArray("foreign"), tree.read("foreign/foreign.txt"));
    }
  }
}

// A walk that crosses mounts meets a folder mounted into itself once: it is
// reported and not walked again (the walk would otherwise never end).
TEST(DirWalker, AFolderMountedIntoItselfIsWalkedOnce) {
  TempTree tree;
  tree.file("top/a.txt");
  tree.folder("top/sub/loop");
  testsupport::ScopedMount mount;
  QString why;
  if (!mount.Bind(N(tree.path("top")), N(tree.path("top/sub/loop")), &why))
    KV_SKIP_OR_FAIL(why);
  const std::function<bool(const QByteArray &, DirVisitor &)> walks[] = {
      [](const QByteArray &Root, DirVisitor &Visitor) { return WalkDirectory(Root, Visitor); },
      [](const QByteArray &Root, DirVisitor &Visitor) {
        return WalkDirectoryParallel(Root, Visitor, {}, 4);
      }};
  for (const auto &walk : walks) {
    Recorder recorder;
    ASSERT_TRUE(walk(N(tree.path("top")), recorder));
    EXPECT_EQ((QList<QByteArray>{"a.txt", "sub", "sub/loop"}), recorder.Entries.keys());
    EXPECT_EQ((QList<QByteArray>{"sub/loop"}), recorder.Errors.keys());
    EXPECT_EQ(ELOOP, recorder.Errors.value("sub/loop"));
  }
}

// Names that vanish between the folder's reading and their details are no
// entries (a folder emptied during the walk yields no phantoms); details that
// cannot be read are reported and the entry is not delivered as an empty file.
TEST(DirWalker, LeavesOutVanishedEntriesAndReportsUnreadableDetails) {
  TempTree tree;
  for (int i = 0; i < 50; ++i)
    tree.file(QStringLiteral("going/f%1.txt").arg(i), "data");
  tree.file("stays.txt", "x");

  // The first entry seen in "going" deletes the others: their names are
  // already read, their details are gone.
  class Deleter : public Recorder {
  public:
    QString Folder;
    bool Done = false;
    WalkAction OnEntry(const QByteArray &InFolder, const DirEntry &Entry) override {
      if (InFolder == "going" && !Done) {
        Done = true;
        for (const QString &name : QDir(Folder).entryList(QDir::Files))
          if (QFile::encodeName(name) != Entry.NameBytes())
            QFile::remove(Folder + "/" + name);
      }
      return Recorder::OnEntry(InFolder, Entry);
    }
  } deleter;
  deleter.Folder = tree.path("going");
  ASSERT_TRUE(WalkDirectory(N(tree.root()), deleter));
  EXPECT_TRUE(deleter.Errors.isEmpty());
  EXPECT_EQ(3, deleter.Entries.size()) << deleter.Entries.keys().join(' ').constData();
  for (const Seen &seen : deleter.Entries)
    EXPECT_TRUE(seen.StatValid);

  // A folder that may be read but not searched: its names are known, their
  // details are not (root would read them anyway, so an ordinary user walks).
  tree.file("blind/one.txt", "1");
  tree.file("blind/two.txt", "2");
  ASSERT_EQ(0, ::chmod(N(tree.root()).constData(), 0755));
  ASSERT_EQ(0, ::chmod(N(tree.path("blind")).constData(), 0644));
  const QByteArray root = N(tree.root());
  const int result = testsupport::RunUnprivileged([&]() {
    Recorder recorder;
    if (!WalkDirectory(root, recorder))
      return 1;
    if (recorder.Entries.contains("blind/one.txt") || recorder.Entries.contains("blind/two.txt"))
      return 2; // delivered without details
    if (recorder.Errors.value("blind/one.txt", 0) != EACCES ||
        recorder.Errors.value("blind/two.txt", 0) != EACCES)
      return 3;
    return recorder.Entries.contains("blind") ? 0 : 4;
  });
  ::chmod(N(tree.path("blind")).constData(), 0755);
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot drop to uid 65534 to test permissions");
  EXPECT_EQ(0, result);
}

// A tree deeper than the limit of open files (and deeper than the path
// length limit) is walked and removed completely.
TEST(RemoveTree, WalksAndRemovesTreesDeeperThanTheOpenFileLimit) {
  constexpr int kDepth = 2500;
  TempTree tree;
  const QByteArray root = N(tree.path("deep"));
  ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
  ASSERT_NO_FATAL_FAILURE(MakeDeepChain(root, kDepth));
  LowFileLimit limit(64);
  ASSERT_TRUE(limit.ok());

  Recorder recorder;
  ASSERT_TRUE(WalkDirectory(root, recorder));
  EXPECT_TRUE(recorder.Errors.isEmpty()) << recorder.Errors.keys().join(' ').left(300).constData();
  EXPECT_EQ(kDepth + 1, recorder.Entries.size());
  QByteArray bottom = "d";
  for (int i = 1; i < kDepth; ++i)
    bottom += "/d";
  bottom += "/bottom";
  EXPECT_TRUE(recorder.Entries.contains(bottom));

  EXPECT_TRUE(RemoveTree(root)) << SystemErrorText(LastError()).toStdString();
  EXPECT_FALSE(tree.exists("deep"));
}

namespace {

// Every call a walk makes of its visitor, in order, with all it was given.
class Transcript : public DirVisitor {
public:
  QByteArrayList Lines;
  QByteArray SkipName;
  QByteArray NotAhead; // MayEnter answers false, OnEntry still enters
  int StopAfter = -1;

  WalkAction OnEntry(const QByteArray &Folder, const DirEntry &Entry) override {
    Lines.append("E " + Folder + "|" + Entry.NameBytes() + " " +
                 QByteArray::number(static_cast<int>(Entry.Kind)) + " " +
                 QByteArray::number(Entry.StatValid) + " " + QByteArray::number(Entry.Mode) + " " +
                 QByteArray::number(Entry.Size) + " " + QByteArray::number(Entry.ModifiedNs) + " " +
                 QByteArray::number(Entry.BirthNs) + " " + QByteArray::number(Entry.Device) + " " +
                 QByteArray::number(Entry.Inode) + " " + QByteArray::number(Entry.MountRoot));
    if (StopAfter >= 0 && Lines.size() >= StopAfter)
      return WalkAction::Stop;
    return Entry.NameBytes() == SkipName ? WalkAction::SkipFolder : WalkAction::Continue;
  }
  void OnRoot(quint64 Device, quint64 Inode) override {
    Lines.append("R " + QByteArray::number(Device) + " " + QByteArray::number(Inode));
  }
  void OnFolderError(const QByteArray &Folder, int ErrorCode) override {
    Lines.append("F " + Folder + " " + QByteArray::number(ErrorCode));
  }
  void OnEntryError(const QByteArray &Folder, const QByteArray &Name, int ErrorCode) override {
    Lines.append("X " + Folder + "|" + Name + " " + QByteArray::number(ErrorCode));
  }
  bool MayEnter(const QByteArray &, const DirEntry &Entry) const override {
    return Entry.NameBytes() != NotAhead;
  }
};

// The transcripts of the serial walk and of parallel walks with a few
// threads differ in nothing; "" when they agree, else the first difference.
QByteArray CompareWalks(const QByteArray &Root, const Transcript &Setup,
                        const WalkOptions &Options = {}) {
  Transcript serial = Setup;
  const bool serialResult = WalkDirectory(Root, serial, Options);
  for (int threads : {2, 4}) {
    Transcript parallel = Setup;
    const bool parallelResult = WalkDirectoryParallel(Root, parallel, Options, threads);
    const QByteArray label = QByteArray::number(threads) + " threads: ";
    if (parallelResult != serialResult)
      return label + "the walks answer differently";
    for (qsizetype i = 0; i < std::max(serial.Lines.size(), parallel.Lines.size()); ++i) {
      const QByteArray a = serial.Lines.value(i, "(end)");
      const QByteArray b = parallel.Lines.value(i, "(end)");
      if (a != b)
        return label + "line " + QByteArray::number(i) + ": " + a.toHex(' ').left(200) + " / " +
               b.toHex(' ').left(200);
    }
  }
  return {};
}

QByteArray Long(char c, int count) {
  return QByteArray(count, c);
}

} // namespace

// The parallel walk delivers what the serial walk delivers, call by call, on
// trees that hold what the walk must not follow, names that are not UTF-8,
// wide folders, and a tree deeper than the path limit whose folders all have
// subfolders (more than the walk keeps open), under a low limit of open
// files (also one that leaves room for no reading thread); and with a
// visitor that skips, stops, or enters a folder it said it would not.
TEST(ParallelDirWalker, DeliversExactlyWhatTheSerialWalkDelivers) {
  struct Case {
    const char *Name;
    std::function<void(const QByteArray &)> Build;
    Transcript Setup;
    WalkOptions Options;
  };
  std::vector<Case> cases;
  const auto specials = [](const QByteArray &root) {
    MakeFileRaw(root + "/a.txt", "12345");
    ASSERT_EQ(0, ::mkdir(root + "/sub", 0755));
    ASSERT_EQ(0, ::mkdir(root + "/sub/folder\x80\xff", 0755));
    MakeFileRaw(root + "/sub/folder\x80\xff/bad\xfe name", "raw");
    MakeFileRaw(root + "/sub/.hidden", "");
    ASSERT_EQ(0, ::symlink("/usr", root + "/dirlink"));
    ASSERT_EQ(0, ::symlink("a.txt", root + "/sub/filelink"));
    ASSERT_EQ(0, ::mkfifo(root + "/sub/fifo", 0644));
    ASSERT_EQ(0, ::mkdir(root + "/empty", 0755));
  };
  const auto wide = [](const QByteArray &root) {
    for (int d = 0; d < 40; ++d) {
      const QByteArray folder = root + "/folder" + QByteArray::number(d);
      ASSERT_EQ(0, ::mkdir(folder, 0755));
      for (int f = 0; f < 60; ++f)
        MakeFileRaw(folder + "/file" + QByteArray::number(f), QByteArray(f % 7, 'x'));
      for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(0, ::mkdir(folder + "/s" + QByteArray::number(s), 0755));
        MakeFileRaw(folder + "/s" + QByteArray::number(s) + "/leaf", "1");
      }
    }
  };
  // Each level holds two subfolders and a file; the names make the deepest
  // paths longer than the path limit.
  const auto deepComb = [](const QByteArray &root) {
    int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < 200; ++level) {
      ASSERT_EQ(0, ::mkdirat(fd, Long('s', 50).constData(), 0755));
      const int side = ::openat(fd, Long('s', 50).constData(), O_RDONLY | O_DIRECTORY);
      ASSERT_GE(side, 0);
      ::close(::openat(side, "leaf", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
      ::close(side);
      ::close(::openat(fd, "file", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
      ASSERT_EQ(0, ::mkdirat(fd, Long('d', 50).constData(), 0755));
      const int down = ::openat(fd, Long('d', 50).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(fd);
      ASSERT_GE(down, 0);
      fd = down;
    }
    ::close(fd);
  };
  cases.push_back({"links, special files, names not UTF-8", specials, {}, {}});
  cases.push_back({"wide", wide, {}, {}});
  cases.push_back({"deep, every level with two subfolders", deepComb, {}, {}});
  Transcript skip;
  skip.SkipName = "folder7";
  cases.push_back({"a folder skipped", wide, skip, {}});
  Transcript stop;
  stop.StopAfter = 500;
  cases.push_back({"stopped", wide, stop, {}});
  Transcript late;
  late.NotAhead = "sub";
  cases.push_back({"entered though not read ahead", specials, late, {}});
  WalkOptions names;
  names.ReadDetails = false;
  cases.push_back({"names only", specials, {}, names});
  WalkOptions flat;
  flat.Recursive = false;
  cases.push_back({"flat", wide, {}, flat});

  for (const Case &c : cases) {
    TempTree tree;
    const QByteArray root = N(tree.path("root"));
    ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
    ASSERT_NO_FATAL_FAILURE(c.Build(root)) << c.Name;
    // Enough for the reading threads with fewer folders held, and too few
    // for any but the serial walk.
    for (int spare : {160, 40}) {
      LowFileLimit limit(spare);
      ASSERT_TRUE(limit.ok());
      EXPECT_EQ(QByteArray(), CompareWalks(root, c.Setup, c.Options)) << c.Name << ", " << spare;
    }
    RemoveTree(root);
  }
}

// Folders the user cannot open or read and details that cannot be read are
// reported in the same order with the same errors, and the walk goes on.
TEST(ParallelDirWalker, ReportsWhatCannotBeReadAsTheSerialWalkDoes) {
  TempTree tree;
  for (int i = 0; i < 20; ++i) {
    tree.file(QStringLiteral("open%1/a.txt").arg(i));
    tree.file(QStringLiteral("open%1/locked/hidden.txt").arg(i));
    tree.file(QStringLiteral("open%1/blind/one.txt").arg(i));
    ASSERT_EQ(0, ::chmod(N(tree.path(QStringLiteral("open%1/locked").arg(i))), 0700));
    ASSERT_EQ(0, ::chmod(N(tree.path(QStringLiteral("open%1/blind").arg(i))), 0644));
  }
  ASSERT_EQ(0, ::chmod(N(tree.root()).constData(), 0755));
  const QByteArray root = N(tree.root());
  QByteArray difference;
  const int result = testsupport::RunUnprivileged([&]() {
    Transcript setup;
    const QByteArray found = CompareWalks(root, setup);
    if (!found.isEmpty()) {
      std::fprintf(stderr, "%s\n", found.constData());
      return 1;
    }
    Transcript parallel;
    WalkDirectoryParallel(root, parallel);
    return parallel.Lines.count("F open3/locked " + QByteArray::number(EACCES)) == 1 &&
                   parallel.Lines.count("X open3/blind|one.txt " + QByteArray::number(EACCES)) == 1
               ? 0
               : 2;
  });
  for (int i = 0; i < 20; ++i)
    ::chmod(N(tree.path(QStringLiteral("open%1/blind").arg(i))), 0755);
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot drop to uid 65534 to test permissions");
  EXPECT_EQ(0, result);
}

namespace {

// The threads of this process now.
int ThreadsNow() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("Threads:"))
      return line.mid(8).trimmed().toInt();
  return -1;
}

// A joined thread leaves the process's list of threads a moment after the
// join returns (the kernel wakes the joiner before it takes the thread
// away): the count is awaited, not read once.
bool ThreadsBackTo(int Count) {
  return testsupport::SpinUntil([Count] { return ThreadsNow() <= Count; });
}

// Each walk may start this many reading threads, for one scope.
class ThreadStartLimit {
public:
  explicit ThreadStartLimit(int Threads) { SetWalkThreadStartLimit(Threads); }
  ~ThreadStartLimit() { SetWalkThreadStartLimit(-1); }
};

// A tree of Folders folders of Files files, each with one subfolder of
// Files files.
void MakeTwoLevels(const QByteArray &Root, int Folders, int Files) {
  for (int d = 0; d < Folders; ++d) {
    const QByteArray folder = Root + "/f" + QByteArray::number(d);
    ASSERT_EQ(0, ::mkdir(folder, 0755));
    ASSERT_EQ(0, ::mkdir(folder + "/sub", 0755));
    for (int f = 0; f < Files; ++f) {
      MakeFileRaw(folder + "/file" + QByteArray::number(f), "x");
      MakeFileRaw(folder + "/sub/file" + QByteArray::number(f), "yy");
    }
  }
}

} // namespace

// A reading thread that cannot be started (a process limit) leaves the walk
// with fewer, down to none beside the calling thread: the visitor gets the
// same calls as from the serial walk, and no thread is left behind.
TEST(ParallelDirWalker, GoesOnWithTheThreadsItCanStart) {
  TempTree tree;
  const QByteArray root = N(tree.path("root"));
  ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
  MakeTwoLevels(root, 30, 40);
  const int before = ThreadsNow();
  for (int limit : {0, 1, 3}) {
    ThreadStartLimit refuse(limit);
    EXPECT_EQ(QByteArray(), CompareWalks(root, Transcript())) << limit << " threads started";
    EXPECT_TRUE(ThreadsBackTo(before)) << limit << " threads started";
  }
  RemoveTree(root);
}

// A visitor that throws while reading threads are at work: every thread
// the walk started has ended when the exception leaves the walk.
TEST(ParallelDirWalker, JoinsItsThreadsWhenTheVisitorThrows) {
  class Throwing : public DirVisitor {
  public:
    int Seen = 0;
    WalkAction OnEntry(const QByteArray &, const DirEntry &) override {
      if (++Seen == 50)
        throw std::runtime_error("visitor failed");
      return WalkAction::Continue;
    }
  };
  TempTree tree;
  const QByteArray root = N(tree.path("root"));
  ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
  MakeTwoLevels(root, 30, 40);
  const int before = ThreadsNow();
  Throwing visitor;
  EXPECT_THROW(WalkDirectoryParallel(root, visitor, {}, 4), std::runtime_error);
  EXPECT_TRUE(ThreadsBackTo(before)) << ThreadsNow() << " threads, " << before << " before";
  EXPECT_EQ(0, LiveWalkFolders());
  RemoveTree(root);
}

// A folder is let go once its entries are delivered: at every entry the
// walk holds no more folders than those on the path being delivered and
// those it has not yet entered, however many it delivered before; at the
// end it holds none.
TEST(ParallelDirWalker, HoldsNoFolderItHasDelivered) {
  class Counting : public DirVisitor {
  public:
    int Total = 0; // folders of the tree, the root included
    QSet<QByteArray> Entered{QByteArray()};
    int Worst = 0; // the most held beyond the bound
    WalkAction OnEntry(const QByteArray &Folder, const DirEntry &) override {
      Entered.insert(Folder);
      const int depth = Folder.isEmpty() ? 0 : static_cast<int>(Folder.count('/')) + 1;
      const int bound = depth + 1 + (Total - static_cast<int>(Entered.size()));
      Worst = std::max(Worst, LiveWalkFolders() - bound);
      return WalkAction::Continue;
    }
  };
  TempTree tree;
  const QByteArray root = N(tree.path("root"));
  ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
  MakeTwoLevels(root, 60, 20);
  for (int threads : {2, 4}) {
    Counting visitor;
    visitor.Total = 1 + 60 * 2;
    ASSERT_TRUE(WalkDirectoryParallel(root, visitor, {}, threads));
    EXPECT_EQ(visitor.Total, visitor.Entered.size());
    EXPECT_EQ(0, visitor.Worst) << threads << " threads";
    EXPECT_EQ(0, LiveWalkFolders());
  }
  RemoveTree(root);
}

// Each entry comes with the folder the walk holds, and a folder swapped for
// another one or for a link once the walk holds the root is found as a walk
// reaching it only then finds it, whether it was read ahead or not (the
// serial walk reads the root's details as it goes, so only the parallel
// walks' calls are compared).
TEST(ParallelDirWalker, DeliversFromTheFoldersItHolds) {
  struct Case {
    const char *Name;
    bool ToLink;
  };
  // The entries seen, and every entry read through the folder handed over
  // is the entry listed.
  class Checking : public DirVisitor {
  public:
    QByteArrayList Lines;
    int Mismatches = 0;
    WalkAction OnEntry(const QByteArray &Folder, const DirEntry &Entry) override {
      // (The name swapped itself is another entry by now.)
      struct stat st {};
      if (!(Folder.isEmpty() && Entry.NameBytes() == "f5") &&
          (::fstatat(Entry.FolderFd, Entry.Name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
           st.st_ino != Entry.Inode))
        ++Mismatches;
      Lines.append("E " + Folder + "|" + Entry.NameBytes() + " " +
                   QByteArray::number(static_cast<int>(Entry.Kind)) + " " +
                   QByteArray::number(Entry.Size));
      return WalkAction::Continue;
    }
    void OnFolderError(const QByteArray &Folder, int ErrorCode) override {
      Lines.append("F " + Folder + " " + QByteArray::number(ErrorCode));
    }
  };
  for (const Case c : {Case{"another folder", false}, Case{"a link", true}}) {
    QByteArrayList transcripts;
    // The serial walk, then parallel walks: with two and four threads, and
    // with the calling thread alone.
    for (int run = 0; run < 4; ++run) {
      const int threads = run == 0 ? 1 : run == 3 ? 4 : run * 2;
      ThreadStartLimit refuse(run == 3 ? 0 : -1);
      TempTree tree;
      const QByteArray root = N(tree.path("root"));
      ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
      MakeTwoLevels(root, 8, 30);
      ASSERT_EQ(0, ::mkdir(N(tree.path("elsewhere")).constData(), 0755));
      MakeFileRaw(N(tree.path("elsewhere/new.txt")), "new");
      std::atomic<bool> swapped{false};
      SetBeforeFolderDelivered([&](int, const QByteArray &Folder) {
        if (!Folder.isEmpty() || swapped.exchange(true))
          return;
        ASSERT_EQ(0, ::rename(root + "/f5", N(tree.path("f5-moved")).constData()));
        if (c.ToLink)
          ASSERT_EQ(0, ::symlink(N(tree.path("elsewhere")).constData(), root + "/f5"));
        else
          ASSERT_EQ(0, ::rename(N(tree.path("elsewhere")).constData(), root + "/f5"));
      });
      Checking visitor;
      const bool walked = WalkDirectoryParallel(root, visitor, {}, threads);
      SetBeforeFolderDelivered(nullptr);
      ASSERT_TRUE(walked);
      EXPECT_TRUE(swapped.load());
      EXPECT_EQ(0, visitor.Mismatches) << c.Name << ", run " << run;
      EXPECT_EQ(visitor.Lines.contains("E f5|new.txt 0 3"), !c.ToLink) << c.Name << ", run " << run;
      EXPECT_FALSE(visitor.Lines.contains("E f5|file1 0 1")) << c.Name << ", run " << run;
      if (run > 0)
        transcripts.append(visitor.Lines.join('\n'));
      RemoveTree(root);
      RemoveTree(N(tree.path("f5-moved")));
    }
    EXPECT_EQ(transcripts[0], transcripts[1]) << c.Name;
    EXPECT_EQ(transcripts[0], transcripts[2]) << c.Name;
  }
}

// A folder moved away while the walk is deep below it (deeper than the
// folders a walk keeps open): the walk cannot find its way back up through
// it, and every entry it has not delivered lies in a folder it reports; no
// entry is left out silently (a run would take it as missing).
TEST(DirWalker, AFolderMovedAwayBelowLeavesNoEntryUnaccounted) {
  constexpr int kDepth = 30;
  class Collecting : public DirVisitor {
  public:
    QSet<QByteArray> Delivered;
    QByteArrayList Reported;
    WalkAction OnEntry(const QByteArray &Folder, const DirEntry &Entry) override {
      Delivered.insert(Folder.isEmpty() ? Entry.NameBytes() : Folder + '/' + Entry.NameBytes());
      return WalkAction::Continue;
    }
    void OnFolderError(const QByteArray &Folder, int) override { Reported.append(Folder); }
    bool Covers(const QByteArray &Path) const {
      if (Delivered.contains(Path))
        return true;
      for (const QByteArray &folder : Reported)
        if (folder.isEmpty() || Path.startsWith(folder + '/'))
          return true;
      return false;
    }
  };
  for (int threads : {1, 4}) {
    TempTree tree;
    const QByteArray root = N(tree.path("root"));
    ASSERT_EQ(0, ::mkdir(root.constData(), 0755));
    QByteArray level = root;
    // Names of their own at each level: whatever order the filesystem
    // lists a folder in, some come after "d" in the folders above the move.
    for (int depth = 0; depth < kDepth; ++depth) {
      for (int f = 0; f < 20; ++f)
        MakeFileRaw(level + "/z" + QByteArray::number(depth) + "-" + QByteArray::number(f), "z");
      ASSERT_EQ(0, ::mkdir(level + "/d", 0755));
      level += "/d";
    }
    Collecting before;
    ASSERT_TRUE(WalkDirectory(root, before));
    QByteArray sixth = "d";
    for (int i = 1; i < 6; ++i)
      sixth += "/d";
    SetBeforeFolderDelivered([&](int, const QByteArray &Folder) {
      if (Folder.count('/') == kDepth - 1) {
        ASSERT_EQ(0, ::rename(root + "/" + sixth, N(tree.path("moved")).constData()));
      }
    });
    Collecting walk;
    WalkDirectoryParallel(root, walk, {}, threads);
    SetBeforeFolderDelivered(nullptr);
    int unaccounted = 0;
    for (const QByteArray &entry : before.Delivered)
      if (!walk.Covers(entry))
        ++unaccounted;
    EXPECT_EQ(0, unaccounted) << threads
                              << " threads; reported: " << walk.Reported.join(", ").toStdString();
    EXPECT_FALSE(walk.Reported.isEmpty()) << threads << " threads";
    RemoveTree(root);
    RemoveTree(N(tree.path("moved")));
  }
}
