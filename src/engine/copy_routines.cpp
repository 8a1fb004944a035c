// The copy routine and its helpers work on the raw bytes of each path (names
// need not be UTF-8), through the platform's one copy routine: data lands
// under a temporary name and replaces the target by a rename, so a failure,
// a stop or a crash leaves the old destination file or none, never a
// truncated one under the final name.
#include "engine/copy_routines.h"

#include "engine/archive_bit.h"
#include "engine/copy_paths.h"
#include "engine/copy_process_vars.h"
#include "engine/file_compare.h"
#include "engine/file_names.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/statistics.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/trash.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_time_value.h"
#include "shared/long_path.h"
#include "shared/main_flags.h"
#include "shared/vss_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QDateTime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using namespace CopyPaths;

bool LStat(const QString &Path, struct stat &St) {
  return ::lstat(Raw(Path).constData(), &St) == 0;
}

bool Exists(const QString &Path) {
  struct stat st {};
  return LStat(Path, st);
}

// Creates Folder and every missing parent (mode 0777 less the umask).
bool MakePath(const QByteArray &Folder) {
  if (Folder.isEmpty())
    return true;
  struct stat st {};
  if (::stat(Folder.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return true;
    errno = ENOTDIR;
    platform::SetLastErrorFromErrno();
    return false;
  }
  const int slash = Folder.lastIndexOf('/');
  if (slash > 0 && !MakePath(Folder.left(slash)))
    return false;
  if (::mkdir(Folder.constData(), 0777) != 0 && errno != EEXIST) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  return true;
}

// A root the run writes below, and the root of the other side whose folders
// give the times and modes of its folders (empty for the version folder).
struct TWriteRoot {
  QByteArray Root;
  QByteArray Counterpart;
};

// A folder's times and mode as they were before the run wrote into it.
struct TFolderTimes {
  struct timespec Times[2];
  mode_t Mode = 0;
};

std::mutex gPreparedMutex;
std::unordered_set<QString> gPreparedFolders;
std::vector<TWriteRoot> gWriteRoots;
// Guarded by gPreparedMutex: the folders the run wrote into, with the times
// and mode of their counterpart on the other side.
std::unordered_map<QByteArray, TFolderTimes> gFolderTimes;

// The root Folder lies below (the longest one); Root empty when none.
TWriteRoot WriteRootOf(const QByteArray &Folder) {
  TWriteRoot best;
  const std::lock_guard<std::mutex> lock(gPreparedMutex);
  for (const TWriteRoot &root : gWriteRoots) {
    const bool below = Folder.size() > root.Root.size() && Folder.startsWith(root.Root) &&
                       (root.Root.endsWith('/') || Folder.at(root.Root.size()) == '/');
    if (below && root.Root.size() > best.Root.size())
      best = root;
  }
  return best;
}

// Remembers, once per run, the times and mode of the counterpart of Folder
// (a folder below Root). Taken before the run changes either side: moving a
// file out of a source folder or writing one into a destination folder
// changes that folder's times.
void RememberCounterpart(const TWriteRoot &Root, const QByteArray &Folder) {
  if (Root.Counterpart.isEmpty())
    return;
  {
    const std::lock_guard<std::mutex> lock(gPreparedMutex);
    if (gFolderTimes.count(Folder))
      return;
  }
  const QByteArray counterpart = Root.Counterpart + Folder.mid(Root.Root.size());
  struct stat st {};
  if (::lstat(counterpart.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    return;
  TFolderTimes times;
  times.Times[0] = st.st_atim;
  times.Times[1] = st.st_mtim;
  times.Mode = st.st_mode & 07777;
  const std::lock_guard<std::mutex> lock(gPreparedMutex);
  gFolderTimes.emplace(Folder, times);
}

// Creates the folders of Folder below Root, each checked without following
// links: a symbolic link on the way fails with ELOOP, anything else that is
// no folder with ENOTDIR.
bool MakePathBelow(const TWriteRoot &WriteRoot, const QByteArray &Folder) {
  const QByteArray &Root = WriteRoot.Root;
  if (!MakePath(Root))
    return false;
  qsizetype at = Root.endsWith('/') ? Root.size() : Root.size() + 1;
  while (at <= Folder.size()) {
    qsizetype next = Folder.indexOf('/', at);
    if (next < 0)
      next = Folder.size();
    if (next > at) {
      const QByteArray path = Folder.left(next);
      struct stat st {};
      if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT || (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST)) {
          platform::SetLastErrorFromErrno();
          return false;
        }
        if (::lstat(path.constData(), &st) != 0) {
          platform::SetLastErrorFromErrno();
          return false;
        }
      }
      if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
        platform::SetLastError(S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR);
        return false;
      }
      RememberCounterpart(WriteRoot, path);
    }
    at = next + 1;
  }
  return true;
}

bool RemoveIfEmptyFolder(const QString &Path, bool ToRecycleBin) {
  const QByteArray raw = Raw(WithoutSlash(Path));
  struct stat st {};
  if (::lstat(raw.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    platform::SetLastError(::lstat(raw.constData(), &st) != 0 ? ENOENT : ENOTDIR);
    return false;
  }
  if (ToRecycleBin) {
    if (!FolderIsEmpty(raw)) {
      platform::SetLastError(ENOTEMPTY);
      return false;
    }
    return platform::MoveToTrash(raw);
  }
  if (::rmdir(raw.constData()) != 0) {
    platform::SetLastError(errno == EEXIST ? ENOTEMPTY : errno);
    return false;
  }
  return true;
}

// "Normal" attributes and the copy's start time on a finished copy (the
// profile keeps no attributes, or the file was moved).
void ResetDestinationAttributes(const QString &Dest, TDateTime Start) {
  const QByteArray raw = Raw(Dest);
  struct stat st {};
  if (::lstat(raw.constData(), &st) != 0)
    return;
  if (!S_ISLNK(st.st_mode))
    ::chmod(raw.constData(), (st.st_mode & 07777) | S_IWUSR);
  const qint64 ms = DateTimeValue::ToQDateTime(Start).toMSecsSinceEpoch();
  timespec times[2];
  times[0].tv_sec = static_cast<time_t>(ms / 1000);
  times[0].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  times[1] = times[0];
  ::utimensat(AT_FDCWD, raw.constData(), times, AT_SYMLINK_NOFOLLOW);
}

bool IsBusyError(int Code) {
  return Code == ETXTBSY || Code == EBUSY;
}

} // namespace

namespace CopyPaths {

QByteArray Raw(const QString &Path) {
  return StringToRawName(RemoveLongPathPrefix(Path));
}

QString WithoutSlash(QString Path) {
  while (Path.size() > 1 && Path.endsWith(QLatin1Char('/')))
    Path.chop(1);
  return Path;
}

QString WithSlash(const QString &Path) {
  return Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/');
}

QString FolderOf(const QString &Path) {
  const QString path = WithoutSlash(Path);
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

bool FolderIsEmpty(const QByteArray &Path) {
  DIR *dir = ::opendir(Path.constData());
  if (!dir) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  bool empty = true;
  while (const dirent *de = ::readdir(dir)) {
    if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  ::closedir(dir);
  return empty;
}

bool ActionLinesLogged() {
  return GeneralOptions.FLogType == elLogEverything && !IsStopRequested();
}

void ActionLine(const QString &Title, const QString &Path) {
  if (!ActionLinesLogged())
    return;
  TLogFunctions::AddProfileLogLine(TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkAction, &RunLogLines());
}

void AdviceLine(const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::AdviceTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkAdvice, &RunLogLines());
}

void ErrorLine(const TProfileData &Profile, const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::ErrorTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkError, &RunLogLines());
  TLogsStatistics::AddToCounter(&Profile, TIniStatistic::errors, 1);
}

} // namespace CopyPaths

TCopyCoreHooks &CopyCoreHooks() {
  static TCopyCoreHooks hooks;
  return hooks;
}

void TCopyProcessUtilsCore::SetCurrentItemGlobal(TFileEntry_CopyProcess *Entry) {
  CopyProcessVars().SetCurrentItemGlobal(Entry);
}

void TCopyProcessUtilsCore::SetCurrentItem(const TProcessFileList &List, int Index,
                                           bool PostToTimer) {
  TCopyProcessVars &v = CopyProcessVars();
  if (v.ProgressInPercent() > 99)
    return;
  if (Index >= 0 && Index < List.Count())
    SetCurrentItemGlobal(List.Items(Index));
  if (PostToTimer && !v.bIsCompressMode.load() && CopyCoreHooks().CurrentItemChanged)
    CopyCoreHooks().CurrentItemChanged();
}

bool TCopyProcessUtilsCore::DeleteFileCounted(const QString &Path, bool ToRecycleBin) {
  const QByteArray raw = Raw(Path);
  struct stat st {};
  bool ok = false;
  if (::lstat(raw.constData(), &st) != 0) {
    platform::SetLastErrorFromErrno();
  } else if (S_ISDIR(st.st_mode)) {
    ok = RemoveIfEmptyFolder(Path, ToRecycleBin);
  } else if (ToRecycleBin) {
    ok = platform::MoveToTrash(raw);
  } else {
    ok = ::unlink(raw.constData()) == 0;
    if (!ok)
      platform::SetLastErrorFromErrno();
  }
  if (ok)
    CopyProcessVars().iCopyCnt.fetch_add(1);
  return ok;
}

bool TCopyProcessUtilsCore::DeleteFolderCounted(const QString &Path, bool ToRecycleBin) {
  const bool ok = RemoveIfEmptyFolder(Path, ToRecycleBin);
  if (ok)
    CopyProcessVars().iCopyCnt.fetch_add(1);
  return ok;
}

void TCopyProcessUtilsCore::ResetPreparedFolders(const QString &Destination, const QString &Source,
                                                 const QString &VersionRoot) {
  const auto raw = [](const QString &Path) {
    return Path.trimmed().isEmpty() ? QByteArray()
                                    : StringToRawName(WithoutSlash(RemoveLongPathPrefix(Path)));
  };
  const std::lock_guard<std::mutex> lock(gPreparedMutex);
  gPreparedFolders.clear();
  gFolderTimes.clear();
  gWriteRoots.clear();
  const QByteArray destination = raw(Destination);
  const QByteArray source = raw(Source);
  if (!destination.isEmpty())
    gWriteRoots.push_back({destination, source});
  if (!source.isEmpty())
    gWriteRoots.push_back({source, destination});
  if (!raw(VersionRoot).isEmpty())
    gWriteRoots.push_back({raw(VersionRoot), QByteArray()});
}

void TCopyProcessUtilsCore::FolderChanged(const QString &Folder) {
  const QByteArray raw = StringToRawName(WithoutSlash(RemoveLongPathPrefix(Folder)));
  const TWriteRoot root = WriteRootOf(raw);
  if (!root.Root.isEmpty())
    RememberCounterpart(root, raw);
}

void TCopyProcessUtilsCore::RestoreFolderTimes() {
  std::vector<std::pair<QByteArray, TFolderTimes>> folders;
  {
    const std::lock_guard<std::mutex> lock(gPreparedMutex);
    folders.assign(gFolderTimes.begin(), gFolderTimes.end());
  }
  // Deepest first; setting a folder's times changes nothing of its parent.
  std::sort(folders.begin(), folders.end(),
            [](const auto &A, const auto &B) { return A.first.size() > B.first.size(); });
  for (const auto &[folder, times] : folders) {
    struct stat st {};
    if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
      continue;
    if ((st.st_mode & 07777) != times.Mode)
      ::chmod(folder.constData(), times.Mode);
    ::utimensat(AT_FDCWD, folder.constData(), times.Times, AT_SYMLINK_NOFOLLOW);
  }
}

bool TCopyProcessUtilsCore::PrepareDestinationFolder(const QString &Folder) {
  const QString folder = WithoutSlash(RemoveLongPathPrefix(Folder));
  {
    const std::lock_guard<std::mutex> lock(gPreparedMutex);
    if (gPreparedFolders.count(folder))
      return true;
  }
  const QByteArray raw = StringToRawName(folder);
  const TWriteRoot root = WriteRootOf(raw);
  if (!(root.Root.isEmpty() ? MakePath(raw) : MakePathBelow(root, raw)))
    return false;
  platform::RemoveStaleCopyTempFiles(raw);
  const std::lock_guard<std::mutex> lock(gPreparedMutex);
  gPreparedFolders.insert(folder);
  return true;
}

bool IsReadOnlyDestination(const QString &Path) {
  struct stat st {};
  return LStat(Path, st) && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool CompareFilesAfterCopy(const QString &Source, const QString &Dest) {
  struct stat st {};
  if (!LStat(Source, st))
    return false;
  if (S_ISLNK(st.st_mode)) {
    const auto linkText = [](const QByteArray &Path, QByteArray &Text) {
      Text.resize(PATH_MAX);
      const ssize_t n = ::readlink(Path.constData(), Text.data(), size_t(Text.size()));
      if (n < 0)
        return false;
      Text.resize(n);
      return true;
    };
    QByteArray source, dest;
    return linkText(Raw(Source), source) && linkText(Raw(Dest), dest) && source == dest;
  }
  try {
    return FilesEqualByContent(RemoveLongPathPrefix(Source), RemoveLongPathPrefix(Dest));
  } catch (...) {
    return false;
  }
}

QString CopyReadPath(const QString &Source) {
  // The run opens a snapshot only for a profile that copies from one and
  // whose mode allows it; without one there is no snapshot path.
  const QString snapshot = TVolumeShadowCopyUtils::SnapshotPathOf(RemoveLongPathPrefix(Source));
  return snapshot.isEmpty() ? Source : snapshot;
}

bool CopyFileWithProgress(const QString &Source, const QString &Dest, qint64 Size, bool Unbuffered,
                          TFileEntry_CopyProcess &Entry, bool KeepReadOnlyTarget) {
  Q_UNUSED(Size);
  TCopyProcessVars &v = CopyProcessVars();
  Entry.BytesCopiedTmp = 0;
  // The run's stop (or a cancel of the whole queue) ends the copy at its next
  // chunk; the pause parks this worker inside the copy.
  std::atomic<bool> stop{IsStopRequested()};
  platform::CopyOptions options;
  options.StopFlag = &stop;
  options.Unbuffered = Unbuffered;
  options.KeepReadOnlyTarget = KeepReadOnlyTarget;
  options.Progress = [&](qint64, qint64 Copied) {
    // A pause parks this worker here (on the run's condition variable).
    if (RunHelpers::CheckStopRequest()) {
      stop.store(true);
      return;
    }
    const qint64 delta = Copied - Entry.BytesCopiedTmp;
    if (delta > 0) {
      v.iBytesCopied.fetch_add(delta);
      Entry.BytesCopiedTmp = Copied;
    }
  };
  // The snapshot's path keeps the name's raw bytes: a name that is not UTF-8
  // reads from its own file there too.
  if (platform::CopyFileTo(Raw(CopyReadPath(Source)), Raw(Dest), options))
    return true;
  // A failed copy moved nothing: the bytes it had counted leave the total
  // (the summary's speed counts only what arrived).
  if (Entry.BytesCopiedTmp > 0)
    v.iBytesCopied.fetch_sub(Entry.BytesCopiedTmp);
  Entry.BytesCopiedTmp = 0;
  return false;
}

int copyFileOrDirectory(const TProfileData &Profile, TFileEntry_CopyProcess &SourceEntry,
                        TFileEntry_CopyProcess &DestEntry, bool DeleteSource, bool KeepAttributes,
                        bool LargeFilePath, qint64 Size, TProcessFileAction Action) {
  const QString source = SourceEntry.sSourceDirItem;
  const QString dest = DestEntry.sDestDirItem;
  const bool destIsFolderEntry = DestEntry.aDataType == dtDirectory;
  // A write-protected destination file is decided from its mode bits at the
  // time of the copy (a plan made without a preview does not know it, and
  // root may write anything). A plain file copy learns it when it is about
  // to replace the file, or after a failure, which spares a look at a
  // destination that mostly does not exist; every other form looks first.
  const bool plainCopy =
      !DeleteSource && !destIsFolderEntry && SourceEntry.aDataType != dtDirectory;
  if (!plainCopy && IsReadOnlyDestination(dest))
    return crReadOnlyDest;
  if (ProgramExiting.load() || IsStopRequested())
    return plainCopy && IsReadOnlyDestination(dest) ? crReadOnlyDest : crNotCopied;
  // The wall clock is read only where the start time is used (it costs a
  // look at the time zone on every call).
  const bool resetsAttributes = !KeepAttributes || (DeleteSource && !Profile.CopyFileAttributes);
  const TDateTime start = resetsAttributes || Size >= kLargeFileSize ? Clock::Now() : 0;

  // A plain file copy learns a missing source from the copy itself; moves
  // and folders look first.
  bool sourceExists = true;
  bool sourceIsFolder = SourceEntry.aDataType == dtDirectory;
  if (DeleteSource || destIsFolderEntry || sourceIsFolder) {
    struct stat sourceStat {};
    sourceExists = LStat(source, sourceStat);
    sourceIsFolder = sourceExists && S_ISDIR(sourceStat.st_mode);
  }

  if (!sourceExists) {
    platform::SetLastError(ENOENT);
    return crSourceGone;
  }
  if (destIsFolderEntry || sourceIsFolder) {
    TCopyProcessUtilsCore::PrepareDestinationFolder(WithoutSlash(dest));
    return crNotCopied;
  }
  // The folder first: nothing of the destination is looked at, trashed or
  // written before its path is known to stay inside the tree.
  if (!TCopyProcessUtilsCore::PrepareDestinationFolder(FolderOf(dest))) {
    if (platform::LastError() == ELOOP) {
      platform::SetLastError(0);
      ErrorLine(Profile, ListingStrings()->LinkInDestinationPath, dest);
    }
    return crNotCopied;
  }

  if (DeleteSource && !destIsFolderEntry) {
    struct stat destStat {};
    if (LStat(dest, destStat)) {
      if (S_ISDIR(destStat.st_mode)) {
        // A folder where the moved file should go is the user's data: the
        // move is refused instead of deleting the folder.
        platform::SetLastError(EISDIR);
        ErrorLine(Profile, GeneralStrings()->FileNotMoved, dest);
        return crNotCopied;
      }
      if (!platform::MoveToTrash(Raw(dest))) {
        ErrorLine(Profile, GeneralStrings()->FileNotMoved, dest);
        return crNotCopied;
      }
      TLogsStatistics::AddToCounter(&Profile, TIniStatistic::deleted, 1);
      TLogsStatistics::AddToCounter(&Profile, TIniStatistic::deletedsize, destStat.st_size);
    }
  }

  bool copied = false;
  if (LargeFilePath && (Action == pfaCopy || Action == pfaMove) && Size >= kLargeFileSize &&
      CopyCoreHooks().LargeFileStarted)
    CopyCoreHooks().LargeFileStarted(start);
  copied = CopyFileWithProgress(source, dest, Size,
                                Profile.UseUnbufferedFileCopy || Profile.ParamUseUnbufferedFileCopy,
                                SourceEntry, plainCopy);
  if (!copied) {
    const int code = platform::LastError();
    if (code == platform::kErrorReadOnlyTarget || (plainCopy && IsReadOnlyDestination(dest)))
      return crReadOnlyDest;
    if (code == ENOENT && !Exists(source))
      return crSourceGone;
    if (IsBusyError(code)) {
      AdviceLine(GeneralStrings()->FileInUse, source);
      return crInUse;
    }
    platform::SetLastError(code);
    return crNotCopied;
  }

  if (DeleteSource) {
    // The source goes only once its copy is known good, and only to the
    // trash: a refused trash keeps it (the copy stays too).
    if (Profile.VerifyFileHashAfterCopying && !CompareFilesAfterCopy(source, dest)) {
      AdviceLine(GeneralStrings()->FileHashMismatch, dest);
      return crNotCopied;
    }
    if (!platform::MoveToTrash(Raw(source))) {
      ErrorLine(Profile, GeneralStrings()->FileNotMoved, source);
      return crNotCopied;
    }
  }

  if (Action != pfaDelete) {
    if (Profile.FileComparisonMode == fcArchiveBit && !DeleteSource && Profile.ResetArchiveBit &&
        !CopyModeFacts(Profile.CopyMode).Archive &&
        !CopyModeFacts(Profile.CopyMode).ChangesSource() && Exists(source))
      ResetArchiveBit(Raw(source));
    // A move keeps the source's times and mode exactly (the copy carries
    // them to the nanosecond) when the profile keeps attributes.
    if (resetsAttributes)
      ResetDestinationAttributes(dest, start);
    CopyProcessVars().iCopyCnt.fetch_add(1);
  }
  return crCopied;
}
