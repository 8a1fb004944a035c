// The viewer's absence is silent: a window's help button simply does
// nothing when the help viewer was not installed.
#include "shared/help_launcher.h"

#include "shared/diff_variables.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"

#include <QFileInfo>

bool StartHelpViewer(const QString &PageId) {
  const QString program = StartUpState().ProgramFolder + DiffVariables::HelpProgramFileName;
  if (!QFileInfo(program).isFile())
    return false;
  return StartProgramWithArguments(program, {DiffVariables::LoadHelpPageArgument + PageId}, false,
                                   false);
}
