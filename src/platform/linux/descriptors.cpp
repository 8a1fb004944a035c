// Counts the process's open descriptors from /proc/self/fd: a descriptor
// takes the lowest free number, so every number below the limit that is not
// taken can still be had.
#include "platform/descriptors.h"

#include <dirent.h>
#include <sys/resource.h>

namespace platform {

long FreeDescriptors() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return -1;
  DIR *open = ::opendir("/proc/self/fd");
  if (open == nullptr)
    return -1;
  long count = 0;
  while (const struct dirent *entry = ::readdir(open))
    if (entry->d_name[0] != '.')
      ++count;
  ::closedir(open);
  // The listing's own descriptor is free again.
  const long free = static_cast<long>(limit.rlim_cur) - (count - 1);
  return free < 0 ? 0 : free;
}

} // namespace platform
