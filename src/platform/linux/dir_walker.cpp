// Walker over openat/fdopendir/readdir (glibc reads with getdents64 in large
// blocks) and statx relative to the open folder, so deep trees never resolve
// long paths and names stay raw bytes from end to end. The folders on the
// way down are held by a bounded folder stack, so depth costs no descriptors.
//
// The parallel walk reads whole folders on a few threads (getdents64 and one
// statx per entry, relative to the folder's descriptor) into per-folder
// results, and the calling thread delivers them depth first, exactly as the
// serial walk would: the visitor never sees another thread, and its answers
// still decide where the walk goes.
#include "platform/dir_walker.h"

#include "platform/linux/folder_stack.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode))
    return EntryKind::File;
  if (S_ISDIR(mode))
    return EntryKind::Directory;
  if (S_ISLNK(mode))
    return EntryKind::Symlink;
  return EntryKind::Other;
}

EntryKind KindOfDirentType(unsigned char type, bool &known) {
  known = true;
  switch (type) {
  case DT_REG:
    return EntryKind::File;
  case DT_DIR:
    return EntryKind::Directory;
  case DT_LNK:
    return EntryKind::Symlink;
  case DT_UNKNOWN:
    known = false;
    return EntryKind::Other;
  default:
    return EntryKind::Other;
  }
}

qint64 Nanoseconds(const struct statx_timestamp &t) {
  return static_cast<qint64>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reads the details of Name in the open folder DirFd (on FolderDevice) into
// Out; false with errno set when they cannot be read.
bool ReadDetailsAt(int DirFd, const char *Name, dev_t FolderDevice, DirEntry &Out) {
  struct statx sx {};
  if (::statx(DirFd, Name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME,
              &sx) != 0)
    return false;
  Out.StatValid = true;
  Out.Kind = KindOfMode(sx.stx_mode);
  Out.Mode = sx.stx_mode;
  Out.Size = static_cast<qint64>(sx.stx_size);
  Out.ModifiedNs = Nanoseconds(sx.stx_mtime);
  Out.BirthNs = (sx.stx_mask & STATX_BTIME) ? Nanoseconds(sx.stx_btime) : 0;
  Out.Device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  Out.Inode = sx.stx_ino;
  Out.MountRoot = Out.Kind == EntryKind::Directory && detail::IsMountRoot(sx, FolderDevice);
  return true;
}

// Opens the walk's root and tells the visitor which folder it is; -1, told
// as the root's error, when it cannot be opened. St is all zero when the
// root's identity is unknown.
int OpenRoot(const QByteArray &Root, DirVisitor &Visitor, struct stat &St) {
  const int fd =
      ::open(Root.isEmpty() ? "." : Root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Visitor.OnFolderError(QByteArray(), errno);
    return -1;
  }
  if (::fstat(fd, &St) != 0)
    St = {};
  if (St.st_dev != 0)
    Visitor.OnRoot(static_cast<quint64>(St.st_dev), static_cast<quint64>(St.st_ino));
  return fd;
}

} // namespace

bool WalkDirectory(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options) {
  struct stat st {};
  const int fd = OpenRoot(Root, Visitor, st);
  if (fd < 0)
    return false;
  const dev_t rootDevice = st.st_dev;
  detail::FolderStack stack;
  if (!stack.Start(fd)) {
    Visitor.OnFolderError(QByteArray(), errno);
    return false;
  }
  const bool needStat = Options.ReadDetails || Options.SameFilesystem;
  while (!stack.Empty()) {
    const char *name = nullptr;
    unsigned char type = DT_UNKNOWN;
    int readError = 0;
    if (!stack.Next(name, type, readError)) {
      if (readError != 0)
        Visitor.OnFolderError(stack.Path(), readError);
      const QByteArray folder = stack.Path();
      int error = 0;
      if (!stack.Leave(error)) {
        const int slash = folder.lastIndexOf('/');
        Visitor.OnFolderError(slash < 0 ? QByteArray() : folder.left(slash), error);
      }
      continue;
    }
    DirEntry entry;
    entry.Name = name;
    entry.NameLength = static_cast<int>(std::strlen(name));
    bool known = false;
    entry.Kind = KindOfDirentType(type, known);
    if (needStat || !known) {
      if (!ReadDetailsAt(stack.Fd(), name, stack.Device(), entry)) {
        // A name that vanished since the folder was read is no entry at all;
        // any other failure is reported, and the entry is never delivered
        // without its details.
        if (errno != ENOENT)
          Visitor.OnEntryError(stack.Path(), entry.NameBytes(), errno);
        continue;
      }
    }
    const WalkAction action = Visitor.OnEntry(stack.Path(), entry);
    if (action == WalkAction::Stop)
      return false;
    if (action != WalkAction::Continue || entry.Kind != EntryKind::Directory || !Options.Recursive)
      continue;
    if (Options.SameFilesystem && (entry.MountRoot || entry.Device != rootDevice))
      continue;
    // O_NOFOLLOW: a folder swapped for a symlink since the listing is not entered.
    const int sub = ::openat(stack.Fd(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QByteArray child =
        stack.Path().isEmpty() ? entry.NameBytes() : stack.Path() + '/' + entry.NameBytes();
    if (sub < 0) {
      Visitor.OnFolderError(child, errno);
      continue;
    }
    if (!stack.Enter(name, sub))
      Visitor.OnFolderError(child, ELOOP);
  }
  return true;
}

int DefaultWalkThreads() {
  const unsigned processors = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(processors, 1U, 4U));
}

namespace {

// Folders whose subfolders are still to be opened keep their descriptor, up
// to this many per walk; past it a folder gives it up and is opened again
// (step by step from a held ancestor, each step checked) when a subfolder
// needs it. The root is held for the whole walk.
constexpr int kMaxHeldFolders = 32;
// Entries read ahead and not yet delivered above which no reading thread
// starts another folder (the calling thread still reads what it needs).
constexpr qint64 kReadAheadEntries = 1 << 16;
constexpr size_t kDirentBuffer = 64 * 1024;

struct ReadEntry {
  DirEntry Details; // Name is set when it is delivered
  quint32 NameOffset = 0;
  int Error = 0;  // the details could not be read
  int Child = -1; // the subfolder's place in Folder::Children
};

struct Folder {
  enum class State : unsigned char { Queued, Reading, Done, Dropped };

  std::shared_ptr<Folder> Parent; // kept alive: its descriptor and identity are needed
  std::string Name;               // in the parent
  QByteArray Path;                // relative to the root
  State Now = State::Queued;
  std::atomic<bool> Cancelled{false};
  int Fd = -1;      // held while subfolders remain to be opened (the root: always)
  int Unopened = 0; // subfolders not yet opened (or dropped)
  dev_t Device = 0;
  ino_t Inode = 0;
  int OpenError = 0;
  bool Loop = false; // the folder is already on the path from the root
  int ReadError = 0;
  std::vector<ReadEntry> Entries;
  std::vector<char> Names; // NUL-terminated names
  std::vector<std::shared_ptr<Folder>> Children;

  ~Folder() {
    if (Fd >= 0)
      ::close(Fd);
  }
  DirEntry Entry(const ReadEntry &Read) const {
    DirEntry entry = Read.Details;
    entry.Name = Names.data() + Read.NameOffset;
    return entry;
  }
};

class ParallelWalk {
public:
  ParallelWalk(DirVisitor &Visitor, const WalkOptions &Options, int Threads)
      : visitor_(Visitor), options_(Options), threads_(Threads),
        needStat_(Options.ReadDetails || Options.SameFilesystem) {}

  ~ParallelWalk() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    for (std::thread &thread : workers_)
      thread.join();
    queue_.clear();
    // Parents and children hold each other: let go of the tree from the top.
    std::vector<std::shared_ptr<Folder>> rest;
    if (root_)
      rest.push_back(std::move(root_));
    while (!rest.empty()) {
      std::shared_ptr<Folder> folder = std::move(rest.back());
      rest.pop_back();
      for (std::shared_ptr<Folder> &child : folder->Children)
        rest.push_back(std::move(child));
      folder->Children.clear();
    }
  }

  bool Run(int RootFd, dev_t RootDevice, ino_t RootInode) {
    rootDevice_ = RootDevice;
    root_ = std::make_shared<Folder>();
    root_->Fd = RootFd;
    root_->Device = RootDevice;
    root_->Inode = RootInode;
    root_->Now = Folder::State::Reading;
    std::vector<char> buffer(kDirentBuffer);
    Read(root_, buffer);
    if (!root_->Children.empty())
      for (int i = 0; i < threads_; ++i)
        workers_.emplace_back([this] { Work(); });

    struct Frame {
      std::shared_ptr<Folder> Of;
      size_t Next = 0;
    };
    std::vector<Frame> frames;
    frames.push_back({root_, 0});
    while (!frames.empty()) {
      Frame &frame = frames.back();
      Folder &folder = *frame.Of;
      if (frame.Next == folder.Entries.size()) {
        if (folder.ReadError != 0)
          visitor_.OnFolderError(folder.Path, folder.ReadError);
        {
          std::lock_guard<std::mutex> lock(mutex_);
          folder.Children.clear();
        }
        frames.pop_back();
        continue;
      }
      ReadEntry &read = folder.Entries[frame.Next++];
      if (read.Error != 0) {
        visitor_.OnEntryError(folder.Path,
                              QByteArray(folder.Names.data() + read.NameOffset,
                                         static_cast<qsizetype>(read.Details.NameLength)),
                              read.Error);
        continue;
      }
      const DirEntry entry = folder.Entry(read);
      const WalkAction action = visitor_.OnEntry(folder.Path, entry);
      if (action == WalkAction::Stop)
        return false;
      std::shared_ptr<Folder> child = read.Child >= 0 ? folder.Children[read.Child] : nullptr;
      const bool enter =
          action == WalkAction::Continue && entry.Kind == EntryKind::Directory &&
          options_.Recursive &&
          !(options_.SameFilesystem && (entry.MountRoot || entry.Device != rootDevice_));
      if (!enter) {
        if (child) {
          std::lock_guard<std::mutex> lock(mutex_);
          DropLocked(child);
        }
        continue;
      }
      if (!child) {
        // Not read ahead (the visitor's MayEnter said no): read it now.
        std::lock_guard<std::mutex> lock(mutex_);
        child = NewChild(frame.Of, entry);
        ++folder.Unopened;
      }
      WaitFor(child, buffer);
      if (child->OpenError != 0) {
        visitor_.OnFolderError(child->Path, child->OpenError);
        continue;
      }
      if (child->Loop) {
        visitor_.OnFolderError(child->Path, ELOOP);
        continue;
      }
      frames.push_back({child, 0});
    }
    return true;
  }

private:
  static std::shared_ptr<Folder> NewChild(const std::shared_ptr<Folder> &Parent,
                                          const DirEntry &Entry) {
    auto child = std::make_shared<Folder>();
    child->Parent = Parent;
    child->Name.assign(Entry.Name, static_cast<size_t>(Entry.NameLength));
    child->Path =
        Parent->Path.isEmpty() ? Entry.NameBytes() : Parent->Path + '/' + Entry.NameBytes();
    return child;
  }

  // The folder the delivery goes into next: read here when no thread has
  // started it, else waited for.
  void WaitFor(const std::shared_ptr<Folder> &Child, std::vector<char> &Buffer) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (Child->Now == Folder::State::Queued) {
      Child->Now = Folder::State::Reading;
      lock.unlock();
      Read(Child, Buffer);
      lock.lock();
    }
    done_.wait(lock, [&] { return Child->Now == Folder::State::Done; });
    readAhead_ -= static_cast<qint64>(Child->Entries.size());
    lock.unlock();
    work_.notify_all();
  }

  void Work() {
    std::vector<char> buffer(kDirentBuffer);
    for (;;) {
      std::unique_lock<std::mutex> lock(mutex_);
      work_.wait(lock,
                 [&] { return stopping_ || (!queue_.empty() && readAhead_ < kReadAheadEntries); });
      if (stopping_)
        return;
      std::shared_ptr<Folder> folder = std::move(queue_.back());
      queue_.pop_back();
      if (folder->Now != Folder::State::Queued)
        continue;
      folder->Now = Folder::State::Reading;
      lock.unlock();
      Read(folder, buffer);
    }
  }

  // A subfolder of Parent was opened or will never be: the parent's
  // descriptor goes once none is left to open.
  void OpenedLocked(Folder &Parent) {
    if (--Parent.Unopened == 0 && Parent.Fd >= 0 && Parent.Parent) {
      ::close(Parent.Fd);
      Parent.Fd = -1;
      --held_;
    }
  }

  // Opens the folder below its parent's descriptor. A parent that gave its
  // descriptor up is opened again from the nearest ancestor that holds one,
  // each step checked to be the folder that was read.
  int OpenFolder(Folder &F) {
    Folder &parent = *F.Parent;
    std::unique_lock<std::mutex> lock(mutex_);
    if (F.Cancelled.load() || stopping_) {
      OpenedLocked(parent);
      errno = ECANCELED;
      return -1;
    }
    if (parent.Fd >= 0) {
      // Held until this folder counts as opened, so it stays valid unlocked.
      const int parentFd = parent.Fd;
      lock.unlock();
      const int fd =
          ::openat(parentFd, F.Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      const int error = errno;
      lock.lock();
      OpenedLocked(parent);
      errno = error;
      return fd;
    }
    std::vector<Folder *> down;
    Folder *held = &parent;
    while (held->Fd < 0) {
      down.push_back(held);
      held = held->Parent.get();
    }
    int current = held->Fd;
    int error = 0;
    for (auto it = down.rbegin(); it != down.rend() && error == 0; ++it) {
      const int next =
          ::openat(current, (*it)->Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      error = next < 0 ? errno : 0;
      struct stat st {};
      if (next >= 0 &&
          (::fstat(next, &st) != 0 || st.st_dev != (*it)->Device || st.st_ino != (*it)->Inode)) {
        ::close(next);
        error = ESTALE;
      }
      if (current != held->Fd)
        ::close(current);
      current = error == 0 ? next : -1;
    }
    int fd = -1;
    if (error == 0) {
      fd = ::openat(current, F.Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      error = fd < 0 ? errno : 0;
      if (parent.Unopened > 1 && held_ < kMaxHeldFolders) {
        parent.Fd = current;
        ++held_;
      } else {
        ::close(current);
      }
    }
    OpenedLocked(parent);
    errno = error;
    return fd;
  }

  // Reads one folder whole, then makes it known (with its subfolders queued
  // for reading, the first on top).
  void Read(const std::shared_ptr<Folder> &F, std::vector<char> &Buffer) {
    int fd = F->Fd;
    if (F->Parent) {
      fd = OpenFolder(*F);
      if (fd < 0) {
        F->OpenError = errno;
        Publish(F, fd);
        return;
      }
      struct stat st {};
      if (::fstat(fd, &st) == 0) {
        F->Device = st.st_dev;
        F->Inode = st.st_ino;
        for (const Folder *up = F->Parent.get(); up; up = up->Parent.get())
          if (up->Device == st.st_dev && up->Inode == st.st_ino) {
            F->Loop = true;
            ::close(fd);
            Publish(F, -1);
            return;
          }
      }
    }
    for (;;) {
      const ssize_t got = ::getdents64(fd, Buffer.data(), Buffer.size());
      if (got < 0) {
        F->ReadError = errno;
        break;
      }
      if (got == 0 || F->Cancelled.load() || stopping_)
        break;
      for (ssize_t at = 0; at < got;) {
        const auto *de = reinterpret_cast<const struct dirent64 *>(Buffer.data() + at);
        at += de->d_reclen;
        const char *name = de->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
          continue;
        ReadEntry entry;
        bool known = false;
        entry.Details.Kind = KindOfDirentType(de->d_type, known);
        if (needStat_ || !known) {
          if (!ReadDetailsAt(fd, name, F->Device, entry.Details)) {
            // As in the serial walk: a vanished name is no entry.
            if (errno == ENOENT)
              continue;
            entry.Error = errno;
          }
        }
        const size_t length = std::strlen(name);
        entry.NameOffset = static_cast<quint32>(F->Names.size());
        entry.Details.NameLength = static_cast<int>(length);
        F->Names.insert(F->Names.end(), name, name + length + 1);
        F->Entries.push_back(entry);
      }
    }
    Publish(F, fd);
  }

  void Publish(const std::shared_ptr<Folder> &F, int Fd) {
    std::vector<std::shared_ptr<Folder>> children;
    if (options_.Recursive && Fd >= 0 && !F->Cancelled.load())
      for (ReadEntry &read : F->Entries) {
        if (read.Error != 0 || read.Details.Kind != EntryKind::Directory)
          continue;
        if (options_.SameFilesystem &&
            (read.Details.MountRoot || read.Details.Device != rootDevice_))
          continue;
        const DirEntry entry = F->Entry(read);
        if (!visitor_.MayEnter(F->Path, entry))
          continue;
        read.Child = static_cast<int>(children.size());
        children.push_back(NewChild(F, entry));
      }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (F->Parent) {
        if (Fd >= 0 && !children.empty() && !F->Cancelled.load() && held_ < kMaxHeldFolders) {
          F->Fd = Fd;
          ++held_;
        } else if (Fd >= 0) {
          ::close(Fd);
        }
      }
      if (F->Cancelled.load()) {
        F->Entries = {};
        F->Names = {};
      } else {
        F->Unopened = static_cast<int>(children.size());
        for (auto it = children.rbegin(); it != children.rend(); ++it)
          queue_.push_back(*it);
        F->Children = std::move(children);
        if (F->Parent)
          readAhead_ += static_cast<qint64>(F->Entries.size());
      }
      F->Now = Folder::State::Done;
    }
    done_.notify_all();
    work_.notify_all();
  }

  // The walk does not go into Child: nothing below it is read further and
  // what was read is let go.
  void DropLocked(const std::shared_ptr<Folder> &Child) {
    std::vector<std::shared_ptr<Folder>> rest{Child};
    while (!rest.empty()) {
      std::shared_ptr<Folder> folder = std::move(rest.back());
      rest.pop_back();
      folder->Cancelled = true;
      if (folder->Now == Folder::State::Queued) {
        folder->Now = Folder::State::Dropped;
        OpenedLocked(*folder->Parent);
      } else if (folder->Now == Folder::State::Done) {
        readAhead_ -= static_cast<qint64>(folder->Entries.size());
        folder->Entries = {};
        folder->Names = {};
        for (std::shared_ptr<Folder> &child : folder->Children)
          rest.push_back(std::move(child));
        folder->Children.clear();
      }
      // One being read lets itself go when it is done.
    }
  }

  DirVisitor &visitor_;
  const WalkOptions options_;
  const int threads_;
  const bool needStat_;
  dev_t rootDevice_ = 0;
  std::shared_ptr<Folder> root_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::vector<std::shared_ptr<Folder>> queue_; // folders to read, the next on top
  qint64 readAhead_ = 0;
  int held_ = 0;
  std::atomic<bool> stopping_{false};
};

} // namespace

bool WalkDirectoryParallel(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options,
                           int Threads) {
  if (Threads < 2)
    return WalkDirectory(Root, Visitor, Options);
  struct stat st {};
  const int fd = OpenRoot(Root, Visitor, st);
  if (fd < 0)
    return false;
  ParallelWalk walk(Visitor, Options, Threads);
  return walk.Run(fd, st.st_dev, st.st_ino);
}

} // namespace platform
