// Counts the process's open descriptors from /proc/self/fd: a descriptor
// takes the lowest free number, so every number below the limit that is not
// taken can still be had. Where /proc/self/fd cannot be read, the numbers
// below the limit are asked one by one instead; where it cannot be opened
// because no descriptor is left, none is.
#include "platform/descriptors.h"

#include "platform/test_seams.h"
#include "platform/user_environment.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <vector>

namespace platform {

namespace {

// The numbers below Limit that name no open descriptor, asked in batches:
// poll marks each closed one POLLNVAL without waiting.
long ProbeFreeDescriptors(rlim_t Limit) {
  constexpr rlim_t kBatch = 1024;
  std::vector<pollfd> batch;
  long free = 0;
  for (rlim_t first = 0; first < Limit; first += kBatch) {
    const rlim_t count = std::min(kBatch, Limit - first);
    batch.assign(count, pollfd{});
    for (rlim_t i = 0; i < count; ++i)
      batch[i].fd = static_cast<int>(first + i);
    if (::poll(batch.data(), static_cast<nfds_t>(count), 0) < 0)
      return 0; // nothing can be told: nothing is counted on
    for (const pollfd &entry : batch)
      if (entry.revents & POLLNVAL)
        ++free;
  }
  return free;
}

} // namespace

long FreeDescriptorsByProbing() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return -1;
  return ProbeFreeDescriptors(limit.rlim_cur);
}

void RaiseOpenFileLimit() {
  // The programs this process starts get the limit it was started with.
  KeepUserProcessSettings();
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
    return;
  limit.rlim_cur = limit.rlim_max;
  // A hard limit without an end is refused by the kernel for this limit: the
  // soft one stays as it is then.
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

long FreeDescriptors() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return -1;
  DIR *open = ::opendir("/proc/self/fd");
  if (open == nullptr) {
    // No descriptor left to open the listing with: none is left at all.
    if (errno == EMFILE || errno == ENFILE)
      return 0;
    return ProbeFreeDescriptors(limit.rlim_cur);
  }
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
