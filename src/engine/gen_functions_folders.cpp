// Backup-folder rotation (in the base folder held open, by name), last
// folder names, attribute and time transfer to copies, and the two
// empty-folder walks. Walks never follow a symlink to a
// folder, so a link cycle cannot trap them and a link never makes a folder
// look empty or full.
#include "engine/gen_functions.h"

#include "engine/copy_paths.h"
#include "engine/run_folders.h"
#include "engine/run_records.h"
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

#include <cerrno>
#include <cstdio>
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

// A name of the base folder that a rotation gave an oldest version it
// retired: ".retired-<time>-<process>. Rizero".
bool IsRetiredName(const char *Name) {
  const QByteArray name(Name);
  return name.startsWith(StringToRawName(TGenFunctions::RetiredRizeroPrefix)) &&
         name.endsWith(StringToRawName(kRizeroSuffix));
}

// Removes the retired versions a killed run left in the base folder held
// open as Dir (only folders: a link of such a name is not ours).
void RemoveLeftoverRetiredFolders(int Dir) {
  const int listFd = ::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0)
    return;
  DIR *dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  std::vector<QByteArray> names;
  while (const dirent *de = ::readdir(dir))
    if (IsRetiredName(de->d_name))
      names.emplace_back(de->d_name);
  ::closedir(dir);
  for (const QByteArray &name : names)
    platform::RemoveTreeAt(Dir, name);
}

QByteArray RizeroName(int N) {
  return StringToRawName(QString::number(N) + kRizeroSuffix);
}

// Moves the folders a rotation moved down (2 to Moved) up again, and the
// retired oldest (when there is one) back to "1. Rizero"; nothing is moved
// over a folder. False when the oldest did not come back.
bool MoveRotationBack(int Dir, int Moved, const QByteArray &Retired) {
  for (int c = Moved; c >= 2; --c)
    platform::RenameAtNoReplace(Dir, RizeroName(c - 1), Dir, RizeroName(c));
  return Retired.isEmpty() || platform::RenameAtNoReplace(Dir, Retired, Dir, RizeroName(1));
}

// Removes the folder Name of the folder held open as Dir when it holds
// nothing but folders (which are removed too), never following a link.
// False (ENOTEMPTY) as soon as anything else is found.
bool RemoveEmptyFoldersAt(int Dir, const QByteArray &Name) {
  const int fd = ::openat(Dir, Name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  bool empty = true;
  while (const dirent *de = ::readdir(dir)) {
    const QByteArray name(de->d_name);
    if (name == "." || name == "..")
      continue;
    if (!RemoveEmptyFoldersAt(::dirfd(dir), name)) {
      empty = false;
      break;
    }
  }
  ::closedir(dir);
  if (!empty) {
    errno = ENOTEMPTY;
    return false;
  }
  return ::unlinkat(Dir, Name.constData(), AT_REMOVEDIR) == 0;
}

} // namespace

bool TGenFunctions::RestoreRotatedRizeroFolders(const TRetiredRizeroFolder &Retired,
                                                quint8 Count) {
  if (Retired.IsEmpty() || !Retired.Base || Count == 0)
    return false;
  const int dir = Retired.Base->Fd();
  // The folder the rotation answered holds at most the folders made on the
  // way to versions that failed.
  struct stat st {};
  if (::fstatat(dir, RizeroName(Count).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      !RemoveEmptyFoldersAt(dir, RizeroName(Count)))
    return false;
  return MoveRotationBack(dir, Count, Retired.Name);
}

QString TGenFunctions::RotateRizeroFolders(const TRunFolders &Folders, const QString &Base,
                                           quint8 Count, bool CreateFolder,
                                           TRetiredRizeroFolder *Retired,
                                           TRotationFailure *Failure) {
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
  RemoveLeftoverRetiredFolders(dir);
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
  const platform::FileIdentity oldest{static_cast<quint64>(st.st_dev),
                                      static_cast<quint64>(st.st_ino)};
  QByteArray retired;
  if (Retired) {
    retired = StringToRawName(RetiredRizeroPrefix +
                              QString::number(QDateTime::currentMSecsSinceEpoch(), 36) +
                              QLatin1Char('-') + QString::number(::getpid()) + kRizeroSuffix);
    if (!platform::RenameAtNoReplace(dir, nameOf(1), dir, retired))
      return fail(pathOf(nameOf(1)), errno);
  } else if (!platform::RemoveTreeAt(dir, nameOf(1), oldest)) {
    return fail(pathOf(nameOf(1)), platform::LastError());
  }
  // A failed move would leave an older version in the folder the run writes
  // to next; the rotation then fails rather than overwrite kept versions
  // (nothing is ever moved over another folder), and what it moved goes
  // back where it was, so the kept versions stay as they were.
  const auto undo = [&](int Moved) { MoveRotationBack(dir, Moved, retired); };
  for (int c = 2; c <= Count; ++c) {
    if (!platform::RenameAtNoReplace(dir, nameOf(c), dir, nameOf(c - 1))) {
      const int code = errno;
      undo(c - 1);
      return fail(pathOf(nameOf(c)), code);
    }
  }
  if (look(nameOf(Count), st)) {
    undo(Count);
    return fail(pathOf(nameOf(Count)), EEXIST);
  }
  const QString result = use(nameOf(Count));
  if (result.isEmpty()) {
    undo(Count);
    return result;
  }
  if (Retired) {
    Retired->Base = folder.Folder;
    Retired->BasePath = base;
    Retired->Name = retired;
    Retired->Identity = oldest;
  }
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
