// The archive option maps shared by the editor's save and the archive step.
#include "store/compress_utils.h"

#include "language/general_tables.h"

// Default is returned without being checked against Allowed, so an empty list yields it for every
// Value.
quint8 TCompressUtils::EnsureValueInSet(quint8 Value, std::initializer_list<quint8> Allowed,
                                        quint8 Default) {
  for (const quint8 allowed : Allowed)
    if (allowed == Value)
      return Value;
  return Default;
}

// The first entry not below Level wins, so rounding up works only while CompressionLevels is in
// ascending order.
int TCompressUtils::CompressLevelToIndex(int Level) {
  // A level between two of the list's counts as the next higher one.
  if (Level >= 0)
    for (std::size_t i = 0; i < CompressionLevels.size(); ++i)
      if (Level <= CompressionLevels[i])
        return int(i);
  // Reached by a negative level or one above every entry; both take the last index, the entry
  // IndexToCompressLevel also falls back to.
  return int(CompressionLevels.size()) - 1;
}

int TCompressUtils::IndexToCompressLevel(int Index) {
  return Index >= 0 && Index < int(CompressionLevels.size()) ? CompressionLevels[Index]
                                                             : CompressionLevels.back();
}

int TCompressUtils::MethodTextIndex(T7zCompressionMethod Method) {
  switch (Method) {
  case m7Copy:
    return cfStore;
  // Both variants share one family, so the text cannot tell them apart.
  case m7Deflate:
  case m7Deflate64:
    return cfDeflate;
  case m7BZip2:
    return cfBZip2;
  case m7Lzma:
    return cfLzma;
  case m7Ppmd:
    return cfPpmd;
  }
  // A value matching no case leaves the switch and is shown as Deflate.
  return cfDeflate;
}

int TCompressUtils::MethodTextIndex(TZipCompressionMethod Method) {
  switch (Method) {
  case mzCopy:
    return cfStore;
  case mzDeflate:
  case mzDeflate64:
    return cfDeflate;
  case mzBZip2:
    return cfBZip2;
  case mzLzma:
    return cfLzma;
  case mzPpmd:
    return cfPpmd;
  }
  return cfDeflate;
}

// Both archive formats go through the same family index, so a method they share reads alike.
QString TCompressUtils::Get7zMethodText(T7zCompressionMethod Method, bool Short) {
  return CompressionFamilyText(MethodTextIndex(Method), Short);
}

QString TCompressUtils::GetZipMethodText(TZipCompressionMethod Method, bool Short) {
  return CompressionFamilyText(MethodTextIndex(Method), Short);
}

QString TCompressUtils::GetEncryptionMethodText(int Index) {
  return EncryptionMethodText(Index);
}
