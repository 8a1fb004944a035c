// The trash: an item lands in the home trash with its ".trashinfo", also when
// the trash (or the whole data folder) does not exist yet; a refused item is
// reported and stays where it was.
#include "platform/last_error.h"
#include "platform/trash.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

using namespace platform;

namespace {

QByteArray N(const QString &path) {
  return QFile::encodeName(path);
}

QString TrashInfoPath(const testsupport::TrashHome &home, const QString &name) {
  const QString info = home.DataHome + "/Trash/info/" + name + ".trashinfo";
  QFile file(info);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  for (const QByteArray &line : file.readAll().split('\n'))
    if (line.startsWith("Path="))
      return QString::fromUtf8(line.mid(5));
  return QString();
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
  struct statfs fs {};
  if (::statfs("/dev/shm", &fs) != 0 || fs.f_type != TMPFS_MAGIC)
    GTEST_SKIP() << "/dev/shm is not a tmpfs here";
  QTemporaryDir dir(QStringLiteral("/dev/shm/kovra-trash-XXXXXX"));
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("stays.txt");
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

  EXPECT_FALSE(MoveToTrash(N(dir.filePath("missing.txt"))));
  EXPECT_EQ(ENOENT, LastError());
}
