// Linux form of the atomic save: an unnamed file in the target's folder
// (a named temporary file where the filesystem has none), write, fsync, a
// temporary name given just before the rename, fsync of the folder. The
// temporary name starts with a dot so a file left by a killed process is not
// taken for data, and the next successful save of the same file removes it.
// A conditional replace swaps the new file with the old one
// (renameat2(RENAME_EXCHANGE)) and looks at what came out, so a save that
// another program lands in the moment before is kept, never overwritten.
// Where the filesystem cannot swap, the old one is renamed out and the new
// one takes the free name (never a rename over it); what comes out lies
// under a name of its own that no clean-up removes, settled by the next
// start should the process end before it looked.
#include "platform/atomic_file.h"

#include "platform/by_path.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/linux/pending_file.h"
#include "platform/raw_names.h"
#include "platform/test_seams.h"

#include <QCryptographicHash>
#include <QList>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<qint64> gFaultAfter{-1};

std::string ParentOf(const std::string &path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

bool MakeFolders(const std::string &folder) {
  if (folder.empty())
    return true;
  struct stat st;
  if (stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return true;
    errno = ENOTDIR;
    SetLastErrorFromErrno();
    return false;
  }
  const std::string parent = ParentOf(folder);
  if (parent != folder && !MakeFolders(parent))
    return false;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

// Writes everything, honouring the test fault; false with the last error set.
bool WriteAll(int fd, const QByteArray &data) {
  const qint64 faultAfter = gFaultAfter.load();
  qint64 done = 0;
  while (done < data.size()) {
    qint64 chunk = data.size() - done;
    if (faultAfter >= 0) {
      if (done >= faultAfter) {
        SetLastError(ENOSPC);
        return false;
      }
      chunk = std::min(chunk, faultAfter - done);
    }
    const ssize_t n = write(fd, data.constData() + done, static_cast<size_t>(chunk));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      SetLastErrorFromErrno();
      return false;
    }
    done += n;
  }
  if (faultAfter >= 0 && faultAfter <= data.size() && data.size() > 0) {
    SetLastError(ENOSPC);
    return false;
  }
  return true;
}

// The temporary name of a save: "." + the file's name + ".kvtmp-" + six
// random characters. A name too long for that (the limit is 255 bytes) is
// cut and followed by a digest of the whole name, so every file keeps a
// temporary pattern of its own.
constexpr const char *kTempAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kTempRandomChars = 6;
constexpr size_t kNameMax = 255;

// The name of what a conditional replace takes out of the file's name:
// "." + the file's name + ".kvswap-", the digest of the bytes the replace
// read in hexadecimal (zeros where it had none), "-" and six random
// characters. No clean-up of temporary files removes it: a process that
// ends right after the swap leaves another program's save there, which
// SettleReplaceLeftovers looks at.
constexpr int kSwapDigestChars = 32;
constexpr int kSwapNameTail = kSwapDigestChars + 1 + kTempRandomChars;

QByteArray PrefixFor(const std::string &base, const QByteArray &marker, size_t tail) {
  const size_t room = kNameMax - 1 - marker.size() - tail;
  QByteArray prefix(".");
  if (base.size() <= room) {
    prefix.append(base.data(), static_cast<qsizetype>(base.size()));
  } else {
    quint32 hash = 2166136261u; // FNV-1a
    for (const unsigned char c : base)
      hash = (hash ^ c) * 16777619u;
    const QByteArray digest = QByteArray::number(hash, 16).rightJustified(8, '0');
    prefix.append(base.data(), static_cast<qsizetype>(room - 1 - digest.size()));
    prefix.append('~').append(digest);
  }
  return prefix + marker;
}

QByteArray TempPrefixFor(const std::string &base) {
  return PrefixFor(base, ".kvtmp-", kTempRandomChars);
}

QByteArray SwapPrefixFor(const std::string &base) {
  return PrefixFor(base, ".kvswap-", kSwapNameTail);
}

QByteArray SwapDigestText(const QByteArray &Digest) {
  const QByteArray hex = Digest.toHex();
  return hex.size() == kSwapDigestChars ? hex : QByteArray(kSwapDigestChars, '0');
}

// The digest a swap's name records (empty: the name is no swap name of the
// prefix).
QByteArray SwapNameDigest(const char *Name, const QByteArray &Prefix) {
  const QByteArray name(Name);
  if (!name.startsWith(Prefix) || name.size() != Prefix.size() + kSwapNameTail ||
      name.at(Prefix.size() + kSwapDigestChars) != '-')
    return {};
  const QByteArray hex = name.mid(Prefix.size(), kSwapDigestChars);
  for (const char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return {};
  for (const char c : name.mid(Prefix.size() + kSwapDigestChars + 1))
    if (!std::strchr(kTempAlphabet, c))
      return {};
  return hex.toLower();
}

// Follows a chain of symbolic links to the file it ends at, which need not
// exist yet: a save through a dangling link creates the link's target.
bool ResolveLinks(std::string &target) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat link;
    if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
      return true;
    std::string text(static_cast<size_t>(std::max<off_t>(link.st_size, 255)) + 1, '\0');
    const ssize_t n = readlink(target.c_str(), text.data(), text.size());
    if (n < 0 || static_cast<size_t>(n) >= text.size()) {
      SetLastError(n < 0 ? errno : ENAMETOOLONG);
      return false;
    }
    text.resize(static_cast<size_t>(n));
    if (text.empty()) {
      SetLastError(ENOENT);
      return false;
    }
    const auto slash = target.find_last_of('/');
    if (text.front() == '/' || slash == std::string::npos)
      target = text;
    else
      target = target.substr(0, slash + 1) + text;
  }
  SetLastError(ELOOP);
  return false;
}

} // namespace

bool CreateFolderPath(const QString &Folder) {
  std::string native = StringToRawName(Folder).toStdString();
  while (native.size() > 1 && native.back() == '/')
    native.pop_back();
  return MakeFolders(native);
}

TFolderLock::TFolderLock(const QString &Folder, bool Wait) {
  FFd = ::open(StringToRawName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (FFd < 0)
    return;
  while (::flock(FFd, Wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) {
      FBusy = errno == EWOULDBLOCK;
      ::close(FFd);
      FFd = -1;
      return;
    }
  }
}

TFolderLock::~TFolderLock() {
  // Closing the descriptor lets the lock go.
  if (FFd >= 0)
    ::close(FFd);
}

bool ApplyFileAccess(const QString &FileName, TFileAccess Access) {
  if (Access != TFileAccess::OwnerOnly)
    return true;
  const QByteArray name = StringToRawName(FileName);
  struct stat st {};
  if (stat(name.constData(), &st) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    SetLastError(EINVAL);
    return false;
  }
  if ((st.st_mode & 07777) == 0600)
    return true;
  if (chmod(name.constData(), 0600) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

QByteArray FileContentDigest(const QByteArray &Bytes) {
  // A ".kvswap-" name carries the digest of what its save read, and the
  // next start, another process, compares it: a fixed algorithm with no
  // seed of the process (the toolkit's own hash mixes a random one in),
  // so every process computes the same digest of the same bytes.
  // The first 128 bits of BLAKE2b-256: the name keeps 32 hex digits.
  return QCryptographicHash::hash(Bytes, QCryptographicHash::Blake2b_256).left(16);
}

namespace {

std::function<void(const QString &)> &ReplaceHook() {
  static std::function<void(const QString &)> hook;
  return hook;
}

std::function<bool(const QString &)> &SwapHook() {
  static std::function<bool(const QString &)> hook;
  return hook;
}

// Reads the whole file open as Fd; false with errno set.
bool ReadAllOf(int Fd, QByteArray &Bytes) {
  Bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(Fd, buffer, sizeof buffer);
    if (n == 0)
      return true;
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    Bytes.append(buffer, n);
  }
}

// Looks at what a swap took out of the file's name (under Taken, relative
// to the working folder): true when it is the file the caller read, the
// same file unchanged in size and time (a rename changes its change time)
// holding the bytes read. What it is goes to Out either way.
bool TakenIsExpected(const QByteArray &Taken, const TExpectedFile &Expected, TDisplacedFile &Out) {
  const int fd = ::open(Taken.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool read =
      ::fstat(fd, &Out.Stamp) == 0 && S_ISREG(Out.Stamp.st_mode) && ReadAllOf(fd, Out.Bytes);
  ::close(fd);
  Out.Readable = read;
  if (!read || !Expected.Stamp)
    return false;
  const struct stat &was = *Expected.Stamp;
  const struct stat &now = Out.Stamp;
  return now.st_dev == was.st_dev && now.st_ino == was.st_ino && now.st_size == was.st_size &&
         now.st_mtim.tv_sec == was.st_mtim.tv_sec && now.st_mtim.tv_nsec == was.st_mtim.tv_nsec &&
         (Expected.Digest.isEmpty() || FileContentDigest(Out.Bytes) == Expected.Digest);
}

// Gives what a swap took out of the file's name the name Wanted (or Wanted
// with "-2", "-3", ... when that is taken); the name it has afterwards (its
// temporary one when none could be given).
QByteArray KeepTaken(const QByteArray &Taken, const QByteArray &Wanted) {
  if (Wanted.isEmpty())
    return Taken;
  for (int n = 1; n < 100; ++n) {
    const QByteArray name = n == 1 ? Wanted : Wanted + '-' + QByteArray::number(n);
    if (detail::RenameFileNoReplace(AT_FDCWD, Taken, name))
      return name;
    if (errno != EEXIST)
      break;
  }
  return Taken;
}

// The save of AtomicWriteFile and AtomicReplaceFile; Expected, when given,
// holds the file the replace depends on.
TReplaceResult WriteAndReplace(const QString &FileName, const QByteArray &Data, TFileAccess Access,
                               const TExpectedFile *Expected, std::optional<struct stat> *Written,
                               const QString &DisplacedName, TDisplacedFile *Displaced) {
  std::string target = StringToRawName(FileName).toStdString();
  if (target.empty() || target.back() == '/') {
    SetLastError(EINVAL);
    return TReplaceResult::Failed;
  }
  // A data file kept as a symbolic link (a settings file in a synced folder)
  // stays a link: the file it points to is the one replaced.
  if (!ResolveLinks(target))
    return TReplaceResult::Failed;
  const std::string folder = ParentOf(target);
  if (!MakeFolders(folder))
    return TReplaceResult::Failed;

  mode_t mode = 0600;
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && Access == TFileAccess::KeepOrOwnerOnly)
    mode = old.st_mode & 07777;

  const auto slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const QByteArray folderPrefix =
      slash == std::string::npos ? QByteArray() : QByteArray::fromStdString(folder + "/");
  const QByteArray tempPrefix = TempPrefixFor(base);
  const QByteArray nativeFolder =
      slash == std::string::npos ? QByteArray(".") : QByteArray::fromStdString(folder);

  const detail::TempNameFunc names = [&]() {
    return folderPrefix + tempPrefix + detail::RandomChars(kTempRandomChars, kTempAlphabet);
  };
  detail::PendingFile temp;
  if (!temp.Open(nativeFolder, names)) {
    SetLastErrorFromErrno();
    return TReplaceResult::Failed;
  }
  const int fd = temp.Fd();
  if (fchmod(fd, mode) != 0) {
    SetLastErrorFromErrno();
    return TReplaceResult::Failed;
  }
  // A file rewritten by root for its owner stays the owner's file.
  if (exists && geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    SetLastErrorFromErrno();
    return TReplaceResult::Failed;
  }
  if (!WriteAll(fd, Data))
    return TReplaceResult::Failed;
  if (fsync(fd) != 0) {
    SetLastErrorFromErrno();
    return TReplaceResult::Failed;
  }
  if (Expected) {
    // A file plainly not the one read is left alone, nothing written.
    struct stat now {};
    const bool there = stat(target.c_str(), &now) == 0;
    if (there != Expected->Stamp.has_value() ||
        (there && !SameFileUnchanged(*Expected->Stamp, now)))
      return TReplaceResult::Changed;
    if (ReplaceHook())
      ReplaceHook()(FileName);
  }
  struct stat made {};
  const bool madeKnown = fstat(fd, &made) == 0;
  const QByteArray targetName = QByteArray::fromStdString(target);
  bool displaced = false;
  if (!Expected) {
    if (!temp.Commit(targetName)) {
      SetLastErrorFromErrno();
      return TReplaceResult::Failed;
    }
  } else if (!Expected->Stamp) {
    // Where no file was, the name is taken only while it is still free.
    if (!temp.Commit(targetName, false, true)) {
      if (errno == kErrorTargetMade)
        return TReplaceResult::Changed;
      SetLastErrorFromErrno();
      return TReplaceResult::Failed;
    }
  } else {
    const QByteArray swapPrefix = folderPrefix + SwapPrefixFor(base);
    const QByteArray swapDigest = SwapDigestText(Expected->Digest);
    const detail::TempNameFunc swapNames = [&]() {
      return swapPrefix + swapDigest + '-' + detail::RandomChars(kTempRandomChars, kTempAlphabet);
    };
    switch (temp.CommitExchange(targetName, swapNames)) {
    case detail::PendingFile::TExchange::Failed:
      if (errno == ENOENT)
        return TReplaceResult::Changed;
      SetLastErrorFromErrno();
      return TReplaceResult::Failed;
    case detail::PendingFile::TExchange::Superseded: {
      // Somebody made the file anew in the instant its name was free (a
      // filesystem that cannot swap two names): nothing was written, and
      // what stood at the name before is looked at as a swap's.
      TDisplacedFile taken;
      if (TakenIsExpected(temp.Taken(), *Expected, taken)) {
        ::unlink(temp.Taken().constData());
      } else {
        taken.Name = RawNameToString(KeepTaken(temp.Taken(), StringToRawName(DisplacedName)));
        if (Displaced)
          *Displaced = std::move(taken);
      }
      return TReplaceResult::Changed;
    }
    case detail::PendingFile::TExchange::Exchanged: {
      if (SwapHook() && SwapHook()(FileName)) {
        SetLastError(EINTR);
        return TReplaceResult::Failed;
      }
      TDisplacedFile taken;
      if (TakenIsExpected(temp.Taken(), *Expected, taken)) {
        ::unlink(temp.Taken().constData());
        break;
      }
      // Another program's save: kept beside the file, never lost.
      displaced = true;
      taken.Name = RawNameToString(KeepTaken(temp.Taken(), StringToRawName(DisplacedName)));
      if (Displaced)
        *Displaced = std::move(taken);
      break;
    }
    }
  }
  if (Written) {
    // The file by its name now is the one made here only while it is the
    // same inode; its times are taken from the name, the rename included.
    struct stat now {};
    *Written = std::nullopt;
    if (madeKnown && stat(target.c_str(), &now) == 0 && now.st_dev == made.st_dev &&
        now.st_ino == made.st_ino)
      *Written = now;
  }
  // The rename itself is made durable by syncing the folder; filesystems that
  // cannot sync a folder still hold the new file, so a failure here is no
  // failure of the save.
  const int dirFd = open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  if (displaced)
    return TReplaceResult::Displaced;
  // Temporary files of this file that a killed save left behind (where the
  // filesystem has no unnamed files) go now; only this file's own pattern.
  detail::RemoveStaleFiles(nativeFolder, [&](const char *name) {
    return detail::MatchesTempPattern(name, tempPrefix, kTempRandomChars, kTempAlphabet, "");
  });
  return TReplaceResult::Replaced;
}

} // namespace

bool AtomicWriteFile(const QString &FileName, const QByteArray &Data, TFileAccess Access) {
  return WriteAndReplace(FileName, Data, Access, nullptr, nullptr, QString(), nullptr) ==
         TReplaceResult::Replaced;
}

TReplaceResult AtomicReplaceFile(const QString &FileName, const QByteArray &Data,
                                 TFileAccess Access, const TExpectedFile &Expected,
                                 std::optional<struct stat> *Written, const QString &DisplacedName,
                                 TDisplacedFile *Displaced) {
  return WriteAndReplace(FileName, Data, Access, &Expected, Written, DisplacedName, Displaced);
}

void SetAtomicReplaceHook(std::function<void(const QString &FileName)> Hook) {
  ReplaceHook() = std::move(Hook);
}

void SetAtomicSwapHook(std::function<bool(const QString &FileName)> Hook) {
  SwapHook() = std::move(Hook);
}

std::vector<TReplaceLeftover> SettleReplaceLeftovers(const QString &FileName,
                                                     const QString &KeepName) {
  std::vector<TReplaceLeftover> settled;
  std::string target = StringToRawName(FileName).toStdString();
  if (target.empty() || target.back() == '/' || !ResolveLinks(target))
    return settled;
  const auto slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const QByteArray folder =
      slash == std::string::npos ? QByteArray(".") : QByteArray::fromStdString(ParentOf(target));
  const QByteArray folderPrefix = slash == std::string::npos ? QByteArray() : folder + '/';
  const QByteArray prefix = SwapPrefixFor(base);
  const QByteArray targetName = QByteArray::fromStdString(target);
  DIR *dir = ::opendir(folder.constData());
  if (!dir)
    return settled;
  QList<QByteArray> names;
  while (const struct dirent *entry = ::readdir(dir))
    if (!SwapNameDigest(entry->d_name, prefix).isEmpty())
      names << QByteArray(entry->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const QByteArray &name : names) {
    const QByteArray path = folderPrefix + name;
    // One a live save holds (its own file, an instant before its swap) is
    // that save's.
    const int lock = detail::LockIfStale(path);
    if (lock < 0)
      continue;
    TReplaceLeftover leftover;
    TDisplacedFile &file = leftover.File;
    file.Readable = ::fstat(lock, &file.Stamp) == 0 && ReadAllOf(lock, file.Bytes);
    struct stat now {};
    const bool there = ::stat(targetName.constData(), &now) == 0;
    if (!there && errno == ENOENT) {
      // The process ended between taking the file out of its name and
      // putting the new one there: what stood there goes back.
      if (detail::RenameFileNoReplace(AT_FDCWD, path, targetName)) {
        file.Name = FileName;
        leftover.PutBack = true;
        settled.push_back(std::move(leftover));
      }
      ::close(lock);
      continue;
    }
    QByteArray current;
    bool currentRead = false;
    if (file.Readable) {
      const int fd = ::open(targetName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      currentRead = fd >= 0 && ReadAllOf(fd, current);
      if (fd >= 0)
        ::close(fd);
    }
    // What the replace read, or what the file holds now, is nothing lost.
    if (file.Readable && (FileContentDigest(file.Bytes).toHex() == SwapNameDigest(name, prefix) ||
                          (currentRead && current == file.Bytes))) {
      ::unlink(path.constData());
    } else {
      file.Name = RawNameToString(KeepTaken(path, StringToRawName(KeepName)));
      settled.push_back(std::move(leftover));
    }
    ::close(lock);
  }
  return settled;
}

int OpenForAppend(const QString &FileName) {
  const std::string target = StringToRawName(FileName).toStdString();
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
  // The folders are made only when they are missing: a log's entries find
  // them there.
  int fd = open(target.c_str(), kFlags, 0666);
  if (fd < 0 && errno == ENOENT) {
    if (!MakeFolders(ParentOf(target)))
      return -1;
    fd = open(target.c_str(), kFlags, 0666);
  }
  if (fd < 0)
    SetLastErrorFromErrno();
  return fd;
}

bool AppendAll(int Fd, const QByteArray &Data) {
  qsizetype done = 0;
  while (done < Data.size()) {
    const ssize_t n = write(Fd, Data.constData() + done, static_cast<size_t>(Data.size() - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      SetLastErrorFromErrno();
      return false;
    }
    done += n;
  }
  return true;
}

bool AppendToFile(const QString &FileName, const QByteArray &Data) {
  const int fd = OpenForAppend(FileName);
  if (fd < 0)
    return false;
  if (!AppendAll(fd, Data)) {
    close(fd);
    return false;
  }
  if (close(fd) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  return true;
}

void SetAtomicWriteFaultAfter(qint64 Bytes) {
  gFaultAfter = Bytes;
}

} // namespace platform
