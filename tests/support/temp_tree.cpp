/*
 * Builds real files under a unique temporary folder for a test and deletes them with the object.
 * Relative names are turned into absolute ones by one helper, which the creating, stamping and
 * reading calls share. Failures to create or stamp are recorded as non-fatal test failures, so the
 * test runs on.
 */
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

void testsupport::RemoveTreeByBytes(const QByteArray &Root) {
  ::nftw(
      Root.constData(),
      [](const char *Path, const struct stat *, int Type, struct FTW *) {
        if (Type == FTW_DP)
          ::chmod(Path, 0700);
        // The comma makes the callback return 0 even when a removal fails, so the walk goes on to
        // the remaining entries.
        return Type == FTW_DP ? ::rmdir(Path) : ::unlink(Path), 0;
      },
      16, FTW_DEPTH | FTW_PHYS);
}

TempTree::TempTree() : dir_(QDir::tempPath() + "/kovra-test-XXXXXX") {
  EXPECT_TRUE(dir_.isValid());
}

TempTree::~TempTree() {
  if (dir_.isValid())
    testsupport::RemoveTreeByBytes(QFile::encodeName(dir_.path()));
}

QString TempTree::root() const {
  return dir_.path();
}

QString TempTree::path(const QString &relative) const {
  return relative.isEmpty() ? root() : root() + "/" + relative;
}

QString TempTree::file(const QString &relative, const QByteArray &content) {
  const QString p = path(relative);
  QDir().mkpath(QFileInfo(p).absolutePath());
  QFile f(p);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
  f.write(content);
  return p;
}

QString TempTree::sizedFile(const QString &relative, qint64 size) {
  QByteArray data(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i)
    data[i] = static_cast<char>('a' + i % 26);
  return file(relative, data);
}

QString TempTree::folder(const QString &relative) {
  const QString p = path(relative);
  EXPECT_TRUE(QDir().mkpath(p));
  return p;
}

void TempTree::setModified(const QString &relative, const QDateTime &when) {
  const QByteArray native = QFile::encodeName(path(relative));
  const qint64 ms = when.toMSecsSinceEpoch();
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = ms / 1000;
  // The remainder in milliseconds becomes nanoseconds: 1500 ms gives 1 s and 500000000 ns.
  times[0].tv_nsec = times[1].tv_nsec = (ms % 1000) * 1000000;
  EXPECT_EQ(0, utimensat(AT_FDCWD, native.constData(), times, AT_SYMLINK_NOFOLLOW));
}

QByteArray TempTree::read(const QString &relative) const {
  QFile f(path(relative));
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return f.readAll();
}

bool TempTree::exists(const QString &relative) const {
  struct stat st;
  // lstat looks at the link itself, so a dangling link counts as existing.
  return lstat(QFile::encodeName(path(relative)).constData(), &st) == 0;
}
