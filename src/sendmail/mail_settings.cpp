// Load and save of the section "mail" through the INI store. The file keeps
// its mode (a new one is 0600, it holds scrambled secrets); the store saves
// atomically and only when a key changed.
#include "sendmail/mail_settings.h"

#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/settings_keys.h"

#include <QFile>

TLanguageList MailLanguage = TLanguageList::EN;

void LoadMailSettings() {
  TMemIniFile IniF(SettingsFilePath(), true);
  TOptionRecords records;
  LoadSettingKeys(IniF, records, TSettingReader::MailSender);
  MailLanguage = records.General.FLanguage;
  EmailNotificationOptions = records.Mail;
}

bool SaveMailSettings() {
  if (StartUpState().ReadOnlyMode)
    return false;
  TMemIniFile IniF(SettingsFilePath(), false);
  WriteSettingKeys(IniF, OptionRecords, TSettingSave::MailSender);
  if (!IniF.UpdateFile())
    return false;
  // The file now holds the mail password: readable by its owner only, even
  // when an older file was created with wider rights.
  QFile::setPermissions(IniF.FileName(), QFile::ReadOwner | QFile::WriteOwner);
  return true;
}

QString ScrambleMailSetting(const QString &Plain) {
  return ScrambleText(Plain, ScramblerKey(), 0, 5);
}

QString UnscrambleMailSetting(const QString &Scrambled) {
  return TryUnscrambleText(Scrambled, ScramblerKey()).value_or(QString());
}
