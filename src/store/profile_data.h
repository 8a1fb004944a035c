// The profile model: one TProfileData per backup profile or preset, and one
// TRunAppBeforeAfter per program run before or after it. Every property with
// a rule has a setter that enforces it on each assignment, so a value read
// from a damaged file, typed in the editor or passed on the command line can
// never leave the object out of range. Paths exist twice: the "_RAW" form as
// the user wrote it (what the profile file stores) and the usable form,
// cleaned and, while the profile is active, expanded. A new object is
// zeroed; the members the profile key table fills carry no value of their
// own: what a profile gets when its file has no value for a key is the
// table's default, which SetProfileKeyDefaults (profile_keys.h) gives.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"
#include "shared/hook_record.h"
#include "shared/profiles_types.h"
#include "shared/scrambler.h"
#include "store/tokens.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TProfileData;

// Sets stored as numbers: bit n stands for member n.
using TDayOfWeekSet = quint8;             // TDayOfWeek, Monday = bit 0
using TDateHelperSet = quint8;            // TDateHelper
using TRunProfileOnStartStopSet = quint8; // TRunProfileOnStartStop

constexpr quint8 SetBit(int Member) {
  return static_cast<quint8>(1u << Member);
}

// What the profile's schedule and state changes show in the main window. The
// main window installs its implementation; without one nothing is shown.
class IProfileWindowObserver {
public:
  virtual ~IProfileWindowObserver() = default;
  // The main window's creation has finished (tab and task-bar images apply).
  virtual bool MainFormCreated() const = 0;
  // The names of the profile groups in tab order.
  virtual QStringList ProfileGroupNames() const = 0;
  virtual void SetTabImageIndex(int TabIndex, int ImageIndex) = 0;
  virtual void RepaintTabs() = 0;
  virtual void ShowTrayOverlay(TProfileNodeState State) = 0;
  virtual void ShowTaskbarOverlay(TProfileNodeState State) = 0;
  virtual void RepaintProfileList() = 0;
  // One profile's row changed; the whole list repaints unless the window
  // can repaint the one row.
  virtual void RepaintProfile(TProfileData *) { RepaintProfileList(); }
  // The profile file's loader: pause or start a profile's watch, the row
  // count of the profile list, and the splash window's progress.
  virtual void PauseWatch(TProfileData *Profile) = 0;
  virtual void StartWatch(TProfileData *Profile) = 0;
  virtual void SetProfileListRowCount(int Count) = 0;
  virtual void StartUpProgress(int Percent) = 0;
};

// The questions the model asks of the rest of the program. Each has a
// default that holds until the owning subsystem installs its answer.
// DisabledByCommandLine: whether this program run's command line switched
// the profile off (unset: none is).
// Observer: the main window's profile list, which installs itself while it
// lives.
// clang-format off
#define KV_HOOKS_TProfileEnvironment(HOOK, MEMBER) \
  HOOK(std::function<bool(const QString &ProfileName)>, DisabledByCommandLine) \
  HOOK(IProfileWindowObserver *, Observer)
// clang-format on
struct TProfileEnvironment {
  KV_HOOK_RECORD(TProfileEnvironment)
};

// The one environment of the process (tests replace its members).
TProfileEnvironment &ProfileEnvironment();

// A 38-character braced GUID of hexadecimal digits (either letter case).
bool IsValidProfileGUID(const QString &GUID);
// A new GUID, braced and in upper case.
QString NewProfileGUID();

class TRunAppBeforeAfter {
public:
  TProfileData *ProfileData = nullptr;
  bool bForceExecution = false;
  bool bWaitForCompletion = false;
  bool bStopExecutionOnError = false;
  int iDelay = 0;
  int iShowCommand = 0;
  TRunAppOn aRunAppOnType = raBeforeProfile;

  // ProfileData must be set first: the usable forms depend on it.
  void SetFilePath(const QString &Value);
  void SetParam(const QString &Value);
  const QString &FilePath() const { return FFilePath; }
  const QString &FilePath_RAW() const { return FFilePath_RAW; }
  const QString &Param() const { return FParam; }
  const QString &Param_RAW() const { return FParam_RAW; }

private:
  QString FFilePath, FFilePath_RAW, FParam, FParam_RAW;
};

// The before/after programs of a profile. A copy copies every entry; the
// copy's owner points the entries at itself (TProfileData::CopyForRun).
class TRunAppBeforeAfterList : public std::vector<std::unique_ptr<TRunAppBeforeAfter>> {
public:
  TRunAppBeforeAfterList() = default;
  TRunAppBeforeAfterList(const TRunAppBeforeAfterList &Other);
  TRunAppBeforeAfterList &operator=(const TRunAppBeforeAfterList &Other);
  TRunAppBeforeAfterList(TRunAppBeforeAfterList &&) = default;
  TRunAppBeforeAfterList &operator=(TRunAppBeforeAfterList &&) = default;
};

class TProfileData {
public:
  TProfileData();
  ~TProfileData();

  // A profile of its own with every value of this one, for a run: the run
  // reads its copy while the list's profile may be edited. The copy is in
  // no list.
  std::unique_ptr<TProfileData> CopyForRun() const;
  // A run's copy takes every value of Live again, in place: a run that
  // waited for the user's answer runs the profile as it was saved meanwhile.
  void RetakeForRun(const TProfileData &Live);

  // --- Identity
  int Index = 0;
  QString GUID;
  QString GUIDPreset;
  QString ProfileNameRecycled;
  QString Group;
  QString Description;
  bool Favorite{};
  bool IsPresetData = false;
  bool IsQuickCopyProfile = false;
  bool AdvancedSetup{};

  void SetProfileName(const QString &Value);
  const QString &ProfileName() const { return FProfileName; }
  const QString &ProfileNameClean() const { return FProfileNameClean; }
  void SetPresetName(const QString &Value);
  const QString &PresetName() const { return FPresetName; }
  void SetRecycleBin(bool Value);
  bool RecycleBin() const { return FRecycleBin; }

  // --- Schedule (rules in profile_schedule.cpp)
  void SetIntervalMode(TIntervalModes Value);
  TIntervalModes IntervalMode() const { return FIntervalMode; }
  bool IsAutomatedProfile() const { return FIsAutomatedProfile; }
  void SetInterval(int Value);
  int Interval() const { return FInterval; }
  void SetRunOnceADayTime(int Value);
  int RunOnceADayTime() const { return FRunOnceADayTime; }
  void SetTimeForEveryFewDaysEnabled(bool Value);
  bool TimeForEveryFewDaysEnabled() const { return FTimeForEveryFewDaysEnabled; }
  void SetNextRun(TDateTime Value);
  TDateTime NextRun() const { return FNextRun; }
  void SetLastRun(TDateTime Value);
  TDateTime LastRun() const { return FLastRun; }
  void SetExcludeDays(TDayOfWeekSet Value);
  TDayOfWeekSet ExcludeDays() const { return FExcludeDays; }
  bool DontRunBefore{};
  void SetDontRunBeforeDate(TDateTime Value);
  TDateTime DontRunBeforeDate() const { return FDontRunBeforeDate; }
  void SetForceProfileAfterSecondsWithoutDataChanges(int Value);
  int ForceProfileAfterSecondsWithoutDataChanges() const { return FForceProfileAfter; }
  void SetMinimalNumberOfChanges(int Value);
  int MinimalNumberOfChanges() const { return FMinimalNumberOfChanges; }
  TRunProfileOnStartStopSet RunProfileOnStartStopSet{};
  void SetProfileToRunAfterProfileFinalisationGUID(const QString &Value);
  const QString &ProfileToRunAfterProfileFinalisationGUID() const { return FProfileToRunAfter; }
  int ProfilePriority{};

  // --- State and statistics
  void SetProfileState(TProfileNodeState Value);
  TProfileNodeState ProfileState() const { return FProfileState; }
  TProfileNodeState ProfileStateBeforeInactive = psActive;
  TProfileNodeState ProfileStateTemp = psActive;
  bool IsPausedStateByUser = false;
  void SetExecutedCount(int Value);
  int ExecutedCount() const { return FExecutedCount; }
  void SetExecutedErrorCount(int Value);
  int ExecutedErrorCount() const { return FExecutedErrorCount; }
  int ExecutedCountSession = 0;
  // The folder this profile watches for changes is missing (not yet
  // plugged in, deleted): an active profile shows psPathInvalid until its
  // watch is armed again. Set by the profile's watch, never stored.
  bool WatchedFolderMissing = false;
  TDateTime SourceDirLastCalculated{};
  qint64 SourceDirSize{};

  // Switched off by this program run's command line: the profile file keeps
  // the stored state and mode, so the switch never outlives the run.
  bool DisabledForThisRun = false;
  TProfileNodeState StoredStateBeforeRunDisable = psActive;
  TIntervalModes StoredIntervalModeBeforeRunDisable = imManual;

  // --- Paths
  void SetSourceDirectory(const QString &Value);
  const QString &SourceDirectory() const { return FSourceDirectory; }
  const QString &SourceDirectory_RAW() const { return FSourceDirectory_RAW; }
  void SetDestinationDirectory(const QString &Value);
  const QString &DestinationDirectory() const { return FDestinationDirectory; }
  const QString &DestinationDirectory_RAW() const { return FDestinationDirectory_RAW; }
  void SetRizeroDirectory(const QString &Value);
  const QString &RizeroDirectory() const { return FRizeroDirectory; }
  const QString &RizeroDirectory_RAW() const { return FRizeroDirectory_RAW; }
  void SetRizeroDirectoryTokens(const QString &Value);
  const QString &RizeroDirectoryTokens() const { return FRizeroDirectoryTokens; }
  const QString &RizeroDirectoryTokens_RAW() const { return FRizeroDirectoryTokens_RAW; }
  void SetSaveFileListToFilePath(const QString &Value);
  const QString &SaveFileListToFilePath() const { return FSaveFileListToFilePath; }
  const QString &SaveFileListToFilePath_RAW() const { return FSaveFileListToFilePath_RAW; }

  TPathParseResponse SourceDirParseResponse = psNone;
  TPathParseResponse DestinationDirParseResponse = psNone;
  TPathParseResponse SetSaveFileListToFileResponse = psNone;
  TPathParseResponse RizeroDirParseResponse = psNone;
  bool AppendSourcePath{};
  bool TransferSourceStructur{};
  bool IncludeSubdirectories{};
  bool DataTypeAllSource{};
  bool DataTypeAllDestination{};
  TListTypeOption SourceListOption{};
  TListTypeOption DestinationListOption{};
  bool SourceDirObligation{};
  bool DestinationDirObligation{};
  bool RizeroDirObligation{};
  void SetSourceDirObligationName(const QString &Value);
  const QString &SourceDirObligationName() const { return FSourceDirObligationName; }
  void SetDestinationDirObligationName(const QString &Value);
  const QString &DestinationDirObligationName() const { return FDestinationDirObligationName; }
  void SetRizeroDirObligationName(const QString &Value);
  const QString &RizeroDirObligationName() const { return FRizeroDirObligationName; }
  void SetSourceDirObligationCase(int Value);
  int SourceDirObligationCase() const { return FSourceDirObligationCase; }
  void SetDestinationDirObligationCase(int Value);
  int DestinationDirObligationCase() const { return FDestinationDirObligationCase; }
  void SetRizeroDirObligationCase(int Value);
  int RizeroDirObligationCase() const { return FRizeroDirObligationCase; }
  bool RizeroDirectoryEnabled = false;

  // --- Comparison and copying
  TCopyModes CopyMode{};
  TFileComparisonTypes FileComparisonMode{};
  TFileComparisonTypes FileComparisonModeSecondary{};
  TFileComparisonLogics FileComparisonLogic{};
  bool RespectCaseSensitivityInFileNames{};
  bool DoNotOverwriteNewerFilesWithOlderFiles{};
  bool VerifyFileHashAfterCopying{};
  bool ResetArchiveBit{};
  bool UseUnbufferedFileCopy{};
  bool CopyFileAttributes{};
  bool CopySystemFiles{};
  bool CopyHiddenFiles{};
  bool CopyProtectedFiles{};
  bool TryToOverwriteProtectedFiles{};
  bool CopyEmptyFolders{};
  bool DeleteEmptyFoldersFromSource{};
  bool DeleteEmptyFoldersFromDest{};
  bool IgnoreFilesOlderThan{};
  bool IgnoreFilesNewerThan{};
  void SetIgnoreFilesOlderThanDate(TDateTime Value);
  TDateTime IgnoreFilesOlderThanDate() const { return FIgnoreFilesOlderThanDate; }
  void SetIgnoreFilesNewerThanDate(TDateTime Value);
  TDateTime IgnoreFilesNewerThanDate() const { return FIgnoreFilesNewerThanDate; }
  void SetRizeroCount(int Value);
  int RizeroCount() const { return FRizeroCount; }
  void SetVolumeShadowCopyEnabled(bool Value);
  bool VolumeShadowCopyEnabled() const { return FVolumeShadowCopyEnabled; }

  // --- File list, report and behaviour
  bool SaveFileToFileList{};
  void SetSaveFileToFileListType(int Value);
  TSaveFileListToFileType SaveFileToFileListType() const { return FSaveFileToFileListType; }
  QString SaveFileListToFileCustomFormat;
  bool SaveReportToDiskEnabled{};
  QString SaveReportToDiskPath;
  TRemovableMediaAutoRunTypes RemovableMediaAutorunType{};
  bool ShowPreview{};
  bool AskMeBeforeRunning{};
  bool LogEnabled{};
  bool StatisticsEnabled{};
  bool ShowNotifications{};

  // --- Archives
  void SetCompressArchiveType(const QString &Value);
  const QString &CompressArchiveType() const { return FCompressArchiveType; }
  TCompressFileMode CompressFileMode{};
  void SetCompressThreadCount(int Value);
  int CompressThreadCount() const { return FCompressThreadCount; }
  void SetCompressLevel(int Value);
  int CompressLevel() const { return FCompressLevel; }
  void SetCompressSplitSize(qint64 Value);
  qint64 CompressSplitSize() const { return FCompressSplitSize; }
  void SetCompressSplitSizeMultiplicator(int Value);
  int CompressSplitSizeMultiplicator() const { return FCompressSplitSizeMultiplicator; }
  bool CompressAvoidHighCPUUsage{};
  T7zCompressionMethod CompressMethod7z{};
  TZipCompressionMethod CompressMethodZip{};
  void SetCompressEncryption(int Value);
  TZipEncryptionMethod CompressEncryption() const { return FCompressEncryption; }
  // The archive password as the profile file holds it (scrambled); only its
  // user unscrambles it (UnscramblePassword), so it is never lost or
  // unscrambled twice.
  TScrambledPassword CompressPassword;
  int CompressKeepArchives{};
  TDayOfWeekSet CompressKeepArchivesOfDayOfWeekSet{};
  int CompressKeepArchivesOfNthDay{};
  void SetCompressKeepArchivesFirstDayMonth(bool Value);
  bool CompressKeepArchivesFirstDayMonth() const {
    return DateHelperSet & SetBit(dhsStartOfTheMonth);
  }
  void SetCompressKeepArchivesLastDayMonth(bool Value);
  bool CompressKeepArchivesLastDayMonth() const { return DateHelperSet & SetBit(dhsEndOfTheMonth); }
  void SetCompressKeepArchivesFirstDayYear(bool Value);
  bool CompressKeepArchivesFirstDayYear() const {
    return DateHelperSet & SetBit(dhsStartOfTheYear);
  }
  void SetCompressKeepArchivesLastDayYear(bool Value);
  bool CompressKeepArchivesLastDayYear() const { return DateHelperSet & SetBit(dhsEndOfTheYear); }
  TDateHelperSet DateHelperSet{};
  QString CompressOnlyFilterArchivesContainingName;
  void SetCompressFileNameType(int Value);
  int CompressFileNameType() const { return FCompressFileNameType; }
  QString CompressFileNameMask;

  // --- Lists and meta files (profile_lists.cpp)
  QStringList IncludeListSource, ExcludeListSource, IncludeListDestination, ExcludeListDestination;
  bool FIncludeListChanged = false;
  bool FExcludeListChanged = false;
  QString ProfileMetaDirectory;
  QString ProfileMetaPresetDirectory;
  QString IncludeListFileSource, ExcludeListFileSource, IncludeListFileDestination,
      ExcludeListFileDestination;
  QString TreeDataIncludeListFileSource, TreeDataExcludeListFileSource,
      TreeDataIncludeListFileDestination, TreeDataExcludeListFileDestination;
  QString RunBeforeListFile, RunAfterListFile;
  TRunAppBeforeAfterList RunAppBeforeAfterList;
  bool FRunFilesListLoaded = false;
  // Set by the file loader while it loads the lists of a profile whose meta
  // folder is missing: none of the six list files is looked for then.
  bool ListFolderMissing = false;

  // --- Per-run state (a request's options are the run's, in its session)
  bool ConfirmationDialogueTemporaryDisabled = false;
  bool ExportPreparation = false;
  bool ExportMetaData = false;

  // --- The profile's section in "profiles.dat" (profile_file_*.cpp)
  // What this program last read the profile from or wrote it as: the name
  // of its section then, and a copy of the profile as it was then. A whole
  // save tells by it what this program changed since, so a profile it did
  // not change keeps what the file holds by then. Null while the file holds
  // no section this program read or wrote for the profile (a new profile).
  struct TStoredSection {
    QString Name;
    std::shared_ptr<const TProfileData> Profile;
    // The fingerprint of Profile's section as the writer writes it, made
    // when first asked (main thread).
    mutable std::optional<size_t> Written;
    // The GUID the section held when the load gave the profile one of its
    // own (none, a bad or a shared one was stored): the profile's GUID is
    // written over it only while the file still holds that value.
    std::optional<QString> GUIDAsRead;
  };
  std::shared_ptr<const TStoredSection> Stored;

  // --- Path helpers
  static QString GetLastDir(const QString &aDir);
  static QString GenerateTransferSrcStructurDir(const QString &aBasePath,
                                                const QString &aStructureToAppend);
  static QString GenerateAppendSourcePathDir(const QString &aBasePath,
                                             const QString &aStructureToAppend);
  // The token values of this profile.
  TTokenContext TokenContext() const;

  // --- List operations (profile_lists.cpp)
  void IncludeListLoadSource();
  void ExcludeListLoadSource();
  void IncludeListLoadDestination();
  void ExcludeListLoadDestination();
  void IncludeListSaveSource();
  void ExcludeListSaveSource();
  void IncludeListSaveDestination();
  void ExcludeListSaveDestination();
  void IncludeListAddPathSource(const QString &Path);
  void ExcludeListAddPathSource(const QString &Path);
  void IncludeListAddPathDestination(const QString &Path);
  void ExcludeListAddPathDestination(const QString &Path);
  bool IncludeListEmptySource() const { return IncludeListSource.isEmpty(); }
  bool ExcludeListEmptySource() const { return ExcludeListSource.isEmpty(); }
  bool IncludeListEmptyDestination() const { return IncludeListDestination.isEmpty(); }
  bool ExcludeListEmptyDestination() const { return ExcludeListDestination.isEmpty(); }
  void IncludeListClearSource();
  void ExcludeListClearSource();
  void IncludeListClearDestination();
  void ExcludeListClearDestination();
  void LoadRunBeforeAfterLists(bool ForceLoad = true);
  void RunBeforeAfterListClear(bool ForceClear);
  void RunBeforeListLoad(const QStringList &List, bool ForceLoad);
  void RunAfterListLoad(const QStringList &List, bool ForceLoad);
  void RunBeforeAfterListLoad(TRunAppOn ListType, const QStringList &List, bool ForceLoad);
  // False when a file could not be written (logged).
  bool RunBeforeAfterListSave();
  bool RunAppBeforeAfterListEmpty() const { return RunAppBeforeAfterList.empty(); }
  // The list line of an entry (the format of the ".rbp" and ".rap" files).
  static QString RunAppLine(const TRunAppBeforeAfter &Entry);

  // --- Schedule and state (profile_schedule.cpp)
  bool IsActive() const { return FProfileState != psInactive && !FRecycleBin; }
  bool HasError() const { return FProfileState == psError; }
  bool IsPausedState() const { return FProfileState == psPaused; }
  int ConvertIntervalToTime() const;
  TDateTime GetNextAvailableWeekDayToRunProfile() const;
  void SetNextRunInTheNextFewSeconds(quint8 AddAdditionalSeconds);
  void SetNextRunInTheFarFuture();
  int GetIconIndex() const;
  static bool DirectoryResponseIsValid(TPathParseResponse DirParseResponse);
  bool SourceDirectoryResponseIsValid() const;
  bool DestinationDirectoryResponseIsValid() const;
  bool SetSaveFileListToFileDirectoryResponseIsValid() const;
  bool RizeroDirectoryResponseIsValid() const;
  void CheckAreDirectoryResponsesValid();
  // The default interval of a mode (a negative Interval becomes it).
  static int DefaultInterval(TIntervalModes Mode);

private:
  // Only CopyForRun copies a profile (and RetakeForRun a run's copy): a
  // copy in a list would be a second profile with the same GUID.
  TProfileData(const TProfileData &) = default;
  TProfileData &operator=(const TProfileData &) = default;
  void ApplyExcludedDays();
  void ReexpandPaths();
  void SaveOnePathList(const QStringList &List, const QString &FileName, bool Changed);
  void LoadOnePathList(QStringList &List, const QString &FileName);
  QStringList ReadListFile(const QString &FileName) const;
  static void AddPathToList(QStringList &List, const QString &Path);

  QString FProfileName, FProfileNameClean, FPresetName;
  bool FRecycleBin{};
  TIntervalModes FIntervalMode{};
  bool FIsAutomatedProfile = false;
  int FInterval{};
  int FRunOnceADayTime{};
  bool FTimeForEveryFewDaysEnabled{};
  TDateTime FNextRun{}, FLastRun{}, FDontRunBeforeDate{};
  TDayOfWeekSet FExcludeDays{};
  int FForceProfileAfter{};
  int FMinimalNumberOfChanges{};
  QString FProfileToRunAfter;
  TProfileNodeState FProfileState{};
  int FExecutedCount{}, FExecutedErrorCount{};
  QString FSourceDirectory, FSourceDirectory_RAW, FDestinationDirectory, FDestinationDirectory_RAW;
  QString FRizeroDirectory, FRizeroDirectory_RAW, FRizeroDirectoryTokens,
      FRizeroDirectoryTokens_RAW;
  QString FSaveFileListToFilePath, FSaveFileListToFilePath_RAW;
  QString FSourceDirObligationName, FDestinationDirObligationName, FRizeroDirObligationName;
  int FSourceDirObligationCase{}, FDestinationDirObligationCase{}, FRizeroDirObligationCase{};
  TDateTime FIgnoreFilesOlderThanDate{}, FIgnoreFilesNewerThanDate{};
  int FRizeroCount{};
  bool FVolumeShadowCopyEnabled{};
  TSaveFileListToFileType FSaveFileToFileListType{};
  QString FCompressArchiveType;
  int FCompressThreadCount{}, FCompressLevel{};
  qint64 FCompressSplitSize{};
  int FCompressSplitSizeMultiplicator{};
  TZipEncryptionMethod FCompressEncryption{};
  int FCompressFileNameType{};
};
