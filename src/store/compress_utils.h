// The small maps between the archive options of a profile and the archive
// options dialogue: levels to list positions and back, methods to the place
// of their text. The editor's save and the engine's archive step share them.
#pragma once

#include "shared/diff_enums_types.h"

#include <QtGlobal>
#include <initializer_list>

class TCompressUtils {
public:
  // Value when it is one of Allowed, else Default.
  static quint8 EnsureValueInSet(quint8 Value, std::initializer_list<quint8> Allowed,
                                 quint8 Default);
  // A level as the level box's index: 0, 1, 2-3, 4-5, 6-7, else 5.
  static int CompressLevelToIndex(int Level);
  // The level box's index as a level: 0, 1, 3, 5, 7, else 9.
  static int IndexToCompressLevel(int Index);
  // The method's place in the method text lists: store 0, Deflate and
  // Deflate64 1, BZip2 2, LZMA 3, PPMd 4.
  static int MethodTextIndex(T7zCompressionMethod Method);
  static int MethodTextIndex(TZipCompressionMethod Method);
};
