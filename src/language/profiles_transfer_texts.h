// The texts of the profile export and import wizards that the general texts
// do not hold. Their titles are the main menu's entries without the hot-key
// marker, so menu and window always read alike.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TProfilesTransferTexts(TEXT, BUILT, LIST, ITEM) \
  TEXT(ImportOpenTitle, "Select file to import") \
  TEXT(ExportInfo, "With this tool you can export profiles and save them to another location. This allows you to import the profiles with the tool \"Import profile(s)\" if you re-install the program once again. On the other hand, this tool allows you to easily create a batch file for your profiles so that you can execute them later with little effort.") \
  TEXT(ExportAsBackup, "Export profiles as \"rizero\". Profiles can be re-imported later using the backup file") \
  TEXT(ExportAsScript, "Export profiles to a shell script for easy execution at a later time") \
  TEXT(ScriptOptions, "Batch export options:") \
  TEXT(ScriptNoPreview, "No preview") \
  TEXT(ScriptSilentMode, "Silent Mode") \
  TEXT(ScriptCloseProgram, "Close {ProductTitle} after") \
  TEXT(ScriptRelativePath, "Use relative program path") \
  TEXT(ExportListCaption, "The following list shows all the profiles based on their name, which you can use:") \
  TEXT(ExportAlmostDone, "The process is almost complete.") \
  TEXT(ExportSaveHint, "Please click on \"Save\" to create the file containing the profiles and to save it to a location of your choice.") \
  TEXT(FileNameFromDate, "Filename = Date + time") \
  TEXT(FileNameFromProfiles, "Filename = Profile name(s)") \
  TEXT(PasswordNote, "An export file holds the archive passwords in a form any copy of the program can read; it is saved readable by you only.") \
  TEXT(ConfirmCloseExport, "Close the window without saving?") \
  TEXT(ConfirmCloseImport, "Close the window without importing?") \
  TEXT(FileNotWritten, "The file \"%s\" could not be written.") \
  TEXT(ExportFilter, "All files (*);;{ProductTitle} profiles (*%s)") \
  TEXT(ScriptFilter, "All files (*);;Shell scripts (*.sh)") \
  TEXT(ImportFilter, "{ProductTitle} profiles (*%s);;%s lists (*.lst);;All files (*)") \
  TEXT(ImportInfo, "With this tool you can import profiles and depending on the settings delete the old ones. But you can also add the imported profiles to the already existing profiles. A profile of the same name that already exists is then overwritten by the imported one and takes its GUID from the file.") \
  TEXT(ImportDropZone, "Click and select the file to import or drop it here") \
  TEXT(ImportListCaption, "The following list shows all the profiles by their names, which will be imported:") \
  TEXT(ImportTypeText, "The process is almost complete. Please select below whether the profiles displayed on the previous page should be imported or added to the existing ones.") \
  TEXT(ImportWarning, "Note: the existing profiles will be deleted when importing profiles!") \
  TEXT(ImportReplace, "Import profiles and delete existing profiles") \
  TEXT(ImportAdd, "Add profiles to the existing profiles") \
  TEXT(ImportDone, "The process is complete!") \
  TEXT(ImportAdded, "The profiles were successfully added and can now be used.") \
  TEXT(ImportCloseNow, "You can close this dialogue now.") \
  TEXT(SourceLabel, "Source") \
  TEXT(DestinationLabel, "Destination") \
  TEXT(RecycledProfile, "%s (Recycle bin)") \
  TEXT(PartlyOffered, "The file holds %d profiles; only the first %d are offered.") \
  TEXT(ReplaceNotAllowed, "The existing profiles cannot be replaced: not all profiles of the file are offered.")
// clang-format on

struct TProfilesTransferTexts {
  // Placeholders are filled in the order they stand. PartlyOffered takes the number of profiles in
  // the file first and the number offered second: 12 and 10 give "holds 12 profiles; only the
  // first 10". Both are whole numbers, so TryFormatText cannot notice them swapped.
  // ReplaceNotAllowed is the refusal for that same case, where a replacement would rest on an
  // incomplete list. A translation that needs another order has to write indexes, counted from 0,
  // as in "%1:d" and "%0:d".
  KV_TEXT_RECORD(TProfilesTransferTexts)
};
// The three filter texts follow the syntax of Qt's file dialogs: ";;" separates the filters and
// the parentheses hold the patterns, so translations may change the words but not these marks. The
// "%s" after "*" in ExportFilter and ImportFilter takes the file suffix with its dot: ".abc" gives
// "(*.abc)". ImportFilter takes a second text, the word before "lists".
inline std::shared_ptr<const TProfilesTransferTexts> ProfilesTransferTexts() {
  // The caller becomes a co-owner of the record, which is const through this pointer. Whoever
  // keeps a reference to one of its fields has to keep the pointer too, since the reference alone
  // does not hold the record.
  return TTextRecordHolder<TProfilesTransferTexts>::Current();
}
