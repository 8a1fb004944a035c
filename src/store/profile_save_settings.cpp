// The editor's save. Properties are written through the profile's setters in
// a fixed order, because setters depend on fields set before them (the GUID
// before the name, the state before the paths, the mode before the interval
// and the next run). An edited or renamed profile keeps its object, GUID and
// meta folder; new, duplicated and preset-based profiles get a new GUID, so
// their list files land in a folder of their own.
#include "store/profile_save_settings.h"

#include "platform/atomic_file.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "shared/text_encoding.h"
#include "store/profile_file.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kMaxProfileNameLength = 64;

IProfileSaveHost *InstalledHost = nullptr;
IProfileEditorForms *InstalledForms = nullptr;

TProfileData *FindInProfileList(const QString &Name) {
  return ProfileListExists() ? ProfileList().FindProfile(Name) : nullptr;
}

bool IsNewObjectMode(quint8 Mode) {
  return Mode != pemEdit && Mode != pemRename;
}

// The include/exclude dialogue's tree state of one side, beside the list
// file it belongs to. Failures are logged; the save goes on.
void SaveTreeData(const QString &FileName, const QStringList &Snapshot,
                  const QString &FailureText) {
  if (FileName.isEmpty())
    return;
  bool ok = true;
  if (QFileInfo::exists(FileName))
    ok = TFilesUtils::DeleteFile(FileName, false);
  if (ok)
    ok = platform::CreateFolderPath(QFileInfo(FileName).absolutePath());
  if (ok && !Snapshot.isEmpty()) {
    QString text;
    for (const QString &line : Snapshot)
      text += line + QStringLiteral("\r\n");
    ok = platform::AtomicWriteFile(FileName, EncodingPreamble(TEncoding::UTF8) +
                                                 EncodeText(text, TEncoding::UTF8));
  }
  if (!ok)
    TLogsExceptions::WriteExceptionLog(FailureText, true);
}

QString TreeDataFile(TListTypeOption Option, const QString &IncludeFile,
                     const QString &ExcludeFile) {
  switch (Option) {
  case ltoInclude:
    return IncludeFile;
  case ltoExclude:
    return ExcludeFile;
  default:
    return {};
  }
}

// The profile's section into "profiles.dat". A renamed profile's section
// under its old name is dropped in the same atomic write: left behind, it
// would load at the next start as a second profile with the same lists.
bool WriteProfileToFile(TProfileData *P, const QString &OldName, bool Renamed) {
  if (StartUpState().ReadOnlyMode)
    return false;
  if (!Renamed ||
      (ProfileListExists() && ProfileList().FileState == TProfilesFileState::Unreadable))
    return TProfileUtilsSave::Profiles(P);
  return TProfileUtilsSave::Profiles(P, TProfileUtilsLoad::ProfilesFilePath(), OldName);
}

// Copies the saved section into the preset file under PresetName. The copy
// gets a GUID of its own: sharing the profile's would make the preset read
// and write the profile's list files in its meta folder.
void SaveAsPresetSection(TProfileData *P, const QString &PresetName) {
  P->SetPresetName(PresetName);
  const bool readOnly = StartUpState().ReadOnlyMode;
  try {
    TMemIniFile profiles(TProfileUtilsLoad::ProfilesFilePath(), true);
    TMemIniFile presets(TProfileUtilsLoad::PresetsFilePath(), readOnly);
    if (profiles.SectionExists(P->ProfileName())) {
      profiles.CopySection(presets, P->ProfileName(), PresetName);
      presets.WriteString(PresetName, ProfileSettingKey(TIniProfileSettings::guid),
                          NewProfileGUID());
    }
    presets.UpdateFile();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
  TProfileUtilsLoad::LoadPresetsFile();
}

void WriteModeLogLine(quint8 Mode, const QString &OldName, const QString &NewName) {
  using namespace GlobalVars;
  QString line;
  switch (Mode) {
  case pemEdit:
    line = QString(SysLogProfileEdited).arg(NewName);
    break;
  case pemDuplicate:
    line = QString(SysLogProfileDuplicated).arg(OldName, NewName);
    break;
  case pemRename:
    line = QString(SysLogProfileRenamed).arg(OldName, NewName);
    break;
  case pemFromPreset:
    line = QString(SysLogProfileAddedFromPreset).arg(NewName);
    break;
  default:
    line = QString(SysLogProfileAdded).arg(NewName);
    break;
  }
  TLogsSystem::WriteSystemLog(line);
}

} // namespace

bool IProfileSaveHost::IsProfileWatchPaused(const QString &) {
  return false;
}
void IProfileSaveHost::ResetForceCounter(const QString &) {}
void IProfileSaveHost::StartDirectoryWatch(const QString &) {}
void IProfileSaveHost::StopDirectoryWatch(const QString &) {}
void IProfileSaveHost::RenameProfileWatch(const QString &, const QString &) {}
void IProfileSaveHost::PauseProfileWatch(const QString &) {}
void IProfileSaveHost::AddProfileWatch(TProfileData *) {}
void IProfileSaveHost::ProfileTreeSaved(TProfileData *, int) {}
void IProfileSaveHost::CalcNextRun() {}
void IProfileSaveHost::ProfileSelectionChanged() {}

QString IProfileSaveHost::GetUniqueProfileName(const QString &Name) {
  // A name that already carries a copy number counts on from it.
  static const QRegularExpression numbered(QStringLiteral("^(.*) \\(copy (\\d+)\\)$"));
  QString base = Name;
  int number = 1;
  const QRegularExpressionMatch m = numbered.match(Name);
  if (m.hasMatch()) {
    base = m.captured(1);
    number = m.captured(2).toInt() + 1;
  }
  for (;; ++number) {
    const QString suffix = QStringLiteral(" (copy %1)").arg(number);
    QString head = base;
    if (head.size() + suffix.size() > kMaxProfileNameLength)
      head = head.left(kMaxProfileNameLength - suffix.size() - 3) + QStringLiteral("...");
    const QString candidate = head + suffix;
    if (!TProfileUtilsExists::ByName(candidate, false, false))
      return candidate;
  }
}

void SetProfileSaveHost(IProfileSaveHost *Host) {
  InstalledHost = Host;
}

IProfileSaveHost &ProfileSaveHost() {
  static IProfileSaveHost defaultHost;
  return InstalledHost ? *InstalledHost : defaultHost;
}
KV_REGISTER_HOOK_SLOT(ProfileSaveHost, InstalledHost)

void SetProfileEditorForms(IProfileEditorForms *Forms) {
  InstalledForms = Forms;
}

IProfileEditorForms *ProfileEditorForms() {
  return InstalledForms;
}

void ReadSettingsFormsIntoStaging() {
  TProfileSettingsStaging &s = ProfileSettingsStaging();
  if (IProfileEditorForms *forms = InstalledForms) {
    s.EditMode = forms->EditMode();
    s.OldProfileName = forms->OpenedProfileName();
    const TProfileData *opened = forms->OpenedProfile();
    // A dialogue never opened is staged from the opened profile; for a new
    // profile its values stay as the last reset left them.
    forms->ReadWizard(s);
    if (forms->AdvancedDialogueOpened())
      forms->ReadAdvanced(s);
    else if (opened)
      StageAdvancedValuesFromProfile(s, *opened);
    if (forms->ArchiveDialogueOpened())
      forms->ReadArchive(s);
    else if (opened)
      StageArchiveValuesFromProfile(s, *opened);
  }

  // The name is stored as the file's reader trims it (blanks and tabs at
  // its ends), so it reads back as saved; a line break at an end (a pasted
  // name) goes too, as no line could hold it there.
  {
    QStringView name(s.NewProfileName);
    const auto loose = [](QChar C) { return IsIniNameBlank(C) || C == u'\r' || C == u'\n'; };
    while (!name.isEmpty() && loose(name.front()))
      name = name.sliced(1);
    while (!name.isEmpty() && loose(name.back()))
      name.chop(1);
    s.NewProfileName = name.toString();
  }

  // Every week day excluded: the profile never runs on its own.
  s.IntervalMode = StagedIntervalMode(s.IntervalMode, s.ExcludeDays);

  IProfileSaveHost &host = ProfileSaveHost();
  if (TProfileUtilsExists::ByName(s.NewProfileName, false, false) &&
      (s.EditMode == pemNew || s.EditMode == pemDuplicate ||
       s.NewProfileName.compare(s.OldProfileName, Qt::CaseInsensitive) != 0))
    s.NewProfileName = host.GetUniqueProfileName(s.NewProfileName);

  s.LastRun = 0;
  s.SourceDirLastCalculated = 0;
  s.SourceDirSize = 0;
  s.ProfileState = psActive;
  s.IsPausedStateByUser = false;
  s.ProfileStateBeforeInactive = psActive;
  s.Favorite = false;
  s.WatchPaused = false;
  if (s.EditMode != pemNew) {
    if (const TProfileData *old = FindInProfileList(s.OldProfileName)) {
      s.LastRun = old->LastRun();
      s.SourceDirLastCalculated = old->SourceDirLastCalculated;
      s.SourceDirSize = old->SourceDirSize;
      s.ProfileState = old->ProfileState();
      s.IsPausedStateByUser = old->IsPausedStateByUser;
      s.ProfileStateBeforeInactive = old->ProfileStateBeforeInactive;
      s.Favorite = old->Favorite;
    }
  }
  if (s.EditMode == pemEdit || s.EditMode == pemDuplicate)
    s.WatchPaused = host.IsProfileWatchPaused(s.OldProfileName);
}

TProfileData *SaveProfileSettings(bool SaveAsPreset, const QString &PresetName, bool QuickCopy,
                                  QStringList *LineBreakTexts) {
  if (QuickCopy)
    ResetProfileSettingsStaging(true);
  else
    ReadSettingsFormsIntoStaging();
  TProfileSettingsStaging &s = ProfileSettingsStaging();
  IProfileSaveHost &host = ProfileSaveHost();
  const quint8 mode = QuickCopy ? quint8(pemNew) : s.EditMode;
  const QString oldName = s.OldProfileName;
  // A line break in a section name would split the section at the next load
  // (the profile vanishes or takes another's keys): such a name is refused.
  if (!QuickCopy && IniTextHasLineBreaks(s.NewProfileName)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Profile \"%1\" was not saved: its name holds a line break.")
            .arg(s.NewProfileName));
    if (LineBreakTexts)
      *LineBreakTexts = QStringList{s.NewProfileName};
    ResetProfileSettingsStaging(false);
    return nullptr;
  }

  // The object: the edited one, or a new one with an identity of its own.
  std::unique_ptr<TProfileData> created;
  TProfileData *p = nullptr;
  if (IsNewObjectMode(mode)) {
    if (!ProfileListExists())
      CreateProfileLists();
    // Keys the editor does not stage (the run counts, the recycle bin)
    // start with the table's defaults, as in a profile read from a file.
    created = std::make_unique<TProfileData>();
    SetProfileKeyDefaults(*created);
    created->GUID = NewProfileGUID();
    created->IsQuickCopyProfile = QuickCopy;
    if (QuickCopy)
      s.NewProfileName = QStringLiteral("QuickCopy #") + created->GUID;
    p = created.get();
  } else {
    p = FindInProfileList(oldName);
    if (!p) {
      // Deleted meanwhile (another window, an import): saving into a new
      // object would revive it under a new identity; the editor says so.
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Profile \"%1\" was not saved: it no longer exists.").arg(oldName));
      ResetProfileSettingsStaging(false);
      return nullptr;
    }
  }

  // Nor can a line of the file carry a line break in any other text (a
  // folder the user chose may hold one): the store would keep another
  // text, the profile naming another folder. Such a profile is refused
  // before anything of it changes.
  if (!QuickCopy) {
    const std::unique_ptr<TProfileData> staged = p->CopyForRun();
    ApplyStagedProfileKeys(*staged, s, 0, ProfileEditStep::Name);
    staged->SetProfileName(s.NewProfileName);
    ApplyStagedProfileKeys(*staged, s, ProfileEditStep::Name, ProfileEditStep::End);
    QStringList texts;
    if (const QStringList keys = KeysWithLineBreaks(*staged, &texts); !keys.isEmpty()) {
      if (LineBreakTexts)
        *LineBreakTexts = texts;
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Profile \"%1\" was not saved: a line break in \"%2\" cannot be kept.")
              .arg(s.NewProfileName, keys.join(QStringLiteral("\", \""))));
      ResetProfileSettingsStaging(false);
      return nullptr;
    }
  }

  ApplyStagedProfileKeys(*p, s, 0, ProfileEditStep::Name);
  p->SetProfileName(s.NewProfileName);
  ApplyStagedProfileKeys(*p, s, ProfileEditStep::Name, ProfileEditStep::RunState);
  p->IsPausedStateByUser = s.IsPausedStateByUser;
  p->ProfileStateBeforeInactive = s.ProfileStateBeforeInactive;
  ApplyStagedProfileKeys(*p, s, ProfileEditStep::RunState, ProfileEditStep::Lists);

  // The include/exclude tree states of a new identity.
  if (mode == pemNew || mode == pemDuplicate) {
    if (!p->DataTypeAllSource)
      SaveTreeData(TreeDataFile(p->SourceListOption, p->TreeDataIncludeListFileSource,
                                p->TreeDataExcludeListFileSource),
                   s.TreeDataSource,
                   QStringLiteral("[INCLUDE EXCLUDE] Could not save tree data (2/1)."));
    if (!p->DataTypeAllDestination)
      SaveTreeData(TreeDataFile(p->DestinationListOption, p->TreeDataIncludeListFileDestination,
                                p->TreeDataExcludeListFileDestination),
                   s.TreeDataDestination,
                   QStringLiteral("[INCLUDE EXCLUDE] Could not save tree data (2/2)."));
  }

  // The four path lists; clearing marks them changed, so the save writes them.
  try {
    p->IncludeListClearSource();
    p->ExcludeListClearSource();
    p->IncludeListClearDestination();
    p->ExcludeListClearDestination();
    if (!QuickCopy) {
      for (const QString &path : s.IncludeListSource)
        p->IncludeListAddPathSource(path);
      for (const QString &path : s.ExcludeListSource)
        p->ExcludeListAddPathSource(path);
      for (const QString &path : s.IncludeListDestination)
        p->IncludeListAddPathDestination(path);
      for (const QString &path : s.ExcludeListDestination)
        p->ExcludeListAddPathDestination(path);
    }
  } catch (const std::exception &) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("[INCLUDE EXCLUDE] Could not save include/exclude lists (2)."));
  }

  ApplyStagedProfileKeys(*p, s, ProfileEditStep::Lists, ProfileEditStep::RunLists);

  p->RunBeforeAfterListClear(true);
  if (!QuickCopy) {
    p->RunBeforeListLoad(s.RunBeforeLines, true);
    p->RunAfterListLoad(s.RunAfterLines, true);
  }

  ApplyStagedProfileKeys(*p, s, ProfileEditStep::RunLists, ProfileEditStep::End);

  if (created)
    ProfileList().Add(std::move(created));

  if (p->IntervalMode() == imManual) {
    if (s.ProfileState == psPaused)
      p->SetProfileState(psActive);
    p->SetNextRunInTheFarFuture();
  }
  const QString name = p->ProfileName();
  host.ResetForceCounter(name);
  if (p->IntervalMode() == imFilesChange) {
    p->SetNextRunInTheFarFuture();
    host.StartDirectoryWatch(name);
  } else {
    host.StopDirectoryWatch(name);
  }
  if (!IsNewObjectMode(mode)) {
    if (mode == pemRename || name != oldName)
      host.RenameProfileWatch(oldName, name);
    if (s.WatchPaused)
      host.PauseProfileWatch(name);
  } else {
    host.AddProfileWatch(p);
  }

  if (!QuickCopy)
    WriteProfileToFile(p, oldName, !IsNewObjectMode(mode) && name != oldName);

  if (SaveAsPreset && !QuickCopy && !PresetName.isEmpty()) {
    // A preset's name is a section name too.
    if (IniTextHasLineBreaks(PresetName))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Preset \"%1\" was not saved: its name holds a line break.")
              .arg(PresetName));
    else
      SaveAsPresetSection(p, PresetName);
  }

  host.ProfileTreeSaved(p, ProfileList().Count());
  if (!QuickCopy) {
    host.CalcNextRun();
    WriteModeLogLine(mode, oldName, name);
    host.ProfileSelectionChanged();
  }
  ResetProfileSettingsStaging(false);
  return p;
}
