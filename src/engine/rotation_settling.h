// The settling of a rotation an earlier run left: by the profile's record
// at the start of its next run, and by the retired oldest's note in any
// run that rotates in the same base. A rotation is taken back when the
// version folder it made holds no version once pruned, and otherwise gives
// up its oldest, with one line. One that cannot be settled now keeps its
// oldest under the hidden name, and no set is rotated over it.
#pragma once

#include "engine/version_rotation.h"
#include "platform/lasting_identity.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class TRunSession;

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

// Settles the rotation that retired Retired in Session's run: it is taken
// back unless the version folder it made still holds a version once its
// copies of what is in place are gone; then the oldest is given up. Own: the
// rotation of the profile's own record, which goes once that is done. What
// fails keeps the record (and the oldest under its hidden name) for a later
// run, with one error line. Dropped counts the copies the take-back removed;
// KeptItself as for PruneVersionFolder.
TRotationTakeBack SettleRotation(TRunSession &Session, const TRetiredRizeroFolder &Retired,
                                 bool Own, TVersionsDropped *Dropped = nullptr,
                                 const TKeptItself *KeptItself = nullptr);

// Settles what other runs left in Base (a hidden oldest whose note says
// which run retired it, when that run has ended and the roots it copied
// between can be reached), with one line each; the hidden names it could
// not settle, with the text that says why.
std::vector<std::pair<QByteArray, QString>> SettleOtherRotations(TRunSession &Session,
                                                                 const QString &Base);

// The identity of the root Root (raw) as Session's run holds it, as a
// rotation's note keeps it (its file system and inode only); unknown when
// it cannot be entered.
platform::LastingIdentity RootIdentity(const TRunSession &Session, const QByteArray &Root);
// A root of a profile as a note names it: raw, without a trailing "/".
QByteArray RootOf(const QString &Path);
