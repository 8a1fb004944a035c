// A file written in its destination folder before it gets its final name,
// shared by the atomic save and the file copy. Where the filesystem allows,
// the file has no name at all while it is written (O_TMPFILE), so a killed
// process leaves nothing behind; when complete it is linked straight to its
// final name, or, when that name exists, gets a temporary name for the
// instant before the rename over it. Elsewhere it is written under the
// temporary name. Whenever the file has a temporary name it is locked
// (flock), so the removal of stale temporary files never touches a file that
// a live process still writes.
#pragma once

#include <QByteArray>
#include <fcntl.h>
#include <functional>
#include <sys/types.h>

namespace platform {
class TempNameLedger;
}

namespace platform::detail {

// Gives a fresh temporary file name in the destination folder (relative to
// the folder descriptor the file is opened at: a full path with AT_FDCWD, a
// bare name with the folder's own descriptor) each time it is called; a
// name that is taken makes the caller ask again.
using TempNameFunc = std::function<QByteArray()>;

class PendingFile {
public:
  PendingFile() = default;
  ~PendingFile() { Discard(); }
  PendingFile(const PendingFile &) = delete;
  PendingFile &operator=(const PendingFile &) = delete;

  // Creates the file in the folder the names lie in. An unnamed file gets
  // UnnamedMode (less the umask): nobody can open it before it is complete.
  // A file under a temporary name always gets 0600. False with errno set
  // when it cannot be created. NextName must outlive the pending file.
  bool Open(const QByteArray &Folder, const TempNameFunc &NextName, mode_t UnnamedMode = 0600) {
    return Open(AT_FDCWD, Folder, NextName, UnnamedMode);
  }
  // The same relative to the folder descriptor DirFd: Folder ("." for the
  // folder itself), the temporary names and the target of Commit are all
  // resolved from it, so a folder held open stays the folder written to.
  // With ReadBack the descriptor may be read as well (to check the copy).
  // Without MayBeUnnamed the file always has a name (the temporary one).
  bool Open(int DirFd, const QByteArray &Folder, const TempNameFunc &NextName,
            mode_t UnnamedMode = 0600, bool ReadBack = false, bool MayBeUnnamed = true);
  // Creates the file under its final name Name in the folder DirFd at once
  // (it must not exist; EEXIST otherwise), with Mode less the umask: for a
  // folder nobody can reach by its name yet (one the run made under a
  // temporary name), where the final name is as hidden as an unnamed file.
  // Commit(Name) then only closes the file; Discard removes it.
  bool OpenFinal(int DirFd, const QByteArray &Name, mode_t Mode, bool ReadBack = false);
  // The descriptor to write to (open for writing, and reading with ReadBack).
  int Fd() const { return fd_; }
  // The file has no name yet (written through O_TMPFILE).
  bool Unnamed() const { return unnamed_; }
  // The file lies on a filesystem that never reports errors when a
  // descriptor is closed (its data goes to disk by write-back or a sync
  // only), so Commit need not look for them.
  void SkipCloseCheck() { closeCheck_ = false; }
  // Closes the write descriptor (its errors count) and gives the file the
  // name Target: a link when Target does not exist, else a rename from a
  // temporary name over it. False with errno set; the file is discarded then
  // and Target is untouched.
  // With KeepReadOnlyTarget, an existing Target that is a regular file
  // without the owner's write bit is not replaced (errno
  // kErrorReadOnlyTarget). With NoReplace an existing Target is never
  // replaced: the file takes the name only while it is free (errno
  // kErrorTargetMade otherwise).
  bool Commit(const QByteArray &Target, bool KeepReadOnlyTarget = false, bool NoReplace = false);
  // How CommitExchange ended.
  enum class TExchange {
    // Target is this file now; Taken() names what Target was.
    Exchanged,
    // Target was made anew by somebody else in the moment this file was
    // to take the free name (a filesystem that cannot swap two names):
    // this file is discarded, Target is the new file, and Taken() names
    // what Target was before.
    Superseded,
    Failed,
  };
  // Closes the write descriptor and puts the file at the existing Target
  // so that nothing ever replaces Target unseen: what stood there comes out
  // under a name that SwapNames gives (Taken), for the caller to look at and
  // keep or remove. Where the filesystem can swap two names, the file takes
  // such a name and swaps places with Target in one step
  // (renameat2(RENAME_EXCHANGE)); elsewhere (NFS, many FUSE filesystems)
  // what stands at Target is renamed out to such a name and the file then
  // takes the name only while it is free, so for that instant no file has
  // the name. Failed with errno set (ENOENT: Target is gone); the file is
  // discarded then and Target is as it was.
  TExchange CommitExchange(const QByteArray &Target, const TempNameFunc &SwapNames);
  // The name that holds what Target was after CommitExchange swapped them.
  const QByteArray &Taken() const { return taken_; }
  // Closes and removes the file (nothing when it was committed).
  void Discard();
  // Every temporary name the file takes from here on is noted there first.
  void SetLedger(TempNameLedger *Ledger) { ledger_ = Ledger; }

private:
  bool OpenUnnamed(const QByteArray &Folder, mode_t Mode);
  bool OpenNamed();
  bool CommitUnnamed(const QByteArray &Target, bool KeepReadOnlyTarget, bool NoReplace);
  bool RenameOver(const QByteArray &Target, bool NoReplace);
  // Gives the unnamed file a temporary name (one of Names, the temporary
  // names by default), locked (for a rename over or a swap with an
  // existing name).
  bool NameUnnamed(const TempNameFunc *Names = nullptr);
  // Gives the named file another name of Names, keeping its lock.
  bool Rename(const TempNameFunc &Names);
  // The file takes Target only while it is free (CommitExchange where no
  // swap can be made).
  TExchange TakeOutAndPut(const QByteArray &Target, const TempNameFunc &SwapNames);
  // Discards the file and answers Failed, errno kept.
  TExchange FailExchange();
  void Making(const QByteArray &Name) const;
  void Gone(const QByteArray &Name) const;

  int dirFd_ = AT_FDCWD;
  int fd_ = -1;
  int lockFd_ = -1; // the descriptor holding the lock while the file has a temporary name
  bool unnamed_ = false;
  bool final_ = false; // made under its final name (OpenFinal)
  bool closeCheck_ = true;
  int access_ = O_WRONLY;
  QByteArray name_;  // the temporary name while the file has one
  QByteArray taken_; // what a swap took out of the target's name
  const TempNameFunc *nextName_ = nullptr;
  TempNameLedger *ledger_ = nullptr;
};

// Renames From to To in the folder DirFd only while To is free
// (renameat2(RENAME_NOREPLACE); a link and an unlink where the filesystem
// refuses that flag): false with errno EEXIST when To exists.
bool RenameFileNoReplace(int DirFd, const QByteArray &From, const QByteArray &To);

// Creates the file Path (relative to DirFd; it must not exist yet, mode
// 0600) and holds it locked for as long as the answered descriptor stays
// open; -1 with errno set on failure (EEXIST when the name is taken).
int CreateLockedFile(int DirFd, const QByteArray &Path);
inline int CreateLockedFile(const QByteArray &Path) {
  return CreateLockedFile(AT_FDCWD, Path);
}

// Holds the folder Name of the folder DirFd locked (a descriptor of its
// own, flock) for as long as the answered descriptor stays open; -1 with
// errno set when it cannot be opened or locked (a filesystem without flock
// on folders).
int LockFolderAt(int DirFd, const QByteArray &Name);

// Closes a descriptor that CreateLockedFile or LockFolderAt answered (or a
// pending file's lock) and sets it to -1; errno is kept.
void CloseLockedFile(int &Fd);

// The descriptor of the regular file Path, locked, when no other open file
// holds its lock (its writer is gone); -1 otherwise. The caller removes what
// the lock stood for, then the file, then closes the descriptor.
// With Folder, the same for a folder (not a link) instead of a regular file.
int LockIfStale(int DirFd, const QByteArray &Path, bool Folder = false);
inline int LockIfStale(const QByteArray &Path) {
  return LockIfStale(AT_FDCWD, Path);
}

// Removes the files directly in Folder whose names Matches accepts, that are
// regular files and that no process holds locked (stale temporary files of a
// killed process). Answers how many were removed.
int RemoveStaleFiles(const QByteArray &Folder, const std::function<bool(const char *)> &Matches);
// The same for the folder open as DirFd.
int RemoveStaleFilesAt(int DirFd, const std::function<bool(const char *)> &Matches);

// True when Name is Prefix, then Count characters of the alphabet, then Suffix.
bool MatchesTempPattern(const char *Name, const QByteArray &Prefix, int Count, const char *Alphabet,
                        const char *Suffix);

// Count random characters of the alphabet.
QByteArray RandomChars(int Count, const char *Alphabet);

} // namespace platform::detail
