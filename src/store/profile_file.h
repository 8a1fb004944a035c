// "profiles.dat" and "preset-meta/profile-presets.dat": one section per
// profile or preset. Sections are read through the setters in a fixed order
// (setters depend on fields set before them) and written in a fixed key
// order. A read that sees the file change under it reads it again. The
// whole-file rewrite builds the file in memory and replaces it atomically,
// never from an unread file, only when this program changed a stored value
// (a next run computed again from an unchanged schedule is none), and never
// over what another program wrote meanwhile: the file is replaced only
// while it is still the one the new content was made from, by swapping the
// new file with it, and a save of another program's that lands in that
// moment comes out of the swap and is merged in. The sections beyond the
// 250th are carried through unchanged.
//
// The parts, by job: profile_file_load.cpp (the load), _read_ahead.cpp (the
// read on a worker during the start), _read.cpp (the steady read),
// _merge.cpp (this program's changes over the file as it is now), _kept.cpp
// (the versions kept beside the file), _save.cpp (the saves) and
// _follow.cpp (another program's changes into the list while it runs).
#pragma once

#include "store/profile_data.h"

#include "shared/worker_task.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TMemIniFile;

enum : int {
  ProfileKindProfiles = 0,
  ProfileKindPresets = 1,
};

// How the list's user holds a profile while FollowProfilesFile takes
// another program's changes of the file into the list.
enum class TProfileUse {
  Free,
  // Its run has not begun: it waits in the run queue, or its run waits for
  // the user's answer before anything of it happens. It follows the file as
  // a free profile does, keeping the run's state (its run takes it as it is
  // then); Removing, told of one the file removed, ends or drops that run.
  AwaitsRun,
  // Its run has begun: it stays as this program holds it until the run is
  // over.
  Runs,
};

// What FollowProfilesFile took into the profile list.
struct TProfileFileChanges {
  // Profiles read again from the file (the same objects as before), also
  // under the name another program gave them.
  QList<TProfileData *> Updated;
  // Profiles made of sections the file gained.
  QList<TProfileData *> Added;
  // The section names of the profiles that left the list.
  QStringList Removed;
  // The names of profiles the file changed or removed that stay as this
  // program holds them: in use, or changed here too.
  QStringList Kept;
  // Some stayed only because their runs had begun: a look once they are
  // over takes them (FollowProfilesFile with LookAgain).
  bool Waiting = false;
  // Another program left the file cut (it ends inside a line, or holds no
  // section; CutSection names the section it ends in, where one): nothing
  // was taken from it, the profiles stay as this program holds them, and
  // the system log says so. Told once for each such file.
  bool FileCut = false;
  QString CutSection;
  // A look found the file whole again after one found it cut.
  bool FileWholeAgain = false;
  bool Any() const { return !Updated.isEmpty() || !Added.isEmpty() || !Removed.isEmpty(); }
};

class TProfileUtilsLoad {
public:
  // Creates the lists, loads "profiles.dat" and the presets.
  static void LoadAllProfiles();
  // Every section of one file (at most 250) into the list of that kind.
  static void LoadProfilesFromFile(const QString &FileName, int Kind);
  static void LoadPresetsFile();
  // One section; Ini may be null (FileName is then opened). Also the import's reader.
  static TProfileData *LoadProfileSection(const QString &Name, const QString &FileName,
                                          TMemIniFile *Ini, bool Reload, int Kind);
  // Takes what another program changed in "profiles.dat" since this
  // program last read or wrote it into the profile list, as the save's
  // merge would take this program's changes into the file: a profile the
  // file changed is read again (where this program changed it too, only
  // where each changed other keys), one whose section it renamed (the same
  // GUID under another name) is read again under that name, one it removed
  // leaves the list (Removing is told first; it may take the profile out of
  // the list itself and keep it a while), a section it gained becomes a
  // profile (past the 250th: a section carried unread). What this program
  // changed and has not saved stays; a profile whose run has begun (Use) is
  // not touched. A file as this program knows it, or as it last looked at
  // it (unless LookAgain), a missing one and one still being written are
  // left for a later look.
  static TProfileFileChanges
  FollowProfilesFile(const std::function<TProfileUse(const TProfileData *)> &Use,
                     const std::function<void(TProfileData *)> &Removing, bool LookAgain = false);
  // The data folder's "profiles.dat" and the preset file.
  static QString ProfilesFilePath();
  static QString PresetsFilePath();
  static QString PresetMetaDirectory();
};

// Reads a profile file on a worker while the start goes on (the main window
// is made meanwhile): the next load of that whole file takes what it read,
// its sections found and the keys of the listed ones taken, when the file is
// still the one it read (same file, size and times); otherwise the load
// reads the file itself, as without it. One lives at a time, on the main
// thread; its end waits for the worker.
class TProfilesFileReadAhead {
public:
  explicit TProfilesFileReadAhead(const QString &FileName);
  ~TProfilesFileReadAhead();
  TProfilesFileReadAhead(const TProfilesFileReadAhead &) = delete;
  TProfilesFileReadAhead &operator=(const TProfilesFileReadAhead &) = delete;

  // Waits until the worker has read the file (or found it unreadable).
  void WaitForRead() const { FTask.WaitForFinished(); }

  struct TRead;
  // What was read of FileName, still current; null when nothing was read
  // ahead for it, or it has been taken, or the file changed since.
  static std::shared_ptr<TRead> Take(const QString &FileName);

private:
  std::shared_ptr<TRead> FRead;
  TWorkerTask FTask;
};

// The other versions of "profiles.dat" that saves kept beside it since the
// user was last told of them (their paths); taking them forgets them.
QStringList TakeKeptProfileFileVersions();
// The same without waiting for the settings file's lock: nothing (and
// nothing forgotten) while another program holds it.
std::optional<QStringList> TryTakeKeptProfileFileVersions();

// What a save of "profiles.dat" cut short by the end of its process left
// beside the file (another program's save that its replace took out of the
// file's name): kept as another version of the file and told like one, or
// put back where the file is missing. For the start, before the file is
// read; nothing in read-only mode.
void SettleProfileFileLeftovers();

class TProfileUtilsExists {
public:
  // A profile (or preset) of that name exists, compared without regard to
  // case, by the clean name when asked. Unread sections beyond the 250th of
  // "profiles.dat" count too, so no new profile takes their name.
  static bool ByName(const QString &Name, bool UseCleanProfileName, bool UsePresetList);
};

class TProfileUtilsSave {
public:
  // Writes the profile's section (and its list files) into FileName as it
  // is now, and drops the section Replaced (a renamed profile's old one) in
  // the same atomic write. In "profiles.dat" only the keys this program
  // changed since it read or wrote the section go over the section as it
  // is now; a key another program changed too gets this program's value
  // once the file as that program left it is kept beside it.
  static bool Profiles(TProfileData *ProfileData, const QString &FileName,
                       const QString &Replaced = QString());
  static bool Profiles(TProfileData *ProfileData);
  // Writes "profiles.dat" from the whole profile list (every profile, also
  // past the 250th) when this program changed, made, removed or reordered
  // profiles since the file was read or last written, and only then. A file
  // as the load read it is replaced whole, with the sections carried
  // unread. A file another program changed meanwhile gets only what this
  // program changed (a profile's changed keys into its section as it is
  // now) and keeps the rest as it is: the other profiles and keys, the
  // sections past the list, the absence of sections removed there. A file
  // another program is still writing (it ends inside a line, or holds no
  // section) is read again a while later; one that stays so is no proof of
  // removals, and the sections it lacks are written as this program holds
  // them. Where both changed the same thing (beyond the last and next run
  // and the run count), this program's version is written and the file as
  // this program merged into it is kept beside it ("profiles.dat.other-...",
  // the last five, named in exceptions.log and told at the next start).
  // When another program's save lands while this one is made, it is made
  // again from that file; one that lands in the very moment of the replace
  // is merged in and saved again, or where that cannot land, kept beside
  // the file as such a version. A next run that differs only because it was
  // computed again (the schedule and last run unchanged) is merged as no
  // change: the file keeps its own.
  static bool Profiles();
  // The profile's section into an open store, keys in the writer's order.
  static void WriteProfileSection(TProfileData *ProfileData, TMemIniFile &Ini, bool SaveLists);
};
