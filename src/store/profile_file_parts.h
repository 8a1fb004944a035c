// What the load, the read-ahead, the merge and the saves of "profiles.dat"
// share inside the store: the steady read of a profile file and its
// details, the record of what the file held of a profile, the merge of this
// program's changes into the file as another program left it, and the
// versions of the file kept beside it. Nothing outside the store uses it.
#pragma once

#include "platform/atomic_file.h"
#include "shared/ini_file.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

// What the read-ahead read of the file, for the load to take.
struct TProfilesFileReadAhead::TRead {
  QString FileName;
  std::unique_ptr<TMemIniFile> Ini;
  // The section names as the store read them; the readers of the first MaxProfileCount
  // refer to them and to Ini.
  std::vector<QString> Sections;
  std::vector<std::unique_ptr<TProfileSectionReader>> Readers;
  // The sections after the first MaxProfileCount, carried unread.
  std::unique_ptr<TMemIniFile> Carried;
  // The file's details before and after the read, when they were the same.
  std::optional<struct stat> Stamp;
  // The digest of the bytes read (platform::FileContentDigest).
  QByteArray Digest;
};

namespace profilefile {

TProfileList &ListOfKind(int Kind);

// ---------------------------------------------------- steady read (read.cpp)

// The regular file a name shows, as it is now.
std::optional<struct stat> StampOf(const QString &FileName);
// Both looks found the same file, unchanged in between.
bool SameStamp(const std::optional<struct stat> &A, const std::optional<struct stat> &B);

// One read of a file that held still while it was read.
struct TSteadyRead {
  std::unique_ptr<TMemIniFile> Ini;
  // The bytes Ini was made of: the file as this read found it.
  QByteArray Bytes;
  // The file's details before and after the read; none when it is missing
  // or never held still.
  std::optional<struct stat> Stamp;
  // The last read found the file unchanged over it (or missing throughout).
  bool Steady = false;
  // What a conditional replace of the file expects: this read's file.
  platform::TExpectedFile Expected() const;
  int Reads = 0;
  // The file holds no section, or ends inside a line: what another program
  // writes in place (an editor, a copy over it, a sync tool, a slow network
  // folder) looks so until its write has ended. Such a file is no proof
  // that the sections it lacks were removed.
  bool Cut() const;
  // The section a file that ends inside a line holds only in part (its
  // last one); empty otherwise.
  QString PartialSection() const;
};

// Reads the file (read-only) and looks at its details before and after: a
// read that saw the file change is made again, a few times; the last read
// is kept either way. A missing file reads as an empty one. Raises what the
// store raises for a file that cannot be read.
TSteadyRead ReadSteadily(const QString &FileName);
// ReadSteadily for a save that merges into the file: while the file keeps
// changing, or is cut and this program holds sections it might lack
// (HoldsSections), it is read again a short while later, for about a
// second, so another program's write in progress can end first.
TSteadyRead ReadForMerge(const QString &FileName, bool HoldsSections);

std::function<void()> &ReadHook();

// The record of a profile as its section now holds it under Name; Written
// is its fingerprint when known, GUIDAsRead the GUID the section held when
// the load gave the profile another one.
std::shared_ptr<const TProfileData::TStoredSection>
StoredSectionOf(const TProfileData &P, const QString &Name,
                std::optional<size_t> Written = std::nullopt,
                std::optional<QString> GUIDAsRead = std::nullopt);
// The names of the sections the list's profiles were last read from or
// written to, in list order.
QStringList StoredOrder(const TProfileList &List);

// ---------------------------------------------------------- merge (merge.cpp)

// The fingerprint of the section the writer writes for the profile on record.
size_t StoredDigest(const TProfileData::TStoredSection &Stored);

// A next run this program only computed again (nothing it is computed from
// changed since the file last held the profile: the profile did not run
// here, and its schedule is as it was) is no change of this program's:
// each such profile of Out gets the next run File holds for it, or none
// where File holds none. A profile File lacks keeps Out's.
void KeepFileNextRuns(TMemIniFile &Out, const TProfileList &List, const TMemIniFile &File);

// The load gave P another GUID than its section held (one that was no
// valid GUID, or another profile's), and the file has not got it yet.
bool GUIDGivenByLoad(const TProfileData &P);
// Says in the exceptions log that File now holds the GUID the load gave P,
// where Out (what was written) holds it.
void NoteGUIDWritten(const TProfileData &P, const TMemIniFile &Out, const QString &File);

// What this program changed in its list since the file last held it.
struct TListChanges {
  // Profiles this program made, renamed or changed.
  QSet<const TProfileData *> Changed;
  // Profiles with nothing changed but the GUID the load gave them: their
  // sections get it only where the file still holds what the load found.
  QSet<const TProfileData *> GUIDsGiven;
  // The sections of profiles this program no longer has.
  QStringList Removed;
  bool Reordered = false;
  bool Any() const { return !Changed.isEmpty() || !Removed.isEmpty() || Reordered; }
};
// Written holds the list's profiles as the writer writes them.
TListChanges ChangesSinceStored(const TProfileList &List, const TMemIniFile &Written);
// Whether this program changed the profile since the file last held it
// (Mine holds it as the writer writes it) beyond a next run it only
// computed again: renamed it, or changed a key other than the next run, or
// one the next run is computed from.
bool ChangedBeyondNextRun(const TProfileData &P, const TMemIniFile &Mine);
// Whether ChangesSinceStored would find nothing, told from the profiles'
// values and their records without writing the list (a close with nothing
// changed need not build the file): true only where it would; false may
// still be nothing, which ChangesSinceStored then tells.
bool UnchangedSinceStored(const TProfileList &List);
// WrittenOtherwise for a list UnchangedSinceStored: from the records alone.
bool StoredOtherwise(const TProfileList &List);
// Whether a profile this program did not change would still be written
// otherwise than the file holds it, as the load read it (a value the load
// corrected, a key the section lacks, a hand-written form): a file that is
// as it was read is then written whole, in the writer's form.
bool WrittenOtherwise(const TProfileList &List, const TMemIniFile &Written);

// The file as a merge found it.
struct TDisk {
  const TMemIniFile &Ini;
  bool Cut = false;
  QString Partial;
  explicit TDisk(const TSteadyRead &Read);
  // The file holds the section whole: the part a cut file holds of its
  // last section is not taken for it.
  bool Holds(const QString &Section) const;
};

// Writes the profile's section, as Mine holds it (the writer's keys under
// its name), into Into, the file as it is now (Now) or a file being made of
// it. A profile whose section the file still holds under the name this
// program last read or wrote it by gets only the keys this program changed
// since, over that section as it is now: what another program changed in it
// stays. Any other profile gets its whole section. Conflicts gets the
// profiles another program changed too: a key both changed (beyond this
// program's own bookkeeping: the last and next run and the run count), a
// section it removed, a section of that name it made, a renamed profile's
// old section it changed. A cut file lacks sections without removing them.
// A next run counts as changed only where this program changed what it is
// computed from (the schedule, or a run: the last run and run count).
// True when it wrote anything.
bool WriteProfileChanges(TMemIniFile &Into, const TDisk &Now, const TProfileData &P,
                         const TMemIniFile &Mine, const TProfileList::TFileKnowledge &Known,
                         QStringList &Conflicts);

// A whole list merged into the file as it is now.
struct TMergedList {
  std::unique_ptr<TMemIniFile> Out;
  // The sections of the file past this program's list, as Out holds them.
  std::unique_ptr<TMemIniFile> Unloaded;
  QStringList Conflicts;
  // Sections kept as the file holds them; sections a cut file lacked,
  // written as this program holds them.
  int Kept = 0;
  int Carried = 0;
  // Out holds something of this program's (more than the file holds).
  bool Wrote = false;
};
// What this program changed in its profiles (Written holds them whole) over
// the file as it is now, which keeps everything else: the other profiles,
// the sections this program did not load, the absence of sections removed
// there (unless the file is cut). What this program removed stays removed.
TMergedList MergeList(const TProfileList &List, const TMemIniFile &Written,
                      const TListChanges &Changes, const TDisk &Disk);
// Into a file made of a cut Disk, the sections this program holds that
// Disk lacks, as the file last held them (its profiles' records, the
// sections it carries unread), except those Skip names. The number
// written.
int CarrySectionsCutOff(TMemIniFile &Into, const TDisk &Disk, const TProfileList &List,
                        const std::function<bool(const QString &)> &Skip);

// ------------------------------------------------ kept versions (kept.cpp)

// The name a version of File kept beside it now gets (before "-2", "-3",
// ... where that is taken): "profiles.dat.other-<date>-<time>".
QString KeptVersionName(const QString &File);
// Keeps another program's save that a replace took out of File's name, and
// that this program could not merge in, as a version kept beside File: the
// next start tells of it, and the exceptions log names it now.
void KeepDisplacedVersion(const QString &File, const platform::TDisplacedFile &Displaced);

// Keeps Bytes, the file as this program merged into it, beside File when
// Conflicts name sections that this program and another one both changed,
// and says so; false when it could not be kept (the file must then stay as
// it is).
bool KeepOtherVersionOnConflict(const QString &File, const QByteArray &Bytes,
                                QStringList Conflicts);

} // namespace profilefile
