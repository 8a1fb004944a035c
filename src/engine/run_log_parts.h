// What the files of the run log share among themselves; every other part of
// the program uses run_log.h.
#pragma once

#include "engine/run_log.h"

namespace RunLogParts {

// The day's file gets the lines in pieces of about this many characters.
inline constexpr qsizetype kLogPieceChars = 512 * 1024;

// The time stamp of a line (run_log.cpp).
QString StampText();
// The hint of an action line for the difference kind that selected it.
QString DifferenceHint(TFileDifferenceType Difference);

// After a block's last line (run_log_reports.cpp): the profile's report file,
// its part in the report mail, and the mail's hand-over after the queue's
// last profile or a stop. FirstLine: the block's first line in List.
void HandOverReports(const TProfileData &Profile, TRunLogLines *List, int FirstLine,
                     TQueueTotals &Queue, const TCopyProcessVars &Figures, bool Stopped);

} // namespace RunLogParts
