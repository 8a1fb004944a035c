// What assistive technology reads for pictures that carry a meaning on
// screen (the profile list's switch, star and state icons), and the names
// of controls that show no words of their own: the console, the wizard's
// list of steps, the lists of the main window and the options, a calendar's
// days and arrows, and the "..." buttons, named for what they choose.
#pragma once

#include "language/text_record.h"
#include "shared/diff_enums_types.h"
#include "shared/profiles_types.h"

// clang-format off
#define KV_TEXTS_TAccessibleStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(ProfileActivated, "Activated") \
  TEXT(ProfileFavourite, "Favourite") \
  TEXT(ProfileNotFavourite, "Not a favourite") \
  LIST(ProfileStateNames, EnumCount<TProfileNodeState>()) \
  ITEM(ProfileStateNames, 0, "Active") \
  ITEM(ProfileStateNames, 1, "Error") \
  ITEM(ProfileStateNames, 2, "Inactive") \
  ITEM(ProfileStateNames, 3, "Path not found") \
  ITEM(ProfileStateNames, 4, "Paused") \
  ITEM(ProfileStateNames, 5, "Preparing") \
  ITEM(ProfileStateNames, 6, "Running") \
  ITEM(ProfileStateNames, 7, "Scheduled") \
  ITEM(ProfileStateNames, 8, "Stopped") \
  ITEM(ProfileStateNames, 9, "Waiting") \
  ITEM(ProfileStateNames, 10, "Unknown") \
  TEXT(Console, "Console") \
  TEXT(WizardSteps, "Steps") \
  TEXT(SecondComparison, "Second comparison method") \
  TEXT(OptionsPages, "Pages") \
  TEXT(ProfileList, "Profile list") \
  TEXT(ProfileDetails, "Profile details") \
  TEXT(CalendarDays, "Days") \
  TEXT(PreviousMonth, "Previous month") \
  TEXT(NextMonth, "Next month") \
  TEXT(ProgramAdd, "Add a program") \
  TEXT(ProgramChange, "Change the program") \
  TEXT(ProgramRemove, "Remove the program") \
  TEXT(ProgramDown, "Move down") \
  TEXT(ProgramUp, "Move up") \
  TEXT(PlannedActions, "Planned file actions") \
  TEXT(Folders, "Folders") \
  TEXT(FolderContents, "Contents of the folder") \
  TEXT(UpdateFiles, "Files of the updates") \
  TEXT(BrowseSource, "Choose the source directory") \
  TEXT(BrowseDestination, "Choose the destination directory") \
  TEXT(BrowseFileList, "Choose the folder of the file list") \
  TEXT(BrowseBackupFolder, "Choose the folder for deleted or overwritten files") \
  TEXT(UpdateArchitecture, "Architecture of the updates") \
  TEXT(UpdateChannel, "Update channel") \
  TEXT(VolumeUnit, "Unit of the volume size")
// clang-format on

struct TAccessibleStrings {
  KV_TEXT_RECORD(TAccessibleStrings)
};
inline std::shared_ptr<const TAccessibleStrings> AccessibleStrings() {
  return TTextRecordHolder<TAccessibleStrings>::Current();
}
