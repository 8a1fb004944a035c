// The archive step of the compress modes: after its loop the copy thread
// packs the planned files into one archive (cfmAll) or one archive per entry
// (cfmIndividial) with 7-Zip's library, optionally encrypted and split into
// volumes, and the preparation checks the library file before a run.
//
// Deletions that make room for the new archive (older archives of the
// versioning, the previous destination tree of an exact compress run) wait
// until the new archive is on disk: the copy thread calls StartCompress
// first and then PrepareDeletionsAfterArchive, which answers whether the
// planned deletions may run now and keeps them away from what this run wrote.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/hook_record.h"
#include "store/compress_utils.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TCopyProcessVars;
class TFileEntry_CopyProcess;
class TProcessFileList;
class TProfileData;
class TRunSession;

// What the windows show of the archive step; each hook does nothing until
// it is installed. Called from the copy thread.
// ShowPreparingText: "Preparing archive data ..." for the details window,
// the bars and the tray hint. ResetCompressGUI: the bars leave the marquee
// style before an archive is written; Entry is the first entry of the
// archive (none for an empty one).
// A run installs the other two with its progress timers, for that run:
// MarqueeStart, the progress bars run as marquee (the length of the work is
// unknown); SplittingArchive, an archive is being split into volumes
// (message 1037).
// clang-format off
#define KV_HOOKS_TCompressHooks(HOOK, MEMBER) \
  HOOK(std::function<void(const QString &Text)>, ShowPreparingText) \
  HOOK(std::function<void(const TFileEntry_CopyProcess *Entry)>, ResetCompressGUI) \
  MEMBER(std::function<void()>, MarqueeStart) \
  MEMBER(std::function<void()>, SplittingArchive)
// clang-format on
struct TCompressHooks {
  KV_HOOK_RECORD(TCompressHooks)
};
TCompressHooks &CompressHooks();

// What StartCompress made.
struct TCompressOutcome {
  // Archives saved (each exists with a size above 0).
  int ArchivesSaved = 0;
  // Archives that were due and are missing (failed, cancelled, refused).
  int ArchivesFailed = 0;
  // Every file the run wrote in the destination: archives, or their parts
  // and the join file.
  QStringList WrittenFiles;
  // Entries put into a saved archive (a refused file is not counted).
  qint64 ItemsArchived = 0;
  qint64 BytesArchived = 0;
};

class TCopyProcessUtilsCompress {
public:
  // Packs Session's plan as the session's profile says. Entries left out of
  // the archive (excluded by the user, planned deletions) lower the progress
  // figures' counts; excluded entries leave the plan, planned deletions stay
  // in it for PrepareDeletionsAfterArchive. Runs on the copy thread; the
  // session has a plan.
  static TCompressOutcome StartCompress(TRunSession &Session);
  // The planned deletions may run when every due archive was saved and the
  // run was not asked to stop (Stopped): answers true then. Otherwise every planned deletion
  // gets IgnoreFileInLoop, so nothing older is lost for an archive that does
  // not exist. A planned deletion that names a file this run wrote (an archive
  // of the same name as an older one, its parts) always gets IgnoreFileInLoop.
  static bool PrepareDeletionsAfterArchive(TProcessFileList &FileList,
                                           const TCompressOutcome &Outcome, bool Stopped);

  static void SetPreparingProgress(int Percent, bool WithCounts, int N, int M);
  // The run's bars leave the marquee (Vars: the run's progress figures).
  static void ResetCompressGUI(TCopyProcessVars &Vars, const TFileEntry_CopyProcess *Entry);

  // The name of Path inside an archive: Root removed once, by whole path
  // components, without leading or trailing separators.
  static QString ArchiveEntryName(const QString &Path, const QString &Root);
  // The archive of one entry in cfmIndividial: Folder + the entry's own name
  // + Extension (".7z"/".zip"); a name already in Used gets the numbered
  // "(copy N)" form. The answer is added to Used.
  static QString IndividualArchiveName(const QString &Folder, const QString &Item,
                                       const QString &Extension, QStringList &Used);
};

// The preparation's check of 7-Zip's library for Session's run (compress
// modes only, while the session has no error): ppe7zDLLNotFound when no library file exists;
// ppe7zDLLOutdated when its SHA-256 digest is not accepted (the built-in
// list and the setting "accepted7zdigests") or when it reports another
// interface layout. False when an error was set; the library's path is kept
// for the archive step.
bool Check7zLibrary(TRunSession &Session);
// The library the archive step uses: the one the check accepted, else the
// one Get7zDllPath finds.
QString RunSevenZipLibraryPath();
