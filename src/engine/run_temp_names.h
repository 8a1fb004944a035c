// Each profile keeps a record of the temporary names its runs make (a copy
// under a temporary name, a staged folder) in its meta folder, each written
// before the name is made (platform::TempNameRecord). The next run removes
// what a killed run left by that record alone, each removal a line of its
// log: an entry of the same shape that no record names is the user's, and
// is listed, compared, copied and deleted like any other.
#pragma once

class TRunSession;

// The record's file name in a profile's meta folder.
inline constexpr const char *RunTempNamesFileName = "run-temp-names.txt";

// Session's run is about to list and copy: what the profile's earlier runs
// left under temporary names below the profile's roots (its source,
// destination and backup folders) is removed (each named in the run's log), and
// the record notes this run's names from here on; what the records of the
// other profiles name and their runs made is noted as none of this run's
// data (TRunSession::OtherRunsTempNames, also in a dry run). Nothing is
// removed or noted in a dry run or in read-only mode, nothing at all for a
// profile without a meta folder.
void BeginRunTempNames(TRunSession &Session, bool PreviewOnly);
// The run has ended: the record keeps only the names still there, and goes
// when there are none.
void EndRunTempNames(TRunSession &Session);
