// The archive bit of a file, kept in the extended attribute
// "user.kovra.archive": the attribute records the file's modification time
// and size when the bit was last reset, so the bit counts as set whenever
// the attribute is missing or no longer matches (the file changed since).
// Folders and filesystems without extended attributes always count as set.
// The change time is never used: writing the attribute changes it.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// The name of the attribute.
extern const char *const ArchiveBitAttributeName;

// Whether the bit of the file at Path (raw bytes) is set, for a file whose
// listing gave ModifiedNs and Size.
bool ArchiveBitIsSet(const QByteArray &Path, qint64 ModifiedNs, qint64 Size);
// Resets the bit of the file (records its present time and size). A file the
// user owns but cannot write gets the owner write bit for the call, and its
// mode back afterwards. False when the attribute cannot be written.
bool ResetArchiveBit(const QByteArray &Path);
