// The trash: an item lands in the home trash with its ".trashinfo", also when
// the trash (or the whole data folder) does not exist yet; an item on another
// filesystem lands in that filesystem's own ".Trash-<uid>" (never copied home);
// a refused item is reported and stays where it was; an entry of a folder
// held open goes from that folder, wherever its path leads meanwhile.
#include "platform/by_path.h"
#include "platform/last_error.h"
#include "platform/trash.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray N(const QString &path) {
  return QFile::encodeName(path);
}

QString PathInTrashInfo(const QString &info) {
  QFile file(info);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  for (const QByteArray &line : file.readAll().split('\n'))
    if (line.startsWith("Path="))
      return QString::fromUtf8(line.mid(5));
  return QString();
}

QString TrashInfoPath(const testsupport::TrashHome &home, const QString &name) {
  return PathInTrashInfo(home.DataHome + "/Trash/info/" + name + ".trashinfo");
}

} // namespace

TEST(Trash, MovesFilesAndFoldersIntoTheHomeTrash) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  if (N(home.DataHome + "/Trash") != HomeTrashFolder())
    GTEST_SKIP() << "GLib read the data folder before the test could set it";
  enum Start { NoDataFolder, NoTrashFolder, TrashExists };
  for (const Start start : {NoDataFolder, NoTrashFolder, TrashExists}) {
    QDir(home.DataHome).removeRecursively();
    if (start != NoDataFolder)
      QDir().mkpath(home.DataHome);
    if (start == TrashExists) {
      QDir().mkpath(home.DataHome + "/Trash/files");
      QDir().mkpath(home.DataHome + "/Trash/info");
    }
    const QString name = QStringLiteral("doomed-%1.txt").arg(start);
    const QString file = home.Work + "/" + name;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("content");
    f.close();
    QString error;
    ASSERT_TRUE(MoveToTrash(N(file), &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    QFile trashed(home.DataHome + "/Trash/files/" + name);
    ASSERT_TRUE(trashed.open(QIODevice::ReadOnly)) << start;
    EXPECT_EQ(QByteArray("content"), trashed.readAll());
    EXPECT_EQ(file, TrashInfoPath(home, name));
  }

  const QString folder = home.Work + "/doomed-folder";
  QDir().mkpath(folder + "/inner");
  ASSERT_TRUE(MoveToTrash(N(folder)));
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(QFileInfo(home.DataHome + "/Trash/files/doomed-folder/inner").isDir());
}

TEST(Trash, ARefusedItemIsReportedAndStays) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  testsupport::TmpfsFolder dir;
  QString why;
  if (!dir.SetUp(&why))
    KV_SKIP_OR_FAIL(why);
  const QString file = dir.Path() + "/stays.txt";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  QString error;
  EXPECT_FALSE(MoveToTrash(N(file), &error));
  EXPECT_NE(0, LastError());
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFile::exists(file));
  Q_UNUSED(home);

  EXPECT_FALSE(MoveToTrash(N(dir.Path() + "/missing.txt")));
  EXPECT_EQ(ENOENT, LastError());
}

// A file on another filesystem goes to that filesystem's ".Trash-<uid>" at its
// top folder, with a ".trashinfo" naming it relative to the mount (or
// absolutely); a second item of the same name gets a name of its own, so
// neither is overwritten.
TEST(Trash, ItemsOnAnotherMountGoToItsOwnTrash) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  QDir(home.DataHome).removeRecursively();
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp(QStringLiteral("ext4"), 16 * 1024 * 1024, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString top = volume.MountPoint();
  const QString trash = top + QStringLiteral("/.Trash-%1").arg(::geteuid());
  const QString file = top + QStringLiteral("/report.txt");
  const QByteArray contents[] = {"first", "second"};
  for (const QByteArray &content : contents) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    QString error;
    ASSERT_TRUE(MoveToTrash(N(file), &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
  }
  const QStringList trashed = QDir(trash + "/files").entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(2, trashed.size()) << trashed.join(' ').toStdString();
  QList<QByteArray> found;
  for (const QString &name : trashed) {
    QFile f(trash + "/files/" + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    found << f.readAll();
    const QString path = PathInTrashInfo(trash + "/info/" + name + ".trashinfo");
    EXPECT_TRUE(path == QStringLiteral("report.txt") || path == file) << path.toStdString();
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ((QList<QByteArray>{"first", "second"}), found);

  const QString folder = top + QStringLiteral("/old-set");
  ASSERT_TRUE(QDir().mkpath(folder + "/inner"));
  ASSERT_TRUE(MoveToTrash(N(folder)));
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(QFileInfo(trash + "/files/old-set/inner").isDir());

  // Nothing crossed over to the home trash.
  EXPECT_FALSE(QFileInfo::exists(home.DataHome + "/Trash/files"));
}

// An entry of a folder held open goes to the trash by a rename out of that
// folder, also after the folder's path was renamed away and replaced by a
// link to a folder with a file of the same name: the held entry goes, the
// other stays. A name too long for its ".trashinfo" beside it gets a
// shorter one in the trash; the record keeps the whole path.
TEST(Trash, AnEntryOfAHeldFolderGoesWhateverItsPathLeadsTo) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  if (N(home.DataHome + "/Trash") != HomeTrashFolder())
    GTEST_SKIP() << "GLib read the data folder before the test could set it";
  QDir(home.DataHome).removeRecursively();
  QTemporaryDir base(home.Work + "/held-XXXXXX");
  const QString folder = base.path() + "/folder";
  const QString outside = base.path() + "/outside";
  const QString longName = QString(250, 'x') + ".txt";
  for (const QString &file :
       {folder + "/doomed.txt", folder + "/" + longName, outside + "/doomed.txt"}) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file.startsWith(outside) ? "outside" : "held");
  }
  const int held = ::open(N(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::rename(N(folder).constData(), N(base.path() + "/moved").constData()), 0);
  ASSERT_EQ(::symlink(N(outside).constData(), N(folder).constData()), 0);

  QString error;
  EXPECT_TRUE(MoveToTrashAt(held, "doomed.txt", N(folder + "/doomed.txt"), &error))
      << error.toStdString();
  EXPECT_TRUE(MoveToTrashAt(held, N(longName), N(folder + "/" + longName), &error))
      << error.toStdString();
  EXPECT_FALSE(MoveToTrashAt(held, "gone.txt", N(folder + "/gone.txt")));
  EXPECT_EQ(ENOENT, LastError());
  EXPECT_FALSE(MoveToTrashAt(held, "../outside", N(outside)));
  EXPECT_EQ(EINVAL, LastError());
  ::close(held);

  EXPECT_FALSE(QFileInfo::exists(base.path() + "/moved/doomed.txt"));
  QFile kept(outside + "/doomed.txt");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("outside"));
  EXPECT_EQ(folder + "/doomed.txt", TrashInfoPath(home, "doomed.txt"));
  const QStringList trashed = QDir(home.DataHome + "/Trash/files").entryList(QDir::Files);
  ASSERT_EQ(trashed.size(), 2) << trashed.join(' ').toStdString();
  for (const QString &name : trashed) {
    if (name == "doomed.txt")
      continue;
    EXPECT_TRUE(name.startsWith(QString(200, 'x')));
    EXPECT_LE(N(name + ".trashinfo").size(), 255);
    EXPECT_EQ(TrashInfoPath(home, name), folder + "/" + longName);
  }
}

// Held entries on a read-only filesystem name that as the reason; on a
// filesystem without a trash of its own (tmpfs) they stay with an error;
// on another mount they go to that mount's own trash, recorded relative to
// its top.
TEST(Trash, HeldEntriesOnOtherFilesystems) {
  testsupport::IsolatedTrashHome();
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp(QStringLiteral("ext4"), 16 * 1024 * 1024, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString top = volume.MountPoint();
  for (const QString name : {"a.txt", "b.txt"}) {
    QFile f(top + "/sub/" + name);
    QDir().mkpath(top + "/sub");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("on the volume");
  }
  const int sub = ::open(N(top + "/sub").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(sub, 0);
  QString error;
  EXPECT_TRUE(MoveToTrashAt(sub, "a.txt", N(top + "/sub/a.txt"), &error)) << error.toStdString();
  const QString trash = top + QStringLiteral("/.Trash-%1").arg(::geteuid());
  EXPECT_TRUE(QFileInfo::exists(trash + "/files/a.txt"));
  EXPECT_EQ(PathInTrashInfo(trash + "/info/a.txt.trashinfo"), "sub/a.txt");
  ASSERT_TRUE(volume.Remount("ro", &why)) << why.toStdString();
  EXPECT_FALSE(MoveToTrashAt(sub, "b.txt", N(top + "/sub/b.txt")));
  EXPECT_EQ(EROFS, LastError());
  ::close(sub);
  EXPECT_TRUE(QFileInfo::exists(top + "/sub/b.txt"));

  testsupport::TmpfsFolder tmpfs;
  if (!tmpfs.SetUp(&why))
    KV_SKIP_OR_FAIL(why);
  QFile f(tmpfs.Path() + "/stays.txt");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const int folder = ::open(N(tmpfs.Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  EXPECT_FALSE(MoveToTrashAt(folder, "stays.txt", N(tmpfs.Path() + "/stays.txt")));
  EXPECT_NE(0, LastError());
  ::close(folder);
  EXPECT_TRUE(QFileInfo::exists(tmpfs.Path() + "/stays.txt"));
}
