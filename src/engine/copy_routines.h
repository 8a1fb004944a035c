// The file-system work of one planned action: the copy routine with its
// result code, counted deletes and the current-entry setters. Every copy
// lands under a temporary name and replaces its target only when complete, so nothing here ever
// deletes or truncates a destination file before its replacement is on disk; folders are only ever
// removed when empty, so a delete never takes content the plan did not list.
#pragma once

#include "engine/run_records.h"

#include <QString>

#include <functional>

class TProfileData;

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
struct TCopyCoreHooks {
  // The current entry changed (the file-name timer's message).
  std::function<void()> CurrentItemChanged;
  // A copy of at least the large-file size started (the details window shows
  // its start time).
  std::function<void(TDateTime Start)> LargeFileStarted;
};
TCopyCoreHooks &CopyCoreHooks();

// Files of this size and more take the large-file path.
constexpr qint64 kLargeFileSize = 10485760;

class TCopyProcessUtilsCore {
public:
  static void SetCurrentItemGlobal(TFileEntry_CopyProcess *Entry);
  // Makes entry Index current while the progress is at most 99 % and tells
  // the file-name timer when PostToTimer and not in compress mode.
  static void SetCurrentItem(const TProcessFileList &List, int Index, bool PostToTimer);
  // Deletes a file, symlink or empty folder (to the trash when ToRecycleBin);
  // one more processed item on success.
  static bool DeleteFileCounted(const QString &Path, bool ToRecycleBin);
  // Removes Path only when it is an empty folder (never its content: a folder
  // that still holds anything fails with ENOTEMPTY).
  static bool DeleteFolderCounted(const QString &Path, bool ToRecycleBin);
  // Forgets which destination folders this run has already prepared, and
  // names the folders the run writes below: what lies below them is the
  // run's own tree. The destination's and the source's folders mirror each
  // other (a copy-back writes into the source); the version folder has no
  // counterpart.
  static void ResetPreparedFolders(const QString &Destination = {}, const QString &Source = {},
                                   const QString &VersionRoot = {});
  // The run changed the content of Folder without preparing it (a deletion):
  // its times are restored from its counterpart too.
  static void FolderChanged(const QString &Folder);
  // Gives every folder the run wrote into (created, filled or emptied) the
  // times and mode its counterpart had before the run, as "cp -a" and
  // "rsync -a" keep them.
  static void RestoreFolderTimes();
  // Creates Folder with its parents when missing and, the first time in a
  // run, removes the temporary files that killed copies left in it. Below a
  // root no folder of the path may be a symbolic link: a link there leads
  // out of the tree, and writing through it would change files the run was
  // never given. Such a path fails with the last error ELOOP.
  static bool PrepareDestinationFolder(const QString &Folder);
};

// The destination file exists and has no owner write bit (decided when the
// entry comes up, not when it was planned; root is not exempt).
bool IsReadOnlyDestination(const QString &Path);

// The copy routine of every per-entry routine; SourceEntry gives the source
// path, DestEntry the destination. DeleteSource (moves): an existing
// destination file goes to the trash first (a failed trash stops the move);
// a destination folder of the file's name is a conflict, never deleted; the
// source is verified (when the profile asks) and only then trashed. A
// failure that writes no line of its own leaves the thread's last error set.
int copyFileOrDirectory(const TProfileData &Profile, TFileEntry_CopyProcess &SourceEntry,
                        TFileEntry_CopyProcess &DestEntry, bool DeleteSource, bool KeepAttributes,
                        bool LargeFilePath, qint64 Size, TProcessFileAction Action);

// The comparison of a copy with its source: the bytes of a file, the link
// text of a symbolic link (a link is never followed: its target may be a
// folder, missing, or not copied yet). False when either is missing or
// unreadable.
bool CompareFilesAfterCopy(const QString &Source, const QString &Dest);

// Where a copy of Source reads from: the file in the run's snapshot when the
// run opened one for its source, else Source itself.
QString CopyReadPath(const QString &Source);

// A file copy with progress into the run's counters and the stop and pause
// of the run: through the snapshot when the profile uses one, else directly.
bool CopyFileWithProgress(const QString &Source, const QString &Dest, qint64 Size, bool Unbuffered,
                          TFileEntry_CopyProcess &Entry, bool KeepReadOnlyTarget = false);
