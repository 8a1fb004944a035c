// The identity of a folder that a record keeps past the run that saw it, for
// a later run that removes the folder (or something in it) only while it is
// still that folder. Device and inode alone do not tell: a file system gives
// the inode of a folder that is gone to the next one made (ext4 at once), so
// a folder the user made since in its place would match. What tells them
// apart is kept with them: the birth time and the generation number, where
// the file system keeps them (a new inode gets a new generation on ext4 and
// XFS, and a new birth time wherever there is one).
#pragma once

#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

struct LastingIdentity {
  FileIdentity Id;
  bool HasBirth = false;
  qint64 BirthSeconds = 0;
  quint32 BirthNanoseconds = 0;
  bool HasGeneration = false;
  quint32 Generation = 0;

  bool Known() const { return Id.Known(); }
  // Whether Now, read of an entry today, is the folder this identity was
  // read of: the same device and inode, and the same birth time and
  // generation where this one has them (an entry that has them no more is
  // another). One without them (of a file system that keeps neither, or
  // of a record written before they were kept) is judged by device and
  // inode alone.
  bool Matches(const LastingIdentity &Now) const;
  // One word for a record ("device:inode:birth:generation", "-" for what is
  // not known), and back; "device:inode" is read too, with neither birth
  // time nor generation. False for a word that is not one.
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
