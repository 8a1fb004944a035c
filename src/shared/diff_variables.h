// The program constants every program of the suite shares: file and folder
// names, companion programs, update request words, command-line words, log
// colours and system-log texts. Each name is spelled once here, so data and
// command lines written by one program are read by the others. Folder names
// end in "/"; program names are the Linux file names (lower case, no ".exe").
// System-log texts use QString::arg placeholders (%1, %2...): fill them with
// one multi-argument arg() call so that a "%2" inside a profile name is never
// replaced.
#pragma once

#include "shared/diff_enums_types.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program languages; the ordinal is the language index everywhere and the
// member name the two-letter code matched against the system locale.
// clang-format off
#define KV_LIST_TLanguageList(X) X(DE) X(EN) X(FR) X(IT) X(RO)
KV_DECLARE_ENUM_CLASS(TLanguageList, KV_LIST_TLanguageList);
// clang-format on

struct TLanguageMeta {
  using TLanguageList = ::TLanguageList;
};

// The two-letter code of a language index ("DE" ... "RO"); empty for an index
// that is no language.
QString LanguageCode(int LanguageIndex);

namespace DiffVariables {

using L1 = QLatin1StringView;

// Product and settings folder.
inline constexpr L1 ProductTitle{"Kovra Rizero"};
inline constexpr L1 ProductWord{"Kovra"};
inline constexpr L1 SettingsFolderName{"Kovra/"};
inline constexpr L1 MainFormClassName{"TKovraMainForm"};
inline constexpr L1 OtherProductName{"Cobian Rizero"};

// Data files and the portable marker beside the program.
inline constexpr L1 SettingsFileName{"settings.dat"};
inline constexpr L1 ProfilesFileName{"profiles.dat"};
inline constexpr L1 ProfilePresetsFileName{"profile-presets.dat"};
inline constexpr L1 StatisticsFileName{"statistics.dat"};
inline constexpr L1 PortableMarkerFileName{"portable"};

// Folders inside the settings folder ("system/" lies inside "logs/").
inline constexpr L1 LogsFolderName{"logs/"};
inline constexpr L1 SystemLogsFolderName{"system/"};
inline constexpr L1 MetaFolderName{"meta/"};
inline constexpr L1 ProfileMetaFolderName{"profile-meta/"};
inline constexpr L1 PresetMetaFolderName{"preset-meta/"};

// Log files; the run log's %1 is the date stamp "yyyymmdd".
inline constexpr L1 SystemLogFileName{"system.log"};
inline constexpr L1 ExceptionsLogFileName{"exceptions.log"};
inline constexpr L1 DebugLogFileName{"debug.log"};
inline constexpr L1 RunLogFileNameFormat{"log-%1.log"};

// List files of a profile: extensions and base names.
inline constexpr L1 IncludeListExtension{".ifl"};
inline constexpr L1 ExcludeListExtension{".efl"};
inline constexpr L1 TreeDataExtension{".treedata"};
inline constexpr L1 SourceIncludeListBaseName{"0"};
inline constexpr L1 SourceExcludeListBaseName{"1"};
inline constexpr L1 DestinationIncludeListBaseName{"0-destination"};
inline constexpr L1 DestinationExcludeListBaseName{"1-destination"};
inline constexpr L1 RunBeforeListExtension{".rbp"};
inline constexpr L1 RunAfterListExtension{".rap"};
inline constexpr L1 RunBeforeListBaseName{"2"};
inline constexpr L1 RunAfterListBaseName{"3"};

// Export and import files.
inline constexpr L1 ExportSuffixSourceInclude{"-ifl-data-source"};
inline constexpr L1 ExportSuffixSourceExclude{"-efl-data-source"};
inline constexpr L1 ExportSuffixDestinationInclude{"-ifl-data-destination"};
inline constexpr L1 ExportSuffixDestinationExclude{"-efl-data-destination"};
inline constexpr L1 ExportSuffixRunBefore{"-rbp-data"};
inline constexpr L1 ExportSuffixRunAfter{"-rap-data"};
inline constexpr L1 ExportMetaMarker{"{{meta}}"};
inline constexpr L1 ProfileExportExtension{".kvp-export"};
inline constexpr L1 ImportBackupExtension{".import-backup"};
inline constexpr L1 ImportConvertedExtension{".converted"};

// Program files of the suite (in the program folder) and outside programs.
inline constexpr L1 MainProgramFileName{"kovra"};
inline constexpr L1 SendMailProgramFileName{"kovra-send-mail"};
inline constexpr L1 UpdaterProgramFileName{"kovra-updater"};
inline constexpr L1 HelpProgramFileName{"kovra-help"};
inline constexpr L1 SettingsConverterProgramFileName{"kvsettingsconverter"};
inline constexpr L1 CommandClientProgramFileName{"kvcommandclient"};
// 7-Zip's library: looked for in the program folder, else at the system path.
inline constexpr L1 SevenZipLibraryFileName{"7z.so"};
inline constexpr L1 SevenZipSystemLibraryPath{"/usr/lib/p7zip/7z.so"};

// Updates and help.
inline constexpr L1 FilesToUpdateFileName{"files_to_update.txt"};
inline constexpr L1 UpdateFilesFolderName{"~kvUpdateFiles"};
inline constexpr L1 TempFolderPrefix{"~kvTemp"};
inline constexpr L1 LoadHelpPageArgument{"#loadHelpPage="};
// Path and query behind the update host; %1 is the request type.
inline constexpr L1 UpdateRequestPathFormat{"request.php?request=external&request-type=%1"};
// Path of the change-log page behind the web host.
inline constexpr L1 ChangelogPath{"changelog"};

// Request types and request words of the update service.
inline constexpr L1 UpdateRequestNone{"none"};
inline constexpr L1 UpdateRequestContactData{"contact-data"};
inline constexpr L1 UpdateRequestIncrementDownload{"increment-download"};
inline constexpr L1 UpdateRequestCheckUpdatesOpen{"check-updates-open"};
inline constexpr L1 UpdateRequestReleaseFileContent{"release-file-content"};
inline constexpr L1 UpdateRequestReinstallNeededFileContent{"reinstall-needed-file-content"};
inline constexpr L1 UpdateRequestFileListFileExists{"filelist-file-exists"};
inline constexpr L1 UpdateRequestFileListFileContent{"filelist-file-content"};
inline constexpr L1 UpdateRequestCheckReleaseFileExists{"check-release-file-exists"};
inline constexpr L1 UpdateRequestCheckFileAvailable{"check-file-available"};
inline constexpr L1 UpdateRequestDownloadFile{"download-file"};

// Host names of the product's web site and of its update service: build
// defaults, which the settings can override.
inline constexpr L1 WebHost{"www.kovra-rizero.example"};
inline constexpr L1 UpdateHost{"update.kovra-rizero.example"};

// Token braces and the brackets of a volume-label path ("[LABEL]/rest").
inline constexpr L1 TokenOpen{"{"};
inline constexpr L1 TokenClose{"}"};
inline constexpr L1 LabelOpen{"["};
inline constexpr L1 LabelClose{"]"};

// A command-line switch is this sign followed by a word.
inline constexpr L1 SwitchPrefix{"-"};

// The second-instance hand-over: the name of the single-instance lock and
// socket (a braced upper-case GUID), the first argument a restarting program
// passes to itself, and the 32-bit identifier heading a hand-over message.
inline constexpr L1 SingleInstanceName{"{6234844C-F3CE-4DBF-8D15-CBE98765E7B0}"};
inline constexpr L1 RestartMarker{"relaunch#BDB736D78636"};
inline constexpr quint32 CopyDataIdentifier = 0xEBF7F7ABu;
// The first argument the updater starts the main program with after an
// installation.
inline constexpr L1 UpdaterOriginMarker{"origin-updater"};

// SHA-256 digests (64 lower-case hex digits) of the accepted builds of 7z.so.
QStringList Accepted7zLibraryDigests();

} // namespace DiffVariables

namespace GlobalVars {

using L1 = QLatin1StringView;

// Saved file lists and reports.
inline constexpr L1 DefaultFileListFileName{"kv-file-list.txt"};
inline constexpr L1 DefaultFileListCustomFormat{"{sourcefilename}, {destinationfilename}"};
inline constexpr L1 DefaultSaveReportPath{
    "{destinationpath}{profilename}-{dddd}-{mmmm}-{yyyy}.html"};

// Archive file extensions.
inline constexpr L1 ArchiveExtensionZip{"zip"};
inline constexpr L1 ArchiveExtension7z{"7z"};

// Run-log colours (RGB hexadecimal): advice, errors, success, block head.
inline constexpr L1 LogColorAdvice{"FF8000"};
inline constexpr L1 LogColorError{"FF0000"};
inline constexpr L1 LogColorSuccess{"008000"};
inline constexpr L1 LogBlockHeadColor1{"FAEFA1"};
inline constexpr L1 LogBlockHeadColor2{"FFDD81"};

// Suffix of the version text of the 64-bit build.
inline constexpr L1 Version64BitSuffix{"- 64bit"};

// System-log texts. %1 of the program texts is the product title.
inline constexpr L1 SysLogProgramStarting{"%1 starting"};
inline constexpr L1 SysLogProgramRestarting{"%1 restarting"};
inline constexpr L1 SysLogProgramInitialised{"%1 initialised in %2 milliseconds (%3 ticks)"};
inline constexpr L1 SysLogProgramClosed{"%1 closed"};
inline constexpr L1 SysLogSettingsLoaded{"Settings loaded in %1 milliseconds (%2 ticks)"};
inline constexpr L1 SysLogSettingsApplied{"Settings applied in %1 milliseconds (%2 ticks)"};
inline constexpr L1 SysLogProgramSettingsSaved{
    "Program settings saved in %1 milliseconds (%2 ticks)"};
inline constexpr L1 SysLogGUISettingsSaved{"GUI settings saved in %1 milliseconds (%2 ticks)"};
inline constexpr L1 SysLogProfilesLoaded{"Profiles loaded in %1 milliseconds (%2 ticks)"};
inline constexpr L1 SysLogProfilePresetsLoaded{
    "Profile presets loaded in %1 milliseconds (%2 profile(s)) (%3 ticks)"};
inline constexpr L1 SysLogProfilesSaved{"Profiles saved in %1 milliseconds (%2 ticks)"};
inline constexpr L1 SysLogProfilesUnchanged{
    "Profiles not saved: unchanged since the profile file was read or last written (%1 "
    "milliseconds, %2 ticks)"};
inline constexpr L1 SysLogProfilesMerged{
    "The profile file was changed by another program since it was read: %1 profile(s) written as "
    "this program changed them, %2 section(s) kept as the file holds them"};
inline constexpr L1 SysLogProfileAdded{"Profile \"%1\" added"};
inline constexpr L1 SysLogProfileEdited{"Profile \"%1\" edited"};
inline constexpr L1 SysLogProfileDuplicated{"Profile \"%1\" duplicated to \"%2\""};
inline constexpr L1 SysLogProfileRenamed{"Profile \"%1\" renamed to \"%2\""};
inline constexpr L1 SysLogProfileAddedFromPreset{"Profile \"%1\" added from preset"};
// A quick copy's name in the system log (its profile is named by a GUID).
inline constexpr L1 SysLogQuickCopyName{"Quick copy of %1"};
inline constexpr L1 SysLogProfileRunStarted{"Profile run \"%1\" started"};
inline constexpr L1 SysLogProfileRunFinished{"Profile run \"%1\" finished"};
inline constexpr L1 SysLogProfileStartingProfile{"Profile \"%1\" starting profile \"%2\""};
inline constexpr L1 SysLogProfileRunCancelled{"Profile run \"%1\" cancelled"};
inline constexpr L1 SysLogAllPendingProfilesCancelled{"All pending profiles cancelled"};
inline constexpr L1 SysLogCommandLineNoSuchProfile{
    "Command line: there is no profile \"%1\"; it is not run"};
inline constexpr L1 SysLogCommandLineProfileInactive{
    "Command line: the profile \"%1\" is not active; it is not run"};
inline constexpr L1 SysLogCommandLineProfileNotLoaded{
    "Command line: the profile \"%1\" is not loaded; it is not run"};
inline constexpr L1 SysLogCommandLineGroupWithoutProfiles{
    "Command line: the group \"%1\" has no active profile; nothing is run"};
inline constexpr L1 SysLogCommandLineProfileAlreadyWaiting{
    "Command line: the profile \"%1\" waits for an earlier request; it is run once for both"};
inline constexpr L1 SysLogCommandLineProfileRunning{
    "Command line: the profile \"%1\" is running; it is not run once more"};
inline constexpr L1 SysLogCommandLineProfileQueued{
    "Command line: the profile \"%1\" waits in the run queue; it is not queued once more"};
inline constexpr L1 SysLogCommandLineProfileQueuedOtherRun{
    "Command line: the profile \"%1\" is in the run queue for another run (other options); this "
    "request's run is queued behind it"};
inline constexpr L1 SysLogCommandLineProfileDropped{
    "Command line: the program ended before the profile \"%1\" ran; it is not run"};
inline constexpr L1 SysLogHandOverLeftForNextStart{
    "The handed-over command \"%1\" came while the program ended; it is kept for the next start"};
inline constexpr L1 SysLogKeptCommandTooOld{
    "The command \"%1\" that a start which stopped kept at %2 is not carried out: a kept command "
    "is carried out within %3 hours"};
inline constexpr L1 SysLogKeptCommandOtherBoot{
    "The command \"%1\" that a start which stopped kept before the system last started is not "
    "carried out"};
inline constexpr L1 SysLogKeptCommandOtherSession{
    "The command \"%1\" that a start which stopped kept in another session is not carried out"};
inline constexpr L1 SysLogKeptCommandUnknownSession{
    "The command \"%1\" that a start which stopped kept is not carried out: its file does not "
    "say in which session it was kept"};
inline constexpr L1 SysLogKeptCommandExitNotTaken{
    "The command \"%1\" that a start which stopped kept asks to close the program; this start "
    "has a window of its own, which stays open"};
inline constexpr L1 SysLogKeptCommandRestartNotTaken{
    "The command \"%1\" that a start which stopped kept asks to restart the program; this start "
    "is not the one it was given to, and goes on as it is"};
inline constexpr L1 SysLogKeptCommandTimeUntrusted{
    "The command \"%1\" that a start which stopped kept is not carried out: its file is dated %2, "
    "ahead of the clock or at its zero, which tells nothing of when it was kept"};
inline constexpr L1 SysLogKeptFileIsALink{
    "The file of kept commands \"%1\" is a symbolic link: it is not followed, and the link is "
    "removed"};
inline constexpr L1 SysLogKeptFileNotRegular{
    "The file of kept commands \"%1\" is no regular file: it is not read, and it is removed"};
inline constexpr L1 SysLogKeptFileOtherOwner{
    "The file of kept commands \"%1\" belongs to another user: it is not read, and it is removed"};
inline constexpr L1 SysLogKeptFileOpenToOthers{
    "Other users may write the file of kept commands \"%1\": it is not read, and it is removed"};
inline constexpr L1 SysLogKeptFileUnreadable{
    "The file of kept commands \"%1\" could not be read (%2): its commands are not carried out"};
inline constexpr L1 SysLogWatchThreadStarted{"Profile watch thread for profile \"%1\" started"};
inline constexpr L1 SysLogWatchThreadStopped{"Profile watch thread for profile \"%1\" stopped"};
inline constexpr L1 SysLogCopyingStarted{"Copying started. %1 files. Priority %2"};
inline constexpr L1 SysLogCopyingFinished{"Copying finished"};
inline constexpr L1 SysLogCopyingCancelled{"Copying cancelled"};
inline constexpr L1 SysLogHandOverNotListening{
    "Commands of later starts cannot be taken: the socket \"%1\" could not be opened (%2)"};
inline constexpr L1 SysLogHandOverConnectionDropped{
    "A connection of a later start was dropped: no descriptor was left to take it (%1); that "
    "start tries again"};
inline constexpr L1 SysLogCloseWaitsForAfterProgram{
    "The close waits %1 second(s) for the delay of the program \"%2\" to run after profile "
    "\"%3\""};
inline constexpr L1 SysLogAfterProgramNotStarted{
    "The program \"%1\" to run after profile \"%2\" was not started: the close did not wait for "
    "its delay"};
inline constexpr L1 SysLogHandOverTooLong{
    "A handed-over command of %1 bytes was refused: a command may hold at most %2 bytes"};
inline constexpr L1 SysLogTaskbarProgressWithoutBus{"Taskbar progress is not shown: %1"};
inline constexpr L1 SysLogUpdateCompleted{
    "An installation of an update that was cut short was completed (%1 of %2 files installed)"};
inline constexpr L1 SysLogStartDelayed{"Start delayed by %1 minute(s)"};
inline constexpr L1 SysLogPossibleCrash{"Possible crash detected (not closed correctly last time)"};
inline constexpr L1 SysLogObsoleteArchiveFile{
    "Obsolete archive file \"%1\" has been moved to the recycle bin. This occurs after the PC or "
    "the program has been shut down incorrect"};
inline constexpr L1 SysLogObsoleteTempFile{
    "Obsolete temporary file \"%1\" has been moved to the recycle bin. This occurs after the PC "
    "or the program has been shut down incorrect"};
inline constexpr L1 SysLogObsoleteTempDirectory{
    "Obsolete temporary directory \"%1\" has been moved to the recycle bin. This occurs after the "
    "PC or the program has been shut down incorrect"};

} // namespace GlobalVars

// The program's version texts, filled once from the version block by the
// version text routine and read everywhere.
struct TAppVersionInfo {
  QString sYear;
  QString sMonth;
  QString sVersion;
  QString sVersionClean;
  QString sCopyFromTo;
  QString sBuild;
  QString sCaptionStorage;
};

// The one instance of the process.
TAppVersionInfo &AppVersionInfo();
