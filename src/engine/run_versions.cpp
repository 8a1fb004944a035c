// One run's versions: the rotation at its start, the versions kept before
// its work, the pruning and settling at its end.
#include "engine/run_versions.h"

#include "engine/copy_paths.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/gen_functions.h"
#include "engine/retired_folder_note.h"
#include "engine/rotation_settling.h"
#include "engine/run_folders.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/copy_mode_facts.h"
#include "shared/logs.h"
#include "shared/long_path.h"
#include "shared/paths_utils.h"
#include "store/profile_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

using namespace CopyPaths;

TRunVersions::TRunVersions(TRunSession &Session) : FSession(Session), FProfile(Session.Profile()) {}

TRunVersions::~TRunVersions() {
  FSession.KeepVersionNow = nullptr;
}

void TRunVersions::DebugLine(const QString &Suffix) const {
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE RUN] Profile ") + QLatin1Char('"') +
                            FProfile.ProfileName() + QLatin1Char('"') + Suffix);
}

void TRunVersions::Rotate() {
  FFolder.clear();
  FRotationFailed = false;
  FRetired = TRetiredRizeroFolder();
  FUnsettled.clear();
  FKeptItself.clear();
  FFolderRecordTried = false;
  FFolderRecorded = false;
  if (!FProfile.RizeroDirectoryEnabled || FProfile.RizeroCount() <= 0)
    return;
  const QString base =
      WithTrailingSlash(FProfile.RizeroDirectory() + FProfile.RizeroDirectoryTokens());
  FUnsettled = SettleOtherRotations(FSession, base);
  TRotationFailure failure;
  QString unsettled;
  QString unsettledText;
  bool recorded = false;
  int noteError = 0;
  std::shared_ptr<const int> held;
  const auto beforeRetire = [&](const TRetiredRizeroFolder &Retired) {
    // A rotation not yet settled is never rotated over: the oldest it kept
    // hidden would be given up for this run, and a record replaced. It is
    // this profile's while its record is there (its run start could not
    // settle it), another run's where a hidden oldest with its note is
    // still in the base (under way, or not to be settled now).
    if (const std::optional<TRecordedRotation> mine = RecordedProfileRotation(FProfile)) {
      unsettled = RawNameToString(mine->Base + mine->Name);
      unsettledText = ListingStrings()->RotationOverUnsettled;
      return false;
    }
    const auto others = RetiredFoldersIn(Retired.Base->Fd());
    if (!others.empty()) {
      const QByteArray &name = others.front().Name;
      unsettled = Retired.BasePath + RawNameToString(name);
      unsettledText = ListingStrings()->RotationOverUnsettled;
      for (const auto &[other, why] : FUnsettled)
        if (other == name)
          unsettledText = why;
      return false;
    }
    // The oldest carries its note before it gets its hidden name, and this
    // run holds it locked from now until it has settled the rotation.
    bool busy = false;
    held = HoldRetired(OpenFolderAt(Retired.Base->Fd(), RizeroName(1).constData()), busy);
    if (!held || busy || platform::IdentityOf(*held) != Retired.Identity) {
      noteError = busy ? EBUSY : errno != 0 ? errno : ESTALE;
      return false;
    }
    TRotationNote note;
    note.Profile = FProfile.GUID;
    note.ProfileName = FProfile.ProfileName();
    note.Base = platform::LastingIdentityOf(Retired.Base->Fd());
    note.Folder = platform::LastingIdentityOf(*held);
    note.Count = Retired.Count;
    note.Destination = RootOf(FProfile.DestinationDirectory());
    note.Source = RootOf(FProfile.SourceDirectory());
    note.DestinationFolder = RootIdentity(FSession, note.Destination);
    note.SourceFolder = RootIdentity(FSession, note.Source);
    // The record names the oldest's hidden name before it has it: a run
    // killed from here on leaves the next run what it needs to settle the
    // rotation.
    recorded = RecordProfileRotation(
        FProfile, {Raw(Retired.BasePath), note.Base, Retired.Name, note.Folder, Retired.Count});
    // Without its note (a full disk) only this profile's record can settle
    // it; the versions are kept all the same.
    if (!WriteNote(*held, note))
      ::unlinkat(*held, kRotationNoteName, 0);
    return true;
  };
  const QString folder = RotateRizeroFolders(FSession.Folders(), base,
                                             static_cast<quint8>(qMin(FProfile.RizeroCount(), 255)),
                                             false, &FRetired, &failure, beforeRetire);
  if (!FRetired.IsEmpty())
    FRetired.Lock = held;
  if (!folder.isEmpty()) {
    FFolder = WithTrailingSlash(folder);
    return;
  }
  // Versions were asked for and none can be kept: the run goes on without
  // replacing or deleting anything that needs one (see KeepVersions).
  FRotationFailed = true;
  // An oldest the failed rotation put back loses its note again.
  if (held && FRetired.IsEmpty())
    ::unlinkat(*held, kRotationNoteName, 0);
  if (!unsettled.isEmpty()) {
    platform::SetLastError(0);
    ErrorLine(FSession, unsettledText, unsettled);
    return;
  }
  if (noteError != 0) {
    failure.Code = noteError;
    failure.Folder = base + RawNameToString(RizeroName(1));
  }
  platform::SetLastError(failure.Code);
  ErrorLine(FSession, ListingStrings()->VersionRotationFailed,
            failure.Folder.isEmpty() ? base : failure.Folder);
  // What the rotation moved could not all be moved back: the oldest keeps
  // its hidden name, the user learns where it is, and the record stays for
  // a later run to settle.
  const TRetiredRizeroFolder retired = std::exchange(FRetired, TRetiredRizeroFolder());
  if (!retired.IsEmpty()) {
    platform::SetLastError(0);
    ErrorLine(FSession, ListingStrings()->RotationNotSettled,
              retired.BasePath + RawNameToString(retired.Name));
    return;
  }
  if (recorded)
    ForgetProfileRotation(FProfile);
}

bool TRunVersions::Keep(int Count) {
  if (FSession.StopRequested() || !FProfile.RizeroDirectoryEnabled ||
      (!FRotationFailed && FFolder.isEmpty()))
    return true;
  if (!FFolder.isEmpty())
    FFolder = AddLongPathPrefix(FFolder);
  if (FProfile.RizeroCount() < 1 || Count <= 0)
    return true;
  if (!FFolder.isEmpty()) {
    // A file found to need no version that changed before its copy gets one
    // then (see copyFileOrDirectory).
    const QString versionRoot = WithoutTrailingSlash(RemoveLongPathPrefix(FFolder));
    FSession.KeepVersionNow = [this, versionRoot](const TFileEntry_CopyProcess &Entry) {
      const QString d = WithoutTrailingSlash(RemoveLongPathPrefix(Entry.sDestDirItem()));
      return KeepFileVersion(Entry, d, versionRoot + d);
    };
  }
  return KeepVersions();
}

namespace {

// Keeps the file or link Path as Name in the folder open as VersionDir by a
// second name for it: the old file itself, which the copy's rename over it
// or the delete leaves as the version (neither ever writes into it). Only
// for one with no other name (a version must not change with a file
// elsewhere) on the version folder's file system; false, with nothing
// made, otherwise. Kept: the file kept.
bool LinkVersion(const TRunSession &Session, const QString &Path, int VersionDir,
                 const QByteArray &Name, struct stat &Kept) {
  const TRunPlace place = Session.Folders().PlaceOf(Raw(Path), false);
  if (!place.Ok() ||
      ::linkat(place.Dir(), place.Name.constData(), VersionDir, Name.constData(), 0) != 0)
    return false;
  // A file with another name (before, or made meanwhile), or neither a file
  // nor a link: a copy is kept instead.
  if (::fstatat(VersionDir, Name.constData(), &Kept, AT_SYMLINK_NOFOLLOW) == 0 &&
      (S_ISREG(Kept.st_mode) || S_ISLNK(Kept.st_mode)) && Kept.st_nlink == 2)
    return true;
  ::unlinkat(VersionDir, Name.constData(), 0);
  return false;
}

QByteArray LastName(const QString &Path) {
  return Raw(Path.mid(Path.lastIndexOf(QLatin1Char('/')) + 1));
}

} // namespace

void TRunVersions::RecordFolder() {
  const std::lock_guard<std::mutex> lock(FRecordLock);
  if (FFolderRecordTried || !FRetired.IsEmpty() || FFolder.isEmpty())
    return;
  FFolderRecordTried = true;
  const QString folder = WithoutTrailingSlash(RemoveLongPathPrefix(FFolder));
  const TRunPlace made = FSession.Folders().FolderAt(Raw(folder), true);
  const TRunPlace base = FSession.Folders().FolderAt(Raw(FolderOf(folder)), false);
  if (made.Ok() && base.Ok())
    FFolderRecorded = RecordProfileVersionFolder(
        FProfile,
        {Raw(WithTrailingSlash(FolderOf(folder))), platform::LastingIdentityOf(base.Dir()),
         LastName(folder), platform::LastingIdentityOf(made.Dir())});
}

bool TRunVersions::KeepFileVersion(const TFileEntry_CopyProcess &Entry, const QString &Path,
                                   const QString &VersionPath) {
  const auto texts = GeneralStrings();
  RecordFolder();
  const TRunPlace version = FSession.Folders().FolderAt(Raw(FolderOf(VersionPath)), true);
  if (!version.Ok()) {
    if (!ReportUnenterable(FSession, version))
      ErrorLine(FSession, texts->DirectoryNotCreated, FolderOf(VersionPath));
    return false;
  }
  struct stat itself {};
  bool kept = LinkVersion(FSession, Path, version.Dir(), LastName(VersionPath), itself);
  if (kept) {
    // A version counts as the copy it stands for.
    FSession.Progress().iCopyCnt.fetch_add(1);
    const std::lock_guard<std::mutex> lock(FKeptItselfLock);
    FKeptItself.insert({quint64(itself.st_dev), quint64(itself.st_ino)});
  } else {
    TFileEntry_CopyProcess work = Entry;
    work.SetSourceDirItem(Path);
    work.SetDestDirItem(VersionPath);
    work.aDataType = dtFile;
    work.ListedTargetSize = TFileEntry_CopyProcess::kListedTargetUnchecked;
    work.ComparedAtCopy = false;
    kept = copyFileOrDirectory(FSession, work, work, false, FProfile.CopyFileAttributes, false,
                               Entry.iFileSize, Entry.aFileAction) &
           crCopied;
  }
  if (!kept) {
    // The version the user asked for does not exist: the overwrite or
    // delete it should have protected is not done either.
    ErrorLine(FSession, texts->FileNotRizeroed, Path);
    return false;
  }
  ActionLine(FSession, texts->FileRizeroed, Path);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::filesbackuped, 1);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::backupedsize, Entry.iFileSize);
  return true;
}

bool TRunVersions::KeepVersions() {
  const auto texts = GeneralStrings();
  TProcessFileList *const aFileList = FSession.FileList.get();
  const bool compress = IsCompressMode(FProfile.CopyMode);
  DebugLine(QStringLiteral(": started backing up files to be deleted"));
  const bool rotated = !FRotationFailed;
  const QString versionRoot = WithoutTrailingSlash(RemoveLongPathPrefix(FFolder));
  bool cancelled = false;
  for (int i = 0; i < aFileList->Count(); ++i) {
    if (RunHelpers::CheckStopRequest(FSession)) {
      cancelled = true;
      break;
    }
    TFileEntry_CopyProcess *entry = aFileList->Items(i);
    try {
      FSession.Progress().SetCurrentItemGlobal(entry);
      const QString d = WithoutTrailingSlash(RemoveLongPathPrefix(entry->sDestDirItem()));
      const QString versionPath = versionRoot + d;
      if (entry->aFileAction == pfaMove ||
          (entry->aFileAction == pfaCopy && entry->DestinationReplaced))
        continue;
      // A file rewritten with the same bytes needs no version: where the
      // listing saw one of the source's size, the copy compares the two,
      // reading each once, and keeps the version of one that differs in the
      // moment before it takes its name.
      if (rotated && !compress && entry->aFileAction == pfaCopy && entry->aDataType == dtFile &&
          entry->TargetSameSize) {
        entry->ComparedAtCopy = true;
        continue;
      }
      const TRunPlace place = FSession.Folders().PlaceOf(Raw(d), false);
      if (!place.Ok() && place.Pin.Failure != platform::PinFailure::Missing) {
        // The folder is not the one the plan saw: neither kept nor touched.
        if (ReportUnenterable(FSession, place))
          entry->IgnoreFileInLoop = true;
        continue;
      }
      struct stat st {};
      const bool destExists = place.Ok() && ::fstatat(place.Dir(), place.Name.constData(), &st,
                                                      AT_SYMLINK_NOFOLLOW) == 0;
      if (entry->aFileAction == pfaCopy && (compress || !destExists || S_ISDIR(st.st_mode)))
        continue;
      if (entry->aFileAction == pfaDelete && !destExists)
        continue;
      const bool folder = entry->aDataType == dtDirectory || S_ISDIR(st.st_mode);
      if (!rotated) {
        // No version folder for this run: what should have been kept is
        // neither replaced nor deleted, as after a failed version copy.
        platform::SetLastError(0);
        ErrorLine(FSession, folder ? texts->DirectoryNotRizeroed : texts->FileNotRizeroed, d);
        entry->IgnoreFileInLoop = true;
        continue;
      }
      if (!folder) {
        if (!KeepFileVersion(*entry, d, versionPath))
          entry->IgnoreFileInLoop = true;
        continue;
      }
      RecordFolder();
      const TRunPlace version = FSession.Folders().FolderAt(Raw(versionPath), true);
      if (!version.Ok()) {
        if (!ReportUnenterable(FSession, version))
          ErrorLine(FSession, texts->DirectoryNotCreated, versionPath);
        entry->IgnoreFileInLoop = true;
        continue;
      }
      struct stat kept {};
      if (FProfile.CopyFileAttributes)
        TGenFunctions::TransferDirectoryAttributesAt(
            HeldFolderNow(FSession, d, kept) ? &kept : nullptr, version.Dir(), FProfile.CopyMode, 0,
            -1, -1, -1);
      ActionLine(FSession, texts->DirectoryRizeroed, d);
      TLogsStatistics::AddToCounter(FSession, TIniStatistic::filesbackuped, 1);
      TLogsStatistics::AddToCounter(FSession, TIniStatistic::backupedsize, entry->iFileSize);
    } catch (const std::exception &E) {
      entry->IgnoreFileInLoop = true;
      TLogsExceptionsRun::LogProcessException(FSession,
                                              QStringLiteral("TCopyProcessThread.Execute"), entry,
                                              QString::fromUtf8(E.what()));
    }
  }
  DebugLine(QStringLiteral(": finished backing up files to be deleted"));
  return !cancelled;
}

void TRunVersions::Settle() {
  FSession.KeepVersionNow = nullptr;
  // A version folder keeps only versions: a copy of a file whose
  // replacement or delete did not happen is none. A rotation counts only
  // when a version is left.
  TVersionsDropped dropped;
  if (!FRetired.IsEmpty()) {
    SettleRotation(FSession, std::exchange(FRetired, TRetiredRizeroFolder()), true, &dropped,
                   &FKeptItself);
  } else if (!FFolder.isEmpty()) {
    const TRunPlace folder =
        FSession.Folders().PlaceOf(Raw(WithoutTrailingSlash(RemoveLongPathPrefix(FFolder))), false);
    if (folder.Ok())
      PruneVersionFolder(folder.Dir(), folder.Name, QByteArray(), FSession.Folders(), &dropped,
                         &FKeptItself);
  }
  if (FFolderRecorded)
    ForgetProfileVersionFolder(FProfile);
  FFolderRecorded = false;
  if (dropped.Files == 0)
    return;
  // What the log named and counted as kept is not: said once, and the
  // counts are put right.
  InformationLine(FSession, FormatText(ListingStrings()->VersionsDropped, {qint64(dropped.Files)}),
                  WithoutTrailingSlash(RemoveLongPathPrefix(FFolder)));
  FSession.Progress().iCopyCnt.fetch_sub(dropped.Files);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::filesbackuped, -dropped.Files);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::backupedsize, -dropped.Bytes);
}
