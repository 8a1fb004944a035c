// MD5 and SHA-256 digests of texts, files and streams as lower-case
// hexadecimal text: the 7-Zip library check, the update client's file lists
// and the log viewer compare such digests.
#pragma once

#include <QIODevice>
#include <QString>

class THashingUtils {
public:
  // MD5 of the text in Windows-1252 (characters outside it become "?").
  static QString GetStringMD5(const QString &Text);
  // Raise EFOpenError / EReadError when the file cannot be opened or read.
  static QString GetFileMD5(const QString &FileName);
  static QString GetFileSHA256(const QString &FileName);
  // MD5 of the stream's bytes from its current position to its end.
  // Raises EReadError on a read error.
  static QString GetStreamMD5(QIODevice &Stream);
};
