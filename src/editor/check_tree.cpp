// The check-state rules over lazily loaded folders (see check_tree.h).
#include "editor/check_tree.h"

#include "platform/dir_walker.h"
#include "platform/raw_names.h"
#include "shared/paths_utils.h"

#include <algorithm>

// A node owns its children, while Parent and the pointers in FIndex are plain observers. Each node
// has its own allocation, so those pointers stay valid when a Children vector grows. Loaded with
// no Children means a folder that was read and gave nothing.
struct TCheckTree::TNode {
  QString Path;
  bool Folder = false;
  bool Loaded = false;
  TCheckState State = TCheckState::Unchecked;
  TNode *Parent = nullptr;
  std::vector<std::unique_ptr<TNode>> Children;
};

// The root "/" already ends with a slash: "/" and "etc" give "/etc", while "/home" and "etc" give
// "/home/etc".
QString JoinCheckPath(const QString &Folder, const QString &Name) {
  if (Folder.endsWith('/'))
    return Folder + Name;
  return Folder + '/' + Name;
}

// "/home/a" gives "/home"; "/home" has its only slash at 0 and gives "/". The parent of "/" is "/"
// again, so a loop climbing with this function has to test for it.
QString ParentCheckPath(const QString &Path) {
  const qsizetype slash = Path.lastIndexOf('/');
  if (slash <= 0)
    return QStringLiteral("/");
  return Path.left(slash);
}

namespace {

class TChildCollector : public platform::DirVisitor {
public:
  std::vector<TCheckTreeChild> Result;
  platform::WalkAction OnEntry(const QByteArray &, const platform::DirEntry &Entry) override {
    Result.push_back({RawNameToString(QByteArrayView(Entry.Name, Entry.NameLength)),
                      Entry.Kind == platform::EntryKind::Directory});
    return platform::WalkAction::Continue;
  }
};

// Sorts one stream of entries into a child list per folder. A folder's own entry must arrive
// before its contents, because FPaths.at throws for a folder not yet seen. The last-folder members
// are shared between calls without a lock, so calls must not overlap.
class TSubtreeCollector : public platform::DirVisitor {
public:
  explicit TSubtreeCollector(const QString &Root) {
    // The start folder has no entry of its own in the walk, so it is added here and is present
    // even when empty. Its relative raw path is the empty string.
    Result.emplace(Root, std::vector<TCheckTreeChild>());
    FPaths.emplace(QByteArray(), Root);
  }
  TCheckTreeSubtree Result;

  platform::WalkAction OnEntry(const QByteArray &Folder, const platform::DirEntry &Entry) override {
    // Runs of entries from one folder skip both lookups. The null test matters for the first call:
    // FLastFolder is then empty, just like the start folder's relative path.
    if (Folder != FLastFolder || !FLastChildren) {
      FLastFolder = Folder;
      FLastPath = FPaths.at(Folder);
      FLastChildren = &Result[FLastPath];
    }
    const bool folder = Entry.Kind == platform::EntryKind::Directory;
    TCheckTreeChild child{RawNameToString(QByteArrayView(Entry.Name, Entry.NameLength)), folder};
    if (folder) {
      const QString path = JoinCheckPath(FLastPath, child.Name);
      FPaths.emplace(Folder.isEmpty() ? Entry.NameBytes() : Folder + '/' + Entry.NameBytes(), path);
      // Added even if nothing follows, so LoadNode finds an empty list for an empty folder and
      // need not ask the provider again.
      Result.emplace(path, std::vector<TCheckTreeChild>());
    }
    FLastChildren->push_back(std::move(child));
    return platform::WalkAction::Continue;
  }

private:
  std::unordered_map<QByteArray, QString> FPaths; // relative raw folder -> tree path
  QByteArray FLastFolder;
  QString FLastPath;
  std::vector<TCheckTreeChild> *FLastChildren = nullptr;
};

} // namespace

// Fallback for providers without a faster walk: one Children call per folder, using an explicit
// stack instead of recursion. The result has a key for each folder reached, empty ones included.
TCheckTreeSubtree ICheckTreeChildren::Subtree(const QString &Folder) {
  TCheckTreeSubtree result;
  std::vector<QString> pending{Folder};
  while (!pending.empty()) {
    const QString folder = pending.back();
    pending.pop_back();
    std::vector<TCheckTreeChild> children = Children(folder);
    for (const TCheckTreeChild &child : children)
      if (child.Folder)
        pending.push_back(JoinCheckPath(folder, child.Name));
    result.emplace(folder, std::move(children));
  }
  return result;
}

std::vector<TCheckTreeChild> TFileSystemChildren::Children(const QString &Folder) {
  TChildCollector collector;
  platform::WalkOptions options;
  options.Recursive = false;
  options.ReadDetails = false;
  platform::WalkDirectory(StringToRawName(Folder), collector, options);
  return std::move(collector.Result);
}

TCheckTreeSubtree TFileSystemChildren::Subtree(const QString &Folder) {
  TSubtreeCollector collector(Folder);
  platform::WalkOptions options;
  options.ReadDetails = false;
  platform::WalkDirectoryParallel(StringToRawName(Folder), collector, options);
  return std::move(collector.Result);
}

TCheckTree::TCheckTree(ICheckTreeChildren &Provider)
    : FProvider(Provider), FInvisibleRoot(std::make_unique<TNode>()) {}

TCheckTree::~TCheckTree() = default;

void TCheckTree::SetRoot(const QString &Root, bool LoadChildren) {
  FRoot = WithoutTrailingSlash(Root);
  // The index holds plain pointers into the old tree, so it is emptied before that tree is
  // destroyed below.
  FIndex.clear();
  FNoSubfolders.clear();
  FInvisibleRoot = std::make_unique<TNode>();
  FInvisibleRoot->Loaded = true;
  auto top = std::make_unique<TNode>();
  top->Path = FRoot;
  top->Folder = true;
  top->Parent = FInvisibleRoot.get();
  FIndex.emplace(FRoot, top.get());
  // Taken before top is moved into the parent, which leaves top null.
  TNode *node = top.get();
  FInvisibleRoot->Children.push_back(std::move(top));
  if (LoadChildren)
    LoadNode(node);
}

// The slash added to both sides makes the comparison end at a name boundary: with root "/home/a",
// "/home/a" and "/home/a/x" match but "/home/ab" does not. With no root set, nothing is tickable.
bool TCheckTree::IsTickable(const QString &Path) const {
  if (FRoot.isEmpty())
    return false;
  const QString root = FRoot == QStringLiteral("/") ? FRoot : FRoot + '/';
  return (Path + '/').startsWith(root, Qt::CaseSensitive);
}

TCheckTree::TNode *TCheckTree::Find(const QString &Path) const {
  const auto it = FIndex.find(Path);
  return it == FIndex.end() ? nullptr : it->second;
}

void TCheckTree::LoadNode(TNode *Node, TCheckTreeSubtree *Prefetched) {
  if (Node->Loaded || !Node->Folder)
    return;
  Node->Loaded = true;
  std::vector<TCheckTreeChild> children;
  const auto prefetched = Prefetched ? Prefetched->find(Node->Path) : TCheckTreeSubtree::iterator();
  if (Prefetched && prefetched != Prefetched->end()) {
    children = std::move(prefetched->second);
    // Erased once used, so the emptied list cannot later pass for an empty folder.
    Prefetched->erase(prefetched);
  } else {
    children = FProvider.Children(Node->Path);
  }
  Node->Children.reserve(children.size());
  // A child loaded later inherits its parent's plain state.
  const TCheckState inherited =
      Node->State == TCheckState::Mixed ? TCheckState::Unchecked : Node->State;
  for (TCheckTreeChild &child : children) {
    auto node = std::make_unique<TNode>();
    node->Path = JoinCheckPath(Node->Path, child.Name);
    node->Folder = child.Folder;
    node->State = inherited;
    node->Parent = Node;
    FIndex.emplace(node->Path, node.get());
    Node->Children.push_back(std::move(node));
  }
}

// Finds a node, loading the folders on the way to it. The recursion climbs to the nearest known
// ancestor, then each return loads one level: for "/r/a/b" with only "/r" read, "/r/a" is found,
// loaded, and "b" looked up in it. Null means outside the root or not there.
TCheckTree::TNode *TCheckTree::Ensure(const QString &Path) {
  if (TNode *node = Find(Path))
    return node;
  if (!IsTickable(Path) || Path == FRoot)
    return nullptr;
  TNode *parent = Ensure(ParentCheckPath(Path));
  // A loaded parent without the item: it does not exist.
  if (!parent || !parent->Folder || parent->Loaded)
    return nullptr;
  LoadNode(parent);
  return Find(Path);
}

bool TCheckTree::Load(const QString &Folder) {
  TNode *node = Ensure(Folder);
  if (!node || !node->Folder)
    return false;
  LoadNode(node);
  return true;
}

bool TCheckTree::IsLoaded(const QString &Folder) const {
  const TNode *node = Find(Folder);
  return node && node->Loaded;
}

bool TCheckTree::HasNoSubfolders(const QString &Folder) {
  if (const TNode *node = Find(Folder); node && node->Loaded)
    return std::none_of(node->Children.begin(), node->Children.end(),
                        [](const auto &child) { return child->Folder; });
  // Asked for every folder a view shows: answered without loading (a folder
  // never opened keeps its own check when ticked), once per folder.
  const auto cached = FNoSubfolders.find(Folder);
  // An answer stays until SetRoot clears it, or until the folder is loaded and its nodes answer
  // instead.
  if (cached != FNoSubfolders.end())
    return cached->second;
  const std::vector<TCheckTreeChild> children = FProvider.Children(Folder);
  const bool none = std::none_of(children.begin(), children.end(),
                                 [](const TCheckTreeChild &child) { return child.Folder; });
  FNoSubfolders.emplace(Folder, none);
  return none;
}

// For a path without a node, gives the state LoadNode would let it inherit, without reading
// anything: the nearest known ancestor decides, and Mixed counts as Unchecked.
TCheckState TCheckTree::State(const QString &Path) const {
  if (const TNode *node = Find(Path))
    return node->State;
  if (!IsTickable(Path))
    return TCheckState::Unchecked;
  QString path = Path;
  while (path != FRoot && path != QStringLiteral("/")) {
    path = ParentCheckPath(path);
    if (const TNode *node = Find(path))
      return node->State == TCheckState::Mixed ? TCheckState::Unchecked : node->State;
  }
  return TCheckState::Unchecked;
}

// Checked and Unchecked children together give Mixed, and one Mixed child settles it at once. No
// children would give Checked, but Upward only passes ancestors, which have at least one.
TCheckState TCheckTree::FromChildren(const TNode *Node) {
  bool anyUnchecked = false;
  bool anyOther = false;
  for (const auto &child : Node->Children) {
    if (child->State == TCheckState::Mixed)
      return TCheckState::Mixed;
    if (child->State == TCheckState::Unchecked)
      anyUnchecked = true;
    else
      anyOther = true;
  }
  if (!anyUnchecked)
    return TCheckState::Checked;
  return anyOther ? TCheckState::Mixed : TCheckState::Unchecked;
}

// Recomputes the ancestors from the bottom up. Once one is Mixed all those above it must be too,
// so their children are not scanned.
void TCheckTree::Upward(TNode *Node) {
  bool mixed = Node->State == TCheckState::Mixed;
  for (TNode *ancestor = Node->Parent; ancestor && ancestor != FInvisibleRoot.get();
       ancestor = ancestor->Parent) {
    ancestor->State = mixed ? TCheckState::Mixed : FromChildren(ancestor);
    mixed = mixed || ancestor->State == TCheckState::Mixed;
  }
}

// Copies a plain state to all loaded descendants, and with WithLoading to those still unread.
// Mixed is no state to hand down, so it changes nothing.
void TCheckTree::Downward(TNode *Node, bool WithLoading) {
  if (Node->State == TCheckState::Mixed)
    return;
  std::vector<TNode *> pending{Node};
  // Below a folder never loaded nothing is loaded either: its whole subtree
  // is read in one walk, sibling folders at once.
  TCheckTreeSubtree prefetched;
  while (!pending.empty()) {
    TNode *node = pending.back();
    pending.pop_back();
    if (WithLoading && node->Folder && !node->Loaded) {
      // One Subtree call also brings the lists of the folders below, so deeper folders usually
      // find theirs here already.
      if (!prefetched.count(node->Path))
        prefetched.merge(FProvider.Subtree(node->Path));
      LoadNode(node, &prefetched);
    }
    for (const auto &child : node->Children) {
      // Set before the child is loaded, so that LoadNode passes the same state on to its children.
      child->State = Node->State;
      if (!child->Children.empty() || (WithLoading && child->Folder))
        pending.push_back(child.get());
    }
  }
}

// The state is set first because Upward reads it through the parent. With "a" and "b" unticked
// under "/r", ticking "a" makes "/r" Mixed and ticking "b" as well makes it Checked. Unread
// folders are left unread and inherit later.
bool TCheckTree::SetState(const QString &Path, TCheckState State) {
  if (!IsTickable(Path))
    return false;
  TNode *node = Ensure(Path);
  if (!node)
    return false;
  node->State = State;
  Upward(node);
  Downward(node, false);
  return true;
}

// Changes the tree as well as listing it: AllChecked makes the filling read unread folders. A
// checked root that was never read yields just its own path either way.
QStringList TCheckTree::CheckedFileNames(bool AllChecked) {
  // Post-order: a checked item under a checked parent fills the parent's
  // whole subtree. The invisible root is never a parent here, so a checked
  // top-level item keeps its check.
  std::vector<std::pair<TNode *, bool>> stack;
  for (const auto &top : FInvisibleRoot->Children)
    stack.push_back({top.get(), false});
  // The order is fixed before any filling, since Downward may add nodes while loading; it removes
  // none, so these pointers hold.
  std::vector<TNode *> order;
  while (!stack.empty()) {
    auto [node, visited] = stack.back();
    stack.pop_back();
    if (visited) {
      order.push_back(node);
      continue;
    }
    stack.push_back({node, true});
    for (const auto &child : node->Children)
      stack.push_back({child.get(), false});
  }
  for (TNode *node : order)
    if (node->State == TCheckState::Checked && node->Parent != FInvisibleRoot.get())
      Downward(node->Parent, AllChecked);
  QStringList result;
  for (const auto &[path, state] : Stored())
    if (state == TCheckState::Checked)
      result.append(path);
  return result;
}

// Unchecked is left out because it is what a missing path means: below a stored Mixed folder,
// children not listed come back Unchecked.
std::map<QString, TCheckState> TCheckTree::Stored() const {
  std::map<QString, TCheckState> result;
  for (const auto &[path, node] : FIndex)
    if (node->State != TCheckState::Unchecked)
      result.emplace(path, node->State);
  return result;
}

// States are set directly, without Upward or Downward, as Stored already includes the Mixed
// ancestors. Paths that cannot be found are skipped.
void TCheckTree::Restore(const std::map<QString, TCheckState> &Items) {
  // A path sorts after every one of its ancestors, so parents are set first
  // and children loaded later inherit the right state.
  for (const auto &[path, state] : Items)
    if (TNode *node = Ensure(path))
      node->State = state;
}
