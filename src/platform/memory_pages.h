// Fresh memory takes a page fault on the first write to each of its pages,
// and a fault costs far more than making the pages of a whole buffer present
// in one call (on a virtual machine many times more): a large buffer that is
// about to be written through is made present first.
#pragma once

#include <cstddef>

namespace platform {

// Makes the memory pages that lie wholly inside Size bytes from Data present
// and writable, as writing them would; their content stays. Does nothing
// where the system cannot.
void PrefaultPages(void *Data, size_t Size);

} // namespace platform
