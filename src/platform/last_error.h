// The thread's last system error, recorded by the platform layer at each
// failing call (the Linux counterpart of a sticky "last error" value).
// Code above the platform layer reads it here and never looks at errno.
#pragma once

#include <QString>

namespace platform {

// Error codes of our own, above every errno value. A file copy ends with
// this one when its source changed while it was copied (the copy is then
// incomplete or mixes two versions, and is discarded).
constexpr int kErrorSourceChanged = 0x4B560001;

// Records an error code (an errno value) for the calling thread.
void SetLastError(int code);
// Records the current errno of the calling thread; call right after a failing call.
void SetLastErrorFromErrno();
// The calling thread's last recorded error, 0 when none.
int LastError();
// The system's message text for an error code (never ends with a full stop);
// a fixed English text for the codes of our own.
QString SystemErrorText(int code);

} // namespace platform
