// Folders held open for a run: entered one name at a time from the root and
// made where missing; a link, a file or a folder that is not the one the run
// saw stands in the way for good (and for everything below it); a folder
// held keeps being the folder after its path was swapped, and a recheck
// finds that swap; a folder opened again after the cache let it go must
// still be the same; and the ancestry
// of a folder seen through a bind mount knows the folders that hold it.
// A folder made while staging is on stays under a temporary name, locked,
// until the staging thread asks for another folder or staging ends: only
// then can anything in it be reached by its path.
#include "platform/file_copy.h"
#include "platform/pinned_folders.h"
#include "platform/test_seams.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray N(const QString &Path) {
  return QFile::encodeName(Path);
}

FileIdentity IdentityOfPath(const QString &Path) {
  struct stat st {};
  if (::stat(N(Path).constData(), &st) != 0)
    return {};
  return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

// The entries of Folder, sorted, a staged folder's name as "<staged>".
QStringList Entries(const QString &Folder) {
  QStringList names;
  if (DIR *dir = ::opendir(N(Folder).constData())) {
    while (const dirent *de = ::readdir(dir)) {
      const QString name = QString::fromUtf8(de->d_name);
      if (name != "." && name != "..")
        names << (IsStagedFolderName(de->d_name) ? QStringLiteral("<staged>") : name);
    }
    ::closedir(dir);
  }
  names.sort();
  return names;
}

// The name of the (first) staged folder in Folder.
QByteArray StagedName(const QString &Folder) {
  QByteArray name;
  if (DIR *dir = ::opendir(N(Folder).constData())) {
    while (const dirent *de = ::readdir(dir))
      if (name.isEmpty() && IsStagedFolderName(de->d_name))
        name = de->d_name;
    ::closedir(dir);
  }
  return name;
}

// Copies Source (a path) as Name into the folder Folder; NewFolder as asked.
bool CopyInto(const QString &Source, const PinnedFolderRef &Folder, const QByteArray &Name,
              bool NewFolder) {
  CopyOptions options;
  options.NewFolder = NewFolder;
  return CopyFileAt(AT_FDCWD, N(Source), Folder->Fd(), Name, options);
}

void Swap(TempTree &Tree, const QString &Folder, const QString &Target) {
  ASSERT_EQ(::rename(N(Tree.path(Folder)).constData(), N(Tree.path(Folder + "-moved")).constData()),
            0);
  ASSERT_EQ(::symlink(N(Tree.path(Target)).constData(), N(Tree.path(Folder)).constData()), 0);
}

} // namespace

TEST(PinnedFolders, MissingFoldersAreMadeOneNameAtATime) {
  TempTree tree;
  PinnedTree pins(N(tree.path("root")));
  QStringList made;
  pins.OnCreated = [&](const QByteArray &Relative, int) { made << QString::fromUtf8(Relative); };
  const PinResult deep = pins.Pin("a/b/c", true);
  ASSERT_TRUE(deep.Ok());
  EXPECT_EQ(made, QStringList({"", "a", "a/b", "a/b/c"}));
  EXPECT_EQ(deep.Folder->Identity(), IdentityOfPath(tree.path("root/a/b/c")));
  EXPECT_EQ(pins.Pin("a/b/c", false).Folder, deep.Folder);
  const PinResult missing = pins.Pin("a/x/y", false);
  EXPECT_EQ(missing.Failure, PinFailure::Missing);
  EXPECT_EQ(missing.FailedAt, "a/x");
  // A missing folder may still be made later.
  EXPECT_TRUE(pins.Pin("a/x/y", true).Ok());
}

TEST(PinnedFolders, WhatStandsInTheWayOfAFolderIsRefusedForGood) {
  struct Case {
    const char *What;
    bool Seen; // the listing saw a folder there
    PinFailure Expected;
  } cases[] = {{"link", false, PinFailure::Link},
               {"file", false, PinFailure::NotFolder},
               {"link", true, PinFailure::Changed},
               {"other folder", true, PinFailure::Changed}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.What) + (c.Seen ? ", seen" : ""));
    TempTree tree;
    tree.folder("root/sub/inner");
    tree.file("outside/sub/inner/x.txt", "outside");
    PinnedTree pins(N(tree.path("root")));
    if (c.Seen) {
      pins.Expect("", IdentityOfPath(tree.path("root")));
      pins.Expect("sub", IdentityOfPath(tree.path("root/sub")));
    }
    const QString what = QString::fromLatin1(c.What);
    if (what == "link") {
      Swap(tree, "root/sub", "outside/sub");
    } else if (what == "file") {
      ASSERT_TRUE(QDir(tree.path("root/sub")).removeRecursively());
      tree.file("root/sub", "a file");
    } else {
      ASSERT_EQ(::rename(N(tree.path("root/sub")).constData(),
                         N(tree.path("root/sub-moved")).constData()),
                0);
      tree.folder("root/sub/inner");
    }
    const PinResult result = pins.Pin("sub/inner", true);
    EXPECT_EQ(result.Failure, c.Expected);
    EXPECT_EQ(result.FailedAt, "sub");
    // Still refused, also below it, and nothing was made through it.
    EXPECT_EQ(pins.Pin("sub/inner/deeper", true).Failure, c.Expected);
    EXPECT_FALSE(tree.exists("outside/sub/inner/deeper"));
    EXPECT_TRUE(pins.Pin("", false).Ok());
  }
}

TEST(PinnedFolders, AHeldFolderStaysTheFolderAfterItsPathIsSwapped) {
  TempTree tree;
  tree.folder("root/sub");
  tree.folder("outside");
  PinnedTree pins(N(tree.path("root")));
  pins.Expect("sub", IdentityOfPath(tree.path("root/sub")));
  const PinResult held = pins.Pin("sub", false);
  ASSERT_TRUE(held.Ok());
  Swap(tree, "root/sub", "outside");
  const PinResult again = pins.Pin("sub", true);
  ASSERT_TRUE(again.Ok());
  const int fd = ::openat(again.Folder->Fd(), "new.txt", O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_TRUE(tree.exists("root/sub-moved/new.txt"));
  EXPECT_FALSE(tree.exists("outside/new.txt"));
  // Entered once more from the root's path, the swap is found, and stays
  // found; the root itself is still the one entered first.
  EXPECT_TRUE(pins.Recheck("").Ok());
  EXPECT_EQ(pins.Recheck("sub").Failure, PinFailure::Changed);
  EXPECT_EQ(pins.Pin("sub", false).Failure, PinFailure::Changed);
  // A root swapped for a link is found the same way.
  Swap(tree, "root", "outside");
  EXPECT_EQ(pins.Recheck("").Failure, PinFailure::Changed);
}

// A recheck enters the folder afresh from the root's path: a held folder
// whose path now leads elsewhere (the root's or a folder's on the way,
// swapped for a link, moved away, replaced by another folder) fails as
// changed from then on, while an unchanged one answers the folder held.
TEST(PinnedFolders, ARecheckFindsAHeldFolderWhosePathLeadsElsewhere) {
  struct Case {
    const char *Change;
    const char *Folder; // relative to the tree's folder
    const char *FailedAt;
  } cases[] = {{"none", "", ""},
               {"link", "root", ""},
               {"link", "root/a", "a"},
               {"link", "root/a/b", "a/b"},
               {"moved", "root/a", "a"},
               {"moved", "root", ""},
               {"other folder", "root/a/b", "a/b"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Change) + " " + c.Folder);
    TempTree tree;
    tree.folder("root/a/b");
    tree.folder("outside/a/b");
    PinnedTree pins(N(tree.path("root")));
    const PinResult held = pins.Pin("a/b", false);
    ASSERT_TRUE(held.Ok());
    const QString change = QString::fromLatin1(c.Change);
    const QString folder = QString::fromLatin1(c.Folder);
    if (change == "link") {
      Swap(tree, folder, "outside" + folder.mid(4));
    } else if (change != "none") {
      ASSERT_EQ(
          ::rename(N(tree.path(folder)).constData(), N(tree.path(folder + "-moved")).constData()),
          0);
      if (change == "other folder")
        tree.folder(folder);
    }
    const PinResult checked = pins.Recheck("a/b");
    if (change == "none") {
      ASSERT_TRUE(checked.Ok());
      EXPECT_EQ(checked.Folder->Identity(), held.Folder->Identity());
      continue;
    }
    EXPECT_EQ(checked.Failure, PinFailure::Changed);
    EXPECT_EQ(checked.FailedAt, QByteArray(c.FailedAt));
    EXPECT_EQ(pins.Pin("a/b", false).Failure, PinFailure::Changed);
    EXPECT_GE(pins.Failures(), 1u);
  }
}

// Only four stay open: the others are let go and entered again from the
// root when asked for, where a swapped one is found.
TEST(PinnedFolders, AFolderEnteredAgainMustBeTheOneEnteredFirst) {
  TempTree tree;
  for (int i = 0; i < 8; ++i)
    tree.folder(QStringLiteral("root/f%1").arg(i));
  tree.folder("outside");
  PinnedTree pins(N(tree.path("root")), 4);
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(pins.Pin(QByteArray("f") + QByteArray::number(i), false).Ok());
  EXPECT_TRUE(pins.Pin("f0", false).Ok());
  ASSERT_EQ(
      ::rename(N(tree.path("root/f1")).constData(), N(tree.path("root/f1-moved")).constData()), 0);
  tree.folder("root/f1");
  EXPECT_EQ(pins.Pin("f1", false).Failure, PinFailure::Changed);
  EXPECT_TRUE(pins.Pin("f2", false).Ok());
}

TEST(PinnedFolders, AStagedFolderGetsItsNameWhenTheStagingThreadLeavesIt) {
  TempTree tree;
  tree.file("x.txt", "x");
  tree.sizedFile("big.bin", 3 * 1024 * 1024);
  tree.folder("root");
  PinnedTree pins(N(tree.path("root")));
  QStringList made;
  pins.OnCreated = [&](const QByteArray &Relative, int) { made << QString::fromUtf8(Relative); };
  int failures = 0;
  pins.OnPublishFailed = [&](const QByteArray &, int, const std::vector<QByteArray> &) {
    ++failures;
  };
  // Without staging (or without asking for it) a folder is made as ever.
  EXPECT_TRUE(pins.Pin("plain", true, true).Ok());
  pins.SetStaging(true);
  EXPECT_TRUE(pins.Pin("plain2", true).Ok());
  EXPECT_EQ(Entries(tree.path("root")), QStringList({"plain", "plain2"}));

  // Only the last folder of the way is staged.
  const PinResult b = pins.Pin("a/b", true, true);
  ASSERT_TRUE(b.Ok());
  EXPECT_TRUE(b.Folder->Staged());
  EXPECT_EQ(Entries(tree.path("root/a")), QStringList({"<staged>"}));
  ASSERT_TRUE(CopyInto(tree.path("x.txt"), b.Folder, "x.txt", true));
  // A copy that fails there leaves nothing, also not under its final name.
  SetCopyFailAfterBytes(1024 * 1024);
  EXPECT_FALSE(CopyInto(tree.path("big.bin"), b.Folder, "big.bin", true));
  SetCopyFailAfterBytes(-1);
  const QByteArray stagedName = StagedName(tree.path("root/a"));
  const QString staged = tree.path("root/a/") + QString::fromUtf8(stagedName);
  EXPECT_EQ(Entries(staged), QStringList({"x.txt"}));
  EXPECT_FALSE(tree.exists("root/a/b"));
  // A live staged folder is no stale one; the same folder asked again, or
  // another asked by another thread, leaves it staged.
  const int a = ::open(N(tree.path("root/a")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(a, 0);
  EXPECT_FALSE(RemoveStaleStagedFolderAt(a, stagedName));
  ::close(a);
  EXPECT_EQ(pins.Pin("a/b", true, true).Folder, b.Folder);
  std::thread([&] { EXPECT_TRUE(pins.Pin("plain", false).Ok()); }).join();
  EXPECT_TRUE(b.Folder->Staged());
  EXPECT_FALSE(tree.exists("root/a/b"));

  // Staging the next folder gives the first its name, with its file.
  const PinResult c = pins.Pin("a/c", true, true);
  ASSERT_TRUE(c.Ok());
  EXPECT_FALSE(b.Folder->Staged());
  EXPECT_TRUE(c.Folder->Staged());
  EXPECT_EQ(tree.read("root/a/b/x.txt"), QByteArray("x"));
  EXPECT_EQ(Entries(tree.path("root/a")), QStringList({"<staged>", "b"}));
  EXPECT_EQ(IdentityOfPath(tree.path("root/a/b")), b.Folder->Identity());
  // Ending the staging names what is staged.
  pins.SetStaging(false);
  EXPECT_FALSE(c.Folder->Staged());
  EXPECT_EQ(Entries(tree.path("root/a")), QStringList({"b", "c"}));
  EXPECT_EQ(made, QStringList({"plain", "plain2", "a", "a/b", "a/c"}));
  EXPECT_EQ(failures, 0);
}

// Someone made something of the staged folder's name meanwhile: the staged
// files go into a folder of that name, never over one of its own; what
// cannot go anywhere is named (and removed: copies whose sources stay).
TEST(PinnedFolders, AStagedFolderWhoseNameWasTakenGivesItsFilesToThatFolder) {
  struct Case {
    const char *What;
    bool TakenByFolder;
  };
  for (const Case &c : {Case{"folder", true}, Case{"file", false}}) {
    SCOPED_TRACE(c.What);
    TempTree tree;
    tree.file("x.txt", "x");
    tree.file("y.txt", "ours");
    tree.folder("root");
    PinnedTree pins(N(tree.path("root")));
    struct Failure {
      QByteArray Relative;
      int Error;
      std::vector<QByteArray> Lost;
    };
    std::vector<Failure> failures;
    pins.OnPublishFailed = [&](const QByteArray &Relative, int Error,
                               const std::vector<QByteArray> &Lost) {
      failures.push_back({Relative, Error, Lost});
    };
    pins.SetStaging(true);
    const PinResult b = pins.Pin("b", true, true);
    ASSERT_TRUE(b.Ok());
    ASSERT_TRUE(CopyInto(tree.path("x.txt"), b.Folder, "x.txt", true));
    ASSERT_TRUE(CopyInto(tree.path("y.txt"), b.Folder, "y.txt", true));
    if (c.TakenByFolder)
      tree.file("root/b/y.txt", "theirs");
    else
      tree.file("root/b", "theirs");
    pins.SetStaging(false);
    EXPECT_EQ(Entries(tree.path("root")), QStringList({"b"}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Relative, QByteArray("b"));
    // A folder of theirs takes what it can; an entry that is no folder is
    // told apart, for the folder is named as the one thing not placed.
    EXPECT_EQ(failures[0].Error, c.TakenByFolder ? EEXIST : kErrorTargetMade);
    if (c.TakenByFolder) {
      EXPECT_EQ(Entries(tree.path("root/b")), QStringList({"x.txt", "y.txt"}));
      EXPECT_EQ(tree.read("root/b/x.txt"), QByteArray("x"));
      EXPECT_EQ(tree.read("root/b/y.txt"), QByteArray("theirs"));
      EXPECT_EQ(failures[0].Lost, std::vector<QByteArray>({"y.txt"}));
      // The name's folder is the one the tree holds from now on.
      EXPECT_EQ(pins.Pin("b", false).Folder->Identity(), IdentityOfPath(tree.path("root/b")));
    } else {
      EXPECT_EQ(tree.read("root/b"), QByteArray("theirs"));
      std::vector<QByteArray> lost = failures[0].Lost;
      std::sort(lost.begin(), lost.end());
      EXPECT_EQ(lost, std::vector<QByteArray>({"x.txt", "y.txt"}));
    }
  }
}

// Where the filesystem refuses the no-replace rename (NFS answers EINVAL,
// others EOPNOTSUPP), a file or a link is linked under its new name and
// leaves its old one: it never replaces an entry of that name, also one
// made in the moment before. A folder is moved after a look at its name.
TEST(PinnedFolders, ARenameWithoutTheKernelsNoReplaceNeverReplacesAName) {
  // The kernel's rename again however the test ends.
  struct RefusalOff {
    ~RefusalOff() { SetNoReplaceRenameRefusal(0); }
  } off;
  for (const int error : {EINVAL, EOPNOTSUPP}) {
    SCOPED_TRACE(error);
    SetNoReplaceRenameRefusal(error);
    for (const char *kind : {"file", "link", "folder"}) {
      SCOPED_TRACE(kind);
      TempTree tree;
      tree.folder("from");
      tree.folder("to");
      const QString what = QLatin1String(kind);
      if (what == "file")
        tree.file("from/a", "ours");
      else if (what == "link")
        ASSERT_EQ(::symlink("target", N(tree.path("from/a")).constData()), 0);
      else
        tree.file("from/a/inside", "ours");
      tree.file("to/taken", "theirs");
      const int from = ::open(N(tree.path("from")).constData(), O_RDONLY | O_DIRECTORY);
      const int to = ::open(N(tree.path("to")).constData(), O_RDONLY | O_DIRECTORY);
      ASSERT_GE(from, 0);
      ASSERT_GE(to, 0);
      struct stat before {};
      ASSERT_EQ(::fstatat(from, "a", &before, AT_SYMLINK_NOFOLLOW), 0);

      // A name that is taken stays as it is, and so does the entry.
      errno = 0;
      EXPECT_FALSE(RenameAtNoReplace(from, "a", to, "taken"));
      EXPECT_EQ(errno, EEXIST);
      EXPECT_EQ(tree.read("to/taken"), QByteArray("theirs"));
      EXPECT_EQ(Entries(tree.path("from")), QStringList({"a"}));

      // A free name takes the entry itself (a link as a link).
      EXPECT_TRUE(RenameAtNoReplace(from, "a", to, "b"));
      struct stat after {};
      ASSERT_EQ(::fstatat(to, "b", &after, AT_SYMLINK_NOFOLLOW), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(Entries(tree.path("from")), QStringList());
      EXPECT_EQ(Entries(tree.path("to")), QStringList({"b", "taken"}));
      ::close(from);
      ::close(to);
    }

    // A staged folder whose name was taken gives its files to that folder
    // without replacing one of theirs.
    TempTree tree;
    tree.file("x.txt", "x");
    tree.file("y.txt", "ours");
    tree.folder("root");
    PinnedTree pins(N(tree.path("root")));
    pins.SetStaging(true);
    const PinResult b = pins.Pin("b", true, true);
    ASSERT_TRUE(b.Ok());
    ASSERT_TRUE(CopyInto(tree.path("x.txt"), b.Folder, "x.txt", true));
    ASSERT_TRUE(CopyInto(tree.path("y.txt"), b.Folder, "y.txt", true));
    tree.file("root/b/y.txt", "theirs");
    pins.SetStaging(false);
    EXPECT_EQ(Entries(tree.path("root")), QStringList({"b"}));
    EXPECT_EQ(tree.read("root/b/x.txt"), QByteArray("x"));
    EXPECT_EQ(tree.read("root/b/y.txt"), QByteArray("theirs"));
  }
}

// The root was moved away while a folder was staged in it, and a link to
// where it went put in its place: the folder is not published there (it
// would appear only through the link), its copies go, the failure is told
// once as the root's, and nothing more is done in the tree.
TEST(PinnedFolders, AStagedFolderIsNotPublishedWhereAMovedRootWent) {
  TempTree tree;
  tree.file("x.txt", "x");
  tree.folder("root");
  PinnedTree pins(N(tree.path("root")));
  std::vector<std::pair<int, std::vector<QByteArray>>> failures;
  pins.OnPublishFailed = [&](const QByteArray &, int Error, const std::vector<QByteArray> &Lost) {
    failures.push_back({Error, Lost});
  };
  pins.SetStaging(true);
  const PinResult b = pins.Pin("b", true, true);
  ASSERT_TRUE(b.Ok());
  ASSERT_TRUE(CopyInto(tree.path("x.txt"), b.Folder, "x.txt", true));
  ASSERT_EQ(0, ::rename(N(tree.path("root")).constData(), N(tree.path("root-moved")).constData()));
  ASSERT_EQ(0, ::symlink(N(tree.path("root-moved")).constData(), N(tree.path("root")).constData()));
  pins.SetStaging(false);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].first, ESTALE);
  EXPECT_EQ(failures[0].second, std::vector<QByteArray>({"x.txt"}));
  EXPECT_EQ(Entries(tree.path("root-moved")), QStringList());
  EXPECT_EQ(pins.Pin("c", true).Failure, PinFailure::Changed);
  EXPECT_EQ(Entries(tree.path("root-moved")), QStringList());
}

// A file being written into a staged folder under its final name holds the
// folder staged: neither the staging thread's next folder, nor the end of
// staging asked by another thread, nor the end of the tree gives the folder
// its name while the file is open; the end of the tree leaves it to the
// next run as a killed run's.
TEST(PinnedFolders, AStagedFolderIsNeverNamedWhileAFileIsWrittenIntoIt) {
  TempTree tree;
  tree.folder("root");
  QByteArray left;
  {
    PinnedTree pins(N(tree.path("root")));
    pins.SetStaging(true);
    const PinResult b = pins.Pin("b", true, true);
    ASSERT_TRUE(b.Ok());
    ASSERT_TRUE(b.Folder->BeginStagedWrite());
    EXPECT_TRUE(pins.Pin("c", true, true).Ok());
    EXPECT_TRUE(b.Folder->Staged());
    EXPECT_FALSE(tree.exists("root/b"));
    std::thread([&] { pins.SetStaging(false); }).join();
    EXPECT_FALSE(tree.exists("root/b"));
    // Once the file is done, the folder gets its name at the next chance.
    b.Folder->EndStagedWrite();
    pins.SetStaging(true);
    EXPECT_TRUE(pins.Pin("c", false).Ok());
    EXPECT_TRUE(tree.exists("root/b"));
    EXPECT_FALSE(b.Folder->Staged());
    EXPECT_FALSE(b.Folder->BeginStagedWrite());

    const PinResult d = pins.Pin("d", true, true);
    ASSERT_TRUE(d.Ok());
    ASSERT_TRUE(d.Folder->BeginStagedWrite());
    left = StagedName(tree.path("root"));
    ASSERT_FALSE(left.isEmpty());
  }
  EXPECT_FALSE(tree.exists("root/d"));
  const int root = ::open(N(tree.path("root")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(root, 0);
  EXPECT_TRUE(RemoveStaleStagedFolderAt(root, left));
  ::close(root);
  EXPECT_EQ(Entries(tree.path("root")), QStringList({"b", "c"}));
}

// What a killed run left: a folder of a staged folder's name that no run
// holds is removed with its files; anything else of that name (a link, a
// file, a folder holding a folder: somebody's data that merely looks like
// it) or another name is left alone.
TEST(PinnedFolders, OnlyAStaleStagedFolderIsRemovedAsOne) {
  TempTree tree;
  tree.folder("root");
  tree.file("outside/kept.txt", "kept");
  const QByteArray stale = NewStagedFolderName();
  const QByteArray link = NewStagedFolderName();
  const QByteArray file = NewStagedFolderName();
  const QByteArray lookalike = NewStagedFolderName();
  ASSERT_TRUE(IsStagedFolderName(stale.constData()));
  EXPECT_FALSE(IsStagedFolderName(".kvcopy-abcdefghij.tmp"));
  EXPECT_FALSE(IsStagedFolderName(".kvcopy-abcdefghi.dir"));
  tree.file("root/" + QString::fromUtf8(stale) + "/partial.bin", "part");
  tree.file("root/" + QString::fromUtf8(stale) + "/done.txt", "done");
  ASSERT_EQ(::symlink(N(tree.path("outside/kept.txt")).constData(),
                      N(tree.path("root/" + QString::fromUtf8(stale) + "/link")).constData()),
            0);
  ASSERT_EQ(::symlink(N(tree.path("outside")).constData(),
                      N(tree.path("root/" + QString::fromUtf8(link))).constData()),
            0);
  tree.file("root/" + QString::fromUtf8(file), "a file");
  tree.file("root/" + QString::fromUtf8(lookalike) + "/sub/mine.txt", "mine");
  tree.file("root/" + QString::fromUtf8(lookalike) + "/top.txt", "top");
  tree.folder("root/other.dir");
  const int root = ::open(N(tree.path("root")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(root, 0);
  EXPECT_TRUE(RemoveStaleStagedFolderAt(root, stale));
  EXPECT_FALSE(RemoveStaleStagedFolderAt(root, link));
  EXPECT_FALSE(RemoveStaleStagedFolderAt(root, file));
  EXPECT_FALSE(RemoveStaleStagedFolderAt(root, lookalike));
  EXPECT_FALSE(RemoveStaleStagedFolderAt(root, "other.dir"));
  ::close(root);
  EXPECT_EQ(Entries(tree.path("root")),
            QStringList({"<staged>", "<staged>", "<staged>", "other.dir"}));
  EXPECT_EQ(tree.read("outside/kept.txt"), QByteArray("kept"));
  EXPECT_EQ(tree.read("root/" + QString::fromUtf8(lookalike) + "/sub/mine.txt"),
            QByteArray("mine"));
  EXPECT_EQ(tree.read("root/" + QString::fromUtf8(lookalike) + "/top.txt"), QByteArray("top"));
}

// A staged folder a run as root gave another owner (the owner of its
// source folder, as it does with every folder it makes) is still the run's
// to remove: the run's record names it, and its owner proves nothing.
TEST(PinnedFolders, AStagedFolderGivenAnotherOwnerIsStillRemoved) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("needs root to give a folder another owner");
  TempTree tree;
  tree.folder("root");
  const QByteArray given = NewStagedFolderName();
  tree.file("root/" + QString::fromUtf8(given) + "/a.txt", "a");
  ASSERT_EQ(::chown(N(tree.path("root/" + QString::fromUtf8(given))).constData(), 65534, 65534), 0);
  const int root = ::open(N(tree.path("root")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(root, 0);
  EXPECT_TRUE(RemoveStaleStagedFolderAt(root, given));
  ::close(root);
  EXPECT_EQ(Entries(tree.path("root")), QStringList());
}

TEST(PinnedFolders, AncestryOfPlainAndMissingPaths) {
  TempTree tree;
  tree.folder("a/b");
  const FolderAncestry b = AncestryOf(N(tree.path("a/b")));
  EXPECT_FALSE(b.Missing);
  EXPECT_EQ(b.Self, IdentityOfPath(tree.path("a/b")));
  EXPECT_TRUE(b.Holds(IdentityOfPath(tree.path("a"))));
  EXPECT_TRUE(b.Holds(IdentityOfPath("/")));
  EXPECT_FALSE(b.Holds(b.Self));
  const FolderAncestry missing = AncestryOf(N(tree.path("a/b/not/yet")));
  EXPECT_TRUE(missing.Missing);
  EXPECT_EQ(missing.Self, b.Self);
}

TEST(PinnedFolders, AncestryThroughABindMountKnowsTheFoldersThatHoldIt) {
  TempTree tree;
  tree.folder("backup/photos/album");
  tree.folder("view");
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("bind mounts need root");
  testsupport::ScopedMount bind;
  QString why;
  if (!bind.Bind(N(tree.path("backup/photos")), N(tree.path("view")), &why))
    KV_SKIP_OR_FAIL(why);
  for (const QString sub : {"view", "view/album", "view/album/not yet"}) {
    SCOPED_TRACE(sub.toStdString());
    const FolderAncestry seen = AncestryOf(N(tree.path(sub)));
    EXPECT_TRUE(seen.Holds(IdentityOfPath(tree.path("backup"))));
    EXPECT_TRUE(sub == "view" ? seen.Self == IdentityOfPath(tree.path("backup/photos"))
                              : seen.Holds(IdentityOfPath(tree.path("backup/photos"))));
  }
}
