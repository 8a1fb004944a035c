// The profile list following "profiles.dat" while the program runs: what
// another program changed there since this program last read or wrote the
// file is taken into the list with the merge's own rules, the other way
// round. A profile the file changed and this program did not is read again;
// one it removed leaves the list; a section it gained becomes a profile.
// What this program changed and has not saved yet stays: a profile both
// changed, in different keys, gets both; one both changed in the same key,
// or changed here and removed there, stays as this program holds it, and
// the save decides as it always does (this program's version, and the other
// program's kept beside the file). A profile in use (its run, the queue)
// stays as it is until it is no longer in use.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"

#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <vector>

using namespace profilefile;

namespace {

// The GUID the section holds when the load gave the profile another one.
std::optional<QString> GUIDAsRead(const TMemIniFile &Ini, const QString &Section,
                                  const TProfileData &P) {
  const QString held =
      Ini.ReadString(Section, ProfileSettingKey(TIniProfileSettings::guid), QString()).trimmed();
  return held != P.GUID ? std::optional(held) : std::nullopt;
}

// Reads the profile's section Name of Ini into it again.
bool ReadAgain(TProfileData &P, const QString &Name, TMemIniFile &Ini) {
  return TProfileUtilsLoad::LoadProfileSection(Name, QString(), &Ini, true, ProfileKindProfiles) ==
         &P;
}

} // namespace

TProfileFileChanges
TProfileUtilsLoad::FollowProfilesFile(const std::function<bool(const TProfileData *)> &Busy,
                                      const std::function<void(TProfileData *)> &Removing,
                                      bool LookAgain) {
  TProfileFileChanges changes;
  if (!ProfileListExists())
    return changes;
  TProfileList &list = ProfileList();
  if (list.FileState != TProfilesFileState::Loaded)
    return changes;
  const QString file = ProfilesFilePath();
  TProfileList::TFileKnowledge &known = list.Known;
  // A missing file is no proof that its profiles were removed.
  const std::optional<struct stat> now = StampOf(file);
  if (!now || SameStamp(known.Stamp, now) || (!LookAgain && SameStamp(known.Followed, now)))
    return changes;
  TSteadyRead read;
  try {
    read = ReadSteadily(file);
  } catch (const EFileError &) {
    return changes;
  }
  // A file that is still being written is looked at again later.
  if (!read.Steady || !read.Stamp || read.Cut())
    return changes;
  known.Followed = read.Stamp;
  const QByteArray digest = platform::FileContentDigest(read.Bytes);
  if (known.Stamp && digest == known.Digest) {
    // The same bytes: touched, not changed.
    known.Stamp = read.Stamp;
    return changes;
  }
  TMemIniFile &ini = *read.Ini;
  const TDisk disk(read);

  // What this program changed since the file last held its profiles.
  TMemIniFile mine{QString()};
  std::vector<TProfileData *> profiles;
  for (int i = 0; i < list.Count(); ++i)
    if (TProfileData *p = list.Items(i); !p->IsQuickCopyProfile) {
      TProfileUtilsSave::WriteProfileSection(p, mine, false);
      profiles.push_back(p);
    }
  const TListChanges ours = ChangesSinceStored(list, mine);
  // Whether the list now holds all the file holds, and nothing else than
  // this program's own changes.
  bool whole = true;
  const auto keep = [&](const TProfileData &P, bool InUse) {
    changes.Kept << P.ProfileName();
    changes.Waiting = changes.Waiting || InUse;
    whole = false;
  };

  // The list's profiles whose sections the file changed or removed.
  for (TProfileData *p : profiles) {
    if (!p->Stored)
      continue;
    const QString name = p->Stored->Name;
    const auto knownSection = known.Sections.constFind(TIniName{name});
    const size_t onDisk = ProfileSectionDigest(ini, name);
    if (knownSection == known.Sections.cend() || onDisk == knownSection.value())
      continue;
    if (Busy && Busy(p)) {
      keep(*p, true);
      continue;
    }
    const bool changedHere = ours.Changed.contains(p);
    if (onDisk == 0) {
      if (changedHere) {
        keep(*p, false);
        continue;
      }
      if (Removing)
        Removing(p);
      known.Sections.remove(TIniName{name});
      changes.Removed << name;
      list.Remove(p);
      continue;
    }
    if (!changedHere) {
      if (!ReadAgain(*p, name, ini))
        continue;
      p->Stored = StoredSectionOf(*p, name, std::nullopt, GUIDAsRead(ini, name, *p));
      known.Sections.insert(TIniName{name}, onDisk);
      changes.Updated << p;
      continue;
    }
    // Both changed it: taken where each changed other keys. The record of
    // the file's section is the file's, so the save writes this program's
    // changes over it as before.
    TMemIniFile merged{QString()};
    QStringList conflicts;
    WriteProfileChanges(merged, disk, *p, mine, known, conflicts);
    if (!conflicts.isEmpty()) {
      keep(*p, false);
      continue;
    }
    if (!ReadAgain(*p, name, ini))
      continue;
    auto stored = StoredSectionOf(*p, name, std::nullopt, GUIDAsRead(ini, name, *p));
    ReadAgain(*p, name, merged);
    p->Stored = std::move(stored);
    known.Sections.insert(TIniName{name}, onDisk);
    changes.Updated << p;
  }
  // The sections the list's profiles hold, under their names now and as
  // the file last held them.
  QSet<TIniName> held;
  for (int i = 0; i < list.Count(); ++i)
    if (const TProfileData *p = list.Items(i); !p->IsQuickCopyProfile) {
      held.insert(TIniName{p->ProfileName()});
      if (p->Stored)
        held.insert(TIniName{p->Stored->Name});
    }
  // A section this program removed and the file changed stays removed
  // here; the save tells of it.
  for (auto it = known.Sections.cbegin(); it != known.Sections.cend(); ++it)
    if (!held.contains(it.key()) && ProfileSectionDigest(ini, it.key().Text) != it.value())
      whole = false;

  // The sections the file gained: profiles while the list has room, the
  // rest carried unread, as the load does; the sections carried unread
  // become the file's.
  int listed = int(profiles.size()) - int(changes.Removed.size());
  auto unloaded = std::make_unique<TMemIniFile>(QString());
  for (const QString &raw : ini.ReadSections()) {
    const QString section = raw.trimmed();
    if (known.Sections.contains(TIniName{section}))
      continue;
    if (held.contains(TIniName{section})) {
      // A section of the name of a profile made or renamed here: the save
      // tells of both.
      whole = false;
      continue;
    }
    if (list.HasUnloadedSection(section) || listed >= MaxProfileCount) {
      ini.CarrySection(*unloaded, section);
      continue;
    }
    TProfileData *p =
        TProfileUtilsLoad::LoadProfileSection(section, QString(), &ini, false, ProfileKindProfiles);
    if (!p)
      continue;
    p->Stored = StoredSectionOf(*p, section, std::nullopt, GUIDAsRead(ini, section, *p));
    known.Sections.insert(TIniName{section}, ProfileSectionDigest(ini, section));
    changes.Added << p;
    ++listed;
  }
  list.ReplaceUnloadedSections(std::move(unloaded));

  if (!ours.Reordered)
    known.Order = StoredOrder(list);
  // A list that holds all the file holds is written whole at the next save;
  // one that kept something of its own is merged.
  known.Stamp = whole ? read.Stamp : std::nullopt;
  known.Digest = whole ? digest : QByteArray();
  if (changes.Any() || !changes.Kept.isEmpty())
    TLogsSystem::WriteSystemLog(
        QStringLiteral("The profile file was changed by another program: %1 profile(s) read "
                       "again, %2 added, %3 removed, %4 kept as this program holds them")
            .arg(changes.Updated.size())
            .arg(changes.Added.size())
            .arg(changes.Removed.size())
            .arg(changes.Kept.size()));
  return changes;
}
