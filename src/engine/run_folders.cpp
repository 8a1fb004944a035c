// The run's folders: one pinned tree per root, places resolved by the
// longest root that holds a path (a version folder inside the destination
// is a root of its own), and the bookkeeping of the folders the run wrote
// into.
#include "engine/run_folders.h"

#include "platform/descriptors.h"
#include "platform/file_copy.h"
#include "platform/raw_names.h"
// by path: the roots the run is about to hold are made by their paths
#include "shared/by_path.h"
#include "shared/paths_utils.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ParentOf(const QByteArray &Relative) {
  const int slash = Relative.lastIndexOf('/');
  return slash < 0 ? QByteArray() : Relative.left(slash);
}

// Path lies strictly below Root (whole components).
bool IsBelow(const QByteArray &Path, const QByteArray &Root) {
  return Path.size() > Root.size() && Path.startsWith(Root) &&
         (Root.endsWith('/') || Path.at(Root.size()) == '/');
}

// A folder the run made (held open as Fd) gets the owner and group of its
// counterpart Other, as a copied file does: as root both, otherwise the
// group where the user belongs to it (the kernel refuses the rest).
void GiveOwnerOf(const struct stat &Other, int Fd) {
  struct stat made {};
  if (::fstat(Fd, &made) != 0 || (made.st_uid == Other.st_uid && made.st_gid == Other.st_gid))
    return;
  if (::geteuid() == 0)
    (void)::fchown(Fd, Other.st_uid, Other.st_gid);
  else if (made.st_gid != Other.st_gid)
    (void)::fchown(Fd, static_cast<uid_t>(-1), Other.st_gid);
}

// A folder outside every root, opened by its path.
platform::PinnedFolderRef OpenLoose(const QByteArray &Folder, bool Create,
                                    platform::PinResult &Result) {
  // by path: a root the run is about to hold, made as the user named it
  if (Create && !platform::MakeFolders(Folder)) {
    Result.Failure = platform::PinFailure::Error;
    Result.Error = errno;
    return {};
  }
  // by path: a folder below no root of the run, entered as outside a run
  const int fd =
      ::open(Folder.isEmpty() ? "/" : Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Result.Failure = errno == ENOENT ? platform::PinFailure::Missing : platform::PinFailure::Error;
    Result.Error = errno;
    return {};
  }
  return std::make_shared<const platform::PinnedFolder>(fd, platform::IdentityOf(fd));
}

// The folders a thread used last: a run works file after file in one
// folder (reading from its source folder, writing into its destination
// folder), and workers in different folders would otherwise wait on each
// other for the tree's lock. Only a weak reference is kept: a folder the
// tree let go (the run ended, the folder failed or left the tree's cache)
// is entered again through the tree, with its checks.
struct TRecentFolder {
  const void *Owner = nullptr;
  quint64 Generation = 0;
  quint64 Failures = 0;
  int Tree = -1;
  QByteArray Folder;
  QByteArray Relative;
  std::weak_ptr<const platform::PinnedFolder> Pinned;
};
constexpr int kRecentFolders = 4;
thread_local TRecentFolder tRecent[kRecentFolders];
thread_local int tRecentNext = 0;

// The folder a thread prepared last for writing, in the same way.
struct TPreparedFolder {
  const void *Owner = nullptr;
  quint64 Generation = 0;
  std::weak_ptr<const platform::PinnedFolder> Pinned;
};
thread_local TPreparedFolder tPrepared;

// The folders a tree made on this thread that are still to get their
// counterparts' owners and times: the tree tells of a folder with its lock
// held, and the counterpart is read through the other side's tree, which
// must not be entered then (two threads, each in one side's tree, would
// wait for each other).
struct TMadeFolder {
  const void *Owner = nullptr;
  quint64 Generation = 0;
  int Tree = -1;
  QByteArray Relative;
};
thread_local std::vector<TMadeFolder> tMade;

} // namespace

QString PathText(const QByteArray &Path) {
  return RawNameToString(Path);
}

namespace {

quint64 NewGeneration() {
  static std::atomic<quint64> last{0};
  return last.fetch_add(1) + 1;
}

} // namespace

TRunFolders::TRunFolders() : FGeneration(NewGeneration()) {}

const TRunFolders &NoRunFolders() {
  static const TRunFolders folders;
  return folders;
}

void TRunFolders::Reset(
    std::vector<TRunRoot> Roots, std::function<void(const QByteArray &Path)> Created,
    std::function<void(const QByteArray &Path, int Error, const std::vector<QByteArray> &Lost)>
        NotPlaced) {
  // What the previous run staged gets its name before its trees go (its
  // report needs no lock of ours).
  SetStaging(false);
  const std::lock_guard<std::mutex> lock(FLock);
  FGeneration.store(NewGeneration());
  FTrees.clear();
  FWritten.clear();
  FProtected.clear();
  FReported.clear();
  // Together the trees keep at most half of what the process's limit of
  // open files leaves open: the copies, the listings and the rest of the
  // program need the other half. Under a low limit a folder is entered
  // again more often, which costs time, not files.
  constexpr long kMostOpenPerTree = 128;
  const long free = platform::FreeDescriptors();
  const long trees = std::max<long>(1, static_cast<long>(Roots.size()));
  const int openPerTree = static_cast<int>(
      free < 0 ? kMostOpenPerTree : std::clamp(free / 2 / trees, 1L, kMostOpenPerTree));
  for (TRunRoot &root : Roots) {
    root.Root = WithoutTrailingSlash(root.Root);
    root.Counterpart = WithoutTrailingSlash(root.Counterpart);
    if (root.Root.isEmpty())
      continue;
    auto tree = std::make_unique<TTree>();
    tree->Pins = std::make_unique<platform::PinnedTree>(root.Root, openPerTree);
    tree->Pins->TempNames = root.TempNames;
    for (const auto &[relative, identity] : root.Seen)
      tree->Pins->Expect(relative, identity);
    const int index = static_cast<int>(FTrees.size());
    const QByteArray base = root.Root;
    const QByteArray counterpart = root.Counterpart;
    const bool reports = root.ReportsCreatedFolders;
    const quint64 generation = FGeneration.load();
    tree->Pins->OnCreated = [this, generation, index, base, counterpart, reports,
                             Created](const QByteArray &Relative, int) {
      // Its owner and times come from the other side once the tree's lock
      // is let go (SettleMadeFolders).
      if (!counterpart.isEmpty())
        tMade.push_back({this, generation, index, Relative});
      if (reports && Created)
        Created(Relative.isEmpty() ? base : base + '/' + Relative);
    };
    if (NotPlaced)
      tree->Pins->OnPublishFailed = [base, NotPlaced](const QByteArray &Relative, int Error,
                                                      const std::vector<QByteArray> &Lost) {
        // A root moved away is named as the root.
        const QByteArray folder =
            Relative.isEmpty() || Error == ESTALE ? base : base + '/' + Relative;
        std::vector<QByteArray> lost;
        lost.reserve(Lost.size());
        for (const QByteArray &name : Lost)
          lost.push_back(folder + '/' + name);
        NotPlaced(folder, Error, lost);
      };
    tree->Root = std::move(root);
    FTrees.push_back(std::move(tree));
  }
  for (const auto &outer : FTrees)
    for (int i = 0; i < static_cast<int>(FTrees.size()); ++i) {
      if (IsBelow(FTrees[i]->Root.Root, outer->Root.Root))
        outer->HoldsRoot = true;
      if (!outer->Root.Counterpart.isEmpty() && FTrees[i]->Root.Root == outer->Root.Counterpart)
        outer->Counterpart = i;
    }
}

bool TRunFolders::CounterpartOf(int Tree, const QByteArray &Relative, struct stat &St) const {
  const int other = FTrees[Tree]->Counterpart;
  if (other < 0)
    return false;
  platform::PinnedTree &pins = *FTrees[other]->Pins;
  if (Relative.isEmpty()) {
    const platform::PinResult root = pins.Pin(QByteArray(), false);
    return root.Ok() && ::fstat(root.Folder->Fd(), &St) == 0 && S_ISDIR(St.st_mode);
  }
  const qsizetype slash = Relative.lastIndexOf('/');
  const platform::PinResult folder =
      pins.Pin(slash < 0 ? QByteArray() : Relative.left(slash), false);
  return folder.Ok() &&
         ::fstatat(folder.Folder->Fd(), Relative.constData() + slash + 1, &St,
                   AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISDIR(St.st_mode);
}

void TRunFolders::SettleMadeFolders() const {
  if (tMade.empty())
    return;
  std::vector<TMadeFolder> made;
  made.swap(tMade);
  for (const TMadeFolder &folder : made) {
    if (folder.Owner != this || folder.Generation != FGeneration.load())
      continue;
    struct stat own {};
    const bool hasOwn = CounterpartOf(folder.Tree, folder.Relative, own);
    if (hasOwn) {
      const platform::PinResult ours = FTrees[folder.Tree]->Pins->Pin(folder.Relative, false);
      if (ours.Ok())
        GiveOwnerOf(own, ours.Folder->Fd());
    }
    // A made folder changed its parent: both get their times from the
    // other side at the end (the new one has no counterpart when it is
    // the version folder's).
    if (!folder.Relative.isEmpty()) {
      const QByteArray parent = ParentOf(folder.Relative);
      struct stat above {};
      const bool hasAbove = CounterpartOf(folder.Tree, parent, above);
      const std::lock_guard<std::mutex> guard(FLock);
      for (const bool isOwn : {false, true}) {
        auto &times = FWritten[{folder.Tree, isOwn ? folder.Relative : parent}];
        if (!times)
          times = TimesOf(isOwn ? (hasOwn ? &own : nullptr) : (hasAbove ? &above : nullptr));
      }
    }
  }
}

std::unique_ptr<TRunFolders::TFolderTimes> TRunFolders::TimesOf(const struct stat *Counterpart) {
  auto times = std::make_unique<TFolderTimes>();
  times->Mode = ~0u;
  if (Counterpart) {
    times->Times[0] = Counterpart->st_atim;
    times->Times[1] = Counterpart->st_mtim;
    times->Mode = Counterpart->st_mode & 07777;
  }
  return times;
}

int TRunFolders::TreeOf(const QByteArray &Path) const {
  int best = -1;
  for (int i = 0; i < static_cast<int>(FTrees.size()); ++i) {
    const QByteArray &root = FTrees[i]->Root.Root;
    if ((Path == root || IsBelow(Path, root)) &&
        (best < 0 || root.size() > FTrees[best]->Root.Root.size()))
      best = i;
  }
  return best;
}

bool TRunFolders::RecentFolder(int Tree, QByteArrayView Folder, bool ByRelative,
                               TRunPlace &Place) const {
  const quint64 generation = FGeneration.load();
  for (const TRecentFolder &recent : tRecent) {
    if (recent.Owner != this || recent.Generation != generation || recent.Tree != Tree ||
        (ByRelative ? recent.Relative : recent.Folder) != Folder)
      continue;
    if (recent.Failures != FTrees[recent.Tree]->Pins->Failures())
      return false;
    platform::PinnedFolderRef pinned = recent.Pinned.lock();
    if (!pinned)
      return false;
    Place.Tree = recent.Tree;
    Place.Relative = recent.Relative;
    Place.Pin.Folder = pinned;
    Place.Folder = std::move(pinned);
    return true;
  }
  return false;
}

void TRunFolders::RememberFolder(const QByteArray &Folder, const TRunPlace &Place) const {
  if (!Place.Ok() || Place.Tree < 0)
    return;
  TRecentFolder &recent = tRecent[tRecentNext];
  tRecentNext = (tRecentNext + 1) % kRecentFolders;
  recent.Owner = this;
  recent.Generation = FGeneration.load();
  // The count before the folder was entered would do as well; the one now
  // is never older than the folder.
  recent.Failures = FTrees[Place.Tree]->Pins->Failures();
  recent.Tree = Place.Tree;
  recent.Folder = Folder;
  recent.Relative = Place.Relative;
  recent.Pinned = Place.Folder;
}

TRunPlace TRunFolders::PlaceOf(const QByteArray &Path, bool CreateFolders, bool Stage) const {
  return Place(Path, CreateFolders, false, Stage);
}

void TRunFolders::SetStaging(bool On) {
  std::vector<platform::PinnedTree *> trees;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    for (const auto &tree : FTrees)
      if (tree->Root.MayStage)
        trees.push_back(tree->Pins.get());
  }
  for (platform::PinnedTree *tree : trees)
    tree->SetStaging(On);
}

TRunPlace TRunFolders::PlaceBelow(QByteArrayView Root, QByteArrayView Name, bool CreateFolders,
                                  bool Stage) const {
  while (Root.size() > 1 && Root.endsWith('/'))
    Root.chop(1);
  int tree = -1;
  for (int i = 0; i < static_cast<int>(FTrees.size()) && tree < 0; ++i)
    if (FTrees[i]->Root.Root == Root)
      tree = i;
  while (Name.endsWith('/'))
    Name.chop(1);
  if (tree < 0 || FTrees[tree]->HoldsRoot || Name.isEmpty() || Name.startsWith('/')) {
    QByteArray path(Root.data(), Root.size());
    if (!path.endsWith('/'))
      path += '/';
    path += Name;
    return PlaceOf(path, CreateFolders, Stage);
  }
  TRunPlace place;
  place.Owner = this;
  const QByteArray &root = FTrees[tree]->Root.Root;
  place.Path.reserve(root.size() + Name.size() + 1);
  place.Path += root;
  if (!root.endsWith('/'))
    place.Path += '/';
  place.Path += Name;
  const qsizetype slash = Name.lastIndexOf('/');
  place.Name = Name.sliced(slash + 1).toByteArray();
  const QByteArrayView relative = slash < 0 ? QByteArrayView() : Name.first(slash);
  if (RecentFolder(tree, relative, true, place))
    return place;
  place.Tree = tree;
  place.Relative = relative.toByteArray();
  place.Pin = FTrees[tree]->Pins->Pin(place.Relative, CreateFolders, Stage);
  SettleMadeFolders();
  place.Folder = place.Pin.Folder;
  if (!place.Ok())
    place.FailedPath = place.Pin.FailedAt.isEmpty() ? root : root + '/' + place.Pin.FailedAt;
  RememberFolder(slash < 0 ? root : place.Path.left(place.Path.size() - place.Name.size() - 1),
                 place);
  return place;
}

TRunPlace TRunFolders::FolderAt(const QByteArray &Path, bool Create) const {
  return Folder(Path, Create, false);
}

TRunPlace TRunFolders::RecheckedPlaceOf(const QByteArray &Path) const {
  return Place(Path, false, true);
}

TRunPlace TRunFolders::RecheckedFolderAt(const QByteArray &Path) const {
  return Folder(Path, false, true);
}

TRunPlace TRunFolders::Place(const QByteArray &Path, bool CreateFolders, bool Recheck,
                             bool Stage) const {
  TRunPlace place;
  place.Owner = this;
  place.Path = WithoutTrailingSlash(Path);
  const int slash = place.Path.lastIndexOf('/');
  place.Name = slash < 0 ? place.Path : place.Path.mid(slash + 1);
  const QByteArray folder = slash <= 0 ? QByteArray("/") : place.Path.left(slash);
  const int tree = TreeOf(place.Path);
  if (tree >= 0 && place.Path != FTrees[tree]->Root.Root) {
    if (!Recheck && RecentFolder(tree, folder, false, place))
      return place;
    const QByteArray &root = FTrees[tree]->Root.Root;
    place.Tree = tree;
    place.Relative = folder == root ? QByteArray() : folder.mid(root.size() + 1);
    place.Pin = Recheck ? FTrees[tree]->Pins->Recheck(place.Relative)
                        : FTrees[tree]->Pins->Pin(place.Relative, CreateFolders, Stage);
    SettleMadeFolders();
    place.Folder = place.Pin.Folder;
    if (!place.Ok())
      place.FailedPath = place.Pin.FailedAt.isEmpty() ? root : root + '/' + place.Pin.FailedAt;
    RememberFolder(folder, place);
    return place;
  }
  place.Relative = folder;
  place.Folder = OpenLoose(folder, CreateFolders, place.Pin);
  place.FailedPath = folder;
  return place;
}

TRunPlace TRunFolders::Recheck(const QByteArray &Path, const platform::FileIdentity &Held) const {
  TRunPlace place = RecheckedFolderAt(Path);
  if (place.Ok() && Held.Known() && place.Folder->Identity() != Held) {
    place.Folder.reset();
    place.Pin.Folder.reset();
    place.Pin.Failure = platform::PinFailure::Changed;
    place.FailedPath = place.Path;
  }
  return place;
}

TRunPlace TRunFolders::Folder(const QByteArray &Path, bool Create, bool Recheck) const {
  TRunPlace place;
  place.Owner = this;
  place.Path = WithoutTrailingSlash(Path);
  const int tree = TreeOf(place.Path);
  if (tree >= 0) {
    const QByteArray &root = FTrees[tree]->Root.Root;
    place.Tree = tree;
    place.Relative = place.Path == root ? QByteArray() : place.Path.mid(root.size() + 1);
    place.Pin = Recheck ? FTrees[tree]->Pins->Recheck(place.Relative)
                        : FTrees[tree]->Pins->Pin(place.Relative, Create);
    SettleMadeFolders();
    place.Folder = place.Pin.Folder;
    if (!place.Ok())
      place.FailedPath = place.Pin.FailedAt.isEmpty() ? root : root + '/' + place.Pin.FailedAt;
    return place;
  }
  place.Relative = place.Path;
  place.Folder = OpenLoose(place.Path, Create, place.Pin);
  place.FailedPath = place.Path;
  return place;
}

void TRunFolders::PrepareForWriting(const TRunPlace &Place) {
  if (!Place.Ok())
    return;
  // File after file goes into the same folder: the one this thread prepared
  // last needs no look into the shared table.
  const quint64 generation = FGeneration.load();
  if (tPrepared.Owner == this && tPrepared.Generation == generation &&
      tPrepared.Pinned.lock() == Place.Folder)
    return;
  const QByteArray &folder = Place.Relative;
  const auto remember = [&] {
    tPrepared.Owner = this;
    tPrepared.Generation = generation;
    tPrepared.Pinned = Place.Folder;
  };
  TFolderTimes *claimed = nullptr;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    auto &times = FWritten[{Place.Tree, folder}];
    if (times) {
      remember();
      return;
    }
    times = TimesOf(nullptr);
    claimed = times.get();
  }
  // The counterpart is read through its own tree, without this lock.
  struct stat st {};
  if (Place.Tree >= 0 && CounterpartOf(Place.Tree, folder, st)) {
    const std::unique_ptr<TFolderTimes> found = TimesOf(&st);
    const std::lock_guard<std::mutex> lock(FLock);
    *claimed = *found;
  }
  remember();
}

void TRunFolders::RestoreFolderTimes() {
  std::vector<std::pair<int, QByteArray>> folders;
  std::vector<TFolderTimes> times;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    for (const auto &[key, value] : FWritten)
      if (key.first >= 0 && value && value->Mode != ~0u) {
        folders.push_back(key);
        times.push_back(*value);
      }
  }
  std::vector<size_t> order(folders.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Deepest first; setting a folder's times changes nothing of its parent.
  std::sort(order.begin(), order.end(), [&](size_t A, size_t B) {
    return folders[A].second.size() > folders[B].second.size();
  });
  for (const size_t i : order) {
    const platform::PinResult pin = FTrees[folders[i].first]->Pins->Pin(folders[i].second, false);
    if (!pin.Ok())
      continue;
    struct stat st {};
    if (::fstat(pin.Folder->Fd(), &st) != 0)
      continue;
    if ((st.st_mode & 07777) != times[i].Mode)
      ::fchmod(pin.Folder->Fd(), times[i].Mode);
    ::futimens(pin.Folder->Fd(), times[i].Times);
  }
}

bool TRunFolders::FirstReport(const QByteArray &FailedPath) const {
  const std::lock_guard<std::mutex> lock(FLock);
  return FReported.insert(FailedPath).second;
}

void TRunFolders::Protect(std::set<std::pair<quint64, quint64>> Identities) {
  const std::lock_guard<std::mutex> lock(FLock);
  FProtected = std::move(Identities);
}

bool TRunFolders::IsProtected(const platform::FileIdentity &Identity) const {
  const std::lock_guard<std::mutex> lock(FLock);
  return FProtected.count({Identity.Device, Identity.Inode}) != 0;
}
