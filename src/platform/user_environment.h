// The environment the programs this process starts get: the user's own.
// The process may point a variable elsewhere for itself (the session bus's
// address it settled at its start); what it settled for itself is its own
// refusal or choice, never passed on to the user's programs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>

namespace platform {

// Keeps the value the variable Name has now (or that it is unset) as the
// one the programs started later get, before this process changes it for
// itself. Called before any thread exists; a name kept before stays as it
// was kept.
void KeepUserEnvironmentValue(const char *Name);
// The process's environment with the kept values put back, as
// "NAME=value" entries.
QList<QByteArray> UserEnvironmentEntries();
// The same for QProcess.
QProcessEnvironment UserProcessEnvironment();

} // namespace platform
