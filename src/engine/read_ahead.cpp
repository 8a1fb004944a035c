// The read-ahead helper of the one-worker copy: see read_ahead.h.
#include "engine/read_ahead.h"

#include "engine/run_folders.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "engine/test_seams.h"
#include "platform/threads.h"
#include "shared/copy_mode_facts.h"
#include "shared/long_path.h"
#include "shared/vss_utils.h"
#include "store/profile_data.h"

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many files the helper asks for ahead of the worker, and how much of
// each: enough to keep the disk busy with small files, too little to push
// what the worker copies now out of the cache.
constexpr int kFilesAhead = 32;
constexpr off_t kMostBytesPerFile = 1024 * 1024;
// A helper that has filled the window sleeps until the worker has moved on
// by this many files, then asks for all of them: one wake-up for a batch
// of files instead of one for each.
constexpr int kFilesAWakeUp = kFilesAhead / 2;

// Asks the kernel to read the start of the file at Place. The file is
// looked at as the copy looks at it (never through a link in its last
// part, never a FIFO or device opened), and nothing of it is kept.
void HintAt(const TRunPlace &Place) {
  if (!Place.Ok())
    return;
  struct stat st {};
  if (::fstatat(Place.Dir(), Place.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode) || st.st_size == 0)
    return;
  int fd = ::openat(Place.Dir(), Place.Name.constData(),
                    O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_NOATIME);
  if (fd < 0 && errno == EPERM)
    fd = ::openat(Place.Dir(), Place.Name.constData(),
                  O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return;
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode))
    ::posix_fadvise(fd, 0, std::min<off_t>(opened.st_size, kMostBytesPerFile), POSIX_FADV_WILLNEED);
  ::close(fd);
}

// Reads ahead the source file of Entry, and the file it replaces where the
// copy compares the two (ComparedAtCopy).
void Hint(const TRunFolders &Folders, const TFileEntry_CopyProcess &Entry) {
  for (const bool source : {true, false}) {
    if (!source && !Entry.ComparedAtCopy)
      return;
    QByteArrayView root;
    QByteArrayView name;
    HintAt(Entry.PlannedItem(source, root, name)
               ? Folders.PlaceBelow(root, name, false)
               : Folders.PlaceOf(source ? Entry.SourceItemRaw() : Entry.DestItemRaw(), false));
  }
}

// The folder that holds the source of Entry: its root and the folder below
// it, as one key to compare.
QByteArray SourceFolderOf(const TFileEntry_CopyProcess &Entry) {
  QByteArrayView root;
  QByteArrayView name;
  if (Entry.PlannedItem(true, root, name)) {
    QByteArray key(root.data(), root.size());
    key += '\0';
    const qsizetype slash = name.lastIndexOf('/');
    if (slash > 0)
      key.append(name.data(), slash);
    return key;
  }
  const QByteArray path = Entry.SourceItemRaw();
  return path.left(path.lastIndexOf('/'));
}

// The read-ahead of the calling worker thread, while it has one.
thread_local TReadAhead *tWorkersReadAhead = nullptr;

std::function<void(int, bool)> &DecisionWatch() {
  static std::function<void(int, bool)> watch;
  return watch;
}
std::atomic<bool> gHasDecisionWatch{false};

bool Hinted(const TFileEntry_CopyProcess &Entry) {
  return (Entry.aFileAction == pfaCopy || Entry.aFileAction == pfaMove) &&
         Entry.aDataType == dtFile && !Entry.IgnoreFileInLoop && Entry.iFileSize > 0;
}

} // namespace

TReadAhead::TReadAhead(TRunSession &Session, const TProcessFileList &List, int From, int To)
    : FSession(Session), FList(List), FTo(To), FNext(From), FCurrent(From) {
  const TCopyModeFacts &facts = CopyModeFacts(Session.Profile().CopyMode);
  // A copy back reads from the destination, which may be staged.
  if (To - From < 2 || facts.Archive || facts.CopiesBack)
    return;
  // A run that copies from a snapshot reads there (all of its files).
  for (int i = From; i < To; ++i) {
    const TFileEntry_CopyProcess &entry = *List.Items(i);
    if (entry.aDataType != dtFile)
      continue;
    if (!TVolumeShadowCopyUtils::SnapshotPathOf(RemoveLongPathPrefix(entry.sSourceDirItem()))
             .isEmpty())
      return;
    break;
  }
  if (platform::StartThread(FThread, [this] { Run(); }))
    tWorkersReadAhead = this;
}

TReadAhead::~TReadAhead() {
  if (tWorkersReadAhead == this)
    tWorkersReadAhead = nullptr;
  if (!FThread.joinable())
    return;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    FStop = true;
  }
  FMoved.notify_one();
  FThread.join();
}

void TReadAhead::At(int Index) {
  if (!FThread.joinable())
    return;
  bool wake = false;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    FCurrent = Index;
    wake = FWaiting && (FBlockedAfter >= 0 ? FCurrent - 1 > FBlockedAfter
                                           : FNext + kFilesAWakeUp <= FCurrent + kFilesAhead);
  }
  if (wake)
    FMoved.notify_one();
}

void SetReadAheadDecisionWatch(std::function<void(int Index, bool ReadAhead)> Watch) {
  gHasDecisionWatch.store(false);
  DecisionWatch() = std::move(Watch);
  gHasDecisionWatch.store(static_cast<bool>(DecisionWatch()));
}

void TReadAhead::SourceFolderEntered(const TFileEntry_CopyProcess &Entry) {
  if (tWorkersReadAhead)
    tWorkersReadAhead->Entered(SourceFolderOf(Entry));
}

void TReadAhead::Entered(QByteArray Folder) {
  // Files of one folder come one after another: the lock only for a new one.
  if (Folder == FLastEntered)
    return;
  FLastEntered = Folder;
  const std::lock_guard<std::mutex> lock(FLock);
  FEntered.insert(std::move(Folder));
}

void TReadAhead::Run() {
  for (;;) {
    int index = 0;
    int done = 0;
    {
      std::unique_lock<std::mutex> lock(FLock);
      // Never the entry the worker is on (it may change it), nor one it
      // passed; never more than the window ahead. Once the window is full,
      // the helper waits until a batch of it is free again.
      if (!FStop && FNext >= FCurrent + kFilesAhead) {
        FWaiting = true;
        FMoved.wait(lock, [&] { return FStop || FNext + kFilesAWakeUp <= FCurrent + kFilesAhead; });
        FWaiting = false;
      }
      if (FStop)
        return;
      if (FNext <= FCurrent)
        FNext = FCurrent + 1;
      if (FNext >= FTo)
        return;
      index = FNext;
      done = FCurrent - 1;
    }
    if (FSession.StopRequested())
      return;
    const TFileEntry_CopyProcess &entry = *FList.Items(index);
    if (Hinted(entry)) {
      // The run holds a folder from the moment one of its threads first
      // enters it, and that moment stays the worker's: a file is read ahead
      // only in a folder the worker has entered already, as it says itself
      // (the entry before may be one it skipped without entering its
      // folder), so a folder swapped before the worker comes to it is found
      // as without the helper. The first files of each folder wait for the
      // worker.
      const QByteArray folder = SourceFolderOf(entry);
      bool entered = false;
      {
        const std::lock_guard<std::mutex> lock(FLock);
        entered = FEntered.count(folder) != 0;
      }
      if (gHasDecisionWatch.load())
        DecisionWatch()(index, entered);
      if (!entered) {
        std::unique_lock<std::mutex> lock(FLock);
        FBlockedAfter = done;
        FWaiting = true;
        FMoved.wait(lock, [&] { return FStop || FCurrent - 1 > done; });
        FWaiting = false;
        FBlockedAfter = -1;
        continue;
      }
      Hint(FSession.Folders(), entry);
    }
    const std::lock_guard<std::mutex> lock(FLock);
    if (FNext == index)
      FNext = index + 1;
  }
}
