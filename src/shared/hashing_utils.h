// MD5 and SHA-256 digests of files as lower-case hexadecimal text: the
// 7-Zip library check, the update client's file lists and the log viewer
// compare such digests.
#pragma once

#include <QString>

class THashingUtils {
public:
  // Raise EFOpenError / EReadError when the file cannot be opened or read.
  static QString GetFileMD5(const QString &FileName);
  static QString GetFileSHA256(const QString &FileName);
};
