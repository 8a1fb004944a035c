// Raw trees for the listing and planning tests: files and folders made with
// plain system calls under byte names (any name the kernel accepts), with
// modification times set exactly by utimensat.
#pragma once

#include "engine/archive_bit.h"
#include "engine_fixture.h"
#include "platform/dir_walker.h"
#include "platform/test_seams.h"
#include "support/temp_tree.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// 2025-01-01 12:00:00 UTC.
constexpr qint64 kBaseTime = 1735732800;

class RawTree {
public:
  explicit RawTree(const QByteArray &Root) : root_(Root) { ::mkdir(root_.constData(), 0755); }
  // Removes the tree by its byte names (Qt's removal skips names that are
  // not UTF-8).
  ~RawTree() { testsupport::RemoveTreeByBytes(root_); }
  RawTree(const RawTree &) = delete;
  RawTree &operator=(const RawTree &) = delete;

  QByteArray root() const { return root_; }
  QByteArray path(const QByteArray &Relative) const { return root_ + '/' + Relative; }

  // A file with the content and modification time (seconds, nanoseconds).
  void file(const QByteArray &Relative, const QByteArray &Content, qint64 Seconds,
            long Nanoseconds = 0) {
    makeParents(Relative);
    const QByteArray p = path(Relative);
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << p.constData() << " errno " << errno;
    ASSERT_EQ(::write(fd, Content.constData(), Content.size()), Content.size());
    ::close(fd);
    setTime(Relative, Seconds, Nanoseconds);
  }
  void folder(const QByteArray &Relative) {
    makeParents(Relative);
    ::mkdir(path(Relative).constData(), 0755);
  }
  void setTime(const QByteArray &Relative, qint64 Seconds, long Nanoseconds = 0) {
    struct timespec times[2];
    times[0].tv_sec = Seconds;
    times[0].tv_nsec = Nanoseconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path(Relative).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
  bool exists(const QByteArray &Relative) const {
    struct stat st {};
    return ::lstat(path(Relative).constData(), &st) == 0;
  }

private:
  void makeParents(const QByteArray &Relative) {
    int slash = -1;
    while ((slash = Relative.indexOf('/', slash + 1)) >= 0)
      ::mkdir(path(Relative.left(slash)).constData(), 0755);
  }
  QByteArray root_;
};

// The tree below Root, one line per entry in byte order: "name/" for a
// folder, "name -> target" for a link, "name = content @seconds #mode" for a
// file (content only for small files).
inline QStringList Tree(const QByteArray &Root, const QByteArray &Relative = {}) {
  QStringList lines;
  const QByteArray folder = Relative.isEmpty() ? Root : Root + '/' + Relative;
  DIR *dir = ::opendir(folder.constData());
  if (!dir)
    return lines;
  std::vector<QByteArray> names;
  while (const dirent *de = ::readdir(dir))
    if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0)
      names.emplace_back(de->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const QByteArray &name : names) {
    const QByteArray rel = Relative.isEmpty() ? name : Relative + '/' + name;
    const QByteArray full = Root + '/' + rel;
    struct stat st {};
    ::lstat(full.constData(), &st);
    const QString text = QString::fromUtf8(rel);
    if (S_ISDIR(st.st_mode)) {
      lines << text + '/';
      lines << Tree(Root, rel);
    } else if (S_ISLNK(st.st_mode)) {
      char target[256] = {};
      ::readlink(full.constData(), target, sizeof(target) - 1);
      lines << text + " -> " + QString::fromUtf8(target);
    } else {
      QFile f(QFile::decodeName(full));
      f.open(QIODevice::ReadOnly);
      const QByteArray content = st.st_size <= 64 ? f.readAll() : QByteArray("<large>");
      lines << QStringLiteral("%1 = %2 @%3 #%4")
                   .arg(text, QString::fromUtf8(content))
                   .arg(static_cast<qint64>(st.st_mtim.tv_sec) - kBaseTime)
                   .arg(st.st_mode & 07777, 0, 8);
    }
  }
  return lines;
}

// Calls Swap once, when the walk holds the folder Folder (relative to the
// root whose identity is Root) and before its entries are delivered; for
// the length of one scope.
class SwapAtDelivery {
public:
  SwapAtDelivery(const QByteArray &Root, const QByteArray &Folder, std::function<void()> Swap) {
    struct stat st {};
    if (::stat(Root.constData(), &st) != 0)
      ADD_FAILURE() << "no root " << Root.constData();
    platform::SetBeforeFolderDelivered(
        [=, done = std::make_shared<std::atomic<bool>>(false)](int Fd, const QByteArray &Held) {
          struct stat root {};
          if (Held != Folder || done->load())
            return;
          // Only in the walk of that root (two walks may run at once).
          const int top = Folder.isEmpty() ? ::dup(Fd) : -1;
          const bool ours =
              Folder.isEmpty() ? ::fstat(top, &root) == 0 && root.st_ino == st.st_ino : true;
          if (top >= 0)
            ::close(top);
          if (ours && !done->exchange(true))
            Swap();
        });
  }
  ~SwapAtDelivery() { platform::SetBeforeFolderDelivered(nullptr); }
};

inline void Rename(const QByteArray &From, const QByteArray &To) {
  ASSERT_EQ(::rename(From.constData(), To.constData()), 0) << From.constData();
}
inline void Link(const QByteArray &Target, const QByteArray &Name) {
  ASSERT_EQ(::symlink(Target.constData(), Name.constData()), 0) << Name.constData();
}
inline void SetTimes(const QByteArray &Path, qint64 Access, qint64 Modified) {
  const struct timespec times[2] = {{static_cast<time_t>(Access), 0},
                                    {static_cast<time_t>(Modified), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// In Held's folder "sub": "kept.txt" with its archive bit reset and
// "changed.txt" with it set; in Other, each the other way round, with the
// same times and sizes. False where the filesystem keeps no user attributes.
inline bool MakeArchiveBitPair(RawTree &Held, RawTree &Other) {
  Held.file("sub/kept.txt", "k", kBaseTime);
  Held.file("sub/changed.txt", "c", kBaseTime);
  Other.file("kept.txt", "k", kBaseTime);
  Other.file("changed.txt", "c", kBaseTime);
  return ResetArchiveBitAt(AT_FDCWD, Held.path("sub/kept.txt")) &&
         ResetArchiveBitAt(AT_FDCWD, Other.path("changed.txt"));
}
