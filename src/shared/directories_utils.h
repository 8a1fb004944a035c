// Folder helpers: recursive delete (plain or to the trash), emptiness, drive
// readiness, the write test and the list of subfolders.
#pragma once

#include <QString>
#include <QStringList>

class TDirectoriesUtils {
public:
  // The path names a folder (a symlink to a folder counts).
  static bool IsDirectory(const QString &Path);
  // The filesystem holding the path answers (statvfs).
  static bool IsDriveReady(const QString &Path);
};

// False when the folder does not exist. With ToRecycleBin the folder goes to
// the trash; otherwise it is removed with its contents, never following a
// symlink and never entering another mounted filesystem.
bool DeleteFolder(const QString &Path, bool ToRecycleBin);
// False when CheckExists and the folder is missing; true when the folder can
// be listed and holds no entry.
bool IsDirectoryEmpty(const QString &Path, bool CheckExists = true);
// Whether a file can be created in the folder: the folder is opened once
// and a file made in it (one without a name where the filesystem allows,
// else one of a name nobody uses, removed again), relative to that folder
// held open, leaving the folder's access and modification times as they
// were. A missing folder is created for the test and removed again
// afterwards (exactly the folders the test created), each relative to the
// folder above it.
bool IsFolderWritable(const QString &Path);
