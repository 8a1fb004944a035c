// The main program and the mail sender both write "settings.dat": a save
// changes the keys this program changed and leaves the other program's
// changes to a key they share, in the file and in memory.
#include "settings_fixture.h"

#include "shared/ini_file.h"
#include "store/settings_keys.h"

TEST_F(SettingsTest, TheMainProgramKeepsTheMailSendersChangeOfTheSharedSwitch) {
  WriteSettings("[settings]\r\nlanguage=1\r\n[mail]\r\nnotenabled=0\r\nnotsmtp=old\r\n");
  LoadAllSettings();
  // Meanwhile the mail sender's window switches notifications on.
  {
    TMemIniFile ini(SettingsFilePath());
    ini.WriteString("mail", "notenabled", "1");
    ini.WriteString("mail", "notsmtp", "new");
    ASSERT_TRUE(ini.UpdateFile());
  }
  ProgramOptions.FStartMinimised = true;
  ASSERT_TRUE(SaveProgramSettings());
  {
    TMemIniFile saved(SettingsFilePath(), true);
    EXPECT_EQ(saved.ReadString("mail", "notenabled", ""), "1");
    EXPECT_EQ(saved.ReadString("mail", "notsmtp", ""), "new");
    EXPECT_EQ(saved.ReadString("settings", "startminimised", ""), "1");
  }
  EXPECT_TRUE(EmailNotificationOptions.FNotificationsEnabled);

  // A switch the main program changes itself is written.
  EmailNotificationOptions.FNotificationsEnabled = false;
  ASSERT_TRUE(SaveProgramSettings());
  EXPECT_EQ(TMemIniFile(SettingsFilePath(), true).ReadString("mail", "notenabled", ""), "0");
}

TEST_F(SettingsTest, OnlyTheEmailSwitchIsSharedBetweenThePrograms) {
  QStringList shared;
  for (const TSettingKey &row : SettingKeys())
    if (IsSharedBetweenPrograms(row))
      shared << IniSectionName(row.Section) + "/" + row.Key;
  EXPECT_EQ(shared, QStringList({"mail/notenabled"}));
}
