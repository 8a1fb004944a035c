// Order of the start: system detection, the shorter start-up sequence (the
// portable question allowed, the mail settings as its settings load, no
// admin switch, the stored language for its texts), then the mode.
#include "sendmail/sendmail_program.h"

#include "language/sendmail_strings.h"
#include "sendmail/mail_language.h"
#include "sendmail/mail_report.h"
#include "sendmail/mail_settings.h"
#include "shared/diff_variables.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"
#include "store/machine_info.h"
#include "store/option_records.h"

#include <QCoreApplication>

#include <memory>

bool IsReportModeCall(const QStringList &Parameters) {
  return Parameters.size() == 1 && Parameters.first().trimmed().compare(
                                       QLatin1String("-sendreport"), Qt::CaseInsensitive) == 0;
}

const TCommandLineGrammar &SendMailCommandLine() {
  static const TSwitchRule switches[] = {{"sendreport"}, {"noportabledialogue"}};
  static const TCommandLineGrammar grammar{switches, {QString(DiffVariables::RestartMarker)}};
  return grammar;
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
  const QStringList parameters =
      StartUpHooks().Parameters ? StartUpHooks().Parameters() : QStringList();
  // The settings window on a screen nobody sees could never be closed: the
  // call ends and says why, in the system's language (the stored one is not
  // read yet). An installation of an update cut short is completed first, as
  // every start does; where that replaced this program, the new file goes
  // on in this process and says it.
  if (!IsReportModeCall(parameters) && RunsWithoutDisplay()) {
    TStartUpUtils::LoadStartUpStrings();
    if (TStartUpUtils::CompleteUnfinishedInstallation())
      return 1;
    ApplyMailSenderLanguage(
        int(LanguageFromCode(TStartUpUtils::GetOSLanguageCode().toUpper(), TLanguageList::EN)));
    ReportUnattendedMessage(QString(), MailSenderGeneralStrings()->NoDisplay);
    return 1;
  }

  SetStartUpDialogs(Services.StartUpDialogs);
  TStartUpUtils::DetectWindowsVersion();
  if (!ProgramStartUp(Services.StartUp))
    return 1;

  if (IsReportModeCall(parameters)) {
    if (!EmailNotificationOptions.FNotificationsEnabled)
      return 0;
    ApplyMailSenderLanguage(int(MailLanguage));
    // The report keys are emptied once the report is taken; where that
    // save fails (or a log could not be written) the call ends with 1 and
    // the error output names the file.
    const auto take = [] {
      TakeMailReportKeys();
      return ReportUnwrittenFiles() ? 1 : 0;
    };
    // The mail goes on from the program's loop, which ends with it. One
    // that was not sent leaves its report keys, and so its report files,
    // for the next call of report mode.
    const std::unique_ptr<TMailSendJob> mail =
        SendReportFromSettings([take](bool Sent) { QCoreApplication::exit(Sent ? take() : 1); });
    if (!mail)
      return take();
    return QCoreApplication::exec();
  }
  return Services.RunSettingsWindow ? Services.RunSettingsWindow() : 0;
}
