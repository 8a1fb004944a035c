// Reading and writing profile sections. The reader follows one fixed order
// because the setters depend on what was set before them: the GUID before
// the name (meta names), the mode before the interval and next run, the
// state before the paths (whether they expand), the source and both flags
// before the destination. The writer keeps the key order users' files have.
#include "store/profile_file.h"

#include "platform/atomic_file.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/math_utils.h"
#include "shared/scrambler.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "store/profile_list.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Key = TIniProfileSettings;

QString K(Key Member) {
  return ProfileSettingKey(Member);
}

QString WithSeparator(const QString &Folder) {
  return Folder.isEmpty() || Folder.endsWith('/') ? Folder : Folder + '/';
}

TProfileList &ListOfKind(int Kind) {
  return Kind == ProfileKindPresets ? PresetList() : ProfileList();
}

// Reads one section of an open store; every accessor names its key once.
class TSectionReader {
public:
  TSectionReader(const TMemIniFile &Ini, const QString &Section) : FIni(Ini), FSection(Section) {}
  bool Exists(Key K_) const { return FIni.ValueExists(FSection, K(K_)); }
  QString Str(Key K_, const QString &Default = QString()) const {
    return FIni.ReadString(FSection, K(K_), Default);
  }
  bool Bool(Key K_, bool Default) const { return FIni.ReadBool(FSection, K(K_), Default); }
  int Int(Key K_, int Default) const { return FIni.ReadInteger(FSection, K(K_), Default); }
  qint64 Int64(Key K_, qint64 Default) const { return FIni.ReadInt64(FSection, K(K_), Default); }
  // The store reads a blank date as 0; a missing key gives Default.
  TDateTime Date(Key K_, TDateTime Default) const {
    return Exists(K_) ? FIni.ReadISO8601(FSection, K(K_), Default) : Default;
  }
  template <typename T> T Enum(Key K_, T Default) const {
    return Exists(K_) ? NameToEnum<T>(Str(K_), Default) : Default;
  }

private:
  const TMemIniFile &FIni;
  const QString &FSection;
};

class TSectionWriter {
public:
  TSectionWriter(TMemIniFile &Ini, const QString &Section) : FIni(Ini), FSection(Section) {}
  void Str(Key K_, const QString &Value) { FIni.WriteString(FSection, K(K_), Value); }
  void Bool(Key K_, bool Value) { FIni.WriteBool(FSection, K(K_), Value); }
  void Int(Key K_, int Value) { FIni.WriteInteger(FSection, K(K_), Value); }
  void Int64(Key K_, qint64 Value) { FIni.WriteInt64(FSection, K(K_), Value); }
  void Date(Key K_, TDateTime Value) { FIni.WriteISO8061(FSection, K(K_), Value); }
  template <typename T> void Enum(Key K_, T Value) { Str(K_, EnumToName(Value)); }

private:
  TMemIniFile &FIni;
  const QString &FSection;
};

// The GUID a section may use: a braced GUID no other entry of the list has.
QString AcceptedGUID(const QString &Stored, const QString &Name, TProfileList &List,
                     const TProfileData *Target) {
  QString reason;
  if (Stored.isEmpty())
    return NewProfileGUID();
  if (!IsValidProfileGUID(Stored)) {
    reason = QStringLiteral("is no valid GUID");
  } else {
    const TProfileData *other = List.ProfileDataByGUID(Stored);
    if (other && other != Target)
      reason = QStringLiteral("is already used by profile \"%1\"").arg(other->ProfileName());
  }
  if (reason.isEmpty())
    return Stored;
  const QString fresh = NewProfileGUID();
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("The GUID \"%1\" of profile \"%2\" %3; the profile gets the new GUID %4.")
          .arg(Stored, Name, reason, fresh));
  return fresh;
}

bool FileHasText(const QString &FileName) {
  QByteArray bytes;
  return TFilesUtils::ReadFileBytes(FileName, bytes) && !bytes.trimmed().isEmpty();
}

// Moves a "profiles.dat" that could not be read out of the way before the
// first write, so the user's data survives for recovery.
void SetAsideUnreadableFile(TProfileList &List) {
  if (List.FileState != TProfilesFileState::Unreadable)
    return;
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  if (QFileInfo::exists(file)) {
    const QString aside = file + QStringLiteral(".unreadable-") +
                          FormatDateTime(QStringLiteral("yyyymmdd-hhnnss"), Clock::Now());
    if (QFile::rename(file, aside))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The unreadable profile file was kept as \"%1\".").arg(aside));
  }
  List.FileState = TProfilesFileState::Loaded;
}

} // namespace

QString TProfileUtilsLoad::ProfilesFilePath() {
  return WithSeparator(StartUpState().SettingsFolder) + DiffVariables::ProfilesFileName;
}

QString TProfileUtilsLoad::PresetMetaDirectory() {
  return WithSeparator(StartUpState().SettingsFolder) + DiffVariables::PresetMetaFolderName;
}

QString TProfileUtilsLoad::PresetsFilePath() {
  return PresetMetaDirectory() + DiffVariables::ProfilePresetsFileName;
}

bool TProfileUtilsExists::ByName(const QString &Name, bool UseCleanProfileName,
                                 bool UsePresetList) {
  if (UsePresetList ? !PresetListExists() : !ProfileListExists())
    return false;
  const TProfileList &list = UsePresetList ? PresetList() : ProfileList();
  bool found = false;
  list.ForEachProfile([&](TProfileData *P) {
    // A recycled profile is known by its GUID only.
    const QString &name =
        UseCleanProfileName && !P->RecycleBin() ? P->ProfileNameClean() : P->ProfileName();
    found = name.compare(Name, Qt::CaseInsensitive) == 0;
    return !found;
  });
  return found || (!UsePresetList && list.HasUnloadedSection(Name));
}

void TProfileUtilsLoad::LoadAllProfiles() {
  CreateProfileLists();
  LoadProfilesFromFile(ProfilesFilePath(), ProfileKindProfiles);
  LoadPresetsFile();
}

void TProfileUtilsLoad::LoadPresetsFile() {
  LoadProfilesFromFile(PresetsFilePath(), ProfileKindPresets);
}

TProfileData *TProfileUtilsLoad::LoadProfileFromDataFile(const QString &Name, TMemIniFile *Ini,
                                                         bool Reload, int Kind) {
  return LoadProfileSection(
      Name, Kind == ProfileKindPresets ? PresetsFilePath() : ProfilesFilePath(), Ini, Reload, Kind);
}

void TProfileUtilsLoad::LoadProfilesFromFile(const QString &FileName, int Kind) {
  if (Kind == ProfileKindPresets ? !PresetListExists() : !ProfileListExists())
    return;
  TProfileList &list = ListOfKind(Kind);
  const TStopwatch timer;
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(FileName, true);
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    list.FileState = TProfilesFileState::Unreadable;
    return;
  }
  QStringList sections;
  for (const QString &s : ini->ReadSections())
    sections.append(s.trimmed());
  if (sections.isEmpty() && FileHasText(FileName)) {
    // Text without a single section is no profile file we wrote: keep it.
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The file \"%1\" holds no profile section and was not loaded.")
            .arg(FileName));
    list.FileState = TProfilesFileState::Unreadable;
    return;
  }
  IProfileWindowObserver *observer = ProfileEnvironment().Observer;
  if (!sections.isEmpty()) {
    if (Kind == ProfileKindProfiles) {
      // Read-only mode writes nothing at all, the backup copy included.
      if (!StartUpState().ReadOnlyMode)
        TFilesUtils::CopyFile(FileName, FileName + QStringLiteral(".rizero"));
      list.Clear();
      list.UnloadedSections().Clear();
    } else {
      list.Clear();
      if (observer)
        observer->StartUpProgress(0);
    }
  }
  int processed = 0;
  for (int i = 0; i < sections.size(); ++i) {
    if (i >= MaxProfileCount) {
      if (Kind == ProfileKindProfiles)
        ini->CopySection(list.UnloadedSections(), sections[i], sections[i]);
      continue;
    }
    ++processed;
    TProfileData *p = LoadProfileFromDataFile(sections[i], ini.get(), false, Kind);
    if (p && Kind == ProfileKindProfiles && observer)
      observer->StartWatch(p);
    if (observer)
      observer->StartUpProgress(TMathUtils::Percent(sections.size(), i + 1));
  }
  if (sections.size() > MaxProfileCount)
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The file \"%1\" holds %2 sections; the sections after the %3th are not "
                       "loaded and are kept unchanged.")
            .arg(FileName, QString::number(sections.size()), QString::number(MaxProfileCount)));
  list.FileState = TProfilesFileState::Loaded;
  const TStopwatch::TReading took = timer.Read();
  if (Kind == ProfileKindProfiles)
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesLoaded)));
  else
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogProfilePresetsLoaded)
                                    .arg(took.Milliseconds)
                                    .arg(processed)
                                    .arg(took.Ticks));
}

TProfileData *TProfileUtilsLoad::LoadProfileSection(const QString &Name, const QString &FileName,
                                                    TMemIniFile *Ini, bool Reload, int Kind) {
  if (Kind == ProfileKindPresets) {
    if (!PresetListExists())
      return nullptr;
  } else if (!ProfileListExists() || (!Reload && TProfileUtilsExists::ByName(Name, false, false))) {
    return nullptr;
  }
  std::unique_ptr<TMemIniFile> owned;
  if (!Ini) {
    try {
      owned = std::make_unique<TMemIniFile>(FileName, true);
    } catch (const EFileError &e) {
      TLogsExceptions::LogException(e);
      return nullptr;
    }
    Ini = owned.get();
  }
  if (!Ini->SectionExists(Name))
    return nullptr;
  TProfileList &list = ListOfKind(Kind);
  std::unique_ptr<TProfileData> created;
  TProfileData *p = nullptr;
  if (Reload) {
    p = list.FindProfile(Name);
    if (!p)
      return nullptr;
  } else {
    created = std::make_unique<TProfileData>();
    p = created.get();
  }
  const TStopwatch timer;
  TLogsSystem::WriteSystemLog(QStringLiteral("Profile data loading for profile \"%1\"").arg(Name));
  const TSectionReader r(*Ini, Name);

  // Identity: the GUID first, the meta names follow it.
  p->GUID = AcceptedGUID(r.Str(Key::guid).trimmed(), Name, list, p);
  p->IsPresetData = Kind == ProfileKindPresets;
  if (p->IsPresetData)
    p->SetPresetName(Name);
  p->SetProfileName(Name);
  p->Group = r.Str(Key::group);
  p->Description = r.Str(Key::description);
  p->Favorite = r.Bool(Key::favorite, false);
  p->SetRecycleBin(r.Bool(Key::recyclebin, false));
  p->ProfileNameRecycled = r.Str(Key::profilenamerecycled);
  if (p->RecycleBin() && !r.Exists(Key::profilenamerecycled))
    p->ProfileNameRecycled = Name;

  // Schedule, still with the state psActive.
  const TIntervalModes storedMode = r.Enum(Key::intervalmode, imManual);
  p->SetIntervalMode(storedMode);
  p->SetInterval(r.Int(Key::interval, TProfileData::DefaultInterval(p->IntervalMode())));
  p->SetRunOnceADayTime(r.Int(Key::runonceadaytime, 43200));
  p->SetTimeForEveryFewDaysEnabled(r.Bool(Key::timeforeveryfewdaysenabled, false));
  p->SetNextRun(r.Date(Key::nextrun, 0));
  p->SetProfileToRunAfterProfileFinalisationGUID(
      r.Str(Key::profiletorunafterprofilefinalisationguid));

  // The state, before the paths so they know whether to expand.
  const TProfileNodeState s = r.Enum(Key::state, psActive);
  IProfileWindowObserver *observer = ProfileEnvironment().Observer;
  if (s == psPaused && observer && !p->IsPresetData)
    observer->PauseWatch(p);
  const auto &disabled = ProfileEnvironment().DisabledByCommandLine;
  if (!p->IsPresetData && disabled && disabled(Name)) {
    p->ProfileStateBeforeInactive = s == psInactive ? psActive : s;
    p->DisabledForThisRun = true;
    p->StoredStateBeforeRunDisable = s;
    p->StoredIntervalModeBeforeRunDisable = storedMode;
    p->SetProfileState(psInactive);
  } else {
    p->SetProfileState(s);
  }
  p->IsPausedStateByUser = p->IsPausedState();
  const TProfileNodeState now = p->ProfileState();
  if ((now != psActive && now != psError && now != psInactive && now != psPaused) ||
      (now == psPaused && p->IntervalMode() == imManual))
    p->SetProfileState(psActive);

  p->AdvancedSetup = r.Bool(Key::setup, false);
  p->SourceDirLastCalculated = r.Date(Key::sourcedirlastcalculated, 0);
  p->SourceDirSize = r.Int64(Key::sourcedirsize, 0);
  p->SetLastRun(r.Date(Key::lastrun, 0));
  p->TransferSourceStructur = r.Bool(Key::transfersourcestructur, false);
  p->AppendSourcePath = r.Bool(Key::appendsourcepath, false);
  p->SetSourceDirectory(r.Str(Key::sourcedir));
  p->SetDestinationDirectory(r.Str(Key::destinationdir));
  p->SetSaveFileListToFilePath(r.Str(Key::savefilelisttofilepath));
  p->SetRizeroDirectory(r.Str(Key::backupdir));
  p->SetRizeroDirectoryTokens(r.Str(Key::backupdirtokens));
  p->IncludeSubdirectories = r.Bool(Key::includesubdirecories, true);
  p->DataTypeAllSource = r.Bool(Key::datatypeallsource, true);
  p->DataTypeAllDestination = r.Bool(Key::datatypealldestination, true);
  p->SourceListOption = r.Enum(Key::sourcelistoption, ltoNone);
  p->DestinationListOption = r.Enum(Key::destinationlistoption, ltoNone);
  p->RespectCaseSensitivityInFileNames = r.Bool(Key::respectcasesensitivityinfilenames, true);
  p->DoNotOverwriteNewerFilesWithOlderFiles =
      r.Bool(Key::donotoverwritenewerfileswitholderfiles, false);
  p->VerifyFileHashAfterCopying = r.Bool(Key::verifyfilehashaftercopying, true);
  p->ResetArchiveBit = r.Bool(Key::resetarchivebit, true);
  p->DontRunBefore = r.Bool(Key::dontrunbefore, false);
  p->SaveFileToFileList = r.Bool(Key::savefilelisttofile, false);
  p->SetVolumeShadowCopyEnabled(r.Bool(Key::volumeshadowcopyenabled, false));
  p->AskMeBeforeRunning = r.Bool(Key::askmebeforerunning, true);
  p->ShowPreview = r.Bool(Key::showpreview, true);
  p->LogEnabled = r.Bool(Key::enablelog, true);
  p->StatisticsEnabled = r.Bool(Key::enablestatistics, true);
  p->ShowNotifications = r.Bool(Key::shownotifications, true);

  // The four path lists; emptying marks them changed, so a save writes them.
  p->IncludeListClearSource();
  p->IncludeListLoadSource();
  p->ExcludeListClearSource();
  p->ExcludeListLoadSource();
  p->IncludeListClearDestination();
  p->IncludeListLoadDestination();
  p->ExcludeListClearDestination();
  p->ExcludeListLoadDestination();

  p->FileComparisonMode = r.Enum(Key::filecomparisonmode, fcLastModificationDate);
  p->FileComparisonLogic = r.Enum(Key::filecomparisonlogic, fclAnd);
  p->FileComparisonModeSecondary = r.Enum(Key::filecomparisonmodesecondary, fcNone);
  p->SetIntervalMode(r.Enum(Key::intervalmode, imManual));
  p->CopyMode = r.Enum(Key::copymode, TCopyModes::_SimpleCopy);
  p->SetForceProfileAfterSecondsWithoutDataChanges(
      r.Int(Key::forceprofileaftersecondswithoutdatachanges, 0));
  p->SetMinimalNumberOfChanges(r.Int(Key::minimumnumberofchanges, 10));
  p->SetDontRunBeforeDate(r.Date(Key::dontrunbeforedate, -1));
  p->SetRizeroCount(r.Int(Key::backups, 0));
  p->SetExecutedCount(r.Int(Key::executedcount, 0));
  p->SetExecutedErrorCount(r.Int(Key::executederrorcount, 0));
  p->ProfilePriority = r.Int(Key::profilepriority, 1);
  p->RunProfileOnStartStopSet = static_cast<quint8>(r.Int(Key::onstartend, 0) & 3);
  p->SetExcludeDays(static_cast<TDayOfWeekSet>(r.Int(Key::excludedays, 0) & 0x7F));
  p->SourceDirObligation = r.Bool(Key::sourcedirobligation, false);
  p->SetSourceDirObligationName(r.Str(Key::sourcedirobligationname));
  p->SetSourceDirObligationCase(r.Int(Key::sourcedirobligationcase, 0));
  p->DestinationDirObligation = r.Bool(Key::destinationdirobligation, false);
  p->SetDestinationDirObligationName(r.Str(Key::destinationdirobligationname));
  p->SetDestinationDirObligationCase(r.Int(Key::destinationdirobligationcase, 0));
  p->RizeroDirObligation = r.Bool(Key::backupdirobligation, false);
  p->SetRizeroDirObligationName(r.Str(Key::backupdirobligationname));
  p->SetRizeroDirObligationCase(r.Int(Key::backupdirobligationcase, 0));
  p->UseUnbufferedFileCopy = r.Bool(Key::useunbufferedfilecopy, false);
  p->CopyFileAttributes = r.Bool(Key::copyfileattributes, true);
  p->CopySystemFiles = r.Bool(Key::copysystemfiles, true);
  p->CopyHiddenFiles = r.Bool(Key::copyhiddenfiles, true);
  p->CopyProtectedFiles = r.Bool(Key::copyprotectedfiles, true);
  p->TryToOverwriteProtectedFiles = r.Bool(Key::trytooverwriteprotectedfiles, false);
  p->CopyEmptyFolders = r.Bool(Key::copyemptyfolders, true);
  p->DeleteEmptyFoldersFromSource = r.Bool(Key::deleteemptyfoldersfromsource, false);
  p->DeleteEmptyFoldersFromDest = r.Bool(Key::deleteemptyfoldersfromdest, false);
  p->IgnoreFilesOlderThan = r.Bool(Key::ignorefilesolderthan, false);
  p->SetIgnoreFilesOlderThanDate(r.Date(Key::ignorefilesolderthandate, -1));
  p->IgnoreFilesNewerThan = r.Bool(Key::ignorefilesnewerthan, false);
  p->SetIgnoreFilesNewerThanDate(r.Date(Key::ignorefilesnewerthandate, -1));

  if (Kind == ProfileKindProfiles)
    p->LoadRunBeforeAfterLists(true);

  p->SetSaveFileToFileListType(r.Enum(Key::savefilelisttofiletype, ltfDefault));
  p->SaveFileListToFileCustomFormat =
      r.Str(Key::savefilelisttofilecustomformat, GlobalVars::DefaultFileListCustomFormat);
  p->RemovableMediaAutorunType = r.Enum(Key::removablemediaautoruntype, arDisabled);
  p->SaveReportToDiskEnabled = r.Bool(Key::savereporttodisk, false);
  p->SaveReportToDiskPath = r.Str(Key::savereporttodiskpath, GlobalVars::DefaultSaveReportPath);
  p->SetCompressArchiveType(r.Str(Key::archivetype, GlobalVars::ArchiveExtensionZip));
  p->CompressFileMode = r.Enum(Key::compressfilemode, cfmAll);
  p->SetCompressThreadCount(r.Int(Key::archivecompressthreads, 1));
  p->SetCompressLevel(r.Int(Key::archivecompresslevel, 9));
  p->SetCompressSplitSize(r.Int64(Key::archivevolumesize, 0));
  p->SetCompressSplitSizeMultiplicator(r.Int(Key::archivevolumesizemultiplicator, 1));
  p->CompressAvoidHighCPUUsage = r.Bool(Key::archiveavoidhighcpuusage, false);
  p->CompressMethodZip = r.Enum(Key::archivecompressmethodzip, mzLzma);
  p->CompressMethod7z = r.Enum(Key::archivecompressmethod7z, m7Lzma);
  p->SetCompressEncryption(r.Enum(Key::archiveencryptionmethod, emAes256));
  p->CompressKeepArchives = r.Int(Key::archivekeeparchives, -1);
  p->CompressKeepArchivesOfDayOfWeekSet =
      static_cast<TDayOfWeekSet>(r.Int(Key::archivekeeparchivesofdayofweek, 0) & 0x7F);
  p->CompressKeepArchivesOfNthDay = r.Int(Key::archivekeeparchivesofnthday, -1);
  p->SetCompressKeepArchivesFirstDayYear(r.Bool(Key::archivekeeparchivesfirstdayyear, false));
  p->SetCompressKeepArchivesLastDayYear(r.Bool(Key::archivekeeparchiveslastdayyear, false));
  p->SetCompressKeepArchivesFirstDayMonth(r.Bool(Key::archivekeeparchivesfirstdaymonth, false));
  p->SetCompressKeepArchivesLastDayMonth(r.Bool(Key::archivekeeparchiveslastdaymonth, false));
  p->CompressOnlyFilterArchivesContainingName = r.Str(Key::archiveonlyfilterarchivescontainingname);
  p->CompressPassword = TScrambledPassword::FromStored(r.Str(Key::archivepassword));
  p->SetCompressFileNameType(r.Int(Key::archivefilenametype, 0));
  p->CompressFileNameMask = r.Str(Key::archivefilenamemask);

  if (created)
    list.Add(std::move(created));
  if (Kind == ProfileKindProfiles && observer)
    observer->SetProfileListRowCount(list.Count());
  const TStopwatch::TReading took = timer.Read();
  TLogsSystem::WriteSystemLog(
      QStringLiteral("Profile data loaded for profile \"%1\" (%2 ticks, %3 ms)")
          .arg(Name, QString::number(took.Ticks), QString::number(took.Milliseconds)));
  return p;
}

void TProfileUtilsSave::WriteProfileSection(TProfileData *P, TMemIniFile &Ini, bool SaveLists) {
  const QString section = P->ProfileName();
  TSectionWriter w(Ini, section);
  // A profile switched off by this run's command line keeps its stored state and mode.
  const TProfileNodeState state =
      P->DisabledForThisRun ? P->StoredStateBeforeRunDisable : P->ProfileState();
  const TIntervalModes mode =
      P->DisabledForThisRun ? P->StoredIntervalModeBeforeRunDisable : P->IntervalMode();
  w.Str(Key::group, P->Group);
  w.Str(Key::description, P->Description);
  w.Str(Key::guid, P->GUID);
  w.Enum(Key::state, state);
  w.Bool(Key::favorite, P->Favorite);
  w.Bool(Key::setup, P->AdvancedSetup);
  w.Date(Key::sourcedirlastcalculated, P->SourceDirLastCalculated);
  w.Int64(Key::sourcedirsize, P->SourceDirSize);
  w.Bool(Key::recyclebin, P->RecycleBin());
  w.Str(Key::profilenamerecycled, P->ProfileNameRecycled);
  w.Enum(Key::intervalmode, mode);
  w.Int(Key::interval, P->Interval());
  w.Int(Key::runonceadaytime, P->RunOnceADayTime());
  w.Bool(Key::timeforeveryfewdaysenabled, P->TimeForEveryFewDaysEnabled());
  w.Date(Key::nextrun, P->NextRun());
  w.Str(Key::profiletorunafterprofilefinalisationguid,
        P->ProfileToRunAfterProfileFinalisationGUID());
  w.Date(Key::lastrun, P->LastRun());
  w.Bool(Key::transfersourcestructur, P->TransferSourceStructur);
  w.Bool(Key::appendsourcepath, P->AppendSourcePath);
  w.Str(Key::savefilelisttofilepath, P->SaveFileListToFilePath_RAW());
  w.Str(Key::sourcedir, P->SourceDirectory_RAW());
  w.Str(Key::destinationdir, P->DestinationDirectory_RAW());
  w.Str(Key::backupdir, P->RizeroDirectory_RAW());
  w.Str(Key::backupdirtokens, P->RizeroDirectoryTokens_RAW());
  w.Bool(Key::includesubdirecories, P->IncludeSubdirectories);
  w.Bool(Key::datatypeallsource, P->DataTypeAllSource);
  w.Bool(Key::datatypealldestination, P->DataTypeAllDestination);
  w.Enum(Key::sourcelistoption, P->SourceListOption);
  w.Enum(Key::destinationlistoption, P->DestinationListOption);
  w.Bool(Key::respectcasesensitivityinfilenames, P->RespectCaseSensitivityInFileNames);
  w.Bool(Key::donotoverwritenewerfileswitholderfiles, P->DoNotOverwriteNewerFilesWithOlderFiles);
  w.Bool(Key::verifyfilehashaftercopying, P->VerifyFileHashAfterCopying);
  w.Bool(Key::resetarchivebit, P->ResetArchiveBit);
  w.Bool(Key::dontrunbefore, P->DontRunBefore);
  w.Bool(Key::savefilelisttofile, P->SaveFileToFileList);
  w.Bool(Key::volumeshadowcopyenabled, P->VolumeShadowCopyEnabled());
  w.Bool(Key::askmebeforerunning, P->AskMeBeforeRunning);
  w.Bool(Key::showpreview, P->ShowPreview);
  w.Bool(Key::enablelog, P->LogEnabled);
  w.Bool(Key::enablestatistics, P->StatisticsEnabled);
  w.Bool(Key::shownotifications, P->ShowNotifications);
  if (SaveLists) {
    P->IncludeListSaveSource();
    P->ExcludeListSaveSource();
    P->IncludeListSaveDestination();
    P->ExcludeListSaveDestination();
  }
  w.Enum(Key::filecomparisonmode, P->FileComparisonMode);
  w.Enum(Key::filecomparisonlogic, P->FileComparisonLogic);
  w.Enum(Key::filecomparisonmodesecondary, P->FileComparisonModeSecondary);
  w.Enum(Key::intervalmode, mode);
  w.Enum(Key::copymode, P->CopyMode);
  w.Int(Key::forceprofileaftersecondswithoutdatachanges,
        P->ForceProfileAfterSecondsWithoutDataChanges());
  w.Int(Key::minimumnumberofchanges, P->MinimalNumberOfChanges());
  w.Date(Key::dontrunbeforedate, P->DontRunBeforeDate());
  w.Int(Key::backups, P->RizeroCount());
  w.Int(Key::executedcount, P->ExecutedCount());
  w.Int(Key::executederrorcount, P->ExecutedErrorCount());
  w.Int(Key::profilepriority, P->ProfilePriority);
  w.Int(Key::onstartend, P->RunProfileOnStartStopSet);
  w.Int(Key::excludedays, P->ExcludeDays());
  w.Bool(Key::sourcedirobligation, P->SourceDirObligation);
  w.Str(Key::sourcedirobligationname, P->SourceDirObligationName());
  w.Int(Key::sourcedirobligationcase, P->SourceDirObligationCase());
  w.Bool(Key::destinationdirobligation, P->DestinationDirObligation);
  w.Str(Key::destinationdirobligationname, P->DestinationDirObligationName());
  w.Int(Key::destinationdirobligationcase, P->DestinationDirObligationCase());
  w.Bool(Key::backupdirobligation, P->RizeroDirObligation);
  w.Str(Key::backupdirobligationname, P->RizeroDirObligationName());
  w.Int(Key::backupdirobligationcase, P->RizeroDirObligationCase());
  w.Bool(Key::useunbufferedfilecopy, P->UseUnbufferedFileCopy);
  w.Bool(Key::copyfileattributes, P->CopyFileAttributes);
  w.Bool(Key::copysystemfiles, P->CopySystemFiles);
  w.Bool(Key::copyhiddenfiles, P->CopyHiddenFiles);
  w.Bool(Key::copyprotectedfiles, P->CopyProtectedFiles);
  w.Bool(Key::trytooverwriteprotectedfiles, P->TryToOverwriteProtectedFiles);
  w.Bool(Key::copyemptyfolders, P->CopyEmptyFolders);
  w.Bool(Key::deleteemptyfoldersfromsource, P->DeleteEmptyFoldersFromSource);
  w.Bool(Key::deleteemptyfoldersfromdest, P->DeleteEmptyFoldersFromDest);
  w.Bool(Key::ignorefilesolderthan, P->IgnoreFilesOlderThan);
  w.Date(Key::ignorefilesolderthandate, P->IgnoreFilesOlderThanDate());
  w.Bool(Key::ignorefilesnewerthan, P->IgnoreFilesNewerThan);
  w.Date(Key::ignorefilesnewerthandate, P->IgnoreFilesNewerThanDate());
  if (SaveLists)
    P->RunBeforeAfterListSave();
  w.Enum(Key::savefilelisttofiletype, P->SaveFileToFileListType());
  w.Str(Key::savefilelisttofilecustomformat, P->SaveFileListToFileCustomFormat);
  w.Enum(Key::removablemediaautoruntype, P->RemovableMediaAutorunType);
  w.Bool(Key::savereporttodisk, P->SaveReportToDiskEnabled);
  w.Str(Key::savereporttodiskpath, P->SaveReportToDiskPath);
  w.Str(Key::archivetype, P->CompressArchiveType());
  w.Enum(Key::compressfilemode, P->CompressFileMode);
  w.Int(Key::archivecompressthreads, P->CompressThreadCount());
  w.Int(Key::archivecompresslevel, P->CompressLevel());
  w.Int64(Key::archivevolumesize, P->CompressSplitSize());
  w.Int(Key::archivevolumesizemultiplicator, P->CompressSplitSizeMultiplicator());
  w.Bool(Key::archiveavoidhighcpuusage, P->CompressAvoidHighCPUUsage);
  w.Enum(Key::archivecompressmethodzip, P->CompressMethodZip);
  w.Enum(Key::archivecompressmethod7z, P->CompressMethod7z);
  w.Enum(Key::archiveencryptionmethod, P->CompressEncryption());
  w.Int(Key::archivekeeparchives, P->CompressKeepArchives);
  w.Int(Key::archivekeeparchivesofdayofweek, P->CompressKeepArchivesOfDayOfWeekSet);
  w.Int(Key::archivekeeparchivesofnthday, P->CompressKeepArchivesOfNthDay);
  w.Bool(Key::archivekeeparchivesfirstdayyear, P->CompressKeepArchivesFirstDayYear());
  w.Bool(Key::archivekeeparchiveslastdayyear, P->CompressKeepArchivesLastDayYear());
  w.Bool(Key::archivekeeparchivesfirstdaymonth, P->CompressKeepArchivesFirstDayMonth());
  w.Bool(Key::archivekeeparchiveslastdaymonth, P->CompressKeepArchivesLastDayMonth());
  w.Str(Key::archiveonlyfilterarchivescontainingname, P->CompressOnlyFilterArchivesContainingName);
  w.Str(Key::archivepassword, P->CompressPassword.Stored());
  w.Int(Key::archivefilenametype, P->CompressFileNameType());
  w.Str(Key::archivefilenamemask, P->CompressFileNameMask);
}

bool TProfileUtilsSave::Profiles(TProfileData *ProfileData, const QString &FileName) {
  if (StartUpState().ReadOnlyMode || !ProfileData)
    return false;
  if (ProfileListExists() && FileName == TProfileUtilsLoad::ProfilesFilePath())
    SetAsideUnreadableFile(ProfileList());
  try {
    TMemIniFile ini(FileName, false);
    WriteProfileSection(ProfileData, ini, true);
    // A save that did not change a byte is no failure.
    return !ini.Modified() || ini.UpdateFile();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    return false;
  }
}

bool TProfileUtilsSave::Profiles(TProfileData *ProfileData) {
  return Profiles(ProfileData, TProfileUtilsLoad::ProfilesFilePath());
}

bool TProfileUtilsSave::Profiles() {
  if (StartUpState().ReadOnlyMode || !ProfileListExists())
    return false;
  TProfileList &list = ProfileList();
  // Every profile of the list is written, also beyond the 250 a load reads:
  // one added in this session to a full list would otherwise vanish here.
  bool anyProfile = false;
  for (int i = 0; i < list.Count() && !anyProfile; ++i)
    anyProfile = !list.Items(i)->IsQuickCopyProfile;
  // An unreadable file is only set aside when there is something to write.
  if (anyProfile)
    SetAsideUnreadableFile(list);
  if (list.FileState != TProfilesFileState::Loaded) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The profiles were not loaded; \"%1\" is left unchanged.")
            .arg(TProfileUtilsLoad::ProfilesFilePath()));
    return false;
  }
  const TStopwatch timer;
  // The whole file is built in memory and replaced in one atomic step.
  TMemIniFile ini{QString()};
  for (int i = 0; i < list.Count(); ++i) {
    TProfileData *P = list.Items(i);
    if (!P->IsQuickCopyProfile)
      WriteProfileSection(P, ini, true);
  }
  const TMemIniFile &unloaded = list.UnloadedSections();
  for (const QString &section : unloaded.ReadSections()) {
    if (ini.SectionExists(section)) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("An unloaded profile section \"%1\" has the name of a loaded profile and "
                         "stays in memory only.")
              .arg(section));
      continue;
    }
    unloaded.CopySection(ini, section, section);
  }
  const QString text = ini.ToText();
  const QByteArray bytes = EncodingPreamble(TEncoding::UTF8) + EncodeText(text, TEncoding::UTF8);
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  const bool ok =
      platform::AtomicWriteFile(file, ini.ReadSections().isEmpty() ? QByteArray() : bytes);
  if (!ok)
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not save the profiles to \"%1\"; the old file is kept.").arg(file),
        true);
  TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesSaved)));
  return ok;
}
