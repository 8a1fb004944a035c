// The version information every program of the suite carries: a block of
// bytes in the binary, "\0KVVERSIONINFO\0" followed by "Key=Value\0" entries
// and an empty entry. The build puts it into each program (CMake function
// kovra_version_block); this reader finds it by scanning the file, so any
// file that holds a block answers, a test fixture included.
#pragma once

#include <QString>

// The value of Key in the file's version block. "FileVersion" loses its last
// dotted part unless KeepLastPart; the pseudo-key "Build" is the last dotted
// part of "FileVersion". Empty when the file cannot be read, has no block or
// the block has no such key.
// A file is scanned once while its name shows the same file.
QString GetFileVersionValue(const QString &FileName, const QString &Key, bool KeepLastPart = false);
