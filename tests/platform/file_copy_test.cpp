// The copy routine: content, time and mode kept, links copied as links, and a
// failed or stopped copy leaves the old target as it was with no temporary
// file behind.
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray N(const QString &path) {
  return QFile::encodeName(path);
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

// A sparse file of the given size with a marker at the start.
void MakeSparse(const QString &path, qint64 size) {
  const int fd = ::open(N(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(5, ::write(fd, "start", 5));
  ASSERT_EQ(0, ::ftruncate(fd, size));
  ::close(fd);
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

TEST(FileCopy, ReplacesAnExistingTarget) {
  TempTree tree;
  const QString source = tree.file("a.txt", "new content");
  const QString dest = tree.file("b.txt", "old content that is longer");
  ASSERT_TRUE(CopyFileTo(N(source), N(dest)));
  EXPECT_EQ(QByteArray("new content"), tree.read("b.txt"));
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
    const QString source = tree.path("big.bin");
    MakeSparse(source, 40 * 1024 * 1024);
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

TEST(FileCopy, RefusesMissingSourcesFoldersAndFifos) {
  TempTree tree;
  tree.folder("dir");
  ASSERT_EQ(0, ::mkfifo(N(tree.path("fifo")).constData(), 0600));
  EXPECT_FALSE(CopyFileTo(N(tree.path("missing")), N(tree.path("x"))));
  EXPECT_EQ(ENOENT, LastError());
  EXPECT_FALSE(CopyFileTo(N(tree.path("dir")), N(tree.path("x"))));
  EXPECT_FALSE(CopyFileTo(N(tree.path("fifo")), N(tree.path("x"))));
  EXPECT_FALSE(tree.exists("x"));
  EXPECT_FALSE(CopyFileTo(N(tree.file("a", "a")), N(tree.path("no/such/folder/a"))));
  EXPECT_EQ(ENOENT, LastError());
}

TEST(FileCopy, CopiesAcrossFilesystems) {
  struct stat shm {
  }, tmp{};
  TempTree tree;
  if (::stat("/dev/shm", &shm) != 0 || ::stat(N(tree.root()).constData(), &tmp) != 0 ||
      shm.st_dev == tmp.st_dev)
    GTEST_SKIP() << "/dev/shm is missing or on the same filesystem as the temporary folder";
  QTemporaryDir shmDir(QStringLiteral("/dev/shm/kovra-copy-XXXXXX"));
  ASSERT_TRUE(shmDir.isValid());
  const QString onDisk = tree.sizedFile("disk.bin", 2 * 1024 * 1024 + 3);
  const QString inShm = shmDir.filePath("shm.bin");
  for (const bool unbuffered : {false, true}) {
    CopyOptions options;
    options.Unbuffered = unbuffered;
    ASSERT_TRUE(CopyFileTo(N(onDisk), N(inShm), options));
    ASSERT_TRUE(CopyFileTo(N(inShm), N(tree.path("back.bin")), options));
    EXPECT_EQ(tree.read("disk.bin"), tree.read("back.bin"));
    EXPECT_EQ(Lstat(onDisk).st_mtim.tv_nsec, Lstat(tree.path("back.bin")).st_mtim.tv_nsec);
  }
  EXPECT_EQ(0, CountTempFiles(shmDir.path()));
}
