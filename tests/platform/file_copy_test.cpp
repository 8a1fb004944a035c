// The copy routine: content, time, mode, owner, user attributes and holes
// kept, links copied as links; a failed, stopped or killed copy and a source
// that changed under the copy leave the old target as it was with no
// temporary file behind.
#include "platform/by_path.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/temp_files.h"
#include "platform/test_seams.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace {

QByteArray N(const QString &path) {
  return QFile::encodeName(path);
}

// The clean-up the next run makes by the record at File, below Roots: the
// paths removed.
QStringList RemoveRecordedLeftovers(const QString &File, const QStringList &Roots) {
  TempNameRecord record(File);
  std::vector<QByteArray> roots;
  for (const QString &root : Roots)
    roots.push_back(QFile::encodeName(root));
  QStringList removed;
  for (const TempNameRecord::Removed &entry : record.RemoveLeftovers(roots))
    removed << QFile::decodeName(entry.Path);
  return removed;
}

// Switches the injected fault off again whatever the test does.
struct FailAfterGuard {
  explicit FailAfterGuard(qint64 bytes) { SetCopyFailAfterBytes(bytes); }
  ~FailAfterGuard() { SetCopyFailAfterBytes(-1); }
};

int CountTempFiles(const QString &folder) {
  int count = 0;
  for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
    if (name.startsWith(QLatin1String(kCopyTempPrefix)))
      ++count;
  return count;
}

struct stat Lstat(const QString &path) {
  struct stat st {};
  EXPECT_EQ(0, ::lstat(N(path).constData(), &st)) << path.toStdString();
  return st;
}

} // namespace

TEST(FileCopy, KeepsContentTimeAndModeInEveryMode) {
  for (const bool unbuffered : {false, true}) {
    TempTree tree;
    // Sizes around the 4 KiB alignment of unbuffered copies and the buffer size.
    for (const qint64 size :
         {qint64(0), qint64(1), qint64(4096), qint64(5000), qint64(3 << 20) + 7}) {
      const QString name = QStringLiteral("src-%1").arg(size);
      const QString source = tree.sizedFile(name, size);
      ASSERT_EQ(0, ::chmod(N(source).constData(), 0751));
      const struct timespec times[2] = {{1600000000, 111}, {1700000000, 123456789}};
      ASSERT_EQ(0, ::utimensat(AT_FDCWD, N(source).constData(), times, 0));
      const QString dest = tree.path(name + ".copy");
      qint64 lastTotal = -1, lastCopied = -1;
      CopyOptions options;
      options.Unbuffered = unbuffered;
      options.Progress = [&](qint64 total, qint64 copied) {
        lastTotal = total;
        lastCopied = copied;
      };
      ASSERT_TRUE(CopyFileTo(N(source), N(dest), options))
          << SystemErrorText(LastError()).toStdString() << " size " << size;
      EXPECT_EQ(tree.read(name), tree.read(name + ".copy")) << size;
      const struct stat st = Lstat(dest);
      EXPECT_EQ(0751u, st.st_mode & 07777);
      EXPECT_EQ(1700000000, st.st_mtim.tv_sec);
      EXPECT_EQ(123456789, st.st_mtim.tv_nsec);
      if (size > 0) {
        EXPECT_EQ(size, lastTotal);
        EXPECT_EQ(size, lastCopied);
      }
    }
    EXPECT_EQ(0, CountTempFiles(tree.root()));
  }
}

// The copy is read back before it gets its name: an intact copy agrees, a
// damaged one (the injected fault) is told and still lands, for files of
// every size in both modes and for a link's text.
TEST(FileCopy, AVerifiedCopyTellsWhetherItHoldsTheSource) {
  struct DamagedGuard {
    ~DamagedGuard() { SetCopyDamaged(false); }
  } guard;
  for (const bool damaged : {false, true}) {
    SetCopyDamaged(damaged);
    for (const bool unbuffered : {false, true}) {
      TempTree tree;
      for (const qint64 size : {qint64(1), qint64(5000), qint64(3 << 20) + 7}) {
        SCOPED_TRACE(testing::Message()
                     << "damaged " << damaged << " unbuffered " << unbuffered << " size " << size);
        const QString name = QStringLiteral("src-%1").arg(size);
        const QString source = tree.sizedFile(name, size);
        bool verified = !damaged;
        CopyOptions options;
        options.Unbuffered = unbuffered;
        options.Verified = &verified;
        ASSERT_TRUE(CopyFileTo(N(source), N(tree.path(name + ".copy")), options));
        EXPECT_EQ(verified, !damaged);
        EXPECT_EQ(tree.read(name) == tree.read(name + ".copy"), !damaged);
      }
      ASSERT_EQ(0, ::symlink("some/target", N(tree.path("link")).constData()));
      bool verified = !damaged;
      CopyOptions options;
      options.Verified = &verified;
      ASSERT_TRUE(CopyFileTo(N(tree.path("link")), N(tree.path("link.copy")), options));
      EXPECT_EQ(verified, !damaged);
      EXPECT_EQ(0, CountTempFiles(tree.root()));
    }
  }
}

TEST(FileCopy, ReplacesAnExistingTarget) {
  TempTree tree;
  const QString source = tree.file("a.txt", "new content");
  const QString dest = tree.file("b.txt", "old content that is longer");
  ASSERT_TRUE(CopyFileTo(N(source), N(dest)));
  EXPECT_EQ(QByteArray("new content"), tree.read("b.txt"));
}

// A copy asked to keep write-protected targets replaces a writable one and
// creates a missing one, but leaves a write-protected one as it was, with
// no temporary file behind; with unnamed temporary files and without.
TEST(FileCopy, KeepsAWriteProtectedTargetWhenAsked) {
  struct UnnamedReset {
    ~UnnamedReset() { SetUnnamedTempFilesAllowed(true); }
  } reset;
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(testing::Message() << "unnamed " << unnamed);
    SetUnnamedTempFilesAllowed(unnamed);
    TempTree tree;
    const QString source = tree.file("a.txt", "new");
    const QString locked = tree.file("locked.txt", "old");
    ASSERT_EQ(0, ::chmod(N(locked).constData(), 0444));
    const QString writable = tree.file("writable.txt", "old");
    CopyOptions options;
    options.KeepReadOnlyTarget = true;
    SetLastError(0);
    EXPECT_FALSE(CopyFileTo(N(source), N(locked), options));
    EXPECT_EQ(kErrorReadOnlyTarget, LastError());
    EXPECT_EQ(QByteArray("old"), tree.read("locked.txt"));
    EXPECT_EQ(0444u, Lstat(locked).st_mode & 07777);
    ASSERT_TRUE(CopyFileTo(N(source), N(writable), options));
    EXPECT_EQ(QByteArray("new"), tree.read("writable.txt"));
    ASSERT_TRUE(CopyFileTo(N(source), N(tree.path("missing.txt")), options));
    EXPECT_EQ(QByteArray("new"), tree.read("missing.txt"));
    // Without the option the write-protected file is replaced like any other.
    ASSERT_TRUE(CopyFileTo(N(source), N(locked)));
    EXPECT_EQ(QByteArray("new"), tree.read("locked.txt"));
    EXPECT_EQ(0, CountTempFiles(tree.root()));
  }
}

// An ordinary user copies a write-protected file that carries user
// attributes: the copy gets the attributes and ends write-protected.
TEST(FileCopy, AWriteProtectedSourceKeepsItsAttributesForAnOrdinaryUser) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("the test drops to another user, which needs root");
  TempTree tree;
  ASSERT_EQ(0, ::chmod(N(tree.root()).constData(), 0777));
  const QString source = tree.file("protected.txt", "data");
  ASSERT_EQ(0, ::setxattr(N(source).constData(), "user.kovra.archive", "1:4", 3, 0))
      << std::strerror(errno);
  ASSERT_EQ(0, ::chmod(N(source).constData(), 0444));
  const QByteArray from = N(source), to = N(tree.path("protected.copy"));
  const int result = testsupport::RunUnprivileged([&]() { return CopyFileTo(from, to) ? 0 : 1; });
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot drop to uid 65534");
  ASSERT_EQ(0, result);
  EXPECT_EQ(0444u, Lstat(tree.path("protected.copy")).st_mode & 07777);
  char value[8] = {};
  EXPECT_EQ(3, ::getxattr(to.constData(), "user.kovra.archive", value, sizeof value));
  EXPECT_EQ(QByteArray("1:4"), QByteArray(value));
}

TEST(FileCopy, AFailureAfterSomeBytesLeavesTheOldTargetUntouched) {
  for (const bool unbuffered : {false, true}) {
    TempTree tree;
    const QString source = tree.sizedFile("big.bin", 3 * 1024 * 1024);
    const QString dest = tree.file("target.bin", "old target");
    FailAfterGuard guard(1024 * 1024 + 100);
    qint64 copiedSoFar = 0;
    CopyOptions options;
    options.Unbuffered = unbuffered;
    options.Progress = [&](qint64, qint64 copied) { copiedSoFar = copied; };
    EXPECT_FALSE(CopyFileTo(N(source), N(dest), options));
    EXPECT_EQ(EIO, LastError());
    EXPECT_EQ(1024 * 1024 + 100, copiedSoFar);
    EXPECT_EQ(QByteArray("old target"), tree.read("target.bin"));
    EXPECT_EQ(0, CountTempFiles(tree.root()));
  }
}

TEST(FileCopy, TheStopFlagEndsTheCopyBetweenChunks) {
  for (const bool unbuffered : {false, true}) {
    TempTree tree;
    const QString source = tree.sizedFile("big.bin", 20 * 1024 * 1024);
    const QString dest = tree.file("target.bin", "old target");
    std::atomic<bool> stop{false};
    int calls = 0;
    CopyOptions options;
    options.Unbuffered = unbuffered;
    options.StopFlag = &stop;
    options.Progress = [&](qint64 total, qint64 copied) {
      ++calls;
      EXPECT_LT(copied, total);
      stop = true;
    };
    EXPECT_FALSE(CopyFileTo(N(source), N(dest), options));
    EXPECT_EQ(ECANCELED, LastError());
    EXPECT_EQ(1, calls);
    EXPECT_EQ(QByteArray("old target"), tree.read("target.bin"));
    EXPECT_EQ(0, CountTempFiles(tree.root()));
  }
}

TEST(FileCopy, AStopBeforeTheStartCopiesNothing) {
  TempTree tree;
  const QString source = tree.file("a.txt", "data");
  std::atomic<bool> stop{true};
  CopyOptions options;
  options.StopFlag = &stop;
  EXPECT_FALSE(CopyFileTo(N(source), N(tree.path("b.txt")), options));
  EXPECT_EQ(ECANCELED, LastError());
  EXPECT_FALSE(tree.exists("b.txt"));
  EXPECT_EQ(0, CountTempFiles(tree.root()));
}

TEST(FileCopy, ASymlinkIsCopiedAsASymlink) {
  TempTree tree;
  tree.file("real.txt", "real");
  ASSERT_EQ(0, ::symlink("real.txt", N(tree.path("link")).constData()));
  ASSERT_EQ(0, ::symlink("nowhere/missing", N(tree.path("dangling")).constData()));
  ASSERT_TRUE(CopyFileTo(N(tree.path("link")), N(tree.path("link.copy"))));
  ASSERT_TRUE(CopyFileTo(N(tree.path("dangling")), N(tree.path("dangling.copy"))));
  EXPECT_TRUE(S_ISLNK(Lstat(tree.path("link.copy")).st_mode));
  EXPECT_EQ(QString("real.txt"), QFile::symLinkTarget(tree.path("link.copy")).section('/', -1));
  char target[64] = {};
  ASSERT_GT(::readlink(N(tree.path("dangling.copy")).constData(), target, sizeof target - 1), 0);
  EXPECT_STREQ("nowhere/missing", target);
}

// A copy of a file open as a descriptor copies that file, from its start,
// though a save replaced the file under its name before the copy ran; only
// a regular file is copied.
TEST(FileCopy, ACopyOfAnOpenFileHoldsItWhateverReplacedItsName) {
  TempTree tree;
  const QString file = tree.file("profiles.dat", "as read");
  const int fd = ::open(N(file).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(1, ::read(fd, std::array<char, 1>().data(), 1)) << "read from wherever it stands";
  tree.file("saved.tmp", "as saved later");
  ASSERT_EQ(0, ::rename(N(tree.path("saved.tmp")).constData(), N(file).constData()));
  EXPECT_TRUE(CopyOpenFileTo(fd, N(tree.path("profiles.dat.copy"))));
  ::close(fd);
  EXPECT_EQ(QByteArray("as read"), tree.read("profiles.dat.copy"));

  const int folder = ::open(N(tree.folder("dir")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  EXPECT_FALSE(CopyOpenFileTo(folder, N(tree.path("dir.copy"))));
  EXPECT_EQ(EINVAL, LastError());
  ::close(folder);
  EXPECT_FALSE(tree.exists("dir.copy"));
}

TEST(FileCopy, RefusesMissingSourcesFoldersAndFifos) {
  TempTree tree;
  tree.folder("dir");
  ASSERT_EQ(0, ::mkfifo(N(tree.path("fifo")).constData(), 0600));
  EXPECT_FALSE(CopyFileTo(N(tree.path("missing")), N(tree.path("x"))));
  EXPECT_EQ(ENOENT, LastError());
  EXPECT_FALSE(CopyFileTo(N(tree.path("dir")), N(tree.path("x"))));
  EXPECT_FALSE(CopyFileTo(N(tree.path("fifo")), N(tree.path("x"))));
  EXPECT_EQ(kErrorSourceNotRegular, LastError());
  EXPECT_FALSE(tree.exists("x"));
  EXPECT_FALSE(CopyFileTo(N(tree.file("a", "a")), N(tree.path("no/such/folder/a"))));
  EXPECT_EQ(ENOENT, LastError());
}

// Someone swaps the source for a FIFO in the moment between the copy's
// look at it and its open: the copy fails at once as a changed source (an
// open waiting for a writer would hold the run for ever) and the target
// stays. Were the copy to wait, the test would open the FIFO for writing
// to let it go on.
TEST(FileCopy, ASourceSwappedForAFifoBeforeItIsOpenedFailsWithoutWaiting) {
  TempTree tree;
  const QString source = tree.file("a", "source");
  tree.file("target", "old target");
  const QString fifo = tree.path("fifo");
  ASSERT_EQ(0, ::mkfifo(N(fifo).constData(), 0600));
  struct HookGuard {
    ~HookGuard() { SetBeforeSourceOpen(nullptr); }
  } guard;
  SetBeforeSourceOpen([&](int, const QByteArray &) {
    EXPECT_EQ(0, ::rename(N(fifo).constData(), N(source).constData()));
  });
  std::promise<std::pair<bool, int>> done;
  std::future<std::pair<bool, int>> result = done.get_future();
  std::thread copy([&] {
    const bool copied = CopyFileTo(N(source), N(tree.path("target")));
    done.set_value({copied, LastError()});
  });
  const bool ended = result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  if (!ended) {
    const int writer = ::open(N(source).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
      ::close(writer);
  }
  copy.join();
  EXPECT_TRUE(ended);
  const std::pair<bool, int> outcome = result.get();
  EXPECT_FALSE(outcome.first);
  EXPECT_EQ(kErrorSourceChanged, outcome.second);
  EXPECT_EQ(QByteArray("old target"), tree.read("target"));
  EXPECT_EQ(0, CountTempFiles(tree.root()));
}

TEST(FileCopy, CopiesAcrossFilesystems) {
  TempTree tree;
  testsupport::TmpfsFolder shmDir;
  QString why;
  if (!shmDir.SetUp(&why))
    KV_SKIP_OR_FAIL(why);
  const QString onDisk = tree.sizedFile("disk.bin", 2 * 1024 * 1024 + 3);
  const QString inShm = shmDir.Path() + "/shm.bin";
  for (const bool unbuffered : {false, true}) {
    CopyOptions options;
    options.Unbuffered = unbuffered;
    ASSERT_TRUE(CopyFileTo(N(onDisk), N(inShm), options));
    ASSERT_TRUE(CopyFileTo(N(inShm), N(tree.path("back.bin")), options));
    EXPECT_EQ(tree.read("disk.bin"), tree.read("back.bin"));
    EXPECT_EQ(Lstat(onDisk).st_mtim.tv_nsec, Lstat(tree.path("back.bin")).st_mtim.tv_nsec);
  }
  EXPECT_EQ(0, CountTempFiles(shmDir.Path()));
}

// The source is changed from the progress callback after the first chunk:
// cut short, grown, or rewritten in place with its size kept. Each time the
// copy fails with its own error and the old target stays.
TEST(FileCopy, ASourceThatChangesDuringTheCopyFailsIt) {
  enum Change { Truncate, Grow, RewriteInPlace };
  for (const bool unbuffered : {false, true}) {
    for (const Change change : {Truncate, Grow, RewriteInPlace}) {
      SCOPED_TRACE(testing::Message() << "unbuffered " << unbuffered << " change " << change);
      TempTree tree;
      const QString source = tree.sizedFile("big.bin", 12 * 1024 * 1024);
      tree.file("target.bin", "old target");
      bool changed = false;
      CopyOptions options;
      options.Unbuffered = unbuffered;
      options.Progress = [&](qint64, qint64) {
        if (changed)
          return;
        changed = true;
        const int fd = ::open(N(source).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (change == Truncate)
          EXPECT_EQ(0, ::ftruncate(fd, 1024 * 1024));
        else if (change == Grow)
          EXPECT_EQ(3, ::pwrite(fd, "new", 3, 12 * 1024 * 1024));
        else
          EXPECT_EQ(3, ::pwrite(fd, "new", 3, 0));
        ::close(fd);
      };
      EXPECT_FALSE(CopyFileTo(N(source), N(tree.path("target.bin")), options));
      EXPECT_EQ(kErrorSourceChanged, LastError());
      EXPECT_TRUE(changed);
      EXPECT_EQ(QByteArray("old target"), tree.read("target.bin"));
      EXPECT_EQ(0, CountTempFiles(tree.root()));
    }
  }
  EXPECT_FALSE(SystemErrorText(kErrorSourceChanged).isEmpty());
}

// Holes stay holes: only the data is written, the size is kept, and a copy
// fits where the data fits (a small tmpfs, when the test may mount one).
TEST(FileCopy, ASparseFileKeepsItsHoles) {
  constexpr qint64 kSize = 64LL * 1024 * 1024;
  TempTree tree;
  const QString source = tree.path("sparse.bin");
  {
    const int fd = ::open(N(source).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray block(64 * 1024, 'x');
    for (const qint64 at : {qint64(0), kSize / 2 + 12345, kSize - 100})
      ASSERT_EQ(block.size(), ::pwrite(fd, block.constData(), block.size(), at));
    ::close(fd);
  }
  ASSERT_EQ(kSize - 100 + 64 * 1024, Lstat(source).st_size);
  // Data and hole samples: every block border and the middle of each hole.
  const qint64 samples[] = {0,
                            65535,
                            65536,
                            kSize / 4,
                            kSize / 2 + 12344,
                            kSize / 2 + 12345,
                            kSize / 2 + 12345 + 65535,
                            kSize / 2 + 12345 + 65536,
                            kSize - 101,
                            kSize - 100,
                            kSize - 100 + 65535};
  const auto byteAt = [](const QString &path, qint64 at) {
    char c = '?';
    const int fd = ::open(N(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ::pread(fd, &c, 1, at) != 1)
      c = '?';
    ::close(fd);
    return c;
  };

  testsupport::ScopedMount small;
  QString why;
  const bool mounted =
      small.Mount("kovra-test", N(tree.folder("small")), "tmpfs", 0, "size=4m", &why);
  for (const bool unbuffered : {false, true}) {
    QStringList targets{tree.path("copy.bin")};
    if (mounted)
      targets << tree.path("small/copy.bin");
    for (const QString &target : targets) {
      SCOPED_TRACE(target.toStdString() + (unbuffered ? " unbuffered" : ""));
      CopyOptions options;
      options.Unbuffered = unbuffered;
      ASSERT_TRUE(CopyFileTo(N(source), N(target), options))
          << SystemErrorText(LastError()).toStdString();
      const struct stat st = Lstat(target);
      EXPECT_EQ(Lstat(source).st_size, st.st_size);
      EXPECT_LE(st.st_blocks * 512, 4 * 1024 * 1024);
      for (const qint64 at : samples)
        EXPECT_EQ(byteAt(source, at), byteAt(target, at)) << at;
      QFile::remove(target);
    }
  }
  if (!mounted)
    KV_SKIP_OR_FAIL(why);
}

// The user attributes (among them the archive-bit attribute) travel with
// the copy; a symlink copy carries none and still succeeds.
TEST(FileCopy, UserAttributesAreCopied) {
  TempTree tree;
  const QString source = tree.file("a.txt", "data");
  const QByteArray binary("\x00\x01stamp\xff", 9);
  const struct {
    const char *name;
    QByteArray value;
  } attributes[] = {{"user.kovra.archive", "1700000000123:4"},
                    {"user.binary", binary},
                    {"user.empty", QByteArray("")}};
  for (const auto &a : attributes)
    ASSERT_EQ(0, ::setxattr(N(source).constData(), a.name, a.value.constData(), a.value.size(), 0))
        << a.name << ": " << std::strerror(errno);
  for (const bool unbuffered : {false, true}) {
    CopyOptions options;
    options.Unbuffered = unbuffered;
    ASSERT_TRUE(CopyFileTo(N(source), N(tree.path("b.txt")), options));
    for (const auto &a : attributes) {
      char value[64] = {};
      const ssize_t n = ::getxattr(N(tree.path("b.txt")).constData(), a.name, value, sizeof value);
      EXPECT_EQ(QByteArray(value, static_cast<int>(qMax<ssize_t>(n, 0))), a.value) << a.name;
    }
  }
}

// As root the copy keeps the source's owner and group, and with them the
// special bits; a copy that cannot get them (an ordinary user copying
// another user's file) loses the set-user-id and set-group-id bits.
TEST(FileCopy, OwnerIsKeptAndSpecialBitsOnlyWithIt) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("owners can be kept only by root");
  TempTree tree;
  ASSERT_EQ(0, ::chmod(N(tree.root()).constData(), 0777));
  const QString users = tree.file("users.bin", "user program");
  ASSERT_EQ(0, ::chown(N(users).constData(), 65534, 65534));
  ASSERT_EQ(0, ::chmod(N(users).constData(), 06755));
  ASSERT_TRUE(CopyFileTo(N(users), N(tree.path("users.copy"))));
  struct stat st = Lstat(tree.path("users.copy"));
  EXPECT_EQ(65534u, st.st_uid);
  EXPECT_EQ(65534u, st.st_gid);
  EXPECT_EQ(06755u, st.st_mode & 07777);
  // A link keeps its owner too.
  ASSERT_EQ(0, ::symlink("users.bin", N(tree.path("users.link")).constData()));
  ASSERT_EQ(0, ::lchown(N(tree.path("users.link")).constData(), 65534, 65534));
  ASSERT_TRUE(CopyFileTo(N(tree.path("users.link")), N(tree.path("users.link.copy"))));
  EXPECT_EQ(65534u, Lstat(tree.path("users.link.copy")).st_uid);

  const QString roots = tree.file("roots.bin", "root program");
  ASSERT_EQ(0, ::chmod(N(roots).constData(), 06755));
  const QByteArray from = N(roots), to = N(tree.path("by-user.copy"));
  const int result = testsupport::RunUnprivileged([&]() { return CopyFileTo(from, to) ? 0 : 1; });
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot drop to uid 65534");
  ASSERT_EQ(0, result);
  st = Lstat(tree.path("by-user.copy"));
  EXPECT_EQ(65534u, st.st_uid);
  EXPECT_EQ(0755u, st.st_mode & 07777);
}

// A copy killed half-way leaves nothing in the destination folder: the file
// has no name until it is complete. Where the filesystem has no unnamed
// files (forced here), its named temporary file is in the run's record
// before it exists, and the next run's clean-up by that record removes it.
TEST(FileCopy, AKilledCopyLeavesNoTemporaryFile) {
  struct UnnamedReset {
    ~UnnamedReset() { SetUnnamedTempFilesAllowed(true); }
  } reset;
  for (const bool unnamed : {true, false}) {
    SetUnnamedTempFilesAllowed(unnamed);
    for (const bool unbuffered : {false, true}) {
      SCOPED_TRACE(testing::Message() << "unnamed " << unnamed << " unbuffered " << unbuffered);
      TempTree tree;
      const QString source = tree.sizedFile("big.bin", 12 * 1024 * 1024);
      const QString dest = tree.folder("dest");
      const QString recordFile = tree.path("meta/record.txt");
      tree.folder("meta");
      int ready[2];
      ASSERT_EQ(0, ::pipe(ready));
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(ready[0]);
        TempNameRecord record(recordFile);
        CopyOptions options;
        options.Unbuffered = unbuffered;
        options.TempNames = &record;
        // After the first chunk: tell the parent, then wait to be killed.
        options.Progress = [&](qint64, qint64) {
          const char byte = 1;
          if (::write(ready[1], &byte, 1) == 1)
            for (;;)
              ::pause();
        };
        CopyFileTo(N(source), N(dest + "/big.bin"), options);
        ::_exit(3);
      }
      ::close(ready[1]);
      char byte = 0;
      const ssize_t got = ::read(ready[0], &byte, 1);
      ::close(ready[0]);
      ::kill(child, SIGKILL);
      int status = 0;
      ASSERT_EQ(child, ::waitpid(child, &status, 0));
      ASSERT_EQ(1, got) << "the copy never got going";
      const auto entries = [&dest]() {
        return QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
      };
      const int probe = ::open(N(dest).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (probe >= 0)
        ::close(probe);
      const bool named = !unnamed || probe < 0;
      if (!named) {
        EXPECT_EQ(QStringList(), entries());
      }
      if (named) {
        ASSERT_EQ(1, CountTempFiles(dest));
      }
      const QStringList left = entries();
      const QStringList removed = RemoveRecordedLeftovers(recordFile, {tree.root()});
      EXPECT_EQ(named ? QStringList{QDir(dest).canonicalPath() + "/" + left.value(0)}
                      : QStringList(),
                removed);
      EXPECT_EQ(QStringList(), entries());
      EXPECT_FALSE(QFile::exists(recordFile));
    }
  }
}

// Only what a run's record names is ever taken for its leftover, and only
// while it is still what the run made: a name of the exact temporary shape
// that no record holds is the user's and stays; a recorded one a live copy
// still holds locked stays recorded until it is free; a recorded name in a
// folder that was replaced since is forgotten; a name that was noted as
// gone again never reaches the next run.
TEST(FileCopy, OnlyRecordedTemporaryNamesAreRemoved) {
  TempTree tree;
  const QString recordFile = tree.path("meta/record.txt");
  tree.folder("meta");
  const QStringList users = {".kvcopy-abcdefghij.tmp", ".kvcopy-0123456789.tmp", "data.txt"};
  for (const QString &name : users)
    tree.file("dest/" + name, "the user's");
  tree.folder("dest/.kvcopy-klmnopqrst.dir");
  tree.file("dest/.kvcopy-klmnopqrst.dir/x.txt", "the user's");
  tree.folder("old");
  int dest = ::open(N(tree.path("dest")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int old = ::open(N(tree.path("old")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dest, 0);
  ASSERT_GE(old, 0);
  const QByteArray killed = ".kvcopy-killedcopy.tmp";
  const QByteArray locked = ".kvcopy-livecopy00.tmp";
  const QByteArray link = ".kvcopy-killedlink.tmp";
  const QByteArray moved = ".kvcopy-inmovedold.tmp";
  int lockFd = -1;
  {
    TempNameRecord run(recordFile);
    for (const QByteArray &name : {killed, locked})
      run.Making(dest, name);
    run.Making(dest, link);
    run.Making(old, moved);
    tree.file("dest/" + QString(killed), "partial");
    tree.file("dest/" + QString(locked), "in work");
    ASSERT_EQ(0, ::symlinkat("target", dest, link.constData()));
    tree.file("old/" + QString(moved), "partial");
    lockFd = ::openat(dest, locked.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lockFd, 0);
    ASSERT_EQ(0, ::flock(lockFd, LOCK_EX));
    // Killed: no Close.
  }
  // The folder "old" was replaced by another of that name holding a file
  // of the recorded name.
  ASSERT_EQ(0, ::rename(N(tree.path("old")).constData(), N(tree.path("old-moved")).constData()));
  tree.file("old/" + QString(moved), "the user's");

  const QString destPath = QDir(tree.path("dest")).canonicalPath() + "/";
  EXPECT_EQ(QStringList({destPath + QString(killed), destPath + QString(link)}),
            RemoveRecordedLeftovers(recordFile, {tree.root()}));
  for (const QString &name : users)
    EXPECT_EQ("the user's", tree.read("dest/" + name)) << name.toStdString();
  EXPECT_EQ("the user's", tree.read("dest/.kvcopy-klmnopqrst.dir/x.txt"));
  EXPECT_EQ("the user's", tree.read("old/" + QString(moved)));
  EXPECT_EQ("in work", tree.read("dest/" + QString(locked)));
  // Once the live copy let go of it, the next clean-up takes it.
  ::close(lockFd);
  EXPECT_EQ(QStringList{destPath + QString(locked)},
            RemoveRecordedLeftovers(recordFile, {tree.root()}));
  EXPECT_FALSE(QFile::exists(recordFile));
  EXPECT_EQ(QStringList(), RemoveRecordedLeftovers(recordFile, {tree.root()}));
  EXPECT_EQ("partial", tree.read("old-moved/" + QString(moved)));

  // A run that ends after its names were renamed or removed leaves no
  // record.
  {
    TempNameRecord run(recordFile);
    run.Making(dest, ".kvcopy-renamed000.tmp");
    EXPECT_TRUE(QFile::exists(recordFile));
    run.Gone(dest, ".kvcopy-renamed000.tmp");
    run.Close();
  }
  EXPECT_FALSE(QFile::exists(recordFile));
  ::close(dest);
  ::close(old);
}

// A record acts only below the roots it is given: a line naming a folder
// elsewhere (an edited record) removes nothing there and stays. A staged
// folder goes only while it is the folder made (its own device and inode,
// noted once it was made): one the user put in its place under that name,
// and one whose making was never noted, are theirs.
TEST(FileCopy, ARecordRemovesOnlyBelowItsRootsAndOnlyTheStagedFolderItMade) {
  TempTree tree;
  const QString recordFile = tree.path("meta/record.txt");
  tree.folder("meta");
  tree.folder("dest");
  tree.folder("elsewhere");
  const int dest = ::open(N(tree.path("dest")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int elsewhere =
      ::open(N(tree.path("elsewhere")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dest, 0);
  ASSERT_GE(elsewhere, 0);
  const QByteArray outside = ".kvcopy-outside000.tmp";
  const QByteArray ours = NewStagedFolderName();
  const QByteArray replaced = NewStagedFolderName();
  const QByteArray unnoted = NewStagedFolderName();
  const auto made = [&](TempNameRecord &Run, const QByteArray &Name, bool Noted) {
    Run.Making(dest, Name);
    ASSERT_EQ(0, ::mkdirat(dest, Name.constData(), 0755));
    tree.file("dest/" + QString(Name) + "/copy.txt", "a copy");
    const LastingIdentity own = LastingFolderIdentityAt(dest, Name);
    ASSERT_TRUE(own.Known());
    if (Noted)
      Run.Made(dest, Name, own);
  };
  {
    TempNameRecord run(recordFile);
    run.Making(elsewhere, outside);
    tree.file("elsewhere/" + QString(outside), "the user's");
    made(run, ours, true);
    made(run, replaced, true);
    made(run, unnoted, false);
    // Killed: no Close.
  }
  // The user put a folder of their own under one staged folder's name.
  ASSERT_EQ(0, ::renameat(dest, replaced.constData(), dest, "gone"));
  tree.file("dest/" + QString(replaced) + "/mine.txt", "the user's");

  const QString destPath = QDir(tree.path("dest")).canonicalPath() + "/";
  EXPECT_EQ(QStringList{destPath + QString(ours)},
            RemoveRecordedLeftovers(recordFile, {tree.path("dest")}));
  EXPECT_EQ("the user's", tree.read("elsewhere/" + QString(outside)));
  EXPECT_EQ("the user's", tree.read("dest/" + QString(replaced) + "/mine.txt"));
  EXPECT_EQ("a copy", tree.read("dest/" + QString(unnoted) + "/copy.txt"));
  // The line outside stays recorded, never acted on from these roots.
  EXPECT_EQ(QStringList(), RemoveRecordedLeftovers(recordFile, {tree.path("dest")}));
  EXPECT_TRUE(QFile::exists(recordFile));
  EXPECT_EQ("the user's", tree.read("elsewhere/" + QString(outside)));
  ::close(dest);
  ::close(elsewhere);
}

// A copy planned onto no file takes the name only while it is free: a file
// or link someone made there meanwhile is kept and the copy fails with its
// own error; with unnamed and named temporary files, for a file and a link.
TEST(FileCopy, ACopyOntoNoFileNeverReplacesOneMadeMeanwhile) {
  struct UnnamedReset {
    ~UnnamedReset() { SetUnnamedTempFilesAllowed(true); }
  } reset;
  for (const bool unnamed : {true, false}) {
    SetUnnamedTempFilesAllowed(unnamed);
    for (const bool link : {false, true}) {
      SCOPED_TRACE(testing::Message() << "unnamed " << unnamed << " link " << link);
      TempTree tree;
      tree.file("src/a.txt", "the source");
      ASSERT_EQ(0, ::symlink("a.txt", N(tree.path("src/l")).constData()));
      tree.file("dst/a.txt", "theirs");
      tree.file("dst/l", "theirs");
      CopyOptions options;
      options.NoReplace = true;
      const QString name = link ? "l" : "a.txt";
      EXPECT_FALSE(CopyFileTo(N(tree.path("src/" + name)), N(tree.path("dst/" + name)), options));
      EXPECT_EQ(kErrorTargetMade, LastError());
      EXPECT_EQ("theirs", tree.read("dst/" + name));
      EXPECT_EQ(0, CountTempFiles(tree.path("dst")));
      // With the name free the copy takes it.
      ASSERT_EQ(0, ::unlink(N(tree.path("dst/" + name)).constData()));
      EXPECT_TRUE(CopyFileTo(N(tree.path("src/" + name)), N(tree.path("dst/" + name)), options));
      if (link) {
        EXPECT_EQ("a.txt", QFile::symLinkTarget(tree.path("dst/l")).section('/', -1));
      } else {
        EXPECT_EQ("the source", tree.read("dst/a.txt"));
      }
      EXPECT_EQ(0, CountTempFiles(tree.path("dst")));
    }
  }
}

// With almost no descriptor left, a copy whose temporary file cannot be
// opened a second time fails without leaving the file it made (it used to
// leave one empty temporary file per attempt).
TEST(FileCopy, ACopyOutOfDescriptorsLeavesNoTemporaryFile) {
  TempTree tree;
  const QString source = tree.file("a.txt", "content");
  const QString dest = tree.folder("dest");
  const QByteArray from = N(source);
  const QByteArray to = N(dest + "/a.txt");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetUnnamedTempFilesAllowed(false);
    // Fill every descriptor, then give back two: the source's and the
    // temporary file's first one.
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
      held.push_back(fd);
    if (held.size() < 2)
      ::_exit(4);
    ::close(held.back());
    held.pop_back();
    ::close(held.back());
    held.pop_back();
    const bool copied = CopyFileTo(from, to);
    ::_exit(copied ? 3 : 0);
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  EXPECT_EQ(QStringList(), QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                QDir::NoDotAndDotDot));
}

// A copy into a folder held open lands in that folder after its path was
// renamed away and replaced by a link to another folder; a link standing
// under the target's name is replaced as a name, never written through;
// with unnamed and with named temporary files.
TEST(FileCopy, ACopyIntoAHeldFolderLandsThereWhateverItsPathLeadsTo) {
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
    SetUnnamedTempFilesAllowed(unnamed);
    TempTree tree;
    tree.file("src.txt", "new content");
    tree.file("outside/x.txt", "outside x");
    tree.file("outside/target.txt", "outside target");
    tree.folder("dst");
    ASSERT_EQ(::symlink(N(tree.path("outside/target.txt")).constData(),
                        N(tree.path("dst/linked.txt")).constData()),
              0);
    const int held = ::open(N(tree.path("dst")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::rename(N(tree.path("dst")).constData(), N(tree.path("moved")).constData()), 0);
    ASSERT_EQ(::symlink(N(tree.path("outside")).constData(), N(tree.path("dst")).constData()), 0);

    EXPECT_TRUE(CopyFileAt(AT_FDCWD, N(tree.path("src.txt")), held, "x.txt"));
    EXPECT_TRUE(CopyFileAt(AT_FDCWD, N(tree.path("src.txt")), held, "linked.txt"));
    ::close(held);
    EXPECT_EQ(tree.read("moved/x.txt"), "new content");
    EXPECT_EQ(tree.read("moved/linked.txt"), "new content");
    EXPECT_TRUE(S_ISREG(Lstat(tree.path("moved/linked.txt")).st_mode));
    EXPECT_EQ(tree.read("outside/x.txt"), "outside x");
    EXPECT_EQ(tree.read("outside/target.txt"), "outside target");
    EXPECT_EQ(CountTempFiles(tree.path("moved")), 0);
    EXPECT_EQ(QDir(tree.path("outside")).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // A target name is a name in the folder, never a path.
    EXPECT_FALSE(CopyFileAt(AT_FDCWD, N(tree.path("src.txt")), AT_FDCWD, N(tree.path("y.txt"))));
    EXPECT_EQ(EINVAL, LastError());
  }
  SetUnnamedTempFilesAllowed(true);
}

// A new file in a held folder gets its name only when committed: it replaces
// a regular file of that name and never a link or a folder; unnamed or under
// the temporary name asked for (a copy's temporary name when that is taken),
// nothing of it is left when it fails or is discarded, and it gets the mode
// a new file of the process gets.
TEST(NewFileAt, ItsNameReplacesOnlyARegularFile) {
  enum Target { None, RegularFile, Link, Folder };
  for (const bool named : {false, true}) {
    for (const Target target : {None, RegularFile, Link, Folder}) {
      SCOPED_TRACE(testing::Message() << "named " << named << " target " << target);
      TempTree tree;
      tree.file("outside.txt", "outside");
      tree.folder("dir");
      tree.file("dir/taken.tmp", "someone's file of the temporary name");
      if (target == RegularFile)
        tree.file("dir/new.bin", "older");
      else if (target == Link)
        ASSERT_EQ(::symlink(N(tree.path("outside.txt")).constData(),
                            N(tree.path("dir/new.bin")).constData()),
                  0);
      else if (target == Folder)
        tree.folder("dir/new.bin");
      const int dir = ::open(N(tree.path("dir")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_GE(dir, 0);
      {
        NewFileAt file;
        ASSERT_TRUE(file.Open(dir, named ? QByteArray("taken.tmp") : QByteArray()));
        ASSERT_EQ(::write(file.Fd(), "fresh", 5), 5);
        const bool committed = file.Commit("new.bin");
        EXPECT_EQ(committed, target == None || target == RegularFile);
        if (!committed) {
          EXPECT_EQ(errno, kErrorNameTaken);
        }
      }
      ::close(dir);
      EXPECT_EQ(tree.read("outside.txt"), QByteArray("outside"));
      EXPECT_EQ(tree.read("dir/taken.tmp"), QByteArray("someone's file of the temporary name"));
      EXPECT_EQ(0, CountTempFiles(tree.path("dir")));
      struct stat st {};
      ASSERT_EQ(::lstat(N(tree.path("dir/new.bin")).constData(), &st), 0);
      if (target == Link)
        EXPECT_TRUE(S_ISLNK(st.st_mode));
      else if (target == Folder)
        EXPECT_TRUE(S_ISDIR(st.st_mode));
      else {
        EXPECT_EQ(tree.read("dir/new.bin"), QByteArray("fresh"));
        // The mode of a file the process makes with 0666.
        const int probe =
            ::open(N(tree.path("probe")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        struct stat made {};
        ASSERT_EQ(::fstat(probe, &made), 0);
        ::close(probe);
        EXPECT_EQ(st.st_mode & 0777, made.st_mode & 0777);
      }
      EXPECT_EQ(QDir(tree.path("dir"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .size(),
                2);
    }
  }
}
