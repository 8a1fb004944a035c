// The version folders: the rotation and its take-back in the base folder
// held open, the profile's record of a rotation not yet settled, and one
// run's versions (rotated at its start, kept before its work, settled at
// its end).
#include "engine/version_rotation.h"

#include "engine/archive_in_progress.h"
#include "engine/copy_paths.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/gen_functions.h"
#include "engine/run_folders.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/remove_tree.h"
#include "shared/copy_mode_facts.h"
// by path: the record of the open rotation, in the settings folder
#include "shared/by_path.h"
#include "shared/logs.h"
#include "shared/long_path.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "store/profile_data.h"

#include <QDateTime>
#include <QList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

using namespace CopyPaths;

namespace {

const QString kRizeroSuffix = QStringLiteral(". Rizero");
// The hidden name of a retired oldest version:
// ".retired-<time in ms, base 36>-<process id>. Rizero".
constexpr QByteArrayView kRetiredPrefix(".retired-");
constexpr QByteArrayView kRetiredSuffix(". Rizero");

QByteArray NewRetiredRizeroName() {
  return kRetiredPrefix.toByteArray() +
         QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '-' +
         QByteArray::number(::getpid()) + kRetiredSuffix.toByteArray();
}

// Whether Name has the shape of NewRetiredRizeroName: only such a name is
// ever settled, whatever a record says.
bool IsRetiredRizeroName(QByteArrayView Name) {
  if (!Name.startsWith(kRetiredPrefix) || !Name.endsWith(kRetiredSuffix))
    return false;
  const QByteArrayView middle = Name.sliced(
      kRetiredPrefix.size(), Name.size() - kRetiredPrefix.size() - kRetiredSuffix.size());
  const qsizetype dash = middle.indexOf('-');
  if (dash <= 0 || dash == middle.size() - 1)
    return false;
  for (qsizetype i = 0; i < middle.size(); ++i) {
    const char c = middle[i];
    const bool digit = c >= '0' && c <= '9';
    if (i != dash && !(digit || (i < dash && c >= 'a' && c <= 'z')))
      return false;
  }
  return true;
}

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

// Whether the version copy Name (of the folder open as Dir, its stat St)
// equals the entry still in place at Original: the same bytes, or the same
// link text. A missing original makes it a version; an original that
// cannot be read is a failure (nothing is judged without seeing it).
TVersionCopy JudgeVersionCopy(int Dir, const char *Name, const struct stat &St,
                              const QByteArray &Original, const TRunFolders &Folders) {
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
    result =
        SameBytes(copy, original, St.st_size) ? TVersionCopy::Redundant : TVersionCopy::Version;
  for (const int fd : {copy, original})
    if (fd >= 0)
      ::close(fd);
  return result;
}

} // namespace

TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders) {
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
      result = PruneVersionFolder(::dirfd(dir), name, original, Folders);
    } else {
      result = JudgeVersionCopy(::dirfd(dir), name.constData(), st, original, Folders);
      if (result == TVersionCopy::Redundant && ::unlinkat(::dirfd(dir), name.constData(), 0) != 0 &&
          errno != ENOENT)
        result = TVersionCopy::Failed;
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

TRotationTakeBack TakeBackRizeroRotation(const TRetiredRizeroFolder &Retired,
                                         const TRunFolders &Folders) {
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
  // Only the folder the rotation retired comes back.
  struct stat st {};
  if (::fstatat(dir, Retired.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return TRotationTakeBack::Failed;
  if (!S_ISDIR(st.st_mode) ||
      platform::FileIdentity{quint64(st.st_dev), quint64(st.st_ino)} != Retired.Identity) {
    errno = ESTALE;
    return TRotationTakeBack::Failed;
  }
  return MoveRotationBack(dir, gap, Retired.Name) ? TRotationTakeBack::TakenBack
                                                  : TRotationTakeBack::Failed;
}

QString TGenFunctions::RotateRizeroFolders(
    const TRunFolders &Folders, const QString &Base, quint8 Count, bool CreateFolder,
    TRetiredRizeroFolder *Retired, TRotationFailure *Failure,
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

// ---------------------------------------------------------------- record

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
  int parts = 0;
  for (const QByteArray &line : bytes.split('\n')) {
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0)
      continue;
    const QByteArray key = text.left(equals);
    const QByteArray value = text.mid(equals + 1);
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
    if (ok)
      ++parts;
  }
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

// ------------------------------------------------------ one run's versions

namespace {

// The first folder directly in the base folder open as Dir that has the
// hidden name of a retired oldest version (empty when none): a rotation not
// yet settled, of some run.
QByteArray RetiredFolderIn(int Dir) {
  const int fd = ::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (!dir) {
    if (fd >= 0)
      ::close(fd);
    return QByteArray();
  }
  QByteArray found;
  while (const dirent *de = ::readdir(dir)) {
    struct stat st {};
    if (IsRetiredRizeroName(de->d_name) &&
        ::fstatat(::dirfd(dir), de->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
      found = de->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Whether Base (raw, with a trailing "/") is the profile's version folder or
// a folder below it (its tokens' part), named without "." or "..": only
// there does a run of the profile rotate.
bool InProfileVersionFolder(const QByteArray &Base, const TProfileData &Profile) {
  if (Profile.RizeroDirectory().trimmed().isEmpty())
    return false;
  const QByteArray root = Raw(WithTrailingSlash(Profile.RizeroDirectory()));
  if (!root.startsWith('/') || !Base.startsWith(root))
    return false;
  for (const QByteArray &part : Base.split('/'))
    if (part == "." || part == "..")
      return false;
  return true;
}

// Removes the retired oldest once Session's run's files are on disk (a
// crash before that point must not have cost it). True when it is gone, or
// what holds its name is no longer it (nothing of the rotation's is left to
// settle); false when a later run may try again.
bool RemoveRetired(TRunSession &Session, const TRetiredRizeroFolder &Retired) {
  const TRunPlace destination =
      Session.Folders().FolderAt(Raw(Session.Profile().DestinationDirectory()), false);
  if (destination.Ok())
    ::syncfs(destination.Dir());
  ::syncfs(Retired.Base->Fd());
  // It is removed in the base folder the rotation held, and only while the
  // base's path still leads there: a base replaced meanwhile (by a link to
  // a folder holding the same hidden name, say) is named and left alone.
  const QString retiredPath = Retired.BasePath + RawNameToString(Retired.Name);
  const TRunPlace base = Session.Folders().Recheck(Raw(Retired.BasePath), Retired.Base->Identity());
  if (!base.Ok()) {
    if (ReportUnenterable(Session, base))
      return true;
    ErrorLine(Session, GeneralStrings()->DirectoryNotDeleted, retiredPath);
    return false;
  }
  if (platform::RemoveTreeAt(Retired.Base->Fd(), Retired.Name, Retired.Identity))
    return true;
  const int code = platform::LastError();
  if (code == ENOENT)
    return true;
  // A link or another folder in its place: the retired folder was replaced.
  const bool replaced = code == ESTALE || code == ELOOP || code == ENOTDIR;
  if (replaced)
    platform::SetLastError(0);
  ErrorLine(Session,
            replaced ? ListingStrings()->FolderChanged : GeneralStrings()->DirectoryNotDeleted,
            retiredPath);
  return replaced;
}

// Settles the rotation that retired Retired in Session's run: it is taken
// back unless the version folder it made still holds a version once its
// copies of what is in place are gone; then the oldest is given up. The
// record goes once that is done. What fails keeps the record (and the
// oldest under its hidden name) for a later run, with one error line.
TRotationTakeBack SettleRotation(TRunSession &Session, const TRetiredRizeroFolder &Retired) {
  switch (TakeBackRizeroRotation(Retired, Session.Folders())) {
  case TRotationTakeBack::TakenBack:
    ForgetProfileRotation(Session.Profile());
    return TRotationTakeBack::TakenBack;
  case TRotationTakeBack::Failed:
    // Stopped where it failed: every version is kept, the oldest under its
    // hidden name, and the user learns where.
    platform::SetLastError(errno);
    ErrorLine(Session, ListingStrings()->RotationNotSettled,
              Retired.BasePath + RawNameToString(Retired.Name));
    return TRotationTakeBack::Failed;
  case TRotationTakeBack::Kept:
    break;
  }
  if (!RemoveRetired(Session, Retired))
    return TRotationTakeBack::Failed;
  ForgetProfileRotation(Session.Profile());
  return TRotationTakeBack::Kept;
}

void InformationLine(TRunSession &Session, const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, Path),
                                   lkInformation, Session);
}

// The rotation Recorded (of a killed run of Session's profile) is settled
// as that run would have at its end, with one line.
void SettleRecordedRotation(TRunSession &Session, const TRecordedRotation &Recorded) {
  const TProfileData &profile = Session.Profile();
  const TRunPlace base = Session.Folders().FolderAt(Recorded.Base, false);
  // A base not there now (a drive not connected) keeps the record for a run
  // that finds it; another folder in its place is none of the rotation's.
  if (!base.Ok() && base.Pin.Failure == platform::PinFailure::Missing)
    return;
  if (!base.Ok() && base.Pin.Failure == platform::PinFailure::Error) {
    platform::SetLastError(base.Pin.Error);
    ErrorLine(Session, ListingStrings()->RotationNotSettled,
              RawNameToString(Recorded.Base + Recorded.Name));
    return;
  }
  if (!base.Ok() || !Recorded.BaseIdentity.Matches(platform::LastingIdentityOf(base.Dir()))) {
    ForgetProfileRotation(profile);
    return;
  }
  // Only the folder the rotation retired is ever settled: gone, or another
  // entry in its place (one made since that took its inode too), it leaves
  // nothing to settle.
  struct stat st {};
  if (::fstatat(base.Dir(), Recorded.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
          ? !S_ISDIR(st.st_mode) ||
                !Recorded.Identity.Matches(
                    platform::LastingFolderIdentityAt(base.Dir(), Recorded.Name))
          : errno == ENOENT) {
    ForgetProfileRotation(profile);
    return;
  }
  TRetiredRizeroFolder retired;
  retired.Base = base.Folder;
  retired.BasePath = RawNameToString(Recorded.Base);
  retired.Name = Recorded.Name;
  retired.Identity = Recorded.Identity.Id;
  retired.Count = static_cast<quint8>(Recorded.Count);
  // Whether the killed run replaced or deleted anything is told by the
  // version folder it made: versions of what is no longer in place.
  const auto texts = ListingStrings();
  switch (SettleRotation(Session, retired)) {
  case TRotationTakeBack::TakenBack:
    InformationLine(Session, texts->InterruptedRotationTakenBack, retired.BasePath);
    break;
  case TRotationTakeBack::Kept:
    InformationLine(Session, texts->InterruptedRotationKept,
                    retired.BasePath + RawNameToString(RizeroName(retired.Count)));
    break;
  case TRotationTakeBack::Failed:
    break;
  }
}

} // namespace

void BeginRunVersions(TRunSession &Session, bool PreviewOnly) {
  if (PreviewOnly || StartUpState().ReadOnlyMode)
    return;
  const TProfileData &profile = Session.Profile();
  const std::optional<TRecordedRotation> recorded = RecordedProfileRotation(profile);
  // A record that names nothing whole, or anything but a rotation of the
  // profile's own version folder under the hidden name a rotation gives,
  // was not written by a run of this profile as it is: nothing is done by
  // it.
  if (!recorded || !InProfileVersionFolder(recorded->Base, profile) ||
      !IsRetiredRizeroName(recorded->Name)) {
    ForgetProfileRotation(profile);
    return;
  }
  TCopyProcessUtilsCore::ResetPreparedFolders(Session, profile.DestinationDirectory(),
                                              profile.SourceDirectory(), profile.RizeroDirectory());
  SettleRecordedRotation(Session, *recorded);
  Session.Folders().Clear();
}

TRunVersions::TRunVersions(TRunSession &Session) : FSession(Session), FProfile(Session.Profile()) {}

void TRunVersions::DebugLine(const QString &Suffix) const {
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE RUN] Profile ") + QLatin1Char('"') +
                            FProfile.ProfileName() + QLatin1Char('"') + Suffix);
}

void TRunVersions::Rotate() {
  FFolder.clear();
  FRotationFailed = false;
  FRetired = TRetiredRizeroFolder();
  if (!FProfile.RizeroDirectoryEnabled || FProfile.RizeroCount() <= 0)
    return;
  const QString base =
      WithTrailingSlash(FProfile.RizeroDirectory() + FProfile.RizeroDirectoryTokens());
  TRotationFailure failure;
  QString unsettled;
  bool recorded = false;
  const auto beforeRetire = [&](const TRetiredRizeroFolder &Retired) {
    // A rotation not yet settled is never rotated over: the oldest it kept
    // hidden would be given up for this run, and a record replaced. It is
    // this profile's while its record is there (its run start could not
    // settle it), another run's (another profile's with the same version
    // folder) where its hidden oldest lies in the base.
    if (const std::optional<TRecordedRotation> mine = RecordedProfileRotation(FProfile)) {
      unsettled = RawNameToString(mine->Base + mine->Name);
      return false;
    }
    const QByteArray other = RetiredFolderIn(Retired.Base->Fd());
    if (!other.isEmpty()) {
      unsettled = Retired.BasePath + RawNameToString(other);
      return false;
    }
    // The record names the oldest's hidden name before it has it: a run
    // killed from here on leaves the next run what it needs to settle the
    // rotation.
    const platform::LastingIdentity oldest =
        platform::LastingFolderIdentityAt(Retired.Base->Fd(), RizeroName(1));
    if (oldest.Id != Retired.Identity)
      return false; // replaced since the rotation looked at it
    recorded = RecordProfileRotation(FProfile, {Raw(Retired.BasePath),
                                                platform::LastingIdentityOf(Retired.Base->Fd()),
                                                Retired.Name, oldest, Retired.Count});
    return true;
  };
  const QString folder = TGenFunctions::RotateRizeroFolders(
      FSession.Folders(), base, static_cast<quint8>(qMin(FProfile.RizeroCount(), 255)), false,
      &FRetired, &failure, beforeRetire);
  if (!folder.isEmpty()) {
    FFolder = WithTrailingSlash(folder);
    return;
  }
  // Versions were asked for and none can be kept: the run goes on without
  // replacing or deleting anything that needs one (see KeepVersions).
  FRotationFailed = true;
  if (!unsettled.isEmpty()) {
    platform::SetLastError(0);
    ErrorLine(FSession, ListingStrings()->RotationOverUnsettled, unsettled);
    return;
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
  return KeepVersions();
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
      if (folder) {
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
              HeldFolderNow(FSession, d, kept) ? &kept : nullptr, version.Dir(), FProfile.CopyMode,
              0, -1, -1, -1);
        ActionLine(FSession, texts->DirectoryRizeroed, d);
      } else {
        const TRunPlace version = FSession.Folders().FolderAt(Raw(FolderOf(versionPath)), true);
        if (!version.Ok()) {
          if (!ReportUnenterable(FSession, version))
            ErrorLine(FSession, texts->DirectoryNotCreated, FolderOf(versionPath));
          entry->IgnoreFileInLoop = true;
          continue;
        }
        TFileEntry_CopyProcess work = *entry;
        work.SetSourceDirItem(d);
        work.SetDestDirItem(versionPath);
        work.aDataType = dtFile;
        work.ListedTargetSize = TFileEntry_CopyProcess::kListedTargetUnchecked;
        const int result =
            copyFileOrDirectory(FSession, work, work, false, FProfile.CopyFileAttributes, false,
                                entry->iFileSize, entry->aFileAction);
        if (!(result & crCopied)) {
          // The version the user asked for does not exist: the overwrite or
          // delete it should have protected is not done either.
          ErrorLine(FSession, texts->FileNotRizeroed, d);
          entry->IgnoreFileInLoop = true;
          continue;
        }
        ActionLine(FSession, texts->FileRizeroed, d);
      }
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
  // A version folder keeps only versions: a copy of a file the run did not
  // replace or delete, or replaced by the same bytes (a mirror rewrites
  // every file), is none. A rotation counts only when a version is left.
  if (!FRetired.IsEmpty()) {
    SettleRotation(FSession, std::exchange(FRetired, TRetiredRizeroFolder()));
    return;
  }
  if (FFolder.isEmpty())
    return;
  const TRunPlace folder =
      FSession.Folders().PlaceOf(Raw(WithoutTrailingSlash(RemoveLongPathPrefix(FFolder))), false);
  if (folder.Ok())
    PruneVersionFolder(folder.Dir(), folder.Name, QByteArray(), FSession.Folders());
}
