// The installed introduction tour.
#include "ui/intro_tour.h"

namespace {

IIntroTour *gTour = nullptr;

} // namespace

IIntroTour *IntroTour() {
  return gTour;
}

void SetIntroTour(IIntroTour *Tour) {
  gTour = Tour;
}
