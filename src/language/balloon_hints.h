// The texts of the tray notifications at the end of a run, of the balloon
// shown when the main window first goes to the tray, of the profile wizard's
// name check and of two run-log lines. On this platform the notifications use
// the short rows (the ones ending in "Win10").
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TBalloonHints(TEXT, BUILT, LIST, ITEM) \
  TEXT(CaptionAdvice, "Advice") \
  TEXT(CaptionError, "Error") \
  TEXT(CaptionInformation, "Information") \
  TEXT(ProgramMinimised, "The program has been minimised to the system tray!\r\nRight-clicking the icon displays a menu with profile settings.") \
  TEXT(CurrentProfileHasErrors, "The following profile has a broken reference to the source or destination directory:") \
  TEXT(CurrentProfileHasErrorsWin10, "This profile has a broken reference to the source or destination directory") \
  TEXT(CurrentProfileSourcePathisDestPath, "The source and destination directory of the following profile are identical:") \
  TEXT(sCurrentProfileSourcePathIsDestPathWin10, "The source and destination directory of this profile are identical.") \
  TEXT(DestinationPathInsideSourcePath, "The source and destination directory of this profile are nested: the destination directory lies inside the source directory.") \
  TEXT(SourcePathInsideDestinationPath, "The source and destination directory of this profile are nested: the source directory lies inside the destination directory.") \
  TEXT(CopyModeError, "This profile also has faulty profile settings.") \
  TEXT(ProfileDoesNotExist, "This profile does not exist and can not be executed:") \
  TEXT(ProfileIsDisabled, "This profiles is disabled and can not be executed:") \
  TEXT(PleaseCorrectProfile, "Please correct the faulty path in the properties of the profile.") \
  TEXT(ErrorsWhileProcessing, "Errors occurred while processing the profile.\r\nFor more information open the log (CTRL+L).") \
  TEXT(ProfileNameInUse, "The profile name you typed in is already in use.") \
  TEXT(ProfileNameIllegal, "The profile name you typed in contains at least one invalid special character.") \
  TEXT(NameWillBeTaken, "The following profile name will be taken after saving:") \
  TEXT(ProfileNameLeadingDash, "A profile name cannot begin with \"%s\": a command line (a script, a shortcut, the launcher's list) would take the name for a switch.") \
  TEXT(ProfileNameEdgeBlank, "A profile name cannot begin or end with a blank: the profile is saved without it, and a command line that names it with the blank would not find it.") \
  TEXT(ProfileNameTab, "A profile name cannot hold a tab: a command line would take the name for two.") \
  TEXT(ClickHereShowLog, "Click here to view the report.") \
  TEXT(ErrorProfileNotStarted, "Profile \"%s\" was canceled by the user before executing it.") \
  TEXT(ErrorProfileNotRun, "Profile \"%s\" has been executed but no data has been processed.") \
  TEXT(ErrorSourceDirDoesNotExist, "Profile \"%s\" can not be executed because the source directory does not exist.") \
  TEXT(ErrorCanNotWriteToSourceOrDestDir, "Profile \"%s\" can not be executed because the source or destination directory is not writable.") \
  TEXT(ErrorNetworkDriveAdvice, "If this drive is a network drive, please restart %s WITHOUT administrator rights.") \
  TEXT(ErrorCanNotWriteToFileListDir, "Profile \"%s\" can not be executed because the file list can not be written to the desired directory.") \
  TEXT(Error7zDLLNotOfficial, "Profile \"%s\" can not be executed because the {SevenZipLibrary} library has been modified.") \
  TEXT(Error7zDLLOutdated, "Profile \"%s\" can not be executed because the {SevenZipLibrary} library is not up to date.") \
  TEXT(Error7zDLLNotFound, "Profile \"%s\" can not be executed because the {SevenZipLibrary} file could not be found.") \
  TEXT(ErrorProfileUnknownError, "Profile \"%s\" can not be executed because of an unknown error.") \
  TEXT(AdviceProfileExcludedForThisDay, "Profile \"%s\" can not be executed because the execution was excluded for %s.") \
  TEXT(SourceLabelNotMatching, "Profile \"%s\" can not be executed because the label of the source volume (%s) does not match the label in the profile settings (%s).") \
  TEXT(DestinationLabelNotMatching, "Profile \"%s\" can not be executed because the label of the destination volume (%s) does not match the label in the profile settings (%s).") \
  TEXT(RizeroDirectoryNotSet, "Profile \"%s\" can not be executed because no directory for data to be deleted has been specified.") \
  TEXT(SourceDirNotValid, "Profile \"%s\" can not be executed because the source directory is not interpretable.") \
  TEXT(DestinationDirNotValid, "Profile \"%s\" can not be executed because the destination directory is not interpretable.") \
  TEXT(RizeroDirNotValid, "Profile \"%s\" can not be executed because the directory for data to be deleted is not interpretable.") \
  TEXT(SetSaveFileListToFileDirNotValid, "Profile \"%s\" can not be executed because the directory for the file list is not interpretable.") \
  TEXT(ErrorOccuredWhenExecutingProgramsBeforeProfile, "Profile \"%s\" can not be executed because of problems running events.")
// clang-format on

struct TBalloonHints {
  // The "%s" marks carry no number, so their order alone decides which value lands where, and a
  // reworded row has to keep both their count and their order. SourceLabelNotMatching takes the
  // profile, the label found on the volume and the label from the settings: "Daily", "DISK_A" and
  // "DISK_B" report that the source volume (DISK_A) does not match the settings (DISK_B). With the
  // last two swapped the message would still read well but say the reverse. The rows naming
  // {SevenZipLibrary} hold a second kind of mark, which filling "%s" leaves standing.
  KV_TEXT_RECORD(TBalloonHints)
};
// The rows do not share one pattern of use, so code that picks one has to know its form. Many take
// the profile's name for "%s", but ProfileNameLeadingDash takes the beginning a name may not have,
// and ErrorNetworkDriveAdvice takes what is to be restarted. AdviceProfileExcludedForThisDay takes
// the profile first and the excluded day second. Rows that end in a colon, such as
// ProfileDoesNotExist, have no mark at all and read as complete only when the name follows them.
inline std::shared_ptr<const TBalloonHints> BalloonHints() {
  // A notification often needs a caption and a message, for instance CaptionError with
  // ErrorProfileUnknownError. Reading both through one returned pointer guarantees that they come
  // from the same record; two separate calls ask the holder twice and carry no such guarantee. The
  // pointer may be kept while the message is put together, since shared ownership keeps its record
  // valid even if the holder has moved on to another one by then.
  return TTextRecordHolder<TBalloonHints>::Current();
}
