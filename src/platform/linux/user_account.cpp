// The effective user's login name from the user database (getpwuid_r), which
// also answers for users that exist only in NSS sources such as LDAP.
#include "platform/user_account.h"

#include "platform/last_error.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

QString CurrentUserName() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0)
    size = 16384;
  std::vector<char> buffer(static_cast<size_t>(size));
  passwd entry{};
  passwd *found = nullptr;
  const int rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
  if (rc == 0 && found != nullptr && found->pw_name != nullptr)
    return QString::fromLocal8Bit(found->pw_name);
  if (rc != 0) {
    errno = rc;
    SetLastErrorFromErrno();
  } else {
    SetLastError(ENOENT);
  }
  return qEnvironmentVariable("USER");
}

} // namespace platform
