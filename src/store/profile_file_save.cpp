// Writing profile sections: one profile's section, or the whole list. The
// writer keeps the key order users' files have. "profiles.dat" is replaced
// atomically, and only while it is still the file the new content was made
// from: when another program's save landed meanwhile, the content is made
// again from that file, and one that lands in the moment of the replace
// comes out of it (the new file swaps places with what is there) and is
// merged in by the next attempt.
#include "store/profile_file.h"
#include "store/profile_file_parts.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/secret_files.h"
#include "shared/startup_state.h"
#include "shared/stopwatch.h"
#include "shared/strings_utils.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

using namespace profilefile;

namespace {

// How often a save makes its content again because another program's save
// landed while it was made.
constexpr int kSaveAttempts = 5;

// Moves a "profiles.dat" that could not be read out of the way before the
// first write, so the user's data survives for recovery.
void SetAsideUnreadableFile(TProfileList &List) {
  if (List.FileState != TProfilesFileState::Unreadable)
    return;
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  if (QFileInfo::exists(file)) {
    const QString aside = file + QStringLiteral(".unreadable-") +
                          FormatDateTime(QStringLiteral("yyyymmdd-hhnnss"), Clock::Now());
    if (QFile::rename(file, aside))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("The unreadable profile file was kept as \"%1\".").arg(aside));
  }
  List.FileState = TProfilesFileState::Loaded;
}

// Whether this program holds sections the file might lack: a cut file is
// then read again before a merge.
bool HoldsSections(const TProfileList &List) {
  const TMemIniFile &unloaded = List.UnloadedSections();
  return !List.Known.Sections.isEmpty() || !unloaded.ReadSections().isEmpty() ||
         !unloaded.TwinSections().isEmpty();
}

// Another program's save that a replace took out of the file's name, kept
// beside it (platform::AtomicReplaceFile): the next attempt merges into its
// bytes, expecting at the name the file this program has just written, and
// the copy goes once such a merge lands. A copy that no merge landed over is
// kept as a version beside the file, told to the user: an edit of the other
// program's is never in neither file.
struct THeldSave {
  std::optional<platform::TDisplacedFile> File;
  // What now stands at the name: this program's file.
  platform::TExpectedFile Ours;

  // The bytes to merge into, read as the steady read reads a file.
  TSteadyRead Read() const {
    TSteadyRead read;
    read.Ini = TMemIniFile::FromBytes(File->Bytes, TSectionTwins::Keep);
    read.Bytes = File->Bytes;
    read.Stamp = File->Stamp;
    read.Steady = true;
    read.Reads = 1;
    return read;
  }
  // The copy's bytes are in the file now: it goes, while it is still the
  // file that was kept.
  void Merged() {
    if (File && SameFileAndSize(StampOf(File->Name), File->Stamp))
      QFile::remove(File->Name);
    File.reset();
  }
  void Keep(const QString &Target) {
    if (File)
      KeepDisplacedVersion(Target, *File);
    File.reset();
  }
  static bool SameFileAndSize(const std::optional<struct stat> &Now, const struct stat &Was) {
    return Now && Now->st_dev == Was.st_dev && Now->st_ino == Was.st_ino &&
           Now->st_size == Was.st_size;
  }
};

// How one replace of the file ended, and the file it wrote.
struct TReplaced {
  platform::TReplaceResult Result = platform::TReplaceResult::Failed;
  std::optional<struct stat> Stamp;
  QByteArray Digest;
};

// Replaces the file with Content in UTF-8 in one atomic step (an empty file
// when it holds no section) while it is still the file Expected describes.
// The old file stays when that fails, and the logs say so. Held is the save
// this attempt merged into, if any; another program's save that the
// replace takes out of the name is held for the next attempt.
TReplaced ReplaceProfilesFile(const QString &File, const TMemIniFile &Content,
                              const platform::TExpectedFile &Expected, THeldSave &Held) {
  TEncoding encoding = TEncoding::UTF8;
  const QByteArray bytes =
      Content.ReadSections().isEmpty() ? QByteArray() : Content.ToBytes(encoding);
  TReplaced replaced;
  platform::TDisplacedFile displaced;
  replaced.Result = platform::AtomicReplaceFile(File, bytes, FileAccessFor(File), Expected,
                                                &replaced.Stamp, KeptVersionName(File), &displaced);
  replaced.Digest = platform::FileContentDigest(bytes);
  switch (replaced.Result) {
  case platform::TReplaceResult::Replaced:
    Held.Merged();
    break;
  case platform::TReplaceResult::Displaced:
    // What this attempt merged into is in the file, but the save that took
    // its place meanwhile may lack it: it stays beside the file.
    Held.Keep(File);
    if (!displaced.Readable) {
      KeepDisplacedVersion(File, displaced);
      replaced.Result = platform::TReplaceResult::Replaced;
      break;
    }
    Held.File = std::move(displaced);
    Held.Ours = {replaced.Stamp, replaced.Digest};
    break;
  case platform::TReplaceResult::Changed:
    // This program's file no longer stands at the name: the next attempt
    // reads the file as it is, and the copy stays beside it, as does
    // another program's save that was taken out of the name before the
    // file was made anew.
    Held.Keep(File);
    if (!displaced.Name.isEmpty())
      KeepDisplacedVersion(File, displaced);
    break;
  case platform::TReplaceResult::Failed:
    Held.Keep(File);
    TLogWriteFailures::NoteUnsaved(File, platform::LastError());
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not save the profiles to \"%1\"; the old file is kept.").arg(File),
        true);
    break;
  }
  return replaced;
}

// The file now holds Out: the sections of the profiles in Written (the whole
// list when Written is null) as this program wrote them, Rendered holding
// those profiles as the writer writes them, and none of Removed. Stamp is
// the file's details when the file holds nothing else than this program
// knows of (the list, its records, the sections it carries unread).
void NoteWritten(TProfileList &List, const TMemIniFile &Rendered, const TMemIniFile &Out,
                 const QSet<const TProfileData *> *Written, const QStringList &Removed,
                 const std::optional<struct stat> &Stamp, const QByteArray &Digest) {
  TProfileList::TFileKnowledge &known = List.Known;
  for (const QString &name : Removed)
    known.Sections.remove(TIniName{name});
  const auto written = [Written](const TProfileData *P) {
    return !P->IsQuickCopyProfile && (!Written || Written->contains(P));
  };
  for (int i = 0; i < List.Count(); ++i)
    if (const TProfileData *p = List.Items(i);
        written(p) && p->Stored && p->Stored->Name != p->ProfileName())
      known.Sections.remove(TIniName{p->Stored->Name});
  for (int i = 0; i < List.Count(); ++i) {
    TProfileData *p = List.Items(i);
    if (!written(p))
      continue;
    const QString name = p->ProfileName();
    known.Sections.insert(TIniName{name}, ProfileSectionDigest(Out, name));
    const size_t rendered = ProfileSectionDigest(Rendered, name);
    NoteGUIDWritten(*p, Out, TProfileUtilsLoad::ProfilesFilePath());
    if (!p->Stored || p->Stored->Name != name || GUIDGivenByLoad(*p) ||
        StoredDigest(*p->Stored) != rendered)
      p->Stored = StoredSectionOf(*p, name, rendered);
  }
  known.Order = StoredOrder(List);
  // A file that holds what another program wrote is found out section by
  // section at the next save; one that holds only what this program knows
  // is written whole again while nobody else touches it.
  known.Stamp = Stamp;
  known.Digest = Stamp ? Digest : QByteArray();
  known.ReadWhileChanging = false;
}

// The profiles of Given keep the GUIDs the load gave them without a
// record of what their sections held: the file holds another one now.
void ForgetGUIDsAsRead(TProfileList &List, const QSet<const TProfileData *> &Given) {
  for (int i = 0; i < List.Count(); ++i)
    if (TProfileData *p = List.Items(i); Given.contains(p) && p->Stored)
      p->Stored = StoredSectionOf(*p, p->Stored->Name, p->Stored->Written);
}

// How one attempt of a whole-list save ended.
enum class TListSave {
  Written,
  // Nothing this program changed was left to write.
  Unneeded,
  // Another program's save landed meanwhile: the attempt is made again.
  Changed,
  Failed,
};

TListSave FromReplace(platform::TReplaceResult Result) {
  switch (Result) {
  case platform::TReplaceResult::Replaced:
    return TListSave::Written;
  case platform::TReplaceResult::Changed:
  case platform::TReplaceResult::Displaced:
    return TListSave::Changed;
  case platform::TReplaceResult::Failed:
    break;
  }
  return TListSave::Failed;
}

// The save of a file that is as the load read it (or missing, Current then
// none): the list and the sections carried unread, as Written holds them.
TListSave WriteWholeList(TProfileList &List, const TMemIniFile &Written, const QString &File,
                         const platform::TExpectedFile &Current, THeldSave &Held) {
  TMemIniFile out{QString()};
  for (const QString &section : Written.ReadSections())
    Written.CarrySection(out, section);
  const TMemIniFile &unloaded = List.UnloadedSections();
  for (const QString &section : unloaded.ReadSections()) {
    if (out.SectionExists(section)) {
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("An unloaded profile section \"%1\" has the name of a loaded profile and "
                         "stays in memory only.")
              .arg(section));
      continue;
    }
    unloaded.CarrySection(out, section);
  }
  unloaded.CarryTwins(out);
  // Whole, but with the next runs the file holds where this program only
  // computed them again: taken from the file as it is now, which must be
  // the one the load read (or this program last wrote); another program's
  // change meanwhile makes this a merge.
  if (Current.Stamp) {
    try {
      const TSteadyRead now = ReadSteadily(File);
      const bool same =
          now.Steady && now.Ini &&
          (Current.Digest.isEmpty() ? SameStamp(now.Stamp, Current.Stamp)
                                    : platform::FileContentDigest(now.Bytes) == Current.Digest);
      if (!same)
        return TListSave::Changed;
      KeepFileNextRuns(out, List, *now.Ini);
    } catch (const EFileError &e) {
      TLogsExceptions::LogException(e);
      return TListSave::Changed;
    }
  }
  const TReplaced replaced = ReplaceProfilesFile(File, out, Current, Held);
  if (replaced.Result == platform::TReplaceResult::Replaced)
    NoteWritten(List, Written, out, nullptr, {}, replaced.Stamp, replaced.Digest);
  return FromReplace(replaced.Result);
}

// The save of a file another program changed since the load: what this
// program changed (Written holds its profiles whole) over the file as it is
// now (MergeList), or over the other program's save that the last attempt
// took out of the file's name (Held). Where both changed the same thing,
// this program's version is written and the file as this program found it
// is kept beside it.
TListSave WriteMergedList(TProfileList &List, const TMemIniFile &Written,
                          const TListChanges &Changes, const QString &File, THeldSave &Held) {
  // A held save goes back into the file even where this program has
  // nothing of its own to add.
  if (!Changes.Any() && Changes.GUIDsGiven.isEmpty() && !Held.File)
    return TListSave::Unneeded;
  TSteadyRead current;
  try {
    current = Held.File ? Held.Read() : ReadForMerge(File, HoldsSections(List));
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
  }
  if (!current.Ini || !current.Steady) {
    // Nothing was saved: whoever waits for the program's end hears of it.
    TLogWriteFailures::NoteUnsaved(File, EAGAIN);
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The profiles were not saved: \"%1\" could not be read as it is now (it "
                       "kept changing, or could not be read), and it is left as it is.")
            .arg(File));
    return TListSave::Failed;
  }
  const TDisk disk(current);
  TMergedList merged = MergeList(List, Written, Changes, disk);
  // The file no longer holds what the load found where it gave a GUID: it
  // keeps its own, and nothing else is this program's to write.
  if (!Changes.Any() && !Held.File && !merged.Wrote) {
    ForgetGUIDsAsRead(List, Changes.GUIDsGiven);
    return TListSave::Unneeded;
  }
  if (!KeepOtherVersionOnConflict(File, current.Bytes, merged.Conflicts)) {
    Held.Keep(File);
    return TListSave::Failed;
  }
  const platform::TExpectedFile expected = Held.File ? Held.Ours : current.Expected();
  const TReplaced replaced = ReplaceProfilesFile(File, *merged.Out, expected, Held);
  if (replaced.Result != platform::TReplaceResult::Replaced)
    return FromReplace(replaced.Result);
  QSet<const TProfileData *> written = Changes.Changed;
  written.unite(Changes.GUIDsGiven);
  NoteWritten(List, Written, *merged.Out, &written, Changes.Removed, std::nullopt, {});
  List.ReplaceUnloadedSections(std::move(merged.Unloaded));
  if (merged.Carried > 0)
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("\"%1\" was cut (another program had not finished writing it): the %2 "
                       "section(s) it lacked were written as this program held them.")
            .arg(File)
            .arg(merged.Carried));
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogProfilesMerged)
          .arg(QString::number(Changes.Changed.size()), QString::number(merged.Kept)));
  return TListSave::Written;
}

// The profile's list files, as a save of its section saves them.
void SaveListFiles(TProfileData &P) {
  P.IncludeListSaveSource();
  P.ExcludeListSaveSource();
  P.IncludeListSaveDestination();
  P.ExcludeListSaveDestination();
  P.RunBeforeAfterListSave();
}

} // namespace

void TProfileUtilsSave::WriteProfileSection(TProfileData *P, TMemIniFile &Ini, bool SaveLists) {
  const QString section = P->ProfileName();
  TProfileSectionWriter w(Ini, section);
  WriteProfileKeys(w, *P);
  if (SaveLists)
    SaveListFiles(*P);
}

bool TProfileUtilsSave::Profiles(TProfileData *ProfileData, const QString &FileName,
                                 const QString &Replaced) {
  if (StartUpState().ReadOnlyMode || !ProfileData)
    return false;
  const bool profilesFile =
      ProfileListExists() && FileName == TProfileUtilsLoad::ProfilesFilePath();
  if (profilesFile)
    SetAsideUnreadableFile(ProfileList());
  const QString name = ProfileData->ProfileName();
  const auto keptChanging = [&] {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The profile \"%1\" was not saved: \"%2\" kept changing while it was "
                       "read.")
            .arg(name, FileName));
    return false;
  };
  try {
    if (!profilesFile) {
      TSteadyRead current = ReadSteadily(FileName);
      if (!current.Steady)
        return keptChanging();
      TMemIniFile &ini = *current.Ini;
      ini.SetFileName(FileName);
      ini.SetReadOnlyMode(false);
      if (!Replaced.isEmpty())
        ini.EraseSection(Replaced);
      WriteProfileSection(ProfileData, ini, true);
      // A save that did not change a byte is no failure.
      return !ini.Modified() || ini.UpdateFile();
    }
    TProfileList &list = ProfileList();
    // The profile as this program holds it; its list files are saved once.
    TMemIniFile mine{QString()};
    WriteProfileSection(ProfileData, mine, true);
    const QString stored = ProfileData->Stored ? ProfileData->Stored->Name : QString();
    const auto isProfiles = [&](const QString &Section) {
      return SameTextIgnoringCase(Section, name) ||
             (!stored.isEmpty() && SameTextIgnoringCase(Section, stored)) ||
             (!Replaced.isEmpty() && SameTextIgnoringCase(Section, Replaced));
    };
    THeldSave held;
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
      // The file as it is now, read whole while it holds still (or the
      // other program's save the last attempt took out of its name): every
      // other section is written back as it stands (a cut file's lack is
      // made good), with what this program changed in the profile over its
      // section as it is now, in the place of its section (or of the
      // section it is renamed from), and without the section it replaces.
      TSteadyRead current = held.File ? held.Read() : ReadForMerge(FileName, HoldsSections(list));
      if (!current.Steady)
        return keptChanging();
      const TDisk disk(current);
      TMemIniFile out{QString()};
      QStringList conflicts;
      bool changed = !Replaced.isEmpty() && !SameTextIgnoringCase(Replaced, name) &&
                     disk.Ini.SectionExists(Replaced);
      bool placed = false;
      for (const QString &section : disk.Ini.ReadSections()) {
        if (!isProfiles(section)) {
          disk.Ini.CarrySection(out, section);
        } else if (!placed) {
          changed =
              WriteProfileChanges(out, disk, *ProfileData, mine, list.Known, conflicts) || changed;
          placed = true;
        }
      }
      if (!placed)
        changed = WriteProfileChanges(out, disk, *ProfileData, mine, list.Known, conflicts);
      disk.Ini.CarryTwins(out);
      const int carried = CarrySectionsCutOff(out, disk, list, isProfiles);
      // A save that did not change a byte is no failure; a held save goes
      // back into the file all the same.
      if (!changed && carried == 0 && !held.File)
        return true;
      if (!KeepOtherVersionOnConflict(FileName, current.Bytes, conflicts)) {
        held.Keep(FileName);
        return false;
      }
      const platform::TExpectedFile expected = held.File ? held.Ours : current.Expected();
      const TReplaced replaced = ReplaceProfilesFile(FileName, out, expected, held);
      if (replaced.Result == platform::TReplaceResult::Failed)
        return false;
      if (replaced.Result != platform::TReplaceResult::Replaced)
        continue;
      TProfileList::TFileKnowledge &known = list.Known;
      // The file holds nothing else than this program knows when it was
      // the file as this program last read or wrote it.
      const bool asKnown = SameStamp(known.Stamp, current.Stamp);
      for (const QString &gone : {stored, Replaced})
        if (!gone.isEmpty())
          known.Sections.remove(TIniName{gone});
      // Where the section now holds more than the profile this program
      // holds (another program's change of other keys, merged in), the
      // record keeps the section as this program wrote its own: the next
      // look at the file takes the rest into the profile, as it takes any
      // change of another program's, and a run that waits for the profile
      // runs it as the file holds it.
      const size_t written = ProfileSectionDigest(out, name);
      const size_t own = ProfileSectionDigest(mine, name);
      known.Sections.insert(TIniName{name}, asKnown ? written : own);
      NoteGUIDWritten(*ProfileData, out, FileName);
      ProfileData->Stored = StoredSectionOf(*ProfileData, name);
      known.Order = StoredOrder(list);
      known.Stamp = asKnown ? replaced.Stamp : std::nullopt;
      known.Digest = known.Stamp ? replaced.Digest : QByteArray();
      if (carried > 0)
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("\"%1\" was cut (another program had not finished writing it): the "
                           "%2 section(s) it lacked were written as this program held them.")
                .arg(FileName)
                .arg(carried));
      return true;
    }
    held.Keep(FileName);
    return keptChanging();
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    return false;
  }
}

bool TProfileUtilsSave::Profiles(TProfileData *ProfileData) {
  return Profiles(ProfileData, TProfileUtilsLoad::ProfilesFilePath());
}

bool TProfileUtilsSave::Profiles() {
  if (StartUpState().ReadOnlyMode || !ProfileListExists())
    return false;
  TProfileList &list = ProfileList();
  // Every profile of the list is written, also beyond the 250 a load reads:
  // one added in this session to a full list would otherwise vanish here.
  bool anyProfile = false;
  for (int i = 0; i < list.Count() && !anyProfile; ++i)
    anyProfile = !list.Items(i)->IsQuickCopyProfile;
  // An unreadable file is only set aside when there is something to write.
  if (anyProfile)
    SetAsideUnreadableFile(list);
  if (list.FileState != TProfilesFileState::Loaded) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("The profiles were not loaded; \"%1\" is left unchanged.")
            .arg(TProfileUtilsLoad::ProfilesFilePath()));
    return false;
  }
  const TStopwatch timer;
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  const std::optional<struct stat> now = StampOf(file);
  // A missing file is written whole: the list is all there is of it, and
  // its existence tells the next start that this was no first start.
  const bool missing = !now && !QFileInfo::exists(file);
  // A file as the load read it is written whole, in the writer's form; one
  // that another program changed meanwhile only where this program changed
  // something, and what it did not change stays as it is.
  bool asRead = missing || SameStamp(list.Known.Stamp, now);
  const auto unchanged = [&] {
    // Nothing changed here: whatever the file holds now stays as it is,
    // readable by its owner only, as a save would leave it. That change of
    // its rights is no other program's change of the file.
    const std::optional<struct stat> known = list.Known.Stamp;
    if (!platform::ApplyFileAccess(file, FileAccessFor(file)))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Could not make \"%1\" readable by its owner only.").arg(file), true);
    if (const std::optional<struct stat> after = StampOf(file);
        known && after && after->st_dev == known->st_dev && after->st_ino == known->st_ino &&
        after->st_size == known->st_size && after->st_mtim.tv_sec == known->st_mtim.tv_sec &&
        after->st_mtim.tv_nsec == known->st_mtim.tv_nsec)
      list.Known.Stamp = after;
    TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesUnchanged)));
    return true;
  };
  // A close with nothing changed is told from the profiles' values and
  // what the file held of them, without building the file.
  if (!missing && UnchangedSinceStored(list) && !(asRead && StoredOtherwise(list))) {
    for (int i = 0; i < list.Count(); ++i)
      if (TProfileData *P = list.Items(i); !P->IsQuickCopyProfile)
        SaveListFiles(*P);
    return unchanged();
  }
  // The whole list is built in memory (the profiles' list files are saved
  // on the way); what reaches the file is decided next.
  TMemIniFile ini{QString()};
  for (int i = 0; i < list.Count(); ++i) {
    TProfileData *P = list.Items(i);
    if (!P->IsQuickCopyProfile)
      WriteProfileSection(P, ini, true);
  }
  const TListChanges changes = ChangesSinceStored(list, ini);
  if (!missing && !changes.Any() && changes.GUIDsGiven.isEmpty() &&
      !(asRead && WrittenOtherwise(list, ini)))
    return unchanged();
  THeldSave held;
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    const TListSave result =
        asRead ? WriteWholeList(list, ini, file,
                                missing ? platform::TExpectedFile{}
                                        : platform::TExpectedFile{list.Known.Stamp,
                                                                  list.Known.Digest},
                                held)
               : WriteMergedList(list, ini, changes, file, held);
    switch (result) {
    case TListSave::Written:
      TLogsSystem::WriteSystemLog(timer.Arg(QString(GlobalVars::SysLogProfilesSaved)));
      return true;
    case TListSave::Unneeded:
      return unchanged();
    case TListSave::Failed:
      // A save that failed said so in the exceptions log; it was no save.
      return false;
    case TListSave::Changed:
      // Another program's save landed while this one was made: merged
      // into from now on.
      asRead = false;
      break;
    }
  }
  held.Keep(file);
  TLogWriteFailures::NoteUnsaved(file, EAGAIN);
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("The profiles were not saved: another program kept replacing \"%1\" while "
                     "they were written, and it is left as it is.")
          .arg(file));
  return false;
}
