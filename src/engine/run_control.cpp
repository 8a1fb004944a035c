// The stop of the run the windows show: the active run session's own flag.
#include "engine/gen_functions.h"

#include "engine/run_session.h"

void TGenFunctions::RequestStop() {
  if (TRunSession *session = ActiveRunSession())
    session->RequestStop();
}
