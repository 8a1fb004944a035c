// The installed introduction tour.
#include "ui/intro_tour.h"

#include "shared/hook_record.h"

namespace {

// Keeps the pointer to the installed tour without owning it: nothing here deletes it.
IIntroTour *gTour = nullptr;

} // namespace

IIntroTour *IntroTour() {
  return gTour;
}

void SetIntroTour(IIntroTour *Tour) {
  gTour = Tour;
}
KV_REGISTER_HOOK_SLOT(IntroTour, gTour)
