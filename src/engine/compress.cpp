// The archive step of the compress modes and the check of 7-Zip's library.
// Counts follow what really reached an archive: a file the writer refused or
// an archive that failed is never counted as archived, and an archive counts
// as made only once it exists under its final name.
#include "engine/compress.h"

#include "engine/copy_paths.h"
#include "engine/copy_routines.h"
#include "engine/test_seams.h"

#include "engine/archive_in_progress.h"
#include "engine/archive_writer.h"
#include "engine/copy_process_vars.h"
#include "engine/file_splitter.h"
#include "engine/gen_functions.h"
#include "engine/run_log.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
// by path: the digest of the 7-Zip library file the run loads
#include "shared/by_path.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/math_utils.h"
#include "shared/paths_utils.h"
#include "shared/scrambler.h"
#include "store/cleanup_path.h"
#include "store/compress_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/program_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>

#include <QSet>

#include <algorithm>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex LibraryPathMutex;
QString CheckedLibraryPath;

void DebugLine(const TProfileData &Profile, const QString &Suffix) {
  TLogsDebug::WriteDebugLog(QStringLiteral("[PROFILE RUN / COMPRESS] Profile \"%1\"%2")
                                .arg(Profile.ProfileName(), Suffix));
}

// Waits while the run is paused; true when the run is to stop.
bool StopCheck(const TRunSession &Session) {
  WaitWhilePaused(&Session.StopFlag());
  return Session.StopRequested();
}

void AvoidHighCpuPause(const TCopyProcessVars &Vars) {
  if (Vars.bCompressAvoidHighCPUUsage.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The archive password in plain text for this one use; nothing else keeps it.
std::optional<QString> ArchivePassword(const TProfileData &Profile) {
  // The profile keeps the stored (scrambled) form; it is unscrambled here.
  return UnscramblePassword(Profile.CompressPassword);
}

// The archive step's lines go to its run's log.
void ErrorLine(TRunSession &Session, const QString &Text) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::ErrorTag() + QLatin1Char(' ') + Text, lkError,
                                   Session);
}

// Code: the system error that stopped the archive (0: none to name).
void CouldNotCreate(TRunSession &Session, const QString &Archive, int Code = 0) {
  platform::SetLastError(Code);
  ErrorLine(Session, TLogFunctions::ItemText(GeneralStrings()->CreatingArchiveFailed, Archive));
}

void CreatingArchiveLine(TRunSession &Session, const QString &Archive) {
  TLogFunctions::AddProfileLogLine(
      TLogFunctions::InformationTag() + QLatin1Char(' ') +
          TLogFunctions::ItemText(GeneralStrings()->CreatingArchive, Archive),
      lkInformation, Session);
}

bool IsFolderEntry(const TFileEntry_CopyProcess &Entry) {
  return Entry.aDataType == dtDirectory;
}

// One archive being made: its entries and what the writer refused.
struct TArchiveJob {
  QString FileName;
  std::vector<TFileEntry_CopyProcess *> Entries;
};

// "File could not be archived: ITEM  =>  ARCHIVE" with the cause Code.
void NotArchivedLine(TRunSession &Session, const TFileEntry_CopyProcess &Entry,
                     const QString &Archive, int Code) {
  platform::SetLastError(Code);
  ErrorLine(Session, TLogFunctions::FileActionText(GeneralStrings()->FileNotArchived,
                                                   Entry.sSourceDirItem(), Archive, fdtNone));
}

// Adds the job's entries to Writer; refused files get their error line (a
// folder found swapped or turned into a link is named once instead).
// Answers the entries that made it into the archive and their bytes, and
// Added: the entry of each item of the writer, in the writer's order.
void AddEntries(TRunSession &Session, const TProfileData &Profile, TArchiveWriter &Writer,
                const TArchiveJob &Job, qint64 &Accepted, qint64 &AcceptedBytes,
                std::vector<const TFileEntry_CopyProcess *> &Added) {
  struct TRefused {
    const TFileEntry_CopyProcess *Entry;
    int Error;
    TRunPlace Place;
  };
  std::vector<TRefused> refused;
  Writer.Reserve(Job.Entries.size());
  for (const TFileEntry_CopyProcess *entry : Job.Entries) {
    const bool folder = IsFolderEntry(*entry);
    if ((!folder || entry->bDirectoryEmpty) &&
        !Writer.HoldsName(entry->AddToArchiveName(), folder)) {
      // Stored under another name it would come back as another file.
      CopyPaths::AdviceLine(Session, GeneralStrings()->ArchiveCannotHoldName,
                            entry->sSourceDirItem());
      continue;
    }
    if (folder) {
      // A folder with content is kept through the names of its files.
      if (entry->bDirectoryEmpty &&
          Writer.AddFolder(entry->SourceItemRaw(), entry->AddToArchiveName()))
        Added.push_back(entry);
      ++Accepted;
      continue;
    }
    // From the run's snapshot when one is open, like every copy; a file read
    // where it was listed is the file listed (a snapshot's is looked at).
    const QString snapshot = SnapshotPathOf(entry->sSourceDirItem());
    TRunPlace place;
    if (Writer.AddFile(snapshot.isEmpty() ? entry->SourceItemRaw() : StringToRawName(snapshot),
                       entry->AddToArchiveName(), &place,
                       snapshot.isEmpty() ? entry->ListedDetails() : nullptr)) {
      ++Accepted;
      AcceptedBytes += entry->iFileSize;
      Added.push_back(entry);
    } else {
      refused.push_back({entry, errno, place});
    }
  }
  if (refused.empty())
    return;
  DebugLine(Profile, QStringLiteral(": File(s) could not be added! Count: %1").arg(refused.size()));
  for (const TRefused &item : refused) {
    // A file left out of the backup is a failure the user must see.
    if (!item.Place.Ok() && ReportUnenterable(Session, item.Place))
      continue;
    NotArchivedLine(Session, *item.Entry, Job.FileName, item.Error);
  }
}

// The lines of a failed save: the folder that was found swapped or the item
// that could not be read, each with its cause, then the archive.
void SaveFailedLines(TRunSession &Session, const TArchiveSaveResult &Saved, const QString &Archive,
                     const std::vector<const TFileEntry_CopyProcess *> &Added) {
  int code = Saved.Aborted ? 0 : Saved.ErrorCode;
  if (Saved.FailedPlace.Pin.Failure != platform::PinFailure::None &&
      ReportUnenterable(Session, Saved.FailedPlace))
    code = 0;
  else if (code != 0 && Saved.FailedItem >= 0 && Saved.FailedItem < static_cast<int>(Added.size()))
    NotArchivedLine(Session, *Added[static_cast<size_t>(Saved.FailedItem)], Archive, code);
  CouldNotCreate(Session, Archive, code);
}

} // namespace

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Hooks and progress texts

KV_DEFINE_HOOK_RECORD(TCompressHooks, CompressHooks)

void TCopyProcessUtilsCompress::SetPreparingProgress(int Percent, bool WithCounts, int N, int M) {
  static std::atomic<int> lastShown{0};
  if (Percent == 0)
    lastShown.store(-1);
  if (lastShown.load() >= Percent)
    return;
  lastShown.store(Percent);
  const auto texts = GeneralStrings();
  const QString text = WithCounts ? FormatText(texts->PreparingArchiveFilesNofM, {N, M, Percent})
                                  : FormatText(texts->PreparingArchiveFiles, {Percent});
  if (CompressHooks().ShowPreparingText)
    CompressHooks().ShowPreparingText(text);
}

void TCopyProcessUtilsCompress::ResetCompressGUI(TCopyProcessVars &Vars,
                                                 const TFileEntry_CopyProcess *Entry) {
  if (Vars.iProgressType.load() == ptProgressWithDetails)
    Vars.SetProgressInPercent(0);
  if (CompressHooks().ResetCompressGUI)
    CompressHooks().ResetCompressGUI(Entry);
}

// ---------------------------------------------------------------------------
// Names

QString TCopyProcessUtilsCompress::ArchiveEntryName(const QString &Path, const QString &Root) {
  const QString root = WithTrailingSlash(Root);
  QString name = Path;
  // The root goes once and only as whole components: "/data" recurs in
  // "/data/x/data/y" and is not the start of "/database/z".
  if (!Root.isEmpty() && (name.startsWith(root) || name == WithoutTrailingSlash(Root)))
    name = name.mid(root.size());
  while (name.startsWith(QLatin1Char('/')))
    name.remove(0, 1);
  while (name.endsWith(QLatin1Char('/')))
    name.chop(1);
  return name;
}

QString TCopyProcessUtilsCompress::IndividualArchiveName(const QString &Folder, const QString &Item,
                                                         const QString &Extension,
                                                         QStringList &Used) {
  const QString own = QFileInfo(WithoutTrailingSlash(Item)).fileName();
  const QString folder = WithTrailingSlash(Folder);
  QString name = folder + own + Extension;
  for (int number = 1; Used.contains(name); ++number)
    name = folder + own + QLatin1Char(' ') + FormatText(GeneralStrings()->CopyOfNr, {number}) +
           Extension;
  Used.append(name);
  return name;
}

// ---------------------------------------------------------------------------
// StartCompress

namespace {

TArchiveGatheredHook &GatheredHook() {
  static TArchiveGatheredHook hook;
  return hook;
}

// The archive being written goes into "settings.dat" at once, through the
// main thread that owns that file. One queued write at a time carries the
// newest name, so a run of many quick archives costs few writes.
void RecordArchiveSoon(const QString &FileName) {
  static QMutex mutex;
  static QString pending;
  static bool posted = false;
  QCoreApplication *app = QCoreApplication::instance();
  if (!app)
    return;
  const QMutexLocker lock(&mutex);
  pending = FileName;
  if (posted)
    return;
  posted = true;
  QMetaObject::invokeMethod(
      app,
      [] {
        QString name;
        {
          const QMutexLocker lock(&mutex);
          name = pending;
          posted = false;
        }
        RecordArchiveInProgress(name);
      },
      Qt::QueuedConnection);
}

// The temporary file of the archive a killed save recorded, when it lies in
// Destination (ends with "/"): it is this program's own half-written file,
// never user data, so it goes whatever the I/O cleaner's option says, before
// this run saves under another (dated) name beside it.
void RemoveStaleTemporaryArchive(const QString &Destination, const TRunFolders &Folders) {
  const QString recorded = DifferentOptions.FCompressLastFileName;
  if (recorded.isEmpty() || !recorded.startsWith(Destination) ||
      recorded.mid(Destination.size()).contains(QLatin1Char('/')))
    return;
  const TRunPlace place = Folders.PlaceOf(StringToRawName(recorded + ".tmp"), false);
  struct stat st {};
  if (place.Ok() && ::fstatat(place.Dir(), place.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(st.st_mode) && ::unlinkat(place.Dir(), place.Name.constData(), 0) == 0)
    TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogObsoleteArchiveFile).arg(recorded));
}

// The archive step of one run: the library, the input list, the jobs, each
// archive's save, the totals and the volumes, each a pass over the state
// they share.
class TArchiveStep {
public:
  explicit TArchiveStep(TRunSession &Session);
  TCompressOutcome Run();

private:
  bool LoadLibrary();
  void PrepareArchiving(const QString &BuiltName);
  void ConfigureWriter(TArchiveWriter &Writer) const;
  std::vector<TFileEntry_CopyProcess *> GatherInputs();
  std::vector<TArchiveJob> PlanJobs(const std::vector<TFileEntry_CopyProcess *> &Inputs);
  void SaveArchives(const std::vector<TArchiveJob> &Jobs);
  void SaveArchive(const TArchiveJob &Job);
  void CountTotals();
  void SplitIntoVolumes();

  TRunSession &FSession;
  const TProfileData &FProfile;
  TProcessFileList &FFileList;
  TCopyProcessVars &FVars;
  TCompressOutcome FOutcome;
  const bool FIs7z;
  const QString FExtension;
  const QString FDestination;
  std::shared_ptr<TSevenZipLibrary> FLibrary;
  std::optional<QString> FPassword;
  bool FZipPasswordInvalid = false;
  qint64 FArchiveSizes = 0;
  // Where the last saved archive lies (the one a single archive is split in).
  TRunPlace FSavedPlace;
  bool FFirst = true;
};

TArchiveStep::TArchiveStep(TRunSession &Session)
    : FSession(Session), FProfile(Session.Profile()), FFileList(*Session.FileList),
      FVars(Session.Progress()),
      FIs7z(FProfile.CompressArchiveType().compare(QLatin1String("7z"), Qt::CaseInsensitive) == 0),
      FExtension(FIs7z ? QStringLiteral("7z") : QStringLiteral("zip")),
      FDestination(WithTrailingSlash(FProfile.DestinationDirectory())) {}

TCompressOutcome TArchiveStep::Run() {
  RemoveStaleTemporaryArchive(FDestination, FSession.Folders());
  // A save of this profile the program did not finish, whatever other
  // profiles saved since: its own record names the file.
  RemoveProfileStaleTemporaryArchive(FProfile, FSession.Folders());

  const QString builtName = TGenFunctions::BuildArchiveFileName(
      &FProfile, static_cast<quint8>(FProfile.CompressFileNameType()),
      FProfile.CompressFileNameMask, FExtension, QString());
  if (builtName.isEmpty()) {
    DebugLine(FProfile, QStringLiteral(": compression finished"));
    return FOutcome;
  }
  if (!LoadLibrary())
    return FOutcome;
  PrepareArchiving(builtName);
  SaveArchives(PlanJobs(GatherInputs()));
  CountTotals();
  SplitIntoVolumes();
  DebugLine(FProfile, QStringLiteral(": compression finished"));
  return FOutcome;
}

// False, with the run's error line and a stop, when 7-Zip's library cannot
// be loaded.
bool TArchiveStep::LoadLibrary() {
  DebugLine(FProfile, QStringLiteral(": preparing 7z"));
  FVars.iLastUpdatedTimeCompress.store(Clock::Now());
  QString loadError;
  const QString libraryPath = RunSevenZipLibraryPath();
  FLibrary = libraryPath.isEmpty() ? nullptr : TSevenZipLibrary::Load(libraryPath, &loadError);
  if (FLibrary)
    return true;
  if (!loadError.isEmpty())
    DebugLine(FProfile, QStringLiteral(": [error] %1").arg(loadError));
  platform::SetLastError(0);
  TLogFunctions::AddProfileLogLine(TLogFunctions::ErrorTag() + QLatin1Char(' ') +
                                       HtmlEscape(GeneralStrings()->SevenZipNotLoaded),
                                   lkError, FSession);
  FSession.RequestStop();
  FOutcome.ArchivesFailed = 1;
  DebugLine(FProfile, QStringLiteral(": compress finalisation, getting statistics etc."));
  DebugLine(FProfile, QStringLiteral(": compression finished"));
  return false;
}

// The destination, the window, the archive's name and the writer's
// settings.
void TArchiveStep::PrepareArchiving(const QString &BuiltName) {
  // The destination is entered now, before anything is gathered: every
  // archive is written into this folder or not at all.
  const TRunPlace destinationFolder =
      FSession.Folders().FolderAt(StringToRawName(WithoutTrailingSlash(FDestination)), false);
  if (!destinationFolder.Ok() && !ReportUnenterable(FSession, destinationFolder))
    platform::SetLastError(0); // the archive's own line names the cause

  DebugLine(FProfile, QStringLiteral(": preparing UI"));
  if (CompressHooks().MarqueeStart)
    CompressHooks().MarqueeStart();
  TCopyProcessUtilsCompress::SetPreparingProgress(0, false, 255, 255);

  DebugLine(FProfile, QStringLiteral(": preparing file name"));
  FSession.ArchiveFileBeingWritten = FDestination + TCleanupPathFunctions::ReplaceInvalidChars(
                                                        BuiltName, true, QStringLiteral("-"));
  FVars.bCompressAvoidHighCPUUsage.store(FProfile.CompressAvoidHighCPUUsage);

  DebugLine(FProfile, QStringLiteral(": preparing compress component"));
  DebugLine(FProfile, QStringLiteral(": preparing compression level"));
  DebugLine(FProfile, QStringLiteral(": preparing multithreading"));
  FVars.iProcessThreadCntCompressing.store(FProfile.CompressThreadCount());
  DebugLine(FProfile, QStringLiteral(": preparing compression method"));
  DebugLine(FProfile, QStringLiteral(": preparing compression encryption and password"));
  FPassword = ArchivePassword(FProfile);
}

void TArchiveStep::ConfigureWriter(TArchiveWriter &Writer) const {
  Writer.SetCompressionLevel(FProfile.CompressLevel());
  if (FProfile.CompressLevel() != 0)
    Writer.SetThreadCount(FProfile.CompressThreadCount());
  if (FIs7z)
    Writer.SetCompressionMethod(FProfile.CompressLevel() == 0 ? m7Copy : FProfile.CompressMethod7z);
  else
    Writer.SetCompressionMethod(FProfile.CompressLevel() == 0 ? mzCopy
                                                              : FProfile.CompressMethodZip);
}

// The archive input list, in plan order.
std::vector<TFileEntry_CopyProcess *> TArchiveStep::GatherInputs() {
  DebugLine(FProfile, QStringLiteral(": preparing archive file lists"));
  DebugLine(FProfile, QStringLiteral(": adding files to filelist"));
  std::vector<TFileEntry_CopyProcess *> inputs;
  const int planned = FFileList.Count();
  int visited = 0;
  for (int index = planned - 1; index >= 0; --index) {
    if (StopCheck(FSession))
      break;
    TFileEntry_CopyProcess *entry = FFileList.Items(index);
    const bool isDelete = entry->aFileAction == pfaDelete;
    if (entry->bExcludeItem || isDelete) {
      // A planned deletion is never archive content; in an exact compress run
      // it was counted as work to do. It stays in the plan and runs only once
      // the new archive exists.
      if (entry->bExcludeItem || CopyModeFacts(FProfile.CopyMode).DeletesInDestination) {
        FVars.iBytesToCopy.fetch_sub(entry->iFileSize);
        FVars.iFilesToCopy.fetch_sub(1);
      }
      if (entry->bExcludeItem && !isDelete)
        FFileList.Delete(index);
    } else {
      const QString name = TCopyProcessUtilsCompress::ArchiveEntryName(entry->sSourceDirItem(),
                                                                       FProfile.SourceDirectory());
      if (name.isEmpty()) {
        // The source folder itself has no name inside the archive.
        DebugLine(FProfile, QStringLiteral(": the source folder itself is no archive entry"));
      } else {
        entry->SetAddToArchiveName(name);
        inputs.push_back(entry);
        if (!IsFolderEntry(*entry))
          FVars.iFileCountArchiveEvent.fetch_add(1);
      }
    }
    ++visited;
    TCopyProcessUtilsCompress::SetPreparingProgress(TGenFunctions::Percentage(planned, visited),
                                                    false, 0, 0);
  }
  // Gathered from the last entry to the first; put at the end one by one
  // (never in front, which moves every entry gathered so far each time).
  std::reverse(inputs.begin(), inputs.end());
  return inputs;
}

// The jobs: one archive of everything, or one per entry.
std::vector<TArchiveJob>
TArchiveStep::PlanJobs(const std::vector<TFileEntry_CopyProcess *> &Inputs) {
  std::vector<TArchiveJob> jobs;
  if (FProfile.CompressFileMode == cfmAll) {
    DebugLine(FProfile, QStringLiteral(": adding files to compress component (all files)"));
    jobs.push_back({FSession.ArchiveFileBeingWritten, Inputs});
    return jobs;
  }
  DebugLine(FProfile, QStringLiteral(": adding files to compress component (individually)"));
  QStringList used;
  for (TFileEntry_CopyProcess *entry : Inputs) {
    // A folder with content has no archive of its own: its files have theirs.
    if (IsFolderEntry(*entry) && !entry->bDirectoryEmpty)
      continue;
    jobs.push_back({TCopyProcessUtilsCompress::IndividualArchiveName(
                        FDestination, entry->sSourceDirItem(), QLatin1Char('.') + FExtension, used),
                    {entry}});
  }
  return jobs;
}

void TArchiveStep::SaveArchives(const std::vector<TArchiveJob> &Jobs) {
  FZipPasswordInvalid =
      FPassword && !FIs7z && !FPassword->isEmpty() &&
      std::any_of(FPassword->begin(), FPassword->end(), [](QChar c) { return c.unicode() > 0x7F; });
  if (FZipPasswordInvalid) {
    // ZIP stores the password in a legacy code page that 7-Zip's writer cannot
    // fill from other characters; the user is told why no archive follows.
    platform::SetLastError(0);
    ErrorLine(FSession, HtmlEscape(GeneralStrings()->ZipPasswordNotAscii));
  }
  for (const TArchiveJob &job : Jobs) {
    if (FSession.StopRequested())
      break;
    SaveArchive(job);
  }
  if (FSession.StopRequested())
    FOutcome.ArchivesFailed +=
        static_cast<int>(Jobs.size()) - FOutcome.ArchivesSaved - FOutcome.ArchivesFailed;
  // Every save has ended, renamed or with its temporary file removed.
  RecordProfileArchiveInProgress(FProfile, QString());
}

void TArchiveStep::SaveArchive(const TArchiveJob &Job) {
  if (FProfile.CompressFileMode == cfmIndividial)
    DebugLine(FProfile, QStringLiteral(": compressing files in destination directory"));
  FSession.ArchiveFileBeingWritten = Job.FileName;
  // The I/O cleaner removes this archive's temporary file after a crash,
  // and so does this profile's next run.
  RecordProfileArchiveInProgress(FProfile, Job.FileName);
  DifferentOptions.FCompressLastFileName = Job.FileName;
  RecordArchiveSoon(Job.FileName);
  TArchiveWriter writer(FLibrary, FIs7z ? TArchiveFormat::fh7z : TArchiveFormat::fhZip,
                        FSession.Folders());
  // Bytes of archives finished before the current one, for the progress.
  writer.SetProgressCallback([&Vars = FVars, &Session = FSession](qint64 Current, qint64) {
    if (StopCheck(Session))
      return false;
    const qint64 raise = Current + Vars.iBytesCopiedGlobal.load() - Vars.iBytesCopied.load();
    if (raise > 0)
      Vars.iBytesCopied.fetch_add(raise);
    AvoidHighCpuPause(Vars);
    return true;
  });
  ConfigureWriter(writer);
  if (FPassword && !FPassword->isEmpty()) {
    if (!FIs7z)
      writer.SetEncryptionMethod(FProfile.CompressEncryption());
    writer.SetPassword(*FPassword);
  }
  if (!FPassword || FZipPasswordInvalid) {
    // Writing the archive without the password the user set would leave
    // the data unprotected; the password text itself is never logged.
    DebugLine(FProfile, FPassword ? QStringLiteral(": [error] zip passwords must be ASCII")
                                  : QStringLiteral(": [error] the archive password could not "
                                                   "be read"));
    ++FOutcome.ArchivesFailed;
    CouldNotCreate(FSession, Job.FileName);
    return;
  }
  qint64 accepted = 0;
  qint64 acceptedBytes = 0;
  std::vector<const TFileEntry_CopyProcess *> added;
  AddEntries(FSession, FProfile, writer, Job, accepted, acceptedBytes, added);
  if (GatheredHook())
    GatheredHook()(Job.FileName);
  FVars.bArchiveFileCountKnown.store(true);
  TCopyProcessUtilsCompress::ResetCompressGUI(FVars,
                                              Job.Entries.empty() ? nullptr : Job.Entries.front());
  if (FFirst)
    DebugLine(FProfile, FProfile.CompressFileMode == cfmAll
                            ? QStringLiteral(": start compression (all files)")
                            : QStringLiteral(": start compression (individually)"));
  FFirst = false;
  CreatingArchiveLine(FSession, Job.FileName);
  const TRunPlace archivePlace = FSession.Folders().PlaceOf(StringToRawName(Job.FileName), false);
  FSession.Folders().PrepareForWriting(archivePlace);
  const TArchiveSaveResult saved = writer.SaveTo(archivePlace);
  AvoidHighCpuPause(FVars);
  // A failed save is the archive's failure (a full disk, say): the run log
  // names the archive with the system's reason; the details go to the
  // exceptions log.
  if (!saved.Ok && !saved.Aborted)
    TLogsExceptions::WriteExceptionLog(
        (FProfile.CompressFileMode == cfmAll
             ? QStringLiteral("Kovra.Utils.Copyprocess.Compress.StartCompress, cfmAll, "
                              "SaveToFile: ")
             : QStringLiteral("Kovra.Utils.Copyprocess.Compress.StartCompress, cfmIndividial, "
                              "SaveToFile: ")) +
        Job.FileName + QStringLiteral(": ") + saved.Message);
  // Files that could not be opened for reading when the archive read them
  // are not in it: each is named, and only the rest is counted.
  if (!saved.LeftOut.empty())
    DebugLine(FProfile,
              QStringLiteral(": File(s) could not be read! Count: %1").arg(saved.LeftOut.size()));
  for (const auto &[item, code] : saved.LeftOut) {
    if (item < 0 || item >= static_cast<int>(added.size()))
      continue;
    const TFileEntry_CopyProcess &entry = *added[static_cast<size_t>(item)];
    NotArchivedLine(FSession, entry, Job.FileName, code);
    --accepted;
    acceptedBytes -= entry.iFileSize;
  }
  if (saved.Ok) {
    ++FOutcome.ArchivesSaved;
    FOutcome.WrittenFiles.append(Job.FileName);
    FOutcome.ItemsArchived += accepted;
    FOutcome.BytesArchived += acceptedBytes;
    FArchiveSizes += saved.Size;
    FSavedPlace = archivePlace;
  } else {
    ++FOutcome.ArchivesFailed;
    SaveFailedLines(FSession, saved, Job.FileName, added);
  }
  if (FProfile.CompressFileMode == cfmIndividial) {
    for (const TFileEntry_CopyProcess *entry : Job.Entries)
      FVars.iBytesCopiedGlobal.fetch_add(entry->iFileSize);
  }
}

// The run's counts, the statistics and the compression ratio.
void TArchiveStep::CountTotals() {
  DebugLine(FProfile, QStringLiteral(": compress finalisation, getting statistics etc."));
  FVars.iCopyCnt.fetch_add(FOutcome.ItemsArchived);
  FVars.iAllFilesProcessedCnt.fetch_add(FOutcome.ItemsArchived);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::archived, FOutcome.ItemsArchived);
  TLogsStatistics::AddToCounter(FSession, TIniStatistic::archivedsize, FOutcome.BytesArchived);
  FVars.iArchiveSize.store(FArchiveSizes);
  double ratio = TGenFunctions::PercentageRounded(static_cast<double>(FSession.ListedBytes()),
                                                  static_cast<double>(FArchiveSizes), 2);
  FVars.iArchiveCompressionRatio.store(std::min(ratio, 100.0));
  FVars.bArchiveFileCountKnown.store(false);
}

// Volumes: only a single archive is split.
void TArchiveStep::SplitIntoVolumes() {
  if (FSession.StopRequested() || FProfile.CompressFileMode != cfmAll ||
      FOutcome.ArchivesSaved != 1)
    return;
  DebugLine(FProfile, QStringLiteral(": cleaning up"));
  const QString archive = FOutcome.WrittenFiles.front();
  const qint64 partSize = TMathUtils::UnitsToBytes(
      FProfile.CompressSplitSize(), static_cast<quint8>(FProfile.CompressSplitSizeMultiplicator()));
  if (partSize <= 0 || partSize >= FArchiveSizes)
    return;
  DebugLine(FProfile, QStringLiteral(": preparing compress split size"));
  if (CompressHooks().MarqueeStart)
    CompressHooks().MarqueeStart();
  if (CompressHooks().SplittingArchive)
    CompressHooks().SplittingArchive();
  DebugLine(FProfile, QStringLiteral(": splitting file"));
  const TSplitResult split = SplitFileParts(FSavedPlace, partSize);
  if (split.Complete) {
    DebugLine(FProfile, QStringLiteral(": deleting archive file"));
    ::unlinkat(FSavedPlace.Dir(), FSavedPlace.Name.constData(), 0);
    FOutcome.WrittenFiles = split.Parts;
    FOutcome.WrittenFiles.append(archive + QStringLiteral(".bat"));
  } else if (split.Code != -1) {
    // The whole archive stays; the line names the part (or the archive)
    // the split failed at, with the cause.
    platform::SetLastError(split.Code);
    const auto texts = GeneralStrings();
    ErrorLine(FSession, split.FailedName.isEmpty() || split.FailedName == FSavedPlace.Name
                            ? TLogFunctions::ItemText(texts->SplittingArchiveFailed, archive)
                            : TLogFunctions::FileActionText(
                                  texts->SplittingArchiveFailed, archive,
                                  PathText(WithoutTrailingSlash(StringToRawName(FDestination)) +
                                           '/' + split.FailedName),
                                  fdtNone));
  }
  StopCheck(FSession);
}

} // namespace

void SetArchiveGatheredHook(TArchiveGatheredHook Hook) {
  GatheredHook() = std::move(Hook);
}

TCompressOutcome TCopyProcessUtilsCompress::StartCompress(TRunSession &Session) {
  const TProfileData &Profile = Session.Profile();
  TCopyProcessVars &Vars = Session.Progress();
  DebugLine(Profile, QStringLiteral(": compression started"));
  Vars.iArchiveCompressionRatio.store(0);
  Vars.iBytesCopiedGlobal.store(0);
  if (!IsCompressMode(Profile.CopyMode))
    return {};
  return TArchiveStep(Session).Run();
}

bool TCopyProcessUtilsCompress::PrepareDeletionsAfterArchive(TProcessFileList &FileList,
                                                             const TCompressOutcome &Outcome,
                                                             bool Stopped) {
  const bool allowed = Outcome.ArchivesFailed == 0 && Outcome.ArchivesSaved > 0 && !Stopped;
  QSet<QString> written;
  for (const QString &file : Outcome.WrittenFiles)
    written.insert(file);
  for (const auto &entry : FileList) {
    if (entry->aFileAction != pfaDelete)
      continue;
    if (!allowed || written.contains(WithoutTrailingSlash(entry->sDestDirItem())) ||
        written.contains(WithoutTrailingSlash(entry->sSourceDirItem())))
      entry->IgnoreFileInLoop = true;
  }
  return allowed;
}

// ---------------------------------------------------------------------------
// The library check

QString RunSevenZipLibraryPath() {
  {
    QMutexLocker lock(&LibraryPathMutex);
    // by path: the 7-Zip library the program loaded
    if (!CheckedLibraryPath.isEmpty() && QFileInfo(CheckedLibraryPath).isFile())
      return CheckedLibraryPath;
  }
  return TGenFunctions::Get7zDllPath();
}

bool Check7zLibrary(TRunSession &Session) {
  const TProfileData &Profile = Session.Profile();
  if (!IsCompressMode(Profile.CopyMode))
    return true;
  if (!Session.ErrorIs(ppeNone))
    return false;
  const QString path = TGenFunctions::Get7zDllPath();
  {
    QMutexLocker lock(&LibraryPathMutex);
    CheckedLibraryPath.clear();
  }
  if (path.isEmpty()) {
    Session.SetError(ppe7zDLLNotFound);
  } else {
    // by path: the 7-Zip library file the run is about to load
    const QString digest = THashingUtils::GetFileSHA256(path).toLower();
    QString error;
    if (digest.isEmpty() || !Accepted7zLibraryDigestsWithSettings().contains(digest)) {
      Session.SetError(ppe7zDLLOutdated);
    } else if (!TSevenZipLibrary::Load(path, &error)) {
      TLogsDebug::WriteDebugLog(PreparationDebugHead(Profile.ProfileName()) +
                                QStringLiteral("[error] %1").arg(error));
      Session.SetError(ppe7zDLLOutdated);
    } else {
      QMutexLocker lock(&LibraryPathMutex);
      CheckedLibraryPath = path;
    }
  }
  if (Session.ErrorIs(ppeNone))
    return true;
  TLogsDebug::WriteDebugLog(PreparationDebugHead(Profile.ProfileName()) +
                            QStringLiteral("[error] 7z library file outdated"));
  return false;
}
