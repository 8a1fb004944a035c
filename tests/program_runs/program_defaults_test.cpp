// The built main program's first start, out of process: without a
// "settings.dat" it runs with the settings key table's defaults, and the
// file its close writes holds them, as DefaultOptionRecords() gives them.
#include "program_run.h"

#include "shared/ini_file.h"
#include "store/settings_keys.h"

namespace {

using namespace programrun;

class ProgramDefaultsTest : public ProgramRunTest {};

TEST_F(ProgramDefaultsTest, AFirstStartSavesTheTablesDefaults) {
  ASSERT_FALSE(QFileInfo::exists(Settings() + "settings.dat"));
  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  TMemIniFile saved(Settings() + "settings.dat", true);

  // The same saves written here from the default records. The language
  // follows each process's locale, the dates the moment of the save, and
  // the architecture this process's start-up state: those are left out.
  TMemIniFile expected{QString()};
  const TOptionRecords defaults = DefaultOptionRecords();
  WriteSettingKeys(expected, defaults, TSettingSave::Program);
  WriteSettingKeys(expected, defaults, TSettingSave::Layout);
  const QSet<QString> machineOrTime = {"language", "architecture", "autoupdaternextcheck", "LC",
                                       "LI"};
  int compared = 0;
  for (const TSettingKey &row : SettingKeys()) {
    if (!(row.WrittenBy(TSettingSave::Program) || row.WrittenBy(TSettingSave::Layout)) ||
        machineOrTime.contains(row.Key))
      continue;
    const QString section = IniSectionName(row.Section);
    if (row.Kind == TSettingKind::TextMap) {
      EXPECT_EQ(saved.ReadSection(section), expected.ReadSection(section)) << section.toStdString();
      continue;
    }
    ASSERT_TRUE(saved.ValueExists(section, row.Key)) << row.Key.toStdString();
    EXPECT_EQ(saved.ReadString(section, row.Key, QString()),
              expected.ReadString(section, row.Key, QString()))
        << section.toStdString() << "/" << row.Key.toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 60);
}

} // namespace
