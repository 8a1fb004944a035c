// Each profile keeps a record of its run under way in its meta folder,
// beside the record of an archive in progress: written when the run
// begins, removed when it ends. A record still there when the profile's
// next run begins names a run that never ended (the program was killed, or
// the machine went down), whose log block was never written either: the
// next run says so in its own block, so an interrupted run leaves a trace.
#pragma once

#include "shared/date_time_value.h"

class TProfileData;
class TRunSession;

// The record's file name in a profile's meta folder.
inline constexpr const char *RunInProgressFileName = "run-in-progress.txt";

// A run of Profile (Session's) begins at Start: each run a record left over
// names gets one note line of this run ("started at ..., did not end"), and
// the record keeps them beside Start until this run ends (a run killed
// before it wrote its block leaves them for the next). Nothing in read-only
// mode or for a profile without a meta folder.
void BeginProfileRunRecord(const TProfileData &Profile, TRunSession &Session, TDateTime Start);
// The run of Profile has ended, its block with the notes of the runs before
// it too: the record goes.
void EndProfileRunRecord(const TProfileData &Profile);
