// The one start-up state of the process, reached through a function so that
// it exists before any other static object asks for it.
#include "shared/startup_state.h"

TStartUpState &StartUpState() {
  static TStartUpState state;
  return state;
}
