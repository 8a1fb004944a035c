// The placement keys of the remembered windows (see the header).
#include "store/form_placement_keys.h"

#include "shared/ini_file.h"

#include <limits>

namespace {

using K = TIniProgramSettings;

// A missing key and a key with unreadable text both come back from ReadInteger as the default, so
// the caller sees one case, nullopt, and need not tell them apart.
std::optional<int> ReadKey(const TMemIniFile &IniF, const QString &Section, K Key) {
  // The least integer stands for "no integer": no window lies there.
  constexpr int none = std::numeric_limits<int>::min();
  const int value = IniF.ReadInteger(Section, ProgramSettingKey(Key), none);
  return value == none ? std::nullopt : std::optional<int>(value);
}

} // namespace

TStoredFormPlacement ReadFormPlacement(const TMemIniFile &IniF, TIniSections Section) {
  const QString section = IniSectionName(Section);
  TStoredFormPlacement stored;
  stored.Width = ReadKey(IniF, section, K::width);
  stored.Height = ReadKey(IniF, section, K::height);
  stored.Left = ReadKey(IniF, section, K::posx);
  stored.Top = ReadKey(IniF, section, K::posy);
  // Asks whether the keys exist, not whether they can be read. After a write with no Left, "posx"
  // is there but empty: HasPosition is true while Left is nullopt.
  stored.HasPosition = IniF.ValueExists(section, ProgramSettingKey(K::posx)) &&
                       IniF.ValueExists(section, ProgramSettingKey(K::posy));
  return stored;
}

void WriteFormPlacement(TMemIniFile &IniF, TIniSections Section, const QRect &Geometry) {
  WriteFormPlacement(IniF, Section, Geometry.size(), Geometry.x(), Geometry.y());
}

void WriteFormPlacement(TMemIniFile &IniF, TIniSections Section, const QSize &Size,
                        std::optional<int> Left, std::optional<int> Top) {
  const QString section = IniSectionName(Section);
  IniF.WriteInteger(section, ProgramSettingKey(K::width), Size.width());
  IniF.WriteInteger(section, ProgramSettingKey(K::height), Size.height());
  // An absent coordinate is written as empty text instead of being skipped. Skipping would leave
  // the number of an earlier save in place, and the next read would take it for the current
  // position.
  const auto position = [&](K Key, std::optional<int> Value) {
    if (Value)
      IniF.WriteInteger(section, ProgramSettingKey(Key), *Value);
    else
      IniF.WriteString(section, ProgramSettingKey(Key), QString());
  };
  position(K::posx, Left);
  position(K::posy, Top);
}
