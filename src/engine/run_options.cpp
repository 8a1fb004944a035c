// Comparing the options of two run requests.
#include "engine/run_options.h"

bool SameRun(const TRunOptions *A, const TRunOptions *B) {
  static const TRunOptions none;
  TRunOptions a = A ? *A : none;
  TRunOptions b = B ? *B : none;
  a.ParamExitProgram = b.ParamExitProgram = false;
  return a == b;
}
