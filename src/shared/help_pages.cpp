// The list is built from the constants, so a page named above cannot be
// left out of it.
#include "shared/help_pages.h"

QStringList ProgramHelpPageIds() {
  using namespace HelpPages;
  static const QStringList ids = {
      Overview,        SetupType,      SourceAndDestination, FileSelection,  FileComparison,
      Interval,        CopyModes,      OtherProfileOptions,  SaveProfile,    Tokens,
      GeneralSettings, ProgramOptions, Performance,          FileProcessing, DateAndTime,
      Update,          ResetDialogues,
  };
  return ids;
}
