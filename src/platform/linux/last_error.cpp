/*
 * Keeps one error code per thread and turns codes into text for the user. A stored code stays
 * until the same thread stores another, so later system calls that change errno do not disturb it.
 * SetLastErrorFromErrno has to run straight after the failed call, before anything else can touch
 * errno. SystemErrorText works on the code it is given, not on the stored one.
 */
#include "platform/last_error.h"

#include "platform/file_copy.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
thread_local int tLastError = 0;
}

void SetLastError(int code) {
  tLastError = code;
}

void SetLastErrorFromErrno() {
  tLastError = errno;
}

int LastError() {
  return tLastError;
}

QString SystemErrorText(int code) {
  if (code == kErrorSourceChanged)
    return QStringLiteral("The source file changed while it was copied");
  if (code == kErrorReadOnlyTarget)
    return QStringLiteral("The destination file is write-protected");
  if (code == kErrorNameTaken)
    return QStringLiteral(
        "A symbolic link or a directory already has this name and is never replaced");
  if (code == kErrorSourceNotRegular)
    return QStringLiteral("The source is no longer a regular file: a socket, pipe or device file "
                          "is in its place");
  if (code == kErrorTargetMade)
    return QStringLiteral(
        "Someone else made an entry of this name while the profile ran; it was kept");
  if (code == kErrorTargetChanged)
    return QStringLiteral("Someone else changed this file while the profile ran; it was not "
                          "replaced");
  char buffer[256];
  // The GNU form returns a pointer that may or may not be the buffer.
  const char *text = strerror_r(code, buffer, sizeof buffer);
  // The text is in the locale's encoding; the QString holds its own copy, so it outlives buffer.
  return QString::fromLocal8Bit(text);
}

} // namespace platform
