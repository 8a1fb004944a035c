// Stop requests of a run: the flags live with the main window's other flags.
#include "engine/gen_functions.h"

#include "shared/main_flags.h"

bool TGenFunctions::IsStopRequested() {
  return ::IsStopRequested();
}

void TGenFunctions::RequestStop() {
  StopRequested = true;
}
