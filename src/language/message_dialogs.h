// The texts of the program's message dialogue: button captions, dialogue
// titles and the confirmations, warnings and questions the windows show, the
// program's words for true and false, and the licence notice of the about
// window.
#pragma once

#include "language/text_record.h"

#include <QStringList>

// clang-format off
#define KV_TEXTS_TMessageDialogsButtons(TEXT, BUILT, LIST, ITEM) \
  TEXT(Yes, "Yes") \
  TEXT(No, "No") \
  TEXT(YesToAll, "Yes for all") \
  TEXT(NoToAll, "No for all") \
  TEXT(Cancel, "Cancel") \
  TEXT(MinimiseToTray, "Minimise to system tray") \
  TEXT(OK, "OK") \
  TEXT(Abort, "Abort") \
  TEXT(Retry, "Retry") \
  TEXT(Ignore, "Ignore") \
  TEXT(All, "All") \
  TEXT(Help, "Help")

#define KV_TEXTS_TMessageDialogs(TEXT, BUILT, LIST, ITEM) \
  TEXT(ConfirmDeleteProfile, "Do you really want to move the following profiles to the recycle bin?") \
  TEXT(ConfirmDeleteProfileForGood, "Do you really want to delete the following profiles for good? They cannot be restored.") \
  TEXT(And1MoreProfile, "and 1 more profile.") \
  TEXT(AndNMoreProfiles, "and %d more profiles.") \
  TEXT(DeleteProfileConsequence, "If you delete this profile, it will be deleted permanently!") \
  TEXT(ConfirmDeleteProfileGroup, "Do you really want to delete the following profile group?") \
  TEXT(DeleteGroupConsequence, "All profiles that belong to this group will\r\nbe re-assigned to the predefined group.") \
  TEXT(CloseProgram, "If you exit {ProductTitle} the automatic execution of profiles will be stopped!\r\n\r\nDo you really want to exit {ProductTitle}?") \
  TEXT(ResetStatistics, "Are you sure you want to reset all statistics?") \
  TEXT(ErrorWhileSavingProfile, "An error occurred while saving the following profile:") \
  TEXT(LineBreakCannotBeSaved, "The profile was not saved: a profile's name and folders cannot hold a line break. Please remove it (shown as ↵) from:") \
  TEXT(AllProfilesRestored, "All profiles have been recovered!") \
  TEXT(DeleteOldLogFiles, "Do you really want to delete old log files?") \
  TEXT(DeleteLogFile, "Do you really want to delete this log file?") \
  TEXT(ProfileDoesNotExist, "The profile you want to execute does not exist:") \
  TEXT(DeleteShortcut, "Do you want to delete the shortcuts for this profile?") \
  TEXT(ConfirmCloseDialog, "Do you really want to close this window?\r\n\r\nWarning: all unsaved changes will be lost!") \
  TEXT(SourcePathisDestPath, "The destination directory is identical to the source directory.\r\n\r\nPlease select a different destination directory!") \
  TEXT(PleaseSelectDirectory, "Please select a directory") \
  TEXT(ProgramNotClosedCorrectly, "{ProductTitle} was not closed properly the last time!\r\n\r\nPlease close {ProductTitle} always properly to avoid a potential data loss.") \
  TEXT(SilentModeInfo, "If you activate the Silent Mode, the following temporary changes\r\nwill be applied without changing the program settings:\r\n\r\n   - Program notes in the system tray will disappear\r\n   - The profile preview will not be displayed again\r\n   - The profile processing progress is not visualised\r\n\r\nTurn off silent mode to undo all changes.\r\nDo you want to activate the silent mode now?\r\nAfter activating this mode {ProductTitle} will be minimised.") \
  TEXT(RestartProgram, "Do you really want to restart {ProductTitle}?") \
  TEXT(ConfirmProfileRunExecution, "Do you really want to run the following profile?") \
  TEXT(ConfirmProfileRunExecutionMultiple, "Do you really want to run the following profiles?") \
  TEXT(SwitchToSilentMode, "Activate Silent Mode") \
  TEXT(DontShowThisMessageAgain, "Do not show this message again") \
  TEXT(ErrorCode, "Error code") \
  TEXT(UpdaterNotFound, "A required file to perform updates could not be found.\r\n\r\nRe-installing or updating the application solves this problem.") \
  TEXT(ReinstallNeeded, "There have been some fundamental changes that require reinstalling the program.\r\n\r\nPlease download the updated program version from {WebAddress}.") \
  TEXT(ClearField, "Clear input box") \
  TEXT(ShowHidePassword, "Show/hide password") \
  TEXT(EMailSent, "Thank you for your message.\r\nYour message has been submitted successfully and will be processed as quickly as possible!") \
  TEXT(EMailNotSent, "Your message could not be delivered.\r\nPlease try again later.") \
  TEXT(ClickToClose, "(click to close)") \
  TEXT(NewProfileGroup, "New profile group") \
  TEXT(TypeInNewFileExtension, "Please type in a file extension (without point). Example: zip") \
  TEXT(StopUpdater, "Please close the {ProductTitle} Updater ({UpdaterFileName}) and try again!") \
  TEXT(StopCMDServer, "Please close the {ProductTitle} Server-Client and try again!") \
  TEXT(StopCMDClient, "Please close the {ProductTitle} Client ({CommandClientFileName}) and try again!") \
  TEXT(CaptionWarning, "Warning") \
  TEXT(CaptionError, "Error") \
  TEXT(CaptionInformation, "Information") \
  TEXT(CaptionConfirmation, "Confirmation") \
  TEXT(ManyFilesForIndexing, "Warning!\r\n\r\nMore than %s files were found, which must be listed.\r\nThis possibly may take several minutes to complete.\r\n\r\nDo you want to display the graphical interface of the\r\nfile list (profile preview) anyway?") \
  TEXT(ClientNewerThanUpdate, "Warning!\r\n\r\nYour version of {ProductTitle} is newer than the experimental version you want to download.\r\nDo you want to download the update anyway?") \
  TEXT(SingleCoreWarning, "Warning!\r\n\r\nYour computer uses a single-core processor.\r\nIf the priority is set too high, it may be that your computer may stop responding.\r\nTherefore, please ensure to not set the priority too high.") \
  TEXT(ChangingLanguageAfterProfileFinished, "Warning!\r\n\r\nThere is currently a profile running.\r\nThe language will be changed after this profile run has been completed.") \
  TEXT(LogExport, "Log export") \
  TEXT(TextFilesFilter, "All files|*.*|Text files|*.txt") \
  TEXT(HTMLFilesFilter, "All files|*.*|HTML files|*.html; *.htm") \
  TEXT(DialogAutoCloseInXSeconds, "Dialogue closes in %d seconds") \
  TEXT(AllProfilesFinished, "All profiles have been executed! The following statistics were recorded") \
  TEXT(ProfilesNotLoaded, "Only the first %d of the %d stored profiles could be loaded. The following profiles were not loaded; they stay unchanged in the profile file:") \
  TEXT(ProfilesFileChangedWhileRead, "The profile file changed again and again while it was read and may not have been read whole. The profiles shown may not be all it holds. The file itself keeps every profile: only the profiles you change are written back to it.") \
  TEXT(ProfilesFileVersionsKept, "While {ProductTitle} ran, another program changed profiles in the profile file that {ProductTitle} changed too. The profile file holds them as {ProductTitle} left them; the file as the other program had left it was kept as:")

#define KV_TEXTS_TAboutTexts(TEXT, BUILT, LIST, ITEM) \
  TEXT(LicenceText, "This program is free software: you may use, copy and share it<br>under the terms of its licence.<br>It comes without any warranty.")
// clang-format on

// Yes and No are also the program's display words for true and false, so a
// Boolean shown in a list and the dialogue's buttons always read alike.
struct TMessageDialogsButtons {
  KV_TEXT_RECORD(TMessageDialogsButtons)
};
inline std::shared_ptr<const TMessageDialogsButtons> MessageDialogsButtons() {
  return TTextRecordHolder<TMessageDialogsButtons>::Current();
}

// The texts that name the product's web address or a program file
// ({WebAddress}, {UpdaterFileName}, {CommandClientFileName} in the
// translations) get them when the record is built: not every language names
// the file (German names no command client, Italian names the updater where
// the others do not).
struct TMessageDialogs {
  KV_TEXT_RECORD(TMessageDialogs)
};
inline std::shared_ptr<const TMessageDialogs> MessageDialogs() {
  return TTextRecordHolder<TMessageDialogs>::Current();
}

struct TAboutTexts {
  KV_TEXT_RECORD(TAboutTexts)
};
inline std::shared_ptr<const TAboutTexts> AboutTexts() {
  return TTextRecordHolder<TAboutTexts>::Current();
}

// The confirmation before profiles are deleted: the question (moving them to
// the recycle bin, or deleting them for good), a blank line, at most five of
// the names one per line, and for more names a blank line and the count of
// the names left out.
QString DeleteProfilesConfirmationText(const QStringList &ProfileNames, bool ForGood = false);
// The notice that a profile file holds more profiles than the program loads:
// how many were loaded of how many, a blank line, at most ten of the names
// not loaded one per line, and for more names a blank line and the count of
// the names left out.
QString ProfilesNotLoadedText(int Loaded, int Stored, const QStringList &NotLoaded);
// The notice that saves kept other versions of the profile file beside it:
// what happened, a blank line, and each kept file one per line.
QString ProfilesFileVersionsKeptText(const QStringList &KeptFiles);
// The licence notice of the about window ("<br>" between lines).
QString AboutLicenceText();
// The product's web address as the texts name it (ends in "/").
QString ProductWebAddress();
