// The binary interface of 7-Zip's library as this program uses it: the
// COM-style interfaces of the archive writer, their identifiers, the item
// property numbers and the value record, declared here so that no third-party
// header enters the build. The layouts follow the library as built for Linux
// since its version 23: IUnknown has no virtual destructor, so QueryInterface,
// AddRef and Release are the first three slots of every table; HRESULT, LONG
// and ULONG are 32 bits; wchar_t is 4 bytes and the library reads one UTF-16
// unit per wchar_t. The loader refuses a module that reports another
// interface type, because every slot below would then be one off.
#pragma once

#include <cstdint>
#include <cstring>

namespace sevenzip {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using PROPID = std::uint32_t;
using VARTYPE = std::uint16_t;
using BSTR = wchar_t *;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};

inline bool operator==(const GUID &A, const GUID &B) {
  return std::memcmp(&A, &B, sizeof(GUID)) == 0;
}

// The library's interfaces share one pattern: {23170F69-40C1-278A-0000-00GG00II0000}
// with GG the group and II the interface within it.
constexpr GUID LibraryInterfaceId(std::uint8_t Group, std::uint8_t Id) {
  return GUID{0x23170F69, 0x40C1, 0x278A, {0x00, 0x00, 0x00, Group, 0x00, Id, 0x00, 0x00}};
}
// Format handlers: {23170F69-40C1-278A-1000-000110FF0000} with FF the format.
constexpr GUID FormatClassId(std::uint8_t Format) {
  return GUID{0x23170F69, 0x40C1, 0x278A, {0x10, 0x00, 0x00, 0x01, 0x10, Format, 0x00, 0x00}};
}

inline constexpr GUID IID_IUnknown{
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID IID_IProgress = LibraryInterfaceId(0x00, 0x05);
inline constexpr GUID IID_ISequentialInStream = LibraryInterfaceId(0x03, 0x01);
inline constexpr GUID IID_ISequentialOutStream = LibraryInterfaceId(0x03, 0x02);
inline constexpr GUID IID_IOutStream = LibraryInterfaceId(0x03, 0x04);
inline constexpr GUID IID_ICryptoGetTextPassword2 = LibraryInterfaceId(0x05, 0x11);
inline constexpr GUID IID_ISetProperties = LibraryInterfaceId(0x06, 0x03);
inline constexpr GUID IID_IArchiveUpdateCallback = LibraryInterfaceId(0x06, 0x80);
inline constexpr GUID IID_IOutArchive = LibraryInterfaceId(0x06, 0xA0);

inline constexpr GUID CLSID_Format7z = FormatClassId(0x07);
inline constexpr GUID CLSID_FormatZip = FormatClassId(0x01);

// Value types of the property record.
enum : VARTYPE {
  VT_EMPTY = 0,
  VT_BSTR = 8,
  VT_BOOL = 11,
  VT_UI4 = 19,
  VT_UI8 = 21,
  VT_FILETIME = 64,
};
inline constexpr std::int16_t VARIANT_TRUE = -1;
inline constexpr std::int16_t VARIANT_FALSE = 0;

// 100 ns steps since 1601-01-01 UTC, in two halves.
struct FILETIME {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

struct PROPVARIANT {
  VARTYPE vt;
  std::uint16_t wReserved1;
  std::uint16_t wReserved2;
  std::uint16_t wReserved3;
  union {
    std::int16_t boolVal;
    std::uint32_t ulVal;
    std::uint64_t uhVal;
    FILETIME filetime;
    BSTR bstrVal;
  };
};
static_assert(sizeof(PROPVARIANT) == 16, "the library's property record is 16 bytes");

// Item properties the writer asks for.
enum : PROPID {
  kpidNoProperty = 0,
  kpidPath = 3,
  kpidIsDir = 6,
  kpidSize = 7,
  kpidAttrib = 9,
  kpidCTime = 10,
  kpidATime = 11,
  kpidMTime = 12,
  kpidIsAnti = 21,
};

// Module properties (GetModuleProp).
enum : PROPID {
  kModulePropInterfaceType = 0,
  kModulePropVersion = 1,
};
// The interface type of a module whose IUnknown has no virtual destructor.
inline constexpr std::uint32_t kInterfaceTypeWithoutDestructor = 0;

// Seek origins of IOutStream::Seek.
enum : std::uint32_t { kSeekSet = 0, kSeekCur = 1, kSeekEnd = 2 };

// Results of IArchiveUpdateCallback::SetOperationResult.
enum : std::int32_t { kOperationOk = 0 };

// Windows attribute bits and the flag that puts a POSIX mode into the high 16 bits.
enum : std::uint32_t {
  kAttribReadOnly = 0x01,
  kAttribDirectory = 0x10,
  kAttribArchive = 0x20,
  kAttribUnixExtension = 0x8000,
};

struct IUnknown {
  virtual HRESULT QueryInterface(const GUID &Iid, void **Object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

struct ISequentialInStream : IUnknown {
  virtual HRESULT Read(void *Data, std::uint32_t Size, std::uint32_t *ProcessedSize) = 0;
};

struct ISequentialOutStream : IUnknown {
  virtual HRESULT Write(const void *Data, std::uint32_t Size, std::uint32_t *ProcessedSize) = 0;
};

struct IOutStream : ISequentialOutStream {
  virtual HRESULT Seek(std::int64_t Offset, std::uint32_t Origin, std::uint64_t *NewPosition) = 0;
  virtual HRESULT SetSize(std::uint64_t NewSize) = 0;
};

struct IProgress : IUnknown {
  virtual HRESULT SetTotal(std::uint64_t Total) = 0;
  virtual HRESULT SetCompleted(const std::uint64_t *Completed) = 0;
};

struct IArchiveUpdateCallback : IProgress {
  virtual HRESULT GetUpdateItemInfo(std::uint32_t Index, std::int32_t *NewData,
                                    std::int32_t *NewProps, std::uint32_t *IndexInArchive) = 0;
  virtual HRESULT GetProperty(std::uint32_t Index, PROPID PropId, PROPVARIANT *Value) = 0;
  virtual HRESULT GetStream(std::uint32_t Index, ISequentialInStream **InStream) = 0;
  virtual HRESULT SetOperationResult(std::int32_t OperationResult) = 0;
};

struct ICryptoGetTextPassword2 : IUnknown {
  virtual HRESULT CryptoGetTextPassword2(std::int32_t *PasswordIsDefined, BSTR *Password) = 0;
};

struct IOutArchive : IUnknown {
  virtual HRESULT UpdateItems(ISequentialOutStream *OutStream, std::uint32_t NumItems,
                              IArchiveUpdateCallback *UpdateCallback) = 0;
  virtual HRESULT GetFileTimeType(std::uint32_t *Type) = 0;
};

struct ISetProperties : IUnknown {
  virtual HRESULT SetProperties(const wchar_t *const *Names, const PROPVARIANT *Values,
                                std::uint32_t NumProps) = 0;
};

// The library's exported functions.
using CreateObjectFunc = HRESULT (*)(const GUID *ClassId, const GUID *InterfaceId, void **Object);
using GetModulePropFunc = HRESULT (*)(PROPID PropId, PROPVARIANT *Value);
using SysAllocStringFunc = BSTR (*)(const wchar_t *Text);
using SysFreeStringFunc = void (*)(BSTR Text);

} // namespace sevenzip
