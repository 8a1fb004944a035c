// The archive options dialogue without a display: the values its controls
// hold, how they come from and go to the profile writer's staging record,
// the defaults of a new profile, and which controls are enabled or shown
// for a given state. The window only mirrors these.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/scrambler.h"
#include "store/profile_data.h"

#include <QString>

struct TProfileSettingsStaging;

struct TArchiveOptionsControls {
  bool Format7z = false;
  bool Individual = false;
  // Index in the thread list "1" .. processor count.
  int ThreadItem = 0;
  // Index in the level list "0 - Store" .. "9 - Ultra".
  int LevelItem = 5;
  QString VolumeSizeText;
  // 0 Byte, 1 KiB, 2 MiB, 3 GiB.
  int VolumeUnit = 1;
  bool AvoidHighCpu = false;
  int Method7z = m7Lzma;
  int MethodZip = mzLzma;
  int Encryption = emAes256;
  QString Password;
  QString Repetition;
  // The stored password as loaded and its plain text: an unchanged edit
  // keeps the stored text (also one that cannot be unscrambled).
  TScrambledPassword LoadedPassword;
  QString LoadedPlain;
  QString KeepCountText;
  // Not shown; kept as loaded.
  int KeepNthDay = -1;
  TDayOfWeekSet KeepDays = 0; // bit 0 = Monday
  bool FirstDayYear = false;
  bool LastDayYear = false;
  bool FirstDayMonth = false;
  bool LastDayMonth = false;
  QString NameFilter;
  int NameType = 0;
  QString NameMask;

  friend bool operator==(const TArchiveOptionsControls &,
                         const TArchiveOptionsControls &) = default;
};

// The defaults of a new profile (and of every quick copy): ZIP, LZMA for
// both formats, AES-256, "9 - Ultra", KiB, the highest thread count, no
// archive deleted.
TArchiveOptionsControls ArchiveOptionsDefaults(int ProcessorCount);
// The controls for staged values (the password unscrambled into both edits;
// a password that cannot be unscrambled leaves them empty).
TArchiveOptionsControls ArchiveOptionsFromStaging(const TProfileSettingsStaging &Staging,
                                                  int ProcessorCount);
// The staged values of the controls (the password scrambled; an empty
// volume or keep count as the fallbacks say).
void ArchiveOptionsToStaging(const TArchiveOptionsControls &Controls,
                             TProfileSettingsStaging &Staging);

// Volume size text: a 64-bit number, 0 for anything else.
qint64 ArchiveVolumeSize(const QString &Text);
// Keep count text: the whole number, -1 when empty, no number or negative.
int ArchiveKeepCount(const QString &Text);
// A ZIP password must be ASCII: other characters give archives that other
// programs cannot open.
bool ZipPasswordIsAscii(const QString &Password);

// The format buttons: 7z forces AES-256 (7z knows no other); ZIP keeps
// whatever is selected.
void ChooseArchiveFormat(TArchiveOptionsControls &Controls, bool SevenZip);

struct TArchiveOptionsStates {
  bool PagesEnabled = true;
  bool LibraryMissingVisible = false;
  bool ZipMethodVisible = true;
  bool SevenZipMethodVisible = false;
  bool MethodsEnabled = true;
  bool EncryptionEnabled = true;
  bool ArchiveNameEnabled = true;
  bool VolumeEnabled = true;
  bool IndividualHintVisible = false;
  bool PasswordsDifferVisible = false;
  bool ZipPasswordNotAsciiVisible = false;
  bool OkEnabled = true;
  bool KeepCountEnabled = true;
  bool VersioningEnabled = true;
  bool FormatEditEnabled = false;
};

// The enabled and visible states for Controls in the copy mode of the
// caller (the keep count only for _Compress) with or without the archive
// library.
TArchiveOptionsStates ArchiveOptionsStates(const TArchiveOptionsControls &Controls, TCopyModes Mode,
                                           bool LibraryPresent);
