// The texts of the profile export and import wizards that the general texts
// do not hold. Their titles are the main menu's entries without the hot-key
// marker, so menu and window always read alike.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TProfilesTransferTexts(TEXT, BUILT, LIST, ITEM) \
  TEXT(ImportOpenTitle, "Select file to import") \
  TEXT(ExportAsBackup, "Export the profiles as a backup to import them again") \
  TEXT(ExportAsScript, "Create a start script that runs the profiles") \
  TEXT(ScriptOptions, "Start script options") \
  TEXT(ScriptNoPreview, "No preview") \
  TEXT(ScriptSilentMode, "Silent mode") \
  TEXT(ScriptCloseProgram, "Close the program afterwards") \
  TEXT(ScriptRelativePath, "Run the program beside the script (relative program path)") \
  TEXT(AllProfiles, "All profiles") \
  TEXT(FileNameFromDate, "File name from the date and time") \
  TEXT(FileNameFromProfiles, "File name from the profile names") \
  TEXT(PasswordNote, "An export file holds the archive passwords in a form any copy of the program can read; it is saved readable by you only.") \
  TEXT(ConfirmCloseExport, "Close the window without saving?") \
  TEXT(ConfirmCloseImport, "Close the window without importing?") \
  TEXT(FileNotWritten, "The file \"%s\" could not be written.") \
  TEXT(ExportFilter, "All files (*);;{ProductTitle} profiles (*%s)") \
  TEXT(ScriptFilter, "All files (*);;Shell scripts (*.sh)") \
  TEXT(ImportFilter, "{ProductTitle} profiles (*%s);;%s lists (*.lst);;All files (*)") \
  TEXT(ChooseFile, "Click here to choose a file") \
  TEXT(DropFile, "or drop an export file here") \
  TEXT(ImportReplace, "Delete the existing profiles, then import") \
  TEXT(ImportAdd, "Add to the existing profiles") \
  TEXT(SourceLabel, "Source") \
  TEXT(DestinationLabel, "Destination") \
  TEXT(RecycledProfile, "%s (Recycle bin)") \
  TEXT(PartlyOffered, "The file holds %d profiles; only the first %d are offered.") \
  TEXT(ReplaceNotAllowed, "The existing profiles cannot be replaced: not all profiles of the file are offered.")
// clang-format on

struct TProfilesTransferTexts {
  KV_TEXT_RECORD(TProfilesTransferTexts)
};
inline std::shared_ptr<const TProfilesTransferTexts> ProfilesTransferTexts() {
  return TTextRecordHolder<TProfilesTransferTexts>::Current();
}
