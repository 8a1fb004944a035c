// The import never trusts the file it reads: a meta section's file name is
// only checked for presence (the list is written under the fixed name of its
// kind), the GUID goes through the profile loader, which gives a profile a
// fresh GUID when the file's is invalid or another profile's, and the list
// sections are read under the file's GUID but written into the folder of the
// GUID the profile ended up with. Only profile sections count towards the
// 250 offered, and the replace mode is refused while any profile of the file
// could not be offered, so a replace never trades stored profiles for a part
// of the file. The new state of the list is written to "profiles.dat" at once.
#include "store/profile_import.h"

#include "store/option_records.h"

#include "store/cobian_list.h"

#include "platform/atomic_file.h"
#include "shared/diff_variables.h"
#include "shared/directories_utils.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "shared/text_encoding.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/temp_work_folder.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <memory>

namespace {

// A profile the replace mode took out of the list, and where it stood.
struct TReplacedProfile {
  int Index = 0;
  std::unique_ptr<TProfileData> Profile;
};

bool MetaFolderInUse(const TProfileList &List, const QString &Folder) {
  for (int i = 0; i < List.Count(); ++i)
    if (List.Items(i)->ProfileMetaDirectory == Folder)
      return true;
  return false;
}

} // namespace

KV_DEFINE_HOOK_RECORD(TProfileImportHooks, ProfileImportHooks)

TProfileImport::TProfileImport() = default;

TProfileImport::~TProfileImport() {
  CloseWorkFolder();
}

QString TProfileImport::WorkFolder() {
  if (FWorkFolder.isEmpty() || !QFileInfo(FWorkFolder).isDir())
    FWorkFolder = CreateTempWorkDirectory();
  return FWorkFolder;
}

void TProfileImport::CloseWorkFolder() {
  if (!FWorkFolder.isEmpty())
    RemoveTempWorkDirectory(FWorkFolder);
  FWorkFolder.clear();
  FRows.clear();
  FProfileSectionCount = 0;
}

QString TProfileImport::KindText() const {
  switch (FImportFileType) {
  case iftKovra:
    return QString(DiffVariables::ProductTitle);
  case iftCobian:
    return QString(DiffVariables::OtherProductName);
  default:
    return QStringLiteral("Unknown");
  }
}

bool TProfileImport::Open(const QString &ChosenFile) {
  FRows.clear();
  FProfileSectionCount = 0;
  FLastError.clear();
  FImportFileType = iftUnknown;
  const QString chosen = ChosenFile.trimmed();
  const QFileInfo info(chosen);
  if (chosen.isEmpty() || !info.isFile()) {
    FLastError = QStringLiteral("\"%1\" is no file.").arg(chosen);
    return false;
  }
  const QString folder = WorkFolder();
  if (folder.isEmpty()) {
    FLastError = QStringLiteral("The work folder could not be created.");
    return false;
  }
  FWorkCopy = folder + info.fileName() + DiffVariables::ImportBackupExtension;
  if (!TFilesUtils::CopyFile(chosen, FWorkCopy)) {
    FLastError =
        QStringLiteral("The file \"%1\" could not be copied into the work folder.").arg(chosen);
    TLogsExceptions::WriteExceptionLog(FLastError, true);
    return false;
  }
  FProfilesFileImport = FWorkCopy;
  const QString name = info.fileName();
  if (name.endsWith(DiffVariables::ProfileExportExtension, Qt::CaseSensitive)) {
    FImportFileType = iftKovra;
  } else if (name.endsWith(QLatin1String(".lst"), Qt::CaseSensitive)) {
    if (IsCobianListFile(chosen)) {
      FImportFileType = iftCobian;
      QString converted = FWorkCopy;
      if (!ConvertCobianListToProfiles(converted)) {
        FLastError = QStringLiteral("The list file \"%1\" could not be converted.").arg(chosen);
        return false;
      }
      FProfilesFileImport = converted;
    }
  }
  return ReadRows();
}

bool TProfileImport::ReadRows() {
  FRows.clear();
  FProfileSectionCount = 0;
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(FProfilesFileImport, true);
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    FLastError = QString::fromUtf8(e.what());
    return false;
  }
  QStringList sections = ini->ReadSections();
  sections.sort(Qt::CaseInsensitive);
  for (const QString &section : sections) {
    if (section.endsWith(DiffVariables::ExportMetaMarker, Qt::CaseSensitive))
      continue;
    if (ini->ReadString(section, QStringLiteral("guid"), QString()).trimmed().isEmpty())
      continue;
    ++FProfileSectionCount;
    if (static_cast<int>(FRows.size()) >= MaxProfileCount)
      continue;
    TProfileImportExportData row;
    row.ProfileName = section;
    row.ProfilenameRecycled = ini->ReadString(section, QStringLiteral("profilenamerecycled"), {});
    row.RecycleBin = ini->ReadBool(section, QStringLiteral("recyclebin"), false);
    row.SourceDirectory = ini->ReadString(section, QStringLiteral("sourcedir"), {});
    row.DestinationDirectory = ini->ReadString(section, QStringLiteral("destinationdir"), {});
    FRows.push_back(row);
  }
  if (FRows.empty() && FLastError.isEmpty())
    FLastError = QStringLiteral("The file holds no profiles.");
  return !FRows.empty();
}

bool TProfileImport::RestoreListFile(const TMemIniFile &Ini, const QString &SectionName,
                                     const QString &FileGUID, TProfileData &Profile,
                                     int KindIndex) {
  const auto &kinds = ExportListKinds();
  if (KindIndex < 0 || KindIndex >= static_cast<int>(kinds.size()))
    return false;
  const TExportListKind &kind = kinds[KindIndex];
  const QString section = ExportMetaSectionName(SectionName, kind.Suffix, FileGUID);
  const QStringList pairs = Ini.ReadSectionValues(section);
  if (pairs.isEmpty())
    return false;
  const auto valueOf = [](const QString &Pair) {
    const qsizetype at = Pair.indexOf(QLatin1Char('='));
    return at < 0 ? QString() : Pair.mid(at + 1);
  };
  const QString storedName = valueOf(pairs.first()).trimmed();
  if (storedName.isEmpty())
    return false;
  QStringList lines;
  for (qsizetype i = 1; i < pairs.size(); ++i)
    lines.append(valueOf(pairs[i]));
  const QString text = lines.join(QStringLiteral("\r\n")).trimmed();
  if (text.isEmpty())
    return false;
  const QString target = ProfileListFile(Profile, KindIndex);
  if (target.isEmpty())
    return false;
  if (storedName != kind.FileName)
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Import: the list file name \"%1\" of section \"%2\" is not used; the list "
                       "is restored as \"%3\".")
            .arg(storedName, section, kind.FileName));
  const QByteArray bytes = EncodingPreamble(TEncoding::UTF8) +
                           EncodeText(text + QStringLiteral("\r\n"), TEncoding::UTF8);
  if (platform::AtomicWriteFile(target, bytes))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Import error: could not save list file \"%1\"").arg(target), true);
  return false;
}

TImportResult TProfileImport::Import(TImportMode Mode) {
  TImportResult result;
  // The file read is deleted whatever happens; the work folder goes at close.
  const auto removeRead = qScopeGuard([this] {
    if (!FProfilesFileImport.isEmpty() && QFileInfo::exists(FProfilesFileImport))
      TFilesUtils::DeleteFile(FProfilesFileImport, false);
  });
  if (!ProfileListExists()) {
    result.Message = QStringLiteral("The profiles are not loaded.");
    return result;
  }
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(FProfilesFileImport, true);
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    result.Message = QString::fromUtf8(e.what());
    return result;
  }
  if (Mode == TImportMode::Replace && !AllProfilesOffered()) {
    result.Message =
        QStringLiteral("The file holds %1 profiles, but only %2 could be offered; the existing "
                       "profiles were not replaced.")
            .arg(FProfileSectionCount)
            .arg(FRows.size());
    TLogsExceptions::WriteExceptionLog(result.Message);
    return result;
  }
  TProfileList &list = ProfileList();
  const TProfileImportHooks &hooks = ProfileImportHooks();
  // The replaced profiles leave the list but keep their objects and meta
  // folders until the new "profiles.dat" is written: a failed save (a full
  // disk) must not cost the profiles that are still stored.
  std::vector<TReplacedProfile> replaced;
  if (Mode == TImportMode::Replace) {
    for (int i = 0; i < list.Count(); ++i)
      if (!list.Items(i)->RecycleBin())
        replaced.push_back(TReplacedProfile{i, nullptr});
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
      it->Profile = list.Take(list.Items(it->Index));
  }
  std::vector<TProfileData *> added;
  for (const TProfileImportExportData &row : FRows) {
    if (row.ExcludeItem)
      continue;
    const QString &name = row.ProfileName;
    const bool reload = Mode == TImportMode::Add && TProfileUtilsExists::ByName(name, false, false);
    // Profiles beyond the 250th would be neither walked nor saved.
    if (!reload && list.Count() >= MaxProfileCount) {
      ++result.Skipped;
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Import: profile \"%1\" was not imported; the list already holds %2 "
                         "profiles.")
              .arg(name)
              .arg(MaxProfileCount));
      continue;
    }
    const QString fileGUID = ini->ReadString(name, QStringLiteral("guid"), QString()).trimmed();
    TProfileData *p = TProfileUtilsLoad::LoadProfileSection(name, FProfilesFileImport, ini.get(),
                                                            reload, ProfileKindProfiles);
    if (!p) {
      ++result.Skipped;
      continue;
    }
    if (!reload)
      added.push_back(p);
    for (int i = 0; i < static_cast<int>(ExportListKinds().size()); ++i)
      RestoreListFile(*ini, name, fileGUID, *p, i);
    // Read once more so the restored lists load; the section carries the
    // GUID the profile has now, which a re-keyed profile must keep.
    TMemIniFile scratch{QString()};
    ini->CopySection(scratch, name, name);
    scratch.WriteString(name, QStringLiteral("guid"), p->GUID);
    TProfileUtilsLoad::LoadProfileSection(name, QString(), &scratch, true, ProfileKindProfiles);
    // A group name the settings file cannot hold (a "|" splits the group
    // list, a "=" breaks its subtitle key) is made storable, and the
    // profile keeps the name its group gets.
    p->Group = TGUIOptions::CleanProfileGroupName(p->Group);
    if (hooks.EnsureGroup && !p->Group.isEmpty())
      hooks.EnsureGroup(p->Group);
    ++result.Imported;
  }
  if (!StartUpState().ReadOnlyMode)
    result.ProfilesSaved = TProfileUtilsSave::Profiles();
  const bool saveFailed = !StartUpState().ReadOnlyMode && !result.ProfilesSaved;
  if (Mode == TImportMode::Replace && saveFailed) {
    // The stored file still names the replaced profiles: they come back,
    // and the imported ones go with the folders only they used.
    QStringList addedFolders;
    for (TProfileData *p : added) {
      addedFolders << p->ProfileMetaDirectory;
      list.Remove(p);
    }
    for (TReplacedProfile &r : replaced)
      list.Insert(r.Index, std::move(r.Profile));
    for (const QString &meta : addedFolders)
      if (!meta.isEmpty() && QFileInfo(meta).isDir() && !MetaFolderInUse(list, meta))
        DeleteFolder(meta, false);
    result.Message = QStringLiteral("The imported profiles could not be saved; the existing "
                                    "profiles were kept.");
    TLogsExceptions::WriteExceptionLog(result.Message);
    return result;
  }
  for (TReplacedProfile &r : replaced) {
    if (hooks.DeleteProfile)
      hooks.DeleteProfile(r.Profile.get());
    const QString meta = r.Profile->ProfileMetaDirectory;
    if (!meta.isEmpty() && QFileInfo(meta).isDir() && !MetaFolderInUse(list, meta))
      DeleteFolder(meta, false);
  }
  result.Done = true;
  if (hooks.AfterImport)
    hooks.AfterImport();
  result.Message = QStringLiteral("%1 profiles imported.").arg(result.Imported);
  if (saveFailed)
    result.Message += QStringLiteral(" They could not be saved.");
  if (result.Skipped > 0)
    result.Message += QStringLiteral(" %1 profiles were not imported.").arg(result.Skipped);
  return result;
}
