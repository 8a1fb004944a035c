// What this program changed in its profiles since the file last held them,
// and the merge of those changes into the file as another program left it:
// only what this program changed goes over the file as it is now, and a
// file that another program is still writing (it is cut) is no proof that
// the sections it lacks were removed.
#include "store/profile_file_parts.h"

#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/strings_utils.h"
#include "store/profile_keys.h"

#include <algorithm>
#include <iterator>

namespace profilefile {

namespace {

// Whether the file (as Disk holds it now) changed the section Name since
// this program last read or wrote it: another program edited it, removed
// it, or made one of that name. A section a cut file lacks was not removed.
bool ChangedOnDisk(const TProfileList::TFileKnowledge &Known, const TDisk &Disk,
                   const QString &Name) {
  if (Disk.Cut && !Disk.Holds(Name))
    return false;
  const size_t onDisk = ProfileSectionDigest(Disk.Ini, Name);
  const auto known = Known.Sections.constFind(TIniName{Name});
  return known == Known.Sections.cend() ? onDisk != 0 : onDisk != known.value();
}

// Whether Key is one of the keys Names names.
template <size_t N> bool AmongKeys(const QString &Key, const QString (&Names)[N]) {
  return std::any_of(std::begin(Names), std::end(Names),
                     [&Key](const QString &Name) { return SameTextIgnoringCase(Key, Name); });
}

// The keys this program keeps for its own runs: both programs may have
// counted a run, and neither version is a choice of the user's.
bool BookkeepingKey(const QString &Key) {
  static const QString keys[] = {ProfileSettingKey(TIniProfileSettings::lastrun),
                                 ProfileSettingKey(TIniProfileSettings::executedcount),
                                 ProfileSettingKey(TIniProfileSettings::nextrun)};
  return AmongKeys(Key, keys);
}

// The keys a profile's next run is computed from, with its last run: where
// none of them changed here, a next run that differs is only computed again
// (each start moves a manual profile's into the far future, a scheduled
// one's past a time missed) and no change of this program's.
bool NextRunSource(const QString &Key) {
  static const QString keys[] = {ProfileSettingKey(TIniProfileSettings::lastrun),
                                 ProfileSettingKey(TIniProfileSettings::executedcount),
                                 ProfileSettingKey(TIniProfileSettings::intervalmode),
                                 ProfileSettingKey(TIniProfileSettings::interval),
                                 ProfileSettingKey(TIniProfileSettings::runonceadaytime),
                                 ProfileSettingKey(TIniProfileSettings::timeforeveryfewdaysenabled),
                                 ProfileSettingKey(TIniProfileSettings::excludedays)};
  return AmongKeys(Key, keys);
}

// The profile's section under Name as the file last held it (its record).
void WriteStoredSection(TMemIniFile &Into, const TProfileData &P, const QString &Name) {
  TProfileSectionWriter writer(Into, Name);
  WriteProfileKeys(writer, *P.Stored->Profile);
}

// Whether Mine changed what the profile's next run is computed from since
// Was: otherwise a next run that differs was only computed again.
bool ScheduleChanged(const TMemIniFile &Mine, const TMemIniFile &Was, const QString &Name,
                     const QStringList &Keys) {
  return std::any_of(Keys.begin(), Keys.end(), [&](const QString &Key) {
    return NextRunSource(Key) &&
           Mine.ReadString(Name, Key, QString()) != Was.ReadString(Name, Key, QString());
  });
}

} // namespace

bool ChangedBeyondNextRun(const TProfileData &P, const TMemIniFile &Mine) {
  const QString name = P.ProfileName();
  if (!P.Stored || P.Stored->Name != name)
    return true;
  TMemIniFile was{QString()};
  WriteStoredSection(was, P, name);
  QStringList keys = Mine.ReadSection(name);
  for (const QString &key : was.ReadSection(name))
    if (!keys.contains(key, Qt::CaseInsensitive))
      keys << key;
  const bool scheduled = ScheduleChanged(Mine, was, name, keys);
  const QString nextRun = ProfileSettingKey(TIniProfileSettings::nextrun);
  return std::any_of(keys.begin(), keys.end(), [&](const QString &Key) {
    return (scheduled || !SameTextIgnoringCase(Key, nextRun)) &&
           Mine.ReadString(name, Key, QString()) != was.ReadString(name, Key, QString());
  });
}

void KeepFileNextRuns(TMemIniFile &Out, const TProfileList &List, const TMemIniFile &File) {
  const QString nextRun = ProfileSettingKey(TIniProfileSettings::nextrun);
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    const QString name = p->ProfileName();
    if (p->IsQuickCopyProfile || !p->Stored || p->Stored->Name != name ||
        !File.SectionExists(name) || !Out.SectionExists(name))
      continue;
    TMemIniFile was{QString()};
    WriteStoredSection(was, *p, name);
    if (ScheduleChanged(Out, was, name, Out.ReadSection(name)))
      continue;
    if (File.ValueExists(name, nextRun))
      Out.WriteString(name, nextRun, File.ReadString(name, nextRun, QString()));
    else
      Out.DeleteKey(name, nextRun);
  }
}

size_t StoredDigest(const TProfileData::TStoredSection &Stored) {
  if (!Stored.Written)
    Stored.Written = WrittenSectionDigest(*Stored.Profile);
  return *Stored.Written;
}

bool GUIDGivenByLoad(const TProfileData &P) {
  return P.Stored && P.Stored->GUIDAsRead && *P.Stored->GUIDAsRead != P.GUID;
}

void NoteGUIDWritten(const TProfileData &P, const TMemIniFile &Out, const QString &File) {
  if (!GUIDGivenByLoad(P))
    return;
  const QString name = P.ProfileName();
  if (Out.ReadString(name, ProfileSettingKey(TIniProfileSettings::guid), QString()).trimmed() !=
      P.GUID)
    return;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("The profile \"%1\" has the GUID %2 in \"%3\" now, in place of \"%4\".")
          .arg(name, P.GUID, File, *P.Stored->GUIDAsRead));
}

TListChanges ChangesSinceStored(const TProfileList &List, const TMemIniFile &Written) {
  TListChanges changes;
  QSet<TIniName> held;
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile)
      continue;
    if (p->Stored)
      held.insert(TIniName{p->Stored->Name});
    if (!p->Stored || p->Stored->Name != p->ProfileName() ||
        StoredDigest(*p->Stored) != ProfileSectionDigest(Written, p->ProfileName()))
      changes.Changed.insert(p);
    else if (GUIDGivenByLoad(*p))
      changes.GUIDsGiven.insert(p);
  }
  for (auto it = List.Known.Sections.cbegin(); it != List.Known.Sections.cend(); ++it)
    if (!held.contains(it.key()))
      changes.Removed << it.key().Text;
  changes.Reordered = StoredOrder(List) != List.Known.Order;
  return changes;
}

bool UnchangedSinceStored(const TProfileList &List) {
  QSet<TIniName> held;
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile)
      continue;
    if (!p->Stored || p->Stored->Name != p->ProfileName() || GUIDGivenByLoad(*p) ||
        !SameProfileKeys(*p, *p->Stored->Profile))
      return false;
    held.insert(TIniName{p->Stored->Name});
  }
  for (auto it = List.Known.Sections.cbegin(); it != List.Known.Sections.cend(); ++it)
    if (!held.contains(it.key()))
      return false;
  return StoredOrder(List) == List.Known.Order;
}

bool StoredOtherwise(const TProfileList &List) {
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile || !p->Stored)
      continue;
    const auto known = List.Known.Sections.constFind(TIniName{p->Stored->Name});
    if (known != List.Known.Sections.cend() && known.value() != StoredDigest(*p->Stored))
      return true;
  }
  return false;
}

bool WrittenOtherwise(const TProfileList &List, const TMemIniFile &Written) {
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile || !p->Stored)
      continue;
    const auto known = List.Known.Sections.constFind(TIniName{p->Stored->Name});
    if (known != List.Known.Sections.cend() &&
        known.value() != ProfileSectionDigest(Written, p->ProfileName()))
      return true;
  }
  return false;
}

TDisk::TDisk(const TSteadyRead &Read)
    : Ini(*Read.Ini), Cut(Read.Cut()), Partial(Read.PartialSection()) {}

bool TDisk::Holds(const QString &Section) const {
  return Ini.SectionExists(Section) &&
         (Partial.isEmpty() || !SameTextIgnoringCase(Section, Partial));
}

bool WriteProfileChanges(TMemIniFile &Into, const TDisk &Now, const TProfileData &P,
                         const TMemIniFile &Mine, const TProfileList::TFileKnowledge &Known,
                         QStringList &Conflicts) {
  const QString name = P.ProfileName();
  const QStringList keys = Mine.ReadSection(name);
  const TMemIniFile &disk = Now.Ini;
  if (P.Stored && P.Stored->Name == name && Now.Holds(name)) {
    disk.CarrySection(Into, name);
    TMemIniFile was{QString()};
    WriteStoredSection(was, P, name);
    const QString guid = ProfileSettingKey(TIniProfileSettings::guid);
    const QString nextRun = ProfileSettingKey(TIniProfileSettings::nextrun);
    const bool scheduled = ScheduleChanged(Mine, was, name, keys);
    bool conflict = false;
    bool changed = false;
    for (const QString &key : keys) {
      const QString mine = Mine.ReadString(name, key, QString());
      const QString before = was.ReadString(name, key, QString());
      if (!scheduled && SameTextIgnoringCase(key, nextRun))
        continue;
      if (mine == before) {
        // The GUID the load gave the profile replaces what the section
        // held then only while the file still holds that: a file changed
        // since (another program's write had not ended) keeps its own.
        const std::optional<QString> &asRead = P.Stored->GUIDAsRead;
        if (asRead && SameTextIgnoringCase(key, guid) &&
            disk.ReadString(name, key, QString()).trimmed() == *asRead) {
          Into.WriteString(name, key, mine);
          changed = true;
        }
        continue;
      }
      if (disk.ValueExists(name, key)) {
        const QString theirs = disk.ReadString(name, key, QString());
        conflict = conflict || (theirs != before && theirs != mine && !BookkeepingKey(key));
      }
      Into.WriteString(name, key, mine);
      changed = true;
    }
    if (conflict)
      Conflicts << name;
    return changed;
  }
  if (P.Stored && P.Stored->Name != name && ChangedOnDisk(Known, Now, P.Stored->Name))
    Conflicts << P.Stored->Name;
  // The section it was last read or written as is gone: another program
  // removed it (a cut file only lacks it).
  if (P.Stored && P.Stored->Name == name ? Known.Sections.contains(TIniName{name}) && !Now.Cut
                                         : ChangedOnDisk(Known, Now, name))
    Conflicts << name;
  for (const QString &key : keys)
    Into.WriteString(name, key, Mine.ReadString(name, key, QString()));
  return true;
}

int CarrySectionsCutOff(TMemIniFile &Into, const TDisk &Disk, const TProfileList &List,
                        const std::function<bool(const QString &)> &Skip) {
  if (!Disk.Cut)
    return 0;
  int carried = 0;
  const auto missing = [&](const QString &Section) {
    return !Disk.Holds(Section) && !(Skip && Skip(Section));
  };
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile || !p->Stored || !missing(p->Stored->Name))
      continue;
    const QString &name = p->Stored->Name;
    // The part a cut file holds of its last section gives way.
    Into.EraseSection(name);
    TProfileSectionWriter writer(Into, name);
    WriteProfileKeys(writer, *p->Stored->Profile);
    ++carried;
  }
  const TMemIniFile &unloaded = List.UnloadedSections();
  for (const QString &section : unloaded.ReadSections()) {
    if (!missing(section))
      continue;
    Into.EraseSection(section);
    unloaded.CarrySection(Into, section);
    ++carried;
  }
  // The twins this program keeps, where a cut file holds none of its own.
  if (Disk.Ini.TwinSections().isEmpty()) {
    const int twins = static_cast<int>(unloaded.TwinSections().size());
    unloaded.CarryTwins(Into);
    carried += twins;
  }
  return carried;
}

TMergedList MergeList(const TProfileList &List, const TMemIniFile &Written,
                      const TListChanges &Changes, const TDisk &Disk) {
  const TMemIniFile &disk = Disk.Ini;
  TMergedList merged;
  merged.Out = std::make_unique<TMemIniFile>(QString());
  merged.Unloaded = std::make_unique<TMemIniFile>(QString());
  TMemIniFile &out = *merged.Out;
  QSet<TIniName> placed;
  for (int i = 0; i < List.Count(); ++i) {
    const TProfileData *p = List.Items(i);
    if (p->IsQuickCopyProfile)
      continue;
    const QString name = p->ProfileName();
    if (!Changes.Changed.contains(p) && !Changes.GUIDsGiven.contains(p)) {
      // Nothing new of it here: the file's own version, or none; a cut file
      // that lacks it gets it as the file last held it.
      if (!placed.contains(TIniName{name})) {
        if (Disk.Holds(name)) {
          disk.CarrySection(out, name);
          ++merged.Kept;
        } else if (Disk.Cut && p->Stored) {
          TProfileSectionWriter writer(out, name);
          WriteProfileKeys(writer, *p->Stored->Profile);
          ++merged.Carried;
        }
      }
      placed.insert(TIniName{name});
      continue;
    }
    if (p->Stored)
      placed.insert(TIniName{p->Stored->Name});
    const bool wrote = WriteProfileChanges(out, Disk, *p, Written, List.Known, merged.Conflicts);
    merged.Wrote = merged.Wrote || wrote || Changes.Changed.contains(p);
    placed.insert(TIniName{name});
  }
  for (const QString &name : Changes.Removed) {
    if (disk.SectionExists(name) && ChangedOnDisk(List.Known, Disk, name))
      merged.Conflicts << name;
    placed.insert(TIniName{name});
  }
  // The sections past the list: the file's, and those a cut file lacks (or
  // holds only in part) as this program carries them.
  const TMemIniFile &ours = List.UnloadedSections();
  const auto keepOurs = [&](const QString &Section) {
    return Disk.Cut && !Disk.Holds(Section) && ours.SectionExists(Section);
  };
  for (const QString &section : disk.ReadSections()) {
    if (placed.contains(TIniName{section}) || keepOurs(section))
      continue;
    disk.CarrySection(out, section);
    disk.CarrySection(*merged.Unloaded, section);
    ++merged.Kept;
  }
  for (const QString &section : ours.ReadSections()) {
    if (placed.contains(TIniName{section}) || !keepOurs(section) || out.SectionExists(section))
      continue;
    ours.CarrySection(out, section);
    ours.CarrySection(*merged.Unloaded, section);
    ++merged.Carried;
  }
  // The second sections of a name: the file's, or where a cut file holds
  // none, those this program keeps.
  const TMemIniFile &twins = Disk.Cut && disk.TwinSections().isEmpty() ? ours : disk;
  merged.Kept += static_cast<int>(twins.TwinSections().size());
  twins.CarryTwins(out);
  twins.CarryTwins(*merged.Unloaded);
  return merged;
}

} // namespace profilefile
