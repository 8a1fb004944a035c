// The trash: an item lands in the home trash with its ".trashinfo", also when
// the trash (or the whole data folder) does not exist yet; an item on another
// filesystem lands in that filesystem's own ".Trash-<uid>" (never copied home);
// a refused item is reported and stays where it was.
#include "platform/last_error.h"
#include "platform/trash.h"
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

QString SystemTool(const QString &name) {
  return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                               QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// Runs a tool without a shell; its standard output, or a null text when it
// could not start or ended with an error (then Error holds why).
QByteArray RunTool(const QString &program, const QStringList &args, QString *Error) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    *Error = QStringLiteral("%1 %2: %3")
                 .arg(program, args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
    return QByteArray();
  }
  QByteArray out = p.readAllStandardOutput().trimmed();
  return out.isNull() ? QByteArray("") : out;
}

// A fresh 16 MiB ext4 image, attached to a loop device of its own and mounted
// in a temporary folder. Only what this object set up is taken down again, in
// reverse order, whatever way the test leaves.
class LoopMountedExt4 {
public:
  enum Status { Ready, Unavailable, Failed };

  Status SetUp(QString *Why) {
    if (::geteuid() != 0) {
      *Why = QStringLiteral("mounting a loop device needs root");
      return Unavailable;
    }
    const QString losetup = SystemTool(QStringLiteral("losetup"));
    const QString mkfs = SystemTool(QStringLiteral("mkfs.ext4"));
    if (losetup.isEmpty() || mkfs.isEmpty()) {
      *Why = QStringLiteral("losetup (util-linux) or mkfs.ext4 (e2fsprogs) is not installed");
      return Unavailable;
    }
    if (!dir_.isValid() || !QDir().mkpath(MountPoint())) {
      *Why = QStringLiteral("no temporary folder");
      return Failed;
    }
    const QString image = dir_.filePath(QStringLiteral("ext4.img"));
    {
      QFile f(image);
      if (!f.open(QIODevice::WriteOnly) || !f.resize(16 * 1024 * 1024)) {
        *Why = QStringLiteral("cannot create the image file");
        return Failed;
      }
    }
    if (RunTool(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), image}, Why).isNull())
      return Failed;
    const QByteArray device =
        RunTool(losetup, {QStringLiteral("-f"), QStringLiteral("--show"), image}, Why);
    if (device.isEmpty()) {
      *Why = QStringLiteral("no loop device available: ") + *Why;
      return Unavailable;
    }
    losetup_ = losetup;
    device_ = QString::fromLocal8Bit(device);
    if (::mount(device.constData(), QFile::encodeName(MountPoint()).constData(), "ext4", 0,
                nullptr) != 0) {
      *Why = QStringLiteral("cannot mount %1: %2")
                 .arg(device_, QString::fromLocal8Bit(strerror(errno)));
      return Unavailable;
    }
    mounted_ = true;
    return Ready;
  }

  ~LoopMountedExt4() {
    if (mounted_ && ::umount2(QFile::encodeName(MountPoint()).constData(), 0) != 0)
      ::umount2(QFile::encodeName(MountPoint()).constData(), MNT_DETACH);
    if (!device_.isEmpty()) {
      QString ignored;
      RunTool(losetup_, {QStringLiteral("-d"), device_}, &ignored);
    }
  }

  QString MountPoint() const { return dir_.filePath(QStringLiteral("mnt")); }

private:
  QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/kovra-trash-mount-XXXXXX")};
  QString losetup_;
  QString device_;
  bool mounted_ = false;
};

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

// A file on another filesystem goes to that filesystem's ".Trash-<uid>" at its
// top folder, with a ".trashinfo" naming it relative to the mount (or
// absolutely); a second item of the same name gets a name of its own, so
// neither is overwritten.
TEST(Trash, ItemsOnAnotherMountGoToItsOwnTrash) {
  const testsupport::TrashHome &home = testsupport::IsolatedTrashHome();
  QDir(home.DataHome).removeRecursively();
  LoopMountedExt4 volume;
  QString why;
  switch (volume.SetUp(&why)) {
  case LoopMountedExt4::Unavailable:
    GTEST_SKIP() << why.toStdString();
  case LoopMountedExt4::Failed:
    FAIL() << why.toStdString();
  case LoopMountedExt4::Ready:
    break;
  }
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
