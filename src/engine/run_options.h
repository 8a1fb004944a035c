// The options a run request (a command line, a hand-over, the console)
// gives the runs it asks for. They travel with the request to each of its
// runs and go on that run's own copy of the profile only: the profile in
// the list never carries them, so no other run (the schedule's, a watch's,
// the next start's) takes them or clears them.
#pragma once

#include <QString>

class TProfileData;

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
};

// Puts Options on Profile, a run's own copy.
void ApplyRunOptions(const TRunOptions &Options, TProfileData &Profile);
