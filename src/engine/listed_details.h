// What a listing read of a file beyond what a plan compares, kept where a
// later step must know that the file it opens is still the one listed (an
// archive's items): the same file, size, times and mode.
#pragma once

#include <QtGlobal>

struct TListedFileDetails {
  quint64 Device = 0;
  quint64 Inode = 0;
  qint64 Size = 0;
  qint64 ModifiedNs = 0; // nanoseconds since 1970-01-01 UTC
  qint64 ChangedNs = 0;  // the inode's change time, the same way
  quint32 Mode = 0;      // st_mode: type and permission bits
};
