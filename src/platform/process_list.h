// The running processes of the current user, each with the file name of its
// executable. The name comes from the /proc/<pid>/exe link (never from the
// process's own "comm" text, which the kernel cuts at 15 characters, nor from
// its command line, which a process may set to anything).
#pragma once

#include <QList>
#include <QString>

namespace platform {

struct TProcessEntry {
  qint64 Pid = 0;
  // Base name of the executable, e.g. "kovra"; a replaced or deleted file
  // still gives its old name.
  QString ExeName;
  // The executable's whole path as the kernel resolved it (no symbolic
  // links), without the mark of a replaced or deleted file.
  QString ExePath;
};

// Processes that run as the calling process's effective user. Processes
// without a readable executable (kernel threads, zombies) are left out.
QList<TProcessEntry> ListUserProcesses();

// Path names the very file this process runs (not one that replaced it
// since the process started).
bool RunsFile(const QString &Path);

// The process Pid exists and runs: it is neither stopped (a signal or a
// debugger holds it) nor ended (a zombie whose parent has not collected it).
bool ProcessRuns(qint64 Pid);

} // namespace platform
