// The folders one run writes and deletes in, held open by descriptor for
// the whole run (see platform/pinned_folders.h): the destination, the
// source (a move trashes its files, a synchronise copies back into it) and
// the version folder. A planned path becomes a place: the folder holding it,
// entered from its root one name at a time without following links, and
// the bare name in it. Every write, rename, link and delete of the run goes
// through a place, so a folder renamed and replaced by a link while the run
// works can never lead the run into another folder; a folder that is no
// longer the one the listing saw is reported once and left alone.
#pragma once

#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>
#include <vector>

// The identities of the folders a listing saw, by path relative to its root
// ("" for the root itself).
using TFolderIdentities = std::unordered_map<QByteArray, platform::FileIdentity>;

// One root the run works below.
struct TRunRoot {
  QByteArray Root; // absolute, raw, without trailing "/"
  // The root on the other side whose folders give the times and modes of
  // this side's folders (empty for the version folder).
  QByteArray Counterpart;
  // The folders the run makes here are its own "Directory created" lines.
  bool ReportsCreatedFolders = false;
  // What the listing of this root saw (may be empty).
  TFolderIdentities Seen;
  // A folder made here for a file copy may be staged (see SetStaging).
  bool MayStage = false;
  // Where the temporary names of staged folders are noted (may be none).
  platform::TempNameLedger *TempNames = nullptr;
};

class TRunFolders;

// Where one path lies for the run.
struct TRunPlace {
  platform::PinnedFolderRef Folder;   // empty when the folder could not be entered
  QByteArray Name;                    // the bare name in Folder ("" for the folder itself)
  QByteArray Path;                    // the whole path (for log lines and the trash)
  platform::PinResult Pin;            // why the folder could not be entered
  int Tree = -1;                      // the root it lies below, -1 for none
  QByteArray Relative;                // the folder, relative to that root
  QByteArray FailedPath;              // the folder that could not be entered
  const TRunFolders *Owner = nullptr; // the run's folders that gave the place

  bool Ok() const { return Folder != nullptr; }
  int Dir() const { return Folder ? Folder->Fd() : -1; }
};

class TRunFolders {
public:
  TRunFolders();
  // Forgets the previous run and takes the roots of this one. Created is
  // told of every folder the run makes below a root that reports them.
  // NotPlaced is told of a staged folder that could not get its name (its
  // path, errno, and the paths of the files copied into it that are in no
  // folder of that name now: they are gone again).
  void
  Reset(std::vector<TRunRoot> Roots, std::function<void(const QByteArray &Path)> Created = nullptr,
        std::function<void(const QByteArray &Path, int Error, const std::vector<QByteArray> &Lost)>
            NotPlaced = nullptr);
  // Forgets everything (no run).
  void Clear() { Reset({}); }

  // The folder holding Path and the name in it; CreateFolders makes the
  // missing folders on the way. A path below no root is entered by its own
  // path (links followed), as outside a run.
  // With Stage, a folder made last on the way may be staged (SetStaging).
  TRunPlace PlaceOf(const QByteArray &Path, bool CreateFolders, bool Stage = false) const;
  // PlaceOf Root + "/" + Name, where Root is a root of the run and Name a
  // path below it, as a plan keeps them: the root's tree and the folder
  // relative to it are known without making and taking apart the whole path.
  TRunPlace PlaceBelow(QByteArrayView Root, QByteArrayView Name, bool CreateFolders,
                       bool Stage = false) const;

  // While on, a folder that the calling thread makes below a root that
  // MayStage, for a place asked with Stage, is made staged
  // (platform::PinnedTree::SetStaging): hidden under a temporary name until
  // the thread asks for another folder of the tree or staging ends, so the
  // files copied into it can take their final names at once
  // (platform::PinnedFolder::BeginStagedWrite). For one thread that copies
  // file after file; off gives what is staged its name.
  void SetStaging(bool On);
  // The folder Path itself (Name empty).
  TRunPlace FolderAt(const QByteArray &Path, bool Create) const;
  // The same places looked up afresh from the root's path: a folder the run
  // holds whose path now leads elsewhere (swapped for a link or another
  // folder, the root included) fails as changed. For the moment before the
  // run reads a file it gathered earlier or keeps a result in a folder.
  TRunPlace RecheckedPlaceOf(const QByteArray &Path) const;
  TRunPlace RecheckedFolderAt(const QByteArray &Path) const;
  // RecheckedFolderAt that also fails as changed when the folder is not
  // Held (when known), the one the run entered long before.
  TRunPlace Recheck(const QByteArray &Path, const platform::FileIdentity &Held) const;

  // The first write into the place's folder in this run: the times and
  // mode of its counterpart are remembered for RestoreFolderTimes.
  void PrepareForWriting(const TRunPlace &Place);
  // Gives every folder the run wrote into the times and mode its
  // counterpart had before the run (through the folders held open).
  void RestoreFolderTimes();

  // True the first time a folder that could not be entered is reported in
  // this run: each such folder gets one line, however many entries lie in
  // it.
  bool FirstReport(const QByteArray &FailedPath) const;

  // Folders that must never be emptied or deleted by the run (the source
  // root and the folders that hold it), by identity.
  void Protect(std::set<std::pair<quint64, quint64>> Identities);
  bool IsProtected(const platform::FileIdentity &Identity) const;

private:
  struct TTree {
    TRunRoot Root;
    std::unique_ptr<platform::PinnedTree> Pins;
    // Another root lies below this one (a version folder inside the
    // destination): a path below it may belong to that tree.
    bool HoldsRoot = false;
    // The tree of Root.Counterpart, -1 for none.
    int Counterpart = -1;
  };
  struct TFolderTimes {
    struct timespec Times[2];
    unsigned Mode = 0;
  };
  int TreeOf(const QByteArray &Path) const;
  TRunPlace Place(const QByteArray &Path, bool CreateFolders, bool Recheck,
                  bool Stage = false) const;
  TRunPlace Folder(const QByteArray &Path, bool Create, bool Recheck) const;
  // The folder Folder (absolute, without trailing "/") of tree Tree from
  // the ones this thread used last, when the tree still holds it and
  // nothing failed there since; false otherwise.
  // ByRelative: Folder is given relative to the tree's root.
  bool RecentFolder(int Tree, QByteArrayView Folder, bool ByRelative, TRunPlace &Place) const;
  void RememberFolder(const QByteArray &Folder, const TRunPlace &Place) const;
  // The counterpart of folder Relative of tree Tree as it is now, read
  // through the counterpart's tree (entered without following a link, each
  // folder the one its listing saw) and never by its path; false when it
  // has none or it is no folder.
  bool CounterpartOf(int Tree, const QByteArray &Relative, struct stat &St) const;
  // Gives the folders the trees made on this thread (since the last call)
  // their counterparts' owners, and notes their times; after every entry
  // into a tree that may make folders, with no tree's lock held.
  void SettleMadeFolders() const;
  // Times to give a folder: its counterpart's, none without one.
  static std::unique_ptr<TFolderTimes> TimesOf(const struct stat *Counterpart);

  std::vector<std::unique_ptr<TTree>> FTrees;
  // New with every Reset, unique across all runs' folders: what a thread
  // remembers of an earlier run is never used, even when a later run's
  // folders happen to take the same address.
  std::atomic<quint64> FGeneration;
  mutable std::mutex FLock;
  // Per tree: the folders prepared for writing, with their counterpart's
  // times (none when the counterpart was missing).
  mutable std::map<std::pair<int, QByteArray>, std::unique_ptr<TFolderTimes>> FWritten;
  std::set<std::pair<quint64, quint64>> FProtected;
  mutable std::set<QByteArray> FReported;
};

// Folders for work outside a run: no roots, so every path is entered by its
// own path (links followed), as outside a run.
const TRunFolders &NoRunFolders();

// The log text of a raw path.
QString PathText(const QByteArray &Path);
