// The identity of a folder that a record keeps past the run that saw it, for
// a later run that removes the folder (or something in it) only while it is
// still that folder. Device and inode alone do not tell: a file system gives
// the inode of a folder that is gone to the next one made (ext4 at once), so
// a folder the user made since in its place would match. What tells them
// apart is kept with them: the birth time and the generation number, where
// the file system keeps them (a new inode gets a new generation on ext4 and
// XFS, and a new birth time wherever there is one).
//
// Nor does the device number last: the kernel gives it anew when a drive is
// plugged in another order, a loop device changes, or btrfs or NFS mount
// again. The file system is known by what lasts instead: its id as statfs
// gives it (f_fsid, made of the file system's UUID on ext4 and btrfs), kept
// where it is not the device number itself (XFS, f2fs, FAT and exFAT make
// it of the device).
#pragma once

#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

// What an identity kept is to an entry read today.
enum class IdentityMatch {
  Same,  // the entry the identity was read of
  Other, // another entry: a record of it has nothing left to act on
  // The same entry, but for a file system that cannot be recognised: the
  // device number changed and the file system keeps no lasting id (a drive
  // plugged in again whose file system has none, or a record written
  // before the id was kept, of a file system without a birth time or
  // generation). It may be the entry, or one on another drive: nothing is
  // done to it, and the record is kept.
  Unsure,
};

struct LastingIdentity {
  FileIdentity Id;
  bool HasBirth = false;
  qint64 BirthSeconds = 0;
  quint32 BirthNanoseconds = 0;
  bool HasGeneration = false;
  quint32 Generation = 0;
  // The file system's lasting id (f_fsid), where it has one.
  bool HasFileSystem = false;
  quint64 FileSystem = 0;

  bool Known() const { return Id.Known(); }
  // Whether the file system of Now, read of an entry today, is the one this
  // identity was read on: by the lasting id where both have one, else by
  // the device (an id kept that Now lacks is another file system there).
  // Unsure where the device differs and neither id tells.
  IdentityMatch FileSystemOf(const LastingIdentity &Now) const;
  // What Now is to this identity: Other where the inode differs, or the
  // birth time or generation this one has (an entry that has them no more
  // is another); else as its file system (FileSystemOf), except that an
  // entry whose inode, birth time and generation all agree is the same
  // even where the file system cannot be recognised (only a copy of the
  // whole file system has them all). One without birth time and generation
  // (of a file system that keeps neither, or of a record written before
  // they were kept) is judged by its file system and inode alone.
  IdentityMatch Judge(const LastingIdentity &Now) const;
  bool Matches(const LastingIdentity &Now) const { return Judge(Now) == IdentityMatch::Same; }
  // One word for a record ("device:inode:birth:generation", "-" for what is
  // not known, and ":filesystem" where the file system has a lasting id),
  // and back; "device:inode" is read too, with neither birth time nor
  // generation. False for a word that is not one.
  QByteArray ToText() const;
  static bool FromText(const QByteArray &Text, LastingIdentity &Out);
};

// The identity of the entry open as Fd (a folder opened for reading: the
// generation is asked of the open descriptor); unknown when it cannot be
// read.
LastingIdentity LastingIdentityOf(int Fd);
// The identity of the folder Name of the folder open as DirFd, never
// through a link; unknown (errno set) when it is no folder or cannot be
// opened.
LastingIdentity LastingFolderIdentityAt(int DirFd, const QByteArray &Name);

} // namespace platform
