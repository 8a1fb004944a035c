// The small maps between the archive options of a profile and the archive
// options dialogue: levels to list positions and back, methods and
// encryption to their texts in the program's language. The editor's save,
// the dialogue and the engine's archive step share them.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>
#include <QtGlobal>
#include <initializer_list>

class TCompressUtils {
public:
  // Value when it is one of Allowed, else Default.
  static quint8 EnsureValueInSet(quint8 Value, std::initializer_list<quint8> Allowed,
                                 quint8 Default);
  // A level as the level box's index, its place in CompressionLevels (the
  // language's tables): 0, 1, 2-3, 4-5, 6-7, else 5.
  static int CompressLevelToIndex(int Level);
  // The level box's index as a level: 0, 1, 3, 5, 7, else 9.
  static int IndexToCompressLevel(int Index);
  // The method's family, its place in the method text lists (store,
  // Deflate and Deflate64, BZip2, LZMA, PPMd); a value outside the
  // enumeration (a damaged profile) counts as Deflate.
  static int MethodTextIndex(T7zCompressionMethod Method);
  static int MethodTextIndex(TZipCompressionMethod Method);
  // The short (Short) or long text of the method's family in the language
  // in force; a place beyond its list answers the list's first text.
  static QString Get7zMethodText(T7zCompressionMethod Method, bool Short);
  static QString GetZipMethodText(TZipCompressionMethod Method, bool Short);
  // The description of encryption Index (emAes128 .. emZipCrypto); empty
  // outside 0..3.
  static QString GetEncryptionMethodText(int Index);
};
