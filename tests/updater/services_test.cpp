// The updater's composition: every service its start relies on is filled.
#include "controls/control_accessibility.h"
#include "startup/startup_dialogs.h"
#include "support/hook_records.h"
#include "updater/gui/updater_services.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using testsupport::EmptyHooks;

TEST(UpdaterServices, TheProgramsCompositionFillsEveryService) {
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> dialogs;
  EXPECT_FALSE(ControlAccessibilityInstalled());
  const TUpdaterServices services = UpdaterServices();
  // The controls' interfaces for assistive technology, before any window.
  EXPECT_TRUE(ControlAccessibilityInstalled());
  EXPECT_EQ(EmptyHooks(services), QStringList());
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
  EXPECT_EQ(EmptyHooks(UpdaterCoreServices()), QStringList({"StartUpDialogs", "RunWindow"}));
}

} // namespace
