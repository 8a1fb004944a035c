// Reading and writing profile sections. The reader follows one fixed order
// because the setters depend on what was set before them: the GUID before
// the name (meta names), the mode before the interval and next run, the
// state before the paths (whether they expand), the source and both flags
// before the destination. The writer keeps the key order users' files have.
#include "store/profile_file.h"

#include "platform/atomic_file.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/math_utils.h"
#include "shared/paths_utils.h"
#include "shared/secret_files.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "shared/strings_utils.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"
#include "store/program_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

using Key = TIniProfileSettings;

TProfileList &ListOfKind(int Kind) {
  return Kind == ProfileKindPresets ? PresetList() : ProfileList();
}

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

TProfileData *LoadSection(const QString &Name, const QString &FileName, TMemIniFile *Ini,
                          bool Reload, int Kind, TLoadedSoFar *Loaded,
                          const TProfileSectionReader *Ready = nullptr);

// The regular file a name shows, as it is now.
std::optional<struct stat> StampOf(const QString &FileName) {
  struct stat st {};
  if (::stat(StringToRawName(FileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  return st;
}

// Both looks found the same file, unchanged in between.
bool SameStamp(const std::optional<struct stat> &A, const std::optional<struct stat> &B) {
  return A && B && platform::SameFileUnchanged(*A, *B);
}

// How often a read of the profile file is made again when the file changed
// under it (an editor or a sync tool writing it, a slow network folder).
constexpr int kSteadyReads = 5;

std::function<void()> &ReadHook() {
  static std::function<void()> hook;
  return hook;
}

// One read of a file that held still while it was read.
struct TSteadyRead {
  std::unique_ptr<TMemIniFile> Ini;
  // The file's details before and after the read; none when it is missing
  // or never held still.
  std::optional<struct stat> Stamp;
  // The last read found the file unchanged over it (or missing throughout).
  bool Steady = false;
  int Reads = 0;
};

// Reads the file (read-only) and looks at its details before and after: a
// read that saw the file change (another file put in its place, its size or
// times changed) is made again, at most kSteadyReads times; the last read
// is kept either way. Raises what the store raises for a file that cannot
// be read.
TSteadyRead ReadSteadily(const QString &FileName) {
  TSteadyRead read;
  while (read.Reads < kSteadyReads) {
    ++read.Reads;
    const std::optional<struct stat> before = StampOf(FileName);
    read.Ini = std::make_unique<TMemIniFile>(FileName, true);
    if (ReadHook())
      ReadHook()();
    const std::optional<struct stat> after = StampOf(FileName);
    if (SameStamp(before, after)) {
      read.Stamp = before;
      read.Steady = true;
      return read;
    }
    if (!before && !after && !QFileInfo::exists(FileName)) {
      read.Steady = true;
      return read;
    }
  }
  return read;
}

TProfilesFileReadAhead *gReadAhead = nullptr;

// The record of a profile as its section now holds it under Name.
// FileGUID, when given, is the GUID the section holds: a load that gave the
// profile a GUID of its own (none, a bad or a shared one was stored) has
// changed it, and the next save writes it, so it stays the profile's.
std::shared_ptr<const TProfileData::TStoredSection>
StoredSectionOf(const TProfileData &P, const QString &Name,
                std::optional<size_t> Written = std::nullopt, const QString *FileGUID = nullptr) {
  std::shared_ptr<TProfileData> copy = P.CopyForRun();
  copy->Stored.reset();
  if (FileGUID)
    copy->GUID = *FileGUID;
  return std::make_shared<const TProfileData::TStoredSection>(
      TProfileData::TStoredSection{Name, std::move(copy), Written});
}

// The names of the sections the list's profiles were last read from or
// written to, in list order.
QStringList StoredOrder(const TProfileList &List) {
  QStringList names;
  for (int i = 0; i < List.Count(); ++i)
    if (const TProfileData *p = List.Items(i); p->Stored && !p->IsQuickCopyProfile)
      names << p->Stored->Name;
  return names;
}

} // namespace

struct TProfilesFileReadAhead::TRead {
  QString FileName;
  std::unique_ptr<TMemIniFile> Ini;
  // The section names, trimmed; the readers of the first MaxProfileCount
  // refer to them and to Ini.
  std::vector<QString> Sections;
  std::vector<std::unique_ptr<TProfileSectionReader>> Readers;
  // The sections after the first MaxProfileCount, carried unread.
  std::unique_ptr<TMemIniFile> Carried;
  // The file's details before and after the read, when they were the same.
  std::optional<struct stat> Stamp;
};

TProfilesFileReadAhead::TProfilesFileReadAhead(const QString &FileName)
    : FRead(std::make_shared<TRead>()) {
  FRead->FileName = FileName;
  gReadAhead = this;
  FTask = RunOnWorker(
      nullptr,
      [read = FRead] {
        if (!StampOf(read->FileName))
          return;
        // A file that cannot be read, or that never held still while it
        // was read, is left to the load, which tells why.
        try {
          TSteadyRead steady = ReadSteadily(read->FileName);
          if (!steady.Stamp)
            return;
          read->Ini = std::move(steady.Ini);
          read->Stamp = steady.Stamp;
        } catch (const EFileError &) {
          return;
        }
        for (const QString &s : read->Ini->ReadSections())
          read->Sections.push_back(s.trimmed());
        const size_t listed = std::min(read->Sections.size(), size_t(MaxProfileCount));
        read->Readers.reserve(listed);
        for (size_t i = 0; i < listed; ++i)
          read->Readers.push_back(std::make_unique<TProfileSectionReader>(
              *read->Ini, read->Sections[i], TProfileSectionReader::TakeAll));
        read->Carried = std::make_unique<TMemIniFile>(QString());
        for (size_t i = listed; i < read->Sections.size(); ++i)
          read->Ini->CarrySection(*read->Carried, read->Sections[i]);
      },
      [] {});
}

TProfilesFileReadAhead::~TProfilesFileReadAhead() {
  WaitForRead();
  if (gReadAhead == this)
    gReadAhead = nullptr;
}

std::shared_ptr<TProfilesFileReadAhead::TRead>
TProfilesFileReadAhead::Take(const QString &FileName) {
  if (!gReadAhead || !gReadAhead->FRead || gReadAhead->FRead->FileName != FileName)
    return nullptr;
  gReadAhead->WaitForRead();
  // Taken once: a later load of the file reads it anew.
  std::shared_ptr<TRead> read = std::exchange(gReadAhead->FRead, nullptr);
  if (!read->Ini || !SameStamp(read->Stamp, StampOf(FileName)))
    return nullptr;
  return read;
}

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
  bool steady = true;
  if (ahead) {
    ini = std::move(ahead->Ini);
    stamp = ahead->Stamp;
  } else {
    try {
      TSteadyRead once = ReadSteadily(FileName);
      ini = std::move(once.Ini);
      stamp = once.Stamp;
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
      read.push_back(s.trimmed());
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
    if (p && Kind == ProfileKindProfiles && observer)
      observer->StartWatch(p);
    if (observer)
      observer->StartUpProgress(TMathUtils::Percent(count, i + 1));
  }
  if (Kind == ProfileKindProfiles) {
    list.Known.Stamp = stamp;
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
    RunOnWorker(nullptr, [read = std::move(ahead)]() mutable { read.reset(); }, [] {});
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

  // What the file held of the profile, for the saves to come.
  if (Loaded && Kind == ProfileKindProfiles) {
    const QString fileGUID = r.Str(Key::guid);
    p->Stored = StoredSectionOf(*p, Name, std::nullopt, &fileGUID);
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

void TProfileUtilsSave::WriteProfileSection(TProfileData *P, TMemIniFile &Ini, bool SaveLists) {
  const QString section = P->ProfileName();
  TProfileSectionWriter w(Ini, section);
  WriteProfileKeys(w, *P);
  if (SaveLists) {
    P->IncludeListSaveSource();
    P->ExcludeListSaveSource();
    P->IncludeListSaveDestination();
    P->ExcludeListSaveDestination();
    P->RunBeforeAfterListSave();
  }
}

namespace {

// The fingerprint of the section the writer writes for a profile.
size_t WrittenDigest(const TProfileData &P) {
  TMemIniFile ini{QString()};
  const QString name = P.ProfileName();
  TProfileSectionWriter writer(ini, name);
  WriteProfileKeys(writer, P);
  return ProfileSectionDigest(ini, name);
}

size_t StoredDigest(const TProfileData::TStoredSection &Stored) {
  if (!Stored.Written)
    Stored.Written = WrittenDigest(*Stored.Profile);
  return *Stored.Written;
}

// What this program changed in its list since the file last held it.
struct TListChanges {
  // Profiles this program made, renamed or changed.
  QSet<const TProfileData *> Changed;
  // The sections of profiles this program no longer has.
  QStringList Removed;
  bool Reordered = false;
  bool Any() const { return !Changed.isEmpty() || !Removed.isEmpty() || Reordered; }
};

// Written holds the list's profiles as the writer writes them.
TListChanges ChangesSinceStored(const TProfileList &List, const TMemIniFile &Written) {
  TListChanges changes;
  QSet<TIniName> held;
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile)
      continue;
    if (p->Stored)
      held.insert(TIniName{p->Stored->Name});
    if (!p->Stored || p->Stored->Name != p->ProfileName() ||
        StoredDigest(*p->Stored) != ProfileSectionDigest(Written, p->ProfileName()))
      changes.Changed.insert(p);
  }
  for (auto it = List.Known.Sections.cbegin(); it != List.Known.Sections.cend(); ++it)
    if (!held.contains(it.key()))
      changes.Removed << it.key().Text;
  changes.Reordered = StoredOrder(List) != List.Known.Order;
  return changes;
}

// Whether a profile this program did not change would still be written
// otherwise than the file holds it, as the load read it (a value the load
// corrected, a key the section lacks, a hand-written form): a file that is
// as it was read is then written whole, in the writer's form.
bool WrittenOtherwise(const TProfileList &List, const TMemIniFile &Written) {
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile || !p->Stored)
      continue;
    const auto known = List.Known.Sections.constFind(TIniName{p->Stored->Name});
    if (known != List.Known.Sections.cend() &&
        known.value() != ProfileSectionDigest(Written, p->ProfileName()))
      return true;
  }
  return false;
}

// Whether the file (as Disk holds it now) changed the section Name since
// this program last read or wrote it: another program edited it, removed
// it, or made one of that name.
bool ChangedOnDisk(const TProfileList::TFileKnowledge &Known, const TMemIniFile &Disk,
                   const QString &Name) {
  const size_t onDisk = ProfileSectionDigest(Disk, Name);
  const auto known = Known.Sections.constFind(TIniName{Name});
  return known == Known.Sections.cend() ? onDisk != 0 : onDisk != known.value();
}

// The key of the section "settings" of "settings.dat" that names the other
// versions of "profiles.dat" kept since the user was last told of them.
constexpr QLatin1StringView kKeptVersionsKey{"profilesfileversionskept"};

// Keeps the file as it is now beside it ("profiles.dat.other-<date>-<time>"),
// with the rights the file has, and notes it for the next start's notice.
// The name kept, empty when it could not be kept.
QString KeepOtherVersion(const QString &File) {
  QByteArray bytes;
  if (!TFilesUtils::ReadFileBytes(File, bytes))
    return {};
  const QString base = File + QStringLiteral(".other-") +
                       FormatDateTime(QStringLiteral("yyyymmdd-hhnnss"), Clock::Now());
  QString kept = base;
  for (int n = 2; QFileInfo::exists(kept); ++n)
    kept = base + QLatin1Char('-') + QString::number(n);
  if (!platform::AtomicWriteFile(kept, bytes, FileAccessFor(File)))
    return {};
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile settings(SettingsFilePath());
    const QString section = IniSectionName(TIniSections::settings);
    QStringList names = settings.ReadString(section, kKeptVersionsKey, QString())
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    names << QFileInfo(kept).fileName();
    settings.WriteString(section, kKeptVersionsKey, names.join(QLatin1Char(',')));
    settings.UpdateFile();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
  return kept;
}

// Keeps the other version of the file when Conflicts name sections that
// this program and another one both changed, and says so; false when it
// could not be kept (the file must then stay as it is).
bool KeepOtherVersionOnConflict(const QString &File, QStringList Conflicts) {
  if (Conflicts.isEmpty())
    return true;
  Conflicts.removeDuplicates();
  const QString kept = KeepOtherVersion(File);
  if (kept.isEmpty()) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Another program changed profiles in \"%1\" that this program changed too "
                       "(%2), and its version could not be kept beside it: the profiles were not "
                       "saved, and the file is left as it is.")
            .arg(File, Conflicts.join(QStringLiteral(", "))),
        true);
    return false;
  }
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Another program changed profiles in \"%1\" that this program changed too "
                     "(%2): the file holds this program's version of them, and the file as the "
                     "other program left it is kept as \"%3\".")
          .arg(File, Conflicts.join(QStringLiteral(", ")), kept));
  return true;
}

// The file now holds Out: the sections of the profiles in Written (the whole
// list when Written is null) as this program wrote them, Rendered holding
// those profiles as the writer writes them, and none of Removed.
void NoteWritten(TProfileList &List, const TMemIniFile &Rendered, const TMemIniFile &Out,
                 const QSet<const TProfileData *> *Written, const QStringList &Removed) {
  TProfileList::TFileKnowledge &known = List.Known;
  for (const QString &name : Removed)
    known.Sections.remove(TIniName{name});
  const auto written = [Written](const TProfileData *P) {
    return !P->IsQuickCopyProfile && (!Written || Written->contains(P));
  };
  for (int i = 0; i < List.Count(); ++i)
    if (const TProfileData *p = List.Items(i);
        written(p) && p->Stored && p->Stored->Name != p->ProfileName())
      known.Sections.remove(TIniName{p->Stored->Name});
  for (int i = 0; i < List.Count(); ++i) {
    TProfileData *p = List.Items(i);
    if (!written(p))
      continue;
    const QString name = p->ProfileName();
    known.Sections.insert(TIniName{name}, ProfileSectionDigest(Out, name));
    const size_t rendered = ProfileSectionDigest(Rendered, name);
    if (!p->Stored || p->Stored->Name != name || StoredDigest(*p->Stored) != rendered)
      p->Stored = StoredSectionOf(*p, name, rendered);
  }
  known.Order = StoredOrder(List);
  // What is on disk now is what this program wrote; another program's
  // later change is found section by section.
  known.Stamp.reset();
}

// Replaces the file with Content in UTF-8 in one atomic step (an empty file
// when it holds no section); the old file stays when that fails.
bool WriteProfilesFile(const QString &File, const TMemIniFile &Content) {
  TEncoding encoding = TEncoding::UTF8;
  const QByteArray bytes = Content.ToBytes(encoding);
  if (platform::AtomicWriteFile(File, Content.ReadSections().isEmpty() ? QByteArray() : bytes,
                                FileAccessFor(File)))
    return true;
  TLogWriteFailures::NoteUnsaved(File, platform::LastError());
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not save the profiles to \"%1\"; the old file is kept.").arg(File),
      true);
  return false;
}

// The save of a file that is as the load read it (or missing): the list and
// the sections carried unread, as Written holds them.
bool WriteWholeList(TProfileList &List, TMemIniFile &Written, const QString &File) {
  const TMemIniFile &unloaded = List.UnloadedSections();
  for (const QString &section : unloaded.ReadSections()) {
    if (Written.SectionExists(section)) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("An unloaded profile section \"%1\" has the name of a loaded profile and "
                         "stays in memory only.")
              .arg(section));
      continue;
    }
    unloaded.CarrySection(Written, section);
  }
  if (!WriteProfilesFile(File, Written))
    return false;
  NoteWritten(List, Written, Written, nullptr, {});
  return true;
}

// Writes the profile's section, as Mine holds it (the writer's keys under
// its name), into Into, the file as it is now (Now) or a file being made of
// it. A profile whose section the file still holds under the name this
// program last read or wrote it by gets only the keys this program changed
// since, over that section as it is now: what another program changed in it
// stays. Any other profile gets its whole section. Conflicts gets the
// profiles another program changed too: a key both changed, a section it
// removed, a section of that name it made, a renamed profile's old section
// it changed.
// True when it wrote anything.
bool WriteProfileChanges(TMemIniFile &Into, const TMemIniFile &Now, const TProfileData &P,
                         const TMemIniFile &Mine, const TProfileList::TFileKnowledge &Known,
                         QStringList &Conflicts) {
  const QString name = P.ProfileName();
  const QStringList keys = Mine.ReadSection(name);
  if (P.Stored && P.Stored->Name == name && Now.SectionExists(name)) {
    Now.CarrySection(Into, name);
    TMemIniFile was{QString()};
    TProfileSectionWriter writer(was, name);
    WriteProfileKeys(writer, *P.Stored->Profile);
    bool conflict = false;
    bool changed = false;
    for (const QString &key : keys) {
      const QString mine = Mine.ReadString(name, key, QString());
      const QString before = was.ReadString(name, key, QString());
      if (mine == before)
        continue;
      if (Now.ValueExists(name, key)) {
        const QString theirs = Now.ReadString(name, key, QString());
        conflict = conflict || (theirs != before && theirs != mine);
      }
      Into.WriteString(name, key, mine);
      changed = true;
    }
    if (conflict)
      Conflicts << name;
    return changed;
  }
  if (P.Stored && P.Stored->Name != name && ChangedOnDisk(Known, Now, P.Stored->Name))
    Conflicts << P.Stored->Name;
  if (P.Stored && P.Stored->Name == name ? Known.Sections.contains(TIniName{name})
                                         : ChangedOnDisk(Known, Now, name))
    Conflicts << name;
  for (const QString &key : keys)
    Into.WriteString(name, key, Mine.ReadString(name, key, QString()));
  return true;
}

// The save of a file another program changed since the load: what this
// program changed in its profiles (Written holds them whole) over the file
// as it is now, which keeps everything else: the other profiles, the
// sections this program did not load, the absence of sections removed
// there. What this program removed stays removed. Where both changed the
// same thing, this program's version is written and the file as the other
// program left it is kept beside it.
bool WriteMergedList(TProfileList &List, const TMemIniFile &Written, const TListChanges &Changes,
                     const QString &File) {
  TSteadyRead current;
  try {
    current = ReadSteadily(File);
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
  if (!current.Ini || !current.Steady) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The profiles were not saved: \"%1\" could not be read as it is now (it "
                       "kept changing, or could not be read), and it is left as it is.")
            .arg(File));
    return false;
  }
  const TMemIniFile &disk = *current.Ini;
  TMemIniFile out{QString()};
  QSet<TIniName> placed;
  QStringList conflicts;
  int kept = 0;
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile)
      continue;
    const QString name = p->ProfileName();
    if (!Changes.Changed.contains(p)) {
      // Nothing new of it here: the file's own version, or none.
      if (!placed.contains(TIniName{name}) && disk.SectionExists(name)) {
        disk.CarrySection(out, name);
        ++kept;
      }
      placed.insert(TIniName{name});
      continue;
    }
    if (p->Stored)
      placed.insert(TIniName{p->Stored->Name});
    WriteProfileChanges(out, disk, *p, Written, List.Known, conflicts);
    placed.insert(TIniName{name});
  }
  for (const QString &name : Changes.Removed) {
    if (disk.SectionExists(name) && ChangedOnDisk(List.Known, disk, name))
      conflicts << name;
    placed.insert(TIniName{name});
  }
  auto unloaded = std::make_unique<TMemIniFile>(QString());
  for (const QString &section : disk.ReadSections()) {
    if (placed.contains(TIniName{section}))
      continue;
    disk.CarrySection(out, section);
    disk.CarrySection(*unloaded, section);
    ++kept;
  }
  if (!KeepOtherVersionOnConflict(File, conflicts))
    return false;
  if (!WriteProfilesFile(File, out))
    return false;
  NoteWritten(List, Written, out, &Changes.Changed, Changes.Removed);
  List.ReplaceUnloadedSections(std::move(unloaded));
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogProfilesMerged)
          .arg(QString::number(Changes.Changed.size()), QString::number(kept)));
  return true;
}

} // namespace

bool TProfileUtilsSave::Profiles(TProfileData *ProfileData, const QString &FileName,
                                 const QString &Replaced) {
  if (StartUpState().ReadOnlyMode || !ProfileData)
    return false;
  const bool profilesFile =
      ProfileListExists() && FileName == TProfileUtilsLoad::ProfilesFilePath();
  if (profilesFile)
    SetAsideUnreadableFile(ProfileList());
  const QString name = ProfileData->ProfileName();
  try {
    // The file as it is now, read whole while it holds still: every other
    // section is written back as it stands.
    TSteadyRead current = ReadSteadily(FileName);
    if (!current.Steady) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The profile \"%1\" was not saved: \"%2\" kept changing while it was "
                         "read.")
              .arg(name, FileName));
      return false;
    }
    if (!profilesFile) {
      TMemIniFile &ini = *current.Ini;
      ini.SetReadOnlyMode(false);
      if (!Replaced.isEmpty())
        ini.EraseSection(Replaced);
      WriteProfileSection(ProfileData, ini, true);
      // A save that did not change a byte is no failure.
      return !ini.Modified() || ini.UpdateFile();
    }
    // The file again, with what this program changed in the profile over
    // its section as it is now, in the place of its section (or of the
    // section it is renamed from), and without the section it replaces.
    const TMemIniFile &disk = *current.Ini;
    TProfileList &list = ProfileList();
    TMemIniFile mine{QString()};
    WriteProfileSection(ProfileData, mine, true);
    const QString stored = ProfileData->Stored ? ProfileData->Stored->Name : QString();
    const auto isProfiles = [&](const QString &Section) {
      return SameTextIgnoringCase(Section, name) ||
             (!stored.isEmpty() && SameTextIgnoringCase(Section, stored)) ||
             (!Replaced.isEmpty() && SameTextIgnoringCase(Section, Replaced));
    };
    TMemIniFile out{QString()};
    QStringList conflicts;
    bool changed = !Replaced.isEmpty() && !SameTextIgnoringCase(Replaced, name) &&
                   disk.SectionExists(Replaced);
    bool placed = false;
    for (const QString &section : disk.ReadSections()) {
      if (!isProfiles(section)) {
        disk.CarrySection(out, section);
      } else if (!placed) {
        changed =
            WriteProfileChanges(out, disk, *ProfileData, mine, list.Known, conflicts) || changed;
        placed = true;
      }
    }
    if (!placed)
      changed = WriteProfileChanges(out, disk, *ProfileData, mine, list.Known, conflicts);
    // A save that did not change a byte is no failure.
    if (!changed)
      return true;
    if (!KeepOtherVersionOnConflict(FileName, conflicts))
      return false;
    if (!WriteProfilesFile(FileName, out))
      return false;
    TProfileList::TFileKnowledge &known = list.Known;
    for (const QString &gone : {stored, Replaced})
      if (!gone.isEmpty())
        known.Sections.remove(TIniName{gone});
    known.Sections.insert(TIniName{name}, ProfileSectionDigest(out, name));
    ProfileData->Stored = StoredSectionOf(*ProfileData, name);
    known.Order = StoredOrder(list);
    known.Stamp.reset();
    return true;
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
  // The whole list is built in memory (the profiles' list files are saved
  // on the way); what reaches the file is decided next.
  TMemIniFile ini{QString()};
  for (int i = 0; i < list.Count(); ++i) {
    TProfileData *P = list.Items(i);
    if (!P->IsQuickCopyProfile)
      WriteProfileSection(P, ini, true);
  }
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  const TListChanges changes = ChangesSinceStored(list, ini);
  const std::optional<struct stat> now = StampOf(file);
  // A missing file is written whole: the list is all there is of it, and
  // its existence tells the next start that this was no first start.
  const bool missing = !now && !QFileInfo::exists(file);
  // A file as the load read it is written whole, in the writer's form; one
  // that another program changed meanwhile only where this program changed
  // something, and what it did not change stays as it is.
  const bool asRead = missing || SameStamp(list.Known.Stamp, now);
  if (!missing && !changes.Any() && !(asRead && WrittenOtherwise(list, ini))) {
    // Nothing changed here: whatever the file holds now stays as it is,
    // readable by its owner only, as a save would leave it.
    if (!platform::ApplyFileAccess(file, FileAccessFor(file)))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Could not make \"%1\" readable by its owner only.").arg(file), true);
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesUnchanged)));
    return true;
  }
  const bool ok =
      asRead ? WriteWholeList(list, ini, file) : WriteMergedList(list, ini, changes, file);
  // A save that failed said so in the exceptions log; it was no save.
  if (ok)
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesSaved)));
  return ok;
}

void SetProfileFileReadHook(std::function<void()> Hook) {
  ReadHook() = std::move(Hook);
}

QStringList TakeKeptProfileFileVersions() {
  QStringList kept;
  if (StartUpState().ReadOnlyMode)
    return kept;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile settings(SettingsFilePath());
    const QString section = IniSectionName(TIniSections::settings);
    if (!settings.ValueExists(section, kKeptVersionsKey))
      return kept;
    const QString folder = WithTrailingSlash(StartUpState().SettingsFolder);
    for (const QString &name : settings.ReadString(section, kKeptVersionsKey, QString())
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts))
      kept << folder + name;
    settings.DeleteKey(section, kKeptVersionsKey);
    settings.UpdateFile();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
  return kept;
}
