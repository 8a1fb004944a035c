// Load and save of the section "mail" through the INI store, which saves
// atomically, only when a key changed, and leaves the file (it holds
// scrambled secrets) readable by its owner only.
#include "sendmail/mail_settings.h"

#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/scrambler.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/program_settings.h"

TLanguageList MailLanguage = TLanguageList::EN;

namespace {

void LoadMailSettingsFrom(const TMemIniFile &IniF) {
  TGeneralOptions general;
  general.LoadLanguage(IniF);
  MailLanguage = general.FLanguage;
  TDifferentOptions().LoadScramblerKey(IniF);

  TEmailNotificationOptions &mail = EmailNotificationOptions;
  mail = {};
  mail.LoadEmailNotificationsEnabled(IniF);
  mail.LoadNotificationOnlySendOnError(IniF);
  mail.LoadNotificationEmail(IniF);
  mail.LoadNotificationSMTPServer(IniF);
  mail.LoadNotificationPort(IniF);
  mail.LoadNotificationUserName(IniF);
  mail.LoadNotificationPassword(IniF);
  mail.LoadNotificationSenderEmail(IniF);
  mail.LoadNotificationSenderName(IniF);
  mail.LoadNotificationAuthenticationType(IniF);
  mail.LoadNotificationSSLType(IniF);
  mail.LoadReportKeys(IniF);
}

} // namespace

void LoadMailSettings() {
  try {
    const TMemIniFile IniF(SettingsFilePath(), true);
    LoadMailSettingsFrom(IniF);
  } catch (const EFileError &E) {
    // An unreadable file (a folder of that name, no rights) gives the
    // defaults: notifications off.
    TLogsExceptions::LogException(E);
    LoadMailSettingsFrom(TMemIniFile(QString(), true));
  }
}

bool TakeMailReportKeys() {
  if (StartUpState().ReadOnlyMode)
    return false;
  try {
    TMemIniFile IniF(SettingsFilePath(), false);
    TEmailNotificationOptions stored;
    stored.LoadReportKeys(IniF);
    // A newer report handed over meanwhile is the next mail sender's.
    if (!stored.SameReport(EmailNotificationOptions))
      return false;
    TEmailNotificationOptions taken;
    taken.WriteReportKeys(IniF);
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

bool SaveMailSettings() {
  if (StartUpState().ReadOnlyMode)
    return false;
  try {
    TMemIniFile IniF(SettingsFilePath(), false);
    EmailNotificationOptions.WriteNotificationSettings(IniF);
    // The store's save leaves the file, which holds the mail password,
    // readable by its owner only.
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    TLogsExceptions::LogException(E);
  }
  return false;
}

QString ScrambleMailSetting(const QString &Plain) {
  return ScrambleText(Plain, ScramblerKey(), 0, 5);
}

QString UnscrambleMailSetting(const QString &Scrambled) {
  return TryUnscrambleText(Scrambled, ScramblerKey()).value_or(QString());
}
