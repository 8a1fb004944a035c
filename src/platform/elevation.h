// Rights of the running process and trust in files it is about to run. The
// start-up hands staged programs over to the updater; a file that another
// account could have changed must never be moved into the program folder or
// started, so its owner and mode are checked without following links.
#pragma once

#include <QString>

namespace platform {

// The process runs with the effective user id 0.
bool IsProcessElevated();

enum class TTrustedKind { RegularFile, Directory };

// True when Path itself (a symbolic link is never followed and never
// trusted) is of the given kind, belongs to the effective user or to root and
// is writable neither by its group nor by others. False with the last error
// set when it cannot be examined; EPERM when it exists but is not trusted.
bool IsTrustedEntry(const QString &Path, TTrustedKind Kind);

} // namespace platform
