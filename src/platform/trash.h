// The user's trash (the freedesktop Trash that desktops share). A trash that
// refuses an item is reported as a failure and the item stays where it is:
// a refused trash never turns into a permanent delete. A path goes through
// GIO; an entry of a folder held open is renamed into the trash directly.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Moves the entry Name of the folder held open as DirFd to the trash by a
// rename out of that folder: the entry that goes is the one in that folder,
// whatever its path leads to meanwhile. The trash is the freedesktop one
// (the home trash on the home filesystem, else "<top>/.Trash/<uid>" or
// "<top>/.Trash-<uid>" at the top of the entry's mount); OriginalPath is
// what its ".trashinfo" records. A read-only filesystem fails with EROFS; a
// filesystem without a usable trash (tmpfs and the system's own mounts, a
// top folder the user cannot write) fails; nothing is ever copied across
// filesystems or deleted.
bool MoveToTrashAt(int DirFd, const QByteArray &Name, const QByteArray &OriginalPath,
                   QString *ErrorText = nullptr);

// The trash folder of the user's home filesystem ("<data home>/Trash").
QByteArray HomeTrashFolder();

// Whether the entry Name of the folder held open as DirFd is the trash of a
// volume, where the folder is the top of its mount: "<top>/.Trash-<uid>" of
// this user (a folder of theirs, never a link), or "<top>/.Trash" shared by
// the volume's users (a folder with the sticky bit, never a link). It holds
// what was deleted on that volume, a move's sources among them: it is never
// the data of a listing.
bool IsVolumeTrashAt(int DirFd, const char *Name);

} // namespace platform
