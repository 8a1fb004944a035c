// Backup-folder rotation, last folder names, attribute and time transfer to
// copies, and the two empty-folder walks. Walks never follow a symlink to a
// folder, so a link cycle cannot trap them and a link never makes a folder
// look empty or full.
#include "engine/gen_functions.h"

#include "engine/run_records.h"
#include "shared/copy_mode_facts.h"
#include "shared/directories_utils.h"
#include "shared/file_errors.h"
#include "shared/long_path.h"
#include "shared/paths_utils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

const QString kRizeroSuffix = QStringLiteral(". Rizero");

QByteArray Native(const QString &Path) {
  return QFile::encodeName(RemoveLongPathPrefix(Path));
}

fs::path FsPath(const QString &Path) {
  return fs::path(Native(Path).toStdString());
}

QString FromFs(const fs::path &Path) {
  return QFile::decodeName(QByteArray::fromStdString(Path.native()));
}

bool IsRealFolder(const fs::directory_entry &Entry) {
  std::error_code ec;
  return Entry.is_directory(ec) && !Entry.is_symlink(ec);
}

// Bytes of the files below Folder (links not followed); -1 when a part of
// the tree cannot be read.
qint64 TreeSize(const fs::path &Folder) {
  std::error_code ec;
  fs::directory_iterator it(Folder, ec);
  if (ec)
    return -1;
  qint64 total = 0;
  for (const fs::directory_entry &entry : it) {
    if (IsRealFolder(entry)) {
      const qint64 sub = TreeSize(entry.path());
      if (sub < 0)
        return -1;
      total += sub;
    } else if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) {
      const auto size = entry.file_size(ec);
      if (ec)
        return -1;
      total += static_cast<qint64>(size);
    }
  }
  return total;
}

bool FolderHasNoEntry(const fs::path &Folder) {
  std::error_code ec;
  fs::directory_iterator it(Folder, ec);
  return !ec && it == fs::directory_iterator();
}

// Visits every folder below Folder, parents before their children; a folder
// for which Listed answers true is put in front of List (deepest-first
// order: each folder then stands behind every listed folder below it) or
// appended (walk order).
void WalkFolders(const fs::path &Folder, QStringList &List, bool Prepend,
                 const std::function<bool(const fs::path &)> &Listed) {
  std::error_code ec;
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

// Source and copy of an attribute transfer as they are now. Outside the move
// modes a transfer acts only when both exist.
struct TTransferSides {
  TTransferSides(const QString &Source, const QString &Dest) : Dest(Native(Dest)) {
    SourceExists = ::stat(Native(Source).constData(), &SourceStat) == 0;
    // A link where the folder should be leads out of the destination: its
    // target's times and mode are not the run's to set.
    DestExists = ::lstat(this->Dest.constData(), &DestStat) == 0 && !S_ISLNK(DestStat.st_mode);
  }
  bool Applies(TCopyModes Mode) const { return IsMoveMode(Mode) || (SourceExists && DestExists); }
  QByteArray Dest;
  struct stat SourceStat {};
  struct stat DestStat {};
  bool SourceExists = false;
  bool DestExists = false;
};

// The mode bits the attribute set stands for: read-only clears every write
// bit, otherwise the owner may write.
mode_t ModeFromAttributes(mode_t Current, int Attributes) {
  if (Attributes & faReadOnly)
    return Current & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  return Current | S_IWUSR;
}

} // namespace

const QString TGenFunctions::RetiredRizeroPrefix = QStringLiteral(".retired-");

QString TGenFunctions::RotateRizeroFolders(const QString &Base, quint8 Count, bool CreateFolder,
                                           QString *RetiredOldest) {
  if (RetiredOldest)
    RetiredOldest->clear();
  // Without versions to keep there is nothing to rotate, and the oldest
  // version must not be deleted for nothing.
  if (Count == 0)
    return QString();
  const QString base = WithTrailingSlash(Base);
  auto folderOf = [&](int n) { return base + QString::number(n) + kRizeroSuffix; };
  auto create = [&](const QString &Path) {
    if (CreateFolder)
      QDir().mkpath(Path);
    return Path;
  };

  for (int n = 1; n <= Count; ++n)
    if (!TDirectoriesUtils::IsDirectory(folderOf(n)))
      return create(folderOf(n));

  if (RetiredOldest) {
    const QString retired = base + RetiredRizeroPrefix +
                            QString::number(QDateTime::currentMSecsSinceEpoch(), 36) +
                            QLatin1Char('-') + QString::number(::getpid()) + kRizeroSuffix;
    if (::rename(Native(folderOf(1)).constData(), Native(retired).constData()) != 0)
      return QString();
    *RetiredOldest = retired;
  } else if (!DeleteFolder(folderOf(1), false) || TDirectoriesUtils::IsDirectory(folderOf(1))) {
    return QString();
  }
  // A failed move would leave an older version in the folder the run writes
  // to next; the rotation then fails rather than overwrite kept versions.
  for (int c = 2; c <= Count; ++c)
    if (::rename(Native(folderOf(c)).constData(), Native(folderOf(c - 1)).constData()) != 0)
      return QString();
  if (TDirectoriesUtils::IsDirectory(folderOf(Count)))
    return QString();
  return create(folderOf(Count));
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

void TGenFunctions::TransferFileAttributes(const QString &Source, const QString &Dest,
                                           TCopyModes CopyMode, int Attributes, TDateTime Creation,
                                           TDateTime LastAccess, TDateTime LastWrite) {
  Q_UNUSED(Creation); // a birth time cannot be set on Linux
  const TTransferSides sides(Source, Dest);
  if (!sides.Applies(CopyMode))
    return;

  if (LastAccess != -1.0 || LastWrite != -1.0) {
    if (!sides.DestExists)
      throw EFOpenError(QStringLiteral("File not found: %1").arg(Dest));
    timespec times[2];
    times[0] = LastAccess != -1.0 ? ToTimespec(LastAccess) : timespec{0, UTIME_OMIT};
    times[1] = LastWrite != -1.0 ? ToTimespec(LastWrite) : timespec{0, UTIME_OMIT};
    if (::utimensat(AT_FDCWD, sides.Dest.constData(), times, 0) != 0)
      throw EFileError(QStringLiteral("Cannot set the times of %1").arg(Dest));
  }

  if (!sides.DestExists)
    throw EFOpenError(QStringLiteral("File not found: %1").arg(Dest));
  const mode_t mode =
      Attributes == -1
          ? (sides.SourceExists ? sides.SourceStat.st_mode & 07777 : sides.DestStat.st_mode & 07777)
          : ModeFromAttributes(sides.DestStat.st_mode & 07777, Attributes);
  if (::chmod(sides.Dest.constData(), mode) != 0)
    throw EFileError(QStringLiteral("Cannot set the attributes of %1").arg(Dest));
}

void TGenFunctions::TransferDirectoryAttributesAt(const QString &Source, int DestFd,
                                                  TCopyModes CopyMode, int Attributes,
                                                  TDateTime Creation, TDateTime LastAccess,
                                                  TDateTime LastWrite) {
  struct stat source {};
  struct stat dest {};
  const bool sourceExists = ::stat(Native(Source).constData(), &source) == 0;
  if (::fstat(DestFd, &dest) != 0 || !S_ISDIR(dest.st_mode))
    return;
  if (!IsMoveMode(CopyMode) && !sourceExists)
    return;
  timespec times[2];
  if (Creation != -1.0 && LastAccess != -1.0 && LastWrite != -1.0) {
    times[0] = ToTimespec(LastAccess);
    times[1] = ToTimespec(LastWrite);
  } else if (sourceExists) {
    times[0] = source.st_atim;
    times[1] = source.st_mtim;
  } else {
    return;
  }
  if (::futimens(DestFd, times) != 0)
    return;
  mode_t mode = dest.st_mode & 07777;
  if ((Attributes & 0xFFFF) == 0) {
    if (!sourceExists)
      return;
    mode = source.st_mode & 07777;
  } else {
    mode = ModeFromAttributes(mode, Attributes);
  }
  ::fchmod(DestFd, mode);
}

void TGenFunctions::ListEmptyDirectoriesDeepestFirst(const QString &Folder, QStringList &List) {
  WalkFolders(FsPath(Folder), List, true, [](const fs::path &Path) { return TreeSize(Path) == 0; });
}

void TGenFunctions::ListEmptyDirectories(const QString &Folder, QStringList &List) {
  WalkFolders(FsPath(Folder), List, false, FolderHasNoEntry);
}
