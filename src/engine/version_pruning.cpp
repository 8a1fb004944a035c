// The pruning of a version folder: every copy judged against the entry in
// place, through the folders the run holds.
#include "engine/version_pruning.h"

#include "engine/file_compare.h"
#include "engine/run_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Whether the version copy Name (of the folder open as Dir, its stat St)
// equals the entry still in place at Original: the same bytes, or the same
// link text. A missing original makes it a version; an original that
// cannot be read is a failure (nothing is judged without seeing it).
TVersionCopy JudgeVersionCopy(int Dir, const char *Name, const struct stat &St,
                              const QByteArray &Original, const TRunFolders &Folders,
                              const TKeptItself *KeptItself) {
  const TRunPlace place = Folders.PlaceOf(Original, false);
  if (!place.Ok()) {
    if (place.Pin.Failure == platform::PinFailure::Missing)
      return TVersionCopy::Version;
    errno = place.Pin.Error != 0 ? place.Pin.Error : ESTALE;
    return TVersionCopy::Failed;
  }
  struct stat now {};
  if (::fstatat(place.Dir(), place.Name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT || errno == ENOTDIR ? TVersionCopy::Version : TVersionCopy::Failed;
  // A version kept as the old file itself whose replacement or delete did
  // not happen: the entry in place is still that file.
  if (now.st_dev == St.st_dev && now.st_ino == St.st_ino)
    return TVersionCopy::Redundant;
  // The old file itself, another one in its place: it was replaced.
  if (KeptItself && KeptItself->count({quint64(St.st_dev), quint64(St.st_ino)}) != 0)
    return TVersionCopy::Version;
  if ((now.st_mode & S_IFMT) != (St.st_mode & S_IFMT) || now.st_size != St.st_size)
    return TVersionCopy::Version;
  if (S_ISLNK(St.st_mode)) {
    std::vector<char> a(size_t(St.st_size) + 1), b(size_t(St.st_size) + 1);
    const ssize_t gotA = ::readlinkat(Dir, Name, a.data(), a.size());
    const ssize_t gotB = ::readlinkat(place.Dir(), place.Name.constData(), b.data(), b.size());
    if (gotA < 0 || gotB < 0)
      return TVersionCopy::Failed; // errno says why
    return gotA == gotB && std::memcmp(a.data(), b.data(), size_t(gotA)) == 0
               ? TVersionCopy::Redundant
               : TVersionCopy::Version;
  }
  if (!S_ISREG(St.st_mode))
    return TVersionCopy::Version;
  const int copy = ::openat(Dir, Name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  const int original =
      ::openat(place.Dir(), place.Name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  TVersionCopy result = TVersionCopy::Failed;
  if (copy >= 0 && original >= 0)
    result = OpenFilesSameBytes(copy, original, St.st_size) ? TVersionCopy::Redundant
                                                            : TVersionCopy::Version;
  for (const int fd : {copy, original})
    if (fd >= 0)
      ::close(fd);
  return result;
}

} // namespace

TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders, TVersionsDropped *Dropped,
                                const TKeptItself *KeptItself) {
  const int fd = ::openat(Dir, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    // Nothing was kept where nothing is.
    return errno == ENOENT ? TVersionCopy::Redundant : TVersionCopy::Failed;
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return TVersionCopy::Failed;
  }
  std::vector<QByteArray> names;
  while (const dirent *de = ::readdir(dir))
    if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0)
      names.emplace_back(de->d_name);
  // Every copy is judged, in whatever order the folder is read: one that is
  // a version stays, and so does one that cannot be judged or removed.
  bool version = false;
  int failure = 0;
  for (const QByteArray &name : names) {
    struct stat st {};
    const QByteArray original = Original + '/' + name;
    TVersionCopy result = TVersionCopy::Failed;
    if (::fstatat(::dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      result = errno == ENOENT ? TVersionCopy::Redundant : TVersionCopy::Failed;
    } else if (S_ISDIR(st.st_mode)) {
      result = PruneVersionFolder(::dirfd(dir), name, original, Folders, Dropped, KeptItself);
    } else {
      result = JudgeVersionCopy(::dirfd(dir), name.constData(), st, original, Folders, KeptItself);
      if (result == TVersionCopy::Redundant) {
        if (::unlinkat(::dirfd(dir), name.constData(), 0) == 0) {
          if (Dropped) {
            ++Dropped->Files;
            Dropped->Bytes += S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
          }
        } else if (errno != ENOENT) {
          result = TVersionCopy::Failed;
        }
      }
    }
    if (result == TVersionCopy::Version)
      version = true;
    else if (result == TVersionCopy::Failed)
      failure = errno != 0 ? errno : EIO;
  }
  ::closedir(dir);
  if (version)
    return TVersionCopy::Version;
  if (failure != 0) {
    errno = failure;
    return TVersionCopy::Failed;
  }
  // An empty copy of a folder that is gone is the version of that folder.
  const TRunPlace original =
      Folders.FolderAt(Original.isEmpty() ? QByteArray("/") : Original, false);
  if (!original.Ok()) {
    if (original.Pin.Failure == platform::PinFailure::Missing ||
        original.Pin.Failure == platform::PinFailure::NotFolder)
      return TVersionCopy::Version;
    errno = original.Pin.Error != 0 ? original.Pin.Error : ESTALE;
    return TVersionCopy::Failed;
  }
  return ::unlinkat(Dir, Name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT
             ? TVersionCopy::Redundant
             : TVersionCopy::Failed;
}
