// Opening web addresses, documents and folders "through the desktop" (the
// user's browser, viewer or file manager). The programs install the opener
// at start-up (OpenWithDesktopLauncher; tests install one that records);
// without one nothing is opened.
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

// The desktop's launcher, xdg-open, given the address (a local file as its
// path) and started as every program the suite starts (platform::
// SpawnDetached: the user's environment and limits, nobody waits for it).
// False when it is not installed (a line of the exceptions log says so) or
// could not be started.
bool OpenWithDesktopLauncher(const QUrl &Url);
