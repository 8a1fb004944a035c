// Each profile keeps a record of a rotation of its version folders that no
// run has settled yet, in its meta folder beside the record of its run
// under way. A rotation retires the oldest version of a full set under a
// hidden name; that version is given up only for a run that replaced or
// deleted something with the version folder the rotation made. The record
// is written before the oldest is renamed and removed once the run has
// settled it (given the oldest up, or taken the rotation back). A record
// still there when the profile's next run begins names a rotation of a run
// that was killed (or died with the machine): that run takes it back, or,
// when the version folder it made holds versions of files that are no
// longer in place, gives the oldest up then.
#pragma once

#include "platform/pinned_folders.h"

#include <QByteArray>

#include <optional>

class TProfileData;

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
