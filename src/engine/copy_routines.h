// The file-system work of one planned action: the copy routine with its
// result code, counted deletes and the current-entry setters. Every copy
// lands under a temporary name and replaces its target only when complete,
// so nothing here ever deletes or truncates a destination file before its
// replacement is on disk; folders are only ever removed when empty, so a
// delete never takes content the plan did not list. Every file is reached
// through the folder the run holds open for it (run_folders.h), never by a
// path looked up again after the plan was made.
#pragma once

#include "engine/run_folders.h"
#include "engine/run_records.h"
#include "shared/hook_record.h"

#include <QString>

#include <functional>
#include <vector>

class TCopyProcessVars;
class TProfileData;
class TRunLogLines;
class TRunSession;

// Result bits of copyFileOrDirectory.
enum : int {
  crReadOnlyDest = 2, // the destination file is write-protected; nothing done
  crInUse = 4,        // a file is busy; nothing copied
  crSourceGone = 8,   // the source no longer exists
  crCopied = 16,
  crNotCopied = 32, // stopped, closing, failed, or a folder (created)
};

// What the copy routines ask of the progress windows; each does nothing
// until the main program installs it.
// CurrentItemChanged: the current entry changed (the file-name timer's
// message). LargeFileStarted: a copy of at least the large-file size started
// (the details window shows its start time).
// clang-format off
#define KV_HOOKS_TCopyCoreHooks(HOOK, MEMBER) \
  HOOK(std::function<void()>, CurrentItemChanged) \
  HOOK(std::function<void(TDateTime Start)>, LargeFileStarted)
// clang-format on
struct TCopyCoreHooks {
  KV_HOOK_RECORD(TCopyCoreHooks)
};
TCopyCoreHooks &CopyCoreHooks();

// Files of this size and more take the large-file path.
constexpr qint64 kLargeFileSize = 10485760;

class TCopyProcessUtilsCore {
public:
  // Makes entry Index current in Vars while the progress is at most 99 %
  // and tells the file-name timer when PostToTimer and not in compress mode.
  static void SetCurrentItem(TCopyProcessVars &Vars, const TProcessFileList &List, int Index,
                             bool PostToTimer);
  // Deletes the entry at Place: a file or symlink, or a folder only when it
  // is empty (never its content: a folder that still holds anything fails
  // with ENOTEMPTY) and FolderOnly is not asked for a file. To the trash
  // when ToRecycleBin. One more processed item of Session on success; on
  // failure the last error is set (ENOENT when it is gone already).
  static bool DeleteCounted(TRunSession &Session, const TRunPlace &Place, bool ToRecycleBin,
                            bool FolderOnly = false);
  // After a delete to the trash failed for Path (an entry of the folder
  // open as Dir): where the drive has no trash (the last error EOPNOTSUPP),
  // the run says once per side why its files stay and which option deletes
  // them; where an entry is in the way of the trash folder at the top of
  // the drive, it names that once, with the way out.
  static void SayWhyNoTrashForDelete(TRunSession &Session, const QString &Path, int Dir = -1);
  // Session's folders take the roots of its run: the destination and the
  // source, whose folders mirror each other (a copy-back writes into the
  // source), and the version folder, with what the run's listings saw of
  // the first two. Folders the run makes below the destination or the
  // source are "Directory created" lines of the session's log and count for
  // its statistics. Session.Folders().Clear() lets them go.
  static void ResetPreparedFolders(TRunSession &Session, const QString &Destination,
                                   const QString &Source, const QString &VersionRoot = {});
  // Gives each of Folders (relative, raw) below the destination of
  // Session's profile the times of the same folder below its source,
  // through the folders the run holds (ResetPreparedFolders first).
  static void FixFolderTimes(const TRunSession &Session, const std::vector<QByteArray> &Folders);
  // A move's source at Place (of the source's folders) was removed from a
  // trash it lay in: where it lay directly in the source root and that root
  // is the trash's "files" folder, its ".trashinfo" goes too (it is then no
  // entry of the run's, and would speak of a file that is gone).
  static void ForgetTrashInfo(const TRunPlace &Place);
};

// A place the run could not enter. A folder that changed since the listing
// and a link where a folder should be are written as one error line per
// folder (the first time in the run whose folders gave the place) for
// Session's run and the last error is cleared: the caller writes nothing
// more. Anything else leaves its error as the last error for the caller's
// own line; answers false then.
bool ReportUnenterable(TRunSession &Session, const TRunPlace &Place);

// The folder Path as it is now, read through the folders Session's run
// holds (a link in its place is not followed) into St: false when it is
// gone, no folder, or not the folder the listing saw. Its times and mode
// are then nobody's to give: what the other side's folder has stays.
bool HeldFolderNow(const TRunSession &Session, const QString &Path, struct stat &St);

// The copy routine of every per-entry routine; SourceEntry gives the source
// path, DestEntry the destination. DeleteSource (moves): an existing
// destination file goes to the trash first (a failed trash stops the move);
// a destination folder of the file's name is a conflict, never deleted; the
// copy is verified (when the profile asks) and only then the source is
// trashed; a source that lies in a trash already goes for good, only once
// its copy is verified and on disk. With Verified the copy of a file is compared with its source
// while the copy still holds both (the bytes, or the text of a link), and
// *Verified tells whether they agree. Its lines go to the session's log;
// a failure that writes no line of its own leaves the thread's last error
// set.
int copyFileOrDirectory(TRunSession &Session, TFileEntry_CopyProcess &SourceEntry,
                        TFileEntry_CopyProcess &DestEntry, bool DeleteSource, bool KeepAttributes,
                        bool LargeFilePath, qint64 Size, TProcessFileAction Action,
                        bool *Verified = nullptr);

// The file of Source in the run's snapshot when the run opened one for its
// source, else empty.
QString SnapshotPathOf(const QString &Source);

// A file copy with progress into the counters of Session's run and with
// the stop and pause of that run, from the source's place (or its file in the snapshot when the
// run reads from one) into the destination's place; verified into
// *Verified when given, and the source as it was copied into *SourceDetails
// when given (see platform::CopyOptions). MakeWay, when given, is asked with
// what the destination holds in the moment before the copy takes its name
// (nullptr for nothing) and may clear the name; false fails the copy.
// Where Entry is ComparedAtCopy, the destination file is compared with the
// source once the source is open, and one that holds its bytes already is
// kept and given what the copy would give it, without a byte written (see
// platform::CopyOptions::SameBytesStand); MakeWay is not asked of it. The
// finding stands only where a change of the source after it would show in
// its times: where they are older than the comparison by more than their
// file system's granularity, and never on a file system whose times are
// coarse with no change time (FAT, exFAT) or come from another clock
// (network file systems, FUSE); a source read from the run's snapshot
// never changes. Durable: the copy is on disk before the call returns
// (platform::CopyOptions::Durable).
bool CopyFileWithProgress(const TRunSession &Session, const TRunPlace &Source,
                          const QString &SnapshotPath, const TRunPlace &Dest, bool Unbuffered,
                          TFileEntry_CopyProcess &Entry, bool KeepReadOnlyTarget = false,
                          bool *Verified = nullptr, struct stat *SourceDetails = nullptr,
                          const std::function<bool(const struct stat *)> &MakeWay = {},
                          bool Durable = false);
