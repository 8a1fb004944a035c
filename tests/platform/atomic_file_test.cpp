// The atomic save: permissions, folders, links, long names, and that a failed
// or killed save (injected fault, full filesystem, SIGKILL) leaves the old or
// the new file and, once a save succeeded, no temporary behind.
#include "platform/atomic_file.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/temp_files.h"
#include "platform/test_seams.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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

// The file as a caller read it: its details and its bytes' digest.
platform::TExpectedFile Expected(const QString &File) {
  struct stat st {};
  if (stat(QFile::encodeName(File).constData(), &st) != 0)
    return {};
  QFile file(File);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return {st, platform::FileContentDigest(file.readAll())};
}

// A conditional replace writes only over the file it was given: one that
// another program replaced, rewrote or removed meanwhile (or one that
// appeared where none was) stays as it is, and nothing is left behind.
TEST(AtomicFile, AConditionalReplaceWritesOnlyOverTheFileItWasGiven) {
  TempTree tree;
  const QString target = tree.file("profiles.dat", "first");
  const platform::TExpectedFile first = Expected(target);
  ASSERT_TRUE(first.Stamp);

  std::optional<struct stat> written;
  EXPECT_EQ(platform::AtomicReplaceFile(target, "mine", platform::TFileAccess::KeepOrOwnerOnly,
                                        first, &written),
            platform::TReplaceResult::Replaced);
  EXPECT_EQ("mine", tree.read("profiles.dat"));
  ASSERT_TRUE(written);
  EXPECT_TRUE(platform::SameFileUnchanged(*written, *Expected(target).Stamp));
  EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));

  // Another program's save over it (a new file renamed over it), its write
  // in place, its removal: each is kept.
  const platform::TExpectedFile mine = Expected(target);
  const QString theirs = tree.file("theirs.tmp", "theirs");
  ASSERT_EQ(0,
            rename(QFile::encodeName(theirs).constData(), QFile::encodeName(target).constData()));
  EXPECT_EQ(
      platform::AtomicReplaceFile(target, "late", platform::TFileAccess::KeepOrOwnerOnly, mine),
      platform::TReplaceResult::Changed);
  EXPECT_EQ("theirs", tree.read("profiles.dat"));
  const platform::TExpectedFile renamed = Expected(target);
  tree.file("profiles.dat", "theirs, longer");
  EXPECT_EQ(
      platform::AtomicReplaceFile(target, "late", platform::TFileAccess::KeepOrOwnerOnly, renamed),
      platform::TReplaceResult::Changed);
  EXPECT_EQ("theirs, longer", tree.read("profiles.dat"));
  const platform::TExpectedFile rewritten = Expected(target);
  ASSERT_EQ(0, unlink(QFile::encodeName(target).constData()));
  EXPECT_EQ(platform::AtomicReplaceFile(target, "late", platform::TFileAccess::KeepOrOwnerOnly,
                                        rewritten),
            platform::TReplaceResult::Changed);
  EXPECT_FALSE(QFileInfo::exists(target));

  // None given: only where no file is.
  EXPECT_EQ(platform::AtomicReplaceFile(target, "new", platform::TFileAccess::KeepOrOwnerOnly, {}),
            platform::TReplaceResult::Replaced);
  EXPECT_EQ(
      platform::AtomicReplaceFile(target, "again", platform::TFileAccess::KeepOrOwnerOnly, {}),
      platform::TReplaceResult::Changed);
  EXPECT_EQ("new", tree.read("profiles.dat"));
  EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));
}

// Another program's save that lands after the replace looked at the file and
// before the new file takes its name is never lost: the new file swaps
// places with what is there (or, on a filesystem that cannot swap two
// names, what is there is renamed out and the new file takes the free
// name), and what came out is kept beside it and handed back when it is not
// the file the caller read. A save renamed over it, and one written in
// place with the same size and time (within one tick of the clock), which
// only its bytes tell; where nothing landed, what came out goes. A file
// made where none was keeps the name.
namespace {

void ExpectASaveLandingInTheMomentKeptBeside() {
  const struct {
    const char *Name;
    bool Lands;
    std::function<void(const QString &)> Save; // another program's, in the moment
  } cases[] = {
      {"nothing lands", false, [](const QString &) {}},
      {"a save renamed over it", true,
       [](const QString &Target) {
         const QString theirs = Target + ".theirs";
         QFile file(theirs);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("theirs");
         file.close();
         ASSERT_EQ(0, rename(QFile::encodeName(theirs).constData(),
                             QFile::encodeName(Target).constData()));
       }},
      {"a write in place, same size and time", true,
       [](const QString &Target) {
         struct stat before {};
         ASSERT_EQ(0, stat(QFile::encodeName(Target).constData(), &before));
         QFile file(Target);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.write("THEIRS");
         file.close();
         const struct timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(0, utimensat(AT_FDCWD, QFile::encodeName(Target).constData(), times, 0));
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TempTree tree;
    const QString target = tree.file("profiles.dat", "theirs");
    const platform::TExpectedFile read = Expected(target);
    platform::SetAtomicReplaceHook(c.Save);
    platform::TDisplacedFile displaced;
    std::optional<struct stat> written;
    const platform::TReplaceResult result =
        platform::AtomicReplaceFile(target, "mine", platform::TFileAccess::KeepOrOwnerOnly, read,
                                    &written, tree.path("profiles.dat.other-1"), &displaced);
    platform::SetAtomicReplaceHook({});
    EXPECT_EQ("mine", tree.read("profiles.dat"));
    ASSERT_TRUE(written);
    if (!c.Lands) {
      EXPECT_EQ(result, platform::TReplaceResult::Replaced);
      EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));
      continue;
    }
    ASSERT_EQ(result, platform::TReplaceResult::Displaced);
    EXPECT_EQ(QStringList({"profiles.dat", "profiles.dat.other-1"}), Entries(tree.root()));
    EXPECT_EQ(displaced.Name, tree.path("profiles.dat.other-1"));
    EXPECT_TRUE(displaced.Readable);
    const QByteArray theirs = tree.read("profiles.dat.other-1");
    EXPECT_EQ(displaced.Bytes, theirs);
    EXPECT_TRUE(theirs.compare("theirs", Qt::CaseInsensitive) == 0) << theirs.constData();

    // The next save of this program, merged into theirs, expects its own
    // file at the name; the kept name is taken, so another gets "-2".
    const platform::TExpectedFile ours = {written, platform::FileContentDigest("mine")};
    EXPECT_EQ(platform::AtomicReplaceFile(target, "mine+theirs",
                                          platform::TFileAccess::KeepOrOwnerOnly, ours),
              platform::TReplaceResult::Replaced);
    EXPECT_EQ("mine+theirs", tree.read("profiles.dat"));
    platform::SetAtomicReplaceHook(c.Save);
    EXPECT_EQ(platform::AtomicReplaceFile(target, "late", platform::TFileAccess::KeepOrOwnerOnly,
                                          Expected(target), nullptr,
                                          tree.path("profiles.dat.other-1"), &displaced),
              platform::TReplaceResult::Displaced);
    EXPECT_EQ(displaced.Name, tree.path("profiles.dat.other-1-2"));
  }

  // Where no file was, one made in the moment keeps the name.
  TempTree tree;
  const QString target = tree.path("profiles.dat");
  platform::SetAtomicReplaceHook([](const QString &Target) {
    QFile file(Target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("theirs");
  });
  EXPECT_EQ(platform::AtomicReplaceFile(target, "mine", platform::TFileAccess::KeepOrOwnerOnly, {}),
            platform::TReplaceResult::Changed);
  EXPECT_EQ("theirs", tree.read("profiles.dat"));
  EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));
  platform::SetAtomicReplaceHook({});
}

} // namespace

TEST(AtomicFile, ASaveLandingBetweenTheLookAndTheRenameIsKeptBeside) {
  struct THookReset {
    ~THookReset() {
      platform::SetAtomicReplaceHook({});
      platform::SetAtomicExchangeRefused(false);
    }
  } reset;
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the filesystem cannot swap two names" : "the filesystem swaps");
    platform::SetAtomicExchangeRefused(refused);
    ExpectASaveLandingInTheMomentKeptBeside();
  }
}

namespace {

// The names of what replaces took out of profiles.dat and left beside it.
QStringList SwapLeftovers(const QString &Folder) {
  return QDir(Folder).entryList({".profiles.dat.kvswap-*"}, QDir::Files | QDir::Hidden);
}

// A save renamed over Target, as another program saves.
void SaveOver(const QString &Target, const QByteArray &Bytes) {
  const QString theirs = Target + ".theirs";
  QFile file(theirs);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Bytes);
  file.close();
  ASSERT_EQ(0,
            rename(QFile::encodeName(theirs).constData(), QFile::encodeName(Target).constData()));
}

} // namespace

// A replace whose process ends right after its swap (killed in that moment)
// leaves what came out of the name under a name that no later save's
// clean-up removes; the next look at the file settles it by what it holds:
// the file the replace read, or what the file holds now, goes; another
// program's save that landed in the moment is kept beside the file and
// handed back; where the file is missing, it is put back at the name; one
// a live save holds is left alone.
TEST(AtomicFile, WhatASaveCutShortTookOutOfTheNameIsSettledByWhatItHolds) {
  struct THookReset {
    ~THookReset() {
      platform::SetAtomicReplaceHook({});
      platform::SetAtomicSwapHook({});
    }
  } reset;
  const auto cutShort = [](const QString &Target, const QByteArray &Mine,
                           const std::function<void(const QString &)> &Landing) {
    const platform::TExpectedFile read = Expected(Target);
    platform::SetAtomicReplaceHook(Landing);
    platform::SetAtomicSwapHook([](const QString &) { return true; });
    const platform::TReplaceResult result =
        platform::AtomicReplaceFile(Target, Mine, platform::TFileAccess::KeepOrOwnerOnly, read);
    platform::SetAtomicReplaceHook({});
    platform::SetAtomicSwapHook({});
    return result;
  };
  const auto settle = [](const QString &Target) {
    return platform::SettleReplaceLeftovers(Target, Target + ".other-1");
  };

  {
    SCOPED_TRACE("nothing landed: the file the replace read comes out");
    TempTree tree;
    const QString target = tree.file("profiles.dat", "read");
    EXPECT_EQ(cutShort(target, "mine", [](const QString &) {}), platform::TReplaceResult::Failed);
    ASSERT_EQ(SwapLeftovers(tree.root()).size(), 1);
    // Another save of the file (its clean-up of its own temporary names)
    // leaves it.
    ASSERT_TRUE(platform::AtomicWriteFile(target, "mine"));
    ASSERT_EQ(SwapLeftovers(tree.root()).size(), 1);
    EXPECT_TRUE(settle(target).empty());
    EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));
    EXPECT_EQ("mine", tree.read("profiles.dat"));
  }
  {
    SCOPED_TRACE("another program's save landed in the moment");
    TempTree tree;
    const QString target = tree.file("profiles.dat", "read");
    EXPECT_EQ(cutShort(target, "mine", [](const QString &T) { SaveOver(T, "theirs"); }),
              platform::TReplaceResult::Failed);
    EXPECT_EQ("mine", tree.read("profiles.dat"));
    ASSERT_EQ(SwapLeftovers(tree.root()).size(), 1);
    ASSERT_TRUE(platform::AtomicWriteFile(target, "mine"));
    const std::vector<platform::TReplaceLeftover> kept = settle(target);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].PutBack);
    EXPECT_EQ(kept[0].File.Name, target + ".other-1");
    EXPECT_EQ(kept[0].File.Bytes, "theirs");
    EXPECT_EQ("theirs", tree.read("profiles.dat.other-1"));
    EXPECT_EQ(QStringList({"profiles.dat", "profiles.dat.other-1"}), Entries(tree.root()));
    EXPECT_TRUE(settle(target).empty());
  }
  {
    SCOPED_TRACE("what landed is what the file holds now");
    TempTree tree;
    const QString target = tree.file("profiles.dat", "read");
    EXPECT_EQ(cutShort(target, "mine", [](const QString &T) { SaveOver(T, "same"); }),
              platform::TReplaceResult::Failed);
    tree.file("profiles.dat", "same");
    EXPECT_TRUE(settle(target).empty());
    EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));
  }
  {
    SCOPED_TRACE("the file is missing: what came out of its name goes back");
    TempTree tree;
    const QString target = tree.file("profiles.dat", "read");
    EXPECT_EQ(cutShort(target, "mine", [](const QString &T) { SaveOver(T, "theirs"); }),
              platform::TReplaceResult::Failed);
    ASSERT_EQ(0, unlink(QFile::encodeName(target).constData()));
    const std::vector<platform::TReplaceLeftover> settled = settle(target);
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_TRUE(settled[0].PutBack);
    EXPECT_EQ("theirs", tree.read("profiles.dat"));
    EXPECT_EQ(QStringList({"profiles.dat"}), Entries(tree.root()));
  }
  {
    SCOPED_TRACE("a live save holds it");
    TempTree tree;
    const QString target = tree.file("profiles.dat", "read");
    EXPECT_EQ(cutShort(target, "mine", [](const QString &T) { SaveOver(T, "theirs"); }),
              platform::TReplaceResult::Failed);
    const QString leftover = tree.path(SwapLeftovers(tree.root()).value(0));
    const int held = open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(0, flock(held, LOCK_EX));
    // The lock is another open file's, as a live save's is.
    EXPECT_TRUE(settle(target).empty());
    EXPECT_TRUE(QFileInfo::exists(leftover));
    close(held);
    EXPECT_EQ(settle(target).size(), 1u);
  }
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
  TempTree tree;
  const QString mountPoint = tree.folder("full");
  const QByteArray native = QFile::encodeName(mountPoint);
  testsupport::ScopedMount tmpfs;
  QString why;
  if (!tmpfs.Mount("kovra-test", native, "tmpfs", 0, "size=64k,mode=0700", &why))
    KV_SKIP_OR_FAIL(why);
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
}

TEST(AtomicFile, NoRightsInFolderReportsFailureAndKeepsOldFile) {
  if (geteuid() != 0)
    KV_SKIP_OR_FAIL("dropping to another user needs root");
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

// A save through a link whose target does not exist yet creates the target
// and keeps the link (also through a chain of relative links).
TEST(AtomicFile, ADanglingLinkGetsItsTargetWritten) {
  TempTree tree;
  tree.folder("config");
  tree.folder("synced");
  ASSERT_EQ(0, symlink("../synced/settings.dat",
                       QFile::encodeName(tree.path("config/direct")).constData()));
  ASSERT_EQ(0, symlink("hop", QFile::encodeName(tree.path("config/chain")).constData()));
  ASSERT_EQ(0, symlink(QFile::encodeName(tree.path("synced/other.dat")).constData(),
                       QFile::encodeName(tree.path("config/hop")).constData()));
  const struct {
    const char *link;
    const char *target;
  } cases[] = {{"config/direct", "synced/settings.dat"}, {"config/chain", "synced/other.dat"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.link);
    ASSERT_TRUE(platform::AtomicWriteFile(tree.path(c.link), "content"));
    EXPECT_TRUE(QFileInfo(tree.path(c.link)).isSymLink());
    EXPECT_EQ("content", tree.read(c.target));
  }
  EXPECT_EQ(QStringList({"other.dat", "settings.dat"}), Entries(tree.path("synced")));
  // A link that points to itself is an error, not a replaced link.
  ASSERT_EQ(0, symlink("loop", QFile::encodeName(tree.path("config/loop")).constData()));
  EXPECT_FALSE(platform::AtomicWriteFile(tree.path("config/loop"), "x"));
  EXPECT_EQ(ELOOP, platform::LastError());
  EXPECT_TRUE(QFileInfo(tree.path("config/loop")).isSymLink());
}

// Names up to the 255-byte limit can be saved: the temporary name is cut
// to fit and still belongs to that file alone.
TEST(AtomicFile, NamesUpToTheLimitCanBeSaved) {
  TempTree tree;
  for (const int length : {200, 241, 242, 250, 255}) {
    SCOPED_TRACE(length);
    const QString name = QString(length - 4, QLatin1Char('n')) + ".dat";
    ASSERT_TRUE(platform::AtomicWriteFile(tree.path(name), "first"))
        << platform::SystemErrorText(platform::LastError()).toStdString();
    ASSERT_TRUE(platform::AtomicWriteFile(tree.path(name), "second"));
    EXPECT_EQ("second", tree.read(name));
    EXPECT_EQ(QStringList({name}), Entries(tree.root()));
    QFile::remove(tree.path(name));
  }
}

// Temporary files that killed saves left (where the filesystem has no
// unnamed files) go with the next successful save of the same file, and only
// those: other files' temporaries, other names and a save still in work stay.
TEST(AtomicFile, ASuccessfulSaveRemovesItsOwnStaleTemporaries) {
  TempTree tree;
  const QString longName = QString(250, QLatin1Char('L'));
  const QStringList own = {".settings.dat.kvtmp-AbC123", ".settings.dat.kvtmp-zzzzzz"};
  const QStringList kept = {".settings.dat.kvtmp-AbC12",  ".settings.dat.kvtmp-AbC1234",
                            ".profiles.dat.kvtmp-AbC123", "settings.dat.kvtmp-AbC123",
                            ".settings.dat.kvtmp-AbC12-", ".settings.dat"};
  for (const QString &name : own + kept)
    tree.file(name, "stale");
  const QString live = tree.file(".settings.dat.kvtmp-LIVE00", "in work");
  const int liveFd = open(QFile::encodeName(live).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(liveFd, 0);
  ASSERT_EQ(0, flock(liveFd, LOCK_EX));
  ASSERT_TRUE(platform::AtomicWriteFile(tree.path("settings.dat"), "new"));
  close(liveFd);
  QStringList expected = kept;
  expected << "settings.dat"
           << ".settings.dat.kvtmp-LIVE00";
  expected.sort();
  EXPECT_EQ(expected, Entries(tree.root()));
}

// A child saves the same file again and again and reports each finished
// save through a pipe; it is killed at a moment after such a report. The
// file then holds one whole version, and after one more save nothing else
// lies in the folder: with unnamed temporary files, and with named ones
// (forced here, as on filesystems without unnamed files).
TEST(AtomicFile, KilledSavesLeaveNoTemporaryBehind) {
  struct UnnamedReset {
    ~UnnamedReset() { platform::SetUnnamedTempFilesAllowed(true); }
  } reset;
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    platform::SetUnnamedTempFilesAllowed(unnamed);
    TempTree tree;
    const QString target = tree.path("data.dat");
    const QByteArray versions[] = {QByteArray(1 << 20, 'a'), QByteArray(1 << 20, 'b')};
    for (int round = 0; round < 5; ++round) {
      int done[2];
      ASSERT_EQ(0, pipe(done));
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(done[0]);
        for (int i = 0;; ++i) {
          if (!platform::AtomicWriteFile(target, versions[i % 2]))
            _exit(3);
          const char byte = 1;
          if (write(done[1], &byte, 1) != 1)
            _exit(4);
        }
      }
      close(done[1]);
      char byte = 0;
      // The kill comes during a later save (or between two): either way a
      // save has finished before it.
      ASSERT_EQ(1, read(done[0], &byte, 1));
      kill(child, SIGKILL);
      int status = 0;
      ASSERT_EQ(child, waitpid(child, &status, 0));
      close(done[0]);
      const QByteArray now = tree.read("data.dat");
      EXPECT_TRUE(now == versions[0] || now == versions[1]) << round;
    }
    ASSERT_TRUE(platform::AtomicWriteFile(target, "last"));
    EXPECT_EQ(QStringList({"data.dat"}), Entries(tree.root()));
  }
}
