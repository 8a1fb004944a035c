// The version folders of a profile: numbered folders "1. Rizero" (the
// oldest) to "N. Rizero" below a base folder, each holding the versions one
// run kept of what it replaced or deleted, under their absolute paths.
//
// A run takes the first missing number; a full set rotates: the oldest is
// renamed to a hidden name in the base, the others move one down, and the
// run writes into a new "N. Rizero". The oldest is given up only for a run
// that really replaced or deleted something (its version folder still holds
// a version once pruned, version_pruning.h); otherwise the rotation is
// taken back and the oldest returns. The profile's record
// (`rotation-in-progress.txt` in its meta folder) names the hidden oldest
// before the rename, and the hidden oldest carries a note of its own
// (retired_folder_note.h), so any later run that finds it settles it
// (rotation_settling.h).
//
// Everything here happens in the base folder held open, by name: a base
// swapped for a link meanwhile never leads a rotation, a take-back or a
// removal anywhere else.
#pragma once

#include "engine/version_pruning.h"
#include "platform/lasting_identity.h"
#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TProfileData;
class TRunFolders;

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

// The folder for this run's backup versions below Base ("N. Rizero"), or
// empty when the rotation failed or Count is 0. Base is entered through
// Folders (the run's) and everything happens in it by name. With Retired
// given, a full set's "1. Rizero" is not deleted but renamed to a hidden
// name in Base, answered there, and BeforeRetire is told of that name
// before the rename (so a record names it before it exists); when it
// answers false, nothing is moved and the rotation fails. A failed
// rotation moves back what it had moved (stopping at the first move that
// fails, when Retired still tells of the oldest's hidden name) and tells
// Failure (when given) where and why it failed.
QString RotateRizeroFolders(
    const TRunFolders &Folders, const QString &Base, quint8 Count, bool CreateFolder,
    TRetiredRizeroFolder *Retired = nullptr, TRotationFailure *Failure = nullptr,
    const std::function<bool(const TRetiredRizeroFolder &)> &BeforeRetire = nullptr);

// Takes back the rotation that retired Retired (from any point a rotation
// or an earlier take-back stopped at): when every version folder is
// there, the newest (the rotation's own) is pruned (PruneVersionFolder,
// the entries in place reached through Folders); when that leaves nothing
// in it, the others move back up and the oldest returns to "1. Rizero"
// (its note goes then). Stops at the first step that fails. Dropped and
// KeptItself as for PruneVersionFolder.
TRotationTakeBack TakeBackRizeroRotation(const TRetiredRizeroFolder &Retired,
                                         const TRunFolders &Folders,
                                         TVersionsDropped *Dropped = nullptr,
                                         const TKeptItself *KeptItself = nullptr);

// The profile's record of a rotation not yet settled.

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

// The profile's record of the version folder a run took without a
// rotation (a free number of the set), written before the run keeps
// anything in it: a run killed before it replaced what it kept versions of
// leaves copies of what is still in place there, which the next run of the
// profile drops (BeginRunVersions), so they never stand beside the
// versions that run keeps of the same files.

// The record's file name in a profile's meta folder.
inline constexpr const char *VersionFolderInProgressFileName = "versions-in-progress.txt";

struct TRecordedVersionFolder {
  QByteArray Base;                        // the base folder's path, raw, with a trailing "/"
  platform::LastingIdentity BaseIdentity; // the base folder
  QByteArray Name;                        // "N. Rizero" in it
  platform::LastingIdentity Identity;     // the version folder itself
};

// Records Folder for Profile as RecordProfileRotation does; false when it
// cannot be written.
bool RecordProfileVersionFolder(const TProfileData &Profile, const TRecordedVersionFolder &Folder);
// The version folder Profile's record names; none when there is no record
// or it names nothing whole.
std::optional<TRecordedVersionFolder> RecordedProfileVersionFolder(const TProfileData &Profile);
// The run that took the folder has settled it: the record goes.
void ForgetProfileVersionFolder(const TProfileData &Profile);
