// Backup-folder rotation (in the base folder held open, by name), last
// folder names, attribute and time transfer to copies, and the two
// empty-folder walks. Walks never follow a symlink to a
// folder, so a link cycle cannot trap them and a link never makes a folder
// look empty or full.
#include "engine/gen_functions.h"

#include "engine/copy_paths.h"
#include "engine/run_folders.h"
#include "engine/run_records.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "shared/copy_mode_facts.h"
#include "shared/paths_utils.h"

#include <QDateTime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

// by path: the empty folders below a root are listed by path;
// the run removes each through the folders it holds
namespace fs = std::filesystem;

namespace {

const QString kRizeroSuffix = QStringLiteral(". Rizero");

fs::path FsPath(const QString &Path) {
  return fs::path(CopyPaths::Raw(Path).toStdString());
}

QString FromFs(const fs::path &Path) {
  return RawNameToString(QByteArrayView(Path.native().data(), qsizetype(Path.native().size())));
}

bool IsRealFolder(const fs::directory_entry &Entry) {
  std::error_code ec;
  return Entry.is_directory(ec) && !Entry.is_symlink(ec);
}

bool FolderHasNoEntry(const fs::path &Folder) {
  std::error_code ec;
  // by path: whether a folder the listing of empty folders found is empty
  const fs::directory_iterator it(Folder, ec);
  return !ec && it == fs::end(it);
}

// Visits every folder below Folder, parents before their children; a folder
// for which Listed answers true is put in front of List (deepest-first
// order: each folder then stands behind every listed folder below it) or
// appended (walk order).
void WalkFolders(const fs::path &Folder, QStringList &List, bool Prepend,
                 const std::function<bool(const fs::path &)> &Listed) {
  std::error_code ec;
  // by path: the listing of empty folders below a root
  fs::directory_iterator it(Folder, ec);
  if (ec)
    return;
  for (const fs::directory_entry &entry : it) {
    if (!IsRealFolder(entry))
      continue;
    if (Listed(entry.path())) {
      if (Prepend)
        List.prepend(FromFs(entry.path()));
      else
        List.append(FromFs(entry.path()));
    }
    WalkFolders(entry.path(), List, Prepend, Listed);
  }
}

timespec ToTimespec(TDateTime Value) {
  const qint64 ms = DateTimeValue::ToQDateTime(Value).toMSecsSinceEpoch();
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  if (ts.tv_nsec < 0) {
    ts.tv_nsec += 1000000000;
    --ts.tv_sec;
  }
  return ts;
}

// The mode bits the attribute set stands for: read-only clears every write
// bit, otherwise the owner may write.
mode_t ModeFromAttributes(mode_t Current, int Attributes) {
  if (Attributes & faReadOnly)
    return Current & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  return Current | S_IWUSR;
}

} // namespace

const QString TGenFunctions::RetiredRizeroPrefix = QStringLiteral(".retired-");

namespace {

QByteArray RizeroName(int N) {
  return StringToRawName(QString::number(N) + kRizeroSuffix);
}

bool IsFolderAt(int Dir, const QByteArray &Name) {
  struct stat st {};
  return ::fstatat(Dir, Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Moves the version folders below the gap Gap (the first of them missing)
// one up, from Gap - 1 to "Gap. Rizero" down to "1. Rizero" to "2. Rizero",
// then the retired oldest (when there is one) back to "1. Rizero": the way
// back from any point of a rotation. Nothing is moved over a folder, and
// the first move that fails ends it (false, errno set), so the oldest never
// takes a place another version still holds.
bool MoveRotationBack(int Dir, int Gap, const QByteArray &Retired) {
  for (int c = Gap; c >= 2; --c)
    if (!platform::RenameAtNoReplace(Dir, RizeroName(c - 1), Dir, RizeroName(c)))
      return false;
  return Retired.isEmpty() || platform::RenameAtNoReplace(Dir, Retired, Dir, RizeroName(1));
}

// Whether the two open regular files hold the same bytes (Size each).
bool SameBytes(int A, int B, off_t Size) {
  constexpr size_t kBlock = 1 << 20;
  std::vector<char> a(kBlock), b(kBlock);
  for (off_t at = 0; at < Size;) {
    const size_t want = static_cast<size_t>(std::min<off_t>(Size - at, kBlock));
    const ssize_t gotA = ::pread(A, a.data(), want, at);
    const ssize_t gotB = ::pread(B, b.data(), want, at);
    if (gotA <= 0 || gotA != gotB || std::memcmp(a.data(), b.data(), size_t(gotA)) != 0)
      return false;
    at += gotA;
  }
  return true;
}

enum class TVersionCopy { Redundant, Version, Failed };

// Whether the version copy Name (of the folder open as Dir, its stat St)
// equals the entry still in place at Original: the same bytes, or the same
// link text. A missing original makes it a version; an original that
// cannot be read is a failure (nothing is judged without seeing it).
TVersionCopy JudgeVersionCopy(int Dir, const char *Name, const struct stat &St,
                              const QByteArray &Original, const TRunFolders &Folders) {
  const TRunPlace place = Folders.PlaceOf(Original, false);
  if (!place.Ok())
    return place.Pin.Failure == platform::PinFailure::Missing ? TVersionCopy::Version
                                                              : TVersionCopy::Failed;
  struct stat now {};
  if (::fstatat(place.Dir(), place.Name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT || errno == ENOTDIR ? TVersionCopy::Version : TVersionCopy::Failed;
  if ((now.st_mode & S_IFMT) != (St.st_mode & S_IFMT) || now.st_size != St.st_size)
    return TVersionCopy::Version;
  if (S_ISLNK(St.st_mode)) {
    std::vector<char> a(size_t(St.st_size) + 1), b(size_t(St.st_size) + 1);
    const ssize_t gotA = ::readlinkat(Dir, Name, a.data(), a.size());
    const ssize_t gotB = ::readlinkat(place.Dir(), place.Name.constData(), b.data(), b.size());
    if (gotA < 0 || gotB < 0)
      return TVersionCopy::Failed;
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
    result =
        SameBytes(copy, original, St.st_size) ? TVersionCopy::Redundant : TVersionCopy::Version;
  for (const int fd : {copy, original})
    if (fd >= 0)
      ::close(fd);
  return result;
}

// Removes from the version folder Name (of the folder open as Dir; it
// mirrors the path Original, "" for a version folder itself, whose entries
// mirror absolute paths) every copy that equals the entry still in place
// and every unfinished temporary file of a copy, then the folder when that
// empties it and its original is still a folder. Version: something in it
// is a version of what is gone or changed (it stays as it is from there).
TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders) {
  const int fd = ::openat(Dir, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return TVersionCopy::Failed;
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return TVersionCopy::Failed;
  }
  std::vector<QByteArray> names;
  while (const dirent *de = ::readdir(dir))
    if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0)
      names.emplace_back(de->d_name);
  TVersionCopy result = TVersionCopy::Redundant;
  for (const QByteArray &name : names) {
    struct stat st {};
    const QByteArray original = Original + '/' + name;
    if (::fstatat(::dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      result = TVersionCopy::Failed;
    } else if (S_ISDIR(st.st_mode)) {
      result = PruneVersionFolder(::dirfd(dir), name, original, Folders);
      continue;
    } else if (S_ISREG(st.st_mode) && platform::IsCopyTempName(name.constData())) {
      // A version copy the run did not finish: no version at all.
    } else {
      result = JudgeVersionCopy(::dirfd(dir), name.constData(), st, original, Folders);
    }
    if (result == TVersionCopy::Redundant && ::unlinkat(::dirfd(dir), name.constData(), 0) != 0)
      result = TVersionCopy::Failed;
    if (result != TVersionCopy::Redundant)
      break;
  }
  ::closedir(dir);
  if (result != TVersionCopy::Redundant)
    return result;
  // An empty copy of a folder that is gone is the version of that folder.
  const TRunPlace original =
      Folders.FolderAt(Original.isEmpty() ? QByteArray("/") : Original, false);
  if (!original.Ok())
    return original.Pin.Failure == platform::PinFailure::Missing ||
                   original.Pin.Failure == platform::PinFailure::NotFolder
               ? TVersionCopy::Version
               : TVersionCopy::Failed;
  return ::unlinkat(Dir, Name.constData(), AT_REMOVEDIR) == 0 ? TVersionCopy::Redundant
                                                              : TVersionCopy::Failed;
}

} // namespace

TRotationTakeBack TGenFunctions::TakeBackRizeroRotation(const TRetiredRizeroFolder &Retired,
                                                        const TRunFolders &Folders) {
  if (Retired.IsEmpty() || !Retired.Base || Retired.Count == 0) {
    errno = EINVAL;
    return TRotationTakeBack::Failed;
  }
  const int dir = Retired.Base->Fd();
  // Only the folder the rotation retired comes back.
  struct stat st {};
  if (::fstatat(dir, Retired.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return TRotationTakeBack::Failed;
  if (!S_ISDIR(st.st_mode) ||
      platform::FileIdentity{quint64(st.st_dev), quint64(st.st_ino)} != Retired.Identity) {
    errno = ESTALE;
    return TRotationTakeBack::Failed;
  }
  // A rotation and its way back each leave exactly one gap in the set while
  // under way; none means the rotation was complete and made the newest.
  int gap = 0;
  for (int n = 1; n <= Retired.Count && gap == 0; ++n)
    if (!IsFolderAt(dir, RizeroName(n)))
      gap = n;
  if (gap == 0) {
    switch (PruneVersionFolder(dir, RizeroName(Retired.Count), QByteArray(), Folders)) {
    case TVersionCopy::Version:
      return TRotationTakeBack::Kept;
    case TVersionCopy::Failed:
      if (errno == 0)
        errno = EIO;
      return TRotationTakeBack::Failed;
    case TVersionCopy::Redundant:
      gap = Retired.Count;
      break;
    }
  }
  return MoveRotationBack(dir, gap, Retired.Name) ? TRotationTakeBack::TakenBack
                                                  : TRotationTakeBack::Failed;
}

QString TGenFunctions::RotateRizeroFolders(
    const TRunFolders &Folders, const QString &Base, quint8 Count, bool CreateFolder,
    TRetiredRizeroFolder *Retired, TRotationFailure *Failure,
    const std::function<void(const TRetiredRizeroFolder &)> &BeforeRetire) {
  if (Retired)
    *Retired = TRetiredRizeroFolder();
  // Without versions to keep there is nothing to rotate, and the oldest
  // version must not be deleted for nothing.
  if (Count == 0)
    return QString();
  const QString base = WithTrailingSlash(Base);
  const auto nameOf = RizeroName;
  const auto fail = [&](const QString &Folder, int Code) {
    if (Failure)
      *Failure = {Folder, Code != 0 ? Code : EIO};
    return QString();
  };
  // Every rename, removal and folder of the rotation happens in the base
  // folder as it was entered, by name: a base swapped for a link meanwhile
  // never leads the rotation elsewhere.
  const TRunPlace folder = Folders.FolderAt(CopyPaths::Raw(base), CreateFolder);
  if (!folder.Ok()) {
    // Nothing was kept yet: the first version folder is made once
    // something is kept in it.
    if (!CreateFolder && folder.Pin.Failure == platform::PinFailure::Missing)
      return base + RawNameToString(nameOf(1));
    const platform::PinFailure why = folder.Pin.Failure;
    return fail(folder.FailedPath.isEmpty() ? base : PathText(folder.FailedPath),
                why == platform::PinFailure::Link        ? ELOOP
                : why == platform::PinFailure::NotFolder ? ENOTDIR
                : why == platform::PinFailure::Changed   ? ESTALE
                                                         : folder.Pin.Error);
  }
  const int dir = folder.Dir();
  const auto look = [dir](const QByteArray &Name, struct stat &St) {
    return ::fstatat(dir, Name.constData(), &St, AT_SYMLINK_NOFOLLOW) == 0;
  };
  const auto pathOf = [&](const QByteArray &Name) { return base + RawNameToString(Name); };
  const auto use = [&](const QByteArray &Name) {
    if (CreateFolder && ::mkdirat(dir, Name.constData(), 0777) != 0 && errno != EEXIST)
      return fail(pathOf(Name), errno);
    return pathOf(Name);
  };

  struct stat st {};
  for (int n = 1; n <= Count; ++n)
    if (!look(nameOf(n), st) || !S_ISDIR(st.st_mode))
      return use(nameOf(n));

  if (!look(nameOf(1), st))
    return fail(pathOf(nameOf(1)), errno);
  TRetiredRizeroFolder retired;
  retired.Identity = {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
  if (Retired) {
    retired.Base = folder.Folder;
    retired.BasePath = base;
    retired.Name = StringToRawName(RetiredRizeroPrefix +
                                   QString::number(QDateTime::currentMSecsSinceEpoch(), 36) +
                                   QLatin1Char('-') + QString::number(::getpid()) + kRizeroSuffix);
    retired.Count = Count;
    if (BeforeRetire)
      BeforeRetire(retired);
    if (!platform::RenameAtNoReplace(dir, nameOf(1), dir, retired.Name))
      return fail(pathOf(nameOf(1)), errno);
  } else if (!platform::RemoveTreeAt(dir, nameOf(1), retired.Identity)) {
    return fail(pathOf(nameOf(1)), platform::LastError());
  }
  // A failed move would leave an older version in the folder the run writes
  // to next; the rotation then fails rather than overwrite kept versions
  // (nothing is ever moved over another folder), and what it moved goes
  // back where it was, so the kept versions stay as they were. Where that
  // fails too, the oldest keeps its hidden name and the caller learns it.
  const auto undo = [&](int Gap, const QString &Folder, int Code) {
    if (!MoveRotationBack(dir, Gap, retired.Name) && Retired && IsFolderAt(dir, retired.Name))
      *Retired = retired;
    return fail(Folder, Code);
  };
  for (int c = 2; c <= Count; ++c)
    if (!platform::RenameAtNoReplace(dir, nameOf(c), dir, nameOf(c - 1))) {
      const int code = errno;
      return undo(c - 1, pathOf(nameOf(c)), code);
    }
  if (look(nameOf(Count), st))
    return undo(Count, pathOf(nameOf(Count)), EEXIST);
  const QString result = use(nameOf(Count));
  if (result.isEmpty()) {
    const int code = Failure ? Failure->Code : EIO;
    return undo(Count, Failure ? Failure->Folder : pathOf(nameOf(Count)), code);
  }
  if (Retired)
    *Retired = retired;
  return result;
}

QString TGenFunctions::GetLastFolderName(const QString &Path) {
  QString path = Path.trimmed();
  if (path.isEmpty())
    return QString();
  if (path.endsWith(QLatin1Char('/')))
    path.chop(1);
  path.remove(QLatin1Char(':'));
  if (path.trimmed().isEmpty())
    return QString();
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void TGenFunctions::TransferDirectoryAttributesAt(const struct stat *Source, int DestFd,
                                                  TCopyModes CopyMode, int Attributes,
                                                  TDateTime Creation, TDateTime LastAccess,
                                                  TDateTime LastWrite) {
  struct stat dest {};
  const bool sourceExists = Source != nullptr;
  if (::fstat(DestFd, &dest) != 0 || !S_ISDIR(dest.st_mode))
    return;
  if (!IsMoveMode(CopyMode) && !sourceExists)
    return;
  timespec times[2];
  if (Creation != -1.0 && LastAccess != -1.0 && LastWrite != -1.0) {
    times[0] = ToTimespec(LastAccess);
    times[1] = ToTimespec(LastWrite);
  } else if (sourceExists) {
    times[0] = Source->st_atim;
    times[1] = Source->st_mtim;
  } else {
    return;
  }
  if (::futimens(DestFd, times) != 0)
    return;
  mode_t mode = dest.st_mode & 07777;
  if ((Attributes & 0xFFFF) == 0) {
    if (!sourceExists)
      return;
    mode = Source->st_mode & 07777;
  } else {
    mode = ModeFromAttributes(mode, Attributes);
  }
  ::fchmod(DestFd, mode);
}

void TGenFunctions::ListEmptyDirectories(const QString &Folder, QStringList &List) {
  WalkFolders(FsPath(Folder), List, false, FolderHasNoEntry);
}
