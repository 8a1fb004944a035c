// Folders held open by descriptor while a run works in them. A run enters
// each folder below one of its roots from the root's descriptor, one name at
// a time, never following a link; every file it then creates, renames,
// links or deletes there is named relative to that descriptor. So a folder
// that is renamed and replaced by a link (or by another folder) while the
// run works can never lead the run's writes or deletes anywhere else: the
// run either keeps acting in the folder it entered, or finds the change and
// stops acting there. One descriptor per folder is shared by every worker
// and every file in it; a bounded number stay open, and a folder opened
// again must still be the folder (device and inode) the run saw.
#pragma once

#include <QByteArray>
#include <QHashFunctions> // std::hash<QByteArray>, before any map of them
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

class TempNameLedger;

// Device and inode of a file; both 0 when unknown.
struct FileIdentity {
  quint64 Device = 0;
  quint64 Inode = 0;
  bool Known() const { return Device != 0 || Inode != 0; }
  bool operator==(const FileIdentity &Other) const {
    return Device == Other.Device && Inode == Other.Inode;
  }
  bool operator!=(const FileIdentity &Other) const { return !(*this == Other); }
};

// The identity of an open descriptor (unknown when it cannot be read).
FileIdentity IdentityOf(int Fd);

// Renames FromName of the folder held open as FromDir to ToName of ToDir,
// never over an entry of that name (EEXIST). Where the filesystem refuses
// the kernel's no-replace rename, a file or link is linked under the new
// name and its old name removed (a link never replaces anything), and a
// folder gets the name checked first. False with errno set.
bool RenameAtNoReplace(int FromDir, const QByteArray &FromName, int ToDir,
                       const QByteArray &ToName);

// A folder path and the folders that hold it, by identity.
struct FolderAncestry {
  // The folder itself, or the nearest existing folder above it when it
  // does not exist (Missing then).
  FileIdentity Self;
  bool Missing = false;
  // Every folder that holds Self, up to the file system's root.
  std::set<std::pair<quint64, quint64>> Above;
  bool Holds(const FileIdentity &Identity) const {
    return Above.count({Identity.Device, Identity.Inode}) != 0;
  }
};
// The ancestry of Path (links in it followed), walked up with ".." from
// every place the folder can be reached at: its own path and, where it is
// (or lies in) a bind mount of a folder, the same folder through each
// other mount of its file system, so a folder seen through a bind mount
// still knows the folders that hold it there. Self unknown when not even
// "/" can be read.
FolderAncestry AncestryOf(const QByteArray &Path);

// One open folder. The descriptor stays open while a reference is held,
// also after the tree dropped it from its cache.
class PinnedFolder {
public:
  PinnedFolder(int Fd, FileIdentity Identity, bool Staged = false)
      : fd_(Fd), identity_(Identity), stage_(Staged ? 0 : -1) {}
  ~PinnedFolder();
  PinnedFolder(const PinnedFolder &) = delete;
  PinnedFolder &operator=(const PinnedFolder &) = delete;
  int Fd() const { return fd_; }
  const FileIdentity &Identity() const { return identity_; }
  // The folder is staged: made by the run under a temporary name, so
  // nothing in it can be reached by its final path yet (see PinnedTree).
  bool Staged() const { return stage_.load(std::memory_order_acquire) >= 0; }
  // A file written into a staged folder under its final name holds the
  // folder staged from its creation to its last byte: the tree gives the
  // folder its name only while no such file is open in it. True when the
  // folder is staged and now held; every true answer needs its
  // EndStagedWrite.
  bool BeginStagedWrite() const;
  void EndStagedWrite() const;
  // What a new file made in the folder takes from it, in the form the copy
  // keeps it (see CopyOptions::DestFolder): found the first time a copy
  // asks, then known while the folder is held. Negative: not asked yet.
  qint64 NewFileTerms() const { return terms_.load(std::memory_order_acquire); }
  void SetNewFileTerms(qint64 Terms) const { terms_.store(Terms, std::memory_order_release); }

private:
  friend class PinnedTree;
  int fd_;
  FileIdentity identity_;
  mutable std::atomic<qint64> terms_{-1};
  // -1: not staged (any more); otherwise the number of files being written
  // into it under their final names.
  mutable std::atomic<int> stage_;
};
using PinnedFolderRef = std::shared_ptr<const PinnedFolder>;

// The folder Path leads to now (links in it followed, as for a root the
// user named), held open; empty when it cannot be opened.
PinnedFolderRef HoldFolder(const QByteArray &Path);

// Why a folder could not be entered.
enum class PinFailure {
  None,
  Missing,   // a folder on the way does not exist (and was not to be made)
  Link,      // a symbolic link stands where a folder of the run should be
  NotFolder, // something else than a folder stands there
  Changed,   // the folder is not the one the run saw (swapped, remounted)
  Error,     // any other error (Error holds errno)
};

struct PinResult {
  PinnedFolderRef Folder;
  PinFailure Failure = PinFailure::None;
  int Error = 0;
  // The folder (relative to the root, "" for the root) where entering
  // failed. A folder that is a link, is no folder or changed stays failed:
  // every later call for it or a folder below it answers the same failure.
  QByteArray FailedAt;
  bool Ok() const { return Failure == PinFailure::None; }
};

class PinnedTree {
public:
  // Root: the absolute path of the tree's root (links in it are followed:
  // it is the path the user chose). MaxOpen bounds the cached descriptors.
  explicit PinnedTree(QByteArray Root, int MaxOpen = 128);
  ~PinnedTree();
  PinnedTree(const PinnedTree &) = delete;
  PinnedTree &operator=(const PinnedTree &) = delete;

  const QByteArray &Root() const { return root_; }

  // The identity the run saw for a folder (relative path, "" for the
  // root): entering it later must find the same one. Call before use.
  void Expect(const QByteArray &Relative, FileIdentity Identity);

  // Called for every folder the tree makes (relative path, its
  // descriptor), with the tree's lock held: it must not call into the tree.
  std::function<void(const QByteArray &Relative, int Fd)> OnCreated;

  // Enters the folder Relative (components joined by "/", "" for the root)
  // from the root's descriptor, one component at a time without following
  // links; Create makes missing folders (the root with its parents). With
  // Stage, while staging is on, a missing last folder is made staged.
  PinResult Pin(const QByteArray &Relative, bool Create, bool Stage = false);

  // Staging, for one thread that writes new folders file after file (the
  // thread that switches it on): a folder made for Pin(..., Stage) is made
  // under a temporary name (NewStagedFolderName) and held locked, so what is
  // written into it is out of reach by its final path, and a killed run
  // leaves only a folder of that pattern, which the next run removes. Its
  // files can then be made under their final names (CopyOptions::NewFolder)
  // at the cost of one name each, as a plain file copy pays. The tree gives
  // the folder its name (publishes it) as soon as that thread asks for any
  // other folder of the tree, which it does only between two files, and
  // when staging is switched off or the tree ends: a folder is staged while
  // it holds files only, and at most one is staged at a time, so a killed
  // run loses at most the files of one folder. The caller must write into a
  // staged folder on that thread only, and never while it may ask for
  // another folder. Off publishes what is staged.
  void SetStaging(bool On);
  // Told (with the tree's lock held) of a staged folder that could not get
  // its name (errno in Error), with the names of its files that are not in
  // place: they could go neither to the folder's name nor into a folder
  // someone made there meanwhile (a file of theirs of that name stays
  // theirs, Error EEXIST), and are removed (copies; their sources are
  // untouched). Error is kErrorTargetMade where an entry that is no folder
  // took the name (every file is in Lost), and ESTALE where the tree's root
  // was moved away from its path (the tree fails as changed from then on).
  // Not told where every file went into that other folder; told with Lost
  // empty where the folder's files could not even be listed (it stays,
  // under its temporary name, for the next run to remove).
  std::function<void(const QByteArray &Relative, int Error, const std::vector<QByteArray> &Lost)>
      OnPublishFailed;
  // Told of every staged folder's temporary name before it is made, and
  // once it is gone (published or removed); set before staging begins.
  TempNameLedger *TempNames = nullptr;
  // Enters the folder Relative afresh, from the root's path (as the user
  // named it) one component at a time, and answers it when every folder on
  // the way is still the one the tree holds. A folder the tree holds open
  // stays usable after its path was swapped; this finds the swap (the
  // root's too): the folder fails as changed from then on. For a check
  // right before the run keeps a result in a folder or reads a file it
  // gathered earlier.
  PinResult Recheck(const QByteArray &Relative);

  // How many folders of the tree were found to be no longer what the run
  // saw (a link, no folder, another folder). A caller that keeps a folder
  // it was given acts in it only while this count is the one it saw then:
  // a failure may mean that a folder above it was swapped.
  quint64 Failures() const { return failures_.load(std::memory_order_acquire); }

private:
  struct Cached {
    PinnedFolderRef Folder;
    std::list<QByteArray>::iterator Use;
  };
  struct StagedFolder {
    QByteArray Relative;
    QByteArray TempName;
    PinnedFolderRef Parent;
    PinnedFolderRef Folder;
    int LockFd = -1;
  };
  PinResult Fail(const QByteArray &At, PinFailure Failure, int Error);
  PinResult PinLocked(const QByteArray &Relative, bool Create, bool Stage = false);
  // Makes the folder Path (relative) in Parent staged; false when it cannot
  // be made or locked (nothing is left then).
  bool MakeStaged(const PinnedFolderRef &Parent, const QByteArray &Path, PinnedFolderRef &Made);
  // Gives the staged folder its name; false (the folder stays staged) while
  // a file is being written into it.
  bool PublishLocked();
  // The root's path no longer leads to the root held (the root was moved,
  // and something else, a link to where it went, say, is in its place).
  bool RootMovedLocked() const;
  // The staged folder's files moved into Final (-1: none can go anywhere),
  // which took its name meanwhile; the names that could not move are added
  // to Lost. False when the staged folder could not be listed.
  bool MergeStaged(const StagedFolder &Staged, int Final, std::vector<QByteArray> &Lost);
  PinnedFolderRef OpenRoot(bool Create, PinResult &Result);
  void Remember(const QByteArray &Relative, const PinnedFolderRef &Folder);
  const PinResult *FailureOf(const QByteArray &Relative) const;

  QByteArray root_;
  int maxOpen_;
  mutable std::mutex mutex_;
  std::unordered_map<QByteArray, Cached> cache_;
  std::list<QByteArray> uses_; // most recent first
  std::unordered_map<QByteArray, FileIdentity> known_;
  std::unordered_map<QByteArray, PinResult> failed_;
  std::atomic<quint64> failures_{0};
  bool staging_ = false;
  bool rootOpened_ = false;
  bool rootLink_ = false; // the root's path named a link when it was opened
  std::thread::id stagingThread_;
  std::unique_ptr<StagedFolder> staged_;
};

} // namespace platform
