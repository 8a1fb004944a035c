// The staging record between the profile editor and the profile writer. The
// editor's windows (or the quick-copy window) put every value they hold into
// one plain record; the writer reads only that record. Keeping it a plain
// struct lets the whole save run, and be tested, without a single window.
// The helpers below carry the reading rules that are logic rather than
// widgets (fallbacks, the week-day rule, the level table), so every window
// that stages values applies the same rules.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_variables.h"
#include "store/compress_utils.h"
#include "store/profile_data.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

// The five modes the editor opens in; they decide which object is saved and
// which line goes to the system log.
enum TProfileEditMode : quint8 {
  pemNew = 0,
  pemEdit = 1,
  pemDuplicate = 2,
  pemRename = 3,
  pemFromPreset = 4,
};

struct TProfileSettingsStaging {
  // --- Identity and run state
  quint8 EditMode = pemNew;
  bool QuickCopy = false;
  QString NewProfileName;
  QString OldProfileName;
  QString Group;
  QString Description;
  bool Favorite = false;
  TProfileNodeState ProfileState = psActive;
  bool IsPausedStateByUser = false;
  TProfileNodeState ProfileStateBeforeInactive = psActive;
  TDateTime LastRun = 0;
  TDateTime SourceDirLastCalculated = 0;
  qint64 SourceDirSize = 0;
  bool WatchPaused = false;
  bool AdvancedSetup = false;

  // --- Source, destination and volume conditions
  QString SourceDirectory;
  QString DestinationDirectory;
  bool IncludeSubdirectories = true;
  bool TransferSourceStructur = false;
  bool AppendSourcePath = false;
  bool SourceDirObligation = false;
  QString SourceDirObligationName;
  int SourceDirObligationCase = 0;
  bool DestinationDirObligation = false;
  QString DestinationDirObligationName;
  int DestinationDirObligationCase = 0;
  bool RizeroDirObligation = false;
  QString RizeroDirObligationName;
  int RizeroDirObligationCase = 0;

  // --- Data selection and comparison
  bool DataTypeAllSource = true;
  bool DataTypeAllDestination = true;
  TListTypeOption SourceListOption = ltoNone;
  TListTypeOption DestinationListOption = ltoNone;
  QStringList IncludeListSource;
  QStringList ExcludeListSource;
  QStringList IncludeListDestination;
  QStringList ExcludeListDestination;
  // The include/exclude dialogue's explorer-tree state of each side, one
  // line per entry; kept beside the list files of new and duplicated
  // profiles so the dialogue shows the tree as it was left.
  QStringList TreeDataSource;
  QStringList TreeDataDestination;
  TFileComparisonTypes FileComparisonMode = fcLastModificationDate;
  TFileComparisonTypes FileComparisonModeSecondary = fcNone;
  TFileComparisonLogics FileComparisonLogic = fclAnd;
  bool RespectCaseSensitivityInFileNames = true;
  bool DoNotOverwriteNewerFilesWithOlderFiles = false;
  bool VerifyFileHashAfterCopying = true;
  bool ResetArchiveBit = true;

  // --- Schedule
  TIntervalModes IntervalMode = imManual;
  quint16 Interval = 0;
  int RunOnceADayTime = 0;
  bool TimeForEveryFewDaysEnabled = false;
  bool DontRunBefore = false;
  TDateTime DontRunBeforeDate = -1;
  TRunProfileOnStartStopSet RunProfileOnStartStopSet = 0;
  TDayOfWeekSet ExcludeDays = 0;
  // Not part of the reset: the editor keeps it between saves.
  int ForceProfileAfterSecondsWithoutDataChanges = 0;
  int MinimalNumberOfChanges = 10;
  QString ProfileToRunAfterProfileFinalisationGUID;

  // --- Mode, backup folder and finishing options
  TCopyModes CopyMode = TCopyModes::_SimpleCopy;
  bool SaveFileToFileList = false;
  QString SaveFileListToFilePath;
  TSaveFileListToFileType SaveFileToFileListType = ltfDefault;
  QString SaveFileListToFileCustomFormat;
  int ProfilePriority = 1;
  int RizeroCount = -1;
  QString RizeroDirectory;
  QString RizeroDirectoryTokens;
  bool VolumeShadowCopyEnabled = false;
  bool AskMeBeforeRunning = true;
  bool ShowPreview = true;
  bool LogEnabled = true;
  bool StatisticsEnabled = true;
  bool ShowNotifications = true;

  // --- Advanced dialogue
  TRemovableMediaAutoRunTypes RemovableMediaAutorunType = arDisabled;
  bool SaveReportToDiskEnabled = false;
  QString SaveReportToDiskPath = GlobalVars::DefaultSaveReportPath;
  // The block of ten file flags, in the profile's order.
  bool UseUnbufferedFileCopy = false;
  bool CopyFileAttributes = true;
  bool CopySystemFiles = true;
  bool CopyHiddenFiles = true;
  bool CopyProtectedFiles = true;
  bool TryToOverwriteProtectedFiles = false;
  bool CopyEmptyFolders = true;
  bool DeleteEmptyFoldersFromSource = false;
  bool DeleteEmptyFoldersFromDest = false;
  bool IgnoreFilesOlderThan = false;
  bool IgnoreFilesNewerThan = false;
  TDateTime IgnoreFilesOlderThanDate = 0;
  TDateTime IgnoreFilesNewerThanDate = 0;
  // Run-list lines (see ReadRunListTreeIntoLines).
  QStringList RunBeforeLines;
  QStringList RunAfterLines;

  // --- Archive dialogue (the quick-copy reset keeps all of these)
  QString CompressArchiveType{GlobalVars::ArchiveExtensionZip};
  TCompressFileMode CompressFileMode = cfmAll;
  int CompressThreadCount = 1;
  int CompressLevel = 9;
  qint64 CompressSplitSize = 0;
  int CompressSplitSizeMultiplicator = 1;
  bool CompressAvoidHighCPUUsage = false;
  T7zCompressionMethod CompressMethod7z = m7Lzma;
  TZipCompressionMethod CompressMethodZip = mzLzma;
  int CompressEncryption = emAes256;
  int CompressKeepArchives = -1;
  TDayOfWeekSet CompressKeepArchivesOfDayOfWeekSet = 0;
  int CompressKeepArchivesOfNthDay = -1;
  bool CompressKeepArchivesFirstDayYear = false;
  bool CompressKeepArchivesLastDayYear = false;
  bool CompressKeepArchivesFirstDayMonth = false;
  bool CompressKeepArchivesLastDayMonth = false;
  QString CompressOnlyFilterArchivesContainingName;
  // Scrambled while staged, as the profile holds it: the archive dialogue
  // stages TScrambledPassword::FromPlain of a password typed anew and
  // otherwise leaves the stored text as it is.
  TScrambledPassword CompressPassword;
  int CompressFileNameType = 0;
  QString CompressFileNameMask;
};

// The one record of the program (main thread only).
TProfileSettingsStaging &ProfileSettingsStaging();

// Sets the record to its reset values. The quick-copy form keeps the source
// and destination folders, the copy mode and every archive value (the
// quick-copy window stages those just before its save) and switches off
// preview, confirmation, notifications and snapshots. The forced-run value
// is never reset.
void ResetProfileSettingsStaging(bool QuickCopy);

// Filling the record from a profile, for a window that was never opened:
// the wizard's values, the advanced dialogue's and the archive dialogue's.
void StageWizardValuesFromProfile(TProfileSettingsStaging &Staging, const TProfileData &Profile);
void StageAdvancedValuesFromProfile(TProfileSettingsStaging &Staging, const TProfileData &Profile);
void StageArchiveValuesFromProfile(TProfileSettingsStaging &Staging, const TProfileData &Profile);
// All three.
void StageProfileValues(TProfileSettingsStaging &Staging, const TProfileData &Profile);

// --- Reading rules shared by the windows that stage values

// The trimmed text as a whole number, Fallback when it is none.
int StagedWholeNumber(const QString &Text, int Fallback);
// The interval mode of the schedule box; every week day excluded means
// the profile never runs on its own: imManual.
TIntervalModes StagedIntervalMode(int ComboIndex, TDayOfWeekSet ExcludeDays);
// The interval of the mode from its edit field's text (minutes, hours or
// days; fallbacks 10, 2 and 7; once a day 1; other modes 0). A number
// beyond the field's range is held at 65535 rather than wrapped.
quint16 StagedInterval(TIntervalModes Mode, const QString &MinutesText, const QString &HoursText,
                       const QString &DaysText);
// Seconds of the day of the daily start time; 43200 for modes without one.
int StagedRunOnceADayTime(TIntervalModes Mode, const QTime &DailyStart);
// The not-before date: -1 when unchecked or manual; in mode imOnceDay the
// chosen date carries the daily start time.
TDateTime StagedDontRunBeforeDate(TIntervalModes Mode, bool Checked, TDateTime Chosen,
                                  const QTime &DailyStart);
// Archives to keep and every n-th day: empty gives -1, as does text that
// is no number or a negative one.
int StagedKeepCount(const QString &Text);
// The profile chosen to run next: empty for no choice (index below 1),
// else the GUID of the profile of that name, or the text itself when no
// profile has it.
QString StagedProfileToRunAfter(int ItemIndex, const QString &Text);

// The English show-mode words of the program trees ("normal", "minimised",
// "maximised"); the language subsystem passes its own.
QStringList DefaultShowCommandNames();

// One comma line per program of a program tree. NodeTexts are the tree's
// node texts in tree order (each program's path node, then one node per
// setting); a program has LastField + 1 fields. Boolean fields ("True",
// "False") become "-1" or "0"; show-mode fields become their index in
// ShowCommandNames (-1 when none). Lines starts with one empty line, so it
// is never empty and an emptied tree is not read back from the old file;
// an incomplete last group is dropped.
void ReadRunListTreeIntoLines(QStringList &Lines, const QSet<int> &BooleanFields,
                              const QSet<int> &ShowFields, quint8 LastField,
                              const QStringList &NodeTexts,
                              const QStringList &ShowCommandNames = DefaultShowCommandNames());
