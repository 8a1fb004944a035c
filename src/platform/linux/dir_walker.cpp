// Walker over openat/fdopendir/readdir (glibc reads with getdents64 in large
// blocks) and statx relative to the open folder, so deep trees never resolve
// long paths and names stay raw bytes from end to end. The folders on the
// way down are held by a bounded folder stack, so depth costs no descriptors.
//
// The parallel walk reads whole folders on a few threads (getdents64 and one
// statx per entry, relative to the folder's descriptor) into per-folder
// results, and the calling thread delivers them depth first, exactly as the
// serial walk would: the visitor never sees another thread, and its answers
// still decide where the walk goes. What a folder read ahead holds is let go
// once its entries are delivered, so memory follows what is read ahead and
// the path being delivered, not the size of the tree.
#include "platform/dir_walker.h"

#include "platform/descriptors.h"
#include "platform/linux/folder_stack.h"
#include "platform/test_seams.h"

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
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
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
  Out.AccessNs = Nanoseconds(sx.stx_atime);
  Out.BirthNs = (sx.stx_mask & STATX_BTIME) ? Nanoseconds(sx.stx_btime) : 0;
  Out.ChangedNs = Nanoseconds(sx.stx_ctime);
  Out.Device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  Out.Inode = sx.stx_ino;
  Out.MountRoot = Out.Kind == EntryKind::Directory && detail::IsMountRoot(sx, FolderDevice);
  return true;
}

std::function<void(int, const QByteArray &)> &BeforeFolderDelivered() {
  static std::function<void(int, const QByteArray &)> hook;
  return hook;
}
std::atomic<bool> gHasBeforeFolderDelivered{false};
std::atomic<int> gThreadStartLimit{-1};
std::atomic<int> gLiveFolders{0};

void FolderDelivered(int Fd, const QByteArray &Folder) {
  if (gHasBeforeFolderDelivered.load())
    if (const auto &hook = BeforeFolderDelivered())
      hook(Fd, Folder);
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

// The folders a serial walk keeps open on its path: a third of the
// descriptors the process has left (a run lists its source and its
// destination at once; see DescriptorPlan), at least two.
int SerialOpenFolders(long Free) {
  if (Free < 0)
    return detail::kMaxOpenFolders;
  return static_cast<int>(std::clamp(Free / 3, 2L, static_cast<long>(detail::kMaxOpenFolders)));
}

// Opens the subfolder Name of the stack's current folder; where no
// descriptor is left, the stack gives up those it holds for folders above
// the current one, one at a time, until the open succeeds.
int OpenSubfolder(detail::FolderStack &Stack, const char *Name) {
  for (;;) {
    const int fd = ::openat(Stack.Fd(), Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || (errno != EMFILE && errno != ENFILE) || !Stack.GiveUpDescriptor())
      return fd;
  }
}

bool WalkSerially(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options,
                  int MaxOpen) {
  struct stat st {};
  const int fd = OpenRoot(Root, Visitor, st);
  if (fd < 0)
    return false;
  const dev_t rootDevice = st.st_dev;
  detail::FolderStack stack(MaxOpen);
  if (!stack.Start(fd)) {
    Visitor.OnFolderError(QByteArray(), errno);
    return false;
  }
  const bool needStat = Options.ReadDetails || Options.SameFilesystem;
  FolderDelivered(stack.Fd(), stack.Path());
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
        // The folder above could not be found again (moved meanwhile): the
        // walk ends there, and every folder on the way up keeps the names
        // it did not deliver, so each is reported.
        for (QByteArray up = folder; !up.isEmpty();) {
          const int slash = up.lastIndexOf('/');
          up = slash < 0 ? QByteArray() : up.left(slash);
          Visitor.OnFolderError(up, error);
        }
      }
      continue;
    }
    DirEntry entry;
    entry.FolderFd = stack.Fd();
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
    const int sub = OpenSubfolder(stack, name);
    const QByteArray child =
        stack.Path().isEmpty() ? entry.NameBytes() : stack.Path() + '/' + entry.NameBytes();
    if (sub < 0) {
      Visitor.OnFolderError(child, errno);
      continue;
    }
    if (!stack.Enter(name, sub))
      Visitor.OnFolderError(child, ELOOP);
    else
      FolderDelivered(stack.Fd(), stack.Path());
  }
  return true;
}

} // namespace

bool WalkDirectory(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options) {
  return WalkSerially(Root, Visitor, Options, SerialOpenFolders(FreeDescriptors()));
}

int DefaultWalkThreads() {
  const unsigned processors = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(processors, 1U, 4U));
}

namespace {

// Folders whose subfolders are still to be opened keep their descriptor, up
// to this many per walk (fewer under a low limit of open files); past it a
// folder gives it up and is opened again (step by step from a held
// ancestor, each step checked) when a subfolder needs it. The root is held
// for the whole walk.
constexpr int kMaxHeldFolders = 32;
// The folders on the path being delivered keep their descriptor, up to this
// many (the deepest ones); one coming back into delivery is opened again
// from the nearest one held, each step checked.
constexpr size_t kMaxDeliveryFolders = 16;
// Descriptors the calling thread may hold at once whatever the reading
// threads do: the root and its copy, the path being delivered and the one
// entered, a folder read anew (two) or a folder it reads itself and the
// step to it; with a little to spare.
constexpr long kDeliveryDescriptors = 2 + static_cast<long>(kMaxDeliveryFolders) + 1 + 3 + 2;
// What one reading thread may hold at once: the folder it reads, or a step
// towards it and the next one.
constexpr long kDescriptorsPerThread = 3;
// Entries read ahead and not yet delivered above which no reading thread
// starts another folder (the calling thread still reads what it needs).
constexpr qint64 kReadAheadEntries = 1 << 16;
constexpr size_t kDirentBuffer = 64 * 1024;

// One descriptor, closed with its owner.
class OwnedFd {
public:
  OwnedFd() = default;
  explicit OwnedFd(int Fd) : fd_(Fd) {}
  OwnedFd(OwnedFd &&Other) noexcept : fd_(std::exchange(Other.fd_, -1)) {}
  OwnedFd &operator=(OwnedFd &&Other) noexcept {
    if (this != &Other) {
      Reset();
      fd_ = std::exchange(Other.fd_, -1);
    }
    return *this;
  }
  ~OwnedFd() { Reset(); }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  void Reset(int Fd = -1) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = Fd;
  }

private:
  int fd_ = -1;
};

// Opens the subfolder Name of the folder open as Parent, without following a
// link, and checks that it is the folder Device/Inode; -1 with errno set
// (ESTALE: another folder is there now).
int OpenKnownFolder(int Parent, const char *Name, dev_t Device, ino_t Inode) {
  OwnedFd fd(::openat(Parent, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.Get() < 0)
    return -1;
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0)
    return -1;
  if (st.st_dev != Device || st.st_ino != Inode) {
    errno = ESTALE;
    return -1;
  }
  return fd.Release();
}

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
  bool Live = false; // counted in LiveWalkFolders()
  std::vector<ReadEntry> Entries;
  std::vector<char> Names; // NUL-terminated names
  std::vector<std::shared_ptr<Folder>> Children;

  ~Folder() {
    if (Fd >= 0)
      ::close(Fd);
    LetGo();
  }
  DirEntry Entry(const ReadEntry &Read) const {
    DirEntry entry = Read.Details;
    entry.Name = Names.data() + Read.NameOffset;
    return entry;
  }
  // What was read is no longer needed.
  void LetGo() {
    Entries = {};
    Names = {};
    if (Live) {
      Live = false;
      gLiveFolders.fetch_sub(1);
    }
  }
};

// How many reading threads a walk starts and how many folders it keeps
// open for their subfolders, so that what it holds at most stays within a
// third of the descriptors the process has left: a run lists its source and
// its destination at once, and the visitors and the rest of the program
// keep the last third. A walk that cannot have two threads that way is a
// serial walk, which holds fewer.
struct DescriptorPlan {
  int Threads = 0;
  int HeldFolders = kMaxHeldFolders;
};

DescriptorPlan PlanDescriptors(int Threads, long Free) {
  DescriptorPlan plan;
  plan.Threads = Threads;
  if (Free < 0)
    return plan;
  const long usable = Free / 3 - kDeliveryDescriptors;
  plan.HeldFolders =
      static_cast<int>(std::clamp(usable / 2, 0L, static_cast<long>(kMaxHeldFolders)));
  plan.Threads = static_cast<int>(std::clamp((usable - plan.HeldFolders) / kDescriptorsPerThread,
                                             0L, static_cast<long>(Threads)));
  return plan;
}

class ParallelWalk {
public:
  ParallelWalk(DirVisitor &Visitor, const WalkOptions &Options, const DescriptorPlan &Plan)
      : visitor_(Visitor), options_(Options), threads_(Plan.Threads), maxHeld_(Plan.HeldFolders),
        needStat_(Options.ReadDetails || Options.SameFilesystem) {}

  // Every thread started is joined here, on every way out of Run (an
  // exception of the visitor's too).
  ~ParallelWalk() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    for (std::thread &thread : workers_)
      thread.join();
    queue_.clear();
    // Parents and children hold each other: let go of the tree from the top,
    // and from each folder a walk that ended early was delivering.
    std::vector<std::shared_ptr<Folder>> rest;
    if (root_)
      rest.push_back(std::move(root_));
    for (Frame &frame : frames_)
      rest.push_back(std::move(frame.Of));
    frames_.clear();
    while (!rest.empty()) {
      std::shared_ptr<Folder> folder = std::move(rest.back());
      rest.pop_back();
      if (!folder)
        continue;
      for (std::shared_ptr<Folder> &child : folder->Children)
        if (child)
          rest.push_back(std::move(child));
      folder->Children.clear();
      folder->LetGo();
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
      StartWorkers();

    std::vector<Frame> &frames = frames_;
    frames.push_back({root_, 0, OwnedFd(::fcntl(RootFd, F_DUPFD_CLOEXEC, 0))});
    if (frames.back().Fd.Get() < 0) {
      visitor_.OnFolderError(QByteArray(), errno);
      return true;
    }
    FolderDelivered(frames.back().Fd.Get(), QByteArray());
    while (!frames.empty()) {
      Frame &frame = frames.back();
      Folder &folder = *frame.Of;
      if (frame.Next == folder.Entries.size()) {
        if (folder.ReadError != 0)
          visitor_.OnFolderError(folder.Path, folder.ReadError);
        {
          // Delivered whole: nothing of it is needed any more.
          std::lock_guard<std::mutex> lock(mutex_);
          folder.Children.clear();
          folder.LetGo();
        }
        frames.pop_back();
        ResumeDelivery(frames);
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
      DirEntry entry = folder.Entry(read);
      entry.FolderFd = frame.Fd.Get();
      const WalkAction action = visitor_.OnEntry(folder.Path, entry);
      if (action == WalkAction::Stop)
        return false;
      std::shared_ptr<Folder> child;
      if (read.Child >= 0) {
        // From here on the delivery holds it, and lets it go once delivered.
        std::lock_guard<std::mutex> lock(mutex_);
        child = std::move(folder.Children[read.Child]);
      }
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
      OwnedFd held = HoldForDelivery(frame, child, buffer);
      if (held.Get() < 0) {
        visitor_.OnFolderError(child->Path, errno);
        continue;
      }
      frames.push_back({child, 0, std::move(held)});
      LimitDeliveryFolders(frames);
      FolderDelivered(frames.back().Fd.Get(), child->Path);
    }
    return true;
  }

private:
  // A folder being delivered, and its descriptor while held (-1 when given
  // up for a deeper one).
  struct Frame {
    std::shared_ptr<Folder> Of;
    size_t Next = 0;
    OwnedFd Fd;
  };

  // As many reading threads as can be had, up to threads_. Without any the
  // calling thread reads every folder itself, as it goes.
  void StartWorkers() {
    const int limit = gThreadStartLimit.load();
    try {
      workers_.reserve(static_cast<size_t>(threads_));
      for (int i = 0; i < threads_; ++i) {
        if (limit >= 0 && i >= limit)
          throw std::system_error(EAGAIN, std::generic_category(), "thread start refused");
        workers_.emplace_back([this] { Work(); });
      }
    } catch (const std::exception &) {
      // The walk goes on with the threads it has.
    }
    if (workers_.empty()) {
      std::lock_guard<std::mutex> lock(mutex_);
      reading_ = false;
      queue_.clear();
    }
  }

  static std::shared_ptr<Folder> NewChild(const std::shared_ptr<Folder> &Parent,
                                          const DirEntry &Entry) {
    auto child = std::make_shared<Folder>();
    child->Parent = Parent;
    child->Name.assign(Entry.Name, static_cast<size_t>(Entry.NameLength));
    child->Path =
        Parent->Path.isEmpty() ? Entry.NameBytes() : Parent->Path + '/' + Entry.NameBytes();
    return child;
  }

  // The descriptor Child is delivered under: the folder opened below the
  // parent being delivered and checked to be the one read. Where another
  // folder is there now, or the reader could not reach it (through folders
  // swapped meanwhile), it is read anew below the parent being delivered
  // (Child then stands for that reading): a folder is delivered as a walk
  // reaching it only now finds it, whether it was read ahead or not. -1
  // with errno set when it is not to be entered.
  OwnedFd HoldForDelivery(const Frame &Parent, std::shared_ptr<Folder> &Child,
                          std::vector<char> &Buffer) {
    if (Child->Loop) {
      errno = ELOOP;
      return {};
    }
    if (Child->OpenError == 0) {
      OwnedFd fd(
          OpenKnownFolder(Parent.Fd.Get(), Child->Name.c_str(), Child->Device, Child->Inode));
      if (fd.Get() >= 0 || errno != ESTALE)
        return fd;
    }
    OwnedFd again(::openat(Parent.Fd.Get(), Child->Name.c_str(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (again.Get() < 0)
      return again;
    OwnedFd reading(::fcntl(again.Get(), F_DUPFD_CLOEXEC, 0));
    if (reading.Get() < 0)
      return reading;
    auto fresh = std::make_shared<Folder>();
    fresh->Parent = Child->Parent;
    fresh->Name = Child->Name;
    fresh->Path = Child->Path;
    fresh->Now = Folder::State::Reading;
    {
      // What was read ahead is not delivered (its entries were counted
      // out of the read-ahead when the delivery reached it).
      std::lock_guard<std::mutex> lock(mutex_);
      Child->Cancelled = true;
      for (std::shared_ptr<Folder> &child : Child->Children)
        if (child)
          DropLocked(child);
      Child->Children.clear();
      Child->LetGo();
    }
    Child = std::move(fresh);
    ReadOpened(Child, reading.Release(), Buffer);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      readAhead_ -= static_cast<qint64>(Child->Entries.size());
    }
    if (Child->Loop) {
      errno = ELOOP;
      return {};
    }
    return again;
  }

  // Keeps the descriptors of the path being delivered bounded: the
  // shallowest held one below the root is given up.
  static void LimitDeliveryFolders(std::vector<Frame> &Frames) {
    size_t held = 0;
    for (const Frame &frame : Frames)
      held += frame.Fd.Get() >= 0 ? 1 : 0;
    for (size_t i = 1; held > kMaxDeliveryFolders && i + 1 < Frames.size(); ++i)
      if (Frames[i].Fd.Get() >= 0) {
        Frames[i].Fd.Reset();
        --held;
      }
  }

  // The folder delivery comes back to after a subfolder is done: opened
  // again when it gave up its descriptor, step by step from the nearest one
  // held, each checked to be the folder read. Folders that cannot be found
  // again (moved meanwhile) keep their names not yet delivered: each is
  // reported, and delivery goes on above them.
  void ResumeDelivery(std::vector<Frame> &Frames) {
    while (!Frames.empty() && Frames.back().Fd.Get() < 0) {
      size_t held = Frames.size() - 1;
      while (Frames[held].Fd.Get() < 0)
        --held; // the root's is never given up
      size_t failed = 0;
      int error = 0;
      // Only the deepest folders of the path keep their descriptor again;
      // the ones above them are steps on the way down, let go once the next
      // is open, so a deep path costs no more descriptors coming back up
      // than it did going down.
      const size_t deepest =
          Frames.size() > kMaxDeliveryFolders ? Frames.size() - kMaxDeliveryFolders : 0;
      for (size_t i = held + 1; i < Frames.size(); ++i) {
        const Folder &f = *Frames[i].Of;
        Frames[i].Fd.Reset(
            OpenKnownFolder(Frames[i - 1].Fd.Get(), f.Name.c_str(), f.Device, f.Inode));
        if (Frames[i].Fd.Get() < 0) {
          error = errno;
          failed = i;
          break;
        }
        if (i - 1 > held && i - 1 < deepest)
          Frames[i - 1].Fd.Reset();
      }
      if (failed == 0) {
        LimitDeliveryFolders(Frames);
        return;
      }
      while (Frames.size() > failed) {
        visitor_.OnFolderError(Frames.back().Of->Path, error);
        {
          std::lock_guard<std::mutex> lock(mutex_);
          for (std::shared_ptr<Folder> &child : Frames.back().Of->Children)
            if (child)
              DropLocked(child);
          Frames.back().Of->Children.clear();
          Frames.back().Of->LetGo();
        }
        Frames.pop_back();
      }
    }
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
      try {
        Read(folder, buffer);
      } catch (...) {
        // Out of memory: the folder counts as unreadable, and the delivery
        // waiting for it goes on.
        Fail(folder, ENOMEM);
      }
    }
  }

  void Fail(const std::shared_ptr<Folder> &F, int Error) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      F->OpenError = Error;
      F->Children.clear();
      F->LetGo();
      F->Now = Folder::State::Done;
    }
    done_.notify_all();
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
      const int next = OpenKnownFolder(current, (*it)->Name.c_str(), (*it)->Device, (*it)->Inode);
      error = next < 0 ? errno : 0;
      if (current != held->Fd)
        ::close(current);
      current = error == 0 ? next : -1;
    }
    int fd = -1;
    if (error == 0) {
      fd = ::openat(current, F.Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      error = fd < 0 ? errno : 0;
      if (parent.Unopened > 1 && held_ < maxHeld_) {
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
    }
    ReadOpened(F, fd, Buffer);
  }

  // Reads the folder F open as Fd (taken over, the root's excepted).
  void ReadOpened(const std::shared_ptr<Folder> &F, int Fd, std::vector<char> &Buffer) {
    // Given back to Publish, or closed on the way out of an exception.
    OwnedFd guard(F->Parent ? Fd : -1);
    if (F->Parent) {
      struct stat st {};
      if (::fstat(Fd, &st) == 0) {
        F->Device = st.st_dev;
        F->Inode = st.st_ino;
        for (const Folder *up = F->Parent.get(); up; up = up->Parent.get())
          if (up->Device == st.st_dev && up->Inode == st.st_ino) {
            F->Loop = true;
            guard.Reset();
            Publish(F, -1);
            return;
          }
      }
    }
    for (;;) {
      const ssize_t got = ::getdents64(Fd, Buffer.data(), Buffer.size());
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
          if (!ReadDetailsAt(Fd, name, F->Device, entry.Details)) {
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
    guard.Release();
    Publish(F, Fd);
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
        DirEntry entry = F->Entry(read);
        entry.FolderFd = Fd;
        if (!visitor_.MayEnter(F->Path, entry))
          continue;
        read.Child = static_cast<int>(children.size());
        children.push_back(NewChild(F, entry));
      }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (F->Parent) {
        if (Fd >= 0 && !children.empty() && !F->Cancelled.load() && held_ < maxHeld_) {
          F->Fd = Fd;
          ++held_;
        } else if (Fd >= 0) {
          ::close(Fd);
        }
      }
      if (F->Cancelled.load()) {
        F->LetGo();
      } else {
        F->Unopened = static_cast<int>(children.size());
        if (reading_)
          for (auto it = children.rbegin(); it != children.rend(); ++it)
            queue_.push_back(*it);
        F->Children = std::move(children);
        if (F->Parent)
          readAhead_ += static_cast<qint64>(F->Entries.size());
        F->Live = true;
        gLiveFolders.fetch_add(1);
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
        folder->LetGo();
        for (std::shared_ptr<Folder> &child : folder->Children)
          if (child)
            rest.push_back(std::move(child));
        folder->Children.clear();
      }
      // One being read lets itself go when it is done.
    }
  }

  DirVisitor &visitor_;
  const WalkOptions options_;
  const int threads_;
  const int maxHeld_; // folders kept open for their subfolders, at most
  const bool needStat_;
  dev_t rootDevice_ = 0;
  std::shared_ptr<Folder> root_;
  std::vector<Frame> frames_; // the path being delivered, the root first
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::vector<std::shared_ptr<Folder>> queue_; // folders to read, the next on top
  bool reading_ = true;                        // reading threads take from queue_
  qint64 readAhead_ = 0;
  int held_ = 0;
  std::atomic<bool> stopping_{false};
};

} // namespace

bool WalkDirectoryParallel(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options,
                           int Threads) {
  if (Threads < 2)
    return WalkDirectory(Root, Visitor, Options);
  const long free = FreeDescriptors();
  const DescriptorPlan plan = PlanDescriptors(Threads, free);
  if (plan.Threads < 2)
    return WalkSerially(Root, Visitor, Options, SerialOpenFolders(free));
  struct stat st {};
  const int fd = OpenRoot(Root, Visitor, st);
  if (fd < 0)
    return false;
  ParallelWalk walk(Visitor, Options, plan);
  return walk.Run(fd, st.st_dev, st.st_ino);
}

void SetBeforeFolderDelivered(std::function<void(int Fd, const QByteArray &Folder)> Hook) {
  gHasBeforeFolderDelivered.store(false);
  BeforeFolderDelivered() = std::move(Hook);
  gHasBeforeFolderDelivered.store(static_cast<bool>(BeforeFolderDelivered()));
}

void SetWalkThreadStartLimit(int Threads) {
  gThreadStartLimit.store(Threads < 0 ? -1 : Threads);
}

int LiveWalkFolders() {
  return gLiveFolders.load();
}

} // namespace platform
