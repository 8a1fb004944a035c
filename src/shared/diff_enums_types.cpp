// Name lookups of the shared vocabulary. Stored names are identifiers, so the
// comparison folds ASCII letters only: a Unicode fold would let look-alike
// characters (the Kelvin sign, the long s) match a member name.
#include "shared/diff_enums_types.h"

// The member counts that stored files depend on; a change here is a change of
// the file formats.
static_assert(EnumCount<TProcessPreparingError>() == 26);
static_assert(EnumCount<TIniSections>() == 13);
static_assert(EnumCount<TIniProgramSettings>() == 115);
static_assert(EnumCount<TIniProfileSettings>() == 107);
static_assert(EnumCount<TIniStatistic>() == 17);

namespace {

char16_t AsciiLower(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameIdentifier(std::string_view Member, QStringView Name) {
  if (static_cast<qsizetype>(Member.size()) != Name.size())
    return false;
  for (qsizetype i = 0; i < Name.size(); ++i) {
    const char16_t stored = Name.at(i).unicode();
    if (AsciiLower(stored) !=
        AsciiLower(static_cast<unsigned char>(Member[static_cast<size_t>(i)])))
      return false;
  }
  return true;
}

} // namespace

int EnumNamesDetail::OrdinalOf(const std::string_view *Names, int Count, QStringView Name) {
  for (int i = 0; i < Count; ++i) {
    if (SameIdentifier(Names[i], Name))
      return i;
  }
  return -1;
}

QString IniSectionName(TIniSections Section) {
  return EnumToName(Section);
}

QString ProgramSettingKey(TIniProgramSettings Key) {
  return EnumToName(Key);
}

QString ProfileSettingKey(TIniProfileSettings Key) {
  return EnumToName(Key);
}

QString StatisticKey(TIniStatistic Key) {
  return EnumToName(Key);
}

QString MessageDialogStateKey(TMessagesToReset Key) {
  return EnumToName(Key);
}

QString SevenZipCompressionMethodName(T7zCompressionMethod Method) {
  return EnumToName(Method);
}

QString CompressFileModeName(TCompressFileMode Mode) {
  return EnumToName(Mode);
}
