// File helpers on real files: existence without following links, deletes,
// copies and moves that keep time and mode, sizes and times.
#include "platform/raw_names.h"
#include "platform/trash.h"
#include "shared/date_time_value.h"
#include "shared/directories_utils.h"
#include "shared/files_utils.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"

#include <QDateTime>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Runs the file helpers on real files and checks the outcome mostly by other means, such as stat,
// lstat and the contents read back, so that a helper is not judged by its own answer alone. N
// gives the file name bytes for those calls. Tests that could reach the trash redirect it first,
// and the others work in a temporary tree.
QByteArray N(const QString &path) {
  return QFile::encodeName(path);
}
} // namespace

TEST(FilesUtils, ExistenceCoversFoldersAndDanglingLinks) {
  TempTree tree;
  tree.file("f.txt", "x");
  tree.folder("dir");
  // The link target does not exist, so an existence check that follows links would answer no. The
  // link must still be found, or it could not be deleted further down.
  ASSERT_EQ(0, ::symlink("missing-target", N(tree.path("dangling")).constData()));
  EXPECT_TRUE(TFilesUtils::FileExists(tree.path("f.txt")));
  EXPECT_TRUE(TFilesUtils::FileExists(tree.path("dir")));
  EXPECT_TRUE(TFilesUtils::FileExists(tree.path("dangling")));
  EXPECT_FALSE(TFilesUtils::FileExists(tree.path("none")));
  EXPECT_FALSE(TFilesUtils::FileExists(""));

  EXPECT_TRUE(TFilesUtils::DeleteFile(tree.path("dangling"), false));
  EXPECT_FALSE(tree.exists("dangling"));
}

// A name that is not UTF-8 reaches the helpers as the lossless text of its
// bytes, and they act on that very entry, not on a "?" look-alike.
TEST(FilesUtils, NamesThatAreNotUtf8AreFoundCopiedAndDeletedByTheirOwnBytes) {
  TempTree tree;
  const QByteArray root = QFile::encodeName(tree.root());
  // The bytes 0xff, 0xfe and 0xfd never occur in valid UTF-8, so an ordinary conversion to QString
  // and back would lose them.
  const QByteArray file = root + "/bad\xff.txt";
  const QByteArray folder = root + "/dir\xfe";
  const QByteArray lookAlike = root + "/bad?.txt";
  // If open fails, close gets -1 and fails too, so this one check covers both calls.
  ASSERT_EQ(0, ::close(::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)));
  ASSERT_EQ(0, ::close(::open(lookAlike.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)));
  ASSERT_EQ(0, ::mkdir(folder.constData(), 0755));
  const QString fileText = RawNameToString(file);
  const QString copyText = RawNameToString(folder + "/copy\xfd.txt");

  EXPECT_TRUE(TFilesUtils::FileExists(fileText));
  EXPECT_TRUE(TDirectoriesUtils::IsDirectory(RawNameToString(folder)));
  // Source and target both carry such a byte, so the copy has to keep it when reading and when
  // creating.
  EXPECT_TRUE(TFilesUtils::CopyFile(fileText, copyText));
  struct stat st {};
  EXPECT_EQ(0, ::lstat((folder + "/copy\xfd.txt").constData(), &st));
  EXPECT_TRUE(TFilesUtils::DeleteFile(fileText, false));
  EXPECT_NE(0, ::lstat(file.constData(), &st));
  EXPECT_EQ(0, ::lstat(lookAlike.constData(), &st)) << "the look-alike name was deleted";
}

TEST(FilesUtils, DeletingAMissingFileFailsWithoutTouchingTheTrash) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  // Removed beforehand so that a Trash folder found at the end can only come from the deletes in
  // this test.
  QDir(home.DataHome).removeRecursively();
  TempTree tree;
  EXPECT_FALSE(TFilesUtils::DeleteFile(tree.path("missing.txt"), true));
  EXPECT_FALSE(TFilesUtils::DeleteFile(tree.path("missing.txt"), false));
  EXPECT_FALSE(QFileInfo::exists(home.DataHome + "/Trash"));
}

TEST(FilesUtils, DeleteToTheTrashAndPlainly) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  if (QFile::encodeName(home.DataHome + "/Trash") != platform::HomeTrashFolder())
    GTEST_SKIP() << "GLib read the data folder before the test could set it";
  const QString trashed = home.Work + "/to-trash.txt";
  const QString plain = home.Work + "/to-delete.txt";
  for (const QString &path : {trashed, plain}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(TFilesUtils::DeleteFile(trashed, true));
  EXPECT_TRUE(QFileInfo::exists(home.DataHome + "/Trash/files/to-trash.txt"));
  EXPECT_TRUE(TFilesUtils::DeleteFile(plain, false));
  EXPECT_FALSE(QFileInfo::exists(plain));
  // A plain delete must leave no copy in the trash. Checking only that the file is gone would not
  // tell the two modes apart.
  EXPECT_FALSE(QFileInfo::exists(home.DataHome + "/Trash/files/to-delete.txt"));
}

TEST(FilesUtils, CopyAndMoveKeepTimeAndExecutableBit) {
  TempTree tree;
  const QString source = tree.file("tool", "#!/bin/sh\n");
  ASSERT_EQ(0, ::chmod(N(source).constData(), 0755));
  // The 250 milliseconds matter: a copy that kept whole seconds only would give 14:30:15.000 and
  // fail the comparison below.
  const QDateTime when = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15, 250), Qt::LocalTime);
  tree.setModified("tool", when);

  ASSERT_TRUE(TFilesUtils::CopyFile(source, tree.path("copy")));
  // Moves the copy and not the source, so time, mode or contents lost in either step show up in
  // "moved".
  ASSERT_TRUE(TFilesUtils::MoveFileByCopy(tree.path("copy"), tree.path("moved")));
  EXPECT_FALSE(tree.exists("copy"));
  struct stat st {};
  ASSERT_EQ(0, ::stat(N(tree.path("moved")).constData(), &st));
  // The mask drops the file type and keeps the permission bits together with setuid, setgid and
  // sticky, so a stray special bit fails as well.
  EXPECT_EQ(0755u, st.st_mode & 07777);
  EXPECT_EQ(QByteArray("#!/bin/sh\n"), tree.read("moved"));
  EXPECT_DOUBLE_EQ(DateTimeValue::FromQDateTime(when),
                   TFilesUtils::GetFileModifiedTime(tree.path("moved")));

  // A failed copy or move must not leave an empty target behind, which the check on "x" confirms
  // for both.
  EXPECT_FALSE(TFilesUtils::CopyFile(tree.path("missing"), tree.path("x")));
  EXPECT_FALSE(TFilesUtils::MoveFileByCopy(tree.path("missing"), tree.path("x")));
  EXPECT_FALSE(tree.exists("x"));
}

TEST(FilesUtils, SizesAndTimes) {
  TempTree tree;
  // 0.0 stands for "no time": a missing file gives it, and so does a raw stamp of 0, which is not
  // turned into 1 January 1970.
  EXPECT_EQ(0.0, TFilesUtils::GetFileModifiedTime(tree.path("missing")));
  EXPECT_EQ(0.0, TFilesUtils::FileTimeToLocalDateTime(0));
  const QDateTime utc(QDate(2020, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
  // The stamp counts nanoseconds, so the milliseconds are multiplied by 1,000,000. The extra 999
  // ns lie below one millisecond and do not appear in the expected value.
  const qint64 ns = utc.toMSecsSinceEpoch() * 1000000 + 999;
  // The expected value is converted to local time here too, so the test does not depend on the
  // time zone of the machine.
  EXPECT_DOUBLE_EQ(DateTimeValue::FromQDateTime(utc.toLocalTime()),
                   TFilesUtils::FileTimeToLocalDateTime(ns));
}
