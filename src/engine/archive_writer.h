// Writing 7z and zip archives through 7-Zip's library. The library is loaded
// once per file and never unloaded (its worker threads may outlive a call);
// a module built with another interface layout is refused before any of its
// objects is used.
//
// A save always goes to "<archive>.tmp" first and is renamed over the final
// name only when the library reported success and the data is on disk: a
// failed or cancelled save leaves no partial archive and never touches an
// older archive of the same name.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TSevenZipLibrary;

enum class TArchiveFormat { fh7z, fhZip };

// The outcome of one save.
struct TArchiveSaveResult {
  bool Ok = false;
  // Stopped through the progress callback.
  bool Aborted = false;
  // Why the save failed (English; the system's or the library's words).
  QString Message;
  // The system error behind it (errno; 0 when the library failed on its own).
  int ErrorCode = 0;
};

class TArchiveWriter {
public:
  // Answers false to stop the save; Current and Total are bytes of input.
  using TProgress = std::function<bool(qint64 Current, qint64 Total)>;

  TArchiveWriter(std::shared_ptr<TSevenZipLibrary> Library, TArchiveFormat Format);
  ~TArchiveWriter();
  TArchiveWriter(const TArchiveWriter &) = delete;
  TArchiveWriter &operator=(const TArchiveWriter &) = delete;

  TArchiveFormat Format() const { return FFormat; }
  void SetProgressCallback(TProgress Progress) { FProgress = std::move(Progress); }
  // 0 (store) .. 9.
  void SetCompressionLevel(int Level) { FLevel = Level; }
  // 0 leaves the library's own choice.
  void SetThreadCount(int Count) { FThreads = Count; }
  void SetCompressionMethod(T7zCompressionMethod Method);
  void SetCompressionMethod(TZipCompressionMethod Method);
  // Zip only; 7z always uses AES-256.
  void SetEncryptionMethod(TZipEncryptionMethod Method) { FEncryption = Method; }
  // An empty password writes an unencrypted archive. A 7z archive with a
  // password also hides its file names (header encryption). Zip passwords
  // must be ASCII: other characters give archives other programs cannot
  // open, so SaveToFile refuses them.
  void SetPassword(const QString &Password);

  // Adds the file at Path under ArchiveName ("/" separators). False (with
  // the system's words in Error and its code in errno) when the file cannot
  // be opened for reading or is no regular file; it is then not added.
  bool AddFile(const QString &Path, const QString &ArchiveName, QString *Error = nullptr);
  // Adds a folder entry; its time comes from Path when that folder exists.
  void AddFolder(const QString &Path, const QString &ArchiveName);

  // Writes every added item to FileName (through "<FileName>.tmp").
  TArchiveSaveResult SaveToFile(const QString &FileName);

  // The method names and values the library gets, in the order of its one
  // SetProperties call (each call resets what an earlier one set).
  std::vector<std::pair<QString, QString>> PropertyList() const;

  struct TItem;

private:
  std::shared_ptr<TSevenZipLibrary> FLibrary;
  TArchiveFormat FFormat;
  TProgress FProgress;
  int FLevel = 5;
  int FThreads = 0;
  QString FMethod;
  TZipEncryptionMethod FEncryption = emAes256;
  std::u16string FPassword;
  std::vector<TItem> FItems;
};

// The library file with its interface checked.
class TSevenZipLibrary {
public:
  // The library at Path, loaded once for the process. Null with the reason
  // in ErrorText when it cannot be loaded, lacks an export the writer needs,
  // or reports an interface layout other than the one declared here.
  static std::shared_ptr<TSevenZipLibrary> Load(const QString &Path, QString *ErrorText = nullptr);
  const QString &Path() const { return FPath; }
  // The module's version (major << 16 | minor).
  quint32 Version() const { return FVersion; }

  struct TFunctions;
  const TFunctions &Functions() const { return *FFunctions; }
  ~TSevenZipLibrary();

private:
  TSevenZipLibrary() = default;
  QString FPath;
  quint32 FVersion = 0;
  std::unique_ptr<TFunctions> FFunctions;
};
