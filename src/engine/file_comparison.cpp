// The comparison of one entry. The newer-file guard of the destination form
// protects the source: a copy back never replaces a source file that is
// newer than its destination copy (the guard as the source form computes it
// would cancel every copy back chosen by date).
//
// "Compare creation date" compares last-write times. A creation time can be
// compared only where a copy can be given its source's, and no call on
// Linux sets a file's birth time: every copy would be born after its
// source, so the side written last would always look created later. A
// synchronise then copied every file back and forth at every run, and a
// source edited in place (its last-write time kept) was replaced by the
// other side's older copy. Last-write times are what a copy carries over,
// so what this program wrote never counts as newer and a second run with
// nothing changed copies nothing.
#include "engine/file_comparison.h"

#include "shared/logs.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <exception>

namespace {

qint64 WholeSeconds(qint64 Ms) {
  return Ms >= 0 ? Ms / 1000 : -((-Ms + 999) / 1000);
}

// The time a date type compares (creation: the last write, see above).
qint64 TimeOf(const TListedEntry &Entry, TFileComparisonTypes Type) {
  return Type == fcLastAccessDate ? Entry.AccessMs : Entry.ModifiedMs;
}

TFileDifferenceType SizeKind(const TListedEntry &S, const TListedEntry &D) {
  return S.Size > D.Size ? fdtFileSizeSourceBiggerThanDest : fdtFileSizeDestBiggerThanSource;
}

// Newer is newer by last write. Creation times take no part (see above).
bool IsNewer(const TListedEntry &A, const TListedEntry &B) {
  return A.ModifiedMs > B.ModifiedMs;
}

template <typename Compare>
bool Block(const TComparisonSettings &Settings, const char *Name, Compare CompareOne) {
  if (Settings.Primary == fcNone)
    return true;
  bool result = false;
  try {
    result = CompareOne(Settings.Primary);
    if (Settings.Secondary != fcNone) {
      if (Settings.Logic == fclOr && !result)
        result = CompareOne(Settings.Secondary);
      else if (Settings.Logic == fclAnd && result)
        result = CompareOne(Settings.Secondary);
    }
  } catch (const std::exception &) {
    const QString text =
        QStringLiteral("[PROFILE PREPARATION] %1: Could not compare source and destination file")
            .arg(QLatin1String(Name));
    TLogsExceptions::WriteExceptionLog(text, true);
    TLogsDebug::WriteDebugLog(text);
  }
  return result;
}

} // namespace

TComparisonSettings TComparisonSettings::FromProfile(const TProfileData &Profile) {
  TComparisonSettings settings;
  settings.Primary = Profile.FileComparisonMode;
  settings.Secondary = Profile.FileComparisonModeSecondary;
  settings.Logic = Profile.FileComparisonLogic;
  settings.DoNotOverwriteNewer = Profile.DoNotOverwriteNewerFilesWithOlderFiles;
  settings.ShiftMode = TimeShiftOptions.FTimeZoneCorrectionComparisonMode;
  settings.ShiftSeconds = TimeShiftOptions.FTimeZoneCorrectionSeconds;
  return settings;
}

bool IsIgnoredTimeShift(const TComparisonSettings &Settings, qint64 SourceMs,
                        qint64 DestinationMs) {
  const qint64 c = Settings.ShiftSeconds;
  if (c == 0)
    return false;
  const qint64 d = WholeSeconds(SourceMs) - WholeSeconds(DestinationMs);
  switch (Settings.ShiftMode) {
  case tzcmBigger:
    return d > c;
  case tzcmSmaller:
    return d < c;
  case tzcmEqual:
    return d == c;
  }
  return false;
}

bool CompareFileEntrySource(const TComparisonSettings &Settings, TFileComparisonTypes Type,
                            TListedEntry &S, const TListedEntry *D, bool Force,
                            const TContentEqual &Equal) {
  const bool guard = D && Settings.DoNotOverwriteNewer && IsNewer(*D, S);
  bool result = false;
  switch (Type) {
  case fcNone:
    result = true;
    break;
  case fcBinary:
  case fcHash: {
    const bool unequal = !Equal(Type == fcHash);
    if (unequal)
      S.Difference = fdtBinarySourceNotEqualBinaryDest;
    result = Force || unequal;
    break;
  }
  case fcArchiveBit:
    result = S.Flags & lfArchive;
    if (result)
      S.Difference = fdtSourceArchiveBitSet;
    break;
  case fcFileSize:
    if (!D) {
      result = true;
      break;
    }
    if (S.Size != D->Size)
      S.Difference = SizeKind(S, *D);
    result = Force || S.Size != D->Size;
    break;
  case fcFileCreationDate:
  case fcLastModificationDate:
  case fcLastAccessDate: {
    if (!D) {
      result = true;
      break;
    }
    const qint64 s = TimeOf(S, Type);
    const qint64 d = TimeOf(*D, Type);
    const bool newer = s > d;
    S.Difference = newer ? fdtSourceNewerThanDest : fdtDestNewerThanSource;
    result = Force || (newer && !IsIgnoredTimeShift(Settings, s, d));
    break;
  }
  }
  if (guard && result)
    result = false;
  return result;
}

bool CompareFileEntryDest(const TComparisonSettings &Settings, TFileComparisonTypes Type,
                          TListedEntry &D, const TListedEntry *S, const TContentEqual &Equal) {
  const bool guard = S && Settings.DoNotOverwriteNewer && IsNewer(*S, D);
  bool result = false;
  switch (Type) {
  case fcNone:
    result = true;
    break;
  case fcBinary:
    result = !S;
    if (result)
      D.Difference = fdtBinarySourceNotEqualBinaryDest;
    break;
  case fcHash:
    result = !Equal(true);
    if (result)
      D.Difference = fdtBinarySourceNotEqualBinaryDest;
    break;
  case fcArchiveBit:
    result = D.Flags & lfArchive;
    if (result)
      D.Difference = fdtSourceArchiveBitSet;
    break;
  case fcFileSize:
    if (!S) {
      result = true;
      break;
    }
    result = S->Size != D.Size;
    if (result)
      D.Difference = SizeKind(*S, D);
    break;
  case fcFileCreationDate:
  case fcLastModificationDate:
  case fcLastAccessDate:
    if (!S) {
      result = true;
      break;
    }
    result = TimeOf(D, Type) > TimeOf(*S, Type);
    D.Difference = result ? fdtDestNewerThanSource : fdtSourceNewerThanDest;
    break;
  }
  if (guard && result)
    result = false;
  return result;
}

bool CompareFilesSourceBlock(const TComparisonSettings &Settings, TListedEntry &S,
                             const TListedEntry *D, bool Force, const TContentEqual &Equal) {
  return Block(Settings, "CompareFilesSourceBlock", [&](TFileComparisonTypes Type) {
    return CompareFileEntrySource(Settings, Type, S, D, Force, Equal);
  });
}

bool CompareFilesDestBlock(const TComparisonSettings &Settings, TListedEntry &D,
                           const TListedEntry *S, const TContentEqual &Equal) {
  return Block(Settings, "CompareFilesDestBlock", [&](TFileComparisonTypes Type) {
    return CompareFileEntryDest(Settings, Type, D, S, Equal);
  });
}
