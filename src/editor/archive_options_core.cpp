// The archive options dialogue's values and rules (see archive_options_core.h).
#include "editor/archive_options_core.h"

#include "shared/copy_mode_facts.h"
#include "shared/diff_variables.h"
#include "store/compress_utils.h"
#include "store/profile_save_staging.h"

#include <algorithm>

TArchiveOptionsControls ArchiveOptionsDefaults(int ProcessorCount) {
  TArchiveOptionsControls c;
  // The list starts with "1", so the item is the count less one: 8 processors select item 7. A
  // count below 1 is treated as 1.
  c.ThreadItem = std::max(ProcessorCount, 1) - 1;
  c.KeepCountText.clear();
  return c;
}

// Brings stored numbers into the range of the lists that show them, so that a record with odd
// values still selects an existing item.
TArchiveOptionsControls ArchiveOptionsFromStaging(const TProfileSettingsStaging &s,
                                                  int ProcessorCount) {
  TArchiveOptionsControls c;
  c.Format7z = s.CompressArchiveType == GlobalVars::ArchiveExtension7z;
  c.Individual = s.CompressFileMode == cfmIndividial;
  // A profile from a larger machine is cut to this one: 16 threads on 4 processors give clamp(15,
  // 0, 3) = 3, the item "4". A stored 0 selects the first item.
  c.ThreadItem = std::clamp(s.CompressThreadCount - 1, 0, std::max(ProcessorCount, 1) - 1);
  c.LevelItem = TCompressUtils::CompressLevelToIndex(s.CompressLevel);
  // No splitting is shown as an empty edit, which ArchiveVolumeSize turns back into 0.
  c.VolumeSizeText = s.CompressSplitSize > 0 ? QString::number(s.CompressSplitSize) : QString();
  c.VolumeUnit = std::clamp(s.CompressSplitSizeMultiplicator, 0, 3);
  c.AvoidHighCpu = s.CompressAvoidHighCPUUsage;
  c.Method7z = std::clamp(int(s.CompressMethod7z), int(m7Copy), int(m7Deflate64));
  c.MethodZip = std::clamp(int(s.CompressMethodZip), int(mzCopy), int(mzPpmd));
  c.Encryption = std::clamp(s.CompressEncryption, int(emAes128), int(emZipCrypto));
  c.LoadedPassword = s.CompressPassword;
  c.LoadedPlain = UnscramblePassword(s.CompressPassword).value_or(QString());
  // Both edits start equal to LoadedPlain; ArchiveOptionsToStaging later compares with it to see
  // whether the password was edited.
  c.Password = c.Repetition = c.LoadedPlain;
  // A negative count, meaning that nothing is deleted, becomes an empty edit, while 0 is a real
  // count and is shown as "0".
  c.KeepCountText =
      s.CompressKeepArchives >= 0 ? QString::number(s.CompressKeepArchives) : QString();
  c.KeepNthDay = s.CompressKeepArchivesOfNthDay;
  // Seven days use bits 0 to 6; a stray eighth bit is dropped here and again when saving.
  c.KeepDays = s.CompressKeepArchivesOfDayOfWeekSet & 0x7F;
  c.FirstDayYear = s.CompressKeepArchivesFirstDayYear;
  c.LastDayYear = s.CompressKeepArchivesLastDayYear;
  c.FirstDayMonth = s.CompressKeepArchivesFirstDayMonth;
  c.LastDayMonth = s.CompressKeepArchivesLastDayMonth;
  c.NameFilter = s.CompressOnlyFilterArchivesContainingName;
  c.NameType = std::clamp(s.CompressFileNameType, 0, 2);
  // The format is only loaded for the custom name type.
  c.NameMask = c.NameType == 2 ? s.CompressFileNameMask : QString();
  return c;
}

void ArchiveOptionsToStaging(const TArchiveOptionsControls &c, TProfileSettingsStaging &s) {
  s.CompressArchiveType =
      c.Format7z ? GlobalVars::ArchiveExtension7z : GlobalVars::ArchiveExtensionZip;
  s.CompressFileMode = c.Individual ? cfmIndividial : cfmAll;
  s.CompressThreadCount = c.ThreadItem + 1;
  s.CompressLevel = TCompressUtils::IndexToCompressLevel(c.LevelItem);
  s.CompressSplitSize = ArchiveVolumeSize(c.VolumeSizeText);
  s.CompressSplitSizeMultiplicator = c.VolumeUnit;
  s.CompressAvoidHighCPUUsage = c.AvoidHighCpu;
  s.CompressMethod7z = static_cast<T7zCompressionMethod>(c.Method7z);
  s.CompressMethodZip = static_cast<TZipCompressionMethod>(c.MethodZip);
  // 7z is stored with AES-256 whatever the controls hold, so the rule does not depend on
  // ChooseArchiveFormat having run.
  s.CompressEncryption = c.Format7z ? int(emAes256) : c.Encryption;
  // Clearing a password that could be read differs from LoadedPlain and is stored as an empty one.
  // One that could not be read has an empty LoadedPlain, so empty edits keep it.
  s.CompressPassword =
      c.Password == c.LoadedPlain ? c.LoadedPassword : TScrambledPassword::FromPlain(c.Password);
  s.CompressKeepArchives = ArchiveKeepCount(c.KeepCountText);
  s.CompressKeepArchivesOfNthDay = c.KeepNthDay;
  s.CompressKeepArchivesOfDayOfWeekSet = c.KeepDays & 0x7F;
  s.CompressKeepArchivesFirstDayYear = c.FirstDayYear;
  s.CompressKeepArchivesLastDayYear = c.LastDayYear;
  s.CompressKeepArchivesFirstDayMonth = c.FirstDayMonth;
  s.CompressKeepArchivesLastDayMonth = c.LastDayMonth;
  s.CompressOnlyFilterArchivesContainingName = c.NameFilter;
  s.CompressFileNameType = c.NameType;
  s.CompressFileNameMask = c.NameMask;
}

qint64 ArchiveVolumeSize(const QString &Text) {
  bool ok = false;
  // Blanks around the number are allowed. A number too large for 64 bits fails to convert and so
  // gives 0, as does "-5".
  const qint64 value = Text.trimmed().toLongLong(&ok);
  return ok && value > 0 ? value : 0;
}

int ArchiveKeepCount(const QString &Text) {
  return StagedKeepCount(Text);
}

// An empty password passes, so a ZIP archive without one raises no warning.
bool ZipPasswordIsAscii(const QString &Password) {
  return std::all_of(Password.cbegin(), Password.cend(),
                     [](QChar c) { return c.unicode() <= 0x7F; });
}

void ChooseArchiveFormat(TArchiveOptionsControls &Controls, bool SevenZip) {
  Controls.Format7z = SevenZip;
  // The earlier ZIP choice is not remembered: after going to 7z and back, AES-256 is still
  // selected.
  if (SevenZip)
    Controls.Encryption = emAes256;
}

// Works from its arguments alone. Some states build on others, so OkEnabled has to follow the two
// password checks and VersioningEnabled the keep count.
TArchiveOptionsStates ArchiveOptionsStates(const TArchiveOptionsControls &c, TCopyModes Mode,
                                           bool LibraryPresent) {
  TArchiveOptionsStates s;
  s.PagesEnabled = LibraryPresent;
  s.LibraryMissingVisible = !LibraryPresent;
  s.ZipMethodVisible = !c.Format7z;
  s.SevenZipMethodVisible = c.Format7z;
  // Item 0 only stores the files, so there is no compression method to choose.
  s.MethodsEnabled = c.LevelItem > 0;
  s.EncryptionEnabled = !c.Format7z;
  s.ArchiveNameEnabled = !c.Individual;
  s.VolumeEnabled = !c.Individual;
  s.IndividualHintVisible = c.Individual;
  // An empty repetition counts as different as soon as a password is typed.
  s.PasswordsDifferVisible =
      (!c.Password.isEmpty() || !c.Repetition.isEmpty()) && c.Password != c.Repetition;
  s.ZipPasswordNotAsciiVisible = !c.Format7z && !ZipPasswordIsAscii(c.Password);
  s.OkEnabled = !s.PasswordsDifferVisible && !s.ZipPasswordNotAsciiVisible;
  s.KeepCountEnabled = CopyModeFacts(Mode).KeepsArchiveVersions();
  // An empty keep count gives -1 and turns the versioning controls off; "0" leaves them on.
  s.VersioningEnabled = s.KeepCountEnabled && ArchiveKeepCount(c.KeepCountText) >= 0;
  s.FormatEditEnabled = c.NameType == 2;
  return s;
}
