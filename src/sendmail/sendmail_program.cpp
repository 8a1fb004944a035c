// Order of the start: system detection, the shorter start-up sequence (the
// portable question allowed, the mail settings as its settings load, no
// admin switch, the stored language for its texts), then the mode.
#include "sendmail/sendmail_program.h"

#include "sendmail/mail_language.h"
#include "sendmail/mail_report.h"
#include "sendmail/mail_settings.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_utils.h"
#include "store/option_records.h"

bool IsReportModeCall(const QStringList &Parameters) {
  return Parameters.size() == 1 && Parameters.first().trimmed().compare(
                                       QLatin1String("-sendreport"), Qt::CaseInsensitive) == 0;
}

TSendMailServices SendMailCoreServices(const QString &ProgramFile) {
  TSendMailServices services;
  TProgramStartUpOptions &options = services.StartUp;
  options.ProgramFile = ProgramFile;
  options.Interactive = true;
  options.FullSequence = false;
  options.LoadSettings = LoadMailSettings;
  options.AdminSwitch = TAdminSwitchMode::NotUsed;
  options.Language = TStartUpLanguageSource::StoredOrSystem;
  return services;
}

int SendMailProgramMain(const TSendMailServices &Services) {
  SetStartUpDialogs(Services.StartUpDialogs);
  TStartUpUtils::DetectWindowsVersion();
  if (!ProgramStartUp(Services.StartUp))
    return 1;

  const QStringList parameters =
      StartUpHooks().Parameters ? StartUpHooks().Parameters() : QStringList();
  if (IsReportModeCall(parameters)) {
    if (EmailNotificationOptions.FNotificationsEnabled) {
      ApplyMailSenderLanguage(int(MailLanguage));
      SendReportFromSettings();
      TakeMailReportKeys();
    }
    return 0;
  }
  return Services.RunSettingsWindow ? Services.RunSettingsWindow() : 0;
}
