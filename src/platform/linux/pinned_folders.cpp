// Folders entered one name at a time with openat(O_DIRECTORY | O_NOFOLLOW)
// from the nearest folder already open; see pinned_folders.h.
#include "platform/pinned_folders.h"

#include "platform/by_path.h"
#include "platform/file_copy.h"
#include "platform/lasting_identity.h"
#include "platform/linux/pending_file.h"
#include "platform/mount_table.h"
#include "platform/remove_tree.h"
#include "platform/temp_files.h"
#include "platform/test_seams.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QByteArray Parent(const QByteArray &Relative) {
  const int slash = Relative.lastIndexOf('/');
  return slash < 0 ? QByteArray() : Relative.left(slash);
}

QByteArray Join(const QByteArray &Folder, const QByteArray &Name) {
  return Folder.isEmpty() ? Name : Folder + '/' + Name;
}

} // namespace

bool MakeFolders(const QByteArray &Path) {
  struct stat st {};
  if (::stat(Path.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return true;
    errno = ENOTDIR;
    return false;
  }
  if (errno != ENOENT)
    return false;
  const int slash = Path.lastIndexOf('/');
  if (slash > 0 && !MakeFolders(Path.left(slash)))
    return false;
  return ::mkdir(Path.constData(), 0777) == 0 || errno == EEXIST;
}

namespace {
std::atomic<int> gNoReplaceRefusal{0};
} // namespace

void SetNoReplaceRenameRefusal(int Error) {
  gNoReplaceRefusal.store(Error);
}

bool RenameAtNoReplace(int FromDir, const QByteArray &FromName, int ToDir,
                       const QByteArray &ToName) {
  if (const int refusal = gNoReplaceRefusal.load())
    errno = refusal;
  else if (::renameat2(FromDir, FromName.constData(), ToDir, ToName.constData(),
                       RENAME_NOREPLACE) == 0)
    return true;
  // A filesystem that refuses the flag (NFS answers EINVAL to any flag,
  // others EOPNOTSUPP) gets the rename done another way.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
    return false;
  struct stat from {};
  if (::fstatat(FromDir, FromName.constData(), &from, AT_SYMLINK_NOFOLLOW) != 0)
    return false;
  if (!S_ISDIR(from.st_mode)) {
    // A file or link: a new link never replaces a name (a link's own text
    // is linked, not followed), and the old name goes only while it is
    // still the entry linked.
    if (::linkat(FromDir, FromName.constData(), ToDir, ToName.constData(), 0) != 0)
      return false;
    struct stat now {};
    if (::fstatat(FromDir, FromName.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == from.st_dev && now.st_ino == from.st_ino)
      ::unlinkat(FromDir, FromName.constData(), 0);
    return true;
  }
  // A folder cannot be linked: its name is looked at first (a rename onto
  // a folder made meanwhile fails unless that folder is empty).
  struct stat st {};
  if (::fstatat(ToDir, ToName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(FromDir, FromName.constData(), ToDir, ToName.constData()) == 0;
}

FileIdentity IdentityOf(int Fd) {
  struct stat st {};
  if (::fstat(Fd, &st) != 0)
    return {};
  return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

PinnedFolderRef HoldFolder(const QByteArray &Path) {
  const int fd = ::open(Path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return {};
  return std::make_shared<const PinnedFolder>(fd, IdentityOf(fd));
}

namespace {

// Adds the folders above the open folder Fd (taken over) to Above.
void WalkUp(int Fd, FolderAncestry &Ancestry) {
  FileIdentity current = IdentityOf(Fd);
  for (int depth = 0; Fd >= 0 && depth < 4096; ++depth) {
    const int parent = ::openat(Fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(Fd);
    Fd = parent;
    if (Fd < 0)
      return;
    const FileIdentity identity = IdentityOf(Fd);
    if (!identity.Known() || identity == current)
      break; // the root is its own parent
    Ancestry.Above.insert({identity.Device, identity.Inode});
    current = identity;
  }
  if (Fd >= 0)
    ::close(Fd);
}

// Path (an absolute folder path) with every link resolved.
QByteArray Canonical(const QByteArray &Path) {
  char *resolved = ::realpath(Path.constData(), nullptr);
  if (!resolved)
    return Path;
  QByteArray result(resolved);
  std::free(resolved);
  return result;
}

bool IsSameOrBelowText(const QByteArray &Path, const QByteArray &Top) {
  if (Top == "/")
    return Path.startsWith('/');
  return Path == Top || (Path.startsWith(Top) && Path.at(Top.size()) == '/');
}

} // namespace

FolderAncestry AncestryOf(const QByteArray &Path) {
  FolderAncestry ancestry;
  QByteArray existing = Path;
  while (existing.size() > 1 && existing.endsWith('/'))
    existing.chop(1);
  int fd = -1;
  for (;;) {
    fd =
        ::open(existing.isEmpty() ? "/" : existing.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || existing.size() <= 1)
      break;
    ancestry.Missing = true;
    const int slash = existing.lastIndexOf('/');
    existing = slash <= 0 ? QByteArray("/") : existing.left(slash);
  }
  if (fd < 0)
    return ancestry;
  ancestry.Self = IdentityOf(fd);
  WalkUp(fd, ancestry);

  // The same folder through the other mounts of its file system: a bind
  // mount's own ".." leads to where it is mounted, not to the folders that
  // hold its folder.
  const QByteArray canonical = Canonical(existing);
  const QVector<MountEntry> mounts = ReadMountTable();
  const int own = FindMountOf(mounts, canonical);
  if (own < 0)
    return ancestry;
  const MountEntry &mount = mounts[own];
  const QByteArray below = canonical.mid(mount.MountPoint == "/" ? 0 : mount.MountPoint.size());
  QByteArray inFilesystem = mount.Root == "/" ? below : mount.Root + below;
  if (inFilesystem.isEmpty())
    inFilesystem = "/";
  for (int i = 0; i < mounts.size(); ++i) {
    const MountEntry &other = mounts[i];
    if (i == own || other.Major != mount.Major || other.Minor != mount.Minor ||
        !IsSameOrBelowText(inFilesystem, other.Root))
      continue;
    const QByteArray rest = other.Root == "/" ? inFilesystem : inFilesystem.mid(other.Root.size());
    QByteArray view = other.MountPoint == "/" ? rest : other.MountPoint + rest;
    if (view.isEmpty())
      view = "/";
    const int viewFd = ::open(view.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (viewFd < 0)
      continue;
    // Another mount may lie over that place: only the same folder counts.
    if (IdentityOf(viewFd) != ancestry.Self) {
      ::close(viewFd);
      continue;
    }
    WalkUp(viewFd, ancestry);
  }
  return ancestry;
}

PinnedFolder::~PinnedFolder() {
  if (fd_ >= 0)
    ::close(fd_);
}

bool PinnedFolder::BeginStagedWrite() const {
  int writers = stage_.load(std::memory_order_acquire);
  while (writers >= 0)
    if (stage_.compare_exchange_weak(writers, writers + 1, std::memory_order_acq_rel))
      return true;
  return false;
}

void PinnedFolder::EndStagedWrite() const {
  stage_.fetch_sub(1, std::memory_order_acq_rel);
}

PinnedTree::PinnedTree(QByteArray Root, int MaxOpen)
    : root_(std::move(Root)), maxOpen_(MaxOpen < 4 ? 4 : MaxOpen) {
  while (root_.size() > 1 && root_.endsWith('/'))
    root_.chop(1);
}

PinnedTree::~PinnedTree() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // A folder with a file still being written keeps its temporary name: its
  // lock ends with the tree, and the next run removes it as a killed run's.
  if (!PublishLocked() && staged_)
    detail::CloseLockedFile(staged_->LockFd);
}

void PinnedTree::SetStaging(bool On) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!On)
    PublishLocked();
  staging_ = On;
  stagingThread_ = std::this_thread::get_id();
}

void PinnedTree::Expect(const QByteArray &Relative, FileIdentity Identity) {
  if (!Identity.Known())
    return;
  const std::lock_guard<std::mutex> lock(mutex_);
  known_[Relative] = Identity;
}

PinResult PinnedTree::Pin(const QByteArray &Relative, bool Create, bool Stage) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The staging thread asks for another folder: it is done with the staged
  // one (no file of it is being written now).
  const bool stagingThread = staging_ && std::this_thread::get_id() == stagingThread_;
  if (staged_ && staged_->Relative != Relative && stagingThread)
    PublishLocked();
  return PinLocked(Relative, Create, Stage && stagingThread);
}

bool PinnedTree::MakeStaged(const PinnedFolderRef &Parent, const QByteArray &Path,
                            PinnedFolderRef &Made) {
  QByteArray temp;
  for (int attempt = 0;; ++attempt) {
    temp = NewStagedFolderName();
    if (TempNames)
      TempNames->Making(Parent->Fd(), temp);
    if (::mkdirat(Parent->Fd(), temp.constData(), 0777) == 0)
      break;
    const int error = errno;
    if (TempNames)
      TempNames->Gone(Parent->Fd(), temp);
    if (error != EEXIST || attempt >= 100) {
      errno = error;
      return false;
    }
  }
  // The lock keeps the removal of stale staged folders (another run's, or
  // another thread's) off it; a filesystem without locks on folders gets no
  // staged folder.
  const int fd = ::openat(Parent->Fd(), temp.constData(), kFolderFlags);
  const int lockFd = fd < 0 ? -1 : detail::LockFolderAt(Parent->Fd(), temp);
  if (lockFd < 0) {
    if (fd >= 0)
      ::close(fd);
    if (::unlinkat(Parent->Fd(), temp.constData(), AT_REMOVEDIR) == 0 && TempNames)
      TempNames->Gone(Parent->Fd(), temp);
    return false;
  }
  Made = std::make_shared<const PinnedFolder>(fd, IdentityOf(fd), true);
  // A later run removes a leftover of it only while it is this folder.
  if (TempNames)
    TempNames->Made(Parent->Fd(), temp, LastingIdentityOf(fd));
  staged_ = std::make_unique<StagedFolder>();
  staged_->Relative = Path;
  staged_->TempName = temp;
  staged_->Parent = Parent;
  staged_->Folder = Made;
  staged_->LockFd = lockFd;
  return true;
}

bool PinnedTree::RootMovedLocked() const {
  const auto root = known_.find(QByteArray());
  if (!rootOpened_ || root == known_.end())
    return false;
  // by path: the root as the user named it, compared with the folder held
  struct stat st {};
  if (::lstat(root_.constData(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR;
  if (S_ISLNK(st.st_mode) && (!rootLink_ || ::stat(root_.constData(), &st) != 0))
    return true;
  return FileIdentity{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)} !=
         root->second;
}

bool PinnedTree::PublishLocked() {
  if (!staged_)
    return true;
  // No file can be opened in it from here on, and none is open now.
  int idle = 0;
  if (!staged_->Folder->stage_.compare_exchange_strong(idle, -1, std::memory_order_acq_rel))
    return false;
  const std::unique_ptr<StagedFolder> staged = std::move(staged_);
  const QByteArray &relative = staged->Relative;
  const int parent = staged->Parent->Fd();
  const int slash = relative.lastIndexOf('/');
  const QByteArray name = slash < 0 ? relative : relative.mid(slash + 1);
  int error = 0;
  bool inPlace = true; // a folder of the name holds what could move
  bool listed = true;  // every file that could not move is in lost
  std::vector<QByteArray> lost;
  // A root moved away from its path (a link to where it went put in its
  // place, say) gets nothing more: the folder would appear only where the
  // root went.
  const bool rootMoved = RootMovedLocked();
  if (!rootMoved && RenameAtNoReplace(parent, staged->TempName, parent, name)) {
    if (TempNames)
      TempNames->Gone(parent, staged->TempName);
  } else {
    error = rootMoved ? ESTALE : errno;
    const auto hit = cache_.find(relative);
    if (hit != cache_.end()) {
      uses_.erase(hit->second.Use);
      cache_.erase(hit);
    }
    known_.erase(relative);
    // Someone made a folder of that name meanwhile: the files go into it,
    // one by one, never over one of its own.
    const int final = error == EEXIST ? ::openat(parent, name.constData(), kFolderFlags) : -1;
    inPlace = final >= 0;
    // Only the staged folder itself goes then (it was nowhere but here),
    // with the files that could not move; a folder whose files cannot even
    // be listed stays as it is, for the next run, and is told as a whole.
    listed = MergeStaged(*staged, final, lost);
    if (listed && RemoveTreeAt(parent, staged->TempName, staged->Folder->Identity()) && TempNames)
      TempNames->Gone(parent, staged->TempName);
    if (inPlace) {
      const FileIdentity identity = IdentityOf(final);
      known_[relative] = identity;
      Remember(relative, std::make_shared<const PinnedFolder>(final, identity));
    } else if (error == EEXIST) {
      // An entry that is no folder has the name: it is theirs, and the
      // folder is what could not be placed.
      error = kErrorTargetMade;
    }
    if (rootMoved)
      Fail(QByteArray(), PinFailure::Changed, 0);
    else
      // A descriptor a thread kept of the staged folder leads nowhere now.
      failures_.fetch_add(1, std::memory_order_acq_rel);
  }
  detail::CloseLockedFile(staged->LockFd);
  if (error != 0 && (!inPlace || !listed || !lost.empty()) && OnPublishFailed)
    OnPublishFailed(relative, error, lost);
  return true;
}

bool PinnedTree::MergeStaged(const StagedFolder &Staged, int Final, std::vector<QByteArray> &Lost) {
  const int listFd = ::openat(Staged.Folder->Fd(), ".", kFolderFlags);
  DIR *dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
  if (!dir) {
    if (listFd >= 0)
      ::close(listFd);
    return false;
  }
  while (const struct dirent *de = ::readdir(dir)) {
    const QByteArray name(de->d_name);
    if (name == "." || name == "..")
      continue;
    if (Final >= 0 && RenameAtNoReplace(Staged.Folder->Fd(), name, Final, name))
      continue;
    Lost.push_back(name);
  }
  ::closedir(dir);
  return true;
}

PinResult PinnedTree::Recheck(const QByteArray &Relative) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Paths are walked by their names: a staged folder gets its own first
  // (only the staging thread may decide that its files are complete).
  if (!staging_ || std::this_thread::get_id() == stagingThread_)
    PublishLocked();
  if (const PinResult *failure = FailureOf(Relative))
    return *failure;
  const auto root = known_.find(QByteArray());
  // Nothing entered yet: there is nothing the run holds that could differ.
  if (root == known_.end())
    return PinLocked(Relative, false);
  int fd = ::open(root_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    // The root the run holds is no longer where its path leads.
    const int error = errno;
    return Fail(QByteArray(),
                error == ENOENT || error == ENOTDIR ? PinFailure::Changed : PinFailure::Error,
                error);
  }
  if (IdentityOf(fd) != root->second) {
    ::close(fd);
    return Fail(QByteArray(), PinFailure::Changed, 0);
  }
  QByteArray at;
  if (!Relative.isEmpty()) {
    for (const QByteArray &name : Relative.split('/')) {
      const QByteArray path = Join(at, name);
      if (name.isEmpty() || name == "." || name == "..") {
        ::close(fd);
        return Fail(path, PinFailure::Error, EINVAL);
      }
      const int sub = ::openat(fd, name.constData(), kFolderFlags);
      const int error = errno;
      ::close(fd);
      fd = sub;
      const auto known = known_.find(path);
      if (fd < 0) {
        // A folder the run entered before that is gone, a link or a file
        // now was moved away or swapped.
        if (known != known_.end() && error != EACCES && error != EMFILE && error != ENFILE &&
            error != ENOMEM)
          return Fail(path, PinFailure::Changed, error);
        return Fail(path, error == ENOENT ? PinFailure::Missing : PinFailure::Error, error);
      }
      const FileIdentity identity = IdentityOf(fd);
      if (known != known_.end() && known->second != identity) {
        ::close(fd);
        return Fail(path, PinFailure::Changed, 0);
      }
      known_[path] = identity;
      at = path;
    }
  }
  PinResult result;
  const auto hit = cache_.find(Relative);
  if (hit != cache_.end()) {
    ::close(fd);
    uses_.splice(uses_.begin(), uses_, hit->second.Use);
    result.Folder = hit->second.Folder;
    return result;
  }
  result.Folder = std::make_shared<const PinnedFolder>(fd, IdentityOf(fd));
  Remember(Relative, result.Folder);
  return result;
}

const PinResult *PinnedTree::FailureOf(const QByteArray &Relative) const {
  if (failed_.empty())
    return nullptr;
  QByteArray at = Relative;
  for (;;) {
    const auto it = failed_.find(at);
    if (it != failed_.end())
      return &it->second;
    if (at.isEmpty())
      return nullptr;
    at = Parent(at);
  }
}

PinResult PinnedTree::Fail(const QByteArray &At, PinFailure Failure, int Error) {
  PinResult result;
  result.Failure = Failure;
  result.Error = Error;
  result.FailedAt = At;
  // A missing folder may still be made by a later entry, and other errors
  // may pass: only a folder that is not what it should be stays failed for
  // the rest of the run.
  if (Failure == PinFailure::Link || Failure == PinFailure::NotFolder ||
      Failure == PinFailure::Changed) {
    failed_[At] = result;
    failures_.fetch_add(1, std::memory_order_acq_rel);
    // Nothing below it is acted on through a descriptor opened earlier.
    const QByteArray below = At + '/';
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->first == At || At.isEmpty() || it->first.startsWith(below)) {
        uses_.erase(it->second.Use);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  }
  return result;
}

void PinnedTree::Remember(const QByteArray &Relative, const PinnedFolderRef &Folder) {
  uses_.push_front(Relative);
  cache_[Relative] = Cached{Folder, uses_.begin()};
  while (static_cast<int>(cache_.size()) > maxOpen_) {
    // The root stays: every folder is entered again from it.
    auto last = std::prev(uses_.end());
    if (last->isEmpty()) {
      uses_.splice(uses_.begin(), uses_, last);
      last = std::prev(uses_.end());
    }
    cache_.erase(*last);
    uses_.erase(last);
  }
}

PinnedFolderRef PinnedTree::OpenRoot(bool Create, PinResult &Result) {
  int fd = ::open(root_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool created = false;
  if (fd < 0 && errno == ENOENT && Create) {
    struct stat st {};
    created = ::stat(root_.constData(), &st) != 0;
    if (MakeFolders(root_))
      fd = ::open(root_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (fd < 0) {
    const int error = errno;
    Result = error == ENOENT ? Fail(QByteArray(), PinFailure::Missing, error)
                             : Fail(QByteArray(), PinFailure::Error, error);
    return {};
  }
  const FileIdentity identity = IdentityOf(fd);
  // by path: whether the root the user named is a link (then followed)
  struct stat named {};
  rootLink_ = ::lstat(root_.constData(), &named) == 0 && S_ISLNK(named.st_mode);
  const auto known = known_.find(QByteArray());
  if (known != known_.end() && known->second != identity) {
    ::close(fd);
    Result = Fail(QByteArray(), PinFailure::Changed, 0);
    return {};
  }
  known_[QByteArray()] = identity;
  rootOpened_ = true;
  auto folder = std::make_shared<const PinnedFolder>(fd, identity);
  if (created && OnCreated)
    OnCreated(QByteArray(), fd);
  Remember(QByteArray(), folder);
  return folder;
}

PinResult PinnedTree::PinLocked(const QByteArray &Relative, bool Create, bool Stage) {
  const auto hit = cache_.find(Relative);
  if (hit != cache_.end()) {
    uses_.splice(uses_.begin(), uses_, hit->second.Use);
    PinResult result;
    result.Folder = hit->second.Folder;
    return result;
  }
  // A staged folder is reached by its own name only from the tree.
  if (staged_ && staged_->Relative == Relative) {
    Remember(Relative, staged_->Folder);
    PinResult result;
    result.Folder = staged_->Folder;
    return result;
  }
  if (const PinResult *failure = FailureOf(Relative))
    return *failure;
  // The nearest folder on the way that is open already.
  QByteArray start = Relative;
  PinnedFolderRef current;
  while (!start.isEmpty()) {
    start = Parent(start);
    const auto it = cache_.find(start);
    if (it != cache_.end()) {
      current = it->second.Folder;
      uses_.splice(uses_.begin(), uses_, it->second.Use);
      break;
    }
  }
  PinResult result;
  if (!current) {
    start.clear();
    current = OpenRoot(Create, result);
    if (!current)
      return result;
    if (Relative.isEmpty()) {
      result.Folder = current;
      return result;
    }
  }
  QByteArray at = start;
  const QByteArray rest = start.isEmpty() ? Relative : Relative.mid(start.size() + 1);
  const QList<QByteArray> names = rest.split('/');
  for (int i = 0; i < names.size(); ++i) {
    const QByteArray &name = names[i];
    if (name.isEmpty() || name == "." || name == "..")
      return Fail(Join(at, name), PinFailure::Error, EINVAL);
    const QByteArray path = Join(at, name);
    if (staged_ && staged_->Relative == path) {
      current = staged_->Folder;
      at = path;
      continue;
    }
    const auto known = known_.find(path);
    int fd = ::openat(current->Fd(), name.constData(), kFolderFlags);
    PinnedFolderRef made;
    // Where no staged folder can be made it is made as any other.
    if (fd < 0 && errno == ENOENT && Create && Stage && !staged_ && i == names.size() - 1 &&
        MakeStaged(current, path, made)) {
      known_[path] = made->Identity();
      current = made;
      if (OnCreated)
        OnCreated(path, made->Fd());
      Remember(path, current);
      at = path;
      continue;
    }
    bool created = false;
    if (fd < 0 && errno == ENOENT && Create) {
      if (::mkdirat(current->Fd(), name.constData(), 0777) == 0)
        created = true;
      else if (errno != EEXIST)
        return Fail(path, PinFailure::Error, errno);
      fd = ::openat(current->Fd(), name.constData(), kFolderFlags);
    }
    if (fd < 0) {
      const int error = errno;
      struct stat st {};
      const bool isLink =
          ::fstatat(current->Fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(st.st_mode);
      if (error == ENOENT)
        return Fail(path, PinFailure::Missing, error);
      // A folder the run saw that is now a link or a file was swapped.
      if (known != known_.end() && (isLink || error == ENOTDIR || error == ELOOP))
        return Fail(path, PinFailure::Changed, error);
      if (isLink || error == ELOOP)
        return Fail(path, PinFailure::Link, ELOOP);
      if (error == ENOTDIR)
        return Fail(path, PinFailure::NotFolder, error);
      return Fail(path, PinFailure::Error, error);
    }
    const FileIdentity identity = IdentityOf(fd);
    if (known != known_.end() && known->second != identity) {
      ::close(fd);
      return Fail(path, PinFailure::Changed, 0);
    }
    known_[path] = identity;
    current = std::make_shared<const PinnedFolder>(fd, identity);
    if (created && OnCreated)
      OnCreated(path, fd);
    Remember(path, current);
    at = path;
  }
  result.Folder = current;
  return result;
}

} // namespace platform
