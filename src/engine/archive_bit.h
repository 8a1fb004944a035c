// The archive bit of a file, kept in the extended attribute
// "user.kovra.archive": the attribute records the file's modification time
// and size when the bit was last reset, so the bit counts as set whenever
// the attribute is missing or no longer matches (the file changed since).
// Folders and filesystems without extended attributes always count as set.
// The change time is never used: writing the attribute changes it.
#pragma once

#include "platform/dir_walker.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

struct stat;

// The name of the attribute.
extern const char *const ArchiveBitAttributeName;

// Whether the bit of the entry a walk delivers is set: read in the folder
// the walk holds (never through the entry's path), from the file it listed
// (the same device and inode), compared with the time and size it listed.
// A link has no bit of its own (the kernel keeps user attributes off links)
// and counts as set, as does a file that cannot be opened or is another
// file by now.
bool ArchiveBitIsSetAt(const platform::DirEntry &Entry);
// Resets the bit of the file Name in the folder held open as DirFd (or a
// path with AT_FDCWD): it records the file's present time and size. The file
// is opened without following a link, and everything happens on that
// descriptor: a file replaced by a link meanwhile never hands its mode to
// the link's target. A file the user owns but cannot write gets the owner
// write bit for the call, and its mode back afterwards. False when the
// attribute cannot be written (also for a link or anything but a file).
// With Copied (the file as a copy read it), the bit is reset only while the
// file is still that one, unchanged: a version saved after the copy keeps
// its bit set, so the next run copies it.
bool ResetArchiveBitAt(int DirFd, const QByteArray &Name, const struct stat *Copied = nullptr);
