// The version folders of a profile: numbered folders "1. Rizero" (the
// oldest) to "N. Rizero" below a base folder, each holding the versions one
// run kept of what it replaced or deleted, under their absolute paths.
//
// A run takes the first missing number; a full set rotates: the oldest is
// renamed to a hidden name in the base, the others move one down, and the
// run writes into a new "N. Rizero". The oldest is given up only for a run
// that replaced or deleted something with that new folder; otherwise the
// rotation is taken back and the oldest returns. The profile's record
// (`rotation-in-progress.txt` in its meta folder) names the hidden oldest
// before the rename and goes once a run has settled the rotation, so the
// next run of a profile whose run was killed settles it then.
//
// Everything here happens in the base folder held open, by name: a base
// swapped for a link meanwhile never leads a rotation, a take-back or a
// removal anywhere else.
#pragma once

#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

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

// Takes back the rotation that retired Retired (from any point a rotation
// or an earlier take-back stopped at): when every version folder is
// there, the newest (the rotation's own) first loses the versions that
// equal the file still in place (reached through Folders) and the
// copies' unfinished temporary files; when that leaves it holding
// nothing, it goes, the others move back up and the oldest returns to
// "1. Rizero". Stops at the first step that fails.
TRotationTakeBack TakeBackRizeroRotation(const TRetiredRizeroFolder &Retired,
                                         const TRunFolders &Folders);

// ---------------------------------------------------------------- record

// The record's file name in a profile's meta folder.
inline constexpr const char *RotationInProgressFileName = "rotation-in-progress.txt";

// A rotation as its record names it.
struct TRecordedRotation {
  QByteArray Base;                     // the base folder's path, raw, with a trailing "/"
  platform::FileIdentity BaseIdentity; // the base folder as the rotation entered it
  QByteArray Name;                     // the retired oldest's hidden name in it
  platform::FileIdentity Identity;     // the retired oldest itself
  int Count = 0;                       // the number of versions the set keeps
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

// The version folder of one run, worked by its copy thread: the rotation at
// the start, the versions kept before the work, the settling at the end.
class TRunVersions {
public:
  explicit TRunVersions(TRunSession &Session);
  TRunVersions(const TRunVersions &) = delete;
  TRunVersions &operator=(const TRunVersions &) = delete;

  // A rotation the profile's record names (its run was killed) is settled,
  // then the set rotates for this run when the profile keeps versions.
  void Rotate();
  // Keeps a version of what each entry of the session's plan will replace
  // or delete (Count entries); an entry whose version cannot be kept is
  // left out of the work. False when a stop ended it.
  bool Keep(int Count);
  // Something this run kept a version of was replaced or deleted.
  void MarkUsed() { FUsed.store(true); }
  // The end of the run: the rotation is settled (see TRetiredRizeroFolder).
  void Settle();

  // The version folder of this run (empty without versions).
  const QString &Folder() const { return FFolder; }

private:
  void RotateSet();
  bool KeepVersions();
  void SettleRecordedRotation();
  // Gives the oldest up when Used (something was replaced or deleted with
  // the rotation's version folder), else takes the rotation back when its
  // version folder holds no version of what is gone; the record goes.
  void SettleRotation(const TRetiredRizeroFolder &Retired, bool Used);
  void RemoveRetired(const TRetiredRizeroFolder &Retired);
  void DebugLine(const QString &Suffix) const;

  TRunSession &FSession;
  TProfileData &FProfile;
  QString FFolder;
  // The versions were asked for and the rotation failed: this run has no
  // version folder, so nothing that needs a version is replaced or deleted.
  bool FRotationFailed = false;
  TRetiredRizeroFolder FRetired;
  // Something this run kept a version of was replaced or deleted: the
  // rotation made a generation, and a full set's oldest goes for it.
  std::atomic<bool> FUsed{false};
};
