// The helpers of the platform layer that open, make, copy or remove a file
// system entry by its path. Code that may work through folders it holds
// uses the "...At" forms beside them instead; src/engine reaches these only
// through shared/by_path.h, and says why where it does.
#pragma once

#include "platform/file_copy.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Removes Path (a native byte path): a file or symlink is unlinked, a folder is
// emptied and removed. Goes on past entries it cannot remove and then returns
// false with the first error as last error; a mount root inside the tree
// (another filesystem, or a bind mount of the same one) is left alone and
// counts as such an error (EXDEV), and a Path that is a mount root itself is
// refused (EXDEV). A symlink given as Path, also
// with trailing "/", is removed as a link; "/" itself is refused (EPERM).
bool RemoveTree(const QByteArray &Path);

// Moves a file, symlink or folder (native byte path) to the trash. On failure
// the last error is set and ErrorText, when given, receives the reason.
bool MoveToTrash(const QByteArray &Path, QString *ErrorText = nullptr);

// Copies a regular file or a symlink (as a symlink) from Source to Dest, both
// native byte paths. Kept: the modification time (to the nanosecond), the
// mode, the user extended attributes ("user.*") and the holes of a sparse
// file. When the copy runs as root the copy gets the source's owner and
// group; the set-user-id and set-group-id bits are kept only when the copy
// has the source's owner and group. An existing Dest is replaced only on
// success. A source whose size, modification or change time differs after
// the copy fails the copy with kErrorSourceChanged. On failure the last
// error is set (ECANCELED when stopped) and false is returned.
bool CopyFileTo(const QByteArray &Source, const QByteArray &Dest, const CopyOptions &Options = {});

// The same copy as CopyFileTo of the regular file open as SourceFd, read
// from its start, to the path Dest: the file copied is the one that was
// opened, whatever its name leads to by the time the copy runs. The caller
// keeps the descriptor.
bool CopyOpenFileTo(int SourceFd, const QByteArray &Dest, const CopyOptions &Options = {});

// Whether the entry Name of the folder Parent (a native byte path) is one of
// the folders a volume keeps for itself (IsVolumeOwnFolderAt, volume_folders.h),
// for a walk by path; nothing is opened for a name no such folder has.
bool IsVolumeOwnFolder(const QByteArray &Parent, const char *Name);

// Makes the folder Path with its missing parents (links on the way are
// followed: for a root the user named). False with errno set.
bool MakeFolders(const QByteArray &Path);

} // namespace platform
