// Reading profile sections. The reader follows one fixed order because the
// setters depend on what was set before them: the GUID before the name (meta
// names), the mode before the interval and next run, the state before the
// paths (whether they expand), the source and both flags before the
// destination. A whole file's load takes what the read-ahead read, or reads
// the file itself while it holds still.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"

#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/math_utils.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "shared/strings_utils.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

using namespace profilefile;

namespace {

using Key = TIniProfileSettings;

// What a load of a whole file has put into its emptied list so far: each
// section is checked against all loaded before it, and looking them up here
// keeps the load of many sections from comparing each with every other.
struct TLoadedSoFar {
  QSet<TIniName> Names;
  // Valid GUIDs only (plain ASCII), in capitals.
  QHash<QString, TProfileData *> GUIDs;
  void Add(TProfileData *P) {
    Names.insert(TIniName{P->ProfileName()});
    if (IsValidProfileGUID(P->GUID))
      GUIDs.insert(P->GUID.toUpper(), P);
  }
};

// The GUID a section may use: a braced GUID no other entry of the list has.
QString AcceptedGUID(const QString &Stored, const QString &Name, TProfileList &List,
                     const TProfileData *Target, const TLoadedSoFar *Loaded) {
  QString reason;
  if (Stored.isEmpty())
    return NewProfileGUID();
  if (!IsValidProfileGUID(Stored)) {
    reason = QStringLiteral("is no valid GUID");
  } else {
    const TProfileData *other =
        Loaded ? Loaded->GUIDs.value(Stored.toUpper()) : List.ProfileDataByGUID(Stored);
    if (other && other != Target)
      reason = QStringLiteral("is already used by profile \"%1\"").arg(other->ProfileName());
  }
  if (reason.isEmpty())
    return Stored;
  const QString fresh = NewProfileGUID();
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("The GUID \"%1\" of profile \"%2\" %3; this program gives it the new GUID "
                     "%4 (a later line says when the file gets it).")
          .arg(Stored, Name, reason, fresh));
  return fresh;
}

bool FileHasText(const QString &FileName) {
  QByteArray bytes;
  return TFilesUtils::ReadFileBytes(FileName, bytes) && !bytes.trimmed().isEmpty();
}

TProfileData *LoadSection(const QString &Name, const QString &FileName, TMemIniFile *Ini,
                          bool Reload, int Kind, TLoadedSoFar *Loaded,
                          const TProfileSectionReader *Ready = nullptr);

} // namespace

QString TProfileUtilsLoad::ProfilesFilePath() {
  return WithTrailingSlash(StartUpState().SettingsFolder) + DiffVariables::ProfilesFileName;
}

QString TProfileUtilsLoad::PresetMetaDirectory() {
  return WithTrailingSlash(StartUpState().SettingsFolder) + DiffVariables::PresetMetaFolderName;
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
    found = SameTextIgnoringCase(name, Name);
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

void TProfileUtilsLoad::LoadProfilesFromFile(const QString &FileName, int Kind) {
  if (Kind == ProfileKindPresets ? !PresetListExists() : !ProfileListExists())
    return;
  TProfileList &list = ListOfKind(Kind);
  const TStopwatch timer;
  const TLogsSystem::TBurst logEntries;
  // The profile file may have been read while the window was made.
  std::shared_ptr<TProfilesFileReadAhead::TRead> ahead =
      Kind == ProfileKindProfiles ? TProfilesFileReadAhead::Take(FileName) : nullptr;
  std::unique_ptr<TMemIniFile> ini;
  std::vector<QString> read;
  // The file as this read found it, when it held still meanwhile.
  std::optional<struct stat> stamp;
  QByteArray digest;
  bool steady = true;
  if (ahead) {
    ini = std::move(ahead->Ini);
    stamp = ahead->Stamp;
    digest = ahead->Digest;
  } else {
    try {
      TSteadyRead once = ReadSteadily(FileName);
      ini = std::move(once.Ini);
      stamp = once.Stamp;
      if (stamp)
        digest = platform::FileContentDigest(once.Bytes);
      steady = once.Steady;
      if (!steady)
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("The file \"%1\" changed while it was read, %2 times in a row; the "
                           "last read is loaded, and the file is written back only where this "
                           "program changes a profile.")
                .arg(FileName, QString::number(once.Reads)));
    } catch (const EFileError &e) {
      TLogsExceptions::LogException(e);
      list.FileState = TProfilesFileState::Unreadable;
      return;
    }
    for (const QString &s : ini->ReadSections())
      read.push_back(s);
  }
  const std::vector<QString> &sections = ahead ? ahead->Sections : read;
  if (sections.empty() && FileHasText(FileName)) {
    // Text without a single section is no profile file we wrote: keep it.
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The file \"%1\" holds no profile section and was not loaded.")
            .arg(FileName));
    list.FileState = TProfilesFileState::Unreadable;
    return;
  }
  IProfileWindowObserver *observer = ProfileEnvironment().Observer;
  if (!sections.empty()) {
    if (Kind == ProfileKindProfiles) {
      // Read-only mode writes nothing at all, the backup copy included. The
      // copy holds the file as this load found it: the file is opened here,
      // and a worker writes the copy (and frees the one it replaces), so the
      // window does not wait for it.
      if (!StartUpState().ReadOnlyMode)
        TFilesUtils::CopyFileInBackground(FileName, FileName + QStringLiteral(".rizero"));
      list.Clear();
      list.Known = {};
      if (ahead)
        list.ReplaceUnloadedSections(std::move(ahead->Carried));
      else
        list.UnloadedSections().Clear();
    } else {
      list.Clear();
      if (observer)
        observer->StartUpProgress(0);
    }
  }
  // Each section is read from the file of its kind.
  const QString path = Kind == ProfileKindPresets ? PresetsFilePath() : ProfilesFilePath();
  TLoadedSoFar loaded;
  int processed = 0;
  bool added = false;
  const int count = int(sections.size());
  for (int i = 0; i < count; ++i) {
    if (i >= MaxProfileCount) {
      if (Kind == ProfileKindProfiles && !ahead)
        ini->CarrySection(list.UnloadedSections(), sections[i]);
      continue;
    }
    ++processed;
    const TProfileSectionReader *ready =
        ahead && size_t(i) < ahead->Readers.size() ? ahead->Readers[size_t(i)].get() : nullptr;
    TProfileData *p = LoadSection(sections[i], path, ini.get(), false, Kind, &loaded, ready);
    added = added || p;
    if (!p && Kind == ProfileKindProfiles) {
      // A section the list could not take is no profile removed: it stays
      // in the file as it stands.
      ini->CarrySection(list.UnloadedSections(), sections[i]);
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The profile section \"%1\" of \"%2\" could not be loaded; it is kept "
                         "in the file as it is.")
              .arg(sections[i], FileName));
    }
    if (p && Kind == ProfileKindProfiles && observer)
      observer->StartWatch(p);
    if (observer)
      observer->StartUpProgress(TMathUtils::Percent(count, i + 1));
  }
  if (Kind == ProfileKindProfiles && !sections.empty()) {
    // A second section of a loaded profile's name (another case of it, or
    // the same) is another record: the profile is the first, and the
    // second stays in the file as it stands.
    for (const QString &twin : ini->TwinSections())
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The file \"%1\" holds a second profile section named \"%2\"; the "
                         "profile is read from the first one, and the second is kept in the "
                         "file as it is.")
              .arg(FileName, twin));
    ini->CarryTwins(list.UnloadedSections());
  }
  if (Kind == ProfileKindProfiles) {
    list.Known.Stamp = stamp;
    list.Known.Digest = digest;
    list.Known.ReadWhileChanging = !steady;
    list.Known.Order = StoredOrder(list);
  }
  if (Kind == ProfileKindProfiles && observer && added)
    observer->SetProfileListRowCount(list.Count());
  if (count > MaxProfileCount)
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The file \"%1\" holds %2 sections; the sections after the %3th are not "
                       "loaded and are kept unchanged.")
            .arg(FileName, QString::number(count), QString::number(MaxProfileCount)));
  list.FileState = TProfilesFileState::Loaded;
  const TStopwatch::TReading took = timer.Read();
  if (Kind == ProfileKindProfiles)
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesLoaded)));
  else
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogProfilePresetsLoaded)
                                    .arg(took.Milliseconds)
                                    .arg(processed)
                                    .arg(took.Ticks));
  // What was read ahead is freed on a worker: thousands of names and
  // values would otherwise hold up the window's first paint.
  if (ahead) {
    ahead->Ini = std::move(ini);
    RunOnWorker(
        nullptr, [read = std::move(ahead)]() mutable { read.reset(); }, [] {});
  }
}

TProfileData *TProfileUtilsLoad::LoadProfileSection(const QString &Name, const QString &FileName,
                                                    TMemIniFile *Ini, bool Reload, int Kind) {
  return LoadSection(Name, FileName, Ini, Reload, Kind, nullptr);
}

namespace {

// LoadProfileSection; Loaded, when given, holds all the list has: the whole
// file's load emptied it first. Ready, when given, has taken the section's
// keys from Ini already.
TProfileData *LoadSection(const QString &Name, const QString &FileName, TMemIniFile *Ini,
                          bool Reload, int Kind, TLoadedSoFar *Loaded,
                          const TProfileSectionReader *Ready) {
  if (Kind == ProfileKindPresets) {
    if (!PresetListExists())
      return nullptr;
  } else if (!ProfileListExists() ||
             (!Reload && (Loaded ? Loaded->Names.contains(TIniName{Name})
                                 : TProfileUtilsExists::ByName(Name, false, false)))) {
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
  std::optional<TProfileSectionReader> taken;
  if (!Ready)
    taken.emplace(*Ini, Name, TProfileSectionReader::TakeAll);
  const TProfileSectionReader &r = Ready ? *Ready : *taken;

  // Identity: the GUID first, the meta names follow it.
  p->GUID = AcceptedGUID(r.Str(Key::guid).trimmed(), Name, list, p, Loaded);
  p->IsPresetData = Kind == ProfileKindPresets;
  if (p->IsPresetData)
    p->SetPresetName(Name);
  p->SetProfileName(Name);

  // Identity and schedule, still with the state psActive.
  LoadProfileKeys(r, *p, 0, ProfileLoadStep::State);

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
    p->StoredIntervalModeBeforeRunDisable = r.Enum(Key::intervalmode, imManual);
    p->SetProfileState(psInactive);
  } else {
    p->SetProfileState(s);
  }
  p->IsPausedStateByUser = p->IsPausedState();
  const TProfileNodeState now = p->ProfileState();
  if ((now != psActive && now != psError && now != psInactive && now != psPaused) ||
      (now == psPaused && p->IntervalMode() == imManual))
    p->SetProfileState(psActive);

  LoadProfileKeys(r, *p, ProfileLoadStep::State + 1, ProfileLoadStep::Lists);

  // The four path lists; emptying marks them changed, so a save writes them.
  // Without its meta folder a profile has no list file: one look at the
  // folder spares a look for each of the six.
  p->ListFolderMissing =
      !p->ProfileMetaDirectory.isEmpty() && !QFileInfo(p->ProfileMetaDirectory).isDir();
  p->IncludeListClearSource();
  p->IncludeListLoadSource();
  p->ExcludeListClearSource();
  p->ExcludeListLoadSource();
  p->IncludeListClearDestination();
  p->IncludeListLoadDestination();
  p->ExcludeListClearDestination();
  p->ExcludeListLoadDestination();

  LoadProfileKeys(r, *p, ProfileLoadStep::Lists, ProfileLoadStep::RunLists);
  if (Kind == ProfileKindProfiles)
    p->LoadRunBeforeAfterLists(true);
  p->ListFolderMissing = false;
  LoadProfileKeys(r, *p, ProfileLoadStep::RunLists, ProfileLoadStep::End);

  // What the file held of the profile, for the saves to come. A GUID the
  // load gave the profile is no change of the profile's: it is written where
  // the file still holds what the load found.
  if (Loaded && Kind == ProfileKindProfiles) {
    const QString fileGUID = r.Str(Key::guid).trimmed();
    p->Stored = StoredSectionOf(*p, Name, std::nullopt,
                                fileGUID != p->GUID ? std::optional(fileGUID) : std::nullopt);
    list.Known.Sections.insert(TIniName{Name}, r.Digest());
  }
  if (created)
    list.Add(std::move(created));
  if (Loaded)
    Loaded->Add(p);
  // A whole file's load tells the row count once, after its last section.
  if (Kind == ProfileKindProfiles && observer && !Loaded)
    observer->SetProfileListRowCount(list.Count());
  const TStopwatch::TReading took = timer.Read();
  TLogsSystem::WriteSystemLog(
      QStringLiteral("Profile data loaded for profile \"%1\" (%2 ticks, %3 ms)")
          .arg(Name, QString::number(took.Ticks), QString::number(took.Milliseconds)));
  return p;
}

} // namespace
