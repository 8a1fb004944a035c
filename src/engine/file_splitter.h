// Cutting a finished archive into numbered parts of a fixed size beside a
// batch file that joins them back ("copy /b"). The archive itself is left in
// place: only the caller deletes it, and only when SplitFileParts reports that
// every part was written and the part sizes add up to the archive's size.
// Everything happens in the folder the run holds for the archive: the
// archive is read and each part and the join file are written relative to
// it, never by a path; a part's name held by a link or a folder is never
// replaced or written through.
#pragma once

#include "engine/run_folders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TSplitResult {
  // -1: nothing split (no part needed or no valid input); 0: every part
  // written; another value: the error code of the failed read or write (an
  // errno value or platform::kErrorNameTaken).
  int Code = -1;
  // The whole paths of the parts written.
  QStringList Parts;
  // The name (in the archive's folder) the split failed at.
  QByteArray FailedName;
  // The parts exist in full and their sizes add up to the source's size.
  bool Complete = false;
};

// Splits the archive at Archive into parts of PartSize bytes in its folder
// ("Name.001", ...; the archive's last extension replaced; at least three
// digits) and writes the join batch file "<Name>.bat". Every name the split
// writes is checked first: one held by anything but a regular file fails the
// split before a part is written. A failed split removes the parts it wrote
// and, once it has replaced a part, the join file of an earlier split.
// Parts of the same name from an earlier, larger split ("Name.NNN" beyond the
// new count) are removed so a join cannot pick them up.
TSplitResult SplitFileParts(const TRunPlace &Archive, qint64 PartSize);
// The name of part Number of the archive FileName ("Data.tar.7z", 2 ->
// "Data.tar.002").
QByteArray SplitPartName(const QByteArray &FileName, int Number);
