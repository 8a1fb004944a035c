// The settings converter's composition (see the header).
#include "settingsconverter/gui/converter_services.h"

#include "shared/gui/screen_placement.h"
#include "startup/gui/startup_gui.h"

TConverterServices ConverterServices() {
  KeepWindowsInWorkArea();
  TConverterServices services = ConverterCoreServices();
  services.StartUpDialogs = InstallStartUpGui();
  return services;
}
