// The help viewer has no settings folder, no portable decision and no
// elevation step: it reads nothing but its own resources and the main
// program's version block, and writes nothing, unless it finds an
// installation of an update that was cut short, which it completes first.
#include "help/help_program.h"

#include "shared/diff_variables.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "shared/version_block.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"

#include <QFileInfo>
#include <QStringList>

bool PageIdFromArgument(const QString &Text, QString &PageId) {
  const QStringList parts = Text.split(QLatin1Char('='));
  QString prefix(DiffVariables::LoadHelpPageArgument);
  prefix.chop(1);
  if (parts.size() != 2 || parts[0] != prefix || parts[1].trimmed().isEmpty())
    return false;
  PageId = parts[1];
  return true;
}

QString HelpWindowCaption(const QString &ProgramFolder) {
  QString caption = QString(DiffVariables::ProductTitle) + HelpTexts::CaptionSuffix;
  const QString mainProgram = ProgramFolder + DiffVariables::MainProgramFileName;
  if (!QFileInfo(mainProgram).isFile())
    return caption;
  // A file without a readable version block gives no version rather than
  // an empty one.
  if (GetFileVersionValue(mainProgram, QStringLiteral("FileVersion")).isEmpty())
    return caption;
  QString version = GetFileVersionValue(mainProgram, QStringLiteral("FileVersion")) +
                    QLatin1Char('.') + GetFileVersionValue(mainProgram, QStringLiteral("Build"));
  version.remove(0, version.indexOf(QLatin1Char('.')) + 1);
  return caption + QLatin1String(" (") + DiffVariables::MainProgramFileName +
         HelpTexts::VersionWord + version + QLatin1Char(')');
}

const TCommandLineGrammar &HelpCommandLine() {
  static const TSwitchRule switches[] = {{"noportabledialogue"}};
  static const TCommandLineGrammar grammar{switches, {QString(DiffVariables::RestartMarker)}, true};
  return grammar;
}

int HelpProgramMain(const THelpServices &Services) {
  SetStartUpDialogs(Services.StartUpDialogs);
  SetDesktopUrlOpener(Services.UrlOpener);
  TStartUpUtils::DetectWindowsVersion();
  TStartUpUtils::RunStartUpChecks();
  if (StartUpState().StopFlag)
    return 1;
  // Completed, the new file goes on in this process and answers for it; an
  // installation still at work stops the start.
  if (TStartUpUtils::CompleteUnfinishedInstallation())
    return ProcessSuccessor().isEmpty() ? 1 : 0;
  // A window nobody can see could never be closed: without a display the
  // viewer says so and ends, also on the offscreen platform the user named.
  if (RunsWithoutDisplay()) {
    ReportUnattendedMessage(QString(), SharedLanguage::GeneralStrings().HelpNeedsDisplay);
    return 1;
  }
  if (Services.RunWindow)
    Services.RunWindow();
  return 0;
}
