// The mail sender's composition: every service its start relies on is
// filled, and the program body installs the start-up dialogues it was given.
#include "controls/control_accessibility.h"
#include "sendmail/gui/sendmail_services.h"
#include "startup/startup_dialogs.h"
#include "support/hook_records.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The record's own hooks, walked from its list, and the start-up's settings
// load.
QStringList EmptyServices(const TSendMailServices &Services) {
  QStringList empty = testsupport::EmptyHooks(Services);
  if (!Services.StartUp.LoadSettings)
    empty.prepend("StartUp.LoadSettings");
  return empty;
}

TEST(SendMailServices, TheProgramsCompositionFillsEveryService) {
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> dialogs;
  EXPECT_FALSE(ControlAccessibilityInstalled());
  const TSendMailServices services = SendMailServices();
  // The controls' interfaces for assistive technology, before any window.
  EXPECT_TRUE(ControlAccessibilityInstalled());
  EXPECT_EQ(EmptyServices(services), QStringList());
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
  // The settings window is the program's own; the core leaves it to the
  // program.
  EXPECT_EQ(EmptyServices(SendMailCoreServices()),
            QStringList({"StartUpDialogs", "RunSettingsWindow"}));
}

} // namespace
