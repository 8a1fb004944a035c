// The thread's last system error, recorded by the platform layer at each
// failing call (the Linux counterpart of a sticky "last error" value).
// Code above the platform layer reads it here and never looks at errno.
#pragma once

#include <QString>

namespace platform {

// Records an error code (an errno value) for the calling thread.
void SetLastError(int code);
// Records the current errno of the calling thread; call right after a failing call.
void SetLastErrorFromErrno();
// The calling thread's last recorded error, 0 when none.
int LastError();
// The system's message text for an error code (never ends with a full stop).
QString SystemErrorText(int code);

} // namespace platform
