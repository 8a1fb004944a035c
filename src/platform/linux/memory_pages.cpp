// Pages made present with madvise(MADV_POPULATE_WRITE) (Linux 5.14); an
// older kernel refuses the advice, and the pages then come with the writes.
#include "platform/memory_pages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace platform {

void PrefaultPages(void *Data, size_t Size) {
  static const uintptr_t page = [] {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<uintptr_t>(size) : uintptr_t(4096);
  }();
  const uintptr_t start = reinterpret_cast<uintptr_t>(Data);
  const uintptr_t from = (start + page - 1) & ~(page - 1);
  const uintptr_t to = (start + Size) & ~(page - 1);
  if (to > from)
    ::madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
}

} // namespace platform
