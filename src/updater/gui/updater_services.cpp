// The updater's composition (see the header).
#include "updater/gui/updater_services.h"

#include "controls/control_accessibility.h"
#include "shared/gui/screen_placement.h"
#include "startup/gui/startup_gui.h"
#include "updater/gui/updater_main_form.h"

TUpdaterServices UpdaterServices() {
  // Before its first window, as in every program that shows the controls.
  InstallControlAccessibility();
  KeepWindowsInWorkArea();
  TUpdaterServices services = UpdaterCoreServices();
  services.StartUpDialogs = InstallStartUpGui();
  services.RunWindow = RunUpdaterMainForm;
  return services;
}
