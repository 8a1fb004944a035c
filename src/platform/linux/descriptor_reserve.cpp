// The reserve is descriptors of /dev/null, opened close-on-exec. One lock
// guards it: a thread that borrows it gives it back before another may. A
// work that borrows it and fails again (its failure is written to a log)
// finds it empty: it is borrowed once at a time.
#include "platform/descriptor_reserve.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::recursive_mutex gLock;
std::vector<int> gHeld;
// The number the reserve is to hold; 0 once it was given back for good.
int gWanted = 0;

void Fill() {
  while (int(gHeld.size()) < gWanted) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      return;
    gHeld.push_back(fd);
  }
}

void Empty() {
  for (const int fd : gHeld)
    ::close(fd);
  gHeld.clear();
}

} // namespace

void HoldDescriptorReserve(int Count) {
  const std::lock_guard<std::recursive_mutex> lock(gLock);
  gWanted = Count;
  Fill();
}

bool NoDescriptorLeft(int Error) {
  return Error == EMFILE || Error == ENFILE;
}

bool WithDescriptorReserve(const std::function<bool()> &Work) {
  const std::lock_guard<std::recursive_mutex> lock(gLock);
  if (gHeld.empty())
    return false;
  Empty();
  const bool done = Work();
  const int error = errno;
  Fill();
  errno = error;
  return done;
}

void ReleaseDescriptorReserve() {
  const std::lock_guard<std::recursive_mutex> lock(gLock);
  gWanted = 0;
  Empty();
}

} // namespace platform
