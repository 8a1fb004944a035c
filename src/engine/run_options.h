// The options a run request (a command line, a hand-over, the console)
// gives the runs it asks for: the one place they live. The request carries
// them, its queue entry holds them, and the run's session keeps them for
// every step of the run to read. The profile never carries them, so no
// other run (the schedule's, a watch's, the next start's) takes them or
// clears them, and a run no request asked for reads the defaults below.
#pragma once

#include <QString>

struct TRunOptions {
  QString ParamDestinationDir;
  bool ParamNoShowPreview = false;
  bool ParamUseLowMemoryWarning = true;
  bool ParamUseLowMemoryWarningFromCommand = false;
  bool ParamUseUnbufferedFileCopy = false;
  bool ParamUseMultiThreading = false;
  bool ParamUseMultiThreadingFromCommand = false;
  int ParamMultiThreadingThreadCount = -1;
  bool ParamProfilePreviewOnly = false;
  bool ParamShowResultsOnProfileFinish = false;
  bool ParamExitProgram = false;

  bool operator==(const TRunOptions &) const = default;
};

// Whether two requests ask for the same run of a profile, so the later may
// join the earlier's: every option but the close after the runs, which is
// the program's and not the run's, is the same. No options at all (a run
// of the schedule, a watch, the menu) are the defaults.
bool SameRun(const TRunOptions *A, const TRunOptions *B);
