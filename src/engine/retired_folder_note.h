// The names of the version folders and the note the hidden oldest of a
// rotation carries.
//
// A set's folders are "1. Rizero" (the oldest) to "N. Rizero"; a rotation
// renames the oldest to a hidden ".retired-<time>-<pid>. Rizero" and, before
// that, writes a note into it (".rotation. Rizero" at its top): which
// profile's run retired it, from which set, its identity and the base's,
// and the roots of that run (the entries in place its copies are judged
// by). With the note any run can settle the rotation; a hidden folder
// without one is the user's. A run holds the oldest it retired locked
// (flock) until it has settled it, so no other run settles a rotation still
// under way.
#pragma once

#include "platform/lasting_identity.h"
#include "platform/pinned_folders.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// "N. Rizero", raw.
QByteArray RizeroName(int N);
// A new hidden name for a retired oldest version:
// ".retired-<time in ms, base 36>-<process id>. Rizero".
QByteArray NewRetiredRizeroName();
// Whether Name has the shape of NewRetiredRizeroName: only such a name is
// ever settled, whatever a record says.
bool IsRetiredRizeroName(QByteArrayView Name);

// The entry Name of the folder open as Dir is a folder (never through a
// link).
bool IsFolderAt(int Dir, const QByteArray &Name);
// Opens the folder Name of the folder open as Dir for reading, never
// through a link; -1 (errno set) otherwise.
int OpenFolderAt(int Dir, const char *Name);

// Hands each "key=value" line of Text to Take; the number of lines it took.
int TakeKeyedLines(const QByteArray &Text,
                   const std::function<bool(const QByteArray &Key, const QByteArray &Value)> &Take);

// The note's file name at the top of a retired oldest (its other entries
// are absolute paths, so no version ever takes this name).
inline constexpr const char *kRotationNoteName = ".rotation. Rizero";

struct TRotationNote {
  QString Profile;                  // the GUID of the profile whose run rotated
  QString ProfileName;              // its name then, for the lines
  platform::LastingIdentity Base;   // the base folder
  platform::LastingIdentity Folder; // the retired folder itself
  int Count = 0;                    // the set's size: the rotation made "Count. Rizero"
  QByteArray Destination;           // that run's roots (raw, no trailing "/"): the
  QByteArray Source;                // entries in place its copies are judged by
  // Only their file system and inode (RootIdentity): a root made anew in
  // its place judges the copies as well as the one the run saw; what is
  // told apart is a drive not connected.
  platform::LastingIdentity DestinationFolder;
  platform::LastingIdentity SourceFolder;
};

// The note in the folder open as Folder; none when it is missing or does not
// name everything a settling needs.
std::optional<TRotationNote> ReadNote(int Folder);
// Writes Note into the folder open as Folder, on disk before it returns.
bool WriteNote(int Folder, const TRotationNote &Note);
// "1. Rizero" in the base open as Dir still holds the note it got as the
// oldest a rotation retired (it came back, or a run was killed before the
// rename): the note goes. Retired, when given, is that oldest as the
// rotation knew it: its note goes whatever it names (one of a profile
// without an identity names none a later run reads).
void DropStrayNote(int Dir, const platform::FileIdentity *Retired = nullptr);

// A folder directly in a base folder that has the hidden name of a retired
// oldest version and carries its note.
struct TRetiredFolderFound {
  QByteArray Name;
  TRotationNote Note;
  platform::FileIdentity Identity; // the folder as it was found
  // False: the folder and its base are those the note names but for a file
  // system that cannot be recognised (platform::IdentityMatch::Unsure);
  // nothing is done to it, and no set is rotated over it.
  bool Sure = true;
};
// The folders directly in the base folder open as Dir that have the hidden
// name of a retired oldest version and carry its note, with the note. A
// folder of that shape without one (or whose note came with it from
// elsewhere: a copy, or a move from another base) is the user's.
std::vector<TRetiredFolderFound> RetiredFoldersIn(int Dir);

// A hidden oldest held locked for this process (see TRetiredRizeroFolder),
// from the folder open as Fd (taken over). Busy: another process holds it
// (its run is under way); none then. Where the file system has no such
// locks the folder is held all the same: nothing tells a run under way
// there.
std::shared_ptr<const int> HoldRetired(int Fd, bool &Busy);
