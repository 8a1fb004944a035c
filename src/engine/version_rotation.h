// The version folders of a profile: numbered folders "1. Rizero" (the
// oldest) to "N. Rizero" below a base folder, each holding the versions one
// run kept of what it replaced or deleted, under their absolute paths.
//
// A run takes the first missing number; a full set rotates: the oldest is
// renamed to a hidden name in the base, the others move one down, and the
// run writes into a new "N. Rizero". A version folder keeps only versions:
// a file the run rewrites with the same bytes gets none (it is compared
// with its source first), a version on the same file system is the old
// file itself (a second name for it), and at the end of the run every copy
// that equals the entry still in place goes (a replacement that failed),
// and a folder left empty goes too. So the oldest is given up only for a
// run that really replaced or deleted something; otherwise the rotation is
// taken back and the oldest returns. The profile's record
// (`rotation-in-progress.txt` in its meta folder) names the hidden oldest
// before the rename, and the hidden oldest carries a note of its own (which
// profile's run retired it, from which set, the roots of that run), so any
// later run that finds it settles it: the next run of the profile by its
// record, another profile's run (or one whose record is lost) by the note.
// A run holds the oldest it retired locked until it has settled it, so a
// rotation of a run still under way is never settled by another; a hidden
// folder without such a note is the user's and is left alone.
//
// Everything here happens in the base folder held open, by name: a base
// swapped for a link meanwhile never leads a rotation, a take-back or a
// removal anywhere else.
#pragma once

#include "platform/lasting_identity.h"
#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TFileEntry_CopyProcess;
class TProfileData;
class TRunFolders;
class TRunSession;

// The oldest version a rotation took out of a full set: renamed to a hidden
// name in the base folder, which stays held open. It is given up only for a
// run that replaced or deleted something with the version folder the
// rotation made; otherwise the rotation is taken back and it returns.
struct TRetiredRizeroFolder {
  platform::PinnedFolderRef Base; // the base folder as the rotation entered it
  QString BasePath;               // its path, with a trailing "/"
  QByteArray Name;                // the hidden name in it
  platform::FileIdentity Identity;
  quint8 Count = 0; // the number of versions the set keeps
  // The folder held locked (flock) while this process settles it; its run
  // holds it from the rotation on, so another process leaves it alone.
  std::shared_ptr<const int> Lock;
  bool IsEmpty() const { return Name.isEmpty(); }
};

// What taking back a rotation came to.
enum class TRotationTakeBack {
  // The set is as it was before the rotation, the oldest in "1. Rizero".
  TakenBack,
  // The rotation's version folder holds versions of files no longer in
  // place (replaced or deleted): it is a generation, and the oldest goes.
  Kept,
  // A step failed (the last error says why): the take-back stopped there,
  // and the retired oldest is kept under its hidden name.
  Failed,
};

// Why a rotation of the version folders failed: the folder it could not
// enter, rename or make, and the system's error code.
struct TRotationFailure {
  QString Folder;
  int Code = 0;
};

// What a copy in a version folder is, judged against the entry still in
// place at its original path: a copy of what is still there (the same
// bytes, or the same link text), a version of what was replaced or deleted,
// or not judged (the entry in place could not be read). A version kept as
// the old file itself is that file: while the entry in place is still it,
// the copy is redundant without a byte read.
enum class TVersionCopy { Redundant, Version, Failed };

// The copies a pruning removed as no versions, and their bytes.
struct TVersionsDropped {
  int Files = 0;
  qint64 Bytes = 0;
};

// Removes from the version folder Name (of the folder open as Dir; it
// mirrors the path Original, "" for a version folder itself, whose entries
// mirror absolute paths) every copy that equals the entry still in place,
// whatever its name, and every folder that this empties while its original
// is still a folder, Name itself included. Version: something in it is a
// version and stays; Failed: nothing is, but something could not be judged
// or removed and stays (errno says why); Redundant: nothing stays (Name is
// gone, or was never made). Dropped, when given, counts the copies removed.
TVersionCopy PruneVersionFolder(int Dir, const QByteArray &Name, const QByteArray &Original,
                                const TRunFolders &Folders, TVersionsDropped *Dropped = nullptr);

// Takes back the rotation that retired Retired (from any point a rotation
// or an earlier take-back stopped at): when every version folder is
// there, the newest (the rotation's own) is pruned (PruneVersionFolder,
// the entries in place reached through Folders); when that leaves nothing
// in it, the others move back up and the oldest returns to "1. Rizero"
// (its note goes then). Stops at the first step that fails. Dropped as
// for PruneVersionFolder.
TRotationTakeBack TakeBackRizeroRotation(const TRetiredRizeroFolder &Retired,
                                         const TRunFolders &Folders,
                                         TVersionsDropped *Dropped = nullptr);

// ---------------------------------------------------------------- record

// The record's file name in a profile's meta folder.
inline constexpr const char *RotationInProgressFileName = "rotation-in-progress.txt";

// A rotation as its record names it.
// The identities outlive the run, so they carry what tells a folder made
// since in the same place apart (platform::LastingIdentity).
struct TRecordedRotation {
  QByteArray Base;                        // the base folder's path, raw, with a trailing "/"
  platform::LastingIdentity BaseIdentity; // the base folder as the rotation entered it
  QByteArray Name;                        // the retired oldest's hidden name in it
  platform::LastingIdentity Identity;     // the retired oldest itself
  int Count = 0;                          // the number of versions the set keeps
};

// Records Rotation for Profile (its record file replaced atomically). False
// when it cannot be written (the rotation is then not ours to take back
// after a kill); nothing is written in read-only mode or for a profile
// without a meta folder.
bool RecordProfileRotation(const TProfileData &Profile, const TRecordedRotation &Rotation);
// The rotation Profile's record names; none when there is no record or it
// names nothing whole.
std::optional<TRecordedRotation> RecordedProfileRotation(const TProfileData &Profile);
// The rotation is settled: the record goes.
void ForgetProfileRotation(const TProfileData &Profile);

// ------------------------------------------------------ one run's versions

// Session's run is about to list and copy: a rotation its profile's record
// names (a run of it was killed, or could not settle its rotation) is
// settled first, with one line, as that run would have at its end. Only a
// rotation whose oldest has the hidden name a rotation gives is settled,
// and only in the profile's own version folder or where that oldest's note
// names this profile (its version folder was another one for that run); a
// record that names anything else goes. One that cannot be settled now
// (its base not there, a step failed) stays for a later run, and no
// rotation is made over it meanwhile. Nothing in a dry run or in read-only
// mode.
void BeginRunVersions(TRunSession &Session, bool PreviewOnly);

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
  // left out of the work. A file replaced is compared with its source
  // first (on a few threads): one with the same bytes gets no version. A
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
  // Compares every file the plan replaces with its source (see Keep).
  void CompareReplacedFiles();
  // Keeps the version of the file Path (of Entry) at VersionPath, with its
  // line and counters; false, with nothing kept and no line, otherwise.
  bool KeepFileVersion(const TFileEntry_CopyProcess &Entry, const QString &Path,
                       const QString &VersionPath);
  // Settles what other runs left in Base (see Rotate); the hidden names it
  // could not settle, with the line that says why.
  void SettleOthers(const QString &Base);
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
};
