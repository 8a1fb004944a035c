// Folder helpers on real folders: the write test, emptiness, deletes that
// never follow links, the trash and the list of subfolders.
#include "platform/trash.h"
#include "shared/directories_utils.h"
#include "shared/files_utils.h"
#include "shared/test_seams.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"
#include "support/test_scopes.h"
#include "support/trash_home.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
// Runs the folder helpers against real temporary trees and checks both their answer and what is
// left on disk. Awkward states such as links, swapped folders and read-only modes are set up with
// raw system calls, for which N gives the bytes Qt uses for a file name. Children then lists what
// remains, so a stray entry fails a test even when the helper answered correctly. Tests that reach
// the trash call IsolatedTrashHome first, before any helper can move a file there.
QByteArray N(const QString &path) {
  return QFile::encodeName(path);
}

// Hidden and System are asked for so that a leftover dot file or a dangling link shows up too. A
// missing folder also gives an empty list, so an empty result alone does not prove that the folder
// exists.
QStringList Children(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}
} // namespace

TEST(DirectoriesUtils, WriteTestOnAMissingFolderLeavesNothingBehind) {
  TempTree tree;
  EXPECT_TRUE(IsFolderWritable(tree.path("a/b/c")));
  EXPECT_TRUE(Children(tree.root()).isEmpty());
  // The same missing path with a trailing "/" must be cleaned up just as fully, up to and
  // including "a".
  EXPECT_TRUE(IsFolderWritable(tree.path("a/b/c/")));
  EXPECT_TRUE(Children(tree.root()).isEmpty());

  // An existing parent stays; only the folders the test made go again.
  tree.file("keep/file.txt", "x");
  EXPECT_TRUE(IsFolderWritable(tree.path("keep/new/deeper")));
  EXPECT_EQ(QStringList{"file.txt"}, Children(tree.path("keep")));
}

TEST(DirectoriesUtils, WriteTestKeepsTheFolderTimesAndLeavesEveryNameAlone) {
  TempTree tree;
  tree.folder("dir");
  const QDateTime when(QDate(2021, 6, 1), QTime(12, 0), Qt::LocalTime);
  tree.setModified("dir", when);
  EXPECT_TRUE(IsFolderWritable(tree.path("dir")));
  EXPECT_TRUE(Children(tree.path("dir")).isEmpty());
  // Making or removing an entry changes a folder's modification time, so finding 1 June 2021 again
  // means the write test left no trace there either.
  EXPECT_EQ(when, QFileInfo(tree.path("dir")).lastModified());

  // Added only after the time check, because creating this file changes the folder's time itself.
  tree.file("dir/chk.tmp", "someone else's");
  EXPECT_TRUE(IsFolderWritable(tree.path("dir")));
  EXPECT_EQ(QByteArray("someone else's"), tree.read("dir/chk.tmp"));
  EXPECT_EQ(QStringList{"chk.tmp"}, Children(tree.path("dir")));
  // An existing file is not a folder, even though its parent can be written to.
  EXPECT_FALSE(IsFolderWritable(tree.path("dir/chk.tmp")));
}

// The write test makes and removes what it makes in the folder it opened:
// that folder swapped for a link to another one meanwhile leads nothing
// there, and what the test made below a missing folder goes again from
// the folder that holds it.
TEST(DirectoriesUtils, WriteTestStaysInTheFolderItOpened) {
  TempTree tree;
  tree.folder("list");
  tree.file("outside/kept.txt", "kept");
  const QDateTime when(QDate(2021, 6, 1), QTime(12, 0), Qt::LocalTime);
  // Set after kept.txt was made, since that creation would otherwise replace the time.
  tree.setModified("outside", when);
  for (const QString &asked : {QStringLiteral("list"), QStringLiteral("list/new/deeper")}) {
    SCOPED_TRACE(asked.toStdString());
    bool swapped = false;
    const testsupport::TSwitchScope<SetBeforeWriteProbe> probe([&](int) {
      // The real folder has to move away first to free the name "list" for the link. From then on
      // the path leads to "outside", while a descriptor opened earlier still refers to the moved
      // folder.
      swapped = ::rename(N(tree.path("list")), N(tree.path("list-moved"))) == 0 &&
                ::symlink(N(tree.path("outside")), N(tree.path("list"))) == 0;
      return true;
    });
    EXPECT_TRUE(IsFolderWritable(tree.path(asked)));
    // Without this check the test would also pass if the probe had never run and nothing had been
    // swapped.
    EXPECT_TRUE(swapped);
    EXPECT_EQ(QStringList{"kept.txt"}, Children(tree.path("outside")));
    EXPECT_EQ(when, QFileInfo(tree.path("outside")).lastModified());
    // The opened folder now has this name. In the second round "new" and "deeper" must be gone
    // from here, although their original path no longer leads to them.
    EXPECT_TRUE(Children(tree.path("list-moved")).isEmpty());
    // unlink removes the link and not its target. The real folder then gets its name back, and
    // both steps are asserted because the second round starts from it.
    ASSERT_EQ(0, ::unlink(N(tree.path("list"))));
    ASSERT_EQ(0, ::rename(N(tree.path("list-moved")), N(tree.path("list"))));
  }
}

TEST(DirectoriesUtils, WriteTestOnAReadOnlyFolderIsFalse) {
  TempTree tree;
  tree.folder("ro");
  // The other user must be able to pass through the root. Otherwise a false answer could come from
  // the unreachable parent instead of the 0555 mode of "ro".
  ASSERT_EQ(0, ::chmod(N(tree.root()).constData(), 0755));
  ASSERT_EQ(0, ::chmod(N(tree.path("ro")).constData(), 0555));
  const QString ro = tree.path("ro");
  const QString missingBelow = tree.path("ro/sub/deeper");
  // Root may write whatever the mode bits say, so the checks run as another user. The result names
  // the check that failed, 1 for the folder itself and 2 for a missing path below it, while a
  // negative value means the user could not be changed.
  const int result = testsupport::RunUnprivileged([&]() {
    if (IsFolderWritable(ro))
      return 1;
    if (IsFolderWritable(missingBelow))
      return 2;
    return 0;
  });
  if (result < 0)
    KV_SKIP_OR_FAIL("cannot drop to uid 65534 to test permissions");
  EXPECT_EQ(0, result);
  EXPECT_TRUE(Children(ro).isEmpty());
}

TEST(DirectoriesUtils, EmptinessAndExistence) {
  TempTree tree;
  tree.folder("empty");
  tree.folder("holds-empty-sub/sub");
  tree.file("holds-hidden/.x");
  tree.file("file.txt");
  EXPECT_TRUE(IsDirectoryEmpty(tree.path("empty")));
  EXPECT_FALSE(IsDirectoryEmpty(tree.path("holds-empty-sub")));
  EXPECT_FALSE(IsDirectoryEmpty(tree.path("holds-hidden")));
  // False does not imply content: a missing folder and a plain file get the same answer as a full
  // folder, whichever way the second argument is set here.
  EXPECT_FALSE(IsDirectoryEmpty(tree.path("missing")));
  EXPECT_FALSE(IsDirectoryEmpty(tree.path("missing"), false));
  EXPECT_FALSE(IsDirectoryEmpty(tree.path("file.txt")));

  EXPECT_TRUE(TDirectoriesUtils::IsDirectory(tree.path("empty")));
  EXPECT_FALSE(TDirectoriesUtils::IsDirectory(tree.path("file.txt")));
  EXPECT_FALSE(TDirectoriesUtils::IsDirectory(tree.path("missing")));
  EXPECT_TRUE(TDirectoriesUtils::IsDriveReady(tree.root()));
  EXPECT_FALSE(TDirectoriesUtils::IsDriveReady(tree.path("missing")));
}

TEST(DirectoriesUtils, DeleteFolderNeverFollowsALinkOutside) {
  TempTree tree;
  TempTree outside;
  outside.file("data/precious.txt", "keep");
  tree.file("victim/sub/a.txt");
  // The link sits one level down, so the recursive delete meets it while walking and not as the
  // path it was given.
  ASSERT_EQ(0, ::symlink(N(outside.path("data")).constData(),
                         N(tree.path("victim/sub/link")).constData()));
  EXPECT_TRUE(DeleteFolder(tree.path("victim"), false));
  EXPECT_FALSE(tree.exists("victim"));
  EXPECT_EQ(QByteArray("keep"), outside.read("data/precious.txt"));
  // The folder is already gone, and deleting nothing counts as failure. The next check shows that
  // a plain file is refused as well.
  EXPECT_FALSE(DeleteFolder(tree.path("victim"), false));
  EXPECT_FALSE(DeleteFolder(tree.file("plain.txt"), false));

  // A link to a folder, named as a folder with its trailing "/": the link
  // goes, what it points to stays.
  ASSERT_EQ(0, ::symlink(N(outside.path("data")).constData(), N(tree.path("meta")).constData()));
  EXPECT_TRUE(DeleteFolder(tree.path("meta") + "/", false));
  EXPECT_FALSE(QFileInfo(tree.path("meta")).isSymLink());
  EXPECT_EQ(QByteArray("keep"), outside.read("data/precious.txt"));
  EXPECT_TRUE(tree.exists("plain.txt"));
}

TEST(DirectoriesUtils, RecycleFileWritesTheTrashEntry) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  // GLib keeps the data folder it read first, so a change of the environment after that has no
  // effect on it.
  if (N(home.DataHome + "/Trash") != platform::HomeTrashFolder())
    GTEST_SKIP() << "GLib read the data folder before the test could set it";
  // The first round starts without any trash folder, the second with "files" but no "info". The
  // flag goes into the file name to keep the rounds apart.
  for (const bool trashExists : {false, true}) {
    QDir(home.DataHome).removeRecursively();
    if (trashExists)
      QDir().mkpath(home.DataHome + "/Trash/files");
    const QString name = QStringLiteral("recycled-%1.txt").arg(trashExists);
    const QString file = home.Work + "/" + name;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(RecycleFile(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(home.DataHome + "/Trash/files/" + name));
    QFile info(home.DataHome + "/Trash/info/" + name + ".trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    // The line breaks on both sides make this match a whole line. The trash format percent-encodes
    // Path, so the plain comparison relies on a work path that needs no escaping.
    EXPECT_TRUE(info.readAll().contains("\nPath=" + N(file) + "\n"));
  }

  const QString folder = home.Work + "/recycled-folder";
  QDir().mkpath(folder + "/x");
  EXPECT_TRUE(DeleteFolder(folder, true));
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(QFileInfo::exists(home.DataHome + "/Trash/files/recycled-folder/x"));
}

TEST(DirectoriesUtils, RecycleFileOnATmpfsFailsAndKeepsTheFile) {
  testsupport::IsolatedTrashHome();
  testsupport::TmpfsFolder dir;
  QString why;
  if (!dir.SetUp(&why))
    KV_SKIP_OR_FAIL(why);
  const QString file = dir.Path() + "/stays.txt";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // A failed move to the trash must not turn into a permanent delete. The same is asked of all
  // three entry points: RecycleFile, DeleteFile and DeleteFolder.
  EXPECT_FALSE(RecycleFile(file));
  EXPECT_FALSE(TFilesUtils::DeleteFile(file, true));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_FALSE(DeleteFolder(dir.Path(), true));
  EXPECT_TRUE(QFileInfo::exists(file));
}
