// A request's options on a run's copy of its profile.
#include "engine/run_options.h"

#include "store/profile_data.h"

void ApplyRunOptions(const TRunOptions &Options, TProfileData &Profile) {
  Profile.UseTemporaryPassedParameters = true;
  Profile.ParamDestinationDir = Options.ParamDestinationDir;
  Profile.ParamNoShowPreview = Options.ParamNoShowPreview;
  Profile.ParamUseLowMemoryWarning = Options.ParamUseLowMemoryWarning;
  Profile.ParamUseLowMemoryWarningFromCommand = Options.ParamUseLowMemoryWarningFromCommand;
  Profile.ParamUseUnbufferedFileCopy = Options.ParamUseUnbufferedFileCopy;
  Profile.ParamUseMultiThreading = Options.ParamUseMultiThreading;
  Profile.ParamUseMultiThreadingFromCommand = Options.ParamUseMultiThreadingFromCommand;
  Profile.ParamMultiThreadingThreadCount = Options.ParamMultiThreadingThreadCount;
  Profile.ParamProfilePreviewOnly = Options.ParamProfilePreviewOnly;
  Profile.ParamShowResultsOnProfileFinish = Options.ParamShowResultsOnProfileFinish;
  Profile.ParamExitProgram = Options.ParamExitProgram;
}
