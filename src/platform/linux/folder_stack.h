// The path from a walk's root down to the folder being read, held as open
// folder descriptors with a fixed upper bound: past it, the shallowest open
// folder reads the rest of its names into memory and closes its descriptor;
// it is opened again through ".." of its child (and checked to be the same
// folder) when the walk comes back to it. So any depth the kernel allows is
// walked under any limit of open files, and no path is ever resolved from the
// root (deep paths exceed the path length limit). The walker and the tree
// removal stand on it.
#pragma once

#include <QByteArray>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform::detail {

// How many folders of one walk stay open at most.
constexpr int kMaxOpenFolders = 24;

// The entry described by Child (from statx relative to its folder) is the
// root of a mount: another filesystem, or a bind mount of the same one.
// ParentDevice is the device of the folder holding it (used where the kernel
// does not tell mount roots apart).
bool IsMountRoot(const struct statx &Child, dev_t ParentDevice);

class FolderStack {
public:
  explicit FolderStack(int MaxOpen = kMaxOpenFolders);
  ~FolderStack();
  FolderStack(const FolderStack &) = delete;
  FolderStack &operator=(const FolderStack &) = delete;

  // Starts at the open root folder (the descriptor is taken over). False
  // with errno set when it cannot be read.
  bool Start(int Fd);
  bool Empty() const { return levels_.empty(); }
  int Depth() const { return static_cast<int>(levels_.size()); }
  // The descriptor of the current (deepest) folder.
  int Fd() const { return levels_.back().fd; }
  // The device of the current folder.
  dev_t Device() const { return levels_.back().device; }
  // The current folder relative to the root ("" for the root), raw bytes
  // joined with "/".
  const QByteArray &Path() const { return path_; }
  // The current folder's name in its parent ("" for the root).
  QByteArray Name() const { return QByteArray::fromStdString(levels_.back().name); }

  // The next name of the current folder ("." and ".." left out), valid until
  // the next call. False at the folder's end; ReadError is then the error
  // that ended the reading early (0 when none).
  bool Next(const char *&Name, unsigned char &Type, int &ReadError);
  // Makes the child folder Name of the current folder, open as Fd (taken
  // over), the current folder. False (and Fd closed) when that folder is
  // already on the path from the root: a folder mounted into itself would
  // otherwise be walked without end.
  bool Enter(const char *Name, int Fd);
  // Returns to the parent of the current folder. False when the parent had
  // to be opened again and is gone or is another folder now (Error says
  // why); the stack is empty then.
  bool Leave(int &Error);
  // Where no descriptor is left: the shallowest folder above the current
  // one that is still open gives up its descriptor (as past the bound).
  // False when none is open but the current folder.
  bool GiveUpDescriptor();

private:
  struct Level {
    int fd = -1;
    DIR *dir = nullptr; // reading straight from the folder while open
    bool buffered = false;
    std::vector<std::pair<std::string, unsigned char>> rest; // names still to come
    size_t next = 0;
    int readError = 0;
    dev_t device = 0;
    ino_t inode = 0;
    int pathLength = 0;
    std::string name;
  };

  void Push(const char *name, int fd);
  void Open(Level &level, int fd);
  void Close(Level &level);
  bool Evict();

  std::vector<Level> levels_;
  std::set<std::pair<dev_t, ino_t>> onPath_;
  QByteArray path_;
  int maxOpen_;
  int open_ = 0;
};

} // namespace platform::detail
