// Cutting a finished archive into numbered parts of a fixed size beside a
// batch file that joins them back ("copy /b"). The archive itself is left in
// place: only the caller deletes it, and only when SplitFileParts reports that
// every part was written and the part sizes add up to the archive's size.
#pragma once

#include <QString>
#include <QStringList>

struct TSplitResult {
  // -1: nothing split (no part needed or no valid input); 0: every part
  // written; another value: the system's error code of the failed write.
  int Code = -1;
  QStringList Parts;
  // The parts exist in full and their sizes add up to the source's size.
  bool Complete = false;
};

// Splits FileName into parts of PartSize bytes in Folder ("Name.001", ...;
// the archive's last extension replaced; at least three digits) and writes
// the join batch file. Parts of the same name from an earlier, larger split
// ("Name.NNN" beyond the new count) are removed so a join cannot pick them up.
TSplitResult SplitFileParts(const QString &FileName, const QString &Folder, qint64 PartSize);
// Writes "<FileName>.bat" with the one line that joins Parts into FileName;
// a file that cannot be written is skipped.
void WriteJoinBatch(const QString &FileName, const QStringList &Parts);
// The name of part Number of FileName ("Data.tar.7z", 2 -> "Data.tar.002").
QString SplitPartName(const QString &FileName, int Number);
