// The updater's composition: every service its start relies on is filled.
#include "startup/startup_dialogs.h"
#include "updater/gui/updater_services.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A new member of the record must be filled (and checked below) too.
static_assert(sizeof(TUpdaterServices) ==
              sizeof(TProgramStartUpOptions) + sizeof(void *) + sizeof(std::function<int()>));

QStringList EmptyServices(const TUpdaterServices &Services) {
  QStringList empty;
  if (!Services.StartUpDialogs)
    empty << "StartUpDialogs";
  if (!Services.RunWindow)
    empty << "RunWindow";
  return empty;
}

TEST(UpdaterServices, TheProgramsCompositionFillsEveryService) {
  const TUpdaterServices services = UpdaterServices();
  EXPECT_EQ(EmptyServices(services), QStringList());
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
  EXPECT_EQ(EmptyServices(UpdaterCoreServices()), QStringList({"StartUpDialogs", "RunWindow"}));
  SetStartUpDialogs(nullptr);
}

} // namespace
