// The archive option maps shared by the editor's save and the archive step.
#include "store/compress_utils.h"

#include "language/general_tables.h"

quint8 TCompressUtils::EnsureValueInSet(quint8 Value, std::initializer_list<quint8> Allowed,
                                        quint8 Default) {
  for (const quint8 allowed : Allowed)
    if (allowed == Value)
      return Value;
  return Default;
}

int TCompressUtils::CompressLevelToIndex(int Level) {
  switch (Level) {
  case 0:
    return 0;
  case 1:
    return 1;
  case 2:
  case 3:
    return 2;
  case 4:
  case 5:
    return 3;
  case 6:
  case 7:
    return 4;
  default:
    return 5;
  }
}

int TCompressUtils::IndexToCompressLevel(int Index) {
  static const int levels[] = {0, 1, 3, 5, 7};
  return Index >= 0 && Index < 5 ? levels[Index] : 9;
}

int TCompressUtils::MethodTextIndex(T7zCompressionMethod Method) {
  switch (Method) {
  case m7Copy:
    return 0;
  case m7Deflate:
  case m7Deflate64:
    return 1;
  case m7BZip2:
    return 2;
  case m7Lzma:
    return 3;
  case m7Ppmd:
    return 4;
  }
  return 1;
}

int TCompressUtils::MethodTextIndex(TZipCompressionMethod Method) {
  switch (Method) {
  case mzCopy:
    return 0;
  case mzDeflate:
  case mzDeflate64:
    return 1;
  case mzBZip2:
    return 2;
  case mzLzma:
    return 3;
  case mzPpmd:
    return 4;
  }
  return 1;
}

QString TCompressUtils::Get7zMethodText(T7zCompressionMethod Method, bool Short) {
  return CompressionFamilyText(MethodTextIndex(Method), Short);
}

QString TCompressUtils::GetZipMethodText(TZipCompressionMethod Method, bool Short) {
  return CompressionFamilyText(MethodTextIndex(Method), Short);
}

QString TCompressUtils::GetEncryptionMethodText(int Index) {
  return EncryptionMethodText(Index);
}
