// The run records: the planned list keeps deletions in front of every copy,
// and the preparing error keeps the first failing check of a run.
#include "engine/run_records.h"

#include "engine/run_log.h"
#include "platform/raw_names.h"
#include "shared/copy_mode_facts.h"
#include "shared/logs.h"
#include "shared/long_path.h"
#include "shared/paths_utils.h"
#include "store/profile_data.h"

#include <QFileInfo>

#include <algorithm>

// Takes over the entry and returns a plain pointer to it. Later insertions move only the list's
// smart pointers, so the returned pointer stays good until the entry itself is removed.
TFileEntry_CopyProcess *TProcessFileList::Add(Entry Item) {
  TFileEntry_CopyProcess *raw = Item.get();
  if (raw->aFileAction == pfaDelete) {
    // FDeleteCount is both the number of deletions and the index of the first other entry, so a
    // deletion lands behind the earlier ones and keeps their order. With D1 D2 C1 in the list the
    // count is 2, and adding D3 gives D1 D2 D3 C1. A wrong count would put deletions among the
    // copies.
    FEntries.insert(FEntries.begin() + FDeleteCount, std::move(Item));
    ++FDeleteCount;
  } else {
    FEntries.push_back(std::move(Item));
  }
  return raw;
}

// The block goes in front in its own order, without sorting. Deletions still lead the whole list
// only if no other entry in the block comes before a deletion, either in the block or already in
// the list.
void TProcessFileList::InsertFront(std::vector<Entry> Items) {
  // Counted before the move below, which leaves the pointers in Items empty.
  for (const Entry &item : Items)
    if (item->aFileAction == pfaDelete)
      ++FDeleteCount;
  FEntries.insert(FEntries.begin(), std::make_move_iterator(Items.begin()),
                  std::make_move_iterator(Items.end()));
}

void TProcessFileList::Delete(int Index) {
  if (Index < 0 || Index >= Count())
    return;
  // The action has to be read before the erase destroys the entry. An index out of range has
  // already returned, leaving list and count alone.
  if (FEntries[Index]->aFileAction == pfaDelete)
    --FDeleteCount;
  FEntries.erase(FEntries.begin() + Index);
}

int TProcessFileList::RemoveIf(const std::function<bool(const TFileEntry_CopyProcess &)> &Drop) {
  int removed = 0;
  // Runs from the back because each erase shifts the entries behind it, and those have been tested
  // already. Going through Delete keeps the deletion count right. Drop sees each entry once, last
  // one first, and must not change the list itself.
  for (int i = Count() - 1; i >= 0; --i) {
    if (Drop(*FEntries[i])) {
      Delete(i);
      ++removed;
    }
  }
  return removed;
}

namespace {

// A root in the form AppendLogItem joins names to; empty for a root whose
// lines the text path makes (a backslash may start a prefix it removes).
QByteArray LogTextOfRoot(const QString &Root) {
  if (Root.contains(QLatin1Char('\\')))
    return QByteArray();
  // The root is escaped once here, so a log line has only its name left to escape: "/a&b" becomes
  // "/a&amp;b/". An empty root becomes "/", as it does in JoinedPath.
  QByteArray text = HtmlEscape(Root).toUtf8();
  if (!text.endsWith('/'))
    text += '/';
  return text;
}

} // namespace

// Each root is converted once into three forms, shared by all entries of the plan: text for
// PlannedPath, raw bytes for PlannedRaw and PlannedItem, and escaped text for AppendLogItem.
TPlanNames::TPlanNames(const QString &SourceRoot, const QString &DestRoot)
    : FSourceRoot(SourceRoot), FDestRoot(DestRoot), FSourceRootRaw(StringToRawName(SourceRoot)),
      FDestRootRaw(StringToRawName(DestRoot)), FSourceRootLog(LogTextOfRoot(SourceRoot)),
      FDestRootLog(LogTextOfRoot(DestRoot)) {}

// Names lie end to end without a separator: "ab" and then "cde" get the offsets 0 and 2. The
// caller must keep the length as well. An offset stays right when the buffer grows and moves,
// which a pointer or view into it would not.
qint64 TPlanNames::Add(QByteArrayView Name) {
  const qint64 offset = FNames.size();
  FNames.append(Name);
  return offset;
}

// An entry stores no path of its own, only where its name lies in the shared block, the form and
// whether it is a folder. The four paths are worked out from these on request.
TFileEntry_CopyProcess::TFileEntry_CopyProcess(std::shared_ptr<const TPlanNames> Names,
                                               qint64 NameOffset, qint32 NameLength, TPathForm Form,
                                               bool Folder)
    : FNames(std::move(Names)), FNameOffset(NameOffset), FNameLength(NameLength), FForm(Form),
      FFolder(Folder) {}

// Goes through the assignment, so the fields are listed in one place. A new field must be added
// there by hand, or copies lose it without notice.
TFileEntry_CopyProcess::TFileEntry_CopyProcess(const TFileEntry_CopyProcess &Other) {
  *this = Other;
}

TFileEntry_CopyProcess &TFileEntry_CopyProcess::operator=(const TFileEntry_CopyProcess &Other) {
  if (this == &Other)
    return *this;
  aFileAction = Other.aFileAction;
  iFileSize = Other.iFileSize;
  IsFileSource = Other.IsFileSource;
  IsReadOnlySource = Other.IsReadOnlySource;
  IsHiddenSource = Other.IsHiddenSource;
  IsSysFileSource = Other.IsSysFileSource;
  IsArchiveSource = Other.IsArchiveSource;
  IsFileDest = Other.IsFileDest;
  IsReadOnlyDest = Other.IsReadOnlyDest;
  IsHiddenDest = Other.IsHiddenDest;
  IsSysFileDest = Other.IsSysFileDest;
  IsArchiveDest = Other.IsArchiveDest;
  aFileAttr = Other.aFileAttr;
  iCreationTime = Other.iCreationTime;
  iLastAccessTime = Other.iLastAccessTime;
  iLastWriteTime = Other.iLastWriteTime;
  bExcludeItem = Other.bExcludeItem;
  aDataType = Other.aDataType;
  aFileDifferenceType = Other.aFileDifferenceType;
  bDirectoryEmpty = Other.bDirectoryEmpty;
  ScheduledForDeletion = Other.ScheduledForDeletion;
  IgnoreFileInLoop = Other.IgnoreFileInLoop;
  DestinationReplaced = Other.DestinationReplaced;
  ListedTargetSize = Other.ListedTargetSize;
  ListedTargetMs = Other.ListedTargetMs;
  TargetSameSize = Other.TargetSameSize;
  ComparedAtCopy = Other.ComparedAtCopy;
  BytesCopiedTmp = Other.BytesCopiedTmp;
  BytesCompressArchiveFileMovedTmp = Other.BytesCompressArchiveFileMovedTmp;
  // The name block is shared, not copied, and lives as long as an entry refers to it. The extras
  // below are duplicated, so setting a path or archive name on the copy leaves the other entry as
  // it was.
  FNames = Other.FNames;
  FNameOffset = Other.FNameOffset;
  FNameLength = Other.FNameLength;
  FForm = Other.FForm;
  FFolder = Other.FFolder;
  FExtras = Other.FExtras ? std::make_unique<TExtras>(*Other.FExtras) : nullptr;
  return *this;
}

TFileEntry_CopyProcess::~TFileEntry_CopyProcess() = default;

namespace {

// These values index the Items and Set arrays of the paths set by hand. An item is the entry
// itself, a path the folder that holds it, with exceptions for folders and deletions made in
// PlannedPath.
enum : int { kSourceItem = 0, kDestItem = 1, kSourcePath = 2, kDestPath = 3 };

QString JoinedPath(const QString &Root, const QString &Name) {
  QString path;
  path.reserve(Root.size() + 1 + Name.size());
  path += Root;
  if (!Root.endsWith(QLatin1Char('/')))
    path += QLatin1Char('/');
  path += Name;
  return path;
}

} // namespace

// A path set by hand wins over the planned one. An entry without a name block and without a set
// path gives an empty string.
QString TFileEntry_CopyProcess::PlannedPath(int Which) const {
  if (PathSet(Which))
    return FExtras->Paths->Items[Which];
  if (!FNames)
    return QString();
  const bool sourceSide = Which == kSourceItem || Which == kSourcePath;
  const bool item = Which == kSourceItem || Which == kDestItem;
  // Back swaps the roots. With the roots /a and /b and the name x/f.txt, a Forward entry has the
  // source item /a/x/f.txt and the destination item /b/x/f.txt; a Back entry has them the other
  // way round.
  const bool fromSourceRoot = FForm == TPathForm::Back ? !sourceSide : sourceSide;
  QString path = JoinedPath(FNames->Root(fromSourceRoot),
                            RawNameToString(FNames->Name(FNameOffset, FNameLength)));
  // For a deletion, item and path are the same on each side: the full name, with "/" behind a
  // folder. A file's path is not cut back to its folder here.
  if (FForm == TPathForm::Deletion)
    return FFolder ? path + QLatin1Char('/') : path;
  // A copied folder x/d has the destination item /b/x/d, while its source item and both paths end
  // in "/".
  if (FFolder)
    return item && !sourceSide ? path : path + QLatin1Char('/');
  // A file's path keeps everything up to the last slash: /a/x/f.txt gives /a/x/. JoinedPath put a
  // slash behind the root, so one is always found.
  return item ? path : path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Gives root and name unjoined, without building a string. The root may lack its closing slash and
// a folder's name gets none, so the caller has to see to both. The views point into the shared
// block and must not outlive it. On false, neither output is touched.
bool TFileEntry_CopyProcess::PlannedItem(bool SourceSide, QByteArrayView &Root,
                                         QByteArrayView &Name) const {
  const int which = SourceSide ? kSourceItem : kDestItem;
  if (PathSet(which) || !FNames)
    return false;
  const bool fromSourceRoot = FForm == TPathForm::Back ? !SourceSide : SourceSide;
  Root = FNames->RootRaw(fromSourceRoot);
  Name = FNames->Name(FNameOffset, FNameLength);
  return true;
}

QByteArray TFileEntry_CopyProcess::PlannedRaw(bool SourceSide) const {
  const int which = SourceSide ? kSourceItem : kDestItem;
  // A path set by hand exists only as text and may carry the long path prefix, which must go
  // before the conversion to raw bytes.
  if (PathSet(which) || !FNames)
    return StringToRawName(RemoveLongPathPrefix(PlannedPath(which)));
  const bool fromSourceRoot = FForm == TPathForm::Back ? !SourceSide : SourceSide;
  const QByteArray &root = FNames->RootRaw(fromSourceRoot);
  const QByteArrayView name = FNames->Name(FNameOffset, FNameLength);
  QByteArray path;
  path.reserve(root.size() + name.size() + 2);
  path += root;
  if (!root.endsWith('/'))
    path += '/';
  path += name;
  // The same rule as in PlannedPath: a folder ends in "/" except as a copy's destination item. The
  // two must stay in step, or the raw and text forms of an item would differ.
  if (FFolder && (FForm == TPathForm::Deletion || SourceSide))
    path += '/';
  return path;
}

QString TFileEntry_CopyProcess::sSourceDirItem() const {
  return PlannedPath(kSourceItem);
}
QString TFileEntry_CopyProcess::sDestDirItem() const {
  return PlannedPath(kDestItem);
}
QString TFileEntry_CopyProcess::sSourceDirPath() const {
  return PlannedPath(kSourcePath);
}
QString TFileEntry_CopyProcess::sDestDirPath() const {
  return PlannedPath(kDestPath);
}
QByteArray TFileEntry_CopyProcess::SourceItemRaw() const {
  return PlannedRaw(true);
}
// Builds the log text straight from the stored bytes. Every test comes before the first append, so
// on false Out is unchanged and the caller can make the line from the text path instead.
bool TFileEntry_CopyProcess::AppendLogItem(QByteArray &Out, bool SourceSide) const {
  const int which = SourceSide ? kSourceItem : kDestItem;
  if (PathSet(which) || !FNames)
    return false;
  const bool fromSourceRoot = FForm == TPathForm::Back ? !SourceSide : SourceSide;
  const QByteArray &root = FNames->RootLogText(fromSourceRoot);
  const QByteArrayView name = FNames->Name(FNameOffset, FNameLength);
  // A name that is not UTF-8 shows its odd bytes in a form of its own.
  if (root.isEmpty() || name.contains('\\') || !IsValidUtf8Name(name))
    return false;
  Out += root;
  AppendHtmlEscaped(Out, name);
  // As PlannedPath: "/" behind a folder, but for a copy's destination.
  if (FFolder && (FForm == TPathForm::Deletion || SourceSide))
    Out += '/';
  return true;
}

QByteArray TFileEntry_CopyProcess::DestItemRaw() const {
  return PlannedRaw(false);
}

// Created on the first write, so an entry without set paths, archive name or listed details
// carries just an empty pointer. Readers test FExtras themselves, since calling this would
// allocate.
TFileEntry_CopyProcess::TExtras &TFileEntry_CopyProcess::Extras() {
  if (!FExtras)
    FExtras = std::make_unique<TExtras>();
  return *FExtras;
}

void TFileEntry_CopyProcess::SetPath(int Which, const QString &Path) {
  TExtras &extras = Extras();
  if (!extras.Paths)
    extras.Paths = std::make_unique<TSetPaths>();
  // Set is kept apart from the text so that an empty path can count as set. Only this one index
  // changes: a new source item leaves sSourceDirPath as planned.
  extras.Paths->Items[Which] = Path;
  extras.Paths->Set[Which] = true;
}
void TFileEntry_CopyProcess::SetSourceDirItem(const QString &Path) {
  SetPath(kSourceItem, Path);
}
void TFileEntry_CopyProcess::SetDestDirItem(const QString &Path) {
  SetPath(kDestItem, Path);
}

QString TFileEntry_CopyProcess::AddToArchiveName() const {
  return FExtras ? FExtras->ArchiveName : QString();
}
void TFileEntry_CopyProcess::SetAddToArchiveName(const QString &Name) {
  Extras().ArchiveName = Name;
}

// The pointer leads into this entry's own extras, so assigning another entry to this one leaves it
// dangling. It is null where no details were set.
const TListedFileDetails *TFileEntry_CopyProcess::ListedDetails() const {
  return FExtras && FExtras->Listed ? &*FExtras->Listed : nullptr;
}
void TFileEntry_CopyProcess::SetListedDetails(const TListedFileDetails &Details) {
  Extras().Listed = Details;
}

QString PreparationDebugHead(const QString &ProfileName) {
  return QStringLiteral("[PROFILE PREPARATION] Profile \"%1\": ").arg(ProfileName);
}

namespace {

QString ArchiveExtension(const TProfileData &Profile) {
  return Profile.CompressArchiveType().compare(QLatin1String("7z"), Qt::CaseInsensitive) == 0
             ? QStringLiteral(".7z")
             : QStringLiteral(".zip");
}

} // namespace

// Names must already hold the name at NameOffset. Only the source flags are filled from the
// listing; the destination flags keep their initial values. A folder gets size and attributes of
// 0, whatever was listed.
std::unique_ptr<TFileEntry_CopyProcess> TCopyProcessUtilsPrepare::NewPlannedEntry(
    std::shared_ptr<const TPlanNames> Names, qint64 NameOffset, qint32 NameLength,
    TFileEntry_CopyProcess::TPathForm Form, const TFileListEntry_Compare &Listed,
    TProcessFileAction Action, bool IsCompressMode, qint64 Size, bool IsFolder) {
  auto entry = std::make_unique<TFileEntry_CopyProcess>(std::move(Names), NameOffset, NameLength,
                                                        Form, IsFolder);
  entry->aFileAction = Action;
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
  // As the listing found it: the planning reads nothing by path.
  entry->bDirectoryEmpty = IsFolder && IsCompressMode &&
                           Form == TFileEntry_CopyProcess::TPathForm::Forward &&
                           Listed.bIsEmptyFolder;
  return entry;
}

std::unique_ptr<TTreeData> TCopyProcessUtilsPrepare::NewPreviewTreeData(
    const TProfileData &Profile, const QString &ArchiveFile, int Count,
    const TFileListEntry_Compare &Listed, qint64 Size, bool IsFile, TProcessFileAction Action,
    TPreviewEntryActions PreviewAction) {
  auto line = std::make_unique<TTreeData>();
  const QString sourceDir = WithTrailingSlash(Profile.SourceDirectory());
  const QString destDir = WithTrailingSlash(Profile.DestinationDirectory());
  // The slash is taken off first, so a folder listed as "x/d" or "x/d/" gives the same result:
  // relative is "x/d" and shown is "x/d/".
  const QString relative = WithoutTrailingSlash(Listed.sFileName);
  const QString shown = IsFile ? relative : WithTrailingSlash(relative);

  line->aFileAction = Action;
  line->aPreviewEntryAction = PreviewAction;
  line->iIndex = Count;
  line->iFileSize = IsFile ? Size : 0;
  line->sSourceDir = sourceDir;
  line->sDestinationDir = destDir;
  // Only a copy from source to destination is named under the source. Every other action,
  // deletions included, is named under the destination.
  line->sFileName = (PreviewAction == peaSourceToDest ? sourceDir : destDir) + relative;
  line->sSource = shown;
  line->sDestination = shown;
  line->sArchiveFile = ArchiveFile;
  if (IsCompressMode(Profile.CopyMode)) {
    // With one archive per file, x/f.txt shows as f.txt.zip, or f.txt.7z, and a folder keeps its
    // relative name. Otherwise each line shows the name of the common archive. QFileInfo only cuts
    // the string here; fileName does not read the disk.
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
  // In compress mode this needs sArchiveFileNameOnly, so the block above has to run first.
  line->sDestDestItemUNC =
      AddLongPathPrefix(destDir + (IsCompressMode(Profile.CopyMode) ? line->sArchiveFileNameOnly
                                                                    : line->sDestination));
  line->aFileDateSource = Listed.iLastWriteTime;
  line->bIsFile = IsFile;
  line->bSrcHasIcon = PreviewAction != peaDelete;
  return line;
}
