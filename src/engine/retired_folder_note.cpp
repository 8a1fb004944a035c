// The version folders' names, and the note the hidden oldest of a rotation
// carries: written before the rename, read by any later run that finds the
// oldest, dropped when the oldest comes back.
#include "engine/retired_folder_note.h"

#include "platform/raw_names.h"
#include "store/profile_data.h"

#include <QDateTime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The same text as kRetiredSuffix, as a QString because RizeroName builds its name in one before
// turning it into raw bytes.
const QString kRizeroSuffix = QStringLiteral(". Rizero");
// The hidden name of a retired oldest version:
// ".retired-<time in ms, base 36>-<process id>. Rizero".
constexpr QByteArrayView kRetiredPrefix(".retired-");
constexpr QByteArrayView kRetiredSuffix(". Rizero");

// Writes the nine keys that ReadNote asks for; a key added or renamed here must change there too,
// with its count of nine.
QByteArray NoteText(const TRotationNote &Note) {
  QByteArray text;
  const auto line = [&text](const char *Key, const QByteArray &Value) {
    // The parentheses matter: Key + '=' alone would move the char pointer instead of joining text.
    text += Key + ('=' + Value) + "\r\n";
  };
  line("profile", Note.Profile.toUtf8());
  // Percent encoding keeps line breaks in a name or path from splitting its line in two. The
  // reader decodes the same three fields.
  line("name", Note.ProfileName.toUtf8().toPercentEncoding());
  line("base-folder", Note.Base.ToText());
  line("retired-folder", Note.Folder.ToText());
  line("count", QByteArray::number(Note.Count));
  line("destination", Note.Destination.toPercentEncoding());
  line("destination-folder", Note.DestinationFolder.ToText());
  line("source", Note.Source.toPercentEncoding());
  line("source-folder", Note.SourceFolder.ToText());
  return text;
}

} // namespace

QByteArray NewRetiredRizeroName() {
  // Base 36 gives digits and lower-case letters, just what IsRetiredRizeroName accepts before the
  // dash. The process id keeps two processes apart that retire a folder in the same millisecond.
  return kRetiredPrefix.toByteArray() +
         QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '-' +
         QByteArray::number(::getpid()) + kRetiredSuffix.toByteArray();
}

bool IsRetiredRizeroName(QByteArrayView Name) {
  if (!Name.startsWith(kRetiredPrefix) || !Name.endsWith(kRetiredSuffix))
    return false;
  // The prefix and the suffix cannot share characters in a name that has both, so this length is
  // never negative.
  const QByteArrayView middle = Name.sliced(
      kRetiredPrefix.size(), Name.size() - kRetiredPrefix.size() - kRetiredSuffix.size());
  const qsizetype dash = middle.indexOf('-');
  // Both parts must have at least one character.
  if (dash <= 0 || dash == middle.size() - 1)
    return false;
  for (qsizetype i = 0; i < middle.size(); ++i) {
    const char c = middle[i];
    const bool digit = c >= '0' && c <= '9';
    // Letters are allowed only before the first dash, and a second dash fails. "lq3k-812" passes;
    // "lq3k-81a" and "8-1-2" do not.
    if (i != dash && !(digit || (i < dash && c >= 'a' && c <= 'z')))
      return false;
  }
  return true;
}

QByteArray RizeroName(int N) {
  return StringToRawName(QString::number(N) + kRizeroSuffix);
}

// A symbolic link to a folder is not a folder here, and a failed look counts as no too.
bool IsFolderAt(int Dir, const QByteArray &Name) {
  struct stat st {};
  return ::fstatat(Dir, Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Returns how many lines Take accepted. Trimming removes the '\r' of the line end, and only the
// first '=' divides, so a value may contain more of them: "count=3\r" gives "count" and "3". Lines
// without a key are passed over.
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

std::optional<TRotationNote> ReadNote(int Folder) {
  // O_NONBLOCK keeps the open from waiting if a FIFO has this name. The type is then checked on
  // the opened descriptor, so it is that of the very file that was read.
  const int fd =
      ::openat(Folder, kRotationNoteName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return std::nullopt;
  char buffer[8192];
  const ssize_t got = ::read(fd, buffer, sizeof(buffer));
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  // A full buffer may mean that the note was cut off, so at most 8191 bytes are accepted.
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
          // The limits apply to the parsed number: "255" passes, while "0", "256" and "abc" do
          // not.
          ok = ok && note.Count >= 1 && note.Count <= 255;
        } else if (key == "destination") {
          note.Destination = QByteArray::fromPercentEncoding(value);
          ok = note.Destination.startsWith('/');
        } else if (key == "destination-folder") {
          ok = platform::LastingIdentity::FromText(value, note.DestinationFolder);
        } else if (key == "source") {
          note.Source = QByteArray::fromPercentEncoding(value);
          ok = note.Source.startsWith('/');
        } else if (key == "source-folder") {
          ok = platform::LastingIdentity::FromText(value, note.SourceFolder);
        }
        return ok;
      });
  // Unknown keys and refused values are not counted. A written note with one damaged line comes to
  // 8 and is refused as a whole.
  if (parts != 9)
    return std::nullopt;
  return note;
}

bool WriteNote(int Folder, const TRotationNote &Note) {
  const int fd = ::openat(Folder, kRotationNoteName,
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const QByteArray text = NoteText(Note);
  // A short write counts as failure. The sync puts the text on the disk before success is
  // reported, so a rename that follows does not run ahead of its note.
  const bool ok =
      ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fdatasync(fd) == 0;
  // close may change errno, so the earlier value is put back for the caller.
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// Returns a descriptor the caller must close, or -1. A link in place of the folder is refused.
int OpenFolderAt(int Dir, const char *Name) {
  return ::openat(Dir, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes the note from version 1 if it belongs to that folder. With Retired given, the folder's
// identity decides; without it, the note itself must name the folder it lies in. The delete goes
// through the open descriptor, so it hits the folder that was checked even if the name now leads
// elsewhere.
void DropStrayNote(int Dir, const platform::FileIdentity *Retired) {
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

std::vector<TRetiredFolderFound> RetiredFoldersIn(int Dir) {
  std::vector<TRetiredFolderFound> found;
  // Opened anew rather than duplicated: closedir will close this descriptor, and Dir keeps its own
  // reading position.
  const int fd = ::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (!dir) {
    // fdopendir takes over the descriptor only when it succeeds.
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
    const platform::LastingIdentity now = platform::LastingIdentityOf(folder);
    ::close(folder);
    if (!note)
      continue;
    const platform::IdentityMatch itself = note->Folder.Judge(now);
    const platform::IdentityMatch inBase = note->Base.Judge(base);
    // A definite mismatch of the folder or its base drops the entry, as with a note copied into
    // another folder. A match that is less than certain stays in the list, but its last field is
    // true only when both are Same.
    if (itself == platform::IdentityMatch::Other || inBase == platform::IdentityMatch::Other)
      continue;
    found.push_back(
        {QByteArray(de->d_name), std::move(*note), now.Id,
         itself == platform::IdentityMatch::Same && inBase == platform::IdentityMatch::Same});
  }
  ::closedir(dir);
  return found;
}

// Takes over Fd in each case: it is closed here when busy, or later by the returned pointer. The
// caller must not close it.
std::shared_ptr<const int> HoldRetired(int Fd, bool &Busy) {
  Busy = false;
  if (Fd < 0)
    return nullptr;
  // LOCK_NB returns at once instead of waiting for the other holder. Only EWOULDBLOCK means busy;
  // after another flock error the descriptor is still handed back.
  if (::flock(Fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Busy = true;
    ::close(Fd);
    return nullptr;
  }
  // The last copy of the pointer closes the descriptor, and a lock held through it goes with it.
  return std::shared_ptr<const int>(new int(Fd), [](const int *Held) {
    ::close(*Held);
    delete Held;
  });
}
