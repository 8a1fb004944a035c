// The archive writer over 7-Zip's library: the library's COM-style objects on
// one side, POSIX files on the other. The library calls back from its own
// worker threads, so the callback objects hold no state that two of them
// could change at once except through atomics and one mutex for the error.
#include "engine/archive_writer.h"

#include "engine/test_seams.h"
#include "platform/raw_names.h"

#include "engine/linux/seven_zip_api.h"
#include "platform/dynamic_library.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace sevenzip;

struct TSevenZipLibrary::TFunctions {
  CreateObjectFunc CreateObject = nullptr;
  GetModulePropFunc GetModuleProp = nullptr;
  SysAllocStringFunc SysAllocString = nullptr;
  SysFreeStringFunc SysFreeString = nullptr;
};

// An item holds what the library asks of it and what a regular file is
// compared with when it is read; its read path (raw bytes) and a link's text
// lie in the writer's FBytes.
struct TArchiveWriter::TItem {
  qint64 PathOffset = 0;
  qint32 PathLength = 0;
  // A symbolic link: its text, behind the path, is the entry's data.
  qint32 LinkLength = 0;
  QString ArchiveName;
  bool IsFolder = false;
  bool IsLink = false;
  bool HasTime = false;
  quint32 Attributes = 0;
  quint64 Size = 0;
  qint64 ModifiedNs = 0;
  // A regular file as it was listed or added (with Size and ModifiedNs):
  // the save reads only that file, unchanged.
  quint64 Device = 0;
  quint64 Inode = 0;
  qint64 ChangedNs = 0;
};

namespace {

TArchiveReadHook &ReadHook() {
  static TArchiveReadHook hook;
  return hook;
}

qint64 Nanoseconds(const struct timespec &Time) {
  return static_cast<qint64>(Time.tv_sec) * 1000000000LL + Time.tv_nsec;
}

// The file is still the one that was added: a regular file, the same file
// (device and inode), size, modification and change time.
bool SameAsAdded(const struct stat &Now, const TArchiveWriter::TItem &Added) {
  return S_ISREG(Now.st_mode) && static_cast<quint64>(Now.st_dev) == Added.Device &&
         static_cast<quint64>(Now.st_ino) == Added.Inode &&
         static_cast<quint64>(Now.st_size) == Added.Size &&
         Nanoseconds(Now.st_mtim) == Added.ModifiedNs &&
         Nanoseconds(Now.st_ctim) == Added.ChangedNs;
}

QByteArrayView ReadPathOf(const QByteArray &Bytes, const TArchiveWriter::TItem &Item) {
  return QByteArrayView(Bytes.constData() + Item.PathOffset, Item.PathLength);
}

QByteArray LinkTextOf(const QByteArray &Bytes, const TArchiveWriter::TItem &Item) {
  return QByteArray(Bytes.constData() + Item.PathOffset + Item.PathLength, Item.LinkLength);
}

// Text as the library reads it: one UTF-16 unit per wchar_t, ending in 0.
std::wstring LibraryText(const QString &Text) {
  std::wstring result;
  result.reserve(static_cast<size_t>(Text.size()));
  for (const QChar unit : Text)
    result.push_back(static_cast<wchar_t>(unit.unicode()));
  return result;
}

std::wstring LibraryText(const std::u16string &Text) {
  std::wstring result(Text.begin(), Text.end());
  return result;
}

// An item's name as 7-Zip's own Linux archiver hands a file-system name to
// the library: UTF-16 units, where a byte that is not part of valid UTF-8
// is U+EF00 plus the byte (U+EF80..U+EFFF), and a character of that range
// that the name really holds is written as its three UTF-8 bytes so marked.
// 7-Zip's extraction on Linux turns each such unit back into its byte, in a
// 7z archive (which keeps the units) and a zip archive (which the library
// writes with the name's own bytes) alike, so the name comes back as the
// bytes it had. The text of a raw name carries those bytes as lone
// U+DC80..U+DCFF (platform/raw_names.h); a lone surrogate handed on as it
// is would come back as three other bytes.
std::wstring LibraryName(const QString &Name) {
  constexpr wchar_t kByteMark = 0xEF00;
  std::wstring result;
  result.reserve(static_cast<size_t>(Name.size()));
  for (qsizetype i = 0; i < Name.size(); ++i) {
    const char16_t unit = Name.at(i).unicode();
    const bool rawByte = unit >= 0xDC80 && unit <= 0xDCFF &&
                         (i == 0 || !QChar::isHighSurrogate(Name.at(i - 1).unicode()));
    if (rawByte) {
      result.push_back(static_cast<wchar_t>(kByteMark + (unit - 0xDC00)));
    } else if (unit >= 0xEF80 && unit <= 0xEFFF) {
      result.push_back(static_cast<wchar_t>(kByteMark + (0xE0 | (unit >> 12))));
      result.push_back(static_cast<wchar_t>(kByteMark + (0x80 | ((unit >> 6) & 0x3F))));
      result.push_back(static_cast<wchar_t>(kByteMark + (0x80 | (unit & 0x3F))));
    } else {
      result.push_back(static_cast<wchar_t>(unit));
    }
  }
  return result;
}

// A zip entry's name (its bytes, with the "/" a folder gets) is shorter
// than 64 KiB; the library refuses the whole archive otherwise.
constexpr qsizetype kZipNameLimit = 0xFFFF;

// Nanoseconds since 1970 (below zero before) as the library's time.
FILETIME ToFileTime(qint64 Nanoseconds) {
  // 100 ns steps between 1601-01-01 and 1970-01-01.
  constexpr qint64 kEpochShift = 116444736000000000LL;
  const qint64 seconds = Nanoseconds / 1000000000LL - (Nanoseconds % 1000000000LL < 0 ? 1 : 0);
  const qint64 rest = Nanoseconds - seconds * 1000000000LL;
  const qint64 ticks = kEpochShift + seconds * 10000000LL + rest / 100;
  const auto value = static_cast<quint64>(ticks < 0 ? 0 : ticks);
  return FILETIME{static_cast<std::uint32_t>(value & 0xFFFFFFFFu),
                  static_cast<std::uint32_t>(value >> 32)};
}

// The Unix mode (file type included) in the high half: 7-Zip stores a
// symbolic link as an entry of type S_IFLNK whose data is the link's text.
quint32 AttributesOf(mode_t Mode, bool IsFolder) {
  quint32 attributes = kAttribUnixExtension | (static_cast<quint32>(Mode & 0xFFFF) << 16);
  attributes |= IsFolder ? kAttribDirectory : kAttribArchive;
  if (!(Mode & S_IWUSR) && !S_ISLNK(Mode))
    attributes |= kAttribReadOnly;
  return attributes;
}

QString SystemText(int Error) {
  return QString::fromLocal8Bit(std::strerror(Error));
}

QString ResultText(HRESULT Result) {
  return QStringLiteral("7-Zip error 0x%1")
      .arg(static_cast<quint32>(Result), 8, 16, QLatin1Char('0'));
}

// The first failure of a save, kept for its message.
class TSaveError {
public:
  // Code: the errno value behind it (0 when none); Item: the item whose
  // reading failed (-1: the archive's own failure); Place: where a folder
  // could not be entered.
  void Set(const QString &Message, int Code = 0, int Item = -1, const TRunPlace &Place = {}) {
    QMutexLocker lock(&FMutex);
    if (FMessage.isEmpty()) {
      FMessage = Message;
      FCode = Code;
      FItem = Item;
      FPlace = Place;
    }
  }
  bool IsSet() const {
    QMutexLocker lock(&FMutex);
    return !FMessage.isEmpty();
  }
  void Fill(TArchiveSaveResult &Result) const {
    QMutexLocker lock(&FMutex);
    Result.Message = FMessage;
    Result.ErrorCode = FCode;
    Result.FailedItem = FItem;
    Result.FailedPlace = FPlace;
  }

private:
  mutable QMutex FMutex;
  QString FMessage;
  int FCode = 0;
  int FItem = -1;
  TRunPlace FPlace;
};

// Reference counting shared by the stream and callback objects; the
// library releases what it was given, the writer releases what it made.
template <typename Base> class TUnknown : public Base {
public:
  ULONG AddRef() override { return ++FReferences; }
  ULONG Release() override {
    const ULONG left = --FReferences;
    if (left == 0)
      delete this;
    return left;
  }

protected:
  virtual ~TUnknown() = default;

private:
  std::atomic<ULONG> FReferences{1};
};

// A stream an item's data is read from.
class TInStream : public TUnknown<ISequentialInStream> {
public:
  HRESULT QueryInterface(const GUID &Iid, void **Object) override {
    if (Iid == IID_IUnknown || Iid == IID_ISequentialInStream) {
      *Object = static_cast<ISequentialInStream *>(this);
      AddRef();
      return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
  }
};

// An item's data as 7-Zip reads it. The file was opened as the one that was
// added; when its end is reached it must still be that file, of that size
// and those times, or the save fails: an archive never holds a mix of two
// versions or the prefix of a file cut short meanwhile.
class TFileInStream final : public TInStream {
public:
  TFileInStream(int Descriptor, const TArchiveWriter::TItem &Item, QByteArrayView ReadPath,
                int Index, TSaveError &Error)
      : FDescriptor(Descriptor), FItem(Item), FReadPath(ReadPath), FIndex(Index), FError(Error) {}

  HRESULT Read(void *Data, std::uint32_t Size, std::uint32_t *ProcessedSize) override {
    if (ProcessedSize)
      *ProcessedSize = 0;
    if (FFailed)
      return E_FAIL;
    ssize_t done;
    for (;;) {
      done = ::read(FDescriptor, Data, Size);
      if (done >= 0)
        break;
      if (errno == EINTR)
        continue;
      // Opened without blocking so that a FIFO put in the file's place
      // never blocks the run; a regular file reads the same either way,
      // except on a file system that takes the flag literally.
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && !FBlocking) {
        FBlocking = true;
        ::fcntl(FDescriptor, F_SETFL, ::fcntl(FDescriptor, F_GETFL) & ~O_NONBLOCK);
        continue;
      }
      break;
    }
    if (done < 0) {
      Fail(errno);
      return E_FAIL;
    }
    FPosition += done;
    if (const TArchiveReadHook &hook = ReadHook(); hook && done > 0)
      hook(FReadPath.toByteArray(), FPosition);
    // Data beyond the size that was added is a file that grew: it is
    // never taken in.
    if (FPosition > static_cast<qint64>(FItem.Size) || (done == 0 && !Unchanged())) {
      Fail(platform::kErrorSourceChanged);
      return E_FAIL;
    }
    if (ProcessedSize)
      *ProcessedSize = static_cast<std::uint32_t>(done);
    return S_OK;
  }

private:
  ~TFileInStream() override {
    // A reader that stopped at the size without asking for more still gets
    // the check of the end.
    if (!FFailed && !FChecked && FPosition == static_cast<qint64>(FItem.Size) && !Unchanged())
      Fail(platform::kErrorSourceChanged);
    ::close(FDescriptor);
  }
  bool Unchanged() {
    FChecked = true;
    struct stat now {};
    return ::fstat(FDescriptor, &now) == 0 && SameAsAdded(now, FItem) &&
           FPosition == static_cast<qint64>(FItem.Size);
  }
  void Fail(int Code) {
    FFailed = true;
    FError.Set(QStringLiteral("%1: %2").arg(RawNameToString(FReadPath.toByteArray()),
                                            platform::SystemErrorText(Code)),
               Code, FIndex);
  }
  int FDescriptor;
  const TArchiveWriter::TItem &FItem;
  QByteArrayView FReadPath;
  int FIndex;
  TSaveError &FError;
  qint64 FPosition = 0;
  bool FFailed = false;
  bool FChecked = false;
  bool FBlocking = false;
};

// The text of a symbolic link as its entry's data.
class TBufferInStream final : public TInStream {
public:
  explicit TBufferInStream(QByteArray Data) : FData(std::move(Data)) {}

  HRESULT Read(void *Data, std::uint32_t Size, std::uint32_t *ProcessedSize) override {
    const qint64 left = FData.size() - FPosition;
    const auto count = static_cast<std::uint32_t>(qMin<qint64>(left, Size));
    std::memcpy(Data, FData.constData() + FPosition, count);
    FPosition += count;
    if (ProcessedSize)
      *ProcessedSize = count;
    return S_OK;
  }

private:
  ~TBufferInStream() override = default;
  QByteArray FData;
  qint64 FPosition = 0;
};

// The archive file; the 7z writer seeks back to write its header.
class TFileOutStream final : public TUnknown<IOutStream> {
public:
  TFileOutStream(int Descriptor, TSaveError &Error) : FDescriptor(Descriptor), FError(Error) {}

  HRESULT QueryInterface(const GUID &Iid, void **Object) override {
    if (Iid == IID_IUnknown || Iid == IID_ISequentialOutStream || Iid == IID_IOutStream) {
      *Object = static_cast<IOutStream *>(this);
      AddRef();
      return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
  }

  HRESULT Write(const void *Data, std::uint32_t Size, std::uint32_t *ProcessedSize) override {
    const char *bytes = static_cast<const char *>(Data);
    std::uint32_t written = 0;
    while (written < Size) {
      const ssize_t done = ::write(FDescriptor, bytes + written, Size - written);
      if (done < 0 && errno == EINTR)
        continue;
      if (done <= 0) {
        const int code = done < 0 ? errno : EIO;
        FError.Set(SystemText(code), code);
        if (ProcessedSize)
          *ProcessedSize = written;
        return E_FAIL;
      }
      written += static_cast<std::uint32_t>(done);
    }
    if (ProcessedSize)
      *ProcessedSize = written;
    return S_OK;
  }

  HRESULT Seek(std::int64_t Offset, std::uint32_t Origin, std::uint64_t *NewPosition) override {
    const int whence = Origin == kSeekSet ? SEEK_SET : Origin == kSeekCur ? SEEK_CUR : SEEK_END;
    if (Origin > kSeekEnd)
      return E_INVALIDARG;
    const off_t position = ::lseek(FDescriptor, static_cast<off_t>(Offset), whence);
    if (position < 0) {
      FError.Set(SystemText(errno), errno);
      return E_FAIL;
    }
    if (NewPosition)
      *NewPosition = static_cast<std::uint64_t>(position);
    return S_OK;
  }

  HRESULT SetSize(std::uint64_t NewSize) override {
    if (::ftruncate(FDescriptor, static_cast<off_t>(NewSize)) != 0) {
      FError.Set(SystemText(errno), errno);
      return E_FAIL;
    }
    return S_OK;
  }

private:
  int FDescriptor;
  TSaveError &FError;
};

class TUpdateCallback final : public TUnknown<IArchiveUpdateCallback>,
                              public ICryptoGetTextPassword2 {
public:
  TUpdateCallback(const std::vector<TArchiveWriter::TItem> &Items, const QByteArray &Bytes,
                  const TRunFolders &Folders, const TSevenZipLibrary::TFunctions &Library,
                  const std::u16string &Password, const TArchiveWriter::TProgress &Progress,
                  TSaveError &Error)
      : FItems(Items), FBytes(Bytes), FFolders(Folders), FLibrary(Library), FPassword(Password),
        FProgress(Progress), FError(Error) {}

  bool Aborted() const { return FAborted.load(); }
  std::vector<std::pair<int, int>> LeftOut() const {
    QMutexLocker lock(&FMutex);
    return FLeftOut;
  }

  HRESULT QueryInterface(const GUID &Iid, void **Object) override {
    if (Iid == IID_IUnknown || Iid == IID_IProgress || Iid == IID_IArchiveUpdateCallback) {
      *Object = static_cast<IArchiveUpdateCallback *>(this);
    } else if (Iid == IID_ICryptoGetTextPassword2) {
      *Object = static_cast<ICryptoGetTextPassword2 *>(this);
    } else {
      *Object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return TUnknown<IArchiveUpdateCallback>::AddRef(); }
  ULONG Release() override { return TUnknown<IArchiveUpdateCallback>::Release(); }

  HRESULT SetTotal(std::uint64_t Total) override {
    FTotal.store(static_cast<qint64>(Total));
    return S_OK;
  }

  HRESULT SetCompleted(const std::uint64_t *Completed) override {
    if (FAborted.load())
      return E_ABORT;
    if (!FProgress)
      return S_OK;
    const qint64 current = Completed ? static_cast<qint64>(*Completed) : 0;
    if (!FProgress(current, FTotal.load())) {
      FAborted.store(true);
      return E_ABORT;
    }
    return S_OK;
  }

  HRESULT GetUpdateItemInfo(std::uint32_t Index, std::int32_t *NewData, std::int32_t *NewProps,
                            std::uint32_t *IndexInArchive) override {
    if (Index >= FItems.size())
      return E_INVALIDARG;
    if (NewData)
      *NewData = 1;
    if (NewProps)
      *NewProps = 1;
    if (IndexInArchive)
      *IndexInArchive = static_cast<std::uint32_t>(-1);
    return S_OK;
  }

  HRESULT GetProperty(std::uint32_t Index, PROPID PropId, PROPVARIANT *Value) override {
    if (Index >= FItems.size() || !Value)
      return E_INVALIDARG;
    const TArchiveWriter::TItem &item = FItems[Index];
    std::memset(Value, 0, sizeof(PROPVARIANT));
    switch (PropId) {
    case kpidPath: {
      const std::wstring name = LibraryName(item.ArchiveName);
      Value->bstrVal = FLibrary.SysAllocString(name.c_str());
      if (!Value->bstrVal)
        return E_OUTOFMEMORY;
      Value->vt = VT_BSTR;
      break;
    }
    case kpidIsDir:
      Value->vt = VT_BOOL;
      Value->boolVal = item.IsFolder ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case kpidIsAnti:
      Value->vt = VT_BOOL;
      Value->boolVal = VARIANT_FALSE;
      break;
    case kpidSize:
      if (!item.IsFolder) {
        Value->vt = VT_UI8;
        Value->uhVal = item.Size;
      }
      break;
    case kpidAttrib:
      Value->vt = VT_UI4;
      Value->ulVal = item.Attributes;
      break;
    case kpidMTime:
      if (item.HasTime) {
        Value->vt = VT_FILETIME;
        Value->filetime = ToFileTime(item.ModifiedNs);
      }
      break;
    default:
      break;
    }
    return S_OK;
  }

  HRESULT GetStream(std::uint32_t Index, ISequentialInStream **InStream) override {
    if (!InStream || Index >= FItems.size())
      return E_INVALIDARG;
    *InStream = nullptr;
    const TArchiveWriter::TItem &item = FItems[Index];
    if (item.IsFolder)
      return S_OK;
    if (item.IsLink) {
      *InStream = new TBufferInStream(LinkTextOf(FBytes, item));
      return S_OK;
    }
    // An item that is no longer the file that was added fails the whole
    // archive: leaving it out silently would give an archive that looks
    // complete and is not. Each folder is entered afresh once in a save,
    // when the first of its items is read, so a folder swapped since the
    // items were added is found even while the run still holds the old one;
    // every item is read through the folder the run holds.
    const int index = static_cast<int>(Index);
    const QByteArrayView readPath = ReadPathOf(FBytes, item);
    const TRunPlace place = PlaceToRead(readPath.toByteArray());
    if (!place.Ok()) {
      const int code = place.Pin.Error != 0 ? place.Pin.Error : ENOENT;
      FError.Set(QStringLiteral("%1: %2").arg(RawNameToString(readPath.toByteArray()),
                                              platform::SystemErrorText(code)),
                 code, index, place);
      return E_FAIL;
    }
    // The one open of the file. O_NONBLOCK: a FIFO put in its place never
    // blocks the run (the check below refuses it).
    const int fd = ::openat(place.Dir(), place.Name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
      // A file the user may not read is left out and named, as 7-Zip's
      // own archiver does; the archive holds everything else.
      const int error = errno;
      QMutexLocker lock(&FMutex);
      FLeftOut.emplace_back(index, error);
      return S_FALSE;
    }
    struct stat now {};
    int code = 0;
    if (fd < 0)
      code = errno == ELOOP ? platform::kErrorSourceChanged : errno;
    else if (::fstat(fd, &now) != 0)
      code = errno;
    else if (!SameAsAdded(now, item))
      code = platform::kErrorSourceChanged;
    if (code != 0) {
      if (fd >= 0)
        ::close(fd);
      FError.Set(QStringLiteral("%1: %2").arg(RawNameToString(readPath.toByteArray()),
                                              platform::SystemErrorText(code)),
                 code, index);
      return E_FAIL;
    }
    // Read-ahead is the kernel's own choice for small files; a large one
    // is read from start to end.
    if (item.Size >= kSequentialHintSize)
      ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    *InStream = new TFileInStream(fd, item, readPath, index, FError);
    return S_OK;
  }

  HRESULT SetOperationResult(std::int32_t) override { return S_OK; }

  HRESULT CryptoGetTextPassword2(std::int32_t *PasswordIsDefined, BSTR *Password) override {
    if (!PasswordIsDefined || !Password)
      return E_INVALIDARG;
    *Password = nullptr;
    *PasswordIsDefined = FPassword.empty() ? 0 : 1;
    if (FPassword.empty())
      return S_OK;
    // The library frees what it gets with its own allocator.
    std::wstring text = LibraryText(FPassword);
    *Password = FLibrary.SysAllocString(text.c_str());
    std::fill(text.begin(), text.end(), L'\0');
    return *Password ? S_OK : E_OUTOFMEMORY;
  }

private:
  ~TUpdateCallback() override = default;

  // The place ReadPath is read from: through the folder the run holds,
  // entered afresh for the first item of each folder in this save.
  TRunPlace PlaceToRead(const QByteArray &ReadPath) {
    const qsizetype slash = ReadPath.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : ReadPath.left(slash);
    bool first;
    {
      QMutexLocker lock(&FMutex);
      first = FRechecked.insert(folder).second;
    }
    return first ? FFolders.RecheckedPlaceOf(ReadPath) : FFolders.PlaceOf(ReadPath, false);
  }

  // From this size on, a file's reads are announced as sequential.
  static constexpr quint64 kSequentialHintSize = 1 << 20;

  const std::vector<TArchiveWriter::TItem> &FItems;
  const QByteArray &FBytes;
  const TRunFolders &FFolders;
  const TSevenZipLibrary::TFunctions &FLibrary;
  const std::u16string &FPassword;
  const TArchiveWriter::TProgress &FProgress;
  TSaveError &FError;
  std::atomic<qint64> FTotal{0};
  std::atomic<bool> FAborted{false};
  mutable QMutex FMutex;
  std::set<QByteArray> FRechecked;
  std::vector<std::pair<int, int>> FLeftOut;
};

// Releases a library object at scope end.
template <typename T> struct TReleaser {
  T *Object = nullptr;
  ~TReleaser() {
    if (Object)
      Object->Release();
  }
};

bool IsAscii(const std::u16string &Text) {
  for (const char16_t unit : Text)
    if (unit > 0x7F)
      return false;
  return true;
}

} // namespace

// ---------------------------------------------------------------------------
// TSevenZipLibrary

TSevenZipLibrary::~TSevenZipLibrary() = default;

std::shared_ptr<TSevenZipLibrary> TSevenZipLibrary::Load(const QString &Path, QString *ErrorText) {
  static QMutex mutex;
  static std::map<QString, std::shared_ptr<TSevenZipLibrary>> loaded;
  QMutexLocker lock(&mutex);
  if (const auto found = loaded.find(Path); found != loaded.end())
    return found->second;

  auto fail = [&](const QString &Text) {
    if (ErrorText)
      *ErrorText = Text;
    return std::shared_ptr<TSevenZipLibrary>();
  };
  QString error;
  // Loaded without a later unload: the library's threads may still run
  // briefly after a save returns.
  void *handle = platform::OpenLibrary(Path, &error);
  if (!handle)
    return fail(error);
  auto functions = std::make_unique<TFunctions>();
  functions->CreateObject =
      reinterpret_cast<CreateObjectFunc>(platform::LibrarySymbol(handle, "CreateObject"));
  functions->GetModuleProp =
      reinterpret_cast<GetModulePropFunc>(platform::LibrarySymbol(handle, "GetModuleProp"));
  functions->SysAllocString =
      reinterpret_cast<SysAllocStringFunc>(platform::LibrarySymbol(handle, "SysAllocString"));
  functions->SysFreeString =
      reinterpret_cast<SysFreeStringFunc>(platform::LibrarySymbol(handle, "SysFreeString"));
  if (!functions->CreateObject || !functions->SysAllocString || !functions->SysFreeString)
    return fail(QStringLiteral("The library lacks the functions of 7-Zip's archive interface"));
  // Builds before 23 answer no module properties and put a virtual
  // destructor into IUnknown: every call would land one slot off.
  if (!functions->GetModuleProp)
    return fail(QStringLiteral("The library does not report its interface type"));
  PROPVARIANT value{};
  if (functions->GetModuleProp(kModulePropInterfaceType, &value) != S_OK || value.vt != VT_UI4 ||
      value.ulVal != kInterfaceTypeWithoutDestructor)
    return fail(QStringLiteral("The library uses another interface layout"));
  std::shared_ptr<TSevenZipLibrary> library(new TSevenZipLibrary());
  PROPVARIANT version{};
  if (functions->GetModuleProp(kModulePropVersion, &version) == S_OK && version.vt == VT_UI4)
    library->FVersion = version.ulVal;
  library->FPath = Path;
  library->FFunctions = std::move(functions);
  loaded.emplace(Path, library);
  return library;
}

// ---------------------------------------------------------------------------
// TArchiveWriter

TArchiveWriter::TArchiveWriter(std::shared_ptr<TSevenZipLibrary> Library, TArchiveFormat Format,
                               const TRunFolders &Folders)
    : FLibrary(std::move(Library)), FFolders(Folders), FFormat(Format) {}

TArchiveWriter::~TArchiveWriter() {
  std::fill(FPassword.begin(), FPassword.end(), u'\0');
}

void TArchiveWriter::SetCompressionMethod(T7zCompressionMethod Method) {
  static const char *const names[] = {"Copy", "LZMA", "BZip2", "PPMd", "Deflate", "Deflate64"};
  FMethod = QString::fromLatin1(names[static_cast<int>(Method)]);
}

void TArchiveWriter::SetCompressionMethod(TZipCompressionMethod Method) {
  static const char *const names[] = {"Copy", "Deflate", "Deflate64", "BZip2", "LZMA", "PPMd"};
  FMethod = QString::fromLatin1(names[static_cast<int>(Method)]);
}

void TArchiveWriter::SetPassword(const QString &Password) {
  std::fill(FPassword.begin(), FPassword.end(), u'\0');
  FPassword.assign(reinterpret_cast<const char16_t *>(Password.utf16()),
                   static_cast<size_t>(Password.size()));
}

void SetArchiveReadHook(TArchiveReadHook Hook) {
  ReadHook() = std::move(Hook);
}

bool TArchiveWriter::HoldsName(const QString &ArchiveName, bool Folder) const {
  return FFormat != TArchiveFormat::fhZip ||
         StringToRawName(ArchiveName).size() + (Folder ? 1 : 0) <= kZipNameLimit;
}

void TArchiveWriter::Reserve(std::size_t Count) {
  FItems.reserve(FItems.size() + Count);
}

bool TArchiveWriter::AddFile(const QByteArray &ReadPath, const QString &ArchiveName,
                             TRunPlace *Place, const TListedFileDetails *Listed) {
  if (!HoldsName(ArchiveName, false)) {
    errno = ENAMETOOLONG;
    return false;
  }
  const TRunPlace place = FFolders.PlaceOf(ReadPath, false);
  if (Place)
    *Place = place;
  if (!place.Ok()) {
    errno = place.Pin.Error != 0 ? place.Pin.Error : ENOENT;
    return false;
  }
  TItem item;
  item.ArchiveName = ArchiveName;
  item.HasTime = true;
  QByteArray linkText;
  if (Listed && S_ISREG(Listed->Mode)) {
    // As the listing found it: the save compares the file it opens with
    // that, as with a file looked at here.
    item.Size = static_cast<quint64>(Listed->Size);
    item.ModifiedNs = Listed->ModifiedNs;
    item.Device = Listed->Device;
    item.Inode = Listed->Inode;
    item.ChangedNs = Listed->ChangedNs;
    item.Attributes = AttributesOf(static_cast<mode_t>(Listed->Mode), false);
  } else {
    struct stat status {};
    if (::fstatat(place.Dir(), place.Name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
      return false;
    if (S_ISLNK(status.st_mode)) {
      // The link itself, never what it points to.
      linkText = QByteArray(static_cast<int>(qMax<qint64>(status.st_size, 255) + 1), '\0');
      for (;;) {
        const ssize_t n = ::readlinkat(place.Dir(), place.Name.constData(), linkText.data(),
                                       size_t(linkText.size()));
        if (n < 0)
          return false;
        if (n < linkText.size()) {
          linkText.truncate(static_cast<int>(n));
          break;
        }
        linkText.resize(linkText.size() * 2);
      }
      item.IsLink = true;
      item.Size = static_cast<quint64>(linkText.size());
    } else if (!S_ISREG(status.st_mode)) {
      // A folder, FIFO, socket or device is never file data.
      errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
      return false;
    } else {
      // Opened only when the save reads it: one open per file.
      item.Size = static_cast<quint64>(status.st_size);
      item.Device = static_cast<quint64>(status.st_dev);
      item.Inode = static_cast<quint64>(status.st_ino);
      item.ChangedNs = Nanoseconds(status.st_ctim);
    }
    item.ModifiedNs = Nanoseconds(status.st_mtim);
    item.Attributes = AttributesOf(status.st_mode, false);
  }
  item.PathOffset = FBytes.size();
  item.PathLength = static_cast<qint32>(ReadPath.size());
  item.LinkLength = static_cast<qint32>(linkText.size());
  FBytes.append(ReadPath);
  FBytes.append(linkText);
  FItems.push_back(std::move(item));
  return true;
}

bool TArchiveWriter::AddFolder(const QByteArray &ReadPath, const QString &ArchiveName) {
  if (!HoldsName(ArchiveName, true))
    return false;
  TItem item;
  item.ArchiveName = ArchiveName;
  item.IsFolder = true;
  item.Attributes = kAttribDirectory;
  struct stat status {};
  const TRunPlace place = ReadPath.isEmpty() ? TRunPlace() : FFolders.PlaceOf(ReadPath, false);
  if (place.Ok() &&
      ::fstatat(place.Dir(), place.Name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISDIR(status.st_mode)) {
    item.ModifiedNs = Nanoseconds(status.st_mtim);
    item.HasTime = true;
    item.Attributes = AttributesOf(status.st_mode, true);
  }
  item.PathOffset = FBytes.size();
  item.PathLength = static_cast<qint32>(ReadPath.size());
  FBytes.append(ReadPath);
  FItems.push_back(std::move(item));
  return true;
}

std::vector<std::pair<QString, QString>> TArchiveWriter::PropertyList() const {
  std::vector<std::pair<QString, QString>> list;
  list.emplace_back(QStringLiteral("x"), QString::number(FLevel));
  if (FLevel != 0 && FThreads > 0)
    list.emplace_back(QStringLiteral("mt"), QString::number(FThreads));
  const QString method = FLevel == 0 || FMethod.isEmpty() ? QStringLiteral("Copy") : FMethod;
  list.emplace_back(FFormat == TArchiveFormat::fh7z ? QStringLiteral("0") : QStringLiteral("m"),
                    method);
  if (!FPassword.empty()) {
    if (FFormat == TArchiveFormat::fh7z) {
      list.emplace_back(QStringLiteral("he"), QStringLiteral("on"));
    } else {
      static const char *const names[] = {"AES128", "AES192", "AES256", "ZipCrypto"};
      list.emplace_back(QStringLiteral("em"),
                        QString::fromLatin1(names[static_cast<int>(FEncryption)]));
    }
  }
  return list;
}

TArchiveSaveResult TArchiveWriter::SaveTo(const TRunPlace &Archive) {
  TArchiveSaveResult result;
  if (!FLibrary) {
    result.Message = QStringLiteral("7-Zip's library is not loaded");
    return result;
  }
  if (FFormat == TArchiveFormat::fhZip && !IsAscii(FPassword)) {
    result.Message = QStringLiteral("Zip passwords must consist of ASCII characters");
    return result;
  }
  if (!Archive.Ok()) {
    result.ErrorCode = Archive.Pin.Error != 0 ? Archive.Pin.Error : ENOENT;
    result.Message = QStringLiteral("%1: %2").arg(RawNameToString(Archive.FailedPath),
                                                  platform::SystemErrorText(result.ErrorCode));
    result.FailedPlace = Archive;
    return result;
  }
  const TSevenZipLibrary::TFunctions &library = FLibrary->Functions();

  TReleaser<IOutArchive> archive;
  const GUID &format = FFormat == TArchiveFormat::fh7z ? CLSID_Format7z : CLSID_FormatZip;
  HRESULT hr =
      library.CreateObject(&format, &IID_IOutArchive, reinterpret_cast<void **>(&archive.Object));
  if (hr != S_OK || !archive.Object) {
    result.Message = ResultText(hr);
    return result;
  }

  // All properties in one call: each call starts again from the defaults.
  {
    TReleaser<ISetProperties> setter;
    hr = archive.Object->QueryInterface(IID_ISetProperties,
                                        reinterpret_cast<void **>(&setter.Object));
    if (hr != S_OK || !setter.Object) {
      result.Message = ResultText(hr);
      return result;
    }
    const auto properties = PropertyList();
    std::vector<std::wstring> names;
    std::vector<PROPVARIANT> values(properties.size());
    std::vector<BSTR> texts;
    for (size_t i = 0; i < properties.size(); ++i) {
      const auto &[name, value] = properties[i];
      names.push_back(LibraryText(name));
      PROPVARIANT &v = values[i];
      std::memset(&v, 0, sizeof(v));
      if (name == QLatin1String("x") || name == QLatin1String("mt")) {
        v.vt = VT_UI4;
        v.ulVal = value.toUInt();
      } else {
        v.vt = VT_BSTR;
        v.bstrVal = library.SysAllocString(LibraryText(value).c_str());
        texts.push_back(v.bstrVal);
      }
    }
    std::vector<const wchar_t *> namePointers;
    for (const std::wstring &name : names)
      namePointers.push_back(name.c_str());
    hr = setter.Object->SetProperties(namePointers.data(), values.data(),
                                      static_cast<std::uint32_t>(values.size()));
    for (BSTR text : texts)
      library.SysFreeString(text);
    if (hr != S_OK) {
      result.Message = ResultText(hr);
      return result;
    }
  }

  // Written in the folder the run holds, never by its path, under the
  // temporary name that the profile's record and the I/O cleaner know (a
  // new file: an existing one of that name is never written to).
  platform::NewFileAt file;
  if (!file.Open(Archive.Dir(), Archive.Name + ".tmp")) {
    result.ErrorCode = errno;
    result.Message = QStringLiteral("%1: %2").arg(RawNameToString(Archive.Path),
                                                  platform::SystemErrorText(result.ErrorCode));
    return result;
  }
  TSaveError error;
  {
    TReleaser<TFileOutStream> out{new TFileOutStream(file.Fd(), error)};
    TReleaser<TUpdateCallback> callback{
        new TUpdateCallback(FItems, FBytes, FFolders, library, FPassword, FProgress, error)};
    hr = archive.Object->UpdateItems(out.Object, static_cast<std::uint32_t>(FItems.size()),
                                     callback.Object);
    result.Aborted = callback.Object->Aborted() || hr == E_ABORT;
    result.LeftOut = callback.Object->LeftOut();
  }
  // An item found changed after 7-Zip had read all it wanted fails the
  // save as well.
  bool saved = hr == S_OK && !result.Aborted && !error.IsSet();
  // An empty file is never an archive, and must not replace an older one.
  struct stat written {};
  if (saved && (::fstat(file.Fd(), &written) != 0 || written.st_size <= 0)) {
    error.Set(QStringLiteral("%1: the archive is empty").arg(RawNameToString(Archive.Path)));
    saved = false;
  }
  if (saved) {
    // The folder must still be where its path leads: an archive is never
    // left in a folder that was swapped away while it was written.
    const QByteArray folderPath =
        Archive.Path.left(qMax(1, Archive.Path.size() - Archive.Name.size() - 1));
    const TRunPlace folder = FFolders.RecheckedFolderAt(folderPath);
    if (!folder.Ok() || folder.Folder->Identity() != Archive.Folder->Identity()) {
      error.Set(QStringLiteral("%1: the folder was replaced").arg(RawNameToString(Archive.Path)), 0,
                -1, folder);
      saved = false;
    }
  }
  if (saved && !file.Commit(Archive.Name)) {
    const int code = errno;
    error.Set(QStringLiteral("%1: %2").arg(RawNameToString(Archive.Path),
                                           platform::SystemErrorText(code)),
              code);
    saved = false;
  }
  if (!saved) {
    file.Discard();
    error.Fill(result);
    if (result.Message.isEmpty())
      result.Message = result.Aborted ? QStringLiteral("ERROR_OPERATION_ABORTED") : ResultText(hr);
  }
  result.Ok = saved;
  result.Size = saved ? static_cast<qint64>(written.st_size) : 0;
  return result;
}
