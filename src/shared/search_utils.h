// Plain and approximate text search for the profile search box. Positions
// are one-based and 0 means "not found", the convention of every caller.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>

// A set of TSearchOptions members, one bit per member ordinal (bit 0
// soCaseSensitive, bit 1 soFuzzySearch): the form the setting "searchoptions"
// stores, so a stored value can be passed on as it is.
using TSearchOptionSet = int;

// The bit of one member in a TSearchOptionSet.
constexpr TSearchOptionSet SearchOptionBit(TSearchOptions Option) {
  return 1 << static_cast<int>(Option);
}

class TSearchUtils {
public:
  // Fuzzy search (Offset unused) with soFuzzySearch, else PosEx from Offset.
  static int Find(const QString &SubStr, const QString &S, TSearchOptionSet Options, int MaxErrors,
                  int Offset);
  // Position of SubStr in S from Offset (one-based) on; 0 when not found,
  // when SubStr is empty or Offset lies outside S.
  static int PosEx(const QString &SubStr, const QString &S, bool CaseSensitive, int Offset);
  // Start of the first approximate occurrence of Pattern in Text with at most
  // MaxErrors edits (insertions, deletions, substitutions); 0 when there is
  // none, for an empty pattern and for a negative MaxErrors. With MaxErrors at
  // or above the pattern length every non-empty text matches at position 1.
  static int FuzzyPos(const QString &Pattern, const QString &Text, bool CaseSensitive,
                      int MaxErrors);
};
