// One inotify instance and one reader thread for every folder watch of the
// process. Each watch keeps the watch descriptors of its folders with their
// paths relative to its root; several watches may share a descriptor (the
// kernel gives the same one for the same folder), so descriptors are counted
// and removed with their last user. Every descriptor listens to the same
// fixed mask and each watch filters by its own flags, because a second
// inotify_add_watch on a folder replaces the mask of the first.
//
// The sinks are called under the hub's lock, which is what makes removal
// synchronous: once RemoveDirectoryWatch holds the lock, no call is running
// and none follows.
#include "platform/directory_watch_hub.h"

#include "platform/dir_walker.h"
#include "platform/test_seams.h"
#include "platform/threads.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr quint32 kKernelMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF |
                                IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
// How long a move out waits for the other half of its rename: the kernel
// queues both in one call, so the second is there at once or never.
constexpr int kRenamePairWaitMs = 10;

QString LimitText() {
  return QStringLiteral("inotify watch limit reached (fs.inotify.max_user_watches)");
}

struct Watch {
  int Id = 0;
  QByteArray Root;
  bool SubTree = false;
  quint32 Filter = 0;
  DirectoryChangeSink *Sink = nullptr;
  bool Dead = false;  // the root went away; nothing more is reported
  bool Known = false; // the root's device and inode are known
  dev_t Device = 0;
  ino_t Inode = 0;
  QHash<int, QByteArray> Folders; // descriptor -> path relative to Root
  QSet<QByteArray> Writing;       // files written since their last close
};

struct RawEvent {
  int Wd;
  quint32 Mask;
  quint32 Cookie;
  QByteArray Name;
};

QByteArray Join(const QByteArray &Folder, const QByteArray &Name) {
  if (Folder.isEmpty())
    return Name;
  if (Name.isEmpty())
    return Folder;
  return Folder + '/' + Name;
}

bool UnderPath(const QByteArray &Path, const QByteArray &Folder) {
  return Path == Folder || Path.startsWith(Folder + '/');
}

// Whether a watch's filter lets an event through (the entry type decides
// between the file-name and the folder-name filter, as on other systems).
bool Passes(quint32 Filter, quint32 Mask) {
  const bool dir = Mask & IN_ISDIR;
  const quint32 nameFlag = dir ? kWatchDirName : kWatchFileName;
  if (Mask & (IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))
    return Filter & nameFlag;
  if (Mask & IN_CREATE)
    return Filter & (nameFlag | kWatchCreation);
  if (Mask & (IN_MODIFY | IN_CLOSE_WRITE))
    return Filter & (kWatchSize | kWatchLastWrite);
  if (Mask & IN_ATTRIB)
    return Filter & (kWatchAttributes | kWatchSecurity);
  return false;
}

class Hub {
public:
  static Hub &Instance() {
    static Hub hub;
    return hub;
  }

  int Add(const QByteArray &Folder, bool SubTree, quint32 Filter, DirectoryChangeSink *Sink) {
    std::unique_lock lock(FMutex);
    if (!EnsureStarted())
      return -errno;
    auto watch = std::make_unique<Watch>();
    watch->Id = ++FLastId;
    watch->Root = Folder;
    watch->SubTree = SubTree;
    watch->Filter = Filter;
    watch->Sink = Sink;
    const int wd = AddFolder(*watch, QByteArray());
    if (wd < 0) {
      const int error = errno;
      return -(error == 0 ? ENOENT : error);
    }
    struct stat root {};
    if (::lstat(Folder.constData(), &root) == 0 && S_ISDIR(root.st_mode)) {
      watch->Known = true;
      watch->Device = root.st_dev;
      watch->Inode = root.st_ino;
    }
    if (SubTree)
      AddSubTree(*watch, QByteArray(), false);
    const int id = watch->Id;
    FWatches.emplace(id, std::move(watch));
    return id;
  }

  void Remove(int Id) {
    std::unique_lock lock(FMutex);
    auto it = FWatches.find(Id);
    if (it == FWatches.end())
      return;
    for (auto f = it->second->Folders.cbegin(); f != it->second->Folders.cend(); ++f)
      Release(f.key());
    FWatches.erase(it);
  }

  void CheckRoot(int Id) {
    std::unique_lock lock(FMutex);
    auto it = FWatches.find(Id);
    if (it == FWatches.end() || it->second->Dead || !it->second->Known)
      return;
    Watch &w = *it->second;
    struct stat root {};
    if (::lstat(w.Root.constData(), &root) == 0) {
      if (S_ISDIR(root.st_mode) && root.st_dev == w.Device && root.st_ino == w.Inode)
        return;
    } else if (errno != ENOENT && errno != ENOTDIR) {
      // Not readable just now (rights, a stalled disk): no proof that it
      // went away.
      return;
    }
    EndWatch(w, ENOENT);
  }

  // Holding waits until the reader has parked, so no event read before the
  // call is still being handled after it.
  void Hold(bool Value) {
    {
      std::unique_lock lock(FMutex);
      if (!EnsureStarted())
        return;
    }
    std::unique_lock lock(FHoldMutex);
    FHeld = Value;
    FHoldCondition.notify_all();
    if (Value) {
      Wake();
      FHoldCondition.wait(lock, [this] { return FParked; });
    }
  }

  ~Hub() {
    if (FThread.joinable()) {
      {
        std::unique_lock lock(FHoldMutex);
        FStopping = true;
        FHeld = false;
        FHoldCondition.notify_all();
      }
      Wake();
      FThread.join();
    }
    if (FFd >= 0)
      ::close(FFd);
    if (FStopFd >= 0)
      ::close(FStopFd);
  }

private:
  bool EnsureStarted() {
    if (FFd >= 0)
      return true;
    FFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (FFd < 0)
      return false;
    FStopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (FStopFd < 0) {
      const int error = errno;
      ::close(FFd);
      FFd = -1;
      errno = error;
      return false;
    }
    if (StartThread(FThread, [this] { Run(); }))
      return true;
    const int error = errno;
    ::close(FStopFd);
    ::close(FFd);
    FStopFd = FFd = -1;
    errno = error;
    return false;
  }

  // Adds the descriptor of one folder to a watch; -1 with errno on failure.
  int AddFolder(Watch &W, const QByteArray &Relative) {
    const QByteArray path = Join(W.Root, Relative);
    const int wd = inotify_add_watch(FFd, path.constData(), kKernelMask);
    if (wd < 0)
      return -1;
    if (!W.Folders.contains(wd)) {
      W.Folders.insert(wd, Relative);
      ++FUsers[wd];
    }
    return wd;
  }

  void Release(int Wd) {
    auto it = FUsers.find(Wd);
    if (it == FUsers.end())
      return;
    if (--it->second <= 0) {
      inotify_rm_watch(FFd, Wd);
      FUsers.erase(it);
    }
  }

  void DropFolders(Watch &W, const QByteArray &Relative) {
    for (auto f = W.Folders.begin(); f != W.Folders.end();) {
      if (UnderPath(f.value(), Relative)) {
        Release(f.key());
        f = W.Folders.erase(f);
      } else {
        ++f;
      }
    }
  }

  // Watches every folder below Relative; with ReportEntries the entries found
  // are reported as added (they appeared before their folder was watched).
  void AddSubTree(Watch &W, const QByteArray &Relative, bool ReportEntries) {
    class Visitor : public DirVisitor {
    public:
      Visitor(Hub &H, Watch &W, const QByteArray &Base, bool Report)
          : FHub(H), FWatch(W), FBase(Base), FReport(Report) {}
      WalkAction OnEntry(const QByteArray &Folder, const DirEntry &Entry) override {
        const QByteArray rel = Join(FBase, Join(Folder, Entry.NameBytes()));
        const bool dir = Entry.Kind == EntryKind::Directory;
        if (FReport && Passes(FWatch.Filter, dir ? (IN_CREATE | IN_ISDIR) : IN_CREATE))
          FWatch.Sink->OnDirectoryChange(DirectoryChange::Added, rel);
        if (!dir)
          return WalkAction::Continue;
        if (FHub.AddFolder(FWatch, rel) < 0) {
          if (errno == ENOSPC) {
            if (!FLimitReported)
              FWatch.Sink->OnDirectoryError(ENOSPC, LimitText());
            FLimitReported = true;
          }
          return WalkAction::SkipFolder;
        }
        return WalkAction::Continue;
      }

    private:
      Hub &FHub;
      Watch &FWatch;
      QByteArray FBase;
      bool FReport;
      bool FLimitReported = false;
    };
    Visitor visitor(*this, W, Relative, ReportEntries);
    WalkOptions options;
    options.ReadDetails = false;
    WalkDirectory(Join(W.Root, Relative), visitor, options);
  }

  void Wake() {
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t n = ::write(FStopFd, &one, sizeof one);
  }

  void Run() {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
      {
        std::unique_lock lock(FHoldMutex);
        if (FStopping)
          return;
        if (FHeld) {
          FParked = true;
          FHoldCondition.notify_all();
          FHoldCondition.wait(lock, [this] { return !FHeld; });
          FParked = false;
          if (FStopping)
            return;
        }
      }
      pollfd fds[2] = {{FFd, POLLIN, 0}, {FStopFd, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR)
          continue;
        return;
      }
      if (fds[1].revents) {
        quint64 value = 0;
        [[maybe_unused]] const ssize_t n = ::read(FStopFd, &value, sizeof value);
        continue;
      }
      std::vector<RawEvent> events;
      ReadAvailable(buffer, events);
      // The kernel queues the two halves of a rename one after the other,
      // and a read may come between them: a move out that ends the batch
      // waits a moment for its other half before it counts as a removal.
      for (int wait = 0; wait < 2 && EndsWithUnpairedMove(events); ++wait) {
        pollfd more{FFd, POLLIN, 0};
        if (::poll(&more, 1, kRenamePairWaitMs) <= 0)
          break;
        ReadAvailable(buffer, events);
      }
      std::unique_lock lock(FMutex);
      Dispatch(events);
    }
  }

  // Appends every event the descriptor holds now.
  void ReadAvailable(std::vector<char> &Buffer, std::vector<RawEvent> &Events) {
    for (;;) {
      const ssize_t n = ::read(FFd, Buffer.data(), Buffer.size());
      if (n <= 0)
        break;
      for (ssize_t at = 0; at < n;) {
        const auto *e = reinterpret_cast<const inotify_event *>(Buffer.data() + at);
        Events.push_back(
            {e->wd, e->mask, e->cookie,
             e->len ? QByteArray(e->name, int(strnlen(e->name, e->len))) : QByteArray()});
        at += sizeof(inotify_event) + e->len;
      }
    }
  }

  // The last move out of the events has no move in with its cookie after it.
  static bool EndsWithUnpairedMove(const std::vector<RawEvent> &Events) {
    for (size_t i = Events.size(); i-- > 0;) {
      if (!(Events[i].Mask & IN_MOVED_FROM))
        continue;
      for (size_t j = i + 1; j < Events.size(); ++j)
        if ((Events[j].Mask & IN_MOVED_TO) && Events[j].Cookie == Events[i].Cookie)
          return false;
      return true;
    }
    return false;
  }

  void Dispatch(const std::vector<RawEvent> &Events) {
    for (const RawEvent &e : Events) {
      if (e.Mask & IN_Q_OVERFLOW) {
        for (auto &[id, w] : FWatches)
          if (!w->Dead)
            w->Sink->OnDirectoryError(
                kWatchOverflowCode,
                QStringLiteral("Too many changes: change notifications were dropped"));
      }
    }
    for (auto &[id, w] : FWatches) {
      if (w->Dead)
        continue;
      DispatchTo(*w, Events);
    }
  }

  void DispatchTo(Watch &W, const std::vector<RawEvent> &Events) {
    auto report = [&](DirectoryChange Change, const QByteArray &Name) {
      W.Sink->OnDirectoryChange(Change, Name);
    };
    for (size_t i = 0; i < Events.size() && !W.Dead; ++i) {
      const RawEvent &e = Events[i];
      auto folder = W.Folders.constFind(e.Wd);
      if (folder == W.Folders.cend())
        continue;
      const QByteArray parent = folder.value();
      const QByteArray name = Join(parent, e.Name);
      if (e.Mask & IN_IGNORED) {
        const bool root = parent.isEmpty();
        W.Folders.remove(e.Wd);
        auto users = FUsers.find(e.Wd);
        if (users != FUsers.end() && --users->second <= 0)
          FUsers.erase(users);
        if (root)
          EndWatch(W, ENOENT);
        continue;
      }
      if (e.Mask & (IN_DELETE_SELF | IN_UNMOUNT | IN_MOVE_SELF)) {
        if (parent.isEmpty())
          EndWatch(W, (e.Mask & IN_UNMOUNT) ? ENODEV : ENOENT);
        continue;
      }
      const bool dir = e.Mask & IN_ISDIR;
      if (e.Mask & IN_MOVED_FROM) {
        // The pair of a rename inside the tree arrives in the same read.
        const RawEvent *to = nullptr;
        for (size_t j = i + 1; j < Events.size() && !to; ++j)
          if ((Events[j].Mask & IN_MOVED_TO) && Events[j].Cookie == e.Cookie &&
              W.Folders.contains(Events[j].Wd))
            to = &Events[j];
        if (to) {
          const QByteArray newName = Join(W.Folders.value(to->Wd), to->Name);
          if (dir)
            for (auto f = W.Folders.begin(); f != W.Folders.end(); ++f)
              if (UnderPath(f.value(), name))
                f.value() = newName + f.value().mid(name.size());
          if (Passes(W.Filter, e.Mask)) {
            report(DirectoryChange::RenamedOld, name);
            report(DirectoryChange::RenamedNew, newName);
          }
          FPaired.push_back(e.Cookie);
          continue;
        }
        if (dir)
          DropFolders(W, name);
        if (Passes(W.Filter, e.Mask))
          report(DirectoryChange::Removed, name);
        continue;
      }
      if (e.Mask & IN_MOVED_TO) {
        bool paired = false;
        for (auto c = FPaired.begin(); c != FPaired.end(); ++c)
          if (*c == e.Cookie) {
            FPaired.erase(c);
            paired = true;
            break;
          }
        if (paired)
          continue;
      }
      if (e.Mask & (IN_CREATE | IN_MOVED_TO)) {
        if (Passes(W.Filter, e.Mask))
          report(DirectoryChange::Added, name);
        if (dir && W.SubTree) {
          if (AddFolder(W, name) >= 0)
            AddSubTree(W, name, true);
          else if (errno == ENOSPC)
            W.Sink->OnDirectoryError(ENOSPC, LimitText());
        }
        continue;
      }
      if (e.Mask & IN_DELETE) {
        W.Writing.remove(name);
        if (Passes(W.Filter, e.Mask))
          report(DirectoryChange::Removed, name);
        continue;
      }
      if (!Passes(W.Filter, e.Mask))
        continue;
      // A write session (open, any number of writes, close) is one change:
      // the first write reports it, the close ends it; a close without a
      // write (a file opened for writing and left as it was) reports one.
      if (e.Mask & IN_MODIFY) {
        if (!W.Writing.contains(name)) {
          W.Writing.insert(name);
          report(DirectoryChange::Modified, name);
        }
      } else if (e.Mask & IN_CLOSE_WRITE) {
        if (!W.Writing.remove(name))
          report(DirectoryChange::Modified, name);
      } else if (e.Mask & IN_ATTRIB) {
        report(DirectoryChange::Modified, name);
      }
    }
    FPaired.clear();
  }

  void EndWatch(Watch &W, int Code) {
    W.Dead = true;
    W.Sink->OnDirectoryError(
        Code,
        QStringLiteral("The watched folder \"%1\" is gone").arg(QString::fromLocal8Bit(W.Root)));
  }

  std::mutex FMutex;
  std::map<int, std::unique_ptr<Watch>> FWatches;
  std::map<int, int> FUsers; // descriptor -> number of watches using it
  std::vector<quint32> FPaired;
  int FLastId = 0;
  int FFd = -1;
  int FStopFd = -1;
  std::thread FThread;
  std::mutex FHoldMutex;
  std::condition_variable FHoldCondition;
  bool FHeld = false;
  bool FParked = false;
  bool FStopping = false;
};

} // namespace

int AddDirectoryWatch(const QByteArray &Folder, bool WatchSubTree, quint32 Filter,
                      DirectoryChangeSink *Sink) {
  return Hub::Instance().Add(Folder, WatchSubTree, Filter, Sink);
}

void RemoveDirectoryWatch(int WatchId) {
  Hub::Instance().Remove(WatchId);
}

void CheckDirectoryWatchRoot(int WatchId) {
  Hub::Instance().CheckRoot(WatchId);
}

void HoldDirectoryWatchReaderForTest(bool Hold) {
  Hub::Instance().Hold(Hold);
}

} // namespace platform
