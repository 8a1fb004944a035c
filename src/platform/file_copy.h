// The one file copy routine of the suite. A copy always lands under a
// temporary name in the destination folder and is renamed over the target
// only when it is complete, so a failed or stopped copy never damages an
// existing file. The data travels by the cheapest means the filesystems
// allow (clone, in-kernel copy, plain read/write).
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace platform {

struct LastingIdentity;
class PinnedFolder;

class TempNameLedger;

// The error a copy asked to keep a write-protected destination file ends
// with when it found one (beside the errno values and kErrorSourceChanged).
constexpr int kErrorReadOnlyTarget = 0x4B560002;
// The error of a new file whose name is held by something that is no
// regular file (a symbolic link, a folder): that is never replaced, and
// nothing is ever written through it.
constexpr int kErrorNameTaken = 0x4B560003;
// The error of a copy whose caller's check of the existing Dest refused
// it (someone else changed, made or removed the file since it was seen).
constexpr int kErrorTargetChanged = 0x4B560004;
// The error of a copy whose source is a socket, FIFO or device by the time
// it is copied (a file the listing saw was swapped for one): it is never
// opened, and nothing is copied.
constexpr int kErrorSourceNotRegular = 0x4B560005;

// The error of a copy planned onto no file whose name someone else took
// meanwhile: what they made there is kept.
constexpr int kErrorTargetMade = 0x4B560006;

// Called after every chunk with the file's total size and the bytes copied so far.
using CopyProgressFunc = std::function<void(qint64 Total, qint64 Copied)>;

struct CopyOptions {
  CopyProgressFunc Progress;
  // Checked between chunks; when it reads true the copy ends with ECANCELED.
  std::atomic<bool> *StopFlag = nullptr;
  // Bypass the page cache (O_DIRECT) where the filesystems support it.
  bool Unbuffered = false;
  // An existing Dest that is a regular file without the owner's write bit
  // is kept: the copy fails with kErrorReadOnlyTarget. Asked only when Dest
  // exists, at the moment the copy would replace it.
  bool KeepReadOnlyTarget = false;
  // When set, the copy is read back before it gets its name and compared
  // with the source (the bytes of a file, the text of a link), through the
  // descriptors the copy already holds; *Verified tells whether they agree.
  // A copy that disagrees still gets its name: the caller decides what the
  // difference means (a move keeps its source).
  bool *Verified = nullptr;
  // When set, asked at the moment the copy would take its name, with what
  // Dest holds then (nullptr when nothing): false keeps Dest as it is and
  // fails the copy with kErrorTargetChanged.
  std::function<bool(const struct stat *Existing)> TargetCheck;
  // Dest did not exist when the run planned the copy: the copy takes the
  // name only while it is free (renameat2(RENAME_NOREPLACE), or a link),
  // and an entry someone made there meanwhile is kept (kErrorTargetMade).
  bool NoReplace = false;
  // When set, every temporary name the copy takes is noted there first (a
  // run's record, so only a name it made is ever taken for its leftover).
  TempNameLedger *TempNames = nullptr;
  // When set, receives the details of the source as the copy found it (the
  // file or link that was copied).
  struct stat *SourceDetails = nullptr;
  // The copy is on disk before the call returns: its bytes before it takes
  // its name (fdatasync), and its name once it has it (its folder synced),
  // so a caller that removes the source for good right after loses nothing
  // to a power cut. (Folders made above it since the last sync are on disk
  // with its folder on the journalling file systems, whose commit takes all
  // that came before.) Where the folder cannot be synced the copy fails
  // although it has its name.
  bool Durable = false;
  // DestDir is a folder nobody can reach by its name yet (a staged folder,
  // see PinnedTree): a regular file is made under its final name there at
  // once, as a file under a temporary name would be, and removed again when
  // the copy fails; the folder's own rename makes it visible, complete.
  // TargetCheck is asked when the file is made, with nothing there.
  bool NewFolder = false;
  // When set, a Dest that is a regular file of the source's size is
  // compared with the source once the source is open, before a byte is
  // written (through descriptors of the copy's own: the source is read
  // once, and what the copy writes then comes from the pages just read).
  // Where both hold the same bytes, SameBytesStand is asked with the
  // source's descriptor, the source as found and the moment the comparison
  // began: true says the finding stands (a change of the source since
  // would show), and SameBytesFound is told of Dest. Then no byte is
  // written: Dest is kept and given what the copy would give its new file
  // (the source's user attributes, owner and group, mode and times), where
  // that leaves it exactly as the copy would: Dest is the file's only name,
  // the file and its folder carry no attributes but the user's and no
  // inode flags, the owner and group a copy would get can be given, and
  // TargetCheck accepts Dest as found. In every other case, and where a
  // step of it fails, the copy is made as without this. Only for a copy
  // into a folder descriptor (CopyFileAt).
  std::function<bool(int Source, const struct stat &Found, const struct timespec &Compared)>
      SameBytesStand;
  // When set, told of a Dest found to hold the source's bytes (see
  // SameBytesStand), as found, before TargetCheck is asked of it; told
  // nullptr where the source changed after that (the copy then starts
  // again from the source as it is).
  std::function<void(const struct stat *Dest)> SameBytesFound;
  // When set, told where keeping Dest (see SameBytesStand) failed after it
  // had changed something of it, while the source was still the one
  // compared: Dest as it was left, still holding the source's bytes. The
  // copy is made then as without SameBytesStand, and TargetCheck meets
  // Dest as left.
  std::function<void(const struct stat &Left)> SameBytesTouched;
  // The folder DestDir as the caller holds it, where it holds one: what a
  // new file takes from the folder (its attributes, inode flags, group),
  // which keeping a file in place must match, is then asked of the folder
  // once while it is held rather than for every file.
  const PinnedFolder *DestFolder = nullptr;
};

// Copies a regular file or a symlink (as a symlink), both sides named
// relative to folder descriptors (AT_FDCWD takes a path; see CopyFileTo in
// by_path.h for what the copy keeps): SourceName is read from SourceDir
// without following a link in its last part, and the copy is made and
// named inside DestDir only (DestName is a bare name), so a folder held
// open is the folder written to, whatever its path leads to meanwhile.
bool CopyFileAt(int SourceDir, const QByteArray &SourceName, int DestDir,
                const QByteArray &DestName, const CopyOptions &Options = {});

// A new file made in a folder held open by descriptor and named only when
// complete, as a copy is: where the filesystem allows (and no temporary
// name is asked for) it has no name while it is written, so a killed
// process leaves nothing; otherwise it carries a temporary name and is
// locked meanwhile, so no clean-up takes it.
class NewFileAt {
public:
  NewFileAt();
  // Discards a file that was not committed.
  ~NewFileAt();
  NewFileAt(const NewFileAt &) = delete;
  NewFileAt &operator=(const NewFileAt &) = delete;

  // Makes the file in the folder DirFd, open for reading and writing, with
  // the mode a new file of the process gets. With a TempName the file
  // always has a name while it is written: TempName while that is free
  // and no longer than a name may be (a name a record of the save can find
  // after a crash), else one of the copies' temporary names. False with
  // errno set.
  bool Open(int DirFd, const QByteArray &TempName = {});
  int Fd() const;
  // Flushes the file to disk and gives it the name Name in its folder,
  // replacing a regular file of that name; a name held by anything else is
  // left as it is (errno kErrorNameTaken). False with errno set on any
  // failure, and the file is discarded.
  bool Commit(const QByteArray &Name);
  void Discard();

private:
  struct Data;
  std::unique_ptr<Data> d_;
};

// True for a name of the copy's temporary files. The shape alone proves
// nothing: a user's file may have such a name (see TempNameRecord).
bool IsCopyTempName(const char *Name);

// A fresh name for a staged folder (a new folder made under a temporary
// name and renamed once what is copied into it is complete), and the test
// for such names (the shape alone proves nothing either).
QByteArray NewStagedFolderName();
bool IsStagedFolderName(const char *Name);

// Removes the staged folder Name of the folder open as DirFd with the files
// in it, where the caller knows Name for its own (a run's record names
// it): when Name is a staged folder's name, is a folder (no link) holding
// no folder, and no live run holds it locked; with Own, only while it is
// that folder (ESTALE otherwise). False with errno set otherwise (EBUSY:
// locked).
bool RemoveStaleStagedFolderAt(int DirFd, const QByteArray &Name,
                               const LastingIdentity *Own = nullptr);

// Now is the file Before was: the same file (device and inode), neither
// resized nor written to nor changed otherwise (size, modification and
// change time to the nanosecond).
bool SameFileUnchanged(const struct stat &Before, const struct stat &Now);

// The prefix of the temporary names a copy uses in the destination folder
// (files end with ".tmp", staged folders with ".dir").
constexpr const char *kCopyTempPrefix = ".kvcopy-";

} // namespace platform
