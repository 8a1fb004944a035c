// The settings converter's composition (see the header).
#include "settingsconverter/gui/converter_services.h"

#include "startup/gui/startup_gui.h"

TConverterServices ConverterServices() {
  TConverterServices services = ConverterCoreServices();
  services.StartUpDialogs = InstallStartUpGui();
  return services;
}
