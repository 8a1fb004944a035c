// The version folders: the rotation and its take-back in the base folder
// held open, the profile's record of a rotation not yet settled, and one
// run's versions (rotated at its start, kept before its work, settled at
// its end).
#include "engine/version_rotation.h"

#include "engine/archive_in_progress.h"
#include "engine/copy_paths.h"
#include "engine/copy_process_vars.h"
#include "engine/copy_routines.h"
#include "engine/file_compare.h"
#include "engine/gen_functions.h"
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
#include "platform/remove_tree.h"
#include "platform/threads.h"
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
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>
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

// Hands each "key=value" line of Text to Take; the number of lines it took.
int TakeKeyedLines(
    const QByteArray &Text,
    const std::function<bool(const QByteArray &Key, const QByteArray &Value)> &Take) {
  int taken = 0;
  for (const QByteArray &line : Text.split('\n')) {
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    if (equals > 0 && Take(text.left(equals), text.mid(equals + 1)))
      ++taken;
  }
  return taken;
}

// The note a retired oldest carries about the rotation that retired it: a
// file at its top (its other entries are absolute paths, so no version
// ever takes this name). With it any run can settle the rotation; a hidden
// folder without it is none of the program's.
constexpr const char *kRotationNoteName = ".rotation. Rizero";

struct TRotationNote {
  QString Profile;               // the GUID of the profile whose run rotated
  QString ProfileName;           // its name then, for the lines
  platform::LastingIdentity Base;   // the base folder
  platform::LastingIdentity Folder; // the retired folder itself
  int Count = 0;                 // the set's size: the rotation made "Count. Rizero"
  QByteArray Destination;        // that run's roots (raw, no trailing "/"): the
  QByteArray Source;             // entries in place its copies are judged by
  platform::FileIdentity DestinationFolder;
  platform::FileIdentity SourceFolder;
};

QByteArray NoteText(const TRotationNote &Note) {
  QByteArray text;
  const auto line = [&text](const char *Key, const QByteArray &Value) {
    text += Key + ('=' + Value) + "\r\n";
  };
  line("profile", Note.Profile.toUtf8());
  line("name", Note.ProfileName.toUtf8().toPercentEncoding());
  line("base-folder", Note.Base.ToText());
  line("retired-folder", Note.Folder.ToText());
  line("count", QByteArray::number(Note.Count));
  line("destination", Note.Destination.toPercentEncoding());
  line("destination-folder", platform::LastingIdentity{Note.DestinationFolder}.ToText());
  line("source", Note.Source.toPercentEncoding());
  line("source-folder", platform::LastingIdentity{Note.SourceFolder}.ToText());
  return text;
}

// A root's identity as a note keeps it: only its device and inode, as a
// root made anew in its place judges the copies as well as the one the run
// saw (what tells a drive not connected apart).
bool ParseRootIdentity(const QByteArray &Text, platform::FileIdentity &Identity) {
  platform::LastingIdentity lasting;
  if (!platform::LastingIdentity::FromText(Text, lasting))
    return false;
  Identity = lasting.Id;
  return true;
}

// The note in the folder open as Folder; none when it is missing or does not
// name everything a settling needs.
std::optional<TRotationNote> ReadNote(int Folder) {
  const int fd =
      ::openat(Folder, kRotationNoteName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return std::nullopt;
  char buffer[8192];
  const ssize_t got = ::read(fd, buffer, sizeof(buffer));
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular || got <= 0 || got == ssize_t(sizeof(buffer)))
    return std::nullopt;
  TRotationNote note;
  const int parts =
      TakeKeyedLines(QByteArray(buffer, got), [&](const QByteArray &key, const QByteArray &value) {
        bool ok = false;
        if (key == "profile") {
          note.Profile = QString::fromUtf8(value);
          ok = IsValidProfileGUID(note.Profile);
        } else if (key == "name") {
          note.ProfileName = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
          ok = true;
        } else if (key == "base-folder") {
          ok = platform::LastingIdentity::FromText(value, note.Base);
        } else if (key == "retired-folder") {
          ok = platform::LastingIdentity::FromText(value, note.Folder);
        } else if (key == "count") {
          note.Count = value.toInt(&ok);
          ok = ok && note.Count >= 1 && note.Count <= 255;
        } else if (key == "destination") {
          note.Destination = QByteArray::fromPercentEncoding(value);
          ok = note.Destination.startsWith('/');
        } else if (key == "destination-folder") {
          ok = ParseRootIdentity(value, note.DestinationFolder);
        } else if (key == "source") {
          note.Source = QByteArray::fromPercentEncoding(value);
          ok = note.Source.startsWith('/');
        } else if (key == "source-folder") {
          ok = ParseRootIdentity(value, note.SourceFolder);
        }
        return ok;
      });
  if (parts != 9)
    return std::nullopt;
  return note;
}

// Writes Note into the folder open as Folder, on disk before it returns.
bool WriteNote(int Folder, const TRotationNote &Note) {
  const int fd = ::openat(Folder, kRotationNoteName,
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const QByteArray text = NoteText(Note);
  const bool ok =
      ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fdatasync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

int OpenFolderAt(int Dir, const char *Name) {
  return ::openat(Dir, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// "1. Rizero" in the base open as Dir still holds the note it got as the
// oldest a rotation retired (it came back, or a run was killed before the
// rename): the note goes. Retired, when given, is that oldest as the
// rotation knew it: its note goes whatever it names (one of a profile
// without an identity names none a later run reads).
void DropStrayNote(int Dir, const platform::FileIdentity *Retired = nullptr) {
  const int fd = OpenFolderAt(Dir, RizeroName(1).constData());
  if (fd < 0)
    return;
  bool stray = false;
  if (Retired) {
    stray = platform::IdentityOf(fd) == *Retired;
  } else {
    const std::optional<TRotationNote> note = ReadNote(fd);
    stray = note && note->Folder.Matches(platform::LastingIdentityOf(fd));
  }
  if (stray)
    ::unlinkat(fd, kRotationNoteName, 0);
  ::close(fd);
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
  // A version kept as the old file itself whose replacement or delete did
  // not happen: the entry in place is still that file.
  if (now.st_dev == St.st_dev && now.st_ino == St.st_ino)
    return TVersionCopy::Redundant;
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
    result = OpenFilesSameBytes(copy, original, St.st_size) ? TVersionCopy::Redundant
                                                            : TVersionCopy::Version;
  for (const int fd : {copy, original})
    if (fd >= 0)
      ::close(fd);
  return result;
}

} // namespace

TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders, TVersionsDropped *Dropped) {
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
      result = PruneVersionFolder(::dirfd(dir), name, original, Folders, Dropped);
    } else {
      result = JudgeVersionCopy(::dirfd(dir), name.constData(), st, original, Folders);
      if (result == TVersionCopy::Redundant) {
        if (::unlinkat(::dirfd(dir), name.constData(), 0) == 0) {
          if (Dropped) {
            ++Dropped->Files;
            Dropped->Bytes += S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
          }
        } else if (errno != ENOENT) {
          result = TVersionCopy::Failed;
        }
      }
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

// ------------------------------------------------------ one run's versions

namespace {

// The folders directly in the base folder open as Dir that have the hidden
// name of a retired oldest version and carry its note, with the note. A
// folder of that shape without one (or whose note came with it from
// elsewhere: a copy, or a move from another base) is the user's.
std::vector<std::pair<QByteArray, TRotationNote>> RetiredFoldersIn(int Dir) {
  std::vector<std::pair<QByteArray, TRotationNote>> found;
  const int fd = ::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (!dir) {
    if (fd >= 0)
      ::close(fd);
    return found;
  }
  const platform::LastingIdentity base = platform::LastingIdentityOf(Dir);
  while (const dirent *de = ::readdir(dir)) {
    if (!IsRetiredRizeroName(de->d_name))
      continue;
    const int folder = OpenFolderAt(::dirfd(dir), de->d_name);
    if (folder < 0)
      continue;
    std::optional<TRotationNote> note = ReadNote(folder);
    if (note && note->Folder.Matches(platform::LastingIdentityOf(folder)) &&
        note->Base.Matches(base))
      found.emplace_back(QByteArray(de->d_name), std::move(*note));
    ::close(folder);
  }
  ::closedir(dir);
  return found;
}

// A hidden oldest held locked for this process (see TRetiredRizeroFolder),
// from the folder open as Fd (taken over). Busy: another process holds it
// (its run is under way); none then. Where the file system has no such
// locks the folder is held all the same: nothing tells a run under way
// there.
std::shared_ptr<const int> HoldRetired(int Fd, bool &Busy) {
  Busy = false;
  if (Fd < 0)
    return nullptr;
  if (::flock(Fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Busy = true;
    ::close(Fd);
    return nullptr;
  }
  return std::shared_ptr<const int>(new int(Fd), [](const int *Held) {
    ::close(*Held);
    delete Held;
  });
}

// Base (raw) named without "." or "..".
bool WithoutDotParts(const QByteArray &Base) {
  for (const QByteArray &part : Base.split('/'))
    if (part == "." || part == "..")
      return false;
  return true;
}

// Whether Base (raw, with a trailing "/") is the profile's version folder or
// a folder below it (its tokens' part), named without "." or "..": only
// there does a run of the profile rotate.
bool InProfileVersionFolder(const QByteArray &Base, const TProfileData &Profile) {
  if (Profile.RizeroDirectory().trimmed().isEmpty())
    return false;
  const QByteArray root = Raw(WithTrailingSlash(Profile.RizeroDirectory()));
  return root.startsWith('/') && Base.startsWith(root) && WithoutDotParts(Base);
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
// copies of what is in place are gone; then the oldest is given up. Own: the
// rotation of the profile's own record, which goes once that is done. What
// fails keeps the record (and the oldest under its hidden name) for a later
// run, with one error line. Dropped counts the copies the take-back removed.
TRotationTakeBack SettleRotation(TRunSession &Session, const TRetiredRizeroFolder &Retired,
                                 bool Own, TVersionsDropped *Dropped = nullptr) {
  switch (TakeBackRizeroRotation(Retired, Session.Folders(), Dropped)) {
  case TRotationTakeBack::TakenBack:
    if (Own)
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
  if (Own)
    ForgetProfileRotation(Session.Profile());
  return TRotationTakeBack::Kept;
}

void InformationLine(TRunSession &Session, const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, Path),
                                   lkInformation, Session);
}

// The one line of a rotation an earlier run left and this one settled:
// Other names the profile whose run it was when that is not this profile.
void SettledLine(TRunSession &Session, TRotationTakeBack Result,
                 const TRetiredRizeroFolder &Retired, const QString *Other) {
  const auto texts = ListingStrings();
  const auto title = [&](const QString &Own, const QString &OfOther) {
    return Other ? FormatText(OfOther, {HtmlEscape(*Other)}) : Own;
  };
  switch (Result) {
  case TRotationTakeBack::TakenBack:
    InformationLine(Session,
                    title(texts->InterruptedRotationTakenBack, texts->OtherRotationTakenBack),
                    Retired.BasePath);
    break;
  case TRotationTakeBack::Kept:
    InformationLine(Session, title(texts->InterruptedRotationKept, texts->OtherRotationKept),
                    Retired.BasePath + RawNameToString(RizeroName(Retired.Count)));
    break;
  case TRotationTakeBack::Failed:
    break;
  }
}

// The rotation Recorded (of a killed run of Session's profile) is settled
// as that run would have at its end, with one line. InVersionFolder: its
// base lies in the profile's version folder; elsewhere (the version folder
// was another one for that run) only an oldest whose note names this
// profile is settled.
void SettleRecordedRotation(TRunSession &Session, const TRecordedRotation &Recorded,
                            bool InVersionFolder) {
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
    // A run killed before its rename leaves its note in the oldest.
    DropStrayNote(base.Dir());
    ForgetProfileRotation(profile);
    return;
  }
  bool busy = false;
  TRetiredRizeroFolder retired;
  retired.Lock = HoldRetired(OpenFolderAt(base.Dir(), Recorded.Name.constData()), busy);
  if (busy)
    return; // under way in another process: its own end settles it
  if (!InVersionFolder) {
    const std::optional<TRotationNote> note = retired.Lock ? ReadNote(*retired.Lock) : std::nullopt;
    if (!note || note->Profile != profile.GUID || !Recorded.Identity.Matches(note->Folder) ||
        !Recorded.BaseIdentity.Matches(note->Base)) {
      ForgetProfileRotation(profile);
      return;
    }
  }
  retired.Base = base.Folder;
  retired.BasePath = RawNameToString(Recorded.Base);
  retired.Name = Recorded.Name;
  retired.Identity = Recorded.Identity.Id;
  retired.Count = static_cast<quint8>(Recorded.Count);
  // Whether the killed run replaced or deleted anything is told by the
  // version folder it made: versions of what is no longer in place.
  SettledLine(Session, SettleRotation(Session, retired, true), retired, nullptr);
}

// The identity of the root Root (raw) as Session's run holds it; unknown
// when it cannot be entered.
platform::FileIdentity RootIdentity(const TRunSession &Session, const QByteArray &Root) {
  const TRunPlace place = Session.Folders().FolderAt(Root, false);
  return place.Ok() ? platform::IdentityOf(place.Dir()) : platform::FileIdentity{};
}

QByteArray RootOf(const QString &Path) {
  return Raw(WithoutTrailingSlash(RemoveLongPathPrefix(Path)));
}

} // namespace

void BeginRunVersions(TRunSession &Session, bool PreviewOnly) {
  if (PreviewOnly || StartUpState().ReadOnlyMode)
    return;
  const TProfileData &profile = Session.Profile();
  const std::optional<TRecordedRotation> recorded = RecordedProfileRotation(profile);
  // A record that names nothing whole, or anything but a hidden oldest
  // named without "." or "..", was not written by a run of this profile as
  // it is: nothing is done by it.
  if (!recorded || !IsRetiredRizeroName(recorded->Name) || !WithoutDotParts(recorded->Base)) {
    ForgetProfileRotation(profile);
    return;
  }
  TCopyProcessUtilsCore::ResetPreparedFolders(Session, profile.DestinationDirectory(),
                                              profile.SourceDirectory(), profile.RizeroDirectory());
  SettleRecordedRotation(Session, *recorded, InProfileVersionFolder(recorded->Base, profile));
  Session.Folders().Clear();
}

TRunVersions::TRunVersions(TRunSession &Session) : FSession(Session), FProfile(Session.Profile()) {}

TRunVersions::~TRunVersions() {
  FSession.KeepVersionNow = nullptr;
}

void TRunVersions::DebugLine(const QString &Suffix) const {
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE RUN] Profile ") + QLatin1Char('"') +
                            FProfile.ProfileName() + QLatin1Char('"') + Suffix);
}

void TRunVersions::SettleOthers(const QString &Base) {
  const TRunPlace folder = FSession.Folders().FolderAt(Raw(Base), false);
  if (!folder.Ok())
    return;
  const auto texts = ListingStrings();
  const std::optional<TRecordedRotation> mine = RecordedProfileRotation(FProfile);
  for (const auto &[name, note] : RetiredFoldersIn(folder.Dir())) {
    // The profile's own record settles its own rotation (or keeps it).
    if (mine && mine->Name == name)
      continue;
    const QString who = HtmlEscape(note.ProfileName);
    bool busy = false;
    TRetiredRizeroFolder retired;
    retired.Lock = HoldRetired(OpenFolderAt(folder.Dir(), name.constData()), busy);
    if (busy) {
      FUnsettled.emplace_back(name, FormatText(texts->RotationUnderWay, {who}));
      continue;
    }
    if (!retired.Lock)
      continue; // gone meanwhile
    // Its copies are judged by the entries in place of that run's roots:
    // where those are not the folders it copied between (a drive not
    // connected), nothing can be judged, and nothing is given up.
    if (RootIdentity(FSession, note.Destination) != note.DestinationFolder ||
        RootIdentity(FSession, note.Source) != note.SourceFolder) {
      FUnsettled.emplace_back(name, FormatText(texts->RotationRootsUnreachable, {who}));
      continue;
    }
    retired.Base = folder.Folder;
    retired.BasePath = Base;
    retired.Name = name;
    retired.Identity = note.Folder.Id;
    retired.Count = static_cast<quint8>(note.Count);
    const TRotationTakeBack result = SettleRotation(FSession, retired, false);
    if (result == TRotationTakeBack::Failed) {
      FUnsettled.emplace_back(name, texts->RotationOverUnsettled);
      continue;
    }
    SettledLine(FSession, result, retired,
                note.Profile == FProfile.GUID ? nullptr : &note.ProfileName);
  }
}

void TRunVersions::Rotate() {
  FFolder.clear();
  FRotationFailed = false;
  FRetired = TRetiredRizeroFolder();
  FUnsettled.clear();
  if (!FProfile.RizeroDirectoryEnabled || FProfile.RizeroCount() <= 0)
    return;
  const QString base =
      WithTrailingSlash(FProfile.RizeroDirectory() + FProfile.RizeroDirectoryTokens());
  SettleOthers(base);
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
      const QByteArray &name = others.front().first;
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
  const QString folder = TGenFunctions::RotateRizeroFolders(
      FSession.Folders(), base, static_cast<quint8>(qMin(FProfile.RizeroCount(), 255)), false,
      &FRetired, &failure, beforeRetire);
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
// made, otherwise.
bool LinkVersion(const TRunSession &Session, const QString &Path, int VersionDir,
                 const QByteArray &Name) {
  const TRunPlace place = Session.Folders().PlaceOf(Raw(Path), false);
  struct stat st {};
  if (!place.Ok() ||
      ::fstatat(place.Dir(), place.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) || st.st_nlink != 1)
    return false;
  if (::linkat(place.Dir(), place.Name.constData(), VersionDir, Name.constData(), 0) != 0)
    return false;
  // Another name made for it meanwhile: a copy is kept instead.
  struct stat kept {};
  if (::fstatat(VersionDir, Name.constData(), &kept, AT_SYMLINK_NOFOLLOW) == 0 &&
      kept.st_dev == st.st_dev && kept.st_ino == st.st_ino && kept.st_nlink == 2)
    return true;
  ::unlinkat(VersionDir, Name.constData(), 0);
  return false;
}

QByteArray LastName(const QString &Path) {
  return Raw(Path.mid(Path.lastIndexOf(QLatin1Char('/')) + 1));
}

} // namespace

bool TRunVersions::KeepFileVersion(const TFileEntry_CopyProcess &Entry, const QString &Path,
                                   const QString &VersionPath) {
  const auto texts = GeneralStrings();
  const TRunPlace version = FSession.Folders().FolderAt(Raw(FolderOf(VersionPath)), true);
  if (!version.Ok()) {
    if (!ReportUnenterable(FSession, version))
      ErrorLine(FSession, texts->DirectoryNotCreated, FolderOf(VersionPath));
    return false;
  }
  bool kept = LinkVersion(FSession, Path, version.Dir(), LastName(VersionPath));
  if (kept) {
    // A version counts as the copy it stands for.
    FSession.Progress().iCopyCnt.fetch_add(1);
  } else {
    TFileEntry_CopyProcess work = Entry;
    work.SetSourceDirItem(Path);
    work.SetDestDirItem(VersionPath);
    work.aDataType = dtFile;
    work.ListedTargetSize = TFileEntry_CopyProcess::kListedTargetUnchecked;
    work.SameBytesStamp = 0;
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

void TRunVersions::CompareReplacedFiles() {
  TProcessFileList &list = *FSession.FileList;
  std::vector<int> files;
  for (int i = 0; i < list.Count(); ++i) {
    const TFileEntry_CopyProcess &entry = *list.Items(i);
    if (entry.aFileAction == pfaCopy && entry.aDataType == dtFile && !entry.IgnoreFileInLoop &&
        !entry.DestinationReplaced)
      files.push_back(i);
  }
  // Reading is what takes the time, and a disk answers several reads at
  // once: a few threads compare, each taking the next files of the plan.
  constexpr size_t kStride = 16;
  const int threads = static_cast<int>(std::clamp<size_t>(
      std::min<size_t>(std::thread::hardware_concurrency(), (files.size() + kStride - 1) / kStride),
      1, 8));
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  platform::RunParts(threads, [&](int) {
    while (!stop.load()) {
      const size_t first = next.fetch_add(kStride);
      for (size_t k = first; k < std::min(files.size(), first + kStride); ++k) {
        if (RunHelpers::CheckStopRequest(FSession)) {
          stop.store(true);
          return;
        }
        CompareWithSource(FSession, *list.Items(files[k]));
      }
      if (first >= files.size())
        return;
    }
  });
}

bool TRunVersions::KeepVersions() {
  const auto texts = GeneralStrings();
  TProcessFileList *const aFileList = FSession.FileList.get();
  const bool compress = IsCompressMode(FProfile.CopyMode);
  DebugLine(QStringLiteral(": started backing up files to be deleted"));
  const bool rotated = !FRotationFailed;
  const QString versionRoot = WithoutTrailingSlash(RemoveLongPathPrefix(FFolder));
  // A file rewritten with the same bytes needs no version: each file the
  // plan replaces is compared with its source before anything is kept.
  if (rotated && !compress)
    CompareReplacedFiles();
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
          (entry->aFileAction == pfaCopy &&
           (entry->DestinationReplaced || entry->SameBytesStamp != 0)))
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
      if (!folder) {
        if (!KeepFileVersion(*entry, d, versionPath))
          entry->IgnoreFileInLoop = true;
        continue;
      }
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
    SettleRotation(FSession, std::exchange(FRetired, TRetiredRizeroFolder()), true, &dropped);
  } else if (!FFolder.isEmpty()) {
    const TRunPlace folder =
        FSession.Folders().PlaceOf(Raw(WithoutTrailingSlash(RemoveLongPathPrefix(FFolder))), false);
    if (folder.Ok())
      PruneVersionFolder(folder.Dir(), folder.Name, QByteArray(), FSession.Folders(), &dropped);
  }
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
