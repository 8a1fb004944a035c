// Stop requests of a run: the flags live with the main window's other
// flags; a stop with an error also records why the run ended, in the
// session of the run under way (a worker has no session handed to it).
#include "engine/gen_functions.h"

#include "engine/run_session.h"
#include "shared/main_flags.h"

bool TGenFunctions::IsStopRequested() {
  return ::IsStopRequested();
}

void TGenFunctions::RequestStop() {
  StopRequested = true;
}

void TGenFunctions::RequestStopWithError(TProcessPreparingError Error) {
  RequestStop();
  if (TRunSession *session = ActiveRunSession())
    session->SetError(Error);
}
