// The platform layer's seams for tests: faults a test switches on (a
// filesystem that refuses a call, a full disk, a refused thread) and the
// moments in which a test changes the disk as another program would. No
// program includes this header; each seam is defined beside the code it
// reaches into, and every one starts switched off.
#pragma once

#include "platform/volumes.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace platform {

// Atomic file replacement (atomic_file.h).

// Called with the file's name right after a conditional replace looked at
// the file and right before the new file takes its name, where a test lands
// another program's save. Empty: nothing is called.
void SetAtomicReplaceHook(std::function<void(const QString &FileName)> Hook);
// Called with the file's name right after a conditional replace swapped the
// new file in, before what came out is looked at; answering true ends the
// replace there (Failed), as a process killed in that moment would end it:
// what came out stays under its swap name.
void SetAtomicSwapHook(std::function<bool(const QString &FileName)> Hook);
// Every following conditional replace finds that the filesystem cannot swap
// two names (as NFS and many FUSE filesystems answer); false switches that
// off.
void SetAtomicExchangeRefused(bool Refused);
// Every following AtomicWriteFile fails with ENOSPC once it has written
// Bytes bytes of its temporary file; a negative value switches the fault
// off.
void SetAtomicWriteFaultAfter(qint64 Bytes);

// Temporary files (temp_files.h): false makes copies and saves use named
// temporary files as on filesystems without unnamed ones; true (the start
// value) lets them use unnamed files where the filesystem has them.
void SetUnnamedTempFilesAllowed(bool Allowed);

// Threads (threads.h): while set, every thread start asks Refuse first and
// is refused (EAGAIN, as under a process limit) when it answers true. An
// empty function switches it off.
void SetThreadStartRefusal(std::function<bool()> Refuse);

// Held folders (pinned_folders.h): RenameAtNoReplace finds the no-replace
// rename refused with this error (EINVAL as on NFS, EOPNOTSUPP); 0 switches
// it off.
void SetNoReplaceRenameRefusal(int Error);

// The walk (dir_walker.h).

// Called on the walk's calling thread once the walk holds the folder
// (relative path Folder, "" for the root) open as Fd and before the visitor
// gets its first entry: the moment in which someone else may swap the
// folder for a link. An empty function switches it off.
void SetBeforeFolderDelivered(std::function<void(int Fd, const QByteArray &Folder)> Hook);
// Each parallel walk may start this many reading threads; a start beyond
// them is refused as a process limit refuses it. Negative switches it off.
void SetWalkThreadStartLimit(int Threads);
// The folders whose read entries parallel walks hold at this moment
// (delivered or not yet), over all walks of the process.
int LiveWalkFolders();

// The copy (file_copy.h).

// Every following copy fails with EIO once it has written this many bytes
// of a file. A negative value switches it off.
void SetCopyFailAfterBytes(qint64 Bytes);
// While on, every copy arrives damaged (its first byte changed, a link's
// text lengthened), as a failing disk or memory would leave it; only a
// verified copy notices.
void SetCopyDamaged(bool Damaged);
// Keeping a file in place (CopyOptions::SameBytesStand) fails once it has
// changed this many things of the file (its attributes, owner, mode or
// times), as where a step of it is refused. Negative switches it off.
void SetKeepInPlaceFailAfter(int Changes);
// Called with the source's folder descriptor and name once a copy has
// looked at the source and before it opens it (the moment in which someone
// else may swap the name for a FIFO or another file). An empty function
// switches it off.
void SetBeforeSourceOpen(std::function<void(int Dir, const QByteArray &Name)> Hook);

// The count of free descriptors (descriptors.h) made without /proc (what
// FreeDescriptors falls back on where /proc/self/fd cannot be read): each
// number below the limit is asked whether it names an open descriptor.
long FreeDescriptorsByProbing();

// The folder watches (directory_watch_hub.h): holds the reader thread
// (events queue up in the kernel) or lets it go.
void HoldDirectoryWatchReaderForTest(bool Hold);

// The mount table (mount_table.h): how often the process's own table
// (kDefaultMountInfo) was read from the kernel so far, by ReadMountTable and
// by nothing else.
quint64 LiveMountTableReads();

// The volumes (volumes.h): other sources than the system's (a mountinfo
// file, a sysfs root and a device folder of fixtures) for the shared volume
// helpers, installed for the lifetime of the object.
class ScopedVolumeSources {
public:
  explicit ScopedVolumeSources(const VolumeSources &Sources);
  ~ScopedVolumeSources();
  ScopedVolumeSources(const ScopedVolumeSources &) = delete;
  ScopedVolumeSources &operator=(const ScopedVolumeSources &) = delete;

private:
  VolumeSources Previous;
};

} // namespace platform
