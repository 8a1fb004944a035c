// The program options in memory: thirteen records gathered in one set, one
// global set read by every subsystem through a name per record. Which key of
// "settings.dat" fills a field, with its default, is declared once in the
// settings key table (settings_keys.h); where a range applies, the record has
// a setter that the load and the options dialogue both go through, so a value
// out of range is corrected the same way wherever it comes from. The records
// hold no defaults of their own: a set starts zeroed, and the defaults a user
// gets are the table's (DefaultOptionRecords). Worker threads read single
// fields; strings and arrays are handed to them as copies made on the main
// thread.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"
#include "store/profile_list_column_ids.h"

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
// Reading and writing one key by its vocabulary names (the window placements,
// which keep their own keys).

void WriteSettingString(TMemIniFile &IniF, TIniSections Section, TIniProgramSettings Key,
                        const QString &Value);

// ---------------------------------------------------------------------------
// The records.

struct TGeneralOptions {
  TLanguageList FLanguage{};
  int FLogsSaveTime{};
  TEventLogging FLogType{};
  QStringList FDrivesToIgnore;
  bool FIgnoreNewDrives{};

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
  bool FAutoUpdaterEnabled{};
  int FAutoUpdaterCheckInterval{};
  TDateTime FAutoUpdaterNextCheck{};
  bool FConfirmUpdateInstallation{};
  bool FSilentUpdateEnabled{};
  QString FAppArchitecture;
  int FAppArchitectureIndex{};
  TDateTime FUpdateLastCheck{};
  TDateTime FUpdateLastInstallation{};
  QString FUpdateFilePath;
  TUpdateChannels FAppUpdateChannel{};
  // The update service's address ("updateurl" of "update", read only).
  QString FUpdateUrl;

  void SetAutoUpdaterCheckInterval(int Value);
  // A time before now becomes now.
  void SetAutoUpdaterNextCheck(TDateTime Value);
};

// The default address of the update service (https on the build's host).
QString DefaultUpdateUrl();
// An address the update client may use: https, or http to a loopback host.
bool IsAcceptableUpdateUrl(const QString &Url);

struct TMessageDialogVisibilityStates {
  bool SilentmodeDlg{};
  bool RestartDlg{};
  bool ProfileSettingsDlg{};
  bool TooManyFilesDlg{};
  bool CrashedDlg{};
  bool OptionsDlg{};
};

struct TGUIOptions {
  TToolBarPosition FToolBarPosition{};
  bool FShowProfileGroups{};
  int FProfileGroupIndex{};
  // Group name to subtitle.
  QMap<QString, QString> FProfileGroupData;
  QStringList FProfileGroups;
  TProfileGroupPosition FProfileGroupPosition{};
  TCurrentView FProfileListViewType{};
  bool FShowStatusBar{};
  bool FShowProfileSearch{};
  // Bit set of TSearchOptions (bit 0 soCaseSensitive, bit 1 soFuzzySearch).
  quint8 FSearchOptions{};
  bool FShowProfileDetails{};
  QList<int> FProfilesSected;
  int FDetailsDialogueWidth{};
  bool FShowConsole{};
  TProfileListColumns ProfileListColumnWidths;
  TProfileListColumns ProfileListColumnPositions;
  qint16 ProfileListSortedColumn{};
  TSortDirection ProfileListSortedColumnDirection{};
  TMessageDialogVisibilityStates MessageDialogVisibilityStates;

  void ProfilesSelectedCleanList();
  void ProfilesSelectedAdd(int Index);
  void ProfileGroupAddItem(const QString &Value);
  // Renames the first entry equal to OldValue; nothing when there is none.
  void ProfileGroupRenameItem(const QString &OldValue, const QString &NewValue);
  void ProfileGroupDeleteItem(int Index);
  // A name "settings.dat" can hold and give back unchanged: not empty, no
  // "|" (it splits the "profilegroups" list), no "=" (it breaks the name's
  // key in "profilegroupsubs", as does a ";" in front, which makes the line
  // a comment, or a "[" in front, which makes it a section head when the
  // subtitle ends in "]"), no line break or other control character and no
  // blank at either end (the store trims them). The group editor refuses
  // every other name.
  static bool IsValidProfileGroupName(const QString &Name);
  // A name from outside (an import) made valid: "|" and "=" become "-",
  // control characters and line breaks blanks, leading ";" and "[" and the
  // blanks at both ends are removed. May answer "" (nothing usable left).
  static QString CleanProfileGroupName(const QString &Name);
  // A subtitle "settings.dat" can hold as a value: control characters and
  // line breaks become blanks, the ends are trimmed.
  static QString CleanProfileGroupSubTitle(const QString &SubTitle);
  // The longest group name.
  static constexpr int MaxProfileGroupNameLength = 100;
  // A group name as the program keeps it: a longer one is cut to its first
  // MaxProfileGroupNameLength characters and trimmed; a shorter one stays.
  // The group list and every profile's group pass through it when they are
  // read, so a profile of a cut group still names the group it belongs to.
  static QString CutProfileGroupName(const QString &Name);
  // Stores a TCurrentView ordinal, else lvDetails; true when it was valid.
  bool SetProfileListViewType(int Value);
  void SetDetailsDialogueWidth(int Value);
};

struct TDifferentOptions {
  int FProfileItemHeight{};
  bool FCorrectShutdown{};
  QString FCompressTempFile;
  QString FCompressTempDirectory;
  QString FCompressLastFileName;
  // Further accepted SHA-256 digests of 7z.so (lower-case hex), from the
  // settings; the built-in list always applies too.
  QStringList FExtra7zLibraryDigests;
};

// The built-in digests of 7z.so followed by those of the settings.
QStringList Accepted7zLibraryDigestsWithSettings();

struct TEmailNotificationOptions {
  bool FNotificationsEnabled{};
  bool FNotificationOnlySendOnError{};
  QString FNotificationEmail;
  QString FNotificationSMTPServer;
  QString FNotificationPort;
  QString FNotificationUserName;
  QString FNotificationPassword;
  QString FNotificationSenderEMail;
  QString FNotificationSenderName;
  // Ordinals of the mail sender's authentication and encryption lists; the
  // table's -1 (missing) selects nothing.
  int FNotificationAuthenticationType{};
  int FNotificationSSLType{};
  QString FEmailReportProfileList;
  QString FEmailReportFilePath;
  int FEmailReportCopyCount{};
  int FEmailReportCopyErrors{};
};

struct TProgramOptions {
  bool FStartWithWindows{};
  bool FStartMinimised{};
  bool FStartInSilentMode{};
  int FDelayProgramStart{};
  int FWaitAfterStart{};
  int FWaitAfterStartCopy{};
  bool FHideSysIcon{};
  bool FHideTrayStatusOverlayIcon{};
  bool FHideTaskbarOverlayIcon{};
  bool FMinimizeToTrayOnClose{};
  bool FConfirmExit{};
  bool FShowSplashScreen{};
  bool FMsgBoxShowCountdown{};
  int FMsgBoxCountdown{};
  bool FEnableLowMemoryWarning{};
  bool FRunProgramAsAdmin{};
  bool FUseIOCleaner{};

  void SetDelayProgramStart(int Value);
  // Also sets the working copy the profile watches read.
  void SetWaitAfterStart(int Value);
  void SetConfirmExit(bool Value);
  void SetMsgBoxCountdown(int Value);
};

struct TProfileListOptions {
  bool FShowToggleProfileSwitch{};
  bool FFavouritesEnabled{};
  bool FFavouritesShowTab{};
  bool FRecycleBinEnabled{};
  bool FShowStatusIconsInGroupHeaders{};
  bool FShowGroupSubtitles{};
  int FProfileGroupWidth{};
  int FProfileGroupHeight{};
  int FProfileGroupSpaceBetweenTabs{};
};

struct TThemeOptions {
  TImageListType FIconSet{};
  bool FDarkTheme{};

  // A member other than tiltNone is stored, anything else gives tiltColor.
  void SetIconSet(int Value);
};

struct TPerformanceOptions {
  bool FUseMultithreading{};
  int FMaxThreadNumber{};
  int FMinCopyVolume{};

  void SetMaxThreadNumber(int Value);
  void SetMinCopyVolume(int Value);
};

struct TFileProcessingOptions {
  bool FMoveFilesToBin{};
  bool FShowBalloonHints{};
  TTempDirType FTempDir{};
  bool FShowProgress{};
  TProcessTypes FProgressType{};
  bool FDetailsDialogueExpanded{};

  void SetTempDir(int Value);
  void SetProgressType(int Value);
  bool GetShowProgress() const { return FShowProgress; }
  TProcessTypes GetProgressType() const { return FProgressType; }
};

struct TDateTimeOptions {
  TFormatSettingsDefaults FFormatSettingsDefault{};

  void SetFormatSettingsDefault(int Value);
};

struct TTimeShiftOptions {
  TTimeZoneCorrectionComparisonModes FTimeZoneCorrectionComparisonMode{};
  int FTimeZoneCorrectionSeconds{};
};

struct TLogViewOptions {
  bool FLogShowOnlyInformations{};
  bool FLogShowOnlyErrors{};
  bool FLogShowOnlyAdvices{};
};

// ---------------------------------------------------------------------------
// The set of all records: the settings key table reads and writes a set, so
// the options dialogue can work on a copy and the mail sender on its own.

struct TOptionRecords {
  TGeneralOptions General;
  TUpdateOptions Update;
  TGUIOptions GUI;
  TDifferentOptions Different;
  TEmailNotificationOptions Mail;
  TProgramOptions Program;
  TProfileListOptions ProfileList;
  TThemeOptions Theme;
  TPerformanceOptions Performance;
  TFileProcessingOptions FileProcessing;
  TDateTimeOptions DateTime;
  TTimeShiftOptions TimeShift;
  TLogViewOptions LogView;
};

// The program's set, zeroed at program start, and a name for each record in it.
extern TOptionRecords OptionRecords;
extern TGeneralOptions &GeneralOptions;
extern TUpdateOptions &UpdateOptions;
extern TGUIOptions &GUIOptions;
extern TDifferentOptions &DifferentOptions;
extern TEmailNotificationOptions &EmailNotificationOptions;
extern TProgramOptions &ProgramOptions;
extern TProfileListOptions &ProfileListOptions;
extern TThemeOptions &ThemeOptions;
extern TPerformanceOptions &PerformanceOptions;
extern TFileProcessingOptions &FileProcessingOptions;
extern TDateTimeOptions &DateTimeOptions;
extern TTimeShiftOptions &TimeShiftOptions;
extern TLogViewOptions &LogViewOptions;

// The records as a settings file without a single key fills them: every
// row of the settings key table with its default (through the row's own load
// and the record's setter), the progress-details width with its own. The
// program's loads start from it, and so does every test that needs the
// options a user has before changing any.
TOptionRecords DefaultOptionRecords();
