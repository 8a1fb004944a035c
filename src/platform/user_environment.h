// The environment the programs this process starts get: the user's own.
// The process may point a variable elsewhere for itself (the session bus's
// address it settled at its start, a raised limit of open files); what it
// settled for itself is its own refusal or choice, never passed on to the
// user's programs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>

#include <signal.h>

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

// Keeps what the process was started with of what it may change for
// itself: its limit of open files, the signal mask of its first thread and
// the signals it was started ignoring. Called at the start, before the
// process changes any of them (RaiseOpenFileLimit calls it first); a later
// call keeps what the first kept.
void KeepUserProcessSettings();

// In a child between its clone (or fork) and its exec, which may only make
// system calls: gives it back what KeepUserProcessSettings kept, and the
// default action of every signal this process catches or ignores on its
// own (an ignored signal stays ignored in the program only where the
// process was started ignoring it). Where nothing was kept, the limit stays
// and the mask becomes Otherwise (none: the mask stays).
void GiveBackUserProcessSettings(const sigset_t *Otherwise = nullptr);

} // namespace platform
