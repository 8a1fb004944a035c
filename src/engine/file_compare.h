// Comparing two files by content, for the byte and digest comparison types
// and for checking a copy. Sizes are compared first (two files of different
// length are never equal), then the bytes in 1 MiB blocks up to the first
// difference. Where a digest is wanted it is a real SHA-256 over the whole
// file, so trailing zero bytes or a change past the last full block count.
#pragma once

#include <QByteArray>
#include <QString>

// False when either file is missing; otherwise whether both hold the same
// bytes. A link is never followed: two links are equal when their texts
// are, a link never equals a file, and FIFOs, sockets and devices are never
// opened and never equal. Raises EFOpenError / EReadError when a file
// cannot be read.
bool FilesEqualByContent(const QString &FileName1, const QString &FileName2);

// False when either file is missing; otherwise whether the two files' digests
// would agree, answered by comparing sizes and bytes. Raises like
// FilesEqualByContent.
bool FilesEqualByDigest(const QString &FileName1, const QString &FileName2);

// Whether the two open regular files hold the same Size bytes each, read
// from their start up to the first difference; false when either is
// shorter. Reads into the calling thread's own buffers, sized to what is
// compared (never more than a block) and never cleared first: a run
// compares file after file, and most files are small.
bool OpenFilesSameBytes(int Fd1, int Fd2, qint64 Size);
