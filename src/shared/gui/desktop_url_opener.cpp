// QDesktopServices needs Qt Gui, which the core library must not link; the
// programs install this opener at start-up.
#include "shared/gui/desktop_url_opener.h"

#include <QDesktopServices>

TDesktopUrlOpener QtDesktopUrlOpener() {
  return [](const QUrl &Url) { return QDesktopServices::openUrl(Url); };
}

void InstallDesktopUrlOpener() {
  SetDesktopUrlOpener(QtDesktopUrlOpener());
}
