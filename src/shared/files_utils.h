// File helpers over the platform layer: existence without following links,
// deletes (plain or to the trash), copies through the suite's one copy
// routine, sizes and modification times as TDateTime.
#pragma once

#include "shared/date_time_value.h"
#include "shared/text_encoding.h"

#include <QString>

#include <memory>

class TFilesUtils {
public:
  // Something exists at the path: a file, a folder or a symlink (also a dangling one).
  static bool FileExists(const QString &Path);
  // False when nothing exists at the path; otherwise the trash or a plain delete.
  static bool DeleteFile(const QString &Path, bool ToRecycleBin);
  // Copies Source over Dest (replaced only when the copy is complete); keeps
  // the modification time and the mode. False when Source does not exist.
  static bool CopyFile(const QString &Source, const QString &Dest);
  // CopyFile on a worker, for a copy nothing waits for: Source is opened
  // before the call returns, and that file is copied (a link followed),
  // whatever is saved under its name meanwhile. Copies asked for one after
  // the other land in that order. A failure is not reported.
  static void CopyFileInBackground(const QString &Source, const QString &Dest);
  // CopyFile, then a plain delete of Source; true only when both succeed.
  static bool MoveFileByCopy(const QString &Source, const QString &Dest);
  // A file time (nanoseconds since 1970-01-01 UTC) as local TDateTime; 0 for 0.
  static TDateTime FileTimeToLocalDateTime(qint64 FileTime);
  // The entry's last modification time (links not followed); 0 when missing.
  static TDateTime GetFileModifiedTime(const QString &Path);

  // Whole-file text helpers used by the logs and the list files: the file's
  // encoding is detected, lines end with CR LF when written, and a replaced
  // file is written atomically so a crash never leaves half of it.
  // Appends the text in the file's detected encoding (UTF-8 for a missing or
  // empty file), without byte-order mark, creating the file and its folders
  // when missing; with BreakIfExists an existing file gets a line break
  // before the text. False (last error set) when it could not be written.
  static bool AppendTextToFile(const QString &FileName, const QString &Text,
                               bool BreakIfExists = false);
  // The same for text already made as UTF-8 with CR LF line ends: a UTF-8
  // file gets the bytes as they are, another the text in its encoding.
  static bool AppendUtf8ToFile(const QString &FileName, const QByteArray &Utf8,
                               bool BreakIfExists = false);
  // The same with BreakIfExists for an entry made with its break in front
  // (its first two bytes are CR LF): a missing file gets it without them, an
  // existing UTF-8 file gets the bytes as they are, without a copy.
  static bool AppendUtf8EntryToFile(const QString &FileName, const QByteArray &BreakAndUtf8);
  // The whole file as text in its detected encoding (a matching byte-order
  // mark is skipped). Raises EFOpenError / EReadError when it cannot be read.
  static QString ReadTextFromFile(const QString &FileName);
  // The one way whole files are read. False when the file cannot be opened
  // (OpenFailed set) or read; the thread's last error is then the system's
  // own error number (EACCES, EISDIR, ELOOP, ...), never a guess.
  static bool ReadFileBytes(const QString &FileName, QByteArray &Bytes, bool *OpenFailed = nullptr);
  // The same, raising EFOpenError / EReadError with the system's error text.
  static QByteArray ReadFileBytesOrRaise(const QString &FileName);
  // Raises what ReadFileBytesOrRaise raises for the failure ReadFileBytes
  // just reported.
  [[noreturn]] static void RaiseReadFailure(const QString &FileName, bool OpenFailed);
  // Lone LF and lone CR become CR LF.
  static QString ToCrLf(const QString &Text);
};

// While one lives, its thread's AppendTextToFile calls for FileName keep the
// file open between entries instead of opening and closing it for each. A
// file replaced, removed or rewritten meanwhile is looked up and opened
// anew; one only renamed away keeps the burst's entries. Every entry is
// still written at once: nothing waits in memory. For bursts of log entries.
class TAppendBurst {
public:
  explicit TAppendBurst(const QString &FileName);
  ~TAppendBurst();
  TAppendBurst(const TAppendBurst &) = delete;
  TAppendBurst &operator=(const TAppendBurst &) = delete;

  struct TFile;

private:
  std::unique_ptr<TFile> FFile;
  TFile *FOuter = nullptr;
};

// Moves a file or folder to the trash; an extended "\\?\" path is deleted
// directly. False (the item stays) when the trash refuses it.
bool RecycleFile(const QString &Path);

// The encoding of an existing file's bytes, Default for a missing or empty file.
// MaxBytes > 0 limits the scan to the file's first bytes (a cut-off sequence
// at the end of them still counts as UTF-8).
TEncoding DetectFileEncoding(const QString &FileName, TEncoding Default, qint64 MaxBytes = -1);
