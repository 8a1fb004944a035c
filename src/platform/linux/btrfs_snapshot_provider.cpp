// Snapshot providers on Linux. btrfs makes a read-only snapshot of a
// subvolume in constant time; it is the only snapshot facility these
// machines have. A provider never creates what it could not delete again,
// and never deletes a snapshot it did not make itself.
#include "platform/snapshot_provider.h"

#include "platform/last_error.h"
#include "platform/linux/pending_file.h"
#include "platform/mount_table.h"
#include "platform/raw_names.h"
#include "platform/user_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr long kBtrfsSuperMagic = 0x9123683E;
// Every btrfs subvolume's root directory has this inode number.
constexpr ino_t kBtrfsSubvolumeRootInode = 256;
const QString kStorageName = QString::fromLatin1(kSnapshotStorageName);
const QString kIdPrefix = QStringLiteral("kovra-snap-");
// Beside each snapshot lies "<id>.lock", held locked by the provider that
// made it for as long as the snapshot is in use; a snapshot whose lock nobody
// holds was left by a killed run.
const QString kLockSuffix = QStringLiteral(".lock");

// "kovra-snap-" followed by a UUID without braces, exactly.
bool IsSnapshotId(const QString &name) {
  if (!name.startsWith(kIdPrefix) || name.size() != kIdPrefix.size() + 36)
    return false;
  const QString uuid = name.mid(kIdPrefix.size());
  for (int i = 0; i < uuid.size(); ++i) {
    const QChar c = uuid[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != QLatin1Char('-')
             : !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                 (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
      return false;
  }
  return true;
}

// What a folder of our storage folder's name holds: whether every entry is
// one of ours (a snapshot, that is a btrfs subvolume named by our pattern,
// or the lock file beside one) and how many of ours there are. A folder of
// that name holding anything else is the user's.
struct StorageContent {
  bool OnlyOurs = true;
  int Ours = 0;
};

StorageContent ContentOf(int StorageFd) {
  StorageContent content;
  const int listFd = ::openat(StorageFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR *dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
  if (!dir) {
    if (listFd >= 0)
      ::close(listFd);
    content.OnlyOurs = false;
    return content;
  }
  while (const struct dirent *de = ::readdir(dir)) {
    const QString name = RawNameToString(de->d_name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
      continue;
    struct stat st {};
    const bool known = ::fstatat(StorageFd, de->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    const bool snapshot =
        known && S_ISDIR(st.st_mode) && st.st_ino == kBtrfsSubvolumeRootInode && IsSnapshotId(name);
    const bool lock = known && S_ISREG(st.st_mode) && name.endsWith(kLockSuffix) &&
                      IsSnapshotId(name.chopped(kLockSuffix.size()));
    if (snapshot || lock)
      ++content.Ours;
    else
      content.OnlyOurs = false;
  }
  ::closedir(dir);
  return content;
}

// The content of the folder Path (never a link); none of ours when it cannot
// be opened.
StorageContent ContentOf(const QByteArray &Path) {
  const int fd = ::open(Path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return StorageContent{false, 0};
  const StorageContent content = ContentOf(fd);
  ::close(fd);
  return content;
}

// The canonical form of a path, worked out on its bytes (a folder whose name
// is not UTF-8 would not be found through Qt's file names); empty when it
// does not exist.
QString CanonicalOf(const QString &path) {
  char *resolved = ::realpath(StringToRawName(path).constData(), nullptr);
  if (!resolved)
    return {};
  const QString canonical = RawNameToString(resolved);
  std::free(resolved);
  return canonical;
}

bool IsFolder(const QString &path) {
  struct stat st {};
  return ::stat(StringToRawName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsOnBtrfs(const QString &path) {
  struct statfs fs {};
  if (::statfs(StringToRawName(path).constData(), &fs) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  return static_cast<long>(fs.f_type) == kBtrfsSuperMagic;
}

// The root of the subvolume holding a path: the nearest folder upwards
// whose inode is the subvolume root inode. Every subvolume has a device
// number of its own, so the walk stops where the device changes: a bind
// mount of a subfolder would otherwise lead into the subvolume (or other
// filesystem) that merely holds the mount point, whose snapshot lacks the
// source.
QString SubvolumeRootOf(const QString &canonicalPath) {
  QString dir = canonicalPath;
  struct stat st {};
  bool first = true;
  dev_t device = 0;
  for (;;) {
    if (::stat(StringToRawName(dir).constData(), &st) != 0) {
      SetLastErrorFromErrno();
      return {};
    }
    if (first)
      device = st.st_dev;
    else if (st.st_dev != device)
      return {};
    first = false;
    if (S_ISDIR(st.st_mode) && st.st_ino == kBtrfsSubvolumeRootInode)
      return dir;
    if (dir == QLatin1String("/"))
      return {};
    dir = QFileInfo(dir).path();
  }
}

// Deleting a snapshot needs administrator rights unless the filesystem
// was mounted to let owners delete their subvolumes.
bool CanDeleteSubvolumes(const QString &root) {
  if (::geteuid() == 0)
    return true;
  const QVector<MountEntry> mounts = ReadMountTable();
  const int index = FindMountOf(mounts, StringToRawName(root));
  if (index < 0)
    return false;
  return mounts[index].SuperOptions.contains("user_subvol_rm_allowed") ||
         mounts[index].Options.contains("user_subvol_rm_allowed");
}

int ErrorOfToolOutput(const QString &output) {
  if (output.contains(QLatin1String("No space left"), Qt::CaseInsensitive))
    return ENOSPC;
  if (output.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive) ||
      output.contains(QLatin1String("Operation not permitted"), Qt::CaseInsensitive))
    return EPERM;
  return EIO;
}

class UnavailableSnapshotProvider : public ISnapshotProvider {
public:
  explicit UnavailableSnapshotProvider(const QString &reason) : reason_(reason) {}
  QString Name() const override { return QStringLiteral("none"); }
  SnapshotProbe Probe(const QString &) override { return {false, reason_, {}}; }
  bool Create(const QString &, SnapshotInfo &, QString &error) override {
    SetLastError(ENOTSUP);
    error = reason_;
    return false;
  }
  bool Release(const QString &, QString &error) override {
    SetLastError(ENOENT);
    error = QStringLiteral("no such snapshot");
    return false;
  }
  QVector<SnapshotInfo> ListOwn() const override { return {}; }

private:
  QString reason_;
};

class BtrfsSnapshotProvider : public ISnapshotProvider {
public:
  explicit BtrfsSnapshotProvider(CommandRunner runner) : runner_(std::move(runner)) {}
  // The locks go with the provider, as they go with a killed process: its
  // snapshots count as stale from then on.
  ~BtrfsSnapshotProvider() override {
    for (int fd : locks_)
      detail::CloseLockedFile(fd);
  }

  QString Name() const override { return QStringLiteral("btrfs"); }

  SnapshotProbe Probe(const QString &path) override {
    SnapshotProbe probe;
    const QString canonical = CanonicalOf(path);
    if (canonical.isEmpty()) {
      probe.Reason = QStringLiteral("the folder \"%1\" does not exist").arg(path);
      return probe;
    }
    if (!IsOnBtrfs(canonical)) {
      probe.Reason = QStringLiteral("\"%1\" does not lie on a btrfs filesystem").arg(path);
      return probe;
    }
    tool_ = FindBtrfsTool();
    if (tool_.isEmpty()) {
      probe.Reason = QStringLiteral("the btrfs tool is not installed");
      return probe;
    }
    const QString dir = IsFolder(canonical) ? canonical : QFileInfo(canonical).path();
    const QString root = SubvolumeRootOf(dir);
    if (root.isEmpty()) {
      probe.Reason = QStringLiteral("the btrfs subvolume of \"%1\" was not found").arg(path);
      return probe;
    }
    if (!CanDeleteSubvolumes(root)) {
      probe.Reason = QStringLiteral("a snapshot of \"%1\" could not be deleted again without "
                                    "administrator rights")
                         .arg(root);
      return probe;
    }
    if (::access(StringToRawName(root).constData(), W_OK) != 0) {
      SetLastErrorFromErrno();
      probe.Reason = QStringLiteral("no write access to \"%1\"").arg(root);
      return probe;
    }
    probe.Usable = true;
    probe.VolumeRoot = root;
    return probe;
  }

  bool Create(const QString &volumeRoot, SnapshotInfo &snapshot, QString &error) override {
    if (tool_.isEmpty())
      tool_ = FindBtrfsTool();
    if (tool_.isEmpty()) {
      SetLastError(ENOENT);
      error = QStringLiteral("the btrfs tool is not installed");
      return false;
    }
    const QString storage = volumeRoot + QLatin1Char('/') + kStorageName;
    if (!PrepareStorage(storage, error))
      return false;
    ReleaseStaleIn(storage);
    const QString id = kIdPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString target = storage + QLatin1Char('/') + id;
    const QByteArray lockPath = StringToRawName(target + kLockSuffix);
    int lock = detail::CreateLockedFile(lockPath);
    if (lock < 0) {
      SetLastErrorFromErrno();
      error = QStringLiteral("the file \"%1\" could not be created").arg(target + kLockSuffix);
      return false;
    }
    QString output;
    const int code = runner_(tool_,
                             {QStringLiteral("subvolume"), QStringLiteral("snapshot"),
                              QStringLiteral("-r"), QStringLiteral("--"), volumeRoot, target},
                             output);
    if (code != 0) {
      SetLastError(ErrorOfToolOutput(output));
      error = output.trimmed().isEmpty()
                  ? QStringLiteral("btrfs subvolume snapshot failed (exit code %1)").arg(code)
                  : output.trimmed();
      ::unlink(lockPath.constData());
      detail::CloseLockedFile(lock);
      ::rmdir(StringToRawName(storage).constData());
      return false;
    }
    locks_.insert(id, lock);
    snapshot.Id = id;
    snapshot.VolumeRoot = volumeRoot;
    snapshot.SnapshotRoot = target;
    snapshot.StorageFolder = storage;
    snapshot.CreatedAt = QDateTime::currentDateTimeUtc();
    own_.append(snapshot);
    return true;
  }

  bool Release(const QString &id, QString &error) override {
    for (qsizetype i = 0; i < own_.size(); ++i) {
      if (own_[i].Id != id)
        continue;
      QString output;
      const int code = DeleteSnapshot(own_[i].SnapshotRoot, output);
      if (code != 0) {
        SetLastError(ErrorOfToolOutput(output));
        error = output.trimmed().isEmpty()
                    ? QStringLiteral("btrfs subvolume delete failed (exit code %1)").arg(code)
                    : output.trimmed();
        return false;
      }
      ::unlink(StringToRawName(own_[i].SnapshotRoot + kLockSuffix).constData());
      int lock = locks_.take(id);
      detail::CloseLockedFile(lock);
      // The storage folder goes when it is empty; other snapshots keep it.
      ::rmdir(StringToRawName(own_[i].StorageFolder).constData());
      own_.removeAt(i);
      return true;
    }
    SetLastError(ENOENT);
    error = QStringLiteral("\"%1\" is no snapshot of this program").arg(id);
    return false;
  }

  QVector<SnapshotInfo> ListOwn() const override { return own_; }

  int ReleaseStale(const QString &path) override {
    const SnapshotProbe probe = Probe(path);
    if (!probe.Usable)
      return 0;
    const QString storage = probe.VolumeRoot + QLatin1Char('/') + kStorageName;
    struct stat st {};
    // Only a real folder of this user is ours to clear.
    if (::lstat(StringToRawName(storage).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid())
      return 0;
    // A folder of that name that held nothing of ours is the user's, also
    // when it is empty.
    const bool heldOurs = ContentOf(StringToRawName(storage)).Ours > 0;
    const int released = ReleaseStaleIn(storage);
    if (heldOurs)
      ::rmdir(StringToRawName(storage).constData());
    return released;
  }

private:
  int Delete(const QString &snapshotRoot, QString &output) {
    return runner_(
        tool_,
        {QStringLiteral("subvolume"), QStringLiteral("delete"), QStringLiteral("--"), snapshotRoot},
        output);
  }

  // Deletes a snapshot; the tool's exit code. A user who may delete
  // subvolumes (mount option "user_subvol_rm_allowed") still cannot delete
  // a read-only one: the snapshot is made writable (its owner may), then
  // deleted again, so no snapshot of ours stays behind.
  int DeleteSnapshot(const QString &snapshotRoot, QString &output) {
    int code = Delete(snapshotRoot, output);
    if (code != 0) {
      QString ignored;
      if (runner_(tool_,
                  {QStringLiteral("property"), QStringLiteral("set"), QStringLiteral("-ts"),
                   QStringLiteral("--"), snapshotRoot, QStringLiteral("ro"),
                   QStringLiteral("false")},
                  ignored) == 0)
        code = Delete(snapshotRoot, output);
    }
    return code;
  }

  // Releases the snapshots in the storage folder (a folder of this user)
  // that a killed run left: names of the exact snapshot pattern whose lock
  // no live provider holds. Failures leave them for the next attempt.
  int ReleaseStaleIn(const QString &storage) {
    int released = 0;
    QStringList names;
    if (DIR *dir = ::opendir(StringToRawName(storage).constData())) {
      while (const struct dirent *de = ::readdir(dir))
        names << RawNameToString(de->d_name);
      ::closedir(dir);
    }
    for (const QString &name : names) {
      // A lock whose snapshot is gone (a run killed while it released).
      if (name.endsWith(kLockSuffix) && IsSnapshotId(name.chopped(kLockSuffix.size())) &&
          !names.contains(name.chopped(kLockSuffix.size()))) {
        const QByteArray path = StringToRawName(storage + QLatin1Char('/') + name);
        const int lock = detail::LockIfStale(path);
        if (lock >= 0) {
          ::unlink(path.constData());
          ::close(lock);
        }
        continue;
      }
      if (!IsSnapshotId(name) || locks_.contains(name))
        continue;
      const QString root = storage + QLatin1Char('/') + name;
      const QByteArray lockPath = StringToRawName(root + kLockSuffix);
      int lock = -1;
      if (::access(lockPath.constData(), F_OK) == 0) {
        lock = detail::LockIfStale(lockPath);
        if (lock < 0)
          continue; // in use by a live run
      }
      QString output;
      if (DeleteSnapshot(root, output) == 0) {
        ::unlink(lockPath.constData());
        ++released;
      }
      if (lock >= 0)
        ::close(lock);
    }
    return released;
  }

  // The storage folder must be a real folder of ours: a link planted there
  // by someone else would carry the snapshot elsewhere.
  bool PrepareStorage(const QString &storage, QString &error) {
    const QByteArray native = StringToRawName(storage);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
      SetLastErrorFromErrno();
      error = QStringLiteral("the folder \"%1\" could not be created").arg(storage);
      return false;
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
      SetLastErrorFromErrno();
      error = QStringLiteral("the folder \"%1\" could not be read").arg(storage);
      return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
      SetLastError(EPERM);
      error = QStringLiteral("\"%1\" is not a folder of this user").arg(storage);
      return false;
    }
    return true;
  }

  CommandRunner runner_;
  QString tool_;
  QVector<SnapshotInfo> own_;
  QMap<QString, int> locks_; // snapshot id -> descriptor holding its lock
};

} // namespace

bool IsSnapshotStorageFolder(const QByteArray &Parent, QByteArrayView Name) {
  if (Name != QByteArrayView(kSnapshotStorageName))
    return false;
  struct stat st {};
  struct statfs fs {};
  if (::stat(Parent.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
      st.st_ino != kBtrfsSubvolumeRootInode || ::statfs(Parent.constData(), &fs) != 0 ||
      static_cast<long>(fs.f_type) != kBtrfsSuperMagic)
    return false;
  // Only what holds our snapshots is ours: a folder of that name with
  // anything else in it, or nothing at all, is the user's.
  const StorageContent content = ContentOf(Parent + '/' + Name.toByteArray());
  return content.OnlyOurs && content.Ours > 0;
}

CommandRunner DefaultCommandRunner() {
  return [](const QString &program, const QStringList &arguments, QString &output) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The tool gets the limit of open files the program was started with.
    process.setChildProcessModifier([] { GiveBackUserProcessSettings(); });
    process.start();
    if (!process.waitForStarted(30000)) {
      output = process.errorString();
      return -1;
    }
    process.waitForFinished(-1);
    output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit)
      return -1;
    return process.exitCode();
  };
}

QString FindBtrfsTool() {
  // Ordinary users often lack the sbin folders in their search path.
  QString tool = QStandardPaths::findExecutable(QStringLiteral("btrfs"));
  if (tool.isEmpty())
    tool = QStandardPaths::findExecutable(QStringLiteral("btrfs"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
  return tool;
}

bool IsSnapshotToolInstalled() {
  return !FindBtrfsTool().isEmpty();
}

std::unique_ptr<ISnapshotProvider> CreateUnavailableSnapshotProvider(const QString &reason) {
  return std::make_unique<UnavailableSnapshotProvider>(reason);
}

std::unique_ptr<ISnapshotProvider> CreateBtrfsSnapshotProvider(CommandRunner runner) {
  return std::make_unique<BtrfsSnapshotProvider>(std::move(runner));
}

std::unique_ptr<ISnapshotProvider> CreateSnapshotProviderFor(const QString &path) {
  const QString canonical = CanonicalOf(path);
  if (canonical.isEmpty())
    return CreateUnavailableSnapshotProvider(
        QStringLiteral("the folder \"%1\" does not exist").arg(path));
  if (!IsOnBtrfs(canonical)) {
    const QVector<MountEntry> mounts = ReadMountTable();
    const int index = FindMountOf(mounts, StringToRawName(canonical));
    const QString type =
        index < 0 ? QStringLiteral("unknown") : QString::fromLatin1(mounts[index].FsType);
    return CreateUnavailableSnapshotProvider(
        QStringLiteral("the filesystem of \"%1\" (%2) offers no snapshots").arg(path, type));
  }
  if (!IsSnapshotToolInstalled())
    return CreateUnavailableSnapshotProvider(QStringLiteral("the btrfs tool is not installed"));
  return CreateBtrfsSnapshotProvider();
}

} // namespace platform
