// The records one profile run builds while it is prepared and hands to the
// copy thread, the preview and the finishing step: the listed entries, the
// planned actions, the preview lines, the comparison settings and the counts
// of the listing passes. The run's session (run_session.h) holds them.
//
// Ownership is explicit: the planned list owns its entries (a planned action
// is freed exactly once, by whoever frees the list), and deletions are kept
// in front of every copy or move so the destination has room before anything
// is written.
#pragma once

#include "engine/listed_details.h"
#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TProfileData;

// clang-format off
#define KV_LIST_TDataType(X) X(dtFile) X(dtDirectory)
KV_DECLARE_ENUM(TDataType, KV_LIST_TDataType);

#define KV_LIST_TProcessFileAction(X) X(pfaDelete) X(pfaCopy) X(pfaMove)
KV_DECLARE_ENUM(TProcessFileAction, KV_LIST_TProcessFileAction);

#define KV_LIST_TPreviewEntryActions(X) \
  X(peaNone) X(peaSourceToDest) X(peaDestToSource) X(peaDelete)
KV_DECLARE_ENUM(TPreviewEntryActions, KV_LIST_TPreviewEntryActions);
// clang-format on

// Attribute bits of a listed entry.
enum : int {
  faReadOnly = 1,
  faHidden = 2,
  faSysFile = 4,
  faArchive = 32,
};

// One listed file or folder.
struct TFileListEntry_Compare {
  // Relative to the listed root (which ends with "/").
  QString sFileName;
  qint64 iFileSize = 0;
  bool bIsFile = false;
  bool bIsReadOnly = false;
  bool bIsHidden = false;
  bool bIsSysFile = false;
  bool bIsArchive = false;
  // A folder that held no entry when it was listed.
  bool bIsEmptyFolder = false;
  int aAttr = 0;
  TDateTime iCreationTime = 0;
  TDateTime iLastAccessTime = 0;
  TDateTime iLastWriteTime = 0;
  TFileDifferenceType aFileDifferenceType = fdtNone;
  bool ScheduledForDeletion = false;
  bool IgnoreFileInLoop = false;
};

// How a run's source and destination folders lie to each other.
enum class TRootRelation { None, Identical, DestinationInsideSource, SourceInsideDestination };

// The run in preparation: the comparison settings, the archive name and
// the names of a failed drive-name obligation (the run session keeps the
// outcome of the checks).
struct TPrepareProfileData {
  TFileComparisonTypes aFileComparisonType = fcNone;
  TFileComparisonTypes aFileComparisonTypeSecondary = fcNone;
  TFileComparisonLogics aFileComparisonLogic = fclAnd;
  QString sArchiveFile;
  QString sDirObligationNameFound;
  QString sDirObligationNameNeeded;
  // The source's root could not be read: its error line is in the log, and
  // an empty list is no empty source then.
  bool bSourceUnreadable = false;
  // Why the folders were refused as the same (identical or nested).
  TRootRelation RootRelation = TRootRelation::None;

  void Clear() { *this = TPrepareProfileData(); }
};

// The counts of one listing pass.
struct TPrepareFileCounts {
  bool bFileListEmpty = false;
  qint64 iEntryCount = 0;
  qint64 iEntryBytes = 0;
  qint64 iProcessCount = 0;
  qint64 iProcessBytes = 0;
  qint64 iDeleteCount = 0;
  qint64 iDeleteBytes = 0;

  void Clear() { *this = TPrepareFileCounts(); }
};

// The names of a plan's entries, raw bytes one after the other, and the two
// roots they lie below. An entry keeps where its name lies and makes its
// paths when they are asked for: a plan of a million files holds no string
// per entry. Written by the planning only, before the plan is handed on.
class TPlanNames {
public:
  // The roots as the profile names them (a trailing "/" or none).
  TPlanNames(const QString &SourceRoot, const QString &DestRoot);
  // Appends a name (raw, relative to the roots); answers where it lies.
  qint64 Add(QByteArrayView Name);
  QByteArrayView Name(qint64 Offset, qint32 Length) const {
    return QByteArrayView(FNames.constData() + Offset, Length);
  }
  const QString &Root(bool Source) const { return Source ? FSourceRoot : FDestRoot; }
  const QByteArray &RootRaw(bool Source) const { return Source ? FSourceRootRaw : FDestRootRaw; }
  // The root as a run-log line shows it (HTML-escaped UTF-8, "/" behind),
  // empty when a line holding it must be made as text (see run_log.h).
  const QByteArray &RootLogText(bool Source) const {
    return Source ? FSourceRootLog : FDestRootLog;
  }

private:
  QString FSourceRoot;
  QString FDestRoot;
  QByteArray FSourceRootRaw;
  QByteArray FDestRootRaw;
  QByteArray FSourceRootLog;
  QByteArray FDestRootLog;
  QByteArray FNames;
};

// One planned action. The copy thread alone changes BytesCopiedTmp,
// ScheduledForDeletion and IgnoreFileInLoop once the list is handed over.
class TFileEntry_CopyProcess {
public:
  // How a planned entry's paths follow from its name and the two roots.
  enum class TPathForm : quint8 {
    // Source root + name ("/" behind a folder) to destination root + name.
    Forward,
    // The same the other way round (a copy back to the source).
    Back,
    // The name in both roots, "/" behind a folder; the folder paths are the
    // items themselves.
    Deletion,
  };

  TFileEntry_CopyProcess() = default;
  // An entry whose paths follow from Names as Form says.
  TFileEntry_CopyProcess(std::shared_ptr<const TPlanNames> Names, qint64 NameOffset,
                         qint32 NameLength, TPathForm Form, bool Folder);
  TFileEntry_CopyProcess(const TFileEntry_CopyProcess &Other);
  TFileEntry_CopyProcess &operator=(const TFileEntry_CopyProcess &Other);
  ~TFileEntry_CopyProcess();

  // What the copy thread reads and writes ("/" behind a folder source).
  QString sSourceDirItem() const;
  QString sDestDirItem() const;
  // The folder of each item (the item itself for a folder), ending in "/".
  QString sSourceDirPath() const;
  QString sDestDirPath() const;
  // The items as raw bytes, for the file system.
  QByteArray SourceItemRaw() const;
  QByteArray DestItemRaw() const;
  // Where the item lies in the plan: the root it follows from and its name
  // below it (no "/" behind a folder). False for a path set one by one.
  bool PlannedItem(bool SourceSide, QByteArrayView &Root, QByteArrayView &Name) const;
  // Appends the item as a run-log line shows it (sSourceDirItem or
  // sDestDirItem, HTML-escaped, as UTF-8) and answers true; answers false
  // and appends nothing when the line must be made from the text instead.
  bool AppendLogItem(QByteArray &Out, bool SourceSide) const;
  // Paths set one by one (an entry made outside the planning) replace the
  // ones that follow from the plan.
  void SetSourceDirItem(const QString &Path);
  void SetDestDirItem(const QString &Path);
  // The entry's name in the archive (compress modes).
  QString AddToArchiveName() const;
  void SetAddToArchiveName(const QString &Name);
  // The source file as the listing found it, where the planning kept it (an
  // archive run's files); nullptr otherwise.
  const TListedFileDetails *ListedDetails() const;
  void SetListedDetails(const TListedFileDetails &Details);

  TProcessFileAction aFileAction = pfaCopy;
  qint64 iFileSize = 0;
  bool IsFileSource = false;
  bool IsReadOnlySource = false;
  bool IsHiddenSource = false;
  bool IsSysFileSource = false;
  bool IsArchiveSource = false;
  bool IsFileDest = false;
  bool IsReadOnlyDest = false;
  bool IsHiddenDest = false;
  bool IsSysFileDest = false;
  bool IsArchiveDest = false;
  int aFileAttr = 0;
  TDateTime iCreationTime = 0;
  TDateTime iLastAccessTime = 0;
  TDateTime iLastWriteTime = 0;
  bool bExcludeItem = false;
  TDataType aDataType = dtFile;
  TFileDifferenceType aFileDifferenceType = fdtNone;
  // Only a folder entry of an archive run whose source folder is empty, so
  // the archive keeps the empty folder.
  bool bDirectoryEmpty = false;
  bool ScheduledForDeletion = false;
  bool IgnoreFileInLoop = false;
  // What the destination holds at this name, or at a folder above it, is of
  // another kind (a file or link where a folder goes, or the reverse) and
  // goes by a planned deletion of its own: there is no version to keep
  // here, and the folders on the way are not entered before that deletion.
  bool DestinationReplaced = false;
  // The listing saw a regular file of the source's size at the name a file
  // copy writes: a run that keeps versions compares the two by the copy.
  bool TargetSameSize = false;
  // A run that keeps versions leaves the version of the file this copy
  // replaces to the copy: the copy compares it with its source first, keeps
  // one that holds the source's bytes in place with no version, and keeps
  // the version of any other in the moment before it takes its name.
  bool ComparedAtCopy = false;
  // What the plan saw at the name a file copy writes, where both sides are
  // the user's live files (synchronise): nothing (kListedTargetNone), or an
  // entry of ListedTargetSize bytes modified at ListedTargetMs (UTC ms), or
  // a socket, FIFO or device the listing left out (kListedTargetSpecial).
  // The copy replaces only that. kListedTargetUnchecked: no such check.
  static constexpr qint64 kListedTargetUnchecked = -1;
  static constexpr qint64 kListedTargetNone = -2;
  static constexpr qint64 kListedTargetSpecial = -3;
  qint64 ListedTargetSize = kListedTargetUnchecked;
  qint64 ListedTargetMs = 0;
  qint64 BytesCopiedTmp = 0;
  qint64 BytesCompressArchiveFileMovedTmp = 0;

private:
  // What only some entries have: paths set one by one, an archive name and
  // the listed details (an archive run's files: one of each for every
  // entry).
  struct TSetPaths {
    QString Items[4]; // source item, destination item, source path, destination path
    bool Set[4] = {false, false, false, false};
  };
  struct TExtras {
    TExtras() = default;
    TExtras(const TExtras &Other)
        : Paths(Other.Paths ? std::make_unique<TSetPaths>(*Other.Paths) : nullptr),
          ArchiveName(Other.ArchiveName), Listed(Other.Listed) {}
    std::unique_ptr<TSetPaths> Paths;
    QString ArchiveName;
    std::optional<TListedFileDetails> Listed;
  };
  // The path Which was set one by one.
  bool PathSet(int Which) const { return FExtras && FExtras->Paths && FExtras->Paths->Set[Which]; }
  QString PlannedPath(int Which) const;
  void SetPath(int Which, const QString &Path);
  QByteArray PlannedRaw(bool SourceSide) const;
  TExtras &Extras();

  std::shared_ptr<const TPlanNames> FNames;
  qint64 FNameOffset = 0;
  std::unique_ptr<TExtras> FExtras;
  qint32 FNameLength = 0;
  TPathForm FForm = TPathForm::Forward;
  bool FFolder = false;
};

// The planned actions in processing order. The list owns its entries.
class TProcessFileList {
public:
  using Entry = std::unique_ptr<TFileEntry_CopyProcess>;

  int Count() const { return static_cast<int>(FEntries.size()); }
  bool IsEmpty() const { return FEntries.empty(); }
  TFileEntry_CopyProcess *Items(int Index) const { return FEntries.at(Index).get(); }
  TFileEntry_CopyProcess *operator[](int Index) const { return Items(Index); }

  // Copies and moves go to the end; a deletion goes behind the deletions
  // already planned, before every other action.
  TFileEntry_CopyProcess *Add(Entry Item);
  // Inserts Items, in their order, at the very front in one step, without
  // moving the whole list once per item. The destination pass plans its
  // deletions so: they go before every entry.
  void InsertFront(std::vector<Entry> Items);
  // Removes and frees the entry at Index.
  void Delete(int Index);
  // Removes and frees every entry for which Drop answers true (the preview's
  // excluded entries).
  int RemoveIf(const std::function<bool(const TFileEntry_CopyProcess &)> &Drop);

  std::vector<Entry>::const_iterator begin() const { return FEntries.begin(); }
  std::vector<Entry>::const_iterator end() const { return FEntries.end(); }

private:
  std::vector<Entry> FEntries;
  int FDeleteCount = 0;
};

// One line of the preview.
class TTreeData {
public:
  TProcessFileAction aFileAction = pfaCopy;
  TPreviewEntryActions aPreviewEntryAction = peaNone;
  int iIndex = 0;
  int iIconIndex_Source = -1;
  int iIconIndex_Dest = -1;
  qint64 iFileSize = 0;
  QString sSourceDir;
  QString sDestinationDir;
  QString sLastChange_DateTimeStr;
  QString sLastChangeDest_DateTimeStr;
  QString sFileSize_Str;
  QString sFileSizeDest_Str;
  QString sLastChange_Str;
  QString sFileName;
  QString sSource;
  QString sSize;
  QString sAction;
  QString sDestination;
  QString sSizeDest;
  QString sArchiveFile;
  QString sArchiveFileNameOnly;
  QString sSourceItemUNC;
  QString sFileNameItemUNC;
  QString sSourceDestItemUNC;
  QString sDestSourceItemUNC;
  QString sDestDestItemUNC;
  TDateTime aFileDateSource = 0;
  TDateTime aFileDateDest = 0;
  bool bSrcHasIcon = true;
  bool bDestHasIcon = true;
  bool bIsFile = false;
  bool bSrcFileInUse = false;
  bool bDestFileInUse = false;
  bool bSkipRenderPreview = false;
  bool bScheduledFordeletion = false;
};

using TPreviewTreeDataList = std::vector<std::unique_ptr<TTreeData>>;

class TCopyProcessUtilsPrepare {
public:
  // A planned action for a listed entry, its name kept in the plan's names
  // (the listed record's own name is not read), its paths in the given form.
  static std::unique_ptr<TFileEntry_CopyProcess>
  NewPlannedEntry(std::shared_ptr<const TPlanNames> Names, qint64 NameOffset, qint32 NameLength,
                  TFileEntry_CopyProcess::TPathForm Form, const TFileListEntry_Compare &Listed,
                  TProcessFileAction Action, bool IsCompressMode, qint64 Size, bool IsFolder);
  // The preview line of a planned action; ArchiveFile is the compress run's
  // whole archive.
  static std::unique_ptr<TTreeData>
  NewPreviewTreeData(const TProfileData &Profile, const QString &ArchiveFile, int Count,
                     const TFileListEntry_Compare &Listed, qint64 Size, bool IsFile,
                     TProcessFileAction Action, TPreviewEntryActions PreviewAction);
};

// The head of every debug line the preparation writes for the profile.
QString PreparationDebugHead(const QString &ProfileName);
