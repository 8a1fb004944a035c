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
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/trash.h"
#include "shared/clock.h"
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

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_set>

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

std::mutex gPreparedMutex;
std::unordered_set<QString> gPreparedFolders;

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

int TCopyProcessUtilsCore::GetLoopSleep(const TProfileData &Profile) {
  switch (Profile.ProfilePriority) {
  case 0:
    return 5;
  case 2:
    return 0;
  default:
    return 1;
  }
}

void TCopyProcessUtilsCore::ResetPreparedFolders() {
  const std::lock_guard<std::mutex> lock(gPreparedMutex);
  gPreparedFolders.clear();
}

bool TCopyProcessUtilsCore::PrepareDestinationFolder(const QString &Folder) {
  const QString folder = WithoutSlash(RemoveLongPathPrefix(Folder));
  {
    const std::lock_guard<std::mutex> lock(gPreparedMutex);
    if (gPreparedFolders.count(folder))
      return true;
  }
  const QByteArray raw = StringToRawName(folder);
  if (!MakePath(raw))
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
  try {
    return FilesEqualByContent(RemoveLongPathPrefix(Source), RemoveLongPathPrefix(Dest));
  } catch (...) {
    return false;
  }
}

bool CopyFileWithProgress(const TProfileData &Profile, const QString &Source, const QString &Dest,
                          qint64 Size, bool Unbuffered, TFileEntry_CopyProcess &Entry,
                          bool KeepReadOnlyTarget) {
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
  const bool useSnapshot =
      Profile.VolumeShadowCopyEnabled() && !v.bVolumeShadowCopyDisabledTemporary.load() &&
      Profile.CopyMode != TCopyModes::_Move && Profile.CopyMode != TCopyModes::_ExactMove &&
      Profile.CopyMode != TCopyModes::_Synchronise && TVolumeShadowCopyUtils::IsUsable() &&
      !TVolumeShadowCopyUtils::SnapshotPathOf(Source).isEmpty();
  if (useSnapshot)
    return TVolumeShadowCopyUtils::CopyFileFromSnapshot(RemoveLongPathPrefix(Source),
                                                        RemoveLongPathPrefix(Dest), options);
  return platform::CopyFileTo(Raw(Source), Raw(Dest), options);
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
      if (!sourceExists)
        return crSourceGone;
      if (!platform::MoveToTrash(Raw(dest))) {
        ErrorLine(Profile, GeneralStrings()->FileNotMoved, dest);
        return crNotCopied;
      }
      TLogsStatistics::AddToCounter(&Profile, TIniStatistic::deleted, 1);
      TLogsStatistics::AddToCounter(&Profile, TIniStatistic::deletedsize, destStat.st_size);
    }
  }

  bool copied = false;
  if (!sourceExists) {
    platform::SetLastError(ENOENT);
    return crSourceGone;
  }
  if (destIsFolderEntry || sourceIsFolder) {
    if (!MakePath(Raw(WithoutSlash(dest))))
      return crNotCopied;
    return crNotCopied;
  }
  if (!TCopyProcessUtilsCore::PrepareDestinationFolder(FolderOf(dest)))
    return crNotCopied;
  if (LargeFilePath && (Action == pfaCopy || Action == pfaMove) && Size >= kLargeFileSize &&
      CopyCoreHooks().LargeFileStarted)
    CopyCoreHooks().LargeFileStarted(start);
  copied = CopyFileWithProgress(Profile, source, dest, Size,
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
        (Profile.CopyMode == TCopyModes::_SimpleCopy ||
         Profile.CopyMode == TCopyModes::_ExactCopy ||
         Profile.CopyMode == TCopyModes::_Mirroring) &&
        Exists(source))
      ResetArchiveBit(Raw(source));
    // A move keeps the source's times and mode exactly (the copy carries
    // them to the nanosecond) when the profile keeps attributes.
    if (resetsAttributes)
      ResetDestinationAttributes(dest, start);
    CopyProcessVars().iCopyCnt.fetch_add(1);
  }
  return crCopied;
}
