// Order of the start: system detection, the shorter start-up sequence (the
// portable question allowed, the admin switch only as the first parameter,
// the system's language), the write test once more for a started updater,
// the portable hand-over, then the window.
#include "updater/updater_program.h"

#include "language/text_source.h"
#include "language/updater_program_strings.h"
#include "platform/child_process.h"
#include "shared/diff_variables.h"
#include "shared/startup_state.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_utils.h"
#include "store/program_settings.h"

#include <QFileInfo>

bool UpdaterStartedBySourceHelper(const QStringList &Parameters) {
  return !Parameters.isEmpty() && Parameters.first().trimmed().compare(
                                      QLatin1String("source_helper"), Qt::CaseInsensitive) == 0;
}

QStringList MainProgramParameters(const QStringList &Parameters) {
  const QString handOver = DiffVariables::SwitchPrefix + QStringLiteral("startupdater");
  if (Parameters.isEmpty() || Parameters.first().trimmed().compare(handOver, Qt::CaseInsensitive))
    return {};
  return Parameters.mid(1);
}

void ApplyUpdaterLanguage(int Language) {
  const std::shared_ptr<TTextSource> source = TTextSource::ForLanguage(Language);
  if (source)
    TTextRecordHolder<TUpdaterGeneralStrings>::Refill(*source);
}

TUpdaterServices UpdaterCoreServices(const QString &ProgramFile) {
  TUpdaterServices services;
  TProgramStartUpOptions &options = services.StartUp;
  options.ProgramFile = ProgramFile;
  options.Interactive = true;
  options.FullSequence = false;
  // Its only setting: the log lines' date format.
  options.LoadSettings = ApplyStoredFormatSettings;
  options.AdminSwitch = TAdminSwitchMode::FirstParameterOnly;
  options.Language = TStartUpLanguageSource::System;
  return services;
}

int UpdaterProgramMain(const TUpdaterServices &Services) {
  SetStartUpDialogs(Services.StartUpDialogs);
  TStartUpUtils::DetectWindowsVersion();
  if (!ProgramStartUp(Services.StartUp))
    return 1;
  ApplyUpdaterLanguage(StartUpState().StartUpLanguage);

  const QStringList parameters =
      StartUpHooks().Parameters ? StartUpHooks().Parameters() : QStringList();
  if (!parameters.isEmpty() && TStartUpUtils::ParamStrLower(1) != QLatin1String("runasadmin")) {
    TStartUpUtils::RestartElevatedIfNeeded(QStringLiteral("runasadmin"), false);
    if (StartUpState().StopFlag)
      return 0;
  }

  const QString mainProgram = StartUpState().ProgramFolder + DiffVariables::MainProgramFileName;
  if (parameters.isEmpty() && StartUpState().Portable && QFileInfo(mainProgram).isFile()) {
    platform::SpawnDetached(
        mainProgram, {QStringLiteral("-noportabledialogue"), QStringLiteral("-checkforupdates")},
        QString());
    return 1;
  }
  return Services.RunWindow ? Services.RunWindow() : 0;
}
