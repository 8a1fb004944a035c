// Elevation is the effective user id; trust is read with lstat so that a
// symbolic link planted in place of a file is judged as the link it is.
#include "platform/elevation.h"

#include "platform/last_error.h"
#include "platform/raw_names.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool IsProcessElevated() {
  return ::geteuid() == 0;
}

bool IsTrustedEntry(const QString &Path, TTrustedKind Kind) {
  if (Path.isEmpty()) {
    SetLastError(ENOENT);
    return false;
  }
  QByteArray native = StringToRawName(Path);
  while (native.size() > 1 && native.endsWith('/'))
    native.chop(1);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) {
    SetLastErrorFromErrno();
    return false;
  }
  const bool kindMatches =
      Kind == TTrustedKind::RegularFile ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
  const bool ownerTrusted = st.st_uid == ::geteuid() || st.st_uid == 0;
  const bool notShared = (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (!kindMatches || !ownerTrusted || !notShared) {
    SetLastError(EPERM);
    return false;
  }
  return true;
}

} // namespace platform
