// The main window's captions: its caption table (one field per command or
// menu; where a field names a former copy of a command, it is that
// command's caption), the group tabs and list columns, the tool-bar and
// side-bar hints, the run commands that follow the number of selected
// profiles, and the program's own title texts.
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/tray_icon.h"
#include "controls/kv_edit.h"
#include "controls/kv_html_label.h"
#include "controls/kv_tabs.h"
#include "engine/gen_functions.h"
#include "language/accessible_strings.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/shortcut_text.h"
#include "language/gui/translate_form.h"
#include "language/main_window_strings.h"
#include "language/updater_strings.h"
#include "ui/image_lists.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTreeWidget>

void TKovraMainForm::ApplyCaptions() {
  const auto t = MainFormStrings();
  const TMainWindowControls &c = FControls;
  c.VSTProfileDetails->setHeaderLabels({QString(), t->DetailsColumn1, t->DetailsColumn2});
  // Captions of entries with a shortcut carry its text in our key names.
  const std::pair<QObject *, QString> captions[] = {
      {c.File1, t->File1},
      {c.MinimizeToTray, t->MinimizeToTray},
      {c.RestartProgram1, t->RestartProgram1},
      {c.RestartWithAdminRights1, t->RestartWithAdminRights1},
      {c.CloseProgram, t->CloseProgram},
      {c.EditMenu1, t->EditMenu1},
      {c.ShowConsole1, t->ShowConsole1},
      {c.ReloadProfiles1, t->ReloadProfiles1},
      {c.SelectAllProfiles1, t->SelectAllProfiles1},
      {c.PauseResumeAllProfiles1, t->PauseResumeAllProfiles1},
      {c.ResetErrorFlagForAll1, t->ResetErrorFlagForAll1},
      {c.Options1, t->Options1},
      {c.ProfileMenu1, t->ProfileMenu1},
      {c.NewProfile1, t->NewProfile1},
      {c.DuplicateProfile1, t->DuplicateProfile1},
      {c.ShowPreview2, t->ShowPreview2},
      {c.ResetErrorFlag1, t->ResetErrorFlag1},
      {c.ShowSourceDir1, t->ShowSourceDir1},
      {c.ShowDestinationDir1, t->ShowDestinationDir1},
      {c.ProfileGroup1, t->ProfileGroup1},
      {c.NewProfileGroup1, t->NewProfileGroup1},
      {c.DeleteProfileGroup1, t->DeleteProfileGroup1},
      {c.RenameProfileGroup1, t->RenameProfileGroup1},
      {c.TabPosition1, t->TabPosition1},
      {c.Top1, t->Top1},
      {c.Bottom1, t->Bottom1},
      {c.Properties1, t->Properties1},
      {c.Properties4, t->Properties1},
      {c.Tools1, t->Tools1},
      {c.ImportProfiles1, t->ImportProfiles1},
      {c.ExportProfiles1, t->ExportProfiles1},
      {c.QuickCopy1, t->QuickCopy1},
      {c.View1, t->View1},
      {c.ToolBarPosition, t->ToolBarPosition},
      {c.ToolBarPositionTop, t->ToolBarPositionTop},
      {c.ToolBarPositionLeft, t->ToolBarPositionLeft},
      {c.ToolBarPositionNone, t->ToolBarPositionNone},
      {c.ProfileGroupsVisible, t->ProfileGroupsVisible},
      {c.StatusBarVisible, t->StatusBarVisible},
      {c.IconSize3, t->IconSize3},
      {c.FindProfile1, t->FindProfile1},
      {c.Zoom1, t->Zoom1},
      {c.ZoomBigger, t->ZoomBigger},
      {c.ZoomSmaller, t->ZoomSmaller},
      {c.ZoomDefault, t->ZoomDefault},
      {c.ViewLog1, t->ViewLog1},
      {c.Help1, t->Help1},
      {c.Statistic1, t->Statistic1},
      {c.ShowFirstStartDialog1, t->ShowFirstStartDialog1},
      {c.Contact1, t->Contact1},
      {c.Website1, t->Website1},
      // The update check reads as the updater names it.
      {c.CheckForUpdates1, UpdaterStrings()->CheckForUpdates},
      {c.About2, t->About2},
      {c.HelpOpen, t->HelpOpen},
      {c.RunAllProfilesInGroup1, t->RunAllProfilesInGroup1},
      {c.RunAllScheduledProfilesInGroup1, t->RunAllScheduledProfilesInGroup1},
      {c.RunAllManualProfilesInGroup1, t->RunAllManualProfilesInGroup1},
      {c.RenameProfile1, t->RenameProfile2},
      {c.PauseResumeProfile1, t->PauseResumeProfile2},
      {c.DeleteLogForProfile1, t->DeleteLogForProfile2},
      {c.CreateDeleteShortCut2, t->CreateDeleteShortCut1},
      {c.ShortCutDesktop2, t->ShortCutDesktop1},
      {c.CreateShortCut3, t->CreateShortCut1},
      {c.DeleteShortCut3, t->DeleteShortCut1},
      {c.ShortCutStartMenu2, t->ShortCutStartMenu1},
      {c.CreateShortCut4, t->CreateShortCut1},
      {c.DeleteShortCut4, t->DeleteShortCut1},
      {c.ProfilesTrayMenu1, t->ProfilesTrayMenu1},
      {c.ExitAppAnd, t->ExitAppAnd},
      {c.ExitAppAnd2, t->ExitAppAnd},
      {c.WindowsLogout1, t->WindowsLogout1},
      {c.WindowsShutdown1, t->WindowsShutdown1},
      {c.WindowsRestart1, t->WindowsRestart1},
  };
  for (const auto &[control, caption] : captions)
    SetControlCaption(control, caption);
  c.KvHTMLLabel1->SetCaption(t->KvHTMLLabel1);
  // The console, the list and the details show no caption of their own.
  const auto names = AccessibleStrings();
  c.KvEdit1->setAccessibleName(names->Console);
  FProfiles->View()->setAccessibleName(names->ProfileList);
  c.VSTProfileDetails->setAccessibleName(names->ProfileDetails);

  // The group tabs and the list's columns.
  const auto groups = ProfileGroupStrings();
  const QString tabs[] = {groups->AllProfiles, groups->Favourites, groups->ScheduledForDeletion};
  for (int i = 0; i < 3 && i < c.KvTabs1->TabCount(); ++i)
    c.KvTabs1->SetTabCaption(i, tabs[i]);
  FProfiles->Model().CaptionsChanged();

  // The hints of the tool bar and the side bar: a command shown in the tool
  // bar carries its hint, its side image the same.
  const auto general = GeneralStrings();
  const std::pair<QAction *, QString> hints[] = {
      {c.NewProfile1, t->NewProfile3Hint},
      {c.Properties1, t->Properties3Hint},
      {c.ShowPreview2, t->ShowPreview3Hint},
      {c.IconSize3, t->IconSize3},
      {c.ToolButton10, ActionCaption(c.SelectAllProfiles1)},
      {c.ViewLog1, ActionCaption(c.ViewLog1)},
      {c.ToolButton2, general->PauseHint},
      {c.ToolButton5, general->CancelHint},
      {c.ToolButton6, general->CancelAllHint},
  };
  for (const auto &[action, hint] : hints)
    action->setToolTip(hint);
  const std::pair<QToolButton *, QString> sideHints[] = {
      {c.Image1, t->NewProfile3Hint},
      {c.Image3, t->Properties3Hint},
      {c.Image4, t->ShowPreview3Hint},
      {c.Image5, t->IconSize3},
      {c.Image6, t->IconSize3},
      {c.Image7, ActionCaption(c.SelectAllProfiles1)},
      {c.Image9, ActionCaption(c.ViewLog1)},
      {c.Image10, general->PauseHint},
      {c.Image11, general->CancelHint},
      {c.Image12, general->CancelAllHint},
  };
  for (const auto &[image, hint] : sideHints)
    image->setToolTip(hint);
  c.Edit2->setPlaceholderText(general->FindProfile);
  SetProgramCaptions();
  // The status bar, the next-run label, the selection's menu captions and
  // the details rows are texts too: they follow the language at once, not
  // at the next change of the selection.
  FProfiles->profileSelectionChanged();
}

void TKovraMainForm::SetMenuCaptions(int SelectedCount) {
  const TMainWindowControls &c = FControls;
  const auto g = GeneralStrings();
  const bool one = SelectedCount <= 1;
  const QString run = one ? g->RunProfile : g->RunProfiles;
  const QString remove = one ? g->DeleteProfile : g->DeleteProfiles;
  SetActionCaption(c.StartCopy1, run);
  SetActionCaption(c.CancelProfile1, one ? g->CancelProfile : g->CancelProfiles);
  SetActionCaption(c.DeleteProfile1, remove);
  SetActionCaption(c.DeleteProfile4, remove);
  SetActionCaption(c.ActivateDeactivateProfile1,
                   one ? g->ActivateDeactivateProfile : g->ActivateDeactivateProfiles);
  SetActionCaption(c.RestoreProfiles1, one ? g->RestoreProfile : g->RestoreProfiles);
  // The tool bar's run and delete buttons and their side images.
  c.StartCopyDropDown->setToolTip(run);
  c.Image8->setToolTip(run);
  c.DeleteProfile1->setToolTip(remove);
  c.Image2->setToolTip(remove);
}

void TKovraMainForm::SetProgramCaptions() {
  const TMainWindowControls &c = FControls;
  c.ShowHide->setText(HiddenInTrayFlag ? GeneralTables()->sShow : GeneralTables()->sHide);
  c.SetSilentMode1->setText(TGenFunctions::SilentModeCaption(SilentMode()));
  // The product name and the modes in force: portable, silent, debug logs.
  const QString title = TGenFunctions::ProgramTitle(SilentMode());
  setWindowTitle(title);
  TTrayIconUtils::SetHintTitle(title);
  if (c.TrayIcon1)
    c.TrayIcon1->setIcon(TDataModulImageLists::Instance().ProgramIcon(SilentMode()));
}
