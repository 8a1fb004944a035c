// QDesktopServices needs Qt Gui, which the core library must not link; the
// programs call InstallDesktopUrlOpener once at start-up.
#include "shared/gui/desktop_url_opener.h"

#include "shared/desktop_services.h"

#include <QDesktopServices>

void InstallDesktopUrlOpener() {
  SetDesktopUrlOpener([](const QUrl &Url) { return QDesktopServices::openUrl(Url); });
}
