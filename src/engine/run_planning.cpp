// The source pass and the destination pass over two byte-sorted listings.
// Each pass keeps a cursor into the other side's listing, so "the entry of
// the same name" costs one merge step; the destination pass reaches the
// planned entry and the preview line of a name through the source entry's
// index. Deletions are gathered per pass and put in front of the plan in
// one step, in the order one front insert per entry would leave them
// (reverse listing order: a folder's files before the folder).
#include "engine/run_planning.h"

#include "engine/compress_versioning.h"
#include "engine/copy_process_vars.h"
#include "engine/file_compare.h"
#include "engine/gen_functions.h"
#include "engine/run_log.h"
#include "engine/utc_to_local.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/snapshot_provider.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_format.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/strings_utils.h"
#include "store/profile_data.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cerrno>

#include <cstring>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unordered_set>

namespace {

// Appends Line and answers where it lies.
TTreeData *AppendLine(TPreviewTreeDataList &List, std::unique_ptr<TTreeData> Line) {
  TTreeData *raw = Line.get();
  List.push_back(std::move(Line));
  return raw;
}

std::string_view View(QByteArrayView Bytes) {
  return std::string_view(Bytes.data(), static_cast<std::size_t>(Bytes.size()));
}

// Whether Inner is Outer or lies below it, by whole components.
bool IsSameOrBelow(std::string_view Inner, std::string_view Outer) {
  while (Outer.size() > 1 && Outer.back() == '/')
    Outer.remove_suffix(1);
  while (Inner.size() > 1 && Inner.back() == '/')
    Inner.remove_suffix(1);
  if (Outer == "/")
    return !Inner.empty() && Inner.front() == '/';
  if (Inner.size() < Outer.size() || Inner.compare(0, Outer.size(), Outer) != 0)
    return false;
  return Inner.size() == Outer.size() || Inner[Outer.size()] == '/';
}

// The backup folder as seen from one listed root: which relative names are
// in it, are it, or hold it.
class BackupFolderTest {
public:
  BackupFolderTest(const TProfileData &Profile, const QByteArray &Root) {
    if (!Profile.RizeroDirectoryEnabled || Profile.RizeroDirectory().trimmed().isEmpty())
      return;
    const QByteArray backup =
        WithoutTrailingSlash(StringToRawName(Profile.RizeroDirectory().trimmed()));
    const QByteArray root = WithoutTrailingSlash(Root);
    if (IsSameOrBelow(View(root), View(backup))) {
      everything_ = true;
    } else if (IsSameOrBelow(View(backup), View(root))) {
      relative_ = backup.mid(root == "/" ? 1 : root.size() + 1);
      active_ = true;
    }
  }
  bool Hits(QByteArrayView Name) const {
    if (everything_)
      return true;
    if (!active_)
      return false;
    const std::string_view name = View(Name);
    const std::string_view backup(relative_.constData(),
                                  static_cast<std::size_t>(relative_.size()));
    return IsSameOrBelow(name, backup) || IsSameOrBelow(backup, name);
  }

private:
  bool everything_ = false;
  bool active_ = false;
  QByteArray relative_;
};

// The entry of the same name in a sorted listing, for names asked in
// ascending order.
class MergeCursor {
public:
  explicit MergeCursor(const TFileListing &Listing) : listing_(Listing) {}
  int Find(QByteArrayView Name) {
    const std::string_view key = View(Name);
    while (next_ < listing_.Count() && View(listing_.Name(next_)) < key)
      ++next_;
    if (next_ < listing_.Count() && View(listing_.Name(next_)) == key)
      return next_;
    return -1;
  }

private:
  const TFileListing &listing_;
  int next_ = 0;
};

// What a listed entry is; a link is never a folder, whatever it points to.
enum class TEntryKind { File, Folder, Link };
TEntryKind KindOf(const TListedEntry &Entry) {
  if (Entry.IsFolder())
    return TEntryKind::Folder;
  return (Entry.Flags & lfSymlink) ? TEntryKind::Link : TEntryKind::File;
}

// The names (relative, raw) whose two sides hold entries of different
// kinds. The views point into the source listing's names, which outlive
// the planning.
class KindConflicts {
public:
  void Add(QByteArrayView Name) { names_.insert(View(Name)); }
  bool Holds(QByteArrayView Name) const { return !names_.empty() && names_.count(View(Name)); }
  // Whether a folder above Name is one of them.
  bool Below(QByteArrayView Name) const {
    if (names_.empty())
      return false;
    std::string_view name = View(Name);
    for (std::size_t slash = name.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = name.rfind('/')) {
      name = name.substr(0, slash);
      if (names_.count(name))
        return true;
    }
    return false;
  }

private:
  std::unordered_set<std::string_view> names_;
};

bool IsFolderOnDisk(const QByteArray &Path) {
  struct stat st {};
  // by path: the plan only leaves out a folder the other side has although
  // its listing did not show it; nothing is done in it here, and the run
  // enters every folder it makes through the folders it holds
  return ::lstat(Path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

qint64 UtcMs(TDateTime Local) {
  return DateTimeValue::ToQDateTime(Local).toMSecsSinceEpoch();
}

QString SourceGroupText(TSourcePass Group) {
  switch (Group) {
  case TSourcePass::Exact:
    return QStringLiteral("ExactCopy, Mirroring, Synchronise");
  case TSourcePass::Move:
    return QStringLiteral("Move, ExactMove");
  default:
    return QStringLiteral("SimpleCopy, Compress, ExactCompress");
  }
}

QString DestinationGroupText(TDestinationPass Group) {
  switch (Group) {
  case TDestinationPass::Synchronise:
    return QStringLiteral("Synchronise");
  case TDestinationPass::Exact:
    return QStringLiteral("ExactCopy, Mirroring, ExactMove, ExactCompress");
  default:
    return QStringLiteral("Simplecopy, Move, Compress");
  }
}

// The preparation's share of the progress: the source pass covers 0..50,
// the destination pass 50..100. Stored every 1024 entries and at the end.
void StorePreparePercentage(TCopyProcessVars *Figures, int Base, qint64 Index, qint64 Count) {
  if (!Figures || ((Index & 1023) != 0 && Index != Count))
    return;
  const int part = Count > 0 ? static_cast<int>(Index * 50 / Count) : 50;
  Figures->iPreparePercentage.store(Base + part);
}

void Debug(const TProfileData &Profile, const QString &Text, bool Stopwatch = false) {
  TLogsDebug::WriteDebugLog(PreparationDebugHead(Profile.ProfileName()) + Text, Stopwatch);
}

} // namespace

bool DestinationIsListed(TCopyModes Mode, bool CompressVersioning) {
  const TCopyModeFacts &facts = CopyModeFacts(Mode);
  if (!facts.Archive)
    return true;
  return facts.KeepsArchiveVersions() ? CompressVersioning : !CompressVersioning;
}

bool CompressVersioningEnabled(const TProfileData &Profile) {
  return IsCompressMode(Profile.CopyMode) && Profile.CompressKeepArchives >= 0;
}

bool IsFilteredOut(const TListedEntry &Entry, const TProfileData &Profile) {
  if (Entry.IsFolder())
    return !Profile.CopyEmptyFolders;
  if (!Profile.CopyHiddenFiles && (Entry.Flags & lfHidden))
    return true;
  if (!Profile.CopyProtectedFiles && (Entry.Flags & lfReadOnly))
    return true;
  if (Profile.IgnoreFilesOlderThan && UtcMs(Profile.IgnoreFilesOlderThanDate()) > Entry.ModifiedMs)
    return true;
  if (Profile.IgnoreFilesNewerThan && Entry.ModifiedMs > UtcMs(Profile.IgnoreFilesNewerThanDate()))
    return true;
  return false;
}

namespace {

// The path with every link resolved; a missing tail is kept as written
// behind its nearest existing folder.
QByteArray ResolvedPath(const QString &Path) {
  QByteArray path = WithoutTrailingSlash(StringToRawName(QDir::cleanPath(Path)));
  QByteArray tail;
  while (!path.isEmpty()) {
    // by path: the roots the user named, compared by their canonical paths
    // before the run holds them
    char *resolved = ::realpath(path.constData(), nullptr);
    if (resolved) {
      QByteArray result(resolved);
      std::free(resolved);
      return WithoutTrailingSlash(result + tail);
    }
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
      break;
    tail.prepend(path.mid(slash));
    path = slash == 0 ? QByteArray("/") : path.left(slash);
    if (path == "/") {
      tail.prepend("");
      return WithoutTrailingSlash("/" + tail.mid(1));
    }
  }
  return WithoutTrailingSlash(StringToRawName(Path));
}

bool IsRootOrEmpty(const QString &Path) {
  const QString trimmed = Path.trimmed();
  if (trimmed.isEmpty())
    return true;
  const QString clean = QDir::cleanPath(trimmed);
  return clean == QLatin1String("/") || clean == QLatin1String("\\");
}

} // namespace

TRootRelation RootRelation(const QString &Source, const QString &Destination) {
  const QByteArray sourceRaw = WithoutTrailingSlash(StringToRawName(QDir::cleanPath(Source)));
  const QByteArray destinationRaw =
      WithoutTrailingSlash(StringToRawName(QDir::cleanPath(Destination)));
  const platform::FolderAncestry source = platform::AncestryOf(sourceRaw);
  const platform::FolderAncestry destination = platform::AncestryOf(destinationRaw);
  if (source.Self.Known() && destination.Self.Known() && !(source.Missing && destination.Missing)) {
    // By identity: a link, a bind mount or another spelling of a folder is
    // the same folder. A path that does not exist yet lies inside its
    // nearest existing folder.
    if (!source.Missing && !destination.Missing && source.Self == destination.Self)
      return TRootRelation::Identical;
    if (!source.Missing && (destination.Holds(source.Self) ||
                            (destination.Missing && destination.Self == source.Self)))
      return TRootRelation::DestinationInsideSource;
    if (!destination.Missing &&
        (source.Holds(destination.Self) || (source.Missing && source.Self == destination.Self)))
      return TRootRelation::SourceInsideDestination;
    return TRootRelation::None;
  }
  // Neither exists: their resolved texts tell.
  const QByteArray sourcePath = ResolvedPath(Source);
  const QByteArray destinationPath = ResolvedPath(Destination);
  if (sourcePath == destinationPath)
    return TRootRelation::Identical;
  if (IsSameOrBelow(View(destinationPath), View(sourcePath)))
    return TRootRelation::DestinationInsideSource;
  if (IsSameOrBelow(View(sourcePath), View(destinationPath)))
    return TRootRelation::SourceInsideDestination;
  return TRootRelation::None;
}

TProcessPreparingError CheckSourceAndDestination(const TProfileData &Profile,
                                                 TRootRelation *Relation) {
  if (Relation)
    *Relation = TRootRelation::None;
  if (IsRootOrEmpty(Profile.SourceDirectory()) || IsRootOrEmpty(Profile.DestinationDirectory()))
    return ppeCanNotWriteToSourceOrDest;
  // Refused in every mode: a destination inside the source grows by one
  // level each run, a source inside the destination is emptied by it.
  const TRootRelation relation =
      RootRelation(Profile.SourceDirectory(), Profile.DestinationDirectory());
  if (Relation)
    *Relation = relation;
  return relation == TRootRelation::None ? ppeNone : ppeSourceDirIsDestDir;
}

namespace {

// One planning of a run: the notes of the listings, the source pass, the
// destination pass and the totals, each a step over the state they share.
class TRunPlanner {
public:
  TRunPlanner(const TProfileData &Profile, TFileListing &Source, TFileListing &Destination,
              const TPlanOptions &Options);
  TRunPlanResult Plan();

private:
  using TPathForm = TFileEntry_CopyProcess::TPathForm;

  std::unique_ptr<TFileEntry_CopyProcess> NewPlanned(QByteArrayView Name, TPathForm Form,
                                                     const TFileListEntry_Compare &Record,
                                                     TProcessFileAction Action, qint64 Size,
                                                     bool Folder);
  void NoteListingProblems();
  bool NothingToTake();
  // SpecialRoot: the root whose side holds a socket, FIFO or device at the
  // name (the listing left it out), when that is the entry in the way.
  void NoteKindConflict(QByteArrayView Name, const QByteArray *SpecialRoot = nullptr);
  bool SourceFolderSkipped(const TListedEntry &Entry) const;
  bool PlanSourcePass();
  void PlanDeletion(const TListedEntry &Entry, QByteArrayView Name);
  bool IsProtected(const TListedEntry &Entry, QByteArrayView Name);
  void PlanCopyBack(TListedEntry &Entry, QByteArrayView Name, int Match, const TListedEntry *Other);
  void PlanExactDeletion(const TListedEntry &Entry, QByteArrayView Name, int Match,
                         const TListedEntry *Other);
  void TellSourceSide(const TListedEntry &Entry, int Match);
  void ExpectTarget(TFileEntry_CopyProcess &Planned, const TListedEntry *Target,
                    const std::unordered_set<QByteArray> &SpecialAtTarget,
                    QByteArrayView Name) const;
  bool SpecialInTheWay(const TListedEntry *Target,
                       const std::unordered_set<QByteArray> &SpecialAtTarget, QByteArrayView Name);
  bool PlanDestinationPass();

  const TProfileData &FProfile;
  TFileListing &FSource;
  TFileListing &FDestination;
  const TPlanOptions &FOptions;
  TRunPlanResult FResult;

  const TCopyModeFacts &FFacts;
  const bool FCompress;
  const TSourcePass FSourceGroup;
  const TDestinationPass FDestinationGroup;
  const TComparisonSettings FSettings;
  const QByteArray FSourceRaw;
  const QByteArray FDestinationRaw;
  const BackupFolderTest FSourceBackup;
  const BackupFolderTest FDestinationBackup;
  // The names of the planned entries go into one buffer of the plan; an
  // entry makes its paths from it when they are asked for.
  const std::shared_ptr<TPlanNames> FNames;
  // A listed entry's record; its name only for a preview line.
  const bool FNamedRecords;
  // A synchronised source that does not exist yet is empty: the run creates
  // it and fills it from the destination.
  const bool FSourceMissing;
  // The modes that delete extras replace an entry of the wrong kind; the
  // others leave both sides of such a name alone.
  const bool FReplacesKinds;
  // Contents are read only by the byte and digest types: the paths of the
  // name being compared are built inside the call.
  QByteArrayView FComparedName;
  const TContentEqual FContentEqual;
  KindConflicts FKindConflicts;
  // The sockets, FIFOs and devices each listing left out, by relative name.
  const std::unordered_set<QByteArray> FSpecialInSource;
  const std::unordered_set<QByteArray> FSpecialInDestination;

  // What the source pass leaves for the destination pass, by source index.
  std::vector<TFileEntry_CopyProcess *> FPlannedBySource;
  std::vector<TTreeData *> FPreviewBySource;
  std::vector<char> FSourcePlanned;

  // The destination pass's deletions, put in front of the plan at its end,
  // and the folders of the destination that are the source root or hold it
  // (with a trailing "/"): nothing in them is ever planned for deletion.
  std::vector<std::unique_ptr<TFileEntry_CopyProcess>> FDeletions;
  std::vector<std::unique_ptr<TTreeData>> FDeletionLines;
  std::vector<QByteArray> FProtectedBelow;
};

TRunPlanner::TRunPlanner(const TProfileData &Profile, TFileListing &Source,
                         TFileListing &Destination, const TPlanOptions &Options)
    : FProfile(Profile), FSource(Source), FDestination(Destination), FOptions(Options),
      FFacts(CopyModeFacts(Profile.CopyMode)), FCompress(FFacts.Archive),
      FSourceGroup(FFacts.SourcePass), FDestinationGroup(FFacts.DestinationPass),
      FSettings(TComparisonSettings::FromProfile(Profile)),
      FSourceRaw(StringToRawName(WithTrailingSlash(Profile.SourceDirectory()))),
      FDestinationRaw(StringToRawName(WithTrailingSlash(Profile.DestinationDirectory()))),
      FSourceBackup(Profile, FSourceRaw), FDestinationBackup(Profile, FDestinationRaw),
      FNames(
          std::make_shared<TPlanNames>(Profile.SourceDirectory(), Profile.DestinationDirectory())),
      FNamedRecords(Options.ShowPreview),
      FSourceMissing(FFacts.CopiesBack && Source.RootUnreadable && Source.RootError == ENOENT),
      FReplacesKinds(FFacts.DeletesInDestination && !FCompress),
      FContentEqual([this](bool ByDigest) {
        const QString a = RawNameToString(FSourceRaw + FComparedName.toByteArray());
        const QString b = RawNameToString(FDestinationRaw + FComparedName.toByteArray());
        return ByDigest ? FilesEqualByDigest(a, b) : FilesEqualByContent(a, b);
      }),
      FSpecialInSource(Source.SkippedSpecialFiles.begin(), Source.SkippedSpecialFiles.end()),
      FSpecialInDestination(Destination.SkippedSpecialFiles.begin(),
                            Destination.SkippedSpecialFiles.end()) {
  FResult.FileList = std::make_unique<TProcessFileList>();
  FResult.PreviewLines = std::make_unique<TPreviewTreeDataList>();
}

std::unique_ptr<TFileEntry_CopyProcess>
TRunPlanner::NewPlanned(QByteArrayView Name, TPathForm Form, const TFileListEntry_Compare &Record,
                        TProcessFileAction Action, qint64 Size, bool Folder) {
  const qint64 offset = FNames->Add(Name);
  return TCopyProcessUtilsPrepare::NewPlannedEntry(FNames, offset, static_cast<qint32>(Name.size()),
                                                   Form, Record, Action, FCompress, Size, Folder);
}

TRunPlanResult TRunPlanner::Plan() {
  NoteListingProblems();
  if (FSource.Stopped || FDestination.Stopped || IsStopRequested(FOptions.Stop)) {
    FResult.Error = ppeProfileCancelled;
    return std::move(FResult);
  }
  if (NothingToTake())
    return std::move(FResult);
  if (!PlanSourcePass() || !PlanDestinationPass()) {
    FResult.Error = ppeProfileCancelled;
    return std::move(FResult);
  }
  FResult.GrossBytesToCopy =
      FResult.SourceCounts.iProcessBytes + FResult.DestinationCounts.iProcessBytes;
  FResult.NetGrowthBytes = FResult.GrossBytesToCopy - FResult.DestinationCounts.iDeleteBytes;
  return std::move(FResult);
}

// The folder above Folder in the listing that is the same folder (Folder
// is mounted into it), by relative name ("" for the root); none when there
// is no such loop.
std::optional<QByteArray> LoopHolderOf(const TFileListing &Listing, const QByteArray &Folder) {
  const auto self = Listing.FolderIdentities.find(Folder);
  if (Folder.isEmpty() || self == Listing.FolderIdentities.end() || !self->second.Known())
    return std::nullopt;
  QByteArray at = Folder;
  while (!at.isEmpty()) {
    const int slash = at.lastIndexOf('/');
    at = slash < 0 ? QByteArray("") : at.left(slash);
    const auto holder = Listing.FolderIdentities.find(at);
    if (holder != Listing.FolderIdentities.end() && holder->second == self->second)
      return at;
  }
  return std::nullopt;
}

// Folders that could not be read, special files left out and mount points
// of the destination not entered: each a note of the run. A folder not
// entered because it is a folder that holds it is named as that loop.
void TRunPlanner::NoteListingProblems() {
  for (const TFileListing *listing : {&FSource, &FDestination}) {
    const QByteArray &root = listing == &FSource ? FSourceRaw : FDestinationRaw;
    const QSet<QByteArray> withoutDetails(listing->EntriesWithoutDetails.cbegin(),
                                          listing->EntriesWithoutDetails.cend());
    for (std::size_t i = 0; i < listing->UnreadableFolders.size(); ++i) {
      const QByteArray &folder = listing->UnreadableFolders[i];
      // A destination that does not exist yet is empty: the run creates it.
      if (folder.isEmpty() && listing->RootError == ENOENT &&
          (listing == &FDestination || FSourceMissing))
        continue;
      if (const std::optional<QByteArray> holder = LoopHolderOf(*listing, folder)) {
        FResult.Notes.push_back({TPlanNote::FolderLoop, RawNameToString(root + folder), 0,
                                 RawNameToString(WithoutTrailingSlash(root + *holder))});
        continue;
      }
      FResult.Notes.push_back({withoutDetails.contains(folder) ? TPlanNote::EntryDetailsNotReadable
                                                               : TPlanNote::FolderNotReadable,
                               RawNameToString(WithoutTrailingSlash(root + folder)),
                               listing->UnreadableError(i), QString()});
    }
  }
  for (const QByteArray &name : FSource.SkippedSpecialFiles)
    FResult.Notes.push_back(
        {TPlanNote::SpecialFileSkipped, RawNameToString(FSourceRaw + name), 0, QString()});
  for (const QByteArray &name : FDestination.MountPoints)
    FResult.Notes.push_back(
        {TPlanNote::MountPointNotEntered, RawNameToString(FDestinationRaw + name), 0, QString()});
}

// Nothing to take from an empty or unreadable source; only synchronise may
// still bring the destination's files back. True (with the empty list's
// error) when there is nothing to plan.
bool TRunPlanner::NothingToTake() {
  if (!((FSource.RootUnreadable && !FSourceMissing) ||
        (FSource.Count() == 0 && (FDestination.Count() == 0 || !FFacts.CopiesBack))))
    return false;
  FResult.SourceCounts.bFileListEmpty = true;
  FResult.DestinationCounts.bFileListEmpty = FDestination.Count() == 0;
  FResult.SourceUnreadable = FSource.RootUnreadable && !FSourceMissing;
  FResult.Error = ppeProfileFileListEmpty;
  return true;
}

void TRunPlanner::NoteKindConflict(QByteArrayView Name, const QByteArray *SpecialRoot) {
  // The note's code tells the kind of a special entry in the way (its
  // st_mode type bits), 0 for a file, folder or link.
  int kind = 0;
  if (SpecialRoot) {
    struct stat st {};
    // by path: the kind of an entry the listing left out, for the note alone
    kind = ::lstat((*SpecialRoot + Name.toByteArray()).constData(), &st) == 0
               ? static_cast<int>(st.st_mode & S_IFMT)
               : -1;
  }
  FResult.Notes.push_back({TPlanNote::KindConflict,
                           RawNameToString(FSourceRaw + Name.toByteArray()), kind,
                           RawNameToString(FDestinationRaw + Name.toByteArray())});
}

// The folder rules of the source pass, by the mode's group.
bool TRunPlanner::SourceFolderSkipped(const TListedEntry &Entry) const {
  const bool nonEmpty = Entry.Flags & lfHasChildren;
  switch (FSourceGroup) {
  case TSourcePass::Exact:
    if (!FFacts.CopiesBack && FProfile.CopyEmptyFolders && nonEmpty)
      return true;
    return IsFilteredOut(Entry, FProfile);
  case TSourcePass::Move:
    return FProfile.CopyEmptyFolders && nonEmpty;
  case TSourcePass::Simple:
    if (!FCompress && FProfile.CopyEmptyFolders && nonEmpty)
      return true;
    if (FCompress && nonEmpty)
      return true;
    return IsFilteredOut(Entry, FProfile);
  }
  return false;
}

// The source pass: the copies (or moves) and the folders to make. False
// when the run was stopped.
bool TRunPlanner::PlanSourcePass() {
  TProcessFileList &plan = *FResult.FileList;
  TPreviewTreeDataList &preview = *FResult.PreviewLines;
  // An empty destination (as its listing found it, in the folder the walk
  // held) takes every file whatever the comparison says.
  const bool force = FDestination.RootEmpty;
  const TProcessFileAction sourceAction = FSourceGroup == TSourcePass::Move ? pfaMove : pfaCopy;
  FPlannedBySource.assign(FSource.Entries.size(), nullptr);
  FPreviewBySource.assign(FOptions.ShowPreview ? FSource.Entries.size() : 0, nullptr);
  FSourcePlanned.assign(FSource.Entries.size(), 0);

  TPrepareFileCounts &counts = FResult.SourceCounts;
  MergeCursor destinationCursor(FDestination);
  int running = 0;
  const bool folders = FProfile.IncludeSubdirectories && !FProfile.DeleteEmptyFoldersFromSource;
  // The modes whose destination folders mirror the source's (a move
  // changes its source folders, synchronise has two sides to follow).
  const bool fixesFolderTimes = !FOptions.PreviewOnly && FProfile.CopyFileAttributes &&
                                !FCompress && !FFacts.Move && !FFacts.CopiesBack;
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE PREPARATION] GetSourceData, %1: Start")
                                .arg(SourceGroupText(FSourceGroup)));
  if (FOptions.Figures)
    FOptions.Figures->iPreparePercentage.store(0);
  for (int i = 0; i < FSource.Count(); ++i) {
    StorePreparePercentage(FOptions.Figures, 0, i, FSource.Count());
    if (PauseRequested.load())
      WaitWhilePaused(FOptions.Stop);
    if (IsStopRequested(FOptions.Stop))
      return false;
    TListedEntry &entry = FSource.Entries[i];
    const QByteArrayView name = FSource.Name(entry);
    const int match = destinationCursor.Find(name);
    if (FSourceBackup.Hits(name))
      continue;
    const TListedEntry *other = match >= 0 ? &FDestination.Entries[match] : nullptr;
    // A destination folder whose times differ from its source folder's
    // (an interrupted run left them) gets them back even when nothing is
    // copied into it.
    if (fixesFolderTimes && entry.IsFolder() && !(entry.Flags & lfSymlink) && other &&
        other->IsFolder() && !(other->Flags & lfSymlink) && entry.ModifiedMs != other->ModifiedMs)
      FResult.FolderTimesToFix.push_back(name.toByteArray());
    // Another kind on the other side is a difference whatever the times
    // say. Below such a name the destination holds nothing yet in the
    // modes that replace it, and nothing is planned in the others.
    const bool kindDiffers = other && !FCompress && KindOf(entry) != KindOf(*other);
    const bool belowConflict = FKindConflicts.Below(name);
    // The destination's entry of this name (or a folder above it) goes by
    // a deletion of its own: there is nothing there to keep a version of.
    const bool destinationReplaced =
        belowConflict || (kindDiffers && entry.IsFolder() != other->IsFolder());
    if (entry.IsFile()) {
      counts.iEntryBytes += entry.Size;
      if (IsFilteredOut(entry, FProfile) || (belowConflict && !FReplacesKinds))
        continue;
      if (SpecialInTheWay(other, FSpecialInDestination, name))
        continue;
      bool planned = true;
      if (kindDiffers) {
        FKindConflicts.Add(name);
        if (!FReplacesKinds) {
          NoteKindConflict(name);
          continue;
        }
      } else if (FFacts.ComparesFiles) {
        FComparedName = name;
        planned = CompareFilesSourceBlock(FSettings, entry, other, force, FContentEqual);
      }
      if (!planned)
        continue;
      ++counts.iProcessCount;
      counts.iProcessBytes += entry.Size;
      ++running;
      FSourcePlanned[i] = 1;
      const TFileListEntry_Compare record = FSource.ToCompareRecord(entry, FNamedRecords);
      if (!FOptions.PreviewOnly) {
        FPlannedBySource[i] =
            plan.Add(NewPlanned(name, TPathForm::Forward, record, sourceAction, entry.Size, false));
        FPlannedBySource[i]->DestinationReplaced = destinationReplaced;
        if (const TListedFileDetails *details = FSource.Details(entry))
          FPlannedBySource[i]->SetListedDetails(*details);
        if (!kindDiffers)
          ExpectTarget(*FPlannedBySource[i], other, FSpecialInDestination, name);
      }
      if (FOptions.ShowPreview)
        FPreviewBySource[i] =
            AppendLine(preview, TCopyProcessUtilsPrepare::NewPreviewTreeData(
                                    FProfile, FOptions.ArchiveFile, running - 1, record, entry.Size,
                                    true, sourceAction, peaSourceToDest));
      continue;
    }
    if (belowConflict && !FReplacesKinds)
      continue;
    // A folder's kind matters only where the run writes below it, or
    // where synchronise would copy the destination's entry back onto it.
    if (kindDiffers && (FProfile.IncludeSubdirectories || FFacts.CopiesBack)) {
      FKindConflicts.Add(name);
      if (!FReplacesKinds) {
        NoteKindConflict(name);
        continue;
      }
    }
    if (!folders || SourceFolderSkipped(entry))
      continue;
    if (IsFolderOnDisk(FDestinationRaw + name.toByteArray()))
      continue;
    ++running;
    FSourcePlanned[i] = 1;
    const TFileListEntry_Compare record = FSource.ToCompareRecord(entry, FNamedRecords);
    if (!FOptions.PreviewOnly) {
      FPlannedBySource[i] =
          plan.Add(NewPlanned(name, TPathForm::Forward, record, sourceAction, 0, true));
      FPlannedBySource[i]->DestinationReplaced = destinationReplaced;
    }
    if (FOptions.ShowPreview)
      FPreviewBySource[i] =
          AppendLine(preview, TCopyProcessUtilsPrepare::NewPreviewTreeData(
                                  FProfile, FOptions.ArchiveFile, running - 1, record, 0, false,
                                  sourceAction, peaSourceToDest));
  }
  counts.iEntryCount = FSource.Count();
  counts.bFileListEmpty = FSource.Count() == 0;
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE PREPARATION] GetSourceData, %1: End")
                                .arg(SourceGroupText(FSourceGroup)));
  return true;
}

void TRunPlanner::PlanDeletion(const TListedEntry &Entry, QByteArrayView Name) {
  TPrepareFileCounts &counts = FResult.DestinationCounts;
  ++counts.iDeleteCount;
  if (Entry.IsFile())
    counts.iDeleteBytes += Entry.Size;
  const TFileListEntry_Compare record = FDestination.ToCompareRecord(Entry, FNamedRecords);
  if (!FOptions.PreviewOnly)
    FDeletions.push_back(
        NewPlanned(Name, TPathForm::Deletion, record, pfaDelete, Entry.Size, Entry.IsFolder()));
  if (FOptions.ShowPreview)
    FDeletionLines.push_back(TCopyProcessUtilsPrepare::NewPreviewTreeData(
        FProfile, FOptions.ArchiveFile, 0, record, Entry.Size, Entry.IsFile(), pfaDelete,
        peaDelete));
}

bool TRunPlanner::IsProtected(const TListedEntry &Entry, QByteArrayView Name) {
  for (const QByteArray &prefix : FProtectedBelow)
    if (Name.startsWith(prefix))
      return true;
  if (!Entry.IsFolder() || FOptions.ProtectedFolders.empty())
    return false;
  const auto it = FDestination.FolderIdentities.find(Name.toByteArray());
  if (it == FDestination.FolderIdentities.end() ||
      !FOptions.ProtectedFolders.count({it->second.Device, it->second.Inode}))
    return false;
  FProtectedBelow.push_back(Name.toByteArray() + '/');
  return true;
}

// Synchronise: a destination entry copied back to the source.
void TRunPlanner::PlanCopyBack(TListedEntry &Entry, QByteArrayView Name, int Match,
                               const TListedEntry *Other) {
  TProcessFileList &plan = *FResult.FileList;
  TPreviewTreeDataList &preview = *FResult.PreviewLines;
  TPrepareFileCounts &counts = FResult.DestinationCounts;
  // A name whose two sides differ in kind was named by the source pass:
  // neither side of it, nor anything below it, is touched.
  if (FKindConflicts.Holds(Name) || FKindConflicts.Below(Name))
    return;
  if (Entry.IsFile()) {
    if (IsFilteredOut(Entry, FProfile) || SpecialInTheWay(Other, FSpecialInSource, Name))
      return;
    FComparedName = Name;
    if (!CompareFilesDestBlock(FSettings, Entry, Other, FContentEqual))
      return;
    // A name the source side plans already is not copied back.
    if (Match >= 0 && FSourcePlanned[Match])
      return;
    ++counts.iProcessCount;
    counts.iProcessBytes += Entry.Size;
    const TFileListEntry_Compare record = FDestination.ToCompareRecord(Entry, FNamedRecords);
    if (!FOptions.PreviewOnly)
      ExpectTarget(*plan.Add(NewPlanned(Name, TPathForm::Back, record, pfaCopy, Entry.Size, false)),
                   Other, FSpecialInSource, Name);
    if (FOptions.ShowPreview) {
      auto line = TCopyProcessUtilsPrepare::NewPreviewTreeData(
          FProfile, FOptions.ArchiveFile, static_cast<int>(preview.size()), record, Entry.Size,
          true, pfaCopy, peaDestToSource);
      line->aFileDateDest = record.iLastWriteTime;
      preview.push_back(std::move(line));
    }
  } else if (FProfile.IncludeSubdirectories && !(Entry.Flags & lfHasChildren) &&
             !FProfile.DeleteEmptyFoldersFromDest) {
    if (IsFilteredOut(Entry, FProfile))
      return;
    if (IsFolderOnDisk(FSourceRaw + Name.toByteArray()))
      return;
    const TFileListEntry_Compare record = FDestination.ToCompareRecord(Entry, FNamedRecords);
    if (!FOptions.PreviewOnly)
      plan.Add(NewPlanned(Name, TPathForm::Back, record, pfaCopy, 0, true));
    if (FOptions.ShowPreview)
      preview.push_back(TCopyProcessUtilsPrepare::NewPreviewTreeData(
          FProfile, FOptions.ArchiveFile, static_cast<int>(preview.size()), record, 0, false,
          pfaCopy, peaDestToSource));
  }
}

// The exact modes: a destination entry the source does not have goes.
void TRunPlanner::PlanExactDeletion(const TListedEntry &Entry, QByteArrayView Name, int Match,
                                    const TListedEntry *Other) {
  // A folder where the source has a file or link, or a file or link where
  // it has a folder, goes before the source's entry is written in its
  // place (the run never writes through a link); a file and a link of one
  // name replace each other when copied.
  const bool wrongKind =
      Other && Entry.IsFolder() != Other->IsFolder() && FKindConflicts.Holds(Name);
  if (Entry.IsFolder() && FProfile.DeleteEmptyFoldersFromDest && !wrongKind)
    return;
  // The exact archive mode deletes every earlier archive.
  const bool planned = FCompress || Match < 0 || wrongKind;
  if (!planned)
    return;
  if (!FCompress && FSource.IsUnderUnreadableFolder(Name)) {
    FResult.Notes.push_back({TPlanNote::DeletionSkippedUnreadable,
                             RawNameToString(FDestinationRaw + Name.toByteArray()), 0, QString()});
    return;
  }
  if (IsProtected(Entry, Name))
    return;
  PlanDeletion(Entry, Name);
}

// Synchronise writes over the user's live files on both sides, and a
// profile that never overwrites newer files asks to keep what changed on
// the other side: there a file copy replaces only what the listing saw at
// its target (or finds nothing there, as the listing did), never a version
// saved since. A socket, FIFO or device the listing left out at the target
// was there all along: a copy that keeps newer files replaces it as any
// copy of the mode does (synchronise never gets here, see SpecialInTheWay).
// Every other copy planned onto no file takes the name only while it is
// free: a file someone saves there after the listing is theirs.
// (A move makes way for its file first: it is not checked.)
void TRunPlanner::ExpectTarget(TFileEntry_CopyProcess &Planned, const TListedEntry *Target,
                               const std::unordered_set<QByteArray> &SpecialAtTarget,
                               QByteArrayView Name) const {
  const bool keepsNewer =
      FSettings.DoNotOverwriteNewer && FFacts.ComparesFiles && !FCompress && !FFacts.Move;
  const bool special =
      !Target && !SpecialAtTarget.empty() && SpecialAtTarget.count(Name.toByteArray()) != 0;
  Planned.TargetSameSize = Target && Target->IsFile() && !(Target->Flags & lfSymlink) &&
                           Target->Size == Planned.iFileSize;
  if (!FFacts.CopiesBack && !keepsNewer) {
    if (!Target && !special && !FCompress && !FFacts.Move)
      Planned.ListedTargetSize = TFileEntry_CopyProcess::kListedTargetNone;
    return;
  }
  Planned.ListedTargetSize = Target    ? Target->Size
                             : special ? TFileEntry_CopyProcess::kListedTargetSpecial
                                       : TFileEntry_CopyProcess::kListedTargetNone;
  Planned.ListedTargetMs = Target ? Target->ModifiedMs : 0;
}

// Synchronise writes into two live folders and never deletes: a socket,
// FIFO or device the listing left out at a file's target on the other side
// is an entry of another kind in the way, named, and neither side changes.
// True when the file is not planned for that.
bool TRunPlanner::SpecialInTheWay(const TListedEntry *Target,
                                  const std::unordered_set<QByteArray> &SpecialAtTarget,
                                  QByteArrayView Name) {
  if (!FFacts.CopiesBack || Target || SpecialAtTarget.empty() ||
      SpecialAtTarget.count(Name.toByteArray()) == 0)
    return false;
  NoteKindConflict(Name, &SpecialAtTarget == &FSpecialInSource ? &FSourceRaw : &FDestinationRaw);
  return true;
}

// The planned entry or preview line of the same name learns about the
// destination copy.
void TRunPlanner::TellSourceSide(const TListedEntry &Entry, int Match) {
  if (FOptions.ShowPreview && FPreviewBySource[Match])
    FPreviewBySource[Match]->aFileDateDest = UtcToLocal::FromUtcMs(Entry.ModifiedMs);
  if (!FOptions.ShowPreview && FPlannedBySource[Match]) {
    TFileEntry_CopyProcess &planned = *FPlannedBySource[Match];
    planned.IsFileDest = Entry.IsFile();
    planned.IsReadOnlyDest = Entry.Flags & lfReadOnly;
    planned.IsHiddenDest = Entry.Flags & lfHidden;
    planned.IsSysFileDest = false;
    planned.IsArchiveDest = Entry.Flags & lfArchive;
  }
}

// The destination pass (the compress modes' source list is gone by now):
// deletions, synchronise's copy-backs and what the source side learns of
// the destination. False when the run was stopped.
bool TRunPlanner::PlanDestinationPass() {
  TProcessFileList &plan = *FResult.FileList;
  TPreviewTreeDataList &preview = *FResult.PreviewLines;
  TPrepareFileCounts &counts = FResult.DestinationCounts;
  MergeCursor sourceCursor(FSource);
  const bool sourceGone = FCompress;
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE PREPARATION] GetDestinationData, %1: Start")
                                .arg(DestinationGroupText(FDestinationGroup)));
  for (int k = 0; k < FDestination.Count(); ++k) {
    StorePreparePercentage(FOptions.Figures, 50, k, FDestination.Count());
    if (PauseRequested.load())
      WaitWhilePaused(FOptions.Stop);
    if (IsStopRequested(FOptions.Stop))
      return false;
    TListedEntry &entry = FDestination.Entries[k];
    const QByteArrayView name = FDestination.Name(entry);
    const int match = sourceGone ? -1 : sourceCursor.Find(name);
    if (FDestinationBackup.Hits(name))
      continue;
    if (entry.IsFile())
      counts.iEntryBytes += entry.Size;
    const TListedEntry *other = match >= 0 ? &FSource.Entries[match] : nullptr;

    switch (FDestinationGroup) {
    case TDestinationPass::Simple:
      if (FFacts.KeepsArchiveVersions() && FOptions.CompressVersioning &&
          entry.ScheduledForDeletion && !IsProtected(entry, name))
        PlanDeletion(entry, name);
      break;
    case TDestinationPass::Synchronise:
      PlanCopyBack(entry, name, match, other);
      break;
    case TDestinationPass::Exact:
      PlanExactDeletion(entry, name, match, other);
      break;
    }
    if (match >= 0)
      TellSourceSide(entry, match);
  }
  std::reverse(FDeletions.begin(), FDeletions.end());
  plan.InsertFront(std::move(FDeletions));
  std::reverse(FDeletionLines.begin(), FDeletionLines.end());
  preview.insert(preview.begin(), std::make_move_iterator(FDeletionLines.begin()),
                 std::make_move_iterator(FDeletionLines.end()));
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE PREPARATION] GetDestinationData, %1: End")
                                .arg(DestinationGroupText(FDestinationGroup)));
  if (FOptions.Figures)
    FOptions.Figures->iPreparePercentage.store(100);
  counts.iEntryCount = FDestination.Count();
  counts.bFileListEmpty =
      FResult.SourceCounts.bFileListEmpty && FDestination.Count() == 0 && counts.iDeleteCount == 0;
  return true;
}

} // namespace

TRunPlanResult PlanProfileRun(const TProfileData &Profile, TFileListing &Source,
                              TFileListing &Destination, const TPlanOptions &Options) {
  return TRunPlanner(Profile, Source, Destination, Options).Plan();
}

TRunPlanResult PrepareProfileRunData(TRunSession &Session, bool PreviewOnly, bool ShowPreview) {
  const TProfileData &Profile = Session.Profile();
  TPrepareProfileData &prepare = Session.Prepare;
  TRunPlanResult result;
  Debug(Profile, QStringLiteral("initialising data structures"));
  result.Error = CheckSourceAndDestination(Profile);
  if (result.Error != ppeNone) {
    Session.SetError(result.Error);
    return result;
  }
  // The destination root is taken as these checks found it, before anything
  // is listed: whatever stands at its path by the time the run writes there
  // must still be this folder (a root missing now is made by the run).
  Session.DestinationRoot =
      platform::HoldFolder(WithoutTrailingSlash(StringToRawName(Profile.DestinationDirectory())));
  prepare.aFileComparisonType = Profile.FileComparisonMode;
  prepare.aFileComparisonLogic = Profile.FileComparisonLogic;
  prepare.aFileComparisonTypeSecondary = Profile.FileComparisonModeSecondary;
  const bool compress = IsCompressMode(Profile.CopyMode);
  QString extension;
  if (compress) {
    extension = Profile.CompressArchiveType().compare(QLatin1String("7z"), Qt::CaseInsensitive) == 0
                    ? QStringLiteral("7z")
                    : QStringLiteral("zip");
    prepare.sArchiveFile = TGenFunctions::BuildArchiveFileName(
        &Profile, static_cast<quint8>(Profile.CompressFileNameType()), Profile.CompressFileNameMask,
        extension, Profile.ProfileName());
    Session.ArchiveFile = WithTrailingSlash(Profile.DestinationDirectory()) + prepare.sArchiveFile;
  }
  const bool versioning = CompressVersioningEnabled(Profile);
  Session.CompressVersioning = versioning;
  Session.CompressVersioningOfNthDay = versioning && Profile.CompressKeepArchivesOfNthDay >= 0;
  Session.PreviewOnly = PreviewOnly;
  Session.CompressMode = compress;

  // Snapshots a killed run left in the source's volume are ours to release
  // (whether or not this run uses one), before anything is listed.
  if (!PreviewOnly)
    platform::CreateSnapshotProviderFor(Profile.SourceDirectory())
        ->ReleaseStale(Profile.SourceDirectory());

  TFileListing source;
  TFileListing destination;
  const bool listDestination = DestinationIsListed(Profile.CopyMode, versioning);
  Debug(Profile,
        Profile.DataTypeAllSource ? QStringLiteral("getting source files, no filter")
                                  : QStringLiteral("getting source files, using filter"),
        true);
  TListingOptions sourceOptions = SourceListingOptions(Profile);
  // An archive made right after its planning reads each file only while it
  // is still the file listed, and looks at none again before. After a
  // preview, which the user may look at for long, it looks at each file as
  // it gathers it: one changed meanwhile is archived as it is then, one gone
  // is left out.
  sourceOptions.KeepFileDetails = compress && !ShowPreview;
  TListingOptions destinationOptions = DestinationListingOptions(
      Profile, versioning, QStringLiteral(".") + QFileInfo(Session.ArchiveFile).suffix());
  sourceOptions.Stop = destinationOptions.Stop = &Session.StopFlag();
  sourceOptions.OtherRunsNames = destinationOptions.OtherRunsNames = &Session.OtherRunsTempNames;
  ListSourceAndDestination(Profile.SourceDirectory(), sourceOptions, source,
                           Profile.DestinationDirectory(), destinationOptions, destination,
                           listDestination);
  // The destination is known by the identity the checks found, also where
  // it is not listed: an archive goes into that folder, or nowhere.
  if (Session.DestinationRoot)
    destination.FolderIdentities[QByteArray()] = Session.DestinationRoot->Identity();
  TLogsDebug::StopDebugStopwatch();
  Debug(Profile, QStringLiteral("files/directories found in source %1").arg(source.Count()));
  Debug(Profile,
        QStringLiteral("files/directories found in destination %1").arg(destination.Count()));

  if (versioning) {
    Debug(Profile, QStringLiteral("archive versioning enabled"));
    Debug(Profile, QStringLiteral("archive versioning filtering file list"));
    Debug(Profile, Session.CompressVersioningOfNthDay
                       ? QStringLiteral("archive versioning, using option "
                                        "CompressKeepArchivesOfNthDay")
                       : QStringLiteral("archive versioning, using option "
                                        "CompressKeepArchivesOfDayOfWeek"));
    TCompressVersioningUtils::FilterArchiveVersions(
        destination, Profile.CompressKeepArchives, Profile.CompressKeepArchivesOfDayOfWeekSet,
        Profile.DateHelperSet, Profile.CompressOnlyFilterArchivesContainingName);
  }

  // The source root and the folders that hold it, by identity.
  const platform::FolderAncestry sourceAncestry =
      platform::AncestryOf(WithoutTrailingSlash(StringToRawName(Profile.SourceDirectory())));
  Session.ProtectedFolders = sourceAncestry.Above;
  if (!sourceAncestry.Missing && sourceAncestry.Self.Known())
    Session.ProtectedFolders.insert({sourceAncestry.Self.Device, sourceAncestry.Self.Inode});

  TPlanOptions options;
  options.ProtectedFolders = Session.ProtectedFolders;
  options.PreviewOnly = PreviewOnly;
  options.ShowPreview = ShowPreview;
  options.CompressVersioning = versioning;
  options.DestinationListed = listDestination;
  options.ArchiveFile = Session.ArchiveFile;
  options.Figures = &Session.Progress();
  options.Stop = &Session.StopFlag();
  Debug(Profile, QStringLiteral("comparing files started"), true);
  result = PlanProfileRun(Profile, source, destination, options);
  Session.FolderTimesToFix = std::move(result.FolderTimesToFix);
  Session.SourceFolders = std::move(source.FolderIdentities);
  Session.DestinationFolders = std::move(destination.FolderIdentities);
  TLogsDebug::StopDebugStopwatch();
  Debug(Profile, QStringLiteral("comparing files done"));
  LogPlanNotes(result.Notes, Session);

  const TPrepareFileCounts &src = result.SourceCounts;
  const TPrepareFileCounts &dst = result.DestinationCounts;
  Debug(Profile,
        QStringLiteral("file count %1 (%2 bytes), files to process %3 (%4 bytes), files to "
                       "delete %5, %6")
            .arg(dst.iEntryCount)
            .arg(dst.iEntryBytes)
            .arg(dst.iProcessCount)
            .arg(dst.iProcessBytes)
            .arg(dst.iDeleteCount)
            .arg(ShowPreview ? QStringLiteral("preview mode")
                             : QStringLiteral("process file list count %1")
                                   .arg(result.FileList ? result.FileList->Count() : 0)));
  Session.PlanCounts = {src, dst};
  prepare.bSourceUnreadable = result.SourceUnreadable;
  Session.FileList = std::move(result.FileList);
  Session.PreviewLines = std::move(result.PreviewLines);
  if (result.Error != ppeNone) {
    Session.SetError(result.Error);
    return result;
  }
  Debug(Profile, QStringLiteral("disposing source file entries"));
  Debug(Profile, QStringLiteral("disposing destination file entries"));
  return result;
}

void LogPlanNotes(const std::vector<TPlanNote> &Notes, TRunSession &Session) {
  if (Notes.empty())
    return;
  const auto texts = ListingStrings();
  for (const TPlanNote &note : Notes) {
    switch (note.What) {
    case TPlanNote::FolderNotReadable:
    case TPlanNote::EntryDetailsNotReadable:
      // With its cause, as every error of the run's files: a closed folder,
      // a limit of open files and a failing disk each want another remedy.
      platform::SetLastError(note.ErrorCode);
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::ErrorTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(note.What == TPlanNote::FolderNotReadable
                                          ? texts->FolderNotReadable
                                          : texts->EntryDetailsNotReadable,
                                      note.Path),
          lkError, Session);
      break;
    case TPlanNote::SpecialFileSkipped:
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::AdviceTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(texts->SpecialFileSkipped, note.Path),
          lkAdvice, Session, -1, false, false);
      break;
    case TPlanNote::MountPointNotEntered:
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::AdviceTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(texts->MountPointNotEntered, note.Path),
          lkAdvice, Session, -1, false, false);
      break;
    case TPlanNote::KindConflict: {
      QString title = texts->KindConflict;
      if (note.ErrorCode != 0) {
        const QString kind = note.ErrorCode == S_IFIFO    ? texts->PipeKind
                             : note.ErrorCode == S_IFSOCK ? texts->SocketKind
                             : note.ErrorCode == S_IFCHR || note.ErrorCode == S_IFBLK
                                 ? texts->DeviceKind
                                 : texts->SpecialKind;
        title = FormatText(texts->SpecialInTheWay, {kind});
      }
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::ErrorTag() + QLatin1Char(' ') +
              TLogFunctions::FileActionText(title, note.Path, note.OtherPath, fdtNone),
          lkError, Session, -1, false, false);
      break;
    }
    case TPlanNote::FolderLoop:
      platform::SetLastError(0);
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::ErrorTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(FormatText(texts->FolderLoop, {HtmlEscape(note.OtherPath)}),
                                      note.Path),
          lkError, Session, -1, false, false);
      break;
    case TPlanNote::DeletionSkippedUnreadable:
      TLogFunctions::AddProfileLogLine(
          TLogFunctions::ErrorTag() + QLatin1Char(' ') +
              TLogFunctions::ItemText(texts->NotDeletedSourceNotReadable, note.Path),
          lkError, Session, -1, false, false);
      break;
    }
  }
}

QString FormatCount(qint64 Value) {
  return FormatFloatN(static_cast<double>(Value), 0);
}

QString PreviewCaption(const QString &ProfileName) {
  const auto texts = GeneralStrings();
  return texts->PreviewOf + QStringLiteral(" \"") + ProfileName + QStringLiteral("\" (") +
         texts->PreviewOnlyNoDataWillBeCopied + QLatin1Char(')');
}

QString SourceSummaryText(const TPrepareFileCounts &Counts) {
  const auto texts = GeneralStrings();
  const QString colon = texts->SpaceColon + QLatin1Char(' ');
  return texts->FilesAndFolders + colon + FormatCount(Counts.iEntryCount) + QStringLiteral(" (") +
         FormatByteSize(Counts.iEntryBytes, 2, true) + QStringLiteral(")  -  ") +
         texts->FilesToCopy + colon + FormatCount(Counts.iProcessCount) + QStringLiteral(" (") +
         FormatByteSize(Counts.iProcessBytes, 2, true) + QStringLiteral(")  -  ") +
         texts->FilesToDelete + colon + FormatCount(Counts.iDeleteCount);
}

QString DestinationSummaryText(const TPrepareFileCounts &Counts) {
  const auto texts = GeneralStrings();
  const QString colon = texts->SpaceColon + QLatin1Char(' ');
  return texts->FilesAndFolders + colon + FormatCount(Counts.iEntryCount) + QStringLiteral(" (") +
         FormatByteSize(Counts.iEntryBytes, 2, true) + QStringLiteral(")  -  ") +
         texts->FilesToDelete + colon + FormatCount(Counts.iDeleteCount) + QStringLiteral(" (") +
         FormatByteSize(Counts.iDeleteBytes, 2, true) + QLatin1Char(')');
}

TDiskSpacePanel DiskSpacePanelFor(qint64 Total, qint64 Free, qint64 Bytes) {
  TDiskSpacePanel panel;
  panel.Total = Total;
  panel.Free = Free;
  panel.ShowWarning = Free < Bytes;
  if (!panel.ShowWarning)
    return panel;
  const auto percent = [Total](qint64 Value) {
    return TGenFunctions::Percentage(static_cast<double>(Total), static_cast<double>(Value));
  };
  panel.BeforePercent = 100 - percent(Free);
  panel.AfterPercent = 100 - percent(Free - Bytes);
  panel.BeforeErrorState = panel.BeforePercent >= 76;
  panel.AfterErrorState = panel.AfterPercent >= 76;
  const auto texts = GeneralStrings();
  const auto line = [&](qint64 Value, int Used) {
    return FormatByteSize(Value, 2, true) + QLatin1Char(' ') + texts->Free + QLatin1Char(' ') +
           texts->Of_ + QLatin1Char(' ') + FormatByteSize(Total, 2, true) + QStringLiteral(" (") +
           QString::number(100 - Used) + texts->PercentColon + QLatin1Char(')');
  };
  panel.FreeBeforeText = line(Free, panel.BeforePercent);
  panel.FreeAfterText = line(Free - Bytes, panel.AfterPercent);
  return panel;
}
