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
#include "shared/update_staging.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"
#include "startup/unfinished_installation.h"
#include "startup/update_installer.h"
#include "store/program_settings.h"

#include <QFileInfo>

const TCommandLineGrammar &UpdaterCommandLine() {
  static const TSwitchRule switches[] = {
      {"startupdater", TSwitchTakes::Rest}, {"admin"}, {"noportabledialogue"}};
  static const TCommandLineGrammar grammar{switches,
                                           {QStringLiteral("source_helper"),
                                            QStringLiteral("runasadmin"),
                                            QString(DiffVariables::RestartMarker)}};
  return grammar;
}

bool UpdaterStartedBySourceHelper(const QStringList &Parameters) {
  return !Parameters.isEmpty() && Parameters.first().trimmed().compare(
                                      QLatin1String("source_helper"), Qt::CaseInsensitive) == 0;
}

QStringList MainProgramParameters(const QStringList &Parameters) {
  if (MainProgramStartFor(Parameters, false) != TMainProgramStart::Always)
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
    // No elevated restart exists here: a stop is the settings folder
    // refused, and nothing was installed.
    if (StartUpState().StopFlag)
      return 1;
  }

  // The update check is a window of the main program: where nobody could
  // see it, no hidden program is left running for it.
  const QString mainProgram = StartUpState().ProgramFolder + DiffVariables::MainProgramFileName;
  if (parameters.isEmpty() && StartUpState().Portable && QFileInfo(mainProgram).isFile() &&
      !RunsWithoutDisplay()) {
    platform::SpawnDetached(
        mainProgram, {QStringLiteral("-noportabledialogue"), QStringLiteral("-checkforupdates")},
        QString());
    return 1;
  }
  // One installation at a time: a second updater on the same staged update
  // waits here, without a window, until the first has ended, and then finds
  // what is left to do (usually nothing but starting the program with its
  // command line).
  UpdateStaging::TInstallLock lock(StartUpState().SettingsFolder);
  if (!WaitForInstallLock(lock))
    return 1;
  // Nothing to install, nobody to see a window, and no start of the main
  // program to continue: it says so and ends, rather than going on as a
  // main program that runs hidden for ever.
  if (RunsWithoutDisplay() && MainProgramParameters(parameters).isEmpty() &&
      !TUpdateInstaller(StartUpState().ProgramFolder, SettingsFilePath(),
                        StartUpState().ReadOnlyMode)
           .Open()) {
    ReportUnattendedMessage(QString(), UpdaterGeneralStrings()->NothingToInstall);
    return 0;
  }
  return Services.RunWindow ? Services.RunWindow() : 0;
}

TMainProgramStart MainProgramStartFor(const QStringList &Parameters, bool WithDisplay) {
  if (UpdaterStartedBySourceHelper(Parameters))
    return TMainProgramStart::Never;
  const QString handOver = DiffVariables::SwitchPrefix + QStringLiteral("startupdater");
  // A start of the main program with nothing to do but to be there is one
  // only where it can be seen: without a display it would stay hidden for
  // ever.
  if (!Parameters.isEmpty() &&
      Parameters.first().trimmed().compare(handOver, Qt::CaseInsensitive) == 0 &&
      (WithDisplay || Parameters.size() > 1))
    return TMainProgramStart::Always;
  return WithDisplay ? TMainProgramStart::AfterInstallation : TMainProgramStart::Never;
}
