// Whether one listed entry must be processed: the primary and secondary
// comparison types joined by the comparison logic, the newer-file guard and
// the time-shift tolerance, with the reason recorded as a difference kind.
// The decision is a pure function of the two listed entries and the
// settings; only the byte and digest types read file contents, through the
// callback the caller passes (so tests and the planning share one path).
// Times are compared in UTC at millisecond resolution: nanoseconds would
// make a source on a finer filesystem look newer than its copy forever.
// The creation-date type compares last-write times: no copy can be given
// its source's birth time here (see file_comparison.cpp).
// Names match byte for byte, so two matched entries never differ in case and
// the case-sensitivity option has nothing left to decide.
#pragma once

#include "engine/file_listing.h"
#include "shared/diff_enums_types.h"

#include <functional>

class TProfileData;

struct TComparisonSettings {
  TFileComparisonTypes Primary = fcNone;
  TFileComparisonTypes Secondary = fcNone;
  TFileComparisonLogics Logic = fclAnd;
  bool DoNotOverwriteNewer = false;
  TTimeZoneCorrectionComparisonModes ShiftMode = tzcmBigger;
  int ShiftSeconds = 0;

  // The profile's settings and the program's time-shift options.
  static TComparisonSettings FromProfile(const TProfileData &Profile);
};

// Answers whether the two files hold equal contents (ByDigest: the digest
// comparison); may raise. False when either file is missing.
using TContentEqual = std::function<bool(bool ByDigest)>;

// Whether a time difference Source - Destination (milliseconds) is an
// ignored time shift.
bool IsIgnoredTimeShift(const TComparisonSettings &Settings, qint64 SourceMs, qint64 DestinationMs);

// The source form: S against its destination entry D (nullptr when the
// destination has none). Force: the destination folder exists and is empty.
// Sets S.Difference.
bool CompareFileEntrySource(const TComparisonSettings &Settings, TFileComparisonTypes Type,
                            TListedEntry &S, const TListedEntry *D, bool Force,
                            const TContentEqual &Equal);
// The destination form (synchronise): D against its source entry S
// (nullptr when missing). Sets D.Difference.
bool CompareFileEntryDest(const TComparisonSettings &Settings, TFileComparisonTypes Type,
                          TListedEntry &D, const TListedEntry *S, const TContentEqual &Equal);

// Both types by the logic; a comparison that raises is logged and the result
// so far is kept.
bool CompareFilesSourceBlock(const TComparisonSettings &Settings, TListedEntry &S,
                             const TListedEntry *D, bool Force, const TContentEqual &Equal);
bool CompareFilesDestBlock(const TComparisonSettings &Settings, TListedEntry &D,
                           const TListedEntry *S, const TContentEqual &Equal);
