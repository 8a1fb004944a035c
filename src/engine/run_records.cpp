// The run records: the planned list keeps deletions in front of every copy,
// and the preparing error keeps the first failing check of a run.
#include "engine/run_records.h"

#include "engine/copy_process_vars.h"
#include "shared/copy_mode_facts.h"
#include "shared/directories_utils.h"
#include "shared/logs.h"
#include "shared/long_path.h"
#include "shared/paths_utils.h"
#include "store/profile_data.h"

#include <QFileInfo>

#include <algorithm>

TFileEntry_CopyProcess *TProcessFileList::Add(Entry Item) {
  TFileEntry_CopyProcess *raw = Item.get();
  if (raw->aFileAction == pfaDelete) {
    FEntries.insert(FEntries.begin() + FDeleteCount, std::move(Item));
    ++FDeleteCount;
  } else {
    FEntries.push_back(std::move(Item));
  }
  return raw;
}

TFileEntry_CopyProcess *TProcessFileList::InsertFront(Entry Item) {
  TFileEntry_CopyProcess *raw = Item.get();
  if (raw->aFileAction == pfaDelete) {
    FEntries.insert(FEntries.begin(), std::move(Item));
    ++FDeleteCount;
  } else {
    FEntries.insert(FEntries.begin() + FDeleteCount, std::move(Item));
  }
  return raw;
}

void TProcessFileList::InsertFront(std::vector<Entry> Items) {
  for (const Entry &item : Items)
    if (item->aFileAction == pfaDelete)
      ++FDeleteCount;
  FEntries.insert(FEntries.begin(), std::make_move_iterator(Items.begin()),
                  std::make_move_iterator(Items.end()));
}

void TProcessFileList::Delete(int Index) {
  if (Index < 0 || Index >= Count())
    return;
  if (FEntries[Index]->aFileAction == pfaDelete)
    --FDeleteCount;
  FEntries.erase(FEntries.begin() + Index);
}

int TProcessFileList::RemoveIf(const std::function<bool(const TFileEntry_CopyProcess &)> &Drop) {
  int removed = 0;
  for (int i = Count() - 1; i >= 0; --i) {
    if (Drop(*FEntries[i])) {
      Delete(i);
      ++removed;
    }
  }
  return removed;
}

void TProcessFileList::Clear() {
  while (!FEntries.empty())
    FEntries.pop_back();
  FDeleteCount = 0;
}

QString PreparationDebugHead(const QString &ProfileName) {
  return QStringLiteral("[PROFILE PREPARATION] Profile \"%1\": ").arg(ProfileName);
}

namespace {

// Folder + "/" + relative name in one allocation (the plan builds two such
// paths for every entry).
QString JoinPath(const QString &Folder, const QString &Relative) {
  QString path;
  path.reserve(Folder.size() + 1 + Relative.size());
  path += Folder;
  if (!Folder.endsWith(QLatin1Char('/')))
    path += QLatin1Char('/');
  path += Relative;
  return path;
}

// The folder part of a file item, with its trailing "/". Consecutive entries mostly
// lie in one folder: they share one string (implicitly), which spares an
// allocation per entry and the memory of a copy.
QString SharedFolderOf(const QString &Item, QString &Last) {
  const int slash = Item.lastIndexOf(QLatin1Char('/'));
  if (slash < 0)
    return QString();
  const QStringView folder = QStringView(Item).left(slash + 1);
  if (Last != folder)
    Last = folder.toString();
  return Last;
}

QString ArchiveExtension(const TProfileData &Profile) {
  return Profile.CompressArchiveType().compare(QLatin1String("7z"), Qt::CaseInsensitive) == 0
             ? QStringLiteral(".7z")
             : QStringLiteral(".zip");
}

} // namespace

std::unique_ptr<TFileEntry_CopyProcess> TCopyProcessUtilsPrepare::NewPlannedEntry(
    const TProfileData &Profile, const TFileListEntry_Compare &Listed, TProcessFileAction Action,
    bool IsCompressMode, qint64 Size, bool IsFolder) {
  auto entry = std::make_unique<TFileEntry_CopyProcess>();
  const QString relative = WithoutTrailingSlash(Listed.sFileName);
  const QString source = JoinPath(Profile.SourceDirectory(), relative);
  const QString dest = JoinPath(Profile.DestinationDirectory(), relative);
  thread_local QString lastSourceFolder;
  thread_local QString lastDestFolder;

  entry->aFileAction = Action;
  entry->sSourceDirItem = IsFolder ? WithTrailingSlash(source) : source;
  entry->sDestDirItem = dest;
  entry->sSourceDirPath =
      IsFolder ? WithTrailingSlash(source) : SharedFolderOf(source, lastSourceFolder);
  entry->sDestDirPath = IsFolder ? WithTrailingSlash(dest) : SharedFolderOf(dest, lastDestFolder);
  if (!IsCompressMode) {
    entry->sSourceDirItem = AddLongPathPrefix(entry->sSourceDirItem);
    entry->sDestDirItem = AddLongPathPrefix(entry->sDestDirItem);
  }
  entry->iFileSize = IsFolder ? 0 : Size;
  entry->aDataType = IsFolder ? dtDirectory : dtFile;
  entry->IsFileSource = Listed.bIsFile;
  entry->IsReadOnlySource = Listed.bIsReadOnly;
  entry->IsHiddenSource = Listed.bIsHidden;
  entry->IsSysFileSource = Listed.bIsSysFile;
  entry->IsArchiveSource = Listed.bIsArchive;
  entry->aFileAttr = IsFolder ? 0 : Listed.aAttr;
  entry->iCreationTime = Listed.iCreationTime;
  entry->iLastAccessTime = Listed.iLastAccessTime;
  entry->iLastWriteTime = Listed.iLastWriteTime;
  entry->aFileDifferenceType = Listed.aFileDifferenceType;
  entry->bDirectoryEmpty = IsFolder && IsCompressMode && IsDirectoryEmpty(source);
  return entry;
}

std::unique_ptr<TTreeData> TCopyProcessUtilsPrepare::NewPreviewTreeData(
    const TProfileData &Profile, int Count, const TFileListEntry_Compare &Listed, qint64 Size,
    bool IsFile, TProcessFileAction Action, TPreviewEntryActions PreviewAction) {
  auto line = std::make_unique<TTreeData>();
  const QString sourceDir = WithTrailingSlash(Profile.SourceDirectory());
  const QString destDir = WithTrailingSlash(Profile.DestinationDirectory());
  const QString relative = WithoutTrailingSlash(Listed.sFileName);
  const QString shown = IsFile ? relative : WithTrailingSlash(relative);

  line->aFileAction = Action;
  line->aPreviewEntryAction = PreviewAction;
  line->iIndex = Count;
  line->iFileSize = IsFile ? Size : 0;
  line->sSourceDir = sourceDir;
  line->sDestinationDir = destDir;
  line->sFileName = (PreviewAction == peaSourceToDest ? sourceDir : destDir) + relative;
  line->sSource = shown;
  line->sDestination = shown;
  line->sArchiveFile = CopyProcessVars().sArchiveFileGlobal;
  if (IsCompressMode(Profile.CopyMode)) {
    if (Profile.CompressFileMode == cfmIndividial)
      line->sArchiveFileNameOnly =
          IsFile ? QFileInfo(shown).fileName() + ArchiveExtension(Profile) : relative;
    else
      line->sArchiveFileNameOnly = QFileInfo(line->sArchiveFile).fileName();
  }
  line->sSourceItemUNC = AddLongPathPrefix(sourceDir + line->sSource);
  line->sFileNameItemUNC = AddLongPathPrefix(line->sFileName);
  line->sSourceDestItemUNC = AddLongPathPrefix(sourceDir + line->sDestination);
  line->sDestSourceItemUNC = AddLongPathPrefix(destDir + line->sSource);
  line->sDestDestItemUNC =
      AddLongPathPrefix(destDir + (IsCompressMode(Profile.CopyMode) ? line->sArchiveFileNameOnly
                                                                    : line->sDestination));
  line->aFileDateSource = Listed.iLastWriteTime;
  line->bIsFile = IsFile;
  line->bSrcHasIcon = PreviewAction != peaDelete;
  return line;
}
