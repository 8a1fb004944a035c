// The pruning of a version folder: a version folder keeps only versions.
// Each copy in it is judged against the entry still in place at the path it
// mirrors; a copy of what is still there (a replacement or delete that did
// not happen) goes, and so does a folder this empties.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <set>
#include <utility>

class TRunFolders;

// What a copy in a version folder is, judged against the entry still in
// place at its original path: a copy of what is still there (the same
// bytes, or the same link text), a version of what was replaced or deleted,
// or not judged (the entry in place could not be read). A version kept as
// the old file itself is that file: while the entry in place is still it,
// the copy is redundant without a byte read.
enum class TVersionCopy { Redundant, Version, Failed };

// Files a run kept as versions by a second name for them (device, inode):
// where the name they were kept from now leads to another file, each was
// replaced, and is a version without a byte read.
using TKeptItself = std::set<std::pair<quint64, quint64>>;

// The copies a pruning removed as no versions, and their bytes.
struct TVersionsDropped {
  int Files = 0;
  qint64 Bytes = 0;
};

// Removes from the version folder Name (of the folder open as Dir; it
// mirrors the path Original, "" for a version folder itself, whose entries
// mirror absolute paths) every copy that equals the entry still in place,
// whatever its name, and every folder that this empties while its original
// is still a folder, Name itself included. Version: something in it is a
// version and stays; Failed: nothing is, but something could not be judged
// or removed and stays (errno says why); Redundant: nothing stays (Name is
// gone, or was never made). Dropped, when given, counts the copies removed;
// KeptItself, when given, names files kept as versions of themselves.
TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders, TVersionsDropped *Dropped = nullptr,
                                const TKeptItself *KeptItself = nullptr);
