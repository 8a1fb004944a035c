// One run's versions, worked by its copy thread: the set rotates at the
// start (after what other runs left in the base is settled), a version of
// each file the plan replaces or deletes is kept before the work (none for
// a file rewritten with its own bytes; the old file itself where it can
// be), and at the end the version folder is pruned and the rotation taken
// back or its oldest given up.
#pragma once

#include "engine/version_rotation.h"

#include <QByteArray>
#include <QString>

#include <mutex>
#include <set>
#include <utility>
#include <vector>

class TFileEntry_CopyProcess;
class TProfileData;
class TRunSession;

// The version folder of one run, worked by its copy thread: the rotation at
// the start, the versions kept before the work, the settling at the end.
class TRunVersions {
public:
  explicit TRunVersions(TRunSession &Session);
  TRunVersions(const TRunVersions &) = delete;
  TRunVersions &operator=(const TRunVersions &) = delete;

  ~TRunVersions();

  // The set rotates for this run when the profile keeps versions. What
  // another run left in the base is settled first: a hidden oldest whose
  // note says which run retired it, when that run has ended and the roots
  // it copied between can be reached (one line each). A full set is not
  // rotated over a rotation not settled (the profile's own, whose record is
  // still there, or one of another run under way or that could not be
  // settled): the run then has no version folder, as after a rotation that
  // failed.
  void Rotate();
  // Keeps a version of what each entry of the session's plan will replace
  // or delete (Count entries); an entry whose version cannot be kept is
  // left out of the work. A file the listing saw with its source's size is
  // left to its copy (ComparedAtCopy): the copy compares the two and keeps
  // one with the same bytes in place, with no version, and the version of
  // any other in the moment before it replaces it (KeepVersionNow). A
  // version is the old file itself where it has no other name and the
  // version folder lies on its file system, a copy otherwise. False when a
  // stop ended it.
  bool Keep(int Count);
  // The end of the run: the run's version folder loses every copy that
  // equals the entry in place (PruneVersionFolder: a replacement or delete
  // that did not happen), with one line that counts them, and goes when
  // that empties it; the rotation, when one was made, is taken back then,
  // and otherwise gives up its oldest.
  void Settle();

  // The version folder of this run (empty without versions).
  const QString &Folder() const { return FFolder; }

private:
  bool KeepVersions();
  // The version folder of a run that took it without a rotation is made
  // and recorded before anything is kept in it (TRecordedVersionFolder).
  void RecordFolder();
  // Keeps the version of the file Path (of Entry) at VersionPath, with its
  // line and counters; false, with nothing kept and no line, otherwise.
  bool KeepFileVersion(const TFileEntry_CopyProcess &Entry, const QString &Path,
                       const QString &VersionPath);
  void DebugLine(const QString &Suffix) const;

  TRunSession &FSession;
  TProfileData &FProfile;
  QString FFolder;
  // The versions were asked for and the rotation failed: this run has no
  // version folder, so nothing that needs a version is replaced or deleted.
  bool FRotationFailed = false;
  TRetiredRizeroFolder FRetired;
  // Hidden oldest versions of other runs in the base that this run could
  // not settle, by name, with the text that says why.
  std::vector<std::pair<QByteArray, QString>> FUnsettled;
  // The files this run kept as versions by a second name (device, inode):
  // one that is no longer in place was replaced, and the pruning at the end
  // knows it for a version without reading it.
  std::mutex FKeptItselfLock;
  std::set<std::pair<quint64, quint64>> FKeptItself;
  std::mutex FRecordLock;
  bool FFolderRecordTried = false;
  bool FFolderRecorded = false;
};
