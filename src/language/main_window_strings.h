// The main window's caption table: its menu bar, its five pop-up menus, the
// details panel's column texts, the search label and the tool-bar hints, one
// field per control (a copy of another control's caption is no field of its
// own: the table's apply copies it). Texts that name the product write the
// product marker. Beside it the caption table of the dialogue that adds or
// renames a profile group.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TMainFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(File1, "&File") \
  TEXT(MinimizeToTray, "Minimise to system tray") \
  TEXT(RestartProgram1, "Restart program") \
  TEXT(RestartWithAdminRights1, "Restart as administrator") \
  TEXT(CloseProgram, "Exit program") \
  TEXT(EditMenu1, "&Edit") \
  TEXT(ShowConsole1, "Show console") \
  TEXT(ReloadProfiles1, "Refresh profile list") \
  TEXT(SelectAllProfiles1, "Select all profiles") \
  TEXT(PauseResumeAllProfiles1, "Pause/resume all profiles") \
  TEXT(ResetErrorFlagForAll1, "Reset profile error flag for all profiles") \
  TEXT(Options1, "Settings") \
  TEXT(ProfileMenu1, "&Profile") \
  TEXT(NewProfile1, "New profile") \
  TEXT(DuplicateProfile1, "Duplicate profile") \
  TEXT(ShowPreview2, "Show preview") \
  TEXT(ResetErrorFlag1, "Reset profile error flag for this profile") \
  TEXT(ShowSourceDir1, "Show source directory") \
  TEXT(ShowDestinationDir1, "Show destination directory") \
  TEXT(ProfileGroup1, "Profile group") \
  TEXT(NewProfileGroup1, "New profile group") \
  TEXT(DeleteProfileGroup1, "Delete profile group") \
  TEXT(RenameProfileGroup1, "Rename profile group") \
  TEXT(TabPosition1, "Tab position") \
  TEXT(Top1, "Top") \
  TEXT(Bottom1, "Bottom") \
  TEXT(Properties1, "Profile properties") \
  TEXT(Tools1, "&Tools") \
  TEXT(ImportProfiles1, "Import profiles") \
  TEXT(ExportProfiles1, "Export profiles / batch file") \
  TEXT(QuickCopy1, "QuickCopy") \
  TEXT(View1, "&View") \
  TEXT(ToolBarPosition, "Toolbar position") \
  TEXT(ToolBarPositionTop, "Top") \
  TEXT(ToolBarPositionLeft, "Left") \
  TEXT(ToolBarPositionNone, "No toolbar") \
  TEXT(ProfileGroupsVisible, "Profile groups") \
  TEXT(StatusBarVisible, "Status bar") \
  TEXT(IconSize3, "Toggle details sidebar") \
  TEXT(FindProfile1, "Toggle find profile sidebar") \
  TEXT(Zoom1, "Zoom") \
  TEXT(ZoomBigger, "Increase") \
  TEXT(ZoomSmaller, "Decrease") \
  TEXT(ZoomDefault, "Normal") \
  TEXT(ViewLog1, "View log") \
  TEXT(Help1, "&Help") \
  TEXT(Statistic1, "Statistics") \
  TEXT(ShowFirstStartDialog1, "Display welcome dialogue") \
  TEXT(Contact1, "Contact the author") \
  TEXT(Website1, "{ProductTitle} on the Internet") \
  TEXT(About2, "About/Update {ProductTitle}") \
  TEXT(HelpOpen, "Open help") \
  TEXT(RunAllProfilesInGroup1, "Run all active profiles in group (type: all)") \
  TEXT(RunAllScheduledProfilesInGroup1, "Run all active profiles in group (type: scheduled)") \
  TEXT(RunAllManualProfilesInGroup1, "Run all active profiles in group (type: manual)") \
  TEXT(RenameProfile2, "Rename profile") \
  TEXT(PauseResumeProfile2, "Pause/resume profile") \
  TEXT(DeleteLogForProfile2, "Delete logs for this profile") \
  TEXT(CreateDeleteShortCut1, "Create/delete shortcut") \
  TEXT(ShortCutDesktop1, "Desktop") \
  TEXT(CreateShortCut1, "Create") \
  TEXT(DeleteShortCut1, "Delete") \
  TEXT(ShortCutStartMenu1, "Application menu") \
  TEXT(ProfilesTrayMenu1, "Profiles") \
  TEXT(ExitAppAnd, "Exit program and ...") \
  TEXT(WindowsLogout1, "Log out") \
  TEXT(WindowsShutdown1, "Shut down the computer") \
  TEXT(WindowsRestart1, "Restart the computer") \
  TEXT(DetailsColumn1, "Option") \
  TEXT(DetailsColumn2, "Setting") \
  TEXT(KvHTMLLabel1, "<fc:$00000000>Keyword:</fc>") \
  TEXT(NewProfile3Hint, "Create a new profile") \
  TEXT(Properties3Hint, "Show properties of the selected profile") \
  TEXT(ShowPreview3Hint, "Show preview of the selected profile")

// The dialogue that adds or renames a profile group. Label1 holds the
// longest name as "%d".
#define KV_TEXTS_TFormGroupAddEditStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Create or edit profile group") \
  TEXT(Label1, "Please type in a name for the profile group (maximum %d characters):") \
  TEXT(Label2, "Group name:") \
  TEXT(Label3, "Additional information:") \
  TEXT(Button1, "OK") \
  TEXT(Button2, "Cancel") \
  TEXT(InvalidName, "A group name must not contain \"|\", \"=\" or a line break, and must not begin with \";\" or \"[\".")
// clang-format on

struct TMainFormStrings {
  KV_TEXT_RECORD(TMainFormStrings)
};

inline std::shared_ptr<const TMainFormStrings> MainFormStrings() {
  return TTextRecordHolder<TMainFormStrings>::Current();
}

struct TFormGroupAddEditStrings {
  KV_TEXT_RECORD(TFormGroupAddEditStrings)
};

inline std::shared_ptr<const TFormGroupAddEditStrings> FormGroupAddEditStrings() {
  return TTextRecordHolder<TFormGroupAddEditStrings>::Current();
}
