// The pruning of a version folder: a version folder keeps only versions.
// Each copy in it is judged against the entry still in place at the path it
// mirrors; a copy of what is still there (a replacement or delete that did
// not happen) goes, and so does a folder this empties.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class TRunFolders;

// What a copy in a version folder is, judged against the entry still in
// place at its original path: a copy of what is still there (the same
// bytes, or the same link text), a version of what was replaced or deleted,
// or not judged (the entry in place could not be read). A version kept as
// the old file itself is that file: while the entry in place is still it,
// the copy is redundant without a byte read.
enum class TVersionCopy { Redundant, Version, Failed };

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
// gone, or was never made). Dropped, when given, counts the copies removed.
TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders, TVersionsDropped *Dropped = nullptr);
