// The rule table of the profile commands. A selected profile that is the one
// running counts as no selection for most of them.
#include "app/menu_state.h"

TMenuState CheckMenu(const TMenuInput &Input) {
  const bool given = !Input.Refresh;
  const bool one = Input.Selected == 1;
  // Only the one selected profile names itself; with none there is no name
  // that could equal the running one.
  const TMenuProfile *profile = one && Input.Profile ? &*Input.Profile : nullptr;
  const bool notRunning = !profile || profile->Name != Input.Running;
  const bool a = notRunning && one;
  const bool b = notRunning && Input.Selected > 1;
  const bool r = Input.RecycleBinTab;

  TMenuState s;
  s.ResetErrorFlag = given && notRunning && profile && profile->HasError;
  s.ResetErrorFlagForAll = Input.ActiveProfileCount > 0;
  s.NewProfile = Input.QueueExists && Input.QueueCount == 0;
  s.StartCopy = !r && (a || b) && Input.AnyVisible;
  s.RunAllInGroup = !r && Input.AnyVisible;
  s.CancelProfile = Input.Selected > 0 && Input.QueueCount > 0 && Input.SelectionInRun;
  s.DeleteProfile = a || b;
  s.DeleteFromBin = (a || b) && r;
  s.Properties4 = a && r;
  s.RenameProfile = !r && a;
  if (Input.Selected == 0)
    s.DeleteLog = TDeleteLogCommand::Disable;
  else if (!r && a)
    s.DeleteLog = TDeleteLogCommand::CheckLogs;
  s.DuplicateProfile = !r && a;
  s.ShowPreview = !r && a && Input.NoProfileRunning;
  s.Properties = !r && a;
  s.ShowSourceDir = !r && a && profile && profile->SourceFolderReady;
  s.ShowDestinationDir = !r && a && profile && profile->DestinationFolderReady;
  if (given && one) {
    const bool manual = !profile || profile->IntervalMode == imManual;
    s.PauseResume = !(manual && notRunning);
    s.PauseResumeShowsStart = profile && profile->State == psPaused;
  }
  s.ActivateDeactivate = !r && (a || b);
  s.PauseResumeAll = Input.WatchListExists && Input.WatchCount > 0;
  s.CreateDeleteShortCut = !r && a;
  s.ExportProfiles = Input.ActiveProfileCount > 0;
  if (given)
    s.SelectAll = Input.ActiveProfileCount > 0;
  return s;
}
