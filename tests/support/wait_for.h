// Waits for what another process does (a file that appears, a process that
// ends) on the kernel's notifications: inotify for files, a pidfd for
// processes. The limit only turns a hang into a failure; a working program
// never comes near it, however busy the machine.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace testsupport {

inline constexpr int kWaitLimitMs = 120000;

// True once Path exists (created, or renamed into its folder).
bool WaitForFile(const QString &Path, int LimitMs = kWaitLimitMs);
// True once Path exists; false at once when the process Pid ends first.
bool WaitForFileWhileRunning(const QString &Path, pid_t Pid, int LimitMs = kWaitLimitMs);
// True once the content of Path satisfies Done (it is read whenever a file
// of its folder is created, written or renamed there).
bool WaitForFileContent(const QString &Path, const std::function<bool(const QByteArray &)> &Done,
                        int LimitMs = kWaitLimitMs);
// True once the process Pid has ended (it may be a child not yet reaped, or
// any process of the user).
bool WaitForProcessEnd(pid_t Pid, int LimitMs = kWaitLimitMs);
// For a state that events of this thread bring about (a window shown, a
// first paint done): runs the event loop and asks Done each time the loop
// has handled what was queued and is about to sleep; true once it answers
// true.
bool WaitUntil(const std::function<bool()> &Done, int LimitMs = kWaitLimitMs);
// For a state another thread reaches without telling anyone (a flag it
// clears): true once Done answers true, yielding between the looks.
bool SpinUntil(const std::function<bool()> &Done, int LimitMs = kWaitLimitMs);

} // namespace testsupport
