// The program options in memory: thirteen records, one global of each, filled
// once by the settings load and read by every subsystem. Each field has its
// own loader (one key of "settings.dat" with its default) and, where a range
// applies, a setter that the loader and the options dialogue both go through,
// so a value out of range is corrected the same way wherever it comes from.
// Worker threads read single fields; strings and arrays are handed to them as
// copies made on the main thread.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TMemIniFile;

// clang-format off
#define KV_LIST_TSortDirection(X) X(sdAscending) X(sdDescending)
KV_DECLARE_ENUM(TSortDirection, KV_LIST_TSortDirection);
// clang-format on

// ---------------------------------------------------------------------------
// Reading and writing one key by its vocabulary names.

QString ReadSettingString(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                          const QString &Default);
int ReadSettingInteger(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                       int Default);
bool ReadSettingBool(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                     bool Default);
TDateTime ReadSettingDate(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key);
// The "|"-separated entries; empty entries are dropped.
QStringList ReadSettingStringList(const TMemIniFile &IniF, TIniSections Section,
                                  TIniProgramSettings Key);
// The "|"-separated integers; entries that are no integer are skipped.
QList<int> ReadSettingIntegerList(const TMemIniFile &IniF, TIniSections Section,
                                  TIniProgramSettings Key);
void WriteSettingStringList(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                            const QStringList &Values);
void WriteSettingIntegerList(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                             const QList<int> &Values);

// An enumerated key: the member name, Default when the text is no member.
template <typename T>
T ReadSettingEnum(const TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                  T Default) {
  return NameToEnum<T>(ReadSettingString(IniF, Section, Key, EnumToName(Default)), Default);
}

void WriteSettingString(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                        const QString &Value);
template <typename T>
void WriteSettingEnum(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key, T Value) {
  WriteSettingString(IniF, Section, Key, EnumToName(Value));
}

// ---------------------------------------------------------------------------
// The records.

struct TGeneralOptions {
  TLanguageList FLanguage = TLanguageList::DE;
  int FLogsSaveTime = 0;
  TEventLogging FLogType = elLogOnlyErrorsAndSummary;
  QStringList FDrivesToIgnore;
  bool FIgnoreNewDrives = false;

  void LoadLanguage(const TMemIniFile &IniF);
  void LoadLogsSaveTime(const TMemIniFile &IniF);
  void LoadLogType(const TMemIniFile &IniF);
  void LoadDrivesToIgnore(const TMemIniFile &IniF);
  void LoadShowNewDrivesNotification(const TMemIniFile &IniF);

  // The low byte of a stored value: 0 DE, 2 FR, 3 IT, 4 RO, 1 and 5 EN, any
  // other the language of the user's locale (EN when it has none of ours).
  void SetLanguage(int Value);
  void SetLogsSaveTime(int Value);
  void SetLogType(int Value);
  void SetDrivesToIgnore(const QStringList &Value);
  void DrivesToIgnoreAddItem(const QString &Value);
  void DrivesToIgnoreDeleteItem(int Index);
};

struct TUpdateOptions {
  bool FAutoUpdaterEnabled = false;
  int FAutoUpdaterCheckInterval = 0;
  TDateTime FAutoUpdaterNextCheck = 0;
  bool FConfirmUpdateInstallation = false;
  bool FSilentUpdateEnabled = false;
  QString FAppArchitecture;
  int FAppArchitectureIndex = 0;
  TDateTime FUpdateLastCheck = 0;
  TDateTime FUpdateLastInstallation = 0;
  QString FUpdateFilePath;
  TUpdateChannels FAppUpdateChannel = ucStable;
  // The update service's address ("updateurl" of "update", read only).
  QString FUpdateUrl;

  void LoadAutoUpdaterEnabled(const TMemIniFile &IniF);
  void LoadAutoUpdaterCheckInterval(const TMemIniFile &IniF);
  void LoadAutoUpdaterNextCheck(const TMemIniFile &IniF);
  void LoadConfirmUpdateInstallation(const TMemIniFile &IniF);
  void LoadSilentUpdateEnabled(const TMemIniFile &IniF);
  void LoadAppArchitecture(const TMemIniFile &IniF);
  void LoadAppUpdateChannel(const TMemIniFile &IniF);
  void LoadUpdateLastCheck(const TMemIniFile &IniF);
  void LoadUpdateLastInstallation(const TMemIniFile &IniF);
  void LoadUpdateFilePath(const TMemIniFile &IniF);
  void LoadUpdateUrl(const TMemIniFile &IniF);

  void SetAutoUpdaterCheckInterval(int Value);
  // A time before now becomes now.
  void SetAutoUpdaterNextCheck(TDateTime Value);
};

// The default address of the update service (https on the build's host).
QString DefaultUpdateUrl();
// An address the update client may use: https, or http to a loopback host.
bool IsAcceptableUpdateUrl(const QString &Url);

// One Integer per profile-list column, in column order.
struct TProfileListColumns {
  int Favourite = 0;
  int ProfileName = 0;
  int LastRun = 0;
  int NextRun = 0;
  int Mode = 0;
  int Source = 0;
  int Dest = 0;
  int Group = 0;
};

struct TMessageDialogVisibilityStates {
  bool SilentmodeDlg = false;
  bool RestartDlg = false;
  bool ProfileSettingsDlg = false;
  bool TooManyFilesDlg = false;
  bool CrashedDlg = false;
  bool OptionsDlg = false;
};

struct TGUIOptions {
  TToolBarPosition FToolBarPosition = tbpTop;
  bool FShowProfileGroups = false;
  int FProfileGroupIndex = 0;
  // Group name to subtitle.
  QMap<QString, QString> FProfileGroupData;
  QStringList FProfileGroups;
  TProfileGroupPosition FProfileGroupPosition = pgpTop;
  TCurrentView FProfileListViewType = lvListWithDetails;
  bool FShowStatusBar = false;
  bool FShowProfileSearch = false;
  // Bit set of TSearchOptions (bit 0 soCaseSensitive, bit 1 soFuzzySearch).
  quint8 FSearchOptions = 0;
  bool FShowProfileDetails = false;
  QList<int> FProfilesSected;
  int FDetailsDialogueWidth = 0;
  bool FShowConsole = false;
  TProfileListColumns ProfileListColumnWidths;
  TProfileListColumns ProfileListColumnPositions;
  qint16 ProfileListSortedColumn = 0;
  TSortDirection ProfileListSortedColumnDirection = sdAscending;
  TMessageDialogVisibilityStates MessageDialogVisibilityStates;

  void LoadProfileListColumnWidths(const TMemIniFile &IniF);
  void LoadProfileListPositions(const TMemIniFile &IniF);
  void LoadProfileListSortedColumn(const TMemIniFile &IniF);
  void LoadProfileListSortedColumnDirection(const TMemIniFile &IniF);
  void LoadToolBarPosition(const TMemIniFile &IniF);
  void LoadShowProfileGroups(const TMemIniFile &IniF);
  void LoadProfileGroupIndex(const TMemIniFile &IniF);
  void LoadProfileGroups(const TMemIniFile &IniF);
  void LoadProfileGroupPosition(const TMemIniFile &IniF);
  void LoadProfileGroupSubs(const TMemIniFile &IniF);
  void LoadProfileViewType(const TMemIniFile &IniF);
  void LoadShowStatusBar(const TMemIniFile &IniF);
  void LoadShowProfileSearch(const TMemIniFile &IniF);
  void LoadSearchOptions(const TMemIniFile &IniF);
  void LoadShowProfileDetails(const TMemIniFile &IniF);
  void LoadShowConsole(const TMemIniFile &IniF);
  void LoadProfilesSelected(const TMemIniFile &IniF);
  void LoadMessageDialogVisibilityStates(const TMemIniFile &IniF);
  void LoadDetailsDialogueWidth(const TMemIniFile &IniF);

  void ProfilesSelectedCleanList();
  void ProfilesSelectedAdd(int Index);
  void ProfileGroupAddItem(const QString &Value);
  // Renames the first entry equal to OldValue; nothing when there is none.
  void ProfileGroupRenameItem(const QString &OldValue, const QString &NewValue);
  // Exchanges two entries when both indexes lie within the list.
  void ProfileGroupSwap(int Index1, int Index2);
  void ProfileGroupDeleteItem(int Index);
  // A name "settings.dat" can hold and give back unchanged: not empty, no
  // "|" (it splits the "profilegroups" list), no "=" (it breaks the name's
  // key in "profilegroupsubs", as does a ";" in front, which makes the line
  // a comment, or a "[" in front, which makes it a section head when the
  // subtitle ends in "]"), no line break or other control character and no
  // blank at either end (the store trims them). The group editor refuses
  // every other name.
  static bool IsValidProfileGroupName(const QString &Name);
  // Stores a TCurrentView ordinal, else lvDetails; true when it was valid.
  bool SetProfileListViewType(int Value);
  void SetDetailsDialogueWidth(int Value);
};

struct TDifferentOptions {
  int FProfileItemHeight = 0;
  bool FCorrectShutdown = false;
  QString FCompressTempFile;
  QString FCompressTempDirectory;
  QString FCompressLastFileName;
  // Further accepted SHA-256 digests of 7z.so (lower-case hex), from the
  // settings; the built-in list always applies too.
  QStringList FExtra7zLibraryDigests;

  void LoadProfileItemHeight(const TMemIniFile &IniF);
  // Reads the clean-shutdown flag and deletes the key from IniF.
  void LoadCorrectShutdown(TMemIniFile &IniF);
  void LoadExtra7zLibraryDigests(const TMemIniFile &IniF);
  // The archive a run was writing when the program last ended without its
  // close (the close writes the key empty): the I/O cleaner removes its
  // temporary file at the next start.
  void LoadCompressLastFileName(const TMemIniFile &IniF);
  // Hands the scrambler key of the settings to the scrambler (absent: the
  // built-in key).
  void LoadScramblerKey(const TMemIniFile &IniF);
};

// The built-in digests of 7z.so followed by those of the settings.
QStringList Accepted7zLibraryDigestsWithSettings();

struct TEmailNotificationOptions {
  bool FNotificationsEnabled = false;
  bool FNotificationOnlySendOnError = false;
  QString FNotificationEmail;
  QString FNotificationSMTPServer;
  QString FNotificationPort;
  QString FNotificationUserName;
  QString FNotificationPassword;
  QString FNotificationSenderEMail;
  QString FNotificationSenderName;
  // Ordinals of the mail sender's authentication and encryption lists; -1
  // (missing) selects nothing.
  int FNotificationAuthenticationType = -1;
  int FNotificationSSLType = -1;
  QString FEmailReportProfileList;
  QString FEmailReportFilePath;
  int FEmailReportCopyCount = 0;
  int FEmailReportCopyErrors = 0;

  // The seven string settings are kept scrambled, exactly as stored.
  void LoadEmailNotificationsEnabled(const TMemIniFile &IniF);
  void LoadNotificationOnlySendOnError(const TMemIniFile &IniF);
  void LoadNotificationEmail(const TMemIniFile &IniF);
  void LoadNotificationSMTPServer(const TMemIniFile &IniF);
  void LoadNotificationPort(const TMemIniFile &IniF);
  void LoadNotificationUserName(const TMemIniFile &IniF);
  void LoadNotificationPassword(const TMemIniFile &IniF);
  void LoadNotificationSenderEmail(const TMemIniFile &IniF);
  void LoadNotificationSenderName(const TMemIniFile &IniF);
  void LoadNotificationAuthenticationType(const TMemIniFile &IniF);
  void LoadNotificationSSLType(const TMemIniFile &IniF);
  void LoadEmailReportProfileList(const TMemIniFile &IniF);
  void LoadEmailReportFilePath(const TMemIniFile &IniF);
  void LoadEmailReportCopyCount(const TMemIniFile &IniF);
  void LoadEmailReportCopyErrors(const TMemIniFile &IniF);
  // Writes the eleven notification keys (never the report keys) in the
  // order of the section's key table.
  void WriteNotificationSettings(TMemIniFile &IniF) const;
  // The four report keys: their load, their write, and whether two records
  // describe the same report.
  void LoadReportKeys(const TMemIniFile &IniF);
  void WriteReportKeys(TMemIniFile &IniF) const;
  bool SameReport(const TEmailNotificationOptions &Other) const;
};

struct TProgramOptions {
  bool FStartWithWindows = false;
  bool FStartMinimised = false;
  bool FStartInSilentMode = false;
  int FDelayProgramStart = 0;
  int FWaitAfterStart = 0;
  int FWaitAfterStartCopy = 0;
  bool FHideSysIcon = false;
  bool FHideTrayStatusOverlayIcon = false;
  bool FHideTaskbarOverlayIcon = false;
  bool FMinimizeToTrayOnClose = false;
  bool FConfirmExit = false;
  bool FShowSplashScreen = false;
  bool FMsgBoxShowCountdown = false;
  int FMsgBoxCountdown = 0;
  bool FEnableLowMemoryWarning = false;
  bool FRunProgramAsAdmin = false;
  bool FUseIOCleaner = false;

  void LoadStartWithWindows(const TMemIniFile &IniF);
  void LoadStartMinimised(const TMemIniFile &IniF);
  void LoadStartInSilentMode(const TMemIniFile &IniF);
  void LoadDelayProgramStart(const TMemIniFile &IniF);
  void LoadWaitAfterStart(const TMemIniFile &IniF);
  void LoadHideSysIcon(const TMemIniFile &IniF);
  void LoadHideTrayStatusOverlayIcon(const TMemIniFile &IniF);
  void LoadHideTaskbarOverlayIcon(const TMemIniFile &IniF);
  void LoadMinimizeToTrayOnClose(const TMemIniFile &IniF);
  void LoadConfirmExit(const TMemIniFile &IniF);
  void LoadShowSplashScreen(const TMemIniFile &IniF);
  void LoadMsgBoxShowCountdown(const TMemIniFile &IniF);
  void LoadMsgBoxCountdown(const TMemIniFile &IniF);
  void LoadEnableLowMemoryWarning(const TMemIniFile &IniF);
  void LoadRunProgramAsAdmin(const TMemIniFile &IniF);
  void LoadUseIOCleaner(const TMemIniFile &IniF);

  void SetDelayProgramStart(int Value);
  // Also sets the working copy the profile watches read.
  void SetWaitAfterStart(int Value);
  void SetConfirmExit(bool Value);
  void SetMsgBoxCountdown(int Value);
};

struct TProfileListOptions {
  bool FShowToggleProfileSwitch = false;
  bool FFavouritesEnabled = false;
  bool FFavouritesShowTab = false;
  bool FRecycleBinEnabled = false;
  bool FShowStatusIconsInGroupHeaders = false;
  bool FShowGroupSubtitles = false;
  int FProfileGroupWidth = 0;
  int FProfileGroupHeight = 0;
  int FProfileGroupSpaceBetweenTabs = 0;

  void LoadShowToggleProfileSwitch(const TMemIniFile &IniF);
  void LoadFavouritesEnabled(const TMemIniFile &IniF);
  void LoadFavouritesShowTab(const TMemIniFile &IniF);
  void LoadShowStatusIconsInGroupHeaders(const TMemIniFile &IniF);
  void LoadShowGroupSubtitles(const TMemIniFile &IniF);
  void LoadRecycleBinEnabled(const TMemIniFile &IniF);
  void LoadProfileGroupWidth(const TMemIniFile &IniF);
  void LoadProfileGroupHeight(const TMemIniFile &IniF);
  void LoadProfileGroupSpaceBetweenTabs(const TMemIniFile &IniF);
};

struct TThemeOptions {
  TImageListType FIconSet = tiltNone;
  bool FDarkTheme = false;

  void LoadIconSet(const TMemIniFile &IniF);
  void LoadDarkTheme(const TMemIniFile &IniF);
  // A member other than tiltNone is stored, anything else gives tiltColor.
  void SetIconSet(int Value);
};

struct TPerformanceOptions {
  bool FUseMultithreading = false;
  int FMaxThreadNumber = 0;
  int FMinCopyVolume = 0;

  // Reads the key only with two or more processors, else false.
  void LoadUseMultithreading(const TMemIniFile &IniF);
  void LoadMaxThreadNumber(const TMemIniFile &IniF);
  void LoadMinCopyVolume(const TMemIniFile &IniF);

  void SetMaxThreadNumber(int Value);
  void SetMinCopyVolume(int Value);
};

struct TFileProcessingOptions {
  bool FMoveFilesToBin = false;
  bool FShowBalloonHints = false;
  TTempDirType FTempDir = tdtWinTemp;
  bool FShowProgress = false;
  TProcessTypes FProgressType = ptNoProgress;
  bool FDetailsDialogueExpanded = false;

  void LoadMoveFilesToBin(const TMemIniFile &IniF);
  void LoadShowBalloonHints(const TMemIniFile &IniF);
  void LoadTempDir(const TMemIniFile &IniF);
  void LoadShowProgress(const TMemIniFile &IniF);
  void LoadProgressType(const TMemIniFile &IniF);
  void LoadDetailsDialogueExpanded(const TMemIniFile &IniF);

  void SetTempDir(int Value);
  void SetProgressType(int Value);
  bool GetShowProgress() const { return FShowProgress; }
  TProcessTypes GetProgressType() const { return FProgressType; }
};

struct TDateTimeOptions {
  TFormatSettingsDefaults FFormatSettingsDefault = dtfISO;

  void LoadFormatSettingsDefault(const TMemIniFile &IniF);
  void SetFormatSettingsDefault(int Value);
};

struct TTimeShiftOptions {
  TTimeZoneCorrectionComparisonModes FTimeZoneCorrectionComparisonMode = tzcmBigger;
  int FTimeZoneCorrectionSeconds = 0;

  void LoadTimeZoneCorrectionComparisonMode(const TMemIniFile &IniF);
  void LoadTimeZoneCorrectionSeconds(const TMemIniFile &IniF);
};

struct TLogViewOptions {
  bool FLogShowOnlyInformations = false;
  bool FLogShowOnlyErrors = false;
  bool FLogShowOnlyAdvices = false;

  void LoadLogShowOnlyInformations(const TMemIniFile &IniF);
  void LoadLogShowOnlyErrors(const TMemIniFile &IniF);
  void LoadLogShowOnlyAdvices(const TMemIniFile &IniF);
};

// ---------------------------------------------------------------------------
// The globals, one of each record, zeroed at program start.

extern TGeneralOptions GeneralOptions;
extern TUpdateOptions UpdateOptions;
extern TGUIOptions GUIOptions;
extern TDifferentOptions DifferentOptions;
extern TEmailNotificationOptions EmailNotificationOptions;
extern TProgramOptions ProgramOptions;
extern TProfileListOptions ProfileListOptions;
extern TThemeOptions ThemeOptions;
extern TPerformanceOptions PerformanceOptions;
extern TFileProcessingOptions FileProcessingOptions;
extern TDateTimeOptions DateTimeOptions;
extern TTimeShiftOptions TimeShiftOptions;
extern TLogViewOptions LogViewOptions;

// Sets every record back to its zeroed start state.
void ResetAllOptions();
