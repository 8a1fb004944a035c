// The copy routine and its helpers work on the raw bytes of each path (names
// need not be UTF-8), through the platform's one copy routine: data lands
// under a temporary name and replaces the target by a rename, so a failure,
// a stop or a crash leaves the old destination file or none, never a
// truncated one under the final name.
#include "engine/copy_routines.h"

#include "engine/archive_bit.h"
#include "engine/copy_paths.h"
#include "engine/copy_process_vars.h"
#include "engine/file_listing.h"
#include "engine/read_ahead.h"
#include "engine/run_helpers.h"
#include "engine/run_log.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "engine/test_seams.h"
#include "language/general_strings.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/temp_files.h"
#include "platform/trash.h"
#include "shared/clock.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_time_value.h"
#include "shared/long_path.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/vss_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QDateTime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace CopyPaths;

bool StatAt(const TRunPlace &Place, struct stat &St) {
  return Place.Ok() &&
         ::fstatat(Place.Dir(), Place.Name.constData(), &St, AT_SYMLINK_NOFOLLOW) == 0;
}

// The entry at Place is still the one Before describes (the same file,
// neither resized nor written to nor changed otherwise since).
bool IsSameUnchanged(const TRunPlace &Place, const struct stat &Before) {
  struct stat now {};
  return StatAt(Place, now) && platform::SameFileUnchanged(Before, now);
}

// The modification time in UTC milliseconds, as the listing has it.
qint64 ModifiedMs(const struct stat &St) {
  return ListedMilliseconds(static_cast<qint64>(St.st_mtim.tv_sec) * 1000000000 +
                            St.st_mtim.tv_nsec);
}

bool ExistsAt(const TRunPlace &Place) {
  struct stat st {};
  return StatAt(Place, st);
}

// The destination file exists and has no owner write bit (decided when the
// entry comes up, not when it was planned; root is not exempt).
bool IsReadOnlyAt(const TRunPlace &Place) {
  struct stat st {};
  return StatAt(Place, st) && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

// The folder Name of the place's folder holds no entry.
bool FolderIsEmptyAt(const TRunPlace &Place) {
  const int fd = ::openat(Place.Dir(), Place.Name.constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    platform::SetLastErrorFromErrno();
    ::close(fd);
    return false;
  }
  return CopyPaths::ReadsEmpty(dir);
}

// "Normal" attributes and the copy's start time on a finished copy (the
// profile keeps no attributes, or the file was moved).
void ResetDestinationAttributes(const TRunPlace &Dest, TDateTime Start) {
  struct stat st {};
  if (!StatAt(Dest, st))
    return;
  if (!S_ISLNK(st.st_mode))
    ::fchmodat(Dest.Dir(), Dest.Name.constData(), (st.st_mode & 07777) | S_IWUSR,
               AT_SYMLINK_NOFOLLOW);
  const qint64 ms = DateTimeValue::ToQDateTime(Start).toMSecsSinceEpoch();
  timespec times[2];
  times[0].tv_sec = static_cast<time_t>(ms / 1000);
  times[0].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  times[1] = times[0];
  ::utimensat(Dest.Dir(), Dest.Name.constData(), times, AT_SYMLINK_NOFOLLOW);
}

// The place of an entry's item: from the plan's root and name where the
// item follows from the plan, else from its whole path.
TRunPlace PlaceOfItem(const TRunFolders &Folders, const TFileEntry_CopyProcess &Entry,
                      bool SourceSide, bool CreateFolders, bool Stage = false) {
  QByteArrayView root;
  QByteArrayView name;
  if (Entry.PlannedItem(SourceSide, root, name))
    return Folders.PlaceBelow(root, name, CreateFolders, Stage);
  return Folders.PlaceOf(SourceSide ? Entry.SourceItemRaw() : Entry.DestItemRaw(), CreateFolders,
                         Stage);
}

bool IsBusyError(int Code) {
  return Code == ETXTBSY || Code == EBUSY;
}

// A trash was refused because an entry is in the way of the trash folder at
// the top of the drive of the folder Dir (another user's, a file): beside
// each file's own line, the run names it once, with the way out.
void SayWhyTrashUnusable(TRunSession &Session, int Dir) {
  const int code = platform::LastError();
  const QByteArray folder = Dir >= 0 ? platform::UnusableTrashAt(Dir) : QByteArray();
  bool told = true;
  if (!folder.isEmpty()) {
    const std::lock_guard<std::mutex> lock(Session.UnusableTrashLock);
    told = !Session.UnusableTrashTold.insert(folder).second;
  }
  if (!told)
    TLogFunctions::AddProfileLogLine(
        TLogFunctions::AdviceTag() + QLatin1Char(' ') +
            FormatText(ListingStrings()->TrashUnusable, {HtmlEscape(RawNameToString(folder))}),
        lkAdvice, Session);
  platform::SetLastError(code);
}

// A trash was refused because the drive has none (a tmpfs, a system drive):
// beside each file's own line, the run says why once per side and kind;
// where a trash folder is in the way, it names that (Dir: the folder of the
// entry the trash refused).
void SayWhyNoTrashOnce(TRunSession &Session, bool SourceSide, bool Deleting, int Dir) {
  const int code = platform::LastError();
  if (code != EOPNOTSUPP) {
    SayWhyTrashUnusable(Session, Dir);
    return;
  }
  if (Session.NoTrashTold[Deleting ? 1 : 0][SourceSide ? 0 : 1].exchange(true))
    return;
  const TProfileData &profile = Session.Profile();
  const QString root =
      RemoveLongPathPrefix(SourceSide ? profile.SourceDirectory() : profile.DestinationDirectory());
  const QString &text =
      Deleting ? ListingStrings()->NoTrashForDelete : ListingStrings()->NoTrashForMove;
  TLogFunctions::AddProfileLogLine(TLogFunctions::AdviceTag() + QLatin1Char(' ') +
                                       FormatText(text, {HtmlEscape(WithoutTrailingSlash(root))}),
                                   lkAdvice, Session);
  platform::SetLastError(code);
}

void SayWhyNoTrash(TRunSession &Session, bool SourceSide, int Dir) {
  SayWhyNoTrashOnce(Session, SourceSide, false, Dir);
}

// A move's source goes to the trash once its copy is good; one that lies in
// a trash of the user already (InTrash: a move out of the trash) goes for
// good, its copy verified and on disk first (see copyFileOrDirectory): the
// trash would only take it back, into the move's own source where that is
// the trash, and every later run would copy it again under its new name.
// Directly in the trash's "files" folder as the source root, its
// ".trashinfo" goes with it (where the trash folder itself is the source,
// that file is an entry of the run's and goes as one).
bool RemoveMovedSource(TRunSession &Session, const TRunPlace &From, const QString &Source,
                       bool InTrash) {
  if (!InTrash) {
    if (platform::MoveToTrashAt(From.Dir(), From.Name, From.Path))
      return true;
    SayWhyNoTrash(Session, true, From.Dir());
  } else if (::unlinkat(From.Dir(), From.Name.constData(), 0) == 0) {
    TCopyProcessUtilsCore::ForgetTrashInfo(From);
    return true;
  } else {
    platform::SetLastErrorFromErrno();
  }
  ErrorLine(Session, GeneralStrings()->FileNotMoved, Source);
  return false;
}

} // namespace

namespace CopyPaths {

QByteArray Raw(const QString &Path) {
  return StringToRawName(RemoveLongPathPrefix(Path));
}

QString FolderOf(const QString &Path) {
  const QString path = WithoutTrailingSlash(Path);
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

bool ReadsEmpty(DIR *Dir) {
  bool empty = true;
  while (const dirent *de = ::readdir(Dir)) {
    if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  ::closedir(Dir);
  return empty;
}

bool FolderIsEmpty(const QByteArray &Path) {
  // by path: only reads; the I/O cleaner asks it of the settings folder's meta folders
  DIR *dir = ::opendir(Path.constData());
  if (!dir) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  return ReadsEmpty(dir);
}

bool ActionLinesLogged(const TRunSession &Session) {
  return GeneralOptions.FLogType == elLogEverything && !Session.StopRequested();
}

void ActionLine(TRunSession &Session, const QString &Title, const QString &Path) {
  if (!ActionLinesLogged(Session))
    return;
  TLogFunctions::AddProfileLogLine(TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkAction, Session);
}

void AdviceLine(TRunSession &Session, const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::AdviceTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkAdvice, Session);
}

void ErrorLine(TRunSession &Session, const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::ErrorTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkError, Session);
}

void InformationLine(TRunSession &Session, const QString &Title, const QString &Path) {
  TLogFunctions::AddProfileLogLine(TLogFunctions::InformationTag() + QLatin1Char(' ') +
                                       TLogFunctions::ItemText(Title, RemoveLongPathPrefix(Path)),
                                   lkInformation, Session);
}

} // namespace CopyPaths

KV_DEFINE_HOOK_RECORD(TCopyCoreHooks, CopyCoreHooks)

TCopyTestHooks &CopyTestHooks() {
  static TCopyTestHooks hooks;
  return hooks;
}

void TCopyProcessUtilsCore::SetCurrentItem(TCopyProcessVars &Vars, const TProcessFileList &List,
                                           int Index, bool PostToTimer) {
  TCopyProcessVars &v = Vars;
  if (v.ProgressInPercent() > 99)
    return;
  if (Index >= 0 && Index < List.Count())
    v.SetCurrentItemGlobal(List.Items(Index));
  if (PostToTimer && !v.bIsCompressMode.load() && CopyCoreHooks().CurrentItemChanged)
    CopyCoreHooks().CurrentItemChanged();
}

void TCopyProcessUtilsCore::SayWhyNoTrashForDelete(TRunSession &Session, const QString &Path,
                                                   int Dir) {
  const QString source =
      WithoutTrailingSlash(RemoveLongPathPrefix(Session.Profile().SourceDirectory()));
  const bool sourceSide = Path == source || Path.startsWith(source + QLatin1Char('/'));
  SayWhyNoTrashOnce(Session, sourceSide, true, Dir);
}

bool TCopyProcessUtilsCore::DeleteCounted(TRunSession &Session, const TRunPlace &Place,
                                          bool ToRecycleBin, bool FolderOnly) {
  struct stat st {};
  if (!Place.Ok()) {
    platform::SetLastError(Place.Pin.Error != 0 ? Place.Pin.Error : ENOENT);
    return false;
  }
  if (!StatAt(Place, st)) {
    platform::SetLastErrorFromErrno();
    return false;
  }
  const bool folder = S_ISDIR(st.st_mode);
  bool ok = false;
  if (FolderOnly && !folder) {
    platform::SetLastError(ENOTDIR);
  } else if (folder && Session.Folders().IsProtected(
                           {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)})) {
    // The source root, or a folder that holds it, is never the run's to remove.
    platform::SetLastError(EBUSY);
  } else if (folder && ToRecycleBin) {
    if (!FolderIsEmptyAt(Place)) {
      if (platform::LastError() == 0 || platform::LastError() == ENOENT)
        platform::SetLastError(ENOTEMPTY);
    } else {
      ok = platform::MoveToTrashAt(Place.Dir(), Place.Name, Place.Path);
    }
  } else if (folder) {
    ok = ::unlinkat(Place.Dir(), Place.Name.constData(), AT_REMOVEDIR) == 0;
    if (!ok)
      platform::SetLastError(errno == EEXIST ? ENOTEMPTY : errno);
  } else if (ToRecycleBin) {
    ok = platform::MoveToTrashAt(Place.Dir(), Place.Name, Place.Path);
  } else {
    ok = ::unlinkat(Place.Dir(), Place.Name.constData(), 0) == 0;
    if (!ok)
      platform::SetLastErrorFromErrno();
  }
  if (ok)
    Session.Progress().iCopyCnt.fetch_add(1);
  return ok;
}

void TCopyProcessUtilsCore::ForgetTrashInfo(const TRunPlace &Place) {
  if (Place.Ok() && Place.Tree >= 0 && Place.Relative.isEmpty() &&
      platform::TrashPlaceOf(Place.Dir()).FilesFolder)
    platform::RemoveTrashInfoAt(Place.Dir(), Place.Name);
}

void TCopyProcessUtilsCore::ResetPreparedFolders(TRunSession &Session, const QString &Destination,
                                                 const QString &Source,
                                                 const QString &VersionRoot) {
  const auto raw = [](const QString &Path) {
    return Path.trimmed().isEmpty()
               ? QByteArray()
               : StringToRawName(WithoutTrailingSlash(RemoveLongPathPrefix(Path)));
  };
  const QByteArray destination = raw(Destination);
  const QByteArray source = raw(Source);
  std::vector<TRunRoot> roots;
  if (!destination.isEmpty())
    roots.push_back(
        {destination, source, true, Session.DestinationFolders, true, Session.TempNames.get()});
  if (!source.isEmpty())
    roots.push_back({source, destination, true, Session.SourceFolders});
  if (!raw(VersionRoot).isEmpty())
    roots.push_back({raw(VersionRoot), QByteArray(), false, {}});
  // The session outlives its folders: they are reset by the session's next
  // copy job or cleared when this one ends.
  TRunSession *session = &Session;
  Session.Folders().Reset(
      std::move(roots),
      [session](const QByteArray &Path) {
        ActionLine(*session, GeneralStrings()->DirectoryCreated, PathText(Path));
        TLogsStatistics::AddToCounter(*session, TIniStatistic::dirscreated, 1);
      },
      [session](const QByteArray &Path, int Error, const std::vector<QByteArray> &Lost) {
        // The files copied into it are not there. Where a folder of its
        // name holds the rest, each file that could not go is named (a file
        // of theirs has its name); else the folder is named once: an entry
        // of someone else's took its name, or the root was moved away.
        const bool merged = Error == EEXIST;
        if (Error == ESTALE) {
          if (session->Folders().FirstReport(Path)) {
            platform::SetLastError(0);
            ErrorLine(*session, ListingStrings()->FolderChanged, PathText(Path));
          }
        } else if (!merged || Lost.empty()) {
          platform::SetLastError(Error);
          ErrorLine(*session, GeneralStrings()->DirectoryNotCreated, PathText(Path));
        }
        for (const QByteArray &file : Lost) {
          if (merged) {
            platform::SetLastError(platform::kErrorTargetMade);
            ErrorLine(*session, GeneralStrings()->FileNotCopied, PathText(file));
          }
          session->Progress().iCopyCnt.fetch_sub(1);
        }
      });
  Session.Folders().Protect(Session.ProtectedFolders);
}

void TCopyProcessUtilsCore::FixFolderTimes(const TRunSession &Session,
                                           const std::vector<QByteArray> &Folders) {
  const TProfileData &Profile = Session.Profile();
  const QByteArray source = Raw(WithoutTrailingSlash(Profile.SourceDirectory()));
  const QByteArray destination = Raw(WithoutTrailingSlash(Profile.DestinationDirectory()));
  for (const QByteArray &folder : Folders) {
    if (Session.StopRequested())
      break;
    const TRunPlace from = Session.Folders().FolderAt(source + '/' + folder, false);
    const TRunPlace to = Session.Folders().FolderAt(destination + '/' + folder, false);
    struct stat st {};
    if (!from.Ok() || !to.Ok() || ::fstat(from.Dir(), &st) != 0)
      continue;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(to.Dir(), times);
  }
}

bool HeldFolderNow(const TRunSession &Session, const QString &Path, struct stat &St) {
  const TRunPlace place = Session.Folders().FolderAt(Raw(RemoveLongPathPrefix(Path)), false);
  return place.Ok() && ::fstat(place.Dir(), &St) == 0 && S_ISDIR(St.st_mode);
}

bool ReportUnenterable(TRunSession &Session, const TRunPlace &Place) {
  const platform::PinResult &pin = Place.Pin;
  if (pin.Failure == platform::PinFailure::Changed || pin.Failure == platform::PinFailure::Link) {
    if (!Place.Owner || Place.Owner->FirstReport(Place.FailedPath)) {
      platform::SetLastError(0);
      ErrorLine(Session,
                pin.Failure == platform::PinFailure::Changed
                    ? ListingStrings()->FolderChanged
                    : ListingStrings()->LinkInDestinationPath,
                PathText(Place.FailedPath));
    }
    platform::SetLastError(0);
    return true;
  }
  platform::SetLastError(pin.Error != 0 ? pin.Error : ENOENT);
  return false;
}

namespace {

// The granularity in nanoseconds that a file's times may hide a change
// within: a tick of the clock the kernel stamps them with, and a second
// more where the times carry no fraction of one (a file system that keeps
// whole seconds). Negative where no stamp lasts: the times of FAT and exFAT
// are coarse and have no change time, and those of network file systems
// and FUSE come from another machine's clock. Fd is the file, St its
// details.
qint64 TimeGranularity(int Fd, const struct stat &St) {
  if (const auto &hook = CopyTestHooks().TimeGranularity)
    return hook();
  // The file system's kind, asked once per device and thread for a while
  // (a device number may come back for another file system).
  thread_local struct {
    dev_t Device = 0;
    bool Lasting = false;
    std::chrono::steady_clock::time_point Asked;
  } last;
  const auto now = std::chrono::steady_clock::now();
  if (last.Device != St.st_dev || now - last.Asked > std::chrono::seconds(5)) {
    struct statfs fs {};
    if (::fstatfs(Fd, &fs) != 0)
      return -1;
    constexpr unsigned long kFat = 0x4d44, kExfat = 0x2011BAB0, kFuse = 0x65735546, kNfs = 0x6969,
                            kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42,
                            kNineP = 0x01021997, kCeph = 0x00C36400;
    const unsigned long type = static_cast<unsigned long>(fs.f_type);
    last = {St.st_dev,
            type != kFat && type != kExfat && type != kFuse && type != kNfs && type != kSmb &&
                type != kCifs && type != kSmb2 && type != kNineP && type != kCeph,
            now};
  }
  if (!last.Lasting)
    return -1;
  struct timespec tick {};
  ::clock_getres(CLOCK_REALTIME_COARSE, &tick);
  qint64 granularity = qint64(tick.tv_sec) * 1000000000 + tick.tv_nsec;
  if (St.st_ctim.tv_nsec == 0 && St.st_mtim.tv_nsec == 0)
    granularity += 1000000000;
  return granularity;
}

qint64 Nanoseconds(const struct timespec &Time) {
  return qint64(Time.tv_sec) * 1000000000 + Time.tv_nsec;
}

// Whether any change of the source St (open as Fd) after the moment Before
// shows in its times: they are older than that moment by more than their
// granularity.
bool ChangesShowAfter(int Fd, const struct stat &St, const struct timespec &Before) {
  const qint64 granularity = TimeGranularity(Fd, St);
  if (granularity < 0)
    return false;
  const qint64 limit = Nanoseconds(Before) - granularity;
  return Nanoseconds(St.st_ctim) < limit && Nanoseconds(St.st_mtim) < limit;
}

} // namespace

QString SnapshotPathOf(const QString &Source) {
  // The run opens a snapshot only for a profile that copies from one and
  // whose mode allows it; without one there is no snapshot path.
  return TVolumeShadowCopyUtils::SnapshotPathOf(RemoveLongPathPrefix(Source));
}

bool CopyFileWithProgress(const TRunSession &Session, const TRunPlace &Source,
                          const QString &SnapshotPath, const TRunPlace &Dest, bool Unbuffered,
                          TFileEntry_CopyProcess &Entry, bool KeepReadOnlyTarget, bool *Verified,
                          struct stat *SourceDetails,
                          const std::function<bool(const struct stat *)> &MakeWay, bool Durable) {
  TCopyProcessVars &v = Session.Progress();
  Entry.BytesCopiedTmp = 0;
  // The run's stop (or a cancel of the whole queue) ends the copy at its next
  // chunk; the pause parks this worker inside the copy.
  std::atomic<bool> stop{Session.StopRequested()};
  platform::CopyOptions options;
  options.StopFlag = &stop;
  options.Unbuffered = Unbuffered;
  options.KeepReadOnlyTarget = KeepReadOnlyTarget;
  options.Verified = Verified;
  options.SourceDetails = SourceDetails;
  options.TempNames = Session.TempNames.get();
  options.Durable = Durable;
  // A move makes way for its file at the last moment; it never writes into
  // a staged folder. A copy there holds the folder staged until it ends.
  struct TStagedWrite {
    const platform::PinnedFolder *Folder;
    ~TStagedWrite() {
      if (Folder)
        Folder->EndStagedWrite();
    }
  } stagedWrite{!MakeWay && Dest.Folder && Dest.Folder->BeginStagedWrite() ? Dest.Folder.get()
                                                                           : nullptr};
  options.NewFolder = stagedWrite.Folder != nullptr;
  if (Entry.ListedTargetSize == TFileEntry_CopyProcess::kListedTargetNone) {
    // Planned onto no file: the copy takes the name only while it is free,
    // in one step, so a file someone made there meanwhile stays.
    options.NoReplace = true;
  } else if (Entry.ListedTargetSize != TFileEntry_CopyProcess::kListedTargetUnchecked) {
    const qint64 size = Entry.ListedTargetSize;
    const qint64 ms = Entry.ListedTargetMs;
    // What the listing saw must still be there (a file gone since was
    // removed by someone: that is a change too).
    options.TargetCheck = [size, ms](const struct stat *Existing) {
      if (!Existing)
        return false;
      if (size == TFileEntry_CopyProcess::kListedTargetSpecial)
        return !S_ISDIR(Existing->st_mode) && !S_ISREG(Existing->st_mode) &&
               !S_ISLNK(Existing->st_mode);
      return !S_ISDIR(Existing->st_mode) && Existing->st_size == size &&
             ModifiedMs(*Existing) == ms;
    };
  }
  // A file the run keeps versions of is compared with its source by the
  // copy: where it holds the source's bytes already it keeps them and gets
  // only what the copy would give it. The finding stands where a change of
  // the source after it would show in its times (the run's snapshot never
  // changes).
  std::optional<struct stat> found;
  std::optional<struct stat> touched;
  if (Entry.ComparedAtCopy) {
    const bool snapshot = !SnapshotPath.isEmpty();
    options.SameBytesStand = [snapshot](int Fd, const struct stat &Found,
                                        const struct timespec &Compared) {
      return snapshot || ChangesShowAfter(Fd, Found, Compared);
    };
    // A file whose keeping in place failed halfway holds the source's bytes
    // still, changed by this copy alone: the copy replaces it as found.
    options.SameBytesTouched = [&touched](const struct stat &Left) { touched = Left; };
    // A source changed since takes both findings back.
    options.SameBytesFound = [&found, &touched](const struct stat *Existing) {
      if (Existing) {
        found = *Existing;
        return;
      }
      found.reset();
      touched.reset();
    };
    options.DestFolder = Dest.Folder.get();
  }
  // A file found to hold the source's bytes needs no way made for the copy
  // (no version kept of it).
  if (MakeWay) {
    options.TargetCheck = [expected = std::move(options.TargetCheck), &MakeWay,
                           &found](const struct stat *Existing) {
      return (!expected || expected(Existing)) &&
             ((found && Existing && platform::SameFileUnchanged(*found, *Existing)) ||
              MakeWay(Existing));
    };
  }
  if (Entry.ComparedAtCopy) {
    options.TargetCheck = [check = std::move(options.TargetCheck),
                           &touched](const struct stat *Existing) {
      if (touched && Existing && platform::SameFileUnchanged(*touched, *Existing))
        return true;
      return !check || check(Existing);
    };
  }
  options.Progress = [&](qint64, qint64 Copied) {
    // A pause parks this worker here (on the run's condition variable).
    if (RunHelpers::CheckStopRequest(Session)) {
      stop.store(true);
      return;
    }
    const qint64 delta = Copied - Entry.BytesCopiedTmp;
    if (delta > 0) {
      v.iBytesCopied.fetch_add(delta);
      Entry.BytesCopiedTmp = Copied;
    }
  };
  // The snapshot's path keeps the name's raw bytes: a name that is not UTF-8
  // reads from its own file there too.
  const bool copied =
      // by path: the source's copy in the run's own read-only snapshot
      SnapshotPath.isEmpty()
          ? platform::CopyFileAt(Source.Dir(), Source.Name, Dest.Dir(), Dest.Name, options)
          : platform::CopyFileAt(AT_FDCWD, Raw(SnapshotPath), Dest.Dir(), Dest.Name, options);
  if (copied)
    return true;
  // A failed copy moved nothing: the bytes it had counted leave the total
  // (the summary's speed counts only what arrived).
  if (Entry.BytesCopiedTmp > 0)
    v.iBytesCopied.fetch_sub(Entry.BytesCopiedTmp);
  Entry.BytesCopiedTmp = 0;
  return false;
}

int copyFileOrDirectory(TRunSession &Session, TFileEntry_CopyProcess &SourceEntry,
                        TFileEntry_CopyProcess &DestEntry, bool DeleteSource, bool KeepAttributes,
                        bool LargeFilePath, qint64 Size, TProcessFileAction Action,
                        bool *Verified) {
  const TProfileData &Profile = Session.Profile();
  const TRunFolders &folders = Session.Folders();
  // The file system gets the places; the texts are made for the log.
  const QString source = SourceEntry.sSourceDirItem();
  const QString dest = DestEntry.sDestDirItem();
  const bool destIsFolderEntry = DestEntry.aDataType == dtDirectory;
  // A write-protected destination file is decided from its mode bits at the
  // time of the copy (a plan made without a preview does not know it, and
  // root may write anything). A plain file copy learns it when it is about
  // to replace the file, or after a failure, which spares a look at a
  // destination that mostly does not exist; every other form looks first.
  const bool plainCopy =
      !DeleteSource && !destIsFolderEntry && SourceEntry.aDataType != dtDirectory;
  const bool stopping = ProgramExiting.load() || Session.StopRequested();
  if (!plainCopy || stopping) {
    const TRunPlace existing = PlaceOfItem(folders, DestEntry, false, false);
    if (!existing.Ok() && !stopping && ReportUnenterable(Session, existing))
      return crNotCopied;
    if (IsReadOnlyAt(existing))
      return crReadOnlyDest;
    if (stopping)
      return crNotCopied;
  }
  // The wall clock is read only where the start time is used (it costs a
  // look at the time zone on every call).
  const bool resetsAttributes = !KeepAttributes || (DeleteSource && !Profile.CopyFileAttributes);
  const TDateTime start = resetsAttributes || Size >= kLargeFileSize ? Clock::Now() : 0;

  // The source is read from the folder the run holds for it, or from the
  // run's snapshot.
  const QString snapshot = DeleteSource ? QString() : SnapshotPathOf(source);
  TRunPlace from;
  if (snapshot.isEmpty()) {
    from = PlaceOfItem(folders, SourceEntry, true, false);
    if (!from.Ok()) {
      if (ReportUnenterable(Session, from))
        return crNotCopied;
      if (from.Pin.Failure != platform::PinFailure::Missing)
        return crNotCopied;
      platform::SetLastError(ENOENT);
      return crSourceGone;
    }
  }
  // A plain file copy learns a missing source from the copy itself; moves
  // and folders look first.
  bool sourceIsFolder = SourceEntry.aDataType == dtDirectory;
  struct stat sourceStat {};
  if (DeleteSource || destIsFolderEntry || sourceIsFolder) {
    // by path: the source's copy in the run's own read-only snapshot
    const bool exists = snapshot.isEmpty() ? StatAt(from, sourceStat)
                                           : ::lstat(Raw(snapshot).constData(), &sourceStat) == 0;
    if (!exists) {
      platform::SetLastError(ENOENT);
      return crSourceGone;
    }
    sourceIsFolder = S_ISDIR(sourceStat.st_mode);
  }
  if (destIsFolderEntry || sourceIsFolder) {
    const TRunPlace folder = folders.FolderAt(Raw(WithoutTrailingSlash(dest)), true);
    if (!folder.Ok())
      ReportUnenterable(Session, folder);
    return crNotCopied;
  }
  // The folder first: nothing of the destination is looked at, trashed or
  // written before its folder is entered without a link on the way.
  // A plain file copy into a folder the run makes may stage that folder
  // (when the copy thread has staging on).
  const TRunPlace to = PlaceOfItem(folders, DestEntry, false, true, plainCopy);
  if (!to.Ok()) {
    ReportUnenterable(Session, to);
    return crNotCopied;
  }
  // The worker holds the source's folder and the destination's now: its
  // read-ahead may go there (to the file a copy compares too).
  if (from.Ok())
    TReadAhead::SourceFolderEntered(SourceEntry);
  Session.Folders().PrepareForWriting(to);

  struct stat destStat {};
  if (DeleteSource && StatAt(to, destStat) && S_ISDIR(destStat.st_mode)) {
    // A folder where the moved file should go is the user's data: the move
    // is refused instead of deleting the folder.
    platform::SetLastError(EISDIR);
    ErrorLine(Session, GeneralStrings()->FileNotMoved, dest);
    return crNotCopied;
  }
  // A move makes way for its file only once the copy is complete, in the
  // moment before the copy takes its name: the file there goes to the trash
  // then, so a copy that fails or is stopped leaves it in place.
  int makeWayError = 0;
  std::function<bool(const struct stat *)> makeWay;
  if (DeleteSource)
    makeWay = [&](const struct stat *Existing) {
      if (!Existing)
        return true;
      if (S_ISDIR(Existing->st_mode)) {
        makeWayError = EISDIR;
        return false;
      }
      if (!platform::MoveToTrashAt(to.Dir(), to.Name, to.Path)) {
        makeWayError = platform::LastError() != 0 ? platform::LastError() : EIO;
        return false;
      }
      TLogsStatistics::AddToCounter(Session, TIniStatistic::deleted, 1);
      TLogsStatistics::AddToCounter(Session, TIniStatistic::deletedsize, Existing->st_size);
      return true;
    };

  // A file the run keeps versions of and compares by the copy (see
  // TRunVersions::Keep) keeps its version in the moment before the copy
  // takes its name, unless the copy found it to hold the source's bytes.
  struct stat copiedSource {};
  bool versionRefused = false;
  if (!DeleteSource && DestEntry.ComparedAtCopy)
    makeWay = [&](const struct stat *Existing) {
      if (!Existing)
        return true;
      // A run stopped before the version is kept leaves the file as it is.
      if (Session.StopRequested()) {
        versionRefused = true;
        return false;
      }
      if (Session.KeepVersionNow && Session.KeepVersionNow(DestEntry))
        return true;
      if (!Session.KeepVersionNow)
        ErrorLine(Session, GeneralStrings()->FileNotRizeroed, dest);
      versionRefused = true;
      return false;
    };

  if (LargeFilePath && (Action == pfaCopy || Action == pfaMove) && Size >= kLargeFileSize &&
      CopyCoreHooks().LargeFileStarted)
    CopyCoreHooks().LargeFileStarted(start);
  // A move checks its copy before the source goes; a copy when asked. A
  // source that lies in a trash goes for good (nothing can take it back):
  // its copy is always checked, and on disk before it goes.
  const bool sourceInTrash = DeleteSource && platform::TrashPlaceOf(from.Dir()).InTrash;
  bool same = true;
  const bool verify =
      Verified || (DeleteSource && (Profile.VerifyFileHashAfterCopying || sourceInTrash));
  const bool copied = CopyFileWithProgress(
      Session, from, snapshot, to,
      Profile.UseUnbufferedFileCopy || Session.RunOptions().ParamUseUnbufferedFileCopy, SourceEntry,
      plainCopy, verify ? &same : nullptr, &copiedSource, makeWay, sourceInTrash);
  if (!copied) {
    if (versionRefused) {
      // The version's own line says why the file stays as it is.
      platform::SetLastError(0);
      return crNotCopied;
    }
    if (makeWayError != 0) {
      // A folder in the way or a refused trash: both sides stay as they are.
      platform::SetLastError(makeWayError);
      SayWhyNoTrash(Session, false, to.Dir());
      ErrorLine(Session, GeneralStrings()->FileNotMoved, dest);
      return crNotCopied;
    }
    const int code = platform::LastError();
    if (code == platform::kErrorReadOnlyTarget || (plainCopy && IsReadOnlyAt(to)))
      return crReadOnlyDest;
    struct stat kept {};
    // by path: the source's copy in the run's own read-only snapshot
    if (code == ENOENT &&
        !(snapshot.isEmpty() ? ExistsAt(from) : ::lstat(Raw(snapshot).constData(), &kept) == 0))
      return crSourceGone;
    if (IsBusyError(code)) {
      AdviceLine(Session, GeneralStrings()->FileInUse, source);
      return crInUse;
    }
    platform::SetLastError(code);
    return crNotCopied;
  }

  if (const auto &hook = CopyTestHooks().AfterCopy)
    hook(SourceEntry);
  if (DeleteSource) {
    // The source goes only once its copy is known good, and only to the
    // trash: a refused trash keeps it (the copy stays too).
    if (!same) {
      AdviceLine(Session, GeneralStrings()->FileHashMismatch, dest);
      return crNotCopied;
    }
    // What goes is what was copied: a source saved anew (renamed over) or
    // written to since it was looked at holds data the copy lacks, and
    // stays.
    if (!IsSameUnchanged(from, sourceStat)) {
      platform::SetLastError(platform::kErrorSourceChanged);
      return crNotCopied;
    }
    if (!RemoveMovedSource(Session, from, source, sourceInTrash))
      return crNotCopied;
  }

  if (Action != pfaDelete) {
    // In the folder the run holds for the source (a copy read from the
    // snapshot leaves the live file's bit alone: the file may have changed
    // since).
    if (Profile.FileComparisonMode == fcArchiveBit && !DeleteSource && Profile.ResetArchiveBit &&
        !CopyModeFacts(Profile.CopyMode).Archive &&
        !CopyModeFacts(Profile.CopyMode).ChangesSource() && from.Ok())
      ResetArchiveBitAt(from.Dir(), from.Name, &copiedSource);
    // A move keeps the source's times and mode exactly (the copy carries
    // them to the nanosecond) when the profile keeps attributes.
    if (resetsAttributes)
      ResetDestinationAttributes(to, start);
    Session.Progress().iCopyCnt.fetch_add(1);
  }
  if (Verified)
    *Verified = same;
  return crCopied;
}
