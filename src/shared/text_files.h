// Whole-file text helpers used by the logs and the list files: the file's
// encoding is detected, lines end with CR LF when written, and a replaced
// file is written atomically so a crash never leaves half of it.
#pragma once

#include <QString>

class TTextFilesUtils {
public:
  // Appends the text in the file's detected encoding (UTF-8 for a missing or
  // empty file), without byte-order mark, creating the file and its folders
  // when missing. False (last error set) when it could not be written.
  static bool AppendTextToFile(const QString &FileName, const QString &Text);
  // Replaces the whole file: ANSI when Ansi is true and the text fits the code
  // page, otherwise the file's detected encoding (UTF-8 for a new file), with
  // that encoding's byte-order mark. False (last error set) on failure; the
  // old file is then untouched.
  static bool WriteTextToFile(const QString &FileName, const QString &Text, bool Ansi = false);
  // The whole file as text in its detected encoding (a matching byte-order
  // mark is skipped). Raises EFOpenError / EReadError when it cannot be read.
  static QString ReadTextFromFile(const QString &FileName);
  // Lone LF and lone CR become CR LF.
  static QString ToCrLf(const QString &Text);
};
