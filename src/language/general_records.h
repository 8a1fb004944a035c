// The six small records filled with the general texts: the clean-up window's
// status lines, the fixed profile groups, the profile list's columns, the
// reasons of a file difference, the drive kinds and the removable-drive
// options of a profile.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TCleanUpFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(CleaningJumpListTraces, "Cleaning up jumpt list") \
  TEXT(StoppingProfile, "Stopping profile: \"%s\"") \
  TEXT(ProfilesSaving, "Saving profiles") \
  TEXT(ProgramSettingsSaving, "Saving program settings") \
  TEXT(GUISettingsSaving, "Saving user interface settings") \
  TEXT(KillingRunningUpdate, "Stopping software update") \
  TEXT(StoppingServer, "{ProductTitle} server is shutting down") \
  TEXT(StoppingUpdateChecker, "Stopping update checker") \
  TEXT(DeletingMetaDirectory, "Deleting meta directory: %s")

#define KV_TEXTS_TProfileGroupStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(AllProfiles, "All profiles") \
  TEXT(Favourites, "Favourites") \
  TEXT(ScheduledForDeletion, "Recycle bin")

#define KV_TEXTS_TProfileColumnStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(ProfileName, "Profile name") \
  TEXT(LastRun, "Last run") \
  TEXT(NextRun, "Next run") \
  TEXT(CopyMode, "Mode") \
  TEXT(SourceDirectory, "Source") \
  TEXT(DestinationDirectory, "Destination") \
  TEXT(Group, "Group")

#define KV_TEXTS_TFileComparisonStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(SourceNewerThanDest, "Source file newer than destination file") \
  TEXT(DestNewerThanSource, "Destination file is newer than source file") \
  TEXT(FileSizeSourceBiggerThanDest, "Source file is bigger than destination file") \
  TEXT(FileSizeDestBiggerThanSource, "Destination file is bigger than source file") \
  TEXT(BinarySourceNotEqualBinaryDest, "Files are binary unequal") \
  TEXT(SourceArchiveBitSet, "Source file has archive bit set")

#define KV_TEXTS_TDriveStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Removable, "Removable disk") \
  TEXT(Fixed, "Local disk") \
  TEXT(Network, "Network drive") \
  TEXT(CDROM, "CD-ROM drive") \
  TEXT(RAMDisk, "RAM disk")

// The explanations are markup of the HTML-subset label; "%s1%" and "%s2%"
// are replaced as plain text by the window (not formatted).
#define KV_TEXTS_TRemovableMediaOptionStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(DriveLetterSource, "Mount point of the removable disk is %s") \
  BUILT(DriveLetterDestination) \
  TEXT(DriveLabelSource, "Drive label of the removable disk is %s") \
  BUILT(DriveLabelDestination) \
  TEXT(SourceDirConnectedExplanation, "<b>Example:</b> you want to backup data <fc:223><b>from</b></fc> <fc:clGreen>removable disk</fc> <b>%s1%</b> <fc:223><b>to</b></fc> <b>%s2%</b>.<br>If the <fc:clGreen>removable disk</fc> <b>%s1%</b> is connected, the backup starts automatically.") \
  TEXT(DestinationDirConnectedExplanation, "<b>Example:</b> you want to backup data <fc:223><b>from</b></fc> <b>%s2%</b> <fc:223><b>to</b></fc> <fc:clGreen>removable disk</fc> <b>%s1%</b>.<br>If the <fc:clGreen>removable disk</fc> <b>%s1%</b> is connected, the backup starts automatically.")
// clang-format on

struct TCleanUpFormStrings {
  KV_TEXT_RECORD(TCleanUpFormStrings)
};
struct TProfileGroupStrings {
  KV_TEXT_RECORD(TProfileGroupStrings)
};
struct TProfileColumnStrings {
  KV_TEXT_RECORD(TProfileColumnStrings)
};
// One reason for each file difference from "source newer" to "archive bit
// set", named like the difference kinds without their prefix.
struct TFileComparisonStrings {
  KV_TEXT_RECORD(TFileComparisonStrings)
};
struct TDriveStrings {
  KV_TEXT_RECORD(TDriveStrings)
};
// DriveLetterDestination and DriveLabelDestination copy their source fields.
struct TRemovableMediaOptionStrings {
  KV_TEXT_RECORD(TRemovableMediaOptionStrings)
};

inline std::shared_ptr<const TCleanUpFormStrings> CleanUpFormStrings() {
  return TTextRecordHolder<TCleanUpFormStrings>::Current();
}
inline std::shared_ptr<const TProfileGroupStrings> ProfileGroupStrings() {
  return TTextRecordHolder<TProfileGroupStrings>::Current();
}
inline std::shared_ptr<const TProfileColumnStrings> ProfileColumnStrings() {
  return TTextRecordHolder<TProfileColumnStrings>::Current();
}
inline std::shared_ptr<const TFileComparisonStrings> FileComparisonStrings() {
  return TTextRecordHolder<TFileComparisonStrings>::Current();
}
inline std::shared_ptr<const TDriveStrings> DriveStrings() {
  return TTextRecordHolder<TDriveStrings>::Current();
}
inline std::shared_ptr<const TRemovableMediaOptionStrings> RemovableMediaOptionStrings() {
  return TTextRecordHolder<TRemovableMediaOptionStrings>::Current();
}

// The name of a drive kind in the current language, for a drive type as the
// volume facts number it (removable, fixed, remote, CD-ROM, RAM disk); empty
// for a type without a name (unknown, no drive).
QString DriveKindText(int DriveType);

// How a window names the drive holding Path: its label, else its kind
// ("Local disk"), else its mount point; empty when Path lies on no drive.
// It is only shown: what a profile stores and matches a drive by is the
// label or the mount point (GetDriveDisplayName), whatever the language.
QString DriveNameShown(const QString &Path);
