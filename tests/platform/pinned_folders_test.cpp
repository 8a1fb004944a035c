// Folders held open for a run: entered one name at a time from the root and
// made where missing; a link, a file or a folder that is not the one the run
// saw stands in the way for good (and for everything below it); a folder
// held keeps being the folder after its path was swapped, and a recheck
// finds that swap; a folder opened again after the cache let it go must
// still be the same; and the ancestry
// of a folder seen through a bind mount knows the folders that hold it.
#include "platform/pinned_folders.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
