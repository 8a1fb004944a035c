// The settings converter's composition: every service its start relies on
// is filled.
#include "settingsconverter/gui/converter_services.h"
#include "startup/startup_dialogs.h"

#include <gtest/gtest.h>

namespace {

// A new member of the record must be filled (and checked below) too.
static_assert(sizeof(TConverterServices) == sizeof(TProgramStartUpOptions) + sizeof(void *));

TEST(ConverterServices, TheProgramsCompositionFillsEveryService) {
  const TConverterServices services = ConverterServices();
  EXPECT_NE(services.StartUpDialogs, nullptr);
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
  EXPECT_EQ(ConverterCoreServices().StartUpDialogs, nullptr);
  SetStartUpDialogs(nullptr);
}

} // namespace
