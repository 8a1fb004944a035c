// The one way the suite replaces a data file: the new content goes to a
// temporary file in the same folder, is flushed to disk and then renamed over
// the old file, so a crash, a kill or a full disk leaves either the old or the
// new file and never a truncated one.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace platform {

// The permission bits a replaced file gets.
enum class TFileAccess {
  // A new file 0600, an existing one keeps its bits.
  KeepOrOwnerOnly,
  // Always 0600: the file holds secrets, whatever rights it had before.
  OwnerOnly,
};

// Replaces (or creates) the file with Data, with the permission bits that
// Access says; missing folders are created 0700. On failure the old file is
// untouched, the temporary file is removed, the last error is set and the
// answer is false.
bool AtomicWriteFile(const QString &FileName, const QByteArray &Data,
                     TFileAccess Access = TFileAccess::KeepOrOwnerOnly);

// The fingerprint of a file's bytes that a conditional replace compares:
// the caller takes it of the bytes it read. The same bytes give the same
// fingerprint in every process (a ".kvswap-" name carries it to the next
// start).
QByteArray FileContentDigest(const QByteArray &Bytes);

// What a conditional replace expects to find at the file's name: the file
// as the caller read it.
struct TExpectedFile {
  // Its details then; none: no file was there.
  std::optional<struct stat> Stamp;
  // FileContentDigest of the bytes read.
  QByteArray Digest;
};

// A file another program's save put at the name after the caller read it,
// which the replace took out of the name: kept under Name, beside the
// file, with its bytes as they were taken. Readable is false when it could
// not be read (it is kept all the same).
struct TDisplacedFile {
  QString Name;
  QByteArray Bytes;
  struct stat Stamp {};
  bool Readable = false;
};

// How a conditional replace ended.
enum class TReplaceResult {
  Replaced,
  // The file was plainly no longer the one the caller read (another file,
  // changed, gone, or one where none was): nothing was written.
  Changed,
  // Data is at the name now, but what it took the place of was not the file
  // the caller read: another program's save landed in the moment before.
  // That file is kept (Displaced) for the caller to merge in and save again.
  Displaced,
  // It could not be written (the last error says why); the old file stays.
  Failed,
};

// AtomicWriteFile that replaces the file only while it is still the one
// Expected describes. That is looked at once the new content is on disk,
// right before it takes the file's name, and the new file then takes the
// name by swapping places with what is there (where the filesystem can
// swap two names; elsewhere what is there is renamed out first, and the new
// file takes the name only while it is free), and what came out is looked
// at again: the same file (device and inode), unchanged in size and time
// and holding the bytes the caller read. What is not is no longer lost
// between the look and the swap: it is kept beside the file under
// DisplacedName (or that name with "-2", "-3", ... when it is taken) and
// handed back as Displaced (Displaced also receives it with the result
// Changed, where somebody made the file anew in the instant its name was
// free and nothing was written). Written,
// when given, receives the details of the file as written (none when they
// could not be told apart from another program's file).
TReplaceResult AtomicReplaceFile(const QString &FileName, const QByteArray &Data,
                                 TFileAccess Access, const TExpectedFile &Expected,
                                 std::optional<struct stat> *Written = nullptr,
                                 const QString &DisplacedName = QString(),
                                 TDisplacedFile *Displaced = nullptr);

// What a conditional replace cut short by the end of its process (or a
// failure it could not undo) left beside the file, as it was settled.
struct TReplaceLeftover {
  // Kept beside the file under File.Name (KeepName, or that name with
  // "-2", "-3", ...), for it holds neither what the replace read nor what
  // the file holds now: another program's save. Or, with PutBack, put
  // back at the file's name, where no file stood any more.
  TDisplacedFile File;
  bool PutBack = false;
};
// Settles those leftovers of FileName's conditional replaces that no live
// process holds: each is kept beside the file, put back at its name, or
// removed where it holds nothing that is not in the file or was not read
// by the replace. Answers what was kept or put back.
std::vector<TReplaceLeftover> SettleReplaceLeftovers(const QString &FileName,
                                                     const QString &KeepName);

// Gives an existing file (a link's target) the permission bits a save with
// Access would give it, its content untouched: a file kept as it was, for
// it held what a save would have written, still ends readable by its owner
// only where it holds secrets. False with the last error set on failure.
bool ApplyFileAccess(const QString &FileName, TFileAccess Access);

// Appends Data to the end of the file in one O_APPEND write sequence,
// creating the file (and its missing folders) when needed. False with the last
// error set on failure. Appends are for logs: small entries, never a rewrite.
bool AppendToFile(const QString &FileName, const QByteArray &Data);
// The two halves of AppendToFile, for a caller that appends several entries
// through one descriptor: the file opened for appending (made, with its
// missing folders, when needed; -1 with the last error set on failure), and
// all of Data written to it (false with the last error set).
int OpenForAppend(const QString &FileName);
bool AppendAll(int Fd, const QByteArray &Data);

// Creates the folder with every missing parent (new folders 0700); true when
// it exists afterwards. Sets the last error on failure.
bool CreateFolderPath(const QString &Folder);

// Holds an exclusive lock on a folder while it lives, for a read, change and
// atomic rewrite of a file in it that two programs (or two threads) share:
// neither may write back a copy it read before the other's write. The lock
// follows the folder, since each rewrite replaces the file itself. Without
// the folder there is no lock, and the rewrite fails on its own.
class TFolderLock {
public:
  // Waits for the lock unless Wait is false: then it is not held where
  // somebody else held it (Busy()).
  explicit TFolderLock(const QString &Folder, bool Wait = true);
  ~TFolderLock();
  bool Busy() const { return FBusy; }
  TFolderLock(const TFolderLock &) = delete;
  TFolderLock &operator=(const TFolderLock &) = delete;

private:
  int FFd = -1;
  bool FBusy = false;
};

} // namespace platform
