// Loops and finders over the profile and preset lists, and the deletion of a
// profile's meta folder. Every walk counts its calls and stops at the profile
// limit, and every finder is a walk whose callback stops at the first match,
// so the first match in list order wins.
#include "store/profile_tree_utils.h"

#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/diff_variables.h"
#include "shared/directories_utils.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "store/profile_file.h"
#include "store/profile_list.h"

#include <QDir>

namespace {

bool SameName(const QString &A, const QString &B) {
  return A.compare(B, Qt::CaseInsensitive) == 0;
}

// True when Path names something strictly inside Base (never Base itself).
bool IsStrictlyBelow(const QString &Path, const QString &Base) {
  if (Path.isEmpty() || Base.isEmpty())
    return false;
  const QString path = QDir::cleanPath(Path);
  const QString base = QDir::cleanPath(Base) + '/';
  return path.size() > base.size() && path.startsWith(base);
}

} // namespace

void ForEachProfile(const TProfileCallback &Callback, bool UseSecondList) {
  if (UseSecondList ? !PresetListExists() : !ProfileListExists())
    return;
  const TProfileList &list = UseSecondList ? PresetList() : ProfileList();
  for (int position = 0; position < list.Count(); ++position) {
    if (position == MaxProfileCount)
      return;
    if (!Callback(list.Items(position), position))
      return;
  }
}

QString ProfileVisibleName(const TProfileData &ProfileData) {
  return ProfileData.RecycleBin() ? ProfileData.ProfileNameRecycled : ProfileData.ProfileName();
}

QString ProfileShownName(const TProfileData &ProfileData, bool AboutSource) {
  if (!ProfileData.IsQuickCopyProfile)
    return ProfileVisibleName(ProfileData);
  const auto texts = GeneralStrings();
  return AboutSource ? FormatText(texts->QuickCopyOfSource, {ProfileData.SourceDirectory()})
                     : texts->QuickCopyName;
}

QString ProfileLogName(const TProfileData &ProfileData) {
  if (!ProfileData.IsQuickCopyProfile)
    return ProfileVisibleName(ProfileData);
  return QString(GlobalVars::SysLogQuickCopyName).arg(ProfileData.SourceDirectory());
}

int TProfileUtilsFind::IDByName(const QString &aProfileName, bool UseCleanProfileName,
                                bool UsePresetList) {
  int result = -1;
  ForEachProfile(
      [&](TProfileData *P, int Position) {
        if (!SameName(UseCleanProfileName ? P->ProfileNameClean() : P->ProfileName(), aProfileName))
          return true;
        result = Position;
        return false;
      },
      UsePresetList);
  return result;
}

TProfileData *TProfileUtilsFind::ProfileDataByGUID(const QString &GUID, bool UsePresetList) {
  TProfileData *result = nullptr;
  if (GUID.isEmpty())
    return result;
  // GUIDs are hexadecimal: the same GUID may be written in either case.
  ForEachProfile(
      [&](TProfileData *P, int) {
        if (!SameName(P->GUID, GUID))
          return true;
        result = P;
        return false;
      },
      UsePresetList);
  return result;
}

TProfileData *FindProfile(const QString &aProfileName, bool UsePresetList) {
  const int position = TProfileUtilsFind::IDByName(aProfileName, false, UsePresetList);
  if (position < 0)
    return nullptr;
  return (UsePresetList ? PresetList() : ProfileList()).Items(position);
}

QString GetPresetMetaDirectory() {
  return TProfileUtilsLoad::PresetMetaDirectory();
}

bool TProfileUtilsDeleteMeta::MetaFolder(const TProfileData *ProfileData, bool IsPreset) {
  if (!ProfileData)
    return false;
  const QString folder =
      IsPreset ? ProfileData->ProfileMetaPresetDirectory : ProfileData->ProfileMetaDirectory;
  const QString base = IsPreset ? GetPresetMetaDirectory()
                                : WithTrailingSlash(StartUpState().SettingsFolder) +
                                      DiffVariables::ProfileMetaFolderName;
  // The meta folder is built from the GUID; without a valid one it would be
  // the common folder itself, which holds every profile's lists (or the
  // preset file).
  if (!IsStrictlyBelow(folder, base)) {
    if (!folder.isEmpty())
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The meta folder \"%1\" lies outside \"%2\" and was not deleted.")
              .arg(folder, base));
    return false;
  }
  return DeleteFolder(folder, true);
}
