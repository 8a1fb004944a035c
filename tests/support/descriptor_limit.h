// A built program started under a soft limit of open files below its hard
// one, as a login gets 1024 under a hard limit of many thousands.
#pragma once

#include <QString>
#include <QStringList>

#include <sys/resource.h>

namespace testsupport {

// The prefix (prlimit) that starts a program with the soft limit Soft and
// the test's own hard limit (into Hard when given); empty where that hard
// limit is not above Soft.
inline QStringList SoftLimitBelowHardPrefix(rlim_t Soft, rlim_t *Hard = nullptr) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max <= Soft)
    return {};
  if (Hard)
    *Hard = limit.rlim_max;
  return {QStringLiteral("/usr/bin/prlimit"),
          QStringLiteral("--nofile=%1:%2").arg(Soft).arg(limit.rlim_max)};
}

} // namespace testsupport
