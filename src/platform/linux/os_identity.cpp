// uname(2) behind platform::ReadUname.
#include "platform/os_identity.h"

#include "platform/last_error.h"

#include <sys/utsname.h>

namespace platform {

// A failed call passes errno on through SetLastErrorFromErrno and returns a default value;
// otherwise the kernel's strings are decoded from the locale's encoding.
TUnameInfo ReadUname() {
  utsname names{};
  if (uname(&names) != 0) {
    SetLastErrorFromErrno();
    return {};
  }
  return {QString::fromLocal8Bit(names.sysname), QString::fromLocal8Bit(names.release),
          QString::fromLocal8Bit(names.version), QString::fromLocal8Bit(names.machine)};
}

} // namespace platform
