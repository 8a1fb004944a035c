// The tri-state check marks of a folder tree and the list of one folder's
// contents, kept in one model keyed by absolute path. The include/exclude
// editor shows it through two views; the rules live here so they can be
// tested as tables without a display and so the views never disagree.
//
// Folders are loaded lazily, one level at a time, through a children
// provider: a folder of 100,000 entries costs nothing until it is shown or
// its names are asked for. A folder loaded later takes its parent's plain
// state, so an unloaded subtree of a checked folder counts as checked.
//
// The tree has an invisible root holding the top-level items (the folder the
// editor shows). The invisible root never has a state of its own and the
// rules never read it: a checked top-level item keeps its check.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

enum class TCheckState { Unchecked, Checked, Mixed };

struct TCheckTreeChild {
  QString Name;
  bool Folder = false;
};

// Lists one folder's entries. Names are the engine's lossless form of the
// kernel's bytes (platform/raw_names.h), so nothing is dropped for its name.
using TCheckTreeSubtree = std::unordered_map<QString, std::vector<TCheckTreeChild>>;

class ICheckTreeChildren {
public:
  virtual ~ICheckTreeChildren() = default;
  virtual std::vector<TCheckTreeChild> Children(const QString &Folder) = 0;
  // Folder and every folder below it, each with its children, as Children
  // answers them. A folder that is listed but not entered (one met again
  // below itself) has no children. By default one Children call a folder.
  virtual TCheckTreeSubtree Subtree(const QString &Folder);
};

// The real filesystem: raw directory entries, symlinks to folders count as
// files (never followed), as the engine lists them. A subtree is read in one
// walk with sibling folders read at once.
class TFileSystemChildren : public ICheckTreeChildren {
public:
  std::vector<TCheckTreeChild> Children(const QString &Folder) override;
  TCheckTreeSubtree Subtree(const QString &Folder) override;
};

class TCheckTree {
public:
  explicit TCheckTree(ICheckTreeChildren &Provider);
  ~TCheckTree();
  TCheckTree(const TCheckTree &) = delete;
  TCheckTree &operator=(const TCheckTree &) = delete;

  // Starts anew with one top-level item, the folder Root ("/" separators,
  // no trailing separator except for "/" itself). Its children are loaded
  // now, or with LoadChildren false when first needed (a folder of 100,000
  // entries then costs nothing before its first rows show).
  void SetRoot(const QString &Root, bool LoadChildren = true);
  const QString &Root() const { return FRoot; }

  // An item may be ticked only when its path plus "/" begins with the root
  // plus "/", compared with case respected.
  bool IsTickable(const QString &Path) const;

  // The state of any path under the root: a loaded item's own state, else
  // the nearest loaded ancestor's when that is plain, else unchecked.
  TCheckState State(const QString &Path) const;

  // A tick on the tree or the list: the item takes State, every ancestor
  // is computed again (upward rule) and the loaded subtree takes a plain
  // state (downward rule, nothing loaded). False when the item is not
  // tickable or does not exist.
  bool SetState(const QString &Path, TCheckState State);

  // Loads a folder's children when they never were (a child takes the
  // folder's plain state). False when Path is no known folder.
  bool Load(const QString &Folder);
  bool IsLoaded(const QString &Folder) const;
  // True when the folder has no subfolders (the tree shows no expander);
  // the folder is not loaded for the answer.
  bool HasNoSubfolders(const QString &Folder);

  // Every checked path. With AllChecked each checked item under a checked
  // parent has the parent's whole subtree loaded first, so a ticked folder
  // under a ticked folder yields every file below it.
  QStringList CheckedFileNames(bool AllChecked);

  // The items whose state is not plain unchecked, in path order (what a
  // snapshot keeps), and their restoration: each path is loaded and set as
  // recorded, without the rules (the record was consistent when taken).
  std::map<QString, TCheckState> Stored() const;
  void Restore(const std::map<QString, TCheckState> &Items);

private:
  struct TNode;
  TNode *Find(const QString &Path) const;
  // Finds Path, loading the folders between its nearest loaded ancestor and
  // it; null when it does not exist.
  TNode *Ensure(const QString &Path);
  // Loads from Prefetched where it holds the folder.
  void LoadNode(TNode *Node, TCheckTreeSubtree *Prefetched = nullptr);
  void Upward(TNode *Node);
  void Downward(TNode *Node, bool WithLoading);
  void Forget(TNode *Node);
  static TCheckState FromChildren(const TNode *Node);

  ICheckTreeChildren &FProvider;
  QString FRoot;
  std::unique_ptr<TNode> FInvisibleRoot;
  std::unordered_map<QString, TNode *> FIndex;
  std::unordered_map<QString, bool> FNoSubfolders;
};

// Joins a folder and a name with one "/".
QString JoinCheckPath(const QString &Folder, const QString &Name);
// The parent folder of an absolute path ("/" for a top-level name).
QString ParentCheckPath(const QString &Path);
