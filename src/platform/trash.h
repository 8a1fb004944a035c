// The user's trash (the freedesktop Trash that desktops share). A trash that
// refuses an item is reported as a failure and the item stays where it is:
// a refused trash never turns into a permanent delete. A path goes through
// GIO; an entry of a folder held open is renamed into the trash directly.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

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

// Where a trash at the top of the mount of the folder open as DirFd cannot
// be used because an entry of its name is in the way (a "<top>/.Trash-<uid>"
// of another user, a file, a link), that entry's path; empty otherwise.
QByteArray UnusableTrashAt(int DirFd);

// The trash folder of the user's home filesystem ("<data home>/Trash").
QByteArray HomeTrashFolder();

// Whether the entry Name of the folder held open as DirFd is a trash of a
// user of a volume (never a link, and the folder of the user it is named
// after): "<top>/.Trash-<uid>" at the top of a mount, or "<uid>" in
// "<top>/.Trash", the folder the volume's users share when it has the
// sticky bit; that shared folder itself counts as trash while it holds
// nothing but such folders. It holds what was deleted on that volume, a
// move's sources among them: it is never the data of a listing. What else
// lies in "<top>/.Trash" (files of the user put there directly) is data.
bool IsVolumeTrashAt(int DirFd, const char *Name);

// Where the folder open as Fd lies: in a trash of this user (the home
// trash, "<top>/.Trash-<uid>" or "<top>/.Trash/<uid>" of its mount), or is
// one, so that what is in it was deleted already; and whether it is that
// trash's "files" folder, where each entry has its ".trashinfo".
struct TrashPlace {
  bool InTrash = false;
  bool FilesFolder = false;
};
TrashPlace TrashPlaceOf(int Fd);

// Removes the ".trashinfo" of the entry Name of the trash's "files" folder
// open as FilesFd (it says where the entry came from and goes with it);
// true when there is none left.
bool RemoveTrashInfoAt(int FilesFd, const QByteArray &Name);

} // namespace platform
