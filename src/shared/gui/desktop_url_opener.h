// Installs Qt's desktop services as the opener of web addresses, documents
// and folders used by the core library (shared/desktop_services.h).
#pragma once

void InstallDesktopUrlOpener();
