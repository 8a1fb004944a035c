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
                                         const TRunFolders &Folders, TVersionsDropped *Dropped) {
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
    switch (PruneVersionFolder(dir, RizeroName(Retired.Count), QByteArray(), Folders, Dropped)) {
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

// The record.

bool RecordProfileRotation(const TProfileData &Profile, const TRecordedRotation &Rotation) {
  const QString record = ProfileRecordFile(Profile, RotationInProgressFileName);
  if (record.isEmpty() || StartUpState().ReadOnlyMode)
    return false;
  const QByteArray text = "base=" + Rotation.Base.toPercentEncoding() + "\r\n" +
                          "base-folder=" + Rotation.BaseIdentity.ToText() + "\r\n" +
                          "retired=" + Rotation.Name.toPercentEncoding() + "\r\n" +
                          "retired-folder=" + Rotation.Identity.ToText() + "\r\n" +
                          "count=" + QByteArray::number(Rotation.Count) + "\r\n";
  // by path: the profile's record in the settings folder
  if (platform::AtomicWriteFile(record, text))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not record the rotation of the backup directories in \"%1\"")
          .arg(record),
      true);
  return false;
}

std::optional<TRecordedRotation> RecordedProfileRotation(const TProfileData &Profile) {
  const QString record = ProfileRecordFile(Profile, RotationInProgressFileName);
  QByteArray bytes;
  // by path: the profile's record in the settings folder
  if (record.isEmpty() || !TFilesUtils::FileExists(record) ||
      !TFilesUtils::ReadFileBytes(record, bytes))
    return std::nullopt;
  TRecordedRotation rotation;
  const int parts = TakeKeyedLines(bytes, [&](const QByteArray &key, const QByteArray &value) {
    bool ok = false;
    if (key == "base") {
      rotation.Base = QByteArray::fromPercentEncoding(value);
      ok = rotation.Base.startsWith('/') && rotation.Base.endsWith('/');
    } else if (key == "base-folder") {
      ok = platform::LastingIdentity::FromText(value, rotation.BaseIdentity);
    } else if (key == "retired") {
      rotation.Name = QByteArray::fromPercentEncoding(value);
      ok = !rotation.Name.isEmpty() && !rotation.Name.contains('/');
    } else if (key == "retired-folder") {
      ok = platform::LastingIdentity::FromText(value, rotation.Identity);
    } else if (key == "count") {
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
  const QString record = ProfileRecordFile(Profile, RotationInProgressFileName);
  // by path: the profile's record in the settings folder
  if (!record.isEmpty() && !StartUpState().ReadOnlyMode && TFilesUtils::FileExists(record))
    RemoveProfileRecord(record);
}
