// The raw directory walker every listing stands on. Names are handed over as
// the bytes the kernel stores (they need not be valid UTF-8, and none is ever
// dropped for its encoding); directory symlinks are reported, never followed;
// a folder that cannot be read is reported and the walk goes on; a folder
// that is already on the path from the root (mounted into itself) is
// reported (ELOOP) and not entered again. No QString
// is built per entry: callers convert only what they show.
//
// The walk holds each folder it delivers open, and hands that descriptor to
// the visitor with every entry: whatever the visitor reads of an entry
// (attributes, whether a folder is empty) it reads relative to the folder
// the walk read, never through the entry's path, which may lead elsewhere by
// then (a folder swapped for a link).
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace platform {

enum class EntryKind : unsigned char { File, Directory, Symlink, Other };

struct DirEntry {
  const char *Name = nullptr; // raw bytes, NUL-terminated, valid during the callback only
  int NameLength = 0;
  EntryKind Kind = EntryKind::Other;
  // The fields below are filled when details are read and StatValid is true.
  bool StatValid = false;
  quint32 Mode = 0; // st_mode: type and permission bits
  qint64 Size = 0;
  qint64 ModifiedNs = 0; // nanoseconds since 1970-01-01 UTC
  qint64 AccessNs = 0;   // last access, as the filesystem keeps it
  qint64 BirthNs = 0;    // 0 where the filesystem keeps no birth time
  qint64 ChangedNs = 0;  // the inode's last change
  quint64 Device = 0;
  quint64 Inode = 0;
  // A folder that is the root of a mount (another filesystem, or a bind
  // mount of the same one); filled with the details.
  bool MountRoot = false;
  // The folder that holds the entry, open for the length of the call (in
  // OnEntry and MayEnter): read the entry relative to it (statx, openat
  // with O_NOFOLLOW), never by its path. Not to be closed or kept.
  int FolderFd = -1;

  QByteArray NameBytes() const { return QByteArray(Name, NameLength); }
};

enum class WalkAction { Continue, SkipFolder, Stop };

class DirVisitor {
public:
  virtual ~DirVisitor() = default;
  // One entry of a folder; Folder is the folder's path relative to the root
  // ("" for the root itself), in raw bytes joined with "/". Returning
  // SkipFolder for a folder keeps the walk out of it; Stop ends the walk.
  virtual WalkAction OnEntry(const QByteArray &Folder, const DirEntry &Entry) = 0;
  // The root was opened: its device and inode, before any entry.
  virtual void OnRoot(quint64 Device, quint64 Inode) {
    Q_UNUSED(Device);
    Q_UNUSED(Inode);
  }
  // A folder (relative path as above) could not be opened or read completely.
  virtual void OnFolderError(const QByteArray &Folder, int ErrorCode) {
    Q_UNUSED(Folder);
    Q_UNUSED(ErrorCode);
  }
  // The details of an entry could not be read; the entry is not delivered
  // to OnEntry (nothing may be planned from a name without details). An
  // entry that vanished since its folder was read is left out silently. By
  // default reported as an error of the entry's relative path.
  virtual void OnEntryError(const QByteArray &Folder, const QByteArray &Name, int ErrorCode) {
    OnFolderError(Folder.isEmpty() ? Name : Folder + '/' + Name, ErrorCode);
  }
  // Asked by WalkDirectoryParallel on its reading threads before a folder is
  // read ahead: false for a folder that OnEntry will surely keep the walk out
  // of, so it is never read (a mount point may be a slow network disk). It
  // must not touch the visitor's own state. A folder answered false that
  // OnEntry lets the walk enter after all is read then, in order.
  virtual bool MayEnter(const QByteArray &Folder, const DirEntry &Entry) const {
    Q_UNUSED(Folder);
    Q_UNUSED(Entry);
    return true;
  }
};

struct WalkOptions {
  bool Recursive = true;
  // Read size, times and mode of every entry (one statx each).
  bool ReadDetails = true;
  // Stay out of every mount root below the root: other filesystems and bind
  // mounts of the same one.
  bool SameFilesystem = false;
};

// Walks the folder Root (a native byte path) depth first: every entry is
// delivered before the walk enters it. Any depth is walked with a bounded
// number of open descriptors. Returns false when the root cannot be
// opened (reported to OnFolderError with Folder "") or the visitor stopped.
bool WalkDirectory(const QByteArray &Root, DirVisitor &Visitor, const WalkOptions &Options = {});

// The reading threads a parallel walk uses: a few, never more than the
// processors.
int DefaultWalkThreads();

// Walks as WalkDirectory does and makes the same calls of the visitor in the
// same order, all on the calling thread, while Threads threads read folders
// ahead (names and details of a folder's entries, sibling folders at once):
// the kernel's work per entry is what a walk waits for, and one thread
// cannot do more of it. What is read ahead and not yet delivered is bounded,
// and so are the folder descriptors held, by what the process's limit of
// open files leaves: where that leaves too few for two reading threads, and
// with Threads below 2, it is WalkDirectory.
//
// A reading thread that cannot be started (a process limit) is done without:
// the walk goes on with the threads it has, down to the calling thread
// alone, and gives the same calls. Every thread it started has ended when
// it returns, also when the visitor throws.
bool WalkDirectoryParallel(const QByteArray &Root, DirVisitor &Visitor,
                           const WalkOptions &Options = {}, int Threads = DefaultWalkThreads());

} // namespace platform
