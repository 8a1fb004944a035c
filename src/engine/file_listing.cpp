// The listing on the raw walker. One visitor per call holds all state (two
// listings run at once, one per side); the walk reads sibling folders ahead
// on a few threads, which only ask the visitor whether it would enter a
// folder, and hands every entry to it in the order of a serial walk. Include and exclude lists are
// applied after the walk, as a folder named in a list takes its direct files along.
#include "engine/file_listing.h"

#include "engine/archive_bit.h"
#include "engine/copy_paths.h"
#include "engine/utc_to_local.h"
#include "platform/dir_walker.h"
#include "platform/file_copy.h"
#include "platform/raw_names.h"
#include "platform/snapshot_provider.h"
#include "platform/threads.h"
#include "platform/volume_folders.h"
#include "shared/copy_mode_facts.h"
#include "shared/main_flags.h"
#include "store/list_entry.h"
#include "store/profile_data.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

std::string_view View(QByteArrayView Bytes) {
  return std::string_view(Bytes.data(), static_cast<std::size_t>(Bytes.size()));
}

template <typename Char, typename Fold>
bool WildcardMatch(const Char *Name, qsizetype NameLength, const Char *Mask, qsizetype MaskLength,
                   Fold Folded) {
  qsizetype n = 0;
  qsizetype m = 0;
  qsizetype starMask = -1;
  qsizetype starName = 0;
  while (n < NameLength) {
    if (m < MaskLength && Mask[m] == Char('*')) {
      starMask = m++;
      starName = n;
    } else if (m < MaskLength && (Mask[m] == Char('?') || Folded(Mask[m]) == Folded(Name[n]))) {
      ++m;
      ++n;
    } else if (starMask >= 0) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < MaskLength && Mask[m] == Char('*'))
    ++m;
  return m == MaskLength;
}

bool HasNonAscii(QByteArrayView Bytes) {
  for (char c : Bytes)
    if (static_cast<unsigned char>(c) >= 0x80)
      return true;
  return false;
}

QByteArray NormalisedListLine(const QString &Line) {
  // A marked entry holds the name's exact bytes ("\", line breaks, blanks
  // at its ends and bytes that are not UTF-8 included).
  if (std::optional<QByteArray> raw = RawNameOfListEntry(Line)) {
    QByteArray name = *raw;
    while (name.startsWith('/'))
      name.remove(0, 1);
    while (name.endsWith('/'))
      name.chop(1);
    return name;
  }
  QString text = Line.trimmed();
  text.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (text.startsWith(QLatin1Char('/')))
    text.remove(0, 1);
  while (text.endsWith(QLatin1Char('/')))
    text.chop(1);
  return StringToRawName(text);
}

// The folder entry of a walk holds no entry: read in the folder the walk
// holds, and only while the name is still the folder listed. False when it
// cannot be read (kept as a folder that may hold something).
bool FolderIsEmptyAt(const platform::DirEntry &Entry) {
  const int fd =
      ::openat(Entry.FolderFd, Entry.Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || static_cast<quint64>(st.st_dev) != Entry.Device ||
      static_cast<quint64>(st.st_ino) != Entry.Inode) {
    ::close(fd);
    return false;
  }
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  return CopyPaths::ReadsEmpty(dir);
}

class ListingVisitor : public platform::DirVisitor {
public:
  ListingVisitor(TFileListing &Out, const TListingOptions &Options, const QByteArray &Root)
      : out_(Out), options_(Options), root_(Root) {
    everyName_ = Options.Mask == "*.*" || Options.Mask == "*" || Options.Mask.isEmpty();
  }

  platform::WalkAction OnEntry(const QByteArray &Folder, const platform::DirEntry &Entry) override {
    if (IsStopRequested(options_.Stop)) {
      out_.Stopped = true;
      return platform::WalkAction::Stop;
    }
    if (PauseRequested.load())
      WaitWhilePaused(options_.Stop);
    MarkParent(Folder);
    rootHasEntries_ = rootHasEntries_ || Folder.isEmpty();
    const QByteArrayView name(Entry.Name, Entry.NameLength);
    if (Entry.Kind == platform::EntryKind::Other) {
      out_.SkippedSpecialFiles.push_back(Join(Folder, name));
      return platform::WalkAction::Continue;
    }
    const bool isFolder = Entry.Kind == platform::EntryKind::Directory;
    switch (RefusalOf(Folder, Entry)) {
    case Refusal::None:
      break;
    case Refusal::Snapshot:
    case Refusal::VolumeOwn:
      return platform::WalkAction::SkipFolder;
    case Refusal::OtherRun:
      return isFolder ? platform::WalkAction::SkipFolder : platform::WalkAction::Continue;
    case Refusal::Mount:
      out_.MountPoints.push_back(Join(Folder, name));
      return platform::WalkAction::SkipFolder;
    case Refusal::NoDetails:
      // Nothing known about it: neither copied nor taken as missing.
      out_.AddUnreadable(Join(Folder, name), 0);
      if (!isFolder)
        out_.EntriesWithoutDetails.push_back(out_.UnreadableFolders.back());
      return isFolder ? platform::WalkAction::SkipFolder : platform::WalkAction::Continue;
    case Refusal::Mask:
      return isFolder ? platform::WalkAction::SkipFolder : platform::WalkAction::Continue;
    }

    TListedEntry entry;
    entry.Size = isFolder ? 0 : Entry.Size;
    entry.ModifiedMs = ListedMilliseconds(Entry.ModifiedNs);
    entry.BirthMs = ListedMilliseconds(Entry.BirthNs);
    if (!isFolder)
      entry.Flags |= lfFile;
    if (Entry.Kind == platform::EntryKind::Symlink)
      entry.Flags |= lfSymlink;
    if (!(Entry.Mode & S_IWUSR))
      entry.Flags |= lfReadOnly;
    if (Entry.Name[0] == '.')
      entry.Flags |= lfHidden;
    // What is read of the entry beyond its details is read in the folder
    // the walk holds: the path may lead into another folder by now.
    bool archive = true;
    if (!isFolder && (options_.ReadArchiveBit || options_.ArchiveBitOnly))
      archive = ArchiveBitIsSetAt(Entry);
    if (archive)
      entry.Flags |= lfArchive;
    if (options_.ArchiveBitOnly && !archive)
      return platform::WalkAction::Continue;
    if (options_.ReadAccessTime)
      entry.AccessMs = ListedMilliseconds(Entry.AccessNs);
    if (isFolder && !options_.Recursive && options_.Filtered && FolderIsEmptyAt(Entry))
      return platform::WalkAction::Continue;
    out_.AddEntry(entry, Folder, name);
    if (options_.KeepFileDetails && !isFolder)
      out_.KeepDetails(
          {Entry.Device, Entry.Inode, Entry.Size, Entry.ModifiedNs, Entry.ChangedNs, Entry.Mode});
    if (isFolder) {
      const int index = out_.Count() - 1;
      const QByteArray path = Join(Folder, name);
      folders_.emplace(path, index);
      out_.FolderIdentities.emplace(path, platform::FileIdentity{Entry.Device, Entry.Inode});
    }
    return platform::WalkAction::Continue;
  }

  // Read ahead on the walk's reading threads: only what OnEntry decides
  // from the entry alone.
  bool MayEnter(const QByteArray &Folder, const platform::DirEntry &Entry) const override {
    return RefusalOf(Folder, Entry) == Refusal::None;
  }

  void OnRoot(quint64 Device, quint64 Inode) override {
    out_.FolderIdentities.emplace(QByteArray(), platform::FileIdentity{Device, Inode});
  }

  // A name whose details could not be read (in a folder that may be read
  // but not entered): kept from being taken as missing like an unreadable
  // folder, and named apart in the run log.
  void OnEntryError(const QByteArray &Folder, const QByteArray &Name, int ErrorCode) override {
    MarkParent(Folder);
    rootHasEntries_ = rootHasEntries_ || Folder.isEmpty();
    OnFolderError(Folder.isEmpty() ? Name : Folder + '/' + Name, ErrorCode);
    out_.EntriesWithoutDetails.push_back(out_.UnreadableFolders.back());
  }

  void OnFolderError(const QByteArray &Folder, int ErrorCode) override {
    if (Folder.isEmpty() && !rootOpened_) {
      out_.RootUnreadable = true;
      out_.RootError = ErrorCode;
    }
    out_.AddUnreadable(Folder, ErrorCode);
    const auto it = folders_.find(Folder);
    if (it != folders_.end())
      out_.Entries[it->second].Flags |= lfHasChildren;
  }

  void SetRootOpened() { rootOpened_ = true; }
  // The root held at least one entry of any kind (listed or not).
  bool RootHasEntries() const { return rootHasEntries_; }

private:
  enum class Refusal { None, Snapshot, VolumeOwn, OtherRun, Mount, NoDetails, Mask };

  Refusal RefusalOf(const QByteArray &Folder, const platform::DirEntry &Entry) const {
    const QByteArrayView name(Entry.Name, Entry.NameLength);
    const bool isFolder = Entry.Kind == platform::EntryKind::Directory;
    // Our own snapshots are no data of the run (a killed run may have left
    // one behind).
    if (isFolder && name == QByteArrayView(platform::kSnapshotStorageName) &&
        platform::IsSnapshotStorageFolder(FullPath(Folder, QByteArrayView()), name))
      return Refusal::Snapshot;
    // Nor are the folders a volume keeps for itself at its top: its users'
    // trash and "lost+found" (see platform/volume_folders.h).
    if (isFolder && platform::IsVolumeOwnFolderAt(Entry.FolderFd, Entry.Name))
      return Refusal::VolumeOwn;
    // Nor is what another run made under a temporary name and its record
    // names (a leftover of a killed run, or a run under way).
    if (IsOtherRunsName(Entry, name))
      return Refusal::OtherRun;
    if (isFolder && options_.StopAtMounts && Entry.MountRoot)
      return Refusal::Mount;
    if (!Entry.StatValid)
      return Refusal::NoDetails;
    if (!everyName_ && !MatchesMask(name, options_.Mask))
      return Refusal::Mask;
    return Refusal::None;
  }

  bool IsOtherRunsName(const platform::DirEntry &Entry, QByteArrayView Name) const {
    const auto *names = options_.OtherRunsNames;
    if (!names || names->empty() || !Name.startsWith(QByteArrayView(platform::kCopyTempPrefix)))
      return false;
    struct stat folder {};
    return ::fstat(Entry.FolderFd, &folder) == 0 &&
           names->count({quint64(folder.st_dev), quint64(folder.st_ino), Name.toByteArray()}) != 0;
  }
  static QByteArray Join(const QByteArray &Folder, QByteArrayView Name) {
    QByteArray result;
    result.reserve(Folder.size() + Name.size() + 1);
    result.append(Folder);
    if (!Folder.isEmpty())
      result.append('/');
    result.append(Name);
    return result;
  }
  QByteArray FullPath(const QByteArray &Folder, QByteArrayView Name) const {
    if (Name.isEmpty())
      return Folder.isEmpty() ? root_ : root_ + '/' + Folder;
    return root_ + '/' + Join(Folder, Name);
  }
  void MarkParent(const QByteArray &Folder) {
    if (Folder.isEmpty())
      return;
    if (lastParentIndex_ >= 0 && Folder == lastParent_)
      return;
    const auto it = folders_.find(Folder);
    if (it == folders_.end())
      return;
    lastParent_ = Folder;
    lastParentIndex_ = it->second;
    out_.Entries[it->second].Flags |= lfHasChildren;
  }

  TFileListing &out_;
  const TListingOptions &options_;
  QByteArray root_;
  bool everyName_ = true;
  bool rootOpened_ = false;
  bool rootHasEntries_ = false;
  std::unordered_map<QByteArray, int> folders_;
  QByteArray lastParent_;
  int lastParentIndex_ = -1;
};

// Include/exclude lists: a named folder takes itself and its direct files.
void ApplyLists(TFileListing &Listing, const TListingOptions &Options) {
  if (!Options.Filtered || (Options.IncludeList.isEmpty() && Options.ExcludeList.isEmpty()))
    return;
  std::unordered_map<std::string_view, int> byName;
  std::unordered_map<std::string_view, std::vector<int>> filesOfFolder;
  byName.reserve(Listing.Entries.size());
  for (int i = 0; i < Listing.Count(); ++i) {
    const std::string_view name = View(Listing.Name(i));
    byName.emplace(name, i);
    if (Listing.Entries[i].IsFile()) {
      const std::size_t slash = name.rfind('/');
      filesOfFolder[slash == std::string_view::npos ? std::string_view() : name.substr(0, slash)]
          .push_back(i);
    }
  }
  const bool include = !Options.IncludeList.isEmpty();
  std::vector<bool> skip(Listing.Entries.size(), include);
  const QStringList &lines = include ? Options.IncludeList : Options.ExcludeList;
  const bool value = !include;
  for (const QString &line : lines) {
    const QByteArray key = NormalisedListLine(line);
    if (key.isEmpty())
      continue;
    const auto it = byName.find(View(key));
    if (it == byName.end())
      continue;
    if (Listing.Entries[it->second].IsFolder()) {
      const auto files = filesOfFolder.find(View(key));
      if (files != filesOfFolder.end())
        for (int index : files->second)
          skip[index] = value;
    }
    skip[it->second] = value;
  }
  Listing.RemoveSkipped(skip);
}

} // namespace

qint64 ListedMilliseconds(qint64 Nanoseconds) {
  return Nanoseconds >= 0 ? Nanoseconds / 1000000 : -((-Nanoseconds + 999999) / 1000000);
}

bool MatchesMask(QByteArrayView Name, QByteArrayView Mask) {
  if (Mask.isEmpty() || Mask == "*" || Mask == "*.*")
    return true;
  if (!HasNonAscii(Name) && !HasNonAscii(Mask))
    return WildcardMatch(Name.data(), Name.size(), Mask.data(), Mask.size(), [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    });
  const QString name = RawNameToString(Name).toCaseFolded();
  const QString mask = RawNameToString(Mask).toCaseFolded();
  return WildcardMatch(name.constData(), name.size(), mask.constData(), mask.size(),
                       [](QChar c) { return c; });
}

void TFileListing::AddEntry(TListedEntry Entry, QByteArrayView Folder, QByteArrayView Name) {
  Entry.NameOffset = static_cast<qint64>(FNames.size());
  if (!Folder.isEmpty()) {
    FNames.insert(FNames.end(), Folder.begin(), Folder.end());
    FNames.push_back('/');
  }
  FNames.insert(FNames.end(), Name.begin(), Name.end());
  Entry.NameLength = static_cast<qint32>(static_cast<qint64>(FNames.size()) - Entry.NameOffset);
  Entries.push_back(Entry);
}

void TFileListing::KeepDetails(const TListedFileDetails &Details) {
  FDetails.emplace_back(Entries.back().NameOffset, Details);
}

const TListedFileDetails *TFileListing::Details(const TListedEntry &Entry) const {
  const auto found = std::lower_bound(FDetails.begin(), FDetails.end(), Entry.NameOffset,
                                      [](const std::pair<qint64, TListedFileDetails> &Kept,
                                         qint64 Offset) { return Kept.first < Offset; });
  return found != FDetails.end() && found->first == Entry.NameOffset ? &found->second : nullptr;
}

void TFileListing::RemoveSkipped(const std::vector<bool> &Skip) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (!Skip[i])
      Entries[kept++] = Entries[i];
  Entries.resize(kept);
}

void TFileListing::SortByName() {
  std::stable_sort(Entries.begin(), Entries.end(),
                   [this](const TListedEntry &A, const TListedEntry &B) {
                     return View(Name(A)) < View(Name(B));
                   });
}

bool TFileListing::IsUnderUnreadableFolder(QByteArrayView RelativeName) const {
  if (UnreadableFolders.empty())
    return false;
  const std::string_view name = View(RelativeName);
  for (const QByteArray &folder : UnreadableFolders) {
    const std::string_view f(folder.constData(), static_cast<std::size_t>(folder.size()));
    if (f.empty())
      return true;
    if (name.size() >= f.size() && name.compare(0, f.size(), f) == 0 &&
        (name.size() == f.size() || name[f.size()] == '/'))
      return true;
  }
  return false;
}

TFileListEntry_Compare TFileListing::ToCompareRecord(const TListedEntry &Entry,
                                                     bool WithName) const {
  TFileListEntry_Compare record;
  if (WithName)
    record.sFileName = RawNameToString(Name(Entry));
  record.iFileSize = Entry.Size;
  record.bIsFile = Entry.IsFile();
  record.bIsReadOnly = Entry.Flags & lfReadOnly;
  record.bIsHidden = Entry.Flags & lfHidden;
  record.bIsSysFile = false;
  record.bIsArchive = Entry.Flags & lfArchive;
  record.bIsEmptyFolder = Entry.IsFolder() && !(Entry.Flags & lfHasChildren);
  record.aAttr = (record.bIsReadOnly ? faReadOnly : 0) | (record.bIsHidden ? faHidden : 0) |
                 (record.bIsArchive ? faArchive : 0);
  record.iCreationTime = UtcToLocal::FromUtcMs(Entry.BirthMs);
  record.iLastAccessTime = UtcToLocal::FromUtcMs(Entry.AccessMs);
  record.iLastWriteTime = UtcToLocal::FromUtcMs(Entry.ModifiedMs);
  record.aFileDifferenceType = Entry.Difference;
  record.ScheduledForDeletion = Entry.ScheduledForDeletion;
  record.IgnoreFileInLoop = Entry.IgnoreFileInLoop;
  return record;
}

TFileListing GetFilesInDirectory(const QString &Folder, const TListingOptions &Options) {
  TFileListing listing;
  QByteArray root = StringToRawName(Folder);
  while (root.size() > 1 && root.endsWith('/'))
    root.chop(1);
  if (root.isEmpty() || root == "/" || root == "\\")
    return listing;
  ListingVisitor visitor(listing, Options, root);
  UtcToLocal::Refresh();
  // by path: only reads: whether the root the user named can be listed
  const int probe = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (probe < 0) {
    listing.RootUnreadable = true;
    listing.RootError = errno;
    listing.AddUnreadable(QByteArray(), listing.RootError);
    return listing;
  }
  ::close(probe);
  visitor.SetRootOpened();
  platform::WalkOptions walk;
  walk.Recursive = Options.Recursive;
  walk.ReadDetails = true;
  platform::WalkDirectoryParallel(root, visitor, walk, Options.WalkThreads);
  listing.RootEmpty = !visitor.RootHasEntries() && !listing.Stopped &&
                      std::find(listing.UnreadableFolders.begin(), listing.UnreadableFolders.end(),
                                QByteArray()) == listing.UnreadableFolders.end();
  ApplyLists(listing, Options);
  return listing;
}

TListingOptions SourceListingOptions(const TProfileData &Profile) {
  TListingOptions options;
  options.Recursive = Profile.IncludeSubdirectories;
  const auto uses = [&Profile](TFileComparisonTypes Type) {
    return Profile.FileComparisonMode == Type || Profile.FileComparisonModeSecondary == Type;
  };
  options.ArchiveBitOnly = Profile.FileComparisonMode == fcArchiveBit;
  // The bit is only reset where it was compared, so only the comparison
  // reads it (one attribute read per file).
  options.ReadArchiveBit = uses(fcArchiveBit);
  options.ReadAccessTime = uses(fcLastAccessDate);
  options.Filtered = !Profile.DataTypeAllSource;
  if (options.Filtered) {
    if (Profile.SourceListOption == ltoInclude)
      options.IncludeList = Profile.IncludeListSource;
    else if (Profile.SourceListOption == ltoExclude)
      options.ExcludeList = Profile.ExcludeListSource;
  }
  return options;
}

TListingOptions DestinationListingOptions(const TProfileData &Profile, bool CompressVersioning,
                                          const QString &ArchiveExtension) {
  TListingOptions options;
  if (CompressVersioning && CopyModeFacts(Profile.CopyMode).KeepsArchiveVersions())
    options.Mask = "*" + StringToRawName(ArchiveExtension);
  options.Recursive = Profile.IncludeSubdirectories && !CompressVersioning;
  const auto uses = [&Profile](TFileComparisonTypes Type) {
    return Profile.FileComparisonMode == Type || Profile.FileComparisonModeSecondary == Type;
  };
  options.ArchiveBitOnly = Profile.FileComparisonMode == fcArchiveBit;
  options.ReadArchiveBit = uses(fcArchiveBit);
  options.ReadAccessTime = uses(fcLastAccessDate);
  options.Filtered = !Profile.DataTypeAllDestination;
  // What another file system holds below the destination is not the run's
  // to compare or delete (an exact run would otherwise empty a mounted disk).
  options.StopAtMounts = true;
  if (options.Filtered) {
    if (Profile.DestinationListOption == ltoInclude)
      options.IncludeList = Profile.IncludeListDestination;
    else if (Profile.DestinationListOption == ltoExclude)
      options.ExcludeList = Profile.ExcludeListDestination;
  }
  return options;
}

void ListSourceAndDestination(const QString &Source, const TListingOptions &SourceOptions,
                              TFileListing &SourceListing, const QString &Destination,
                              const TListingOptions &DestinationOptions,
                              TFileListing &DestinationListing, bool ListDestination) {
  // The destination on a thread of its own, or after the source where the
  // system gives none; both are done before anything either threw leaves.
  platform::RunParts(ListDestination ? 2 : 1, [&](int Part) {
    if (Part == 0) {
      SourceListing = GetFilesInDirectory(Source, SourceOptions);
      SourceListing.SortByName();
    } else {
      DestinationListing = GetFilesInDirectory(Destination, DestinationOptions);
      DestinationListing.SortByName();
    }
  });
}
