// Last folder names, attribute and time transfer to copies, and the two
// empty-folder walks. Walks never follow a symlink to a
// folder, so a link cycle cannot trap them and a link never makes a folder
// look empty or full.
#include "engine/gen_functions.h"

#include "engine/copy_paths.h"
#include "engine/run_records.h"
#include "platform/raw_names.h"
// by path: whether a folder of the walks for empty folders is a volume's own
#include "shared/by_path.h"
#include "shared/copy_mode_facts.h"
#include "shared/paths_utils.h"

#include <QDateTime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

// by path: the empty folders below a root are listed by path;
// the run removes each through the folders it holds
namespace fs = std::filesystem;

namespace {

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
    // by path: the folders a volume keeps for itself are no data of a run
    if (platform::IsVolumeOwnFolder(QByteArray(Folder.c_str()), entry.path().filename().c_str()))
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
