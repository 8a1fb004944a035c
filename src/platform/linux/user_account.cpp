// The effective user's login name from the user database (getpwuid_r), which
// also answers for users that exist only in NSS sources such as LDAP.
#include "platform/user_account.h"

#include "platform/last_error.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// One field of the effective user's database entry; empty (with the last
// error set) when there is no entry.
QString AccountField(char *passwd::*Field) {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0)
    size = 16384;
  std::vector<char> buffer(static_cast<size_t>(size));
  passwd entry{};
  passwd *found = nullptr;
  const int rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
  if (rc == 0 && found != nullptr && found->*Field != nullptr)
    return QString::fromLocal8Bit(found->*Field);
  if (rc != 0) {
    errno = rc;
    SetLastErrorFromErrno();
  } else {
    SetLastError(ENOENT);
  }
  return QString();
}

} // namespace

QString CurrentUserName() {
  const QString name = AccountField(&passwd::pw_name);
  return name.isEmpty() ? qEnvironmentVariable("USER") : name;
}

QString UserHomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (home.startsWith(QLatin1Char('/')))
    return home;
  const QString account = AccountField(&passwd::pw_dir);
  return account.startsWith(QLatin1Char('/')) ? account : QString();
}

} // namespace platform
