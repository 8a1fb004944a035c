// The mail sender's composition: every service its start relies on is
// filled, and the program body installs the start-up dialogues it was given.
#include "sendmail/gui/sendmail_services.h"
#include "startup/startup_dialogs.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A new member of the record must be filled (and checked below) too.
static_assert(sizeof(TSendMailServices) ==
              sizeof(TProgramStartUpOptions) + sizeof(void *) + sizeof(std::function<int()>));

QStringList EmptyServices(const TSendMailServices &Services) {
  QStringList empty;
  if (!Services.StartUp.LoadSettings)
    empty << "StartUp.LoadSettings";
  if (!Services.StartUpDialogs)
    empty << "StartUpDialogs";
  if (!Services.RunSettingsWindow)
    empty << "RunSettingsWindow";
  return empty;
}

TEST(SendMailServices, TheProgramsCompositionFillsEveryService) {
  const TSendMailServices services = SendMailServices();
  EXPECT_EQ(EmptyServices(services), QStringList());
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
  // The settings window is the program's own; the core leaves it to the
  // program.
  EXPECT_EQ(EmptyServices(SendMailCoreServices()),
            QStringList({"StartUpDialogs", "RunSettingsWindow"}));
  SetStartUpDialogs(nullptr);
}

} // namespace
