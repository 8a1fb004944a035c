// The listing of a run's source and destination folders on the platform
// walker. Names stay raw bytes in one arena per listing (no QString per
// entry), times are kept in UTC milliseconds, and entries are sorted once,
// byte-wise, so the planning can walk source and destination side by side.
// A folder that cannot be read is recorded, never taken as empty; sockets,
// FIFOs and devices are recorded as skipped; directory symlinks are listed
// as links and never entered; the folder our snapshots are kept in is never
// listed, nor the folders a volume keeps for itself at its top, its users'
// trash and "lost+found" (platform::IsVolumeOwnFolderAt).
#pragma once

#include "engine/listed_details.h"
#include "engine/run_folders.h"
#include "engine/run_records.h"
#include "platform/dir_walker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <set>
#include <tuple>
#include <vector>

class TProfileData;
class TRunFlag;

// Flags of a listed entry.
enum : quint8 {
  lfFile = 1,         // not a folder (a regular file or a symlink)
  lfReadOnly = 2,     // the owner write bit is clear
  lfHidden = 4,       // the name starts with "."
  lfArchive = 8,      // the archive bit (see archive_bit.h)
  lfSymlink = 16,     // a symbolic link (never followed)
  lfHasChildren = 32, // a folder that holds at least one entry (or could not be read)
};

struct TListedEntry {
  qint64 NameOffset = 0; // into the listing's name arena
  qint32 NameLength = 0; // relative path without a leading "/"
  quint8 Flags = 0;
  TFileDifferenceType Difference = fdtNone;
  bool ScheduledForDeletion = false;
  bool IgnoreFileInLoop = false;
  qint64 Size = 0;
  // UTC milliseconds since 1970-01-01; 0 when unknown.
  qint64 ModifiedMs = 0;
  qint64 BirthMs = 0;
  qint64 AccessMs = 0;

  bool IsFile() const { return Flags & lfFile; }
  bool IsFolder() const { return !(Flags & lfFile); }
};

// Nanoseconds since 1970 as the listing's milliseconds (rounded down, also
// before 1970).
qint64 ListedMilliseconds(qint64 Nanoseconds);

// Windows-style wildcards ("*", "?") without regard to case; "*.*" and "*"
// match every name, also one without a dot.
bool MatchesMask(QByteArrayView Name, QByteArrayView Mask);

struct TListingOptions {
  QByteArray Mask = "*.*";
  bool Recursive = true;
  // Only entries whose archive bit is set (folders always count as set).
  bool ArchiveBitOnly = false;
  // Read the archive bit of every file (one attribute read each).
  bool ReadArchiveBit = false;
  // Read last-access times (one more statx per entry).
  bool ReadAccessTime = false;
  // Keep every file's details (TFileListing::Details): what an archive run
  // compares a file it opens with. Nothing more is read for them.
  bool KeepFileDetails = false;
  // Apply the include and exclude lists (paths relative to the root).
  bool Filtered = false;
  QStringList IncludeList;
  QStringList ExcludeList;
  // Folders where another file system is mounted (a bind mount of the same
  // one too) are recorded in MountPoints and neither listed nor entered.
  bool StopAtMounts = false;
  // Threads that read folders ahead (below 2: one walk on the calling
  // thread); the listing is the same either way.
  int WalkThreads = platform::DefaultWalkThreads();
  // The run's own stop flag: the listing ends early when it is set (or the
  // whole queue is cancelled) and parks at the pause gate meanwhile.
  const TRunFlag *Stop = nullptr;
  // Other runs' temporary names (see TRunSession::OtherRunsTempNames): the
  // folder (device, inode) and the name of each; never listed.
  const std::set<std::tuple<quint64, quint64, QByteArray>> *OtherRunsNames = nullptr;
};

class TFileListing {
public:
  std::vector<TListedEntry> Entries;
  // Folders (relative, raw) that could not be opened or read completely.
  std::vector<QByteArray> UnreadableFolders;
  // Why each of UnreadableFolders could not be read (errno, 0 when not
  // known), at the same index; see UnreadableError.
  std::vector<int> UnreadableErrors;
  // Entries whose details could not be read, other than folders that could
  // not be opened (relative, raw): each is in UnreadableFolders too, which keeps it from being
  // taken as missing; only the run log names them apart.
  std::vector<QByteArray> EntriesWithoutDetails;
  // Sockets, FIFOs and devices that were left out (relative, raw).
  std::vector<QByteArray> SkippedSpecialFiles;
  // Mount points left out under StopAtMounts (relative, raw).
  std::vector<QByteArray> MountPoints;
  // Device and inode of the root ("") and of every listed folder.
  TFolderIdentities FolderIdentities;
  // The root itself could not be opened (errno in RootError).
  bool RootUnreadable = false;
  int RootError = 0;
  // The listing ended early on a stop request.
  bool Stopped = false;
  // The root was read whole and holds no entry at all (none left out by a
  // mask, a list or its kind either).
  bool RootEmpty = false;

  int Count() const { return static_cast<int>(Entries.size()); }
  QByteArrayView Name(const TListedEntry &Entry) const {
    return QByteArrayView(FNames.data() + Entry.NameOffset, Entry.NameLength);
  }
  QByteArrayView Name(int Index) const { return Name(Entries[Index]); }
  // The details of a file as it was listed, where the listing kept them
  // (TListingOptions::KeepFileDetails); nullptr otherwise.
  const TListedFileDetails *Details(const TListedEntry &Entry) const;
  // Sorts the entries by name, byte-wise (stable for equal names).
  void SortByName();
  // The cause of UnreadableFolders[Index] (errno), 0 when none is known.
  int UnreadableError(std::size_t Index) const {
    return Index < UnreadableErrors.size() ? UnreadableErrors[Index] : 0;
  }
  // Whether the relative name lies in (or is) a folder that could not be read.
  bool IsUnderUnreadableFolder(QByteArrayView RelativeName) const;
  // The entry in the record form of the preparation ("/" + relative name,
  // local times); without its name unless WithName.
  TFileListEntry_Compare ToCompareRecord(const TListedEntry &Entry, bool WithName = true) const;

  // Used by the walk.
  void AddEntry(TListedEntry Entry, QByteArrayView Folder, QByteArrayView Name);
  // Keeps Details for the entry added last.
  void KeepDetails(const TListedFileDetails &Details);
  void AddUnreadable(const QByteArray &Folder, int ErrorCode) {
    UnreadableFolders.push_back(Folder);
    // A folder added without its cause has none.
    UnreadableErrors.resize(UnreadableFolders.size() - 1);
    UnreadableErrors.push_back(ErrorCode);
  }
  void RemoveSkipped(const std::vector<bool> &Skip);

private:
  std::vector<char> FNames;
  // The kept details by the name's place in FNames, which only grows: in
  // that order however the entries are sorted or removed.
  std::vector<std::pair<qint64, TListedFileDetails>> FDetails;
};

// Lists Folder (an absolute path). Nothing is listed for "" or "/". Waits
// while the run is paused and ends early on a stop of the run (Options.Stop)
// or of the whole queue.
TFileListing GetFilesInDirectory(const QString &Folder, const TListingOptions &Options);

// The listing options of a profile's side, as a run uses them.
TListingOptions SourceListingOptions(const TProfileData &Profile);
TListingOptions DestinationListingOptions(const TProfileData &Profile, bool CompressVersioning,
                                          const QString &ArchiveExtension);

// Lists both sides at the same time (the destination on a second thread, or
// after the source when no thread can be started).
// The destination is not listed when ListDestination is false.
void ListSourceAndDestination(const QString &Source, const TListingOptions &SourceOptions,
                              TFileListing &SourceListing, const QString &Destination,
                              const TListingOptions &DestinationOptions,
                              TFileListing &DestinationListing, bool ListDestination);
