// The folders a volume keeps for itself at the top of its mount: the trash
// of each of its users, and "lost+found", where the check of an ext2, ext3
// or ext4 file system puts what it recovers (no other file system makes
// one: a "lost+found" at the top of btrfs or tmpfs is the user's). They hold no data of a run on
// either side: a run never lists, copies, moves or deletes them (a move from the top of a volume
// would take what it sent to the trash along again at its next run, an
// exact copy into it would empty the trash and what the check recovered,
// and a user may not read another's trash or "lost+found" at all).
#pragma once

#include <QByteArray>

namespace platform {

// Whether the folder open as Fd is the top of a mount (of another file
// system, or a bind mount of a folder of the same one).
bool IsMountTop(int Fd);

// Whether the entry Name of the folder held open as DirFd is one of the
// volume's own folders: a trash of a user of the volume (IsVolumeTrashAt)
// or "lost+found" at the top of an ext2, ext3 or ext4 mount (a folder,
// never a link).
bool IsVolumeOwnFolderAt(int DirFd, const char *Name);

} // namespace platform
