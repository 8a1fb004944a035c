// The help viewer's composition (see the header).
#include "help/gui/help_services.h"

#include "help/gui/help_form.h"
#include "shared/desktop_services.h"
#include "shared/gui/screen_placement.h"
#include "startup/gui/startup_gui.h"

// Sets up window placement and the start-up dialogs during the call itself, but only stores the
// link opener and window runner, uncalled.
THelpServices HelpServices() {
  KeepWindowsInWorkArea();
  THelpServices services;
  services.StartUpDialogs = InstallStartUpGui();
  services.UrlOpener = OpenWithDesktopLauncher;
  services.RunWindow = RunHelpWindow;
  return services;
}
