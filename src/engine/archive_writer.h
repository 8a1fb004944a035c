// Writing 7z and zip archives through 7-Zip's library. The library is loaded
// once per file and never unloaded (its worker threads may outlive a call);
// a module built with another interface layout is refused before any of its
// objects is used.
//
// A save is written as the new file "<archive>.tmp" in the folder the run
// holds for it, and gets its final name only when the library reported
// success, the data is on disk and the folder's path still leads to that
// folder: a failed or cancelled save leaves no partial archive and never
// touches an older archive of the same name. The items are read through the
// folders the run holds as well, never through a link, and only while each
// is still the file that was added: each file is opened once, when 7-Zip asks
// for its data, and checked before and after it is read.
//
// Names are bytes: an item's name reaches the library in the form 7-Zip's
// own Linux archiver gives a file-system name, so 7-Zip's extraction writes
// back the very bytes a name that is not UTF-8 had.
#pragma once

#include "engine/listed_details.h"
#include "engine/run_folders.h"
#include "shared/diff_enums_types.h"

#include <QByteArray>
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
  // The error behind it (an errno value or one of the platform's own codes;
  // 0 when the library failed on its own).
  int ErrorCode = 0;
  // The saved archive's size.
  qint64 Size = 0;
  // The item whose reading failed the save (its position in the order the
  // items were added); -1 when the archive itself failed.
  int FailedItem = -1;
  // The place whose folder could not be entered or was found swapped, when
  // that failed the save (an item's or the archive's); not Ok otherwise.
  TRunPlace FailedPlace;
  // Files left out because they could not be opened for reading (no
  // permission): their positions in the order the items were added and the
  // error. The archive holds every other item.
  std::vector<std::pair<int, int>> LeftOut;
};

class TArchiveWriter {
public:
  // Answers false to stop the save; Current and Total are bytes of input.
  using TProgress = std::function<bool(qint64 Current, qint64 Total)>;

  // Every file is read through Folders (the run's), which must outlive the
  // writer.
  TArchiveWriter(std::shared_ptr<TSevenZipLibrary> Library, TArchiveFormat Format,
                 const TRunFolders &Folders);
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

  // Whether the format can hold ArchiveName (a folder's when Folder): a zip
  // name has less than 64 KiB; a 7z archive holds every name.
  bool HoldsName(const QString &ArchiveName, bool Folder) const;
  // Adds the file at ReadPath (raw bytes) under ArchiveName ("/"
  // separators; the text of the raw name, see platform/raw_names.h),
  // reached through the run's folders. A symbolic link becomes a link entry
  // (its text, never what it points to); anything else must be a regular
  // file, which is opened only when the save reads it (one that cannot be
  // opened for reading then is left out, see TArchiveSaveResult::LeftOut).
  // False with errno set when the item is neither, cannot be reached or has
  // a name the format cannot hold; *Place (when given) then tells where it
  // was looked for. The file's identity, size and times are kept: the save
  // reads it only while it is still that file. Listed (when given) is a
  // regular file as the run's listing read it at ReadPath: nothing more is
  // read of it here, and the save reads it only while it is still the file
  // listed; without it (or for a listed link), the file is looked at now.
  bool AddFile(const QByteArray &ReadPath, const QString &ArchiveName, TRunPlace *Place = nullptr,
               const TListedFileDetails *Listed = nullptr);
  // Room for Count more items, made at once.
  void Reserve(std::size_t Count);
  // Adds a folder entry; its time comes from the folder at ReadPath when
  // that is a folder. False (nothing added) for a name the format cannot
  // hold.
  bool AddFolder(const QByteArray &ReadPath, const QString &ArchiveName);

  // Writes every added item to the archive at Archive (a name in a folder
  // the run holds). A name held by a link or a folder is never replaced.
  TArchiveSaveResult SaveTo(const TRunPlace &Archive);

  // The method names and values the library gets, in the order of its one
  // SetProperties call (each call resets what an earlier one set).
  std::vector<std::pair<QString, QString>> PropertyList() const;

  struct TItem;

private:
  std::shared_ptr<TSevenZipLibrary> FLibrary;
  const TRunFolders &FFolders;
  TArchiveFormat FFormat;
  TProgress FProgress;
  int FLevel = 5;
  int FThreads = 0;
  QString FMethod;
  TZipEncryptionMethod FEncryption = emAes256;
  std::u16string FPassword;
  std::vector<TItem> FItems;
  // The items' read paths and link texts, one after the other: no string of
  // its own per item.
  QByteArray FBytes;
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
