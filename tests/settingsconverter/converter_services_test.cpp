// The settings converter's composition: every service its start relies on
// is filled.
#include "settingsconverter/gui/converter_services.h"
#include "startup/startup_dialogs.h"
#include "support/hook_records.h"

#include <gtest/gtest.h>

namespace {

TEST(ConverterServices, TheProgramsCompositionFillsEveryService) {
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> dialogs;
  const TConverterServices services = ConverterServices();
  EXPECT_EQ(testsupport::EmptyHooks(services), QStringList());
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
  EXPECT_EQ(testsupport::EmptyHooks(ConverterCoreServices()), QStringList({"StartUpDialogs"}));
}

} // namespace
