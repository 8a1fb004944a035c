// Loops and finders over the profile and preset lists and the profile tree,
// and the deletion of a profile's meta folder. Every walk counts its calls and
// stops at the profile limit, and every finder is a walk whose callback stops
// at the first match, so the first match in list or tree order wins.
#include "store/profile_tree_utils.h"

#include "shared/diff_variables.h"
#include "shared/directories_utils.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_tree_model.h"

#include <QDir>

namespace {

void WalkNodes(const TProfileNodeCallback &Callback, bool SelectedOnly) {
  TProfileTreeModel *model = ProfileTree().Model;
  if (!model || model->ActiveProfileCount() == 0)
    return;
  QItemSelectionModel *selection = ProfileTree().Selection;
  // A selection over another model selects none of these nodes.
  const bool haveSelection = selection && selection->model() == model;
  int calls = 0;
  for (int row = 0; row < model->NodeCount(); ++row) {
    if (calls == MaxProfileCount)
      break;
    if (SelectedOnly && !(haveSelection && selection->isRowSelected(row, QModelIndex())))
      continue;
    const QModelIndex node = model->Node(row);
    if (!Callback(node, model->IsNodeVisible(node), model->NodeData(node)))
      break;
    ++calls;
  }
  model->Repaint();
}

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

void ForEachProfileNode(const TProfileNodeCallback &Callback) {
  WalkNodes(Callback, false);
}

void ForEachSelectedProfileNode(const TProfileNodeCallback &Callback) {
  WalkNodes(Callback, true);
}

QString ProfileVisibleName(const TProfileData &ProfileData) {
  return ProfileData.RecycleBin() ? ProfileData.ProfileNameRecycled : ProfileData.ProfileName();
}

QString TProfileUtilsFind::NameByID(int iIndex, bool UsePresetList) {
  QString result;
  ForEachProfile(
      [&](TProfileData *P, int Position) {
        if (Position != iIndex)
          return true;
        result = ProfileVisibleName(*P);
        return false;
      },
      UsePresetList);
  return result;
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

QModelIndex TProfileUtilsFind::NodeByID(int iIndex) {
  QModelIndex result;
  ForEachProfileNode([&](const QModelIndex &Node, bool, TProfileData *P) {
    if (!P || P->Index != iIndex)
      return true;
    result = Node;
    return false;
  });
  return result;
}

QModelIndex TProfileUtilsFind::NodeByName(const QString &aProfileName) {
  QModelIndex result;
  ForEachProfileNode([&](const QModelIndex &Node, bool, TProfileData *P) {
    if (!P || !SameName(ProfileVisibleName(*P), aProfileName))
      return true;
    result = Node;
    return false;
  });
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

bool TProfileUtilsDeleteMeta::MetaFolderByName(const QString &aProfileName, bool IsPreset) {
  return MetaFolder(FindProfile(aProfileName, IsPreset), IsPreset);
}
