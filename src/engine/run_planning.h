// The data part of a profile run: from the listings of source and
// destination to the planned actions, the preview lines and the counts. The
// planning is headless (no window, no dialogue): the count dialogue, the
// preview window and the disk-space panel read what it leaves behind.
//
// Both listings are sorted byte-wise and walked side by side, so every
// lookup of "the same name on the other side" is a step of a merge, and the
// destination pass finds the planned entry of a name through the index of
// its source entry: the whole planning is linear in the number of entries.
// Deletions come first in the plan, copies after them in listing order.
//
// A name whose two sides hold entries of different kinds (a file, a folder,
// a symbolic link) differs whatever the times say. The modes that delete
// extras delete a destination folder of the wrong kind (its content as
// entries of their own) or a file or link where the source has a folder,
// before anything is written, so one run makes the destination equal; a
// file and a link of one name replace each other like a changed file. The
// modes that never delete plan nothing for such a name, nor below it, and
// name it in one error line: neither side is changed.
//
// A destination entry is never planned for deletion when its name lies in a
// source folder that could not be read, and an exact mode refuses to run on
// an empty source list while the destination holds entries: an unmounted or
// unreadable source must not empty the backup.
#pragma once

#include "engine/file_comparison.h"
#include "engine/file_listing.h"
#include "engine/run_records.h"
#include "engine/run_session.h"

#include <QString>

#include <set>
#include <utility>
#include <vector>

class TProfileData;
class TCopyProcessVars;
class TRunFlag;

// A line the preparation hands to the run log.
struct TPlanNote {
  enum Kind {
    FolderNotReadable,         // error: a source or destination folder could not be read
    SpecialFileSkipped,        // advice: a socket, FIFO or device was left out
    DeletionSkippedUnreadable, // error: not deleted, its source folder could not be read
    MountPointNotEntered,      // advice: another file system is mounted in the destination
    KindConflict,              // error: the two sides hold entries of different kinds
    EntryDetailsNotReadable,   // error: an entry's details could not be read
    FolderLoop                 // error: a folder is a folder that holds it, not entered
  };
  Kind What = FolderNotReadable;
  QString Path;
  int ErrorCode = 0;
  // For a kind conflict with a socket, FIFO or device in the way, ErrorCode
  // is its type (st_mode & S_IFMT; -1 when no longer known).
  // The destination's path of a kind conflict (Path is the source's); the
  // folder that holds a folder loop and is the same folder.
  QString OtherPath;
};

struct TPlanOptions {
  // A dry run: counts and preview lines, no planned entries.
  bool PreviewOnly = false;
  // Preview lines are made.
  bool ShowPreview = false;
  // Archive versioning of the compress modes is on.
  bool CompressVersioning = false;
  // The destination was listed (see DestinationIsListed).
  bool DestinationListed = true;
  // The whole archive's path of a compress run, shown in the preview lines.
  QString ArchiveFile;
  // The source root and the folders that hold it (device, inode): no
  // destination folder among them, nor anything in it, is planned for
  // deletion.
  std::set<std::pair<quint64, quint64>> ProtectedFolders;
  // The run's progress figures, which get the preparation's share (none:
  // not kept).
  TCopyProcessVars *Figures = nullptr;
  // The run's own stop flag: the planning ends early when it is set (or
  // the whole queue is cancelled) and parks at the pause gate meanwhile.
  const TRunFlag *Stop = nullptr;
};

struct TRunPlanResult {
  TPrepareFileCounts SourceCounts;
  TPrepareFileCounts DestinationCounts;
  // Bytes the run copies, planned copy-backs included (progress, thresholds).
  qint64 GrossBytesToCopy = 0;
  // What the destination grows by (gross bytes minus deletions): only for
  // the disk-space panel.
  qint64 NetGrowthBytes = 0;
  TProcessPreparingError Error = ppeNone;
  // The source's root could not be read.
  bool SourceUnreadable = false;
  std::vector<TPlanNote> Notes;
  // Folders (relative, raw) on both sides whose modification times differ:
  // the copy gives the destination's the source's times.
  std::vector<QByteArray> FolderTimesToFix;
  // The planned actions (none in a dry run) and the preview lines (only
  // when the preview is shown).
  std::unique_ptr<TProcessFileList> FileList;
  std::unique_ptr<TPreviewTreeDataList> PreviewLines;
};

// Whether the run lists its destination: not in _Compress without
// versioning, nor in _ExactCompress with versioning.
bool DestinationIsListed(TCopyModes Mode, bool CompressVersioning);
// Versioning applies: a compress mode with "archivekeeparchives" >= 0.
bool CompressVersioningEnabled(const TProfileData &Profile);

// The attribute and date filter (files), or CopyEmptyFolders off (folders).
bool IsFilteredOut(const TListedEntry &Entry, const TProfileData &Profile);

// How the source and destination folders lie to each other, by identity
// (device and inode, walked up from each; see platform::AncestryOf), so a
// link or a bind mount of a folder is that folder. A path that does not
// exist yet lies inside its nearest existing folder; two that do not exist
// are compared by their resolved texts.
TRootRelation RootRelation(const QString &Source, const QString &Destination);

// "/" and "" are refused on either side (ppeCanNotWriteToSourceOrDest); a
// source and destination that are the same folder, or where one lies
// inside the other, are refused in every mode (ppeSourceDirIsDestDir, with
// the relation in Relation when given).
TProcessPreparingError CheckSourceAndDestination(const TProfileData &Profile,
                                                 TRootRelation *Relation = nullptr);

// Plans the run from listings sorted by name and returns the plan with its
// preview lines. The compress modes' versioning flags must be set on
// Destination already (FilterArchiveVersions).
TRunPlanResult PlanProfileRun(const TProfileData &Profile, TFileListing &Source,
                              TFileListing &Destination, const TPlanOptions &Options);

// The whole data part of Session's run on the calling thread (the session is
// the worker's until it returns): checks the paths of the run's copy of the
// profile, lists both sides at once, applies archive versioning, plans,
// writes the debug lines, and leaves the plan, the preview lines, the counts,
// the archive's name, the run's flags and any error in the session; it
// writes nothing shared (the run publishes the totals to the progress
// figures). The listings are freed before it returns; the result holds no
// lists.
TRunPlanResult PrepareProfileRunData(TRunSession &Session, bool PreviewOnly, bool ShowPreview);

// The run-log lines of the notes, lines of Session's run (errors and
// advices, counted as such).
void LogPlanNotes(const std::vector<TPlanNote> &Notes, TRunSession &Session);

// --- Texts of the preview window
// "Preview of "NAME" (PREVIEW - no data will be copied)".
QString PreviewCaption(const QString &ProfileName);
// "Files and directories: N (SIZE)  -  data to process: N (SIZE)  -  data to delete: N".
QString SourceSummaryText(const TPrepareFileCounts &Counts);
// "Files and directories: N (SIZE)  -  data to delete: N (SIZE)".
QString DestinationSummaryText(const TPrepareFileCounts &Counts);
// A count with thousands separators and no decimals.
QString FormatCount(qint64 Value);

// The figures of the disk-space panel for a run that grows the destination
// by Bytes.
struct TDiskSpacePanel {
  qint64 Total = 0;
  qint64 Free = 0;
  bool ShowWarning = false;
  int BeforePercent = 0; // used space before, 0..100
  int AfterPercent = 0;  // used space after
  bool BeforeErrorState = false;
  bool AfterErrorState = false;
  QString FreeBeforeText; // "SIZE free of SIZE (P%)"
  QString FreeAfterText;
};
TDiskSpacePanel DiskSpacePanelFor(qint64 Total, qint64 Free, qint64 Bytes);
