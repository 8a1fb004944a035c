// The mail sender's composition (see the header).
#include "sendmail/gui/sendmail_services.h"

#include "controls/control_accessibility.h"
#include "sendmail/gui/send_mail_main_form.h"
#include "shared/gui/screen_placement.h"
#include "startup/gui/startup_gui.h"

TSendMailServices SendMailServices() {
  // Before its first window, as in every program that shows the controls.
  InstallControlAccessibility();
  KeepWindowsInWorkArea();
  TSendMailServices services = SendMailCoreServices();
  services.StartUpDialogs = InstallStartUpGui();
  services.RunSettingsWindow = RunSendMailMainForm;
  return services;
}
