// Qt's desktop services as the opener of web addresses, documents and
// folders used by the core library (shared/desktop_services.h).
#pragma once

#include "shared/desktop_services.h"

// The opener itself, for a program's services record.
TDesktopUrlOpener QtDesktopUrlOpener();
// Installs it.
void InstallDesktopUrlOpener();
