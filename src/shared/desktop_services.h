// Opening web addresses, documents and folders "through the desktop" (the
// user's browser, viewer or file manager). The core library cannot see Qt's
// GUI classes, so the programs install the opener at start-up (see
// shared/gui/desktop_url_opener.h); without one nothing is opened.
#pragma once

#include <QUrl>
#include <functional>

using TDesktopUrlOpener = std::function<bool(const QUrl &Url)>;

// Installs the opener; an empty function removes it.
void SetDesktopUrlOpener(TDesktopUrlOpener Opener);
// The installed opener (empty: none).
TDesktopUrlOpener DesktopUrlOpener();
bool DesktopUrlOpenerInstalled();
// Opens the address with the installed opener; false when none is installed
// or it failed.
bool OpenUrlOnDesktop(const QUrl &Url);
