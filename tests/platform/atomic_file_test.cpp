// The atomic save: permissions, folders, and that a failed save (injected
// fault, full filesystem) leaves the old file and no temporary behind.
#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "support/temp_tree.h"

#include <QDir>
#include <cerrno>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString &path) {
  struct stat st;
  EXPECT_EQ(0, stat(QFile::encodeName(path).constData(), &st));
  return st.st_mode & 07777;
}

QStringList Entries(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class FaultReset {
public:
  explicit FaultReset(qint64 bytes) { platform::SetAtomicWriteFaultAfter(bytes); }
  ~FaultReset() { platform::SetAtomicWriteFaultAfter(-1); }
};

} // namespace

TEST(AtomicFile, NewFileIs0600InNew0700FoldersAndExistingModeIsKept) {
  TempTree tree;
  const QString target = tree.path("a/b/new.dat");
  ASSERT_TRUE(platform::AtomicWriteFile(target, "hello"));
  EXPECT_EQ("hello", tree.read("a/b/new.dat"));
  EXPECT_EQ(0600u, ModeOf(target));
  EXPECT_EQ(0700u, ModeOf(tree.path("a")));
  EXPECT_EQ(0700u, ModeOf(tree.path("a/b")));

  const QString shared = tree.file("shared.dat", "old");
  ASSERT_EQ(0, chmod(QFile::encodeName(shared).constData(), 0644));
  ASSERT_TRUE(platform::AtomicWriteFile(shared, "new content"));
  EXPECT_EQ("new content", tree.read("shared.dat"));
  EXPECT_EQ(0644u, ModeOf(shared));
  EXPECT_EQ(QStringList({"a", "shared.dat"}), Entries(tree.root()));
}

TEST(AtomicFile, SymbolicLinkStaysALinkAndItsTargetIsReplaced) {
  TempTree tree;
  const QString real = tree.file("synced/settings.dat", "old");
  const QString link = tree.path("config/settings.dat");
  tree.folder("config");
  ASSERT_EQ(0, symlink(QFile::encodeName(real).constData(), QFile::encodeName(link).constData()));
  ASSERT_TRUE(platform::AtomicWriteFile(link, "new"));
  EXPECT_EQ(real, QFile::symLinkTarget(link));
  EXPECT_EQ("new", tree.read("synced/settings.dat"));
  EXPECT_EQ(QStringList({"settings.dat"}), Entries(tree.path("config")));
}

TEST(AtomicFile, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
  TempTree tree;
  const QString target = tree.file("data.dat", "old content");
  for (qint64 faultAfter : {0, 1, 4096}) {
    SCOPED_TRACE(faultAfter);
    FaultReset fault(faultAfter);
    platform::SetLastError(0);
    EXPECT_FALSE(platform::AtomicWriteFile(target, QByteArray(10000, 'x')));
    EXPECT_EQ(ENOSPC, platform::LastError());
    EXPECT_EQ("old content", tree.read("data.dat"));
    EXPECT_EQ(QStringList({"data.dat"}), Entries(tree.root()));
  }
  // A save that stays below the fault goes through.
  FaultReset fault(100);
  EXPECT_TRUE(platform::AtomicWriteFile(target, "short"));
  EXPECT_EQ("short", tree.read("data.dat"));
}

TEST(AtomicFile, UnwritableFolderReportsFailure) {
  TempTree tree;
  tree.file("plain", "x");
  // A file where a folder is needed.
  platform::SetLastError(0);
  EXPECT_FALSE(platform::AtomicWriteFile(tree.path("plain/sub/data.dat"), "x"));
  EXPECT_EQ(ENOTDIR, platform::LastError());
  EXPECT_FALSE(platform::AtomicWriteFile(QString(), "x"));
}

TEST(AtomicFile, FullFilesystemKeepsOldFile) {
  if (geteuid() != 0)
    GTEST_SKIP() << "mounting a small tmpfs needs root";
  TempTree tree;
  const QString mountPoint = tree.folder("full");
  const QByteArray native = QFile::encodeName(mountPoint);
  if (mount("kovra-test", native.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
    GTEST_SKIP() << "tmpfs cannot be mounted here: " << strerror(errno);
  const QString target = mountPoint + "/settings.dat";
  const QByteArray old(20000, 'o');
  ASSERT_TRUE(platform::AtomicWriteFile(target, old));
  // The old file and its replacement do not both fit into 64 KiB.
  EXPECT_FALSE(platform::AtomicWriteFile(target, QByteArray(60000, 'n')));
  EXPECT_EQ(ENOSPC, platform::LastError());
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(old, f.readAll());
  f.close();
  EXPECT_EQ(QStringList({"settings.dat"}), Entries(mountPoint));
  EXPECT_EQ(0, umount2(native.constData(), MNT_DETACH));
}

TEST(AtomicFile, NoRightsInFolderReportsFailureAndKeepsOldFile) {
  if (geteuid() != 0)
    GTEST_SKIP() << "dropping to another user needs root";
  TempTree tree;
  const QString target = tree.file("locked/data.dat", "old");
  chmod(QFile::encodeName(tree.root()).constData(), 0755);
  chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
  chmod(QFile::encodeName(target).constData(), 0666);
  // The child drops to an unprivileged user; it may write the file but not
  // create the temporary beside it, so the save must fail cleanly.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
      _exit(3);
    const bool ok = platform::AtomicWriteFile(target, "new");
    _exit(ok ? 0 : (platform::LastError() == EACCES ? 1 : 2));
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(1, WEXITSTATUS(status));
  EXPECT_EQ("old", tree.read("locked/data.dat"));
}
