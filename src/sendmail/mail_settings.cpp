// Load and save of the section "mail" through the INI store, which saves
// atomically, only when a key changed, and leaves the file (it holds
// scrambled secrets) readable by its owner only.
#include "sendmail/mail_settings.h"

#include "platform/atomic_file.h"
#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/scrambler.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/settings_keys.h"

TLanguageList MailLanguage = TLanguageList::EN;
bool MailDarkTheme = false;

namespace {

// The records as the mail sender last read or wrote them: the e-mail switch,
// which the main program's options also write, is saved only when this
// window changed it.
TOptionRecords &FileBaseline() {
  static TOptionRecords baseline;
  return baseline;
}

} // namespace

void LoadMailSettings() {
  ApplyStoredFormatSettings();
  TOptionRecords records = DefaultOptionRecords();
  try {
    TMemIniFile IniF(SettingsFilePath(), true);
    LoadSettingKeys(IniF, records, TSettingReader::MailSender);
  } catch (const EFileError &E) {
    // An unreadable file (a folder of that name, no rights) gives the
    // defaults: notifications off.
    TLogsExceptions::LogException(E);
    records = DefaultOptionRecords();
  }
  MailLanguage = records.General.FLanguage;
  MailDarkTheme = records.Theme.FDarkTheme;
  EmailNotificationOptions = records.Mail;
  FileBaseline() = OptionRecords;
}

namespace {

bool SameReport(const TEmailNotificationOptions &A, const TEmailNotificationOptions &B) {
  return A.FEmailReportProfileList == B.FEmailReportProfileList &&
         A.FEmailReportFilePath == B.FEmailReportFilePath &&
         A.FEmailReportCopyCount == B.FEmailReportCopyCount &&
         A.FEmailReportCopyErrors == B.FEmailReportCopyErrors;
}

} // namespace

bool TakeMailReportKeys() {
  if (StartUpState().ReadOnlyMode)
    return false;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath(), false);
    TOptionRecords stored = DefaultOptionRecords();
    LoadSettingKeys(IniF, stored, TSettingReader::MailSender);
    // A newer report handed over meanwhile is the next mail sender's.
    if (!SameReport(stored.Mail, EmailNotificationOptions))
      return false;
    WriteSettingKeys(IniF, DefaultOptionRecords(), TSettingSave::MailReport);
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    NoteSettingsSaveRefused(E);
  }
  return false;
}

bool SaveMailSettings() {
  if (StartUpState().ReadOnlyMode)
    return false;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile IniF(SettingsFilePath(), false);
    WriteOwnSettingKeys(IniF, OptionRecords, FileBaseline(), TSettingSave::MailSender);
    // The store's save leaves the file, which holds the mail password,
    // readable by its owner only.
    return IniF.UpdateFile();
  } catch (const EFileError &E) {
    NoteSettingsSaveRefused(E);
  }
  return false;
}

QString ScrambleMailSetting(const QString &Plain) {
  return ScrambleText(Plain, ScramblerKey(), 0, 5);
}

QString UnscrambleMailSetting(const QString &Scrambled) {
  return TryUnscrambleText(Scrambled, ScramblerKey()).value_or(QString());
}
