// The rotation of the version folders and its take-back in the base folder
// held open, and the profile's record of a rotation not yet settled.
#include "engine/version_rotation.h"

#include "engine/archive_in_progress.h"
#include "engine/copy_paths.h"
#include "engine/retired_folder_note.h"
#include "engine/run_folders.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
// by path: the record of the open rotation, in the settings folder
#include "shared/by_path.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {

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

} // namespace

TRotationTakeBack TakeBackRizeroRotation(const TRetiredRizeroFolder &Retired,
                                         const TRunFolders &Folders, TVersionsDropped *Dropped,
                                         const TKeptItself *KeptItself) {
  if (Retired.IsEmpty() || !Retired.Base || Retired.Count == 0) {
    errno = EINVAL;
    return TRotationTakeBack::Failed;
  }
  const int dir = Retired.Base->Fd();
  // A rotation and its way back each leave exactly one gap in the set while
  // under way; none means the rotation was complete and made the newest.
  int gap = 0;
  for (int n = 1; n <= Retired.Count && gap == 0; ++n)
    if (!IsFolderAt(dir, RizeroName(n)))
      gap = n;
  if (gap == 0) {
    switch (PruneVersionFolder(dir, RizeroName(Retired.Count), QByteArray(), Folders, Dropped,
                               KeptItself)) {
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
  // Only the folder the rotation retired comes back.
  struct stat st {};
  if (::fstatat(dir, Retired.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return TRotationTakeBack::Failed;
  if (!S_ISDIR(st.st_mode) ||
      platform::FileIdentity{quint64(st.st_dev), quint64(st.st_ino)} != Retired.Identity) {
    errno = ESTALE;
    return TRotationTakeBack::Failed;
  }
  if (!MoveRotationBack(dir, gap, Retired.Name))
    return TRotationTakeBack::Failed;
  // The oldest is "1. Rizero" again, and its note of the rotation goes.
  DropStrayNote(dir, &Retired.Identity);
  return TRotationTakeBack::TakenBack;
}

QString RotateRizeroFolders(const TRunFolders &Folders, const QString &Base, quint8 Count,
                            bool CreateFolder, TRetiredRizeroFolder *Retired,
                            TRotationFailure *Failure,
                            const std::function<bool(const TRetiredRizeroFolder &)> &BeforeRetire) {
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
    retired.Name = NewRetiredRizeroName();
    retired.Count = Count;
    if (BeforeRetire && !BeforeRetire(retired))
      return fail(base, EBUSY);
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

// The records.

namespace {

// The folder Name in the folder Base as a record names it ("<Key>=" and
// "<Key>-folder="), followed by the lines More.
QByteArray FolderRecordText(const QByteArray &Base, const platform::LastingIdentity &BaseIdentity,
                            const QByteArray &Key, const QByteArray &Name,
                            const platform::LastingIdentity &Identity, const QByteArray &More) {
  return "base=" + Base.toPercentEncoding() + "\r\n" + "base-folder=" + BaseIdentity.ToText() +
         "\r\n" + Key + "=" + Name.toPercentEncoding() + "\r\n" + Key +
         "-folder=" + Identity.ToText() + "\r\n" + More;
}

// Writes the record File of Profile (replaced atomically); What says in the
// exceptions log what could not be recorded.
bool WriteProfileRecord(const TProfileData &Profile, const char *File, const QByteArray &Text,
                        const char *What) {
  const QString record = ProfileRecordFile(Profile, File);
  if (record.isEmpty() || StartUpState().ReadOnlyMode)
    return false;
  // by path: the profile's record in the settings folder
  if (platform::AtomicWriteFile(record, Text))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not record %1 in \"%2\"").arg(QLatin1String(What), record), true);
  return false;
}

// Reads the record File of Profile written by FolderRecordText with Key:
// the folder's parts into Base, BaseIdentity, Name and Identity, every
// other key asked of More. The number of lines taken whole; -1 without a
// record.
int ReadFolderRecord(const TProfileData &Profile, const char *File, const QByteArray &Key,
                     QByteArray &Base, platform::LastingIdentity &BaseIdentity, QByteArray &Name,
                     platform::LastingIdentity &Identity,
                     const std::function<bool(const QByteArray &, const QByteArray &)> &More) {
  const QString record = ProfileRecordFile(Profile, File);
  QByteArray bytes;
  // by path: the profile's record in the settings folder
  if (record.isEmpty() || !TFilesUtils::FileExists(record) ||
      !TFilesUtils::ReadFileBytes(record, bytes))
    return -1;
  const QByteArray identityKey = Key + "-folder";
  return TakeKeyedLines(bytes, [&](const QByteArray &key, const QByteArray &value) {
    if (key == "base") {
      Base = QByteArray::fromPercentEncoding(value);
      return Base.startsWith('/') && Base.endsWith('/');
    }
    if (key == "base-folder")
      return platform::LastingIdentity::FromText(value, BaseIdentity);
    if (key == Key) {
      Name = QByteArray::fromPercentEncoding(value);
      return !Name.isEmpty() && !Name.contains('/');
    }
    if (key == identityKey)
      return platform::LastingIdentity::FromText(value, Identity);
    return More ? More(key, value) : false;
  });
}

// The record goes.
void ForgetProfileRecord(const TProfileData &Profile, const char *File) {
  const QString record = ProfileRecordFile(Profile, File);
  // by path: the profile's record in the settings folder
  if (!record.isEmpty() && !StartUpState().ReadOnlyMode && TFilesUtils::FileExists(record))
    RemoveProfileRecord(record);
}

} // namespace

bool RecordProfileRotation(const TProfileData &Profile, const TRecordedRotation &Rotation) {
  return WriteProfileRecord(
      Profile, RotationInProgressFileName,
      FolderRecordText(Rotation.Base, Rotation.BaseIdentity, "retired", Rotation.Name,
                       Rotation.Identity, "count=" + QByteArray::number(Rotation.Count) + "\r\n"),
      "the rotation of the backup directories");
}

std::optional<TRecordedRotation> RecordedProfileRotation(const TProfileData &Profile) {
  TRecordedRotation rotation;
  const int parts = ReadFolderRecord(Profile, RotationInProgressFileName, "retired", rotation.Base,
                                     rotation.BaseIdentity, rotation.Name, rotation.Identity,
                                     [&](const QByteArray &key, const QByteArray &value) {
                                       bool ok = false;
                                       if (key == "count") {
                                         rotation.Count = value.toInt(&ok);
                                         ok = ok && rotation.Count >= 1 && rotation.Count <= 255;
                                       }
                                       return ok;
                                     });
  if (parts != 5)
    return std::nullopt;
  return rotation;
}

void ForgetProfileRotation(const TProfileData &Profile) {
  ForgetProfileRecord(Profile, RotationInProgressFileName);
}

bool RecordProfileVersionFolder(const TProfileData &Profile, const TRecordedVersionFolder &Folder) {
  return WriteProfileRecord(Profile, VersionFolderInProgressFileName,
                            FolderRecordText(Folder.Base, Folder.BaseIdentity, "taken", Folder.Name,
                                             Folder.Identity, QByteArray()),
                            "the backup directory of the run");
}

std::optional<TRecordedVersionFolder> RecordedProfileVersionFolder(const TProfileData &Profile) {
  TRecordedVersionFolder folder;
  const int parts = ReadFolderRecord(Profile, VersionFolderInProgressFileName, "taken", folder.Base,
                                     folder.BaseIdentity, folder.Name, folder.Identity, nullptr);
  if (parts != 4)
    return std::nullopt;
  return folder;
}

void ForgetProfileVersionFolder(const TProfileData &Profile) {
  ForgetProfileRecord(Profile, VersionFolderInProgressFileName);
}
