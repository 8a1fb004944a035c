// The placement keys of the remembered windows (see the header).
#include "store/form_placement_keys.h"

#include "shared/ini_file.h"

#include <limits>

namespace {

using K = TIniProgramSettings;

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
  stored.HasPosition = IniF.ValueExists(section, ProgramSettingKey(K::posx)) &&
                       IniF.ValueExists(section, ProgramSettingKey(K::posy));
  return stored;
}

void WriteFormPlacement(TMemIniFile &IniF, TIniSections Section, const QRect &Geometry) {
  const QString section = IniSectionName(Section);
  IniF.WriteInteger(section, ProgramSettingKey(K::width), Geometry.width());
  IniF.WriteInteger(section, ProgramSettingKey(K::height), Geometry.height());
  IniF.WriteInteger(section, ProgramSettingKey(K::posx), Geometry.x());
  IniF.WriteInteger(section, ProgramSettingKey(K::posy), Geometry.y());
}
