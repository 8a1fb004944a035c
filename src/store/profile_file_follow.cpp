// The profile list following "profiles.dat" while the program runs: what
// another program changed there since this program last read or wrote the
// file is taken into the list with the merge's own rules, the other way
// round. A profile the file changed and this program did not is read again;
// one whose section it renamed (its GUID under another name) is read again
// under that name, the same object; one it removed leaves the list; a
// section it gained becomes a profile. What this program changed and has
// not saved yet stays: a profile both changed, in different keys, gets
// both; one both changed in the same key, or changed here and removed
// there, stays as this program holds it, and the save decides as it always
// does (this program's version, and the other program's kept beside the
// file). A profile whose run has begun stays as it is until the run is
// over; one whose run has not begun (it waits in the queue, or for its
// question's answer) follows the file, so that its run takes it as the
// file holds it.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"

#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QHash>
#include <QSet>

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

// Reads the section Name of Ini into the profile again, in place (the
// profile already bears that name). A profile waiting for its run keeps the
// run's state, and goes back to the one the file holds when the run ends.
bool ReadAgain(TProfileData &P, const QString &Name, TMemIniFile &Ini) {
  const TProfileNodeState run = P.ProfileState();
  if (TProfileUtilsLoad::LoadProfileSection(Name, QString(), &Ini, true, ProfileKindProfiles) != &P)
    return false;
  if (run == psWaiting || run == psPreparing) {
    P.ProfileStateTemp = P.ProfileState();
    P.SetProfileState(run);
  }
  return true;
}

// The file, read because it changed since this program last read, wrote or
// looked at it.
struct TChangedFile {
  TSteadyRead Read;
  QByteArray Digest;
};

// Reads the file when it changed since the list last knew it (or looked at
// it, unless LookAgain). A missing file is no proof that its profiles were
// removed, and one still being written is looked at again later; a file
// touched without a change of its bytes is known again as it is.
std::optional<TChangedFile> ReadChangedFile(TProfileList::TFileKnowledge &Known,
                                            const QString &File, bool LookAgain,
                                            TProfileFileChanges &Changes) {
  const std::optional<struct stat> now = StampOf(File);
  if (!now || SameStamp(Known.Stamp, now) || (!LookAgain && SameStamp(Known.Followed, now)))
    return std::nullopt;
  TChangedFile changed;
  try {
    changed.Read = ReadSteadily(File);
  } catch (const EFileError &) {
    return std::nullopt;
  }
  if (!changed.Read.Steady || !changed.Read.Stamp)
    return std::nullopt;
  if (changed.Read.Cut()) {
    // Looked at again at the next look (its writer may not have ended),
    // but told once.
    if (!SameStamp(Known.FoundCut, changed.Read.Stamp)) {
      Known.FoundCut = changed.Read.Stamp;
      Changes.FileCut = true;
      Changes.CutSection = changed.Read.PartialSection();
      TLogsSystem::WriteSystemLog(
          QStringLiteral("The profile file \"%1\" was cut by another program (it ends %2): "
                         "nothing of it was taken, and the profiles stay as this program holds "
                         "them until the file is whole again.")
              .arg(File,
                   Changes.CutSection.isEmpty()
                       ? QStringLiteral("without a whole section")
                       : QStringLiteral("inside the section \"%1\"").arg(Changes.CutSection)));
    }
    return std::nullopt;
  }
  if (Known.FoundCut) {
    Known.FoundCut.reset();
    Changes.FileWholeAgain = true;
  }
  Known.Followed = changed.Read.Stamp;
  changed.Digest = platform::FileContentDigest(changed.Read.Bytes);
  if (Known.Stamp && changed.Digest == Known.Digest) {
    Known.Stamp = changed.Read.Stamp;
    return std::nullopt;
  }
  return changed;
}

// One look at the changed file: what it holds now, what the list knew of
// it, what this program changed since, and what the look takes.
class TFollowLook {
public:
  TFollowLook(TProfileList &List, TChangedFile &File,
              const std::function<TProfileUse(const TProfileData *)> &Use,
              const std::function<void(TProfileData *)> &Removing, TProfileFileChanges &Changes);
  // The list's profiles whose sections the file changed, renamed or removed.
  void TakeListedProfiles();
  // The sections the file gained: profiles while the list has room, the
  // rest carried unread, as the load does.
  void TakeGainedSections();
  // What the list knows of the file after the look.
  void Record();

private:
  void TakeProfile(TProfileData &P);
  // The section the file holds the profile's GUID in now, under a name the
  // list never knew (empty: none, or more than one).
  QString RenamedSection(const TProfileData &P) const;
  // Reads the profile again from Section (its own, or the name the file
  // gave it), for a profile this program did not change.
  bool ReadSection(TProfileData &P, const QString &Section);
  // Takes the file's Section where this program changed other keys of the
  // profile; false (the profile kept) where both changed the same.
  bool MergeSection(TProfileData &P, const QString &Section);
  void Remove(TProfileData &P, const QString &Section);
  void Keep(const TProfileData &P, bool InUse);

  TProfileList &FList;
  TProfileList::TFileKnowledge &FKnown;
  TChangedFile &FFile;
  TMemIniFile &FIni;
  const TDisk FDisk;
  const std::function<TProfileUse(const TProfileData *)> &FUse;
  const std::function<void(TProfileData *)> &FRemoving;
  TProfileFileChanges &FChanges;
  // The list's profiles as the writer writes them now, and what this
  // program changed since the file last held them.
  TMemIniFile FMine{QString()};
  std::vector<TProfileData *> FProfiles;
  TListChanges FOurs;
  // Sections the list never knew, by the GUID they hold (upper case), where
  // only one holds it; and those that are a listed profile's under a new
  // name, which never become a profile of their own.
  QHash<QString, QString> FGainedByGUID;
  QSet<TIniName> FRenamed;
  // The list now holds all the file holds, and nothing else than this
  // program's own changes.
  bool FWhole = true;
};

TFollowLook::TFollowLook(TProfileList &List, TChangedFile &File,
                         const std::function<TProfileUse(const TProfileData *)> &Use,
                         const std::function<void(TProfileData *)> &Removing,
                         TProfileFileChanges &Changes)
    : FList(List), FKnown(List.Known), FFile(File), FIni(*File.Read.Ini), FDisk(File.Read),
      FUse(Use), FRemoving(Removing), FChanges(Changes) {
  QSet<TIniName> held;
  for (int i = 0; i < FList.Count(); ++i)
    if (TProfileData *p = FList.Items(i); !p->IsQuickCopyProfile) {
      TProfileUtilsSave::WriteProfileSection(p, FMine, false);
      FProfiles.push_back(p);
      held.insert(TIniName{p->ProfileName()});
      if (p->Stored)
        held.insert(TIniName{p->Stored->Name});
    }
  FOurs = ChangesSinceStored(FList, FMine);
  const QString guidKey = ProfileSettingKey(TIniProfileSettings::guid);
  QSet<QString> shared;
  for (const QString &section : FIni.ReadSections()) {
    if (FKnown.Sections.contains(TIniName{section}) || held.contains(TIniName{section}))
      continue;
    const QString guid = FIni.ReadString(section, guidKey, QString()).trimmed().toUpper();
    if (guid.isEmpty() || shared.contains(guid))
      continue;
    if (FGainedByGUID.contains(guid)) {
      FGainedByGUID.remove(guid);
      shared.insert(guid);
      continue;
    }
    FGainedByGUID.insert(guid, section);
  }
}

void TFollowLook::Keep(const TProfileData &P, bool InUse) {
  FChanges.Kept << P.ProfileName();
  FChanges.Waiting = FChanges.Waiting || InUse;
  FWhole = false;
}

QString TFollowLook::RenamedSection(const TProfileData &P) const {
  for (const QString &guid : {P.GUID, P.Stored->GUIDAsRead.value_or(QString())})
    if (!guid.trimmed().isEmpty())
      if (const auto it = FGainedByGUID.constFind(guid.trimmed().toUpper());
          it != FGainedByGUID.cend())
        return it.value();
  return QString();
}

void TFollowLook::TakeListedProfiles() {
  for (TProfileData *p : FProfiles)
    if (p->Stored)
      TakeProfile(*p);
}

void TFollowLook::TakeProfile(TProfileData &P) {
  const QString name = P.Stored->Name;
  const auto known = FKnown.Sections.constFind(TIniName{name});
  if (known == FKnown.Sections.cend())
    return;
  const size_t onDisk = ProfileSectionDigest(FIni, name);
  const QString renamed = onDisk == 0 ? RenamedSection(P) : QString();
  if (renamed.isEmpty() && onDisk == known.value())
    return;
  if (!renamed.isEmpty())
    FRenamed.insert(TIniName{renamed});
  if (FUse && FUse(&P) == TProfileUse::Runs) {
    Keep(P, true);
    return;
  }
  // A next run only computed again (each start moves it on) is no change:
  // such a profile follows the file, and leaves the list with its section.
  const bool changedHere = FOurs.Changed.contains(&P) && ChangedBeyondNextRun(P, FMine);
  if (onDisk == 0 && renamed.isEmpty()) {
    if (changedHere)
      Keep(P, false);
    else
      Remove(P, name);
    return;
  }
  const QString section = renamed.isEmpty() ? name : renamed;
  if (!(changedHere ? MergeSection(P, section) : ReadSection(P, section)))
    return;
  if (section != name)
    FKnown.Sections.remove(TIniName{name});
  FKnown.Sections.insert(TIniName{section}, ProfileSectionDigest(FIni, section));
  FChanges.Updated << &P;
}

bool TFollowLook::ReadSection(TProfileData &P, const QString &Section) {
  const QString before = P.ProfileName();
  P.SetProfileName(Section);
  if (!ReadAgain(P, Section, FIni)) {
    P.SetProfileName(before);
    return false;
  }
  P.Stored = StoredSectionOf(P, Section, std::nullopt, GUIDAsRead(FIni, Section, P));
  return true;
}

bool TFollowLook::MergeSection(TProfileData &P, const QString &Section) {
  TMemIniFile merged{QString()};
  QStringList conflicts;
  if (Section == P.Stored->Name) {
    WriteProfileChanges(merged, FDisk, P, FMine, FKnown, conflicts);
  } else if (P.ProfileName() != P.Stored->Name) {
    // Renamed here and there.
    conflicts << P.Stored->Name;
  } else {
    // Renamed there: this program's changes go over the section under its
    // new name, as they would over the section under the old one.
    const QString before = P.ProfileName();
    const auto stored = P.Stored;
    P.SetProfileName(Section);
    P.Stored = std::make_shared<const TProfileData::TStoredSection>(
        TProfileData::TStoredSection{Section, stored->Profile, std::nullopt, stored->GUIDAsRead});
    TMemIniFile mine{QString()};
    TProfileUtilsSave::WriteProfileSection(&P, mine, false);
    WriteProfileChanges(merged, FDisk, P, mine, FKnown, conflicts);
    if (!conflicts.isEmpty()) {
      P.SetProfileName(before);
      P.Stored = stored;
    }
  }
  if (!conflicts.isEmpty()) {
    Keep(P, false);
    return false;
  }
  // The record of the file's section is the file's, so the save writes
  // this program's changes over it as before.
  if (!ReadAgain(P, Section, FIni))
    return false;
  auto stored = StoredSectionOf(P, Section, std::nullopt, GUIDAsRead(FIni, Section, P));
  ReadAgain(P, Section, merged);
  P.Stored = std::move(stored);
  return true;
}

void TFollowLook::Remove(TProfileData &P, const QString &Section) {
  if (FRemoving)
    FRemoving(&P);
  FKnown.Sections.remove(TIniName{Section});
  FChanges.Removed << Section;
  // Removing may have taken it out of the list already, to keep it while
  // the run that waited for it ends.
  FList.Remove(&P);
}

void TFollowLook::TakeGainedSections() {
  // The sections the list's profiles hold, under their names now and as
  // the file last held them.
  QSet<TIniName> held;
  for (int i = 0; i < FList.Count(); ++i)
    if (const TProfileData *p = FList.Items(i); !p->IsQuickCopyProfile) {
      held.insert(TIniName{p->ProfileName()});
      if (p->Stored)
        held.insert(TIniName{p->Stored->Name});
    }
  // A section this program removed and the file changed stays removed
  // here; the save tells of it.
  for (auto it = FKnown.Sections.cbegin(); it != FKnown.Sections.cend(); ++it)
    if (!held.contains(it.key()) && ProfileSectionDigest(FIni, it.key().Text) != it.value())
      FWhole = false;

  // The sections carried unread become the file's.
  int listed = int(FProfiles.size()) - int(FChanges.Removed.size());
  auto unloaded = std::make_unique<TMemIniFile>(QString());
  for (const QString &section : FIni.ReadSections()) {
    if (FKnown.Sections.contains(TIniName{section}))
      continue;
    if (FRenamed.contains(TIniName{section}) || held.contains(TIniName{section})) {
      // A listed profile's section under a new name, not taken yet; or a
      // section of the name of a profile made or renamed here (the save
      // tells of both).
      FWhole = false;
      continue;
    }
    if (FList.HasUnloadedSection(section) || listed >= MaxProfileCount) {
      FIni.CarrySection(*unloaded, section);
      continue;
    }
    TProfileData *p = TProfileUtilsLoad::LoadProfileSection(section, QString(), &FIni, false,
                                                            ProfileKindProfiles);
    if (!p) {
      // Kept as it stands, as the load keeps one it cannot take.
      FIni.CarrySection(*unloaded, section);
      continue;
    }
    p->Stored = StoredSectionOf(*p, section, std::nullopt, GUIDAsRead(FIni, section, *p));
    FKnown.Sections.insert(TIniName{section}, ProfileSectionDigest(FIni, section));
    FChanges.Added << p;
    ++listed;
  }
  FIni.CarryTwins(*unloaded);
  FList.ReplaceUnloadedSections(std::move(unloaded));
}

void TFollowLook::Record() {
  if (!FOurs.Reordered)
    FKnown.Order = StoredOrder(FList);
  // A list that holds all the file holds is written whole at the next save;
  // one that kept something of its own is merged.
  FKnown.Stamp = FWhole ? FFile.Read.Stamp : std::nullopt;
  FKnown.Digest = FWhole ? FFile.Digest : QByteArray();
}

void LogChanges(const TProfileFileChanges &Changes) {
  if (!Changes.Any() && Changes.Kept.isEmpty())
    return;
  TLogsSystem::WriteSystemLog(
      QStringLiteral("The profile file was changed by another program: %1 profile(s) read "
                     "again, %2 added, %3 removed, %4 kept as this program holds them")
          .arg(Changes.Updated.size())
          .arg(Changes.Added.size())
          .arg(Changes.Removed.size())
          .arg(Changes.Kept.size()));
}

} // namespace

TProfileFileChanges
TProfileUtilsLoad::FollowProfilesFile(const std::function<TProfileUse(const TProfileData *)> &Use,
                                      const std::function<void(TProfileData *)> &Removing,
                                      bool LookAgain) {
  TProfileFileChanges changes;
  if (!ProfileListExists())
    return changes;
  TProfileList &list = ProfileList();
  if (list.FileState != TProfilesFileState::Loaded)
    return changes;
  std::optional<TChangedFile> file =
      ReadChangedFile(list.Known, ProfilesFilePath(), LookAgain, changes);
  if (!file)
    return changes;
  TFollowLook look(list, *file, Use, Removing, changes);
  look.TakeListedProfiles();
  look.TakeGainedSections();
  look.Record();
  LogChanges(changes);
  return changes;
}
