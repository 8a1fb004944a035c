// Bounded folder descriptors for deep walks; see folder_stack.h.
#include "platform/linux/folder_stack.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform::detail {

namespace {

bool IsDotOrDotDot(const char *name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

bool IsMountRoot(const struct statx &Child, dev_t ParentDevice) {
  // The kernel marks mount roots (bind mounts of the same filesystem too);
  // older kernels only let another device number tell.
  if (Child.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
    return (Child.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  return makedev(Child.stx_dev_major, Child.stx_dev_minor) != ParentDevice;
}

FolderStack::FolderStack(int MaxOpen) : maxOpen_(MaxOpen < 2 ? 2 : MaxOpen) {}

FolderStack::~FolderStack() {
  for (Level &level : levels_)
    Close(level);
}

void FolderStack::Open(Level &level, int fd) {
  level.fd = fd;
  ++open_;
  struct stat st {};
  if (::fstat(fd, &st) == 0) {
    level.device = st.st_dev;
    level.inode = st.st_ino;
  }
}

void FolderStack::Close(Level &level) {
  if (level.dir)
    ::closedir(level.dir);
  else if (level.fd >= 0)
    ::close(level.fd);
  if (level.fd >= 0)
    --open_;
  level.dir = nullptr;
  level.fd = -1;
}

bool FolderStack::Start(int Fd) {
  for (Level &level : levels_)
    Close(level);
  levels_.clear();
  onPath_.clear();
  path_.clear();
  Push("", Fd);
  if (!levels_.back().dir) {
    const int saved = levels_.back().readError;
    Close(levels_.back());
    levels_.clear();
    errno = saved;
    return false;
  }
  return true;
}

bool FolderStack::Enter(const char *Name, int Fd) {
  struct stat st {};
  if (::fstat(Fd, &st) == 0 && onPath_.count({st.st_dev, st.st_ino}) != 0) {
    ::close(Fd);
    return false;
  }
  Push(Name, Fd);
  return true;
}

void FolderStack::Push(const char *Name, int Fd) {
  Level level;
  level.name = Name;
  level.pathLength = path_.size();
  Open(level, Fd);
  level.dir = ::fdopendir(Fd);
  if (!level.dir) {
    // Nothing can be read; the folder ends at once with the error.
    level.readError = errno;
    level.buffered = true;
  }
  if (!levels_.empty() && !level.name.empty()) {
    if (!path_.isEmpty())
      path_.append('/');
    path_.append(level.name.data(), static_cast<qsizetype>(level.name.size()));
  }
  onPath_.insert({level.device, level.inode});
  levels_.push_back(std::move(level));
  if (open_ > maxOpen_)
    Evict();
}

// The shallowest open folder (never the current one) reads the rest of its
// names and gives up its descriptor; false when there is none.
bool FolderStack::Evict() {
  for (size_t i = 0; i + 1 < levels_.size(); ++i) {
    Level &level = levels_[i];
    if (level.fd < 0)
      continue;
    if (level.dir) {
      for (;;) {
        errno = 0;
        const struct dirent *de = ::readdir(level.dir);
        if (!de) {
          if (errno != 0)
            level.readError = errno;
          break;
        }
        if (!IsDotOrDotDot(de->d_name))
          level.rest.emplace_back(de->d_name, de->d_type);
      }
      level.buffered = true;
    }
    Close(level);
    return true;
  }
  return false;
}

bool FolderStack::GiveUpDescriptor() {
  return Evict();
}

bool FolderStack::Next(const char *&Name, unsigned char &Type, int &ReadError) {
  Level &level = levels_.back();
  ReadError = 0;
  if (level.buffered) {
    if (level.next < level.rest.size()) {
      Name = level.rest[level.next].first.c_str();
      Type = level.rest[level.next].second;
      ++level.next;
      return true;
    }
    ReadError = level.readError;
    return false;
  }
  for (;;) {
    errno = 0;
    const struct dirent *de = ::readdir(level.dir);
    if (!de) {
      ReadError = errno;
      return false;
    }
    if (IsDotOrDotDot(de->d_name))
      continue;
    Name = de->d_name;
    Type = de->d_type;
    return true;
  }
}

bool FolderStack::Leave(int &Error) {
  Error = 0;
  if (levels_.empty())
    return false;
  if (levels_.size() >= 2) {
    Level &current = levels_.back();
    Level &parent = levels_[levels_.size() - 2];
    if (parent.fd < 0) {
      int fd = ::openat(current.fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      // Where no descriptor is left, a folder further up gives up its own.
      while (fd < 0 && (errno == EMFILE || errno == ENFILE) && Evict())
        fd = ::openat(current.fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      struct stat st {};
      if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_dev != parent.device ||
          st.st_ino != parent.inode) {
        // The folder was moved or removed while the walk was below it.
        Error = fd < 0 ? errno : ESTALE;
        if (fd >= 0)
          ::close(fd);
        for (Level &level : levels_)
          Close(level);
        levels_.clear();
        onPath_.clear();
        path_.clear();
        return false;
      }
      parent.fd = fd;
      ++open_;
    }
  }
  Close(levels_.back());
  onPath_.erase({levels_.back().device, levels_.back().inode});
  path_.truncate(levels_.back().pathLength);
  levels_.pop_back();
  return true;
}

} // namespace platform::detail
