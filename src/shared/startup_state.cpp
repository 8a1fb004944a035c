#include "shared/startup_state.h"

TStartUpState &StartUpState() {
  static TStartUpState state;
  return state;
}
