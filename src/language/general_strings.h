// The general texts of the main program: run log, tray hints and progress
// texts of a running profile, menus, wizards, status lines and option lists
// that belong to no single window.
#pragma once

#include "language/text_record.h"
#include "shared/diff_enums_types.h"

// clang-format off
#define KV_TEXTS_TGeneralStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(SetupExpress, "Express setup") \
  TEXT(SetupCustom, "Custom setup") \
  TEXT(LogStart, "Start") \
  TEXT(LogSummary, "Summary") \
  TEXT(LogEnd, "End") \
  TEXT(ProcessedFiles, "Processed data") \
  TEXT(FileSingular, "File") \
  TEXT(FilesPlural, "Files") \
  TEXT(Advice, "Note") \
  TEXT(Advices, "Notes") \
  TEXT(Information, "Information") \
  TEXT(Error, "Error") \
  TEXT(Errors, "Errors") \
  TEXT(Matches, "matches") \
  TEXT(ProcessCancelled, "Operation cancelled") \
  TEXT(ProcessFinishing, "Process is being completed ...") \
  TEXT(WriteProtectionRemoved, "Write protection has been removed") \
  TEXT(WriteProtectionNotRemoved, "Write protection could not be removed") \
  TEXT(SourceDirectoryNotExisting, "The following source directory does not exist:") \
  TEXT(DestinationDirectoryNotExiststing, "The following destination directory does not exist:") \
  TEXT(MissingDirctoriesWereCreated, "Missing directories have been created automatically.") \
  TEXT(FilesAndFolders, "Files and directories") \
  TEXT(FilesAndFoldersEx, "%s file(s) and %s directory(ies)") \
  TEXT(FilesToCopy, "data to process") \
  TEXT(FilesToDelete, "data to delete") \
  TEXT(ConnectingToDisk, "%s: connecting to disk ...") \
  TEXT(Running, "%s running") \
  TEXT(Paused, "%s paused") \
  TEXT(WaitsForAnswer, "%s waits for your answer") \
  TEXT(ProfileFileCutOffInside, "Another program cut the profile file off inside the profile %s; the profiles stay as they were") \
  TEXT(ProfileFileCutOff, "Another program cut the profile file off; the profiles stay as they were") \
  TEXT(FinishingProfile, "%s is being finalised ...") \
  TEXT(PreviewOf, "Preview of") \
  TEXT(PreviewOnlyNoDataWillBeCopied, "PREVIEW - no data will be copied") \
  TEXT(Profile, "profile") \
  TEXT(Profiles, "profiles") \
  TEXT(Selected, "selected") \
  TEXT(Properties, "Profile properties") \
  TEXT(RunProfile, "Run profile") \
  TEXT(RunProfiles, "Run profiles") \
  TEXT(CancelProfile, "Cancel profile") \
  TEXT(CancelProfiles, "Cancel profiles") \
  TEXT(DeleteProfile, "Delete profile") \
  TEXT(DeleteProfiles, "Delete profiles") \
  TEXT(ActivateDeactivateProfile, "Activate/deactivate profile") \
  TEXT(ActivateDeactivateProfiles, "Activate/deactivate profiles") \
  TEXT(RestoreProfile, "Restore profile") \
  TEXT(RestoreProfiles, "Restore profiles") \
  TEXT(ReportTitle, "Report of %s from {ProductTitle}") \
  TEXT(ReportSaving, "Report is saving ...") \
  TEXT(ReportSaved, "Profile log saved") \
  TEXT(ReportCouldNotBeSaved, "Profile log could not be saved") \
  TEXT(ProfileLog, "Profile log for") \
  TEXT(CopyOf, "(copy)") \
  TEXT(CopyOfNr, "(copy %d)") \
  TEXT(Step, "Step") \
  TEXT(Of_, "of") \
  TEXT(GoBackwards, "Back") \
  TEXT(Next, "Forward") \
  TEXT(Save, "Save") \
  TEXT(Close, "Close") \
  TEXT(Cancel, "Cancel") \
  TEXT(OK, "OK") \
  TEXT(Delete, "Delete") \
  TEXT(Day, "Day") \
  TEXT(Days, "Days") \
  TEXT(SampleOutput, "Sample output") \
  TEXT(CheckUncheckAllProfiles, "Check / uncheck all profiles") \
  TEXT(ThisWindowsClosesAutoIn, "This window will close automatically in") \
  TEXT(Second, "second") \
  TEXT(Seconds, "seconds") \
  TEXT(Never, "Never") \
  TEXT(FreeDiskSpace, "Free disk space") \
  TEXT(Disk, "Disk") \
  TEXT(Free, "free") \
  TEXT(DiskFullBefore, "The disk you are using for your backup has not enough free disk space. Maybe the backup will not be transferred correctly.") \
  TEXT(IsCalculating, "Calculating ...") \
  TEXT(UseMultiThreading, "Use multithreading") \
  TEXT(UsingSingleThread, "Single thread started, processing %d file(s) and directory(ies) (%d bytes)") \
  TEXT(UsingMultipleThreads, "Multiple threads started, processing %d file(s) and directory(ies) (%d bytes)") \
  TEXT(Thread, "Thread") \
  TEXT(Threads, "Threads") \
  TEXT(UserPaused, "paused by user") \
  TEXT(ProfilePausedText, "Profile processing paused. Reason: %s") \
  TEXT(LogicalAnd, "and") \
  TEXT(LogicalOr, "or") \
  TEXT(LogIsEmpty, "The current log is empty") \
  BUILT(StepXOfY) \
  TEXT(PauseHint, "Pause") \
  TEXT(ResumeHint, "Resume") \
  BUILT(CancelHint) \
  BUILT(OKHint) \
  TEXT(CancelAllHint, "Cancel all profiles") \
  TEXT(CompressionRatio, "Compression ratio") \
  TEXT(NoPreview, "No preview") \
  TEXT(SilentMode, "Silent mode") \
  TEXT(DebugLogsEnabled, "debug logs") \
  TEXT(ExitAfter, "Close {ProductTitle} after") \
  TEXT(UseRelativePaths, "Use relative path program") \
  TEXT(None, "none") \
  TEXT(FindProfile, "Find a profile") \
  TEXT(NCharsLeft, "%d chars left") \
  TEXT(Unknown, "Unknown") \
  TEXT(Different, "Tasks") \
  TEXT(FindUpdates, "Check for updates") \
  TEXT(YourVersion, "Your version:") \
  TEXT(CurrentVersion, "Current version:") \
  TEXT(DirectoryRizeroed, "Directory copied to backup directory") \
  TEXT(DirectoryNotRizeroed, "Directory could not be copied to backup directory") \
  TEXT(FileRizeroed, "File copied to backup directory") \
  TEXT(FileNotRizeroed, "File could not be copied to backup directory") \
  TEXT(DirectoryCreated, "Directory created") \
  TEXT(DirectoryNotCreated, "Could not create directory") \
  TEXT(DirectoryDeleted, "Directory deleted") \
  TEXT(DirectoryNotDeleted, "Could not delete directory") \
  TEXT(FileDeleted, "File deleted") \
  TEXT(FileNotDeleted, "Could not delete file") \
  TEXT(FileNotDeletedWriteProtection, "Could not delete file because it is write-protected") \
  TEXT(DirectoryCopied, "Directory copied") \
  TEXT(DirNotCopied, "Could not copy directory") \
  TEXT(FileCopied, "File copied") \
  TEXT(FileNotCopied, "Could not copy file") \
  TEXT(FileNotCopiedWriteProtection, "Could not copy and overwrite file because it is write-protected") \
  TEXT(FileMoved, "File moved") \
  TEXT(FileNotMoved, "Could not move file") \
  TEXT(FileMoving, "Moving archive file ...") \
  TEXT(FileNotMovedWriteProtection, "Could not move and overwrite file because it is write-protected") \
  TEXT(DirectoryMoved, "Directory moved") \
  TEXT(DirectoryNotMoved, "Could not move directory") \
  TEXT(PreparingArchiveFiles, "Preparing archive data: %d %%") \
  TEXT(PreparingArchiveFilesNofM, "Preparing archive data (%d of %d): %d %%") \
  TEXT(PreparingFiles, "Preparing data ...") \
  TEXT(CreatingArchive, "Creating archive") \
  TEXT(AddedEntryToFileList, "Entry added") \
  TEXT(FileHashMismatch, "Source file hash not matching destination file hash") \
  TEXT(SplittingArchive, "Splitting archive") \
  TEXT(SplittingArchiveFailed, "Could not split archive into parts, the whole archive was kept") \
  TEXT(Cancelling, "Cancelling ...") \
  TEXT(Approximately, "Approximately") \
  TEXT(CreatingArchiveFailed, "Could not create archive") \
  TEXT(ZipPasswordNotAscii, "The password of a ZIP archive may only contain ASCII characters (letters A-Z without accents, digits, punctuation); choose another password or the 7z archive type") \
  TEXT(FileArchived, "File archived") \
  TEXT(FileNotArchived, "File could not be archived") \
  TEXT(ArchiveCannotHoldName, "File left out: a ZIP archive cannot hold a name of 64 KiB or more") \
  TEXT(FileNotAddedToArchive, "File \"%s\" excluded from compression process. Reason: %s") \
  TEXT(FileInUse, "File is in use") \
  TEXT(UnknownError, "Unknown error in section %s (file: %s)") \
  TEXT(UnknownErrorWhenLoadingData, "Unknown error while loading the data") \
  TEXT(ErrorInSectionN, "Error in section %s: %s (file: %s)") \
  TEXT(MemoryLowLog, "Free memory is low. %s of %s free") \
  TEXT(MemoryLowText, "The current percentage rate of free system memory is %d %%. The current profile will be paused at this point to prevent loss of data.") \
  TEXT(DestinationDisk, "Destination disk") \
  TEXT(Before, "before:") \
  TEXT(After, "after:") \
  TEXT(SpaceColon, ":") \
  TEXT(PercentColon, "%") \
  TEXT(Yesterday, "Yesterday") \
  TEXT(Today, "Today") \
  TEXT(At, "at") \
  TEXT(SourceDrive, "Source drive") \
  TEXT(DestinationDrive, "Destination drive") \
  TEXT(ProgramStartup, "at program startup") \
  TEXT(ProgramEnd, "at programm end") \
  TEXT(LoggingDisabled, "Logging is not activated") \
  TEXT(Parts, "parts") \
  TEXT(NextProfile, "Next scheduled run") \
  TEXT(PortableMode, "Portable mode") \
  TEXT(LastCalculated, "last calculated") \
  TEXT(PreparingFileList, "Preparing file list for %s ...") \
  TEXT(SortingFileList, "File list for %s is being sorted ...") \
  TEXT(PreparingProfileRun, "%s is being prepared ...") \
  TEXT(CreatingThreads, "Creating processing threads ...") \
  TEXT(VolumeName, "e.g. Rizero USB") \
  TEXT(TheFollowingProfileHasErrors, "The following profile has errors") \
  TEXT(TheFollowingProfilesHaveErrors, "The following profiles have errors") \
  TEXT(PathNotFoundShort, "<invalid path>") \
  TEXT(FormStyleStayOnTop, "Hold window on top") \
  TEXT(FormStyleNormal, "Release on top") \
  TEXT(MainMemory, "Main memory") \
  TEXT(InMainMemory, "in main memory") \
  TEXT(SevenZipNotLoaded, "7-Zip libary \"{SevenZipLibrary}\" not found") \
  TEXT(InsufficientDiskSpace, "Insufficient disk space to complete operation.") \
  TEXT(PleaseWait, "Please wait ...") \
  TEXT(Deactivated, "Deactivated") \
  TEXT(QuickCopyName, "Quick copy") \
  TEXT(QuickCopyOfSource, "Quick copy of %s") \
  TEXT(Help, "Help") \
  TEXT(OpenHelp, "Open Help") \
  TEXT(SaveFileListToFile, "save file list to file") \
  TEXT(TokenHeader, "Available tokens:") \
  TEXT(TokenShowList, "[Show token list]") \
  TEXT(ResetSettings, "Reset \"%s\" settings to default") \
  TEXT(LogDamagedCanNotBeRead, "This log file seems to be damaged and can not be loaded. Sorry.") \
  TEXT(ExampleDirectory, "X:\\Documents\\") \
  TEXT(ExampleDirectory2, "Z:\\Documents\\") \
  TEXT(ExampleProfileName, "Example profile name") \
  TEXT(PresetLoadedSuccessfully, "Preset loaded successfully") \
  TEXT(PresetNotLoaded, "Preset could not be loaded") \
  TEXT(CustomIconPack, "User defined icon pack") \
  LIST(ArchitectureList, EnumCount<TArchitectureList>()) \
  ITEM(ArchitectureList, 0, "32 bit architecture") \
  ITEM(ArchitectureList, 1, "64 bit architecture") \
  LIST(LogTypes, EnumCount<TEventLogging>()) \
  ITEM(LogTypes, 0, "Only log errors and summaries") \
  ITEM(LogTypes, 1, "Log everything") \
  ITEM(LogTypes, 2, "Log nothing") \
  LIST(ContactTypes, 4) \
  LIST(UpdateChannelList, EnumCount<TUpdateChannels>()) \
  ITEM(UpdateChannelList, 0, "Stable") \
  ITEM(UpdateChannelList, 1, "Preview") \
  LIST(ActivateDeactiveSilentMode, 2) \
  ITEM(ActivateDeactiveSilentMode, 0, "Activate Silent Mode") \
  ITEM(ActivateDeactiveSilentMode, 1, "Deactivate Silent Mode") \
  LIST(UsageInfoCaptions, 4) \
  ITEM(UsageInfoCaptions, 0, "Processor") \
  ITEM(UsageInfoCaptions, 1, "Operating system") \
  LIST(StatisticArray, 10) \
  ITEM(StatisticArray, 0, "Processing errors") \
  ITEM(StatisticArray, 1, "Deleted") \
  ITEM(StatisticArray, 2, "Copied") \
  ITEM(StatisticArray, 3, "Moved") \
  ITEM(StatisticArray, 4, "Archived") \
  ITEM(StatisticArray, 5, "Created") \
  ITEM(StatisticArray, 6, "Backed up") \
  ITEM(StatisticArray, 7, "Write protection removed") \
  ITEM(StatisticArray, 8, "Saved profile logs") \
  ITEM(StatisticArray, 9, "Files backuped")
// clang-format on

// Built fields: StepXOfY is Step + " %d " + Of_ + " %d"; CancelHint and
// OKHint copy Cancel and OK; UsageInfoCaptions[2] is the product title.
// ContactTypes belongs to the contact window's caption table
// (TTextRecordHolder<TGeneralStrings>::Update) and UsageInfoCaptions[3]
// stays empty: a fill leaves both as they are.
struct TGeneralStrings {
  // BuildTexts joins Step and Of_ around two number placeholders, so the English words give "Step
  // %d of %d", which expects the step number first and the count second. A translation can change
  // the words but not that order. CancelHint and OKHint are value copies taken when BuildTexts
  // runs, so a later change to Cancel or OK alone doesn't reach them. In the lists the position
  // carries the meaning: LogTypes has 0 for errors and summaries, 1 for everything and 2 for
  // nothing, so its index is an ordinal of TEventLogging and not a scale of how much is logged.
  KV_TEXT_RECORD(TGeneralStrings)
};

// The shared pointer keeps the record alive for as long as the caller holds it, even if the holder
// lets go of it meanwhile. Code that needs several texts should keep the pointer in a local
// variable, so that they come from one record. A reference to a field taken through the temporary
// pointer must not outlive the statement, because the temporary may then have been the last owner,
// whereas a QString copied out of the record can be kept. The record is const here, so a reader
// can't alter a text that others are using.
inline std::shared_ptr<const TGeneralStrings> GeneralStrings() {
  // The record type alone selects the holder, so this reads from the same TTextRecordHolder that
  // the contact window's captions are written through, and ContactTypes is reached through this
  // accessor like the other lists. The record is looked up again on each call; a pointer obtained
  // earlier goes on showing the record it was given.
  return TTextRecordHolder<TGeneralStrings>::Current();
}
