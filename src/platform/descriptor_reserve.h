// A few descriptors the program holds back from its limit of open files.
// Where every other descriptor is taken (a limit lowered under the running
// program, a run that holds many folders open), what must still happen gets
// them: a line of its logs, which says why a run failed, and the saves of
// its close. Held descriptors are closed on exec: no program started gets
// them.
#pragma once

#include <functional>

namespace platform {

// Holds Count descriptors more (as many as can be had now; those held
// already count).
void HoldDescriptorReserve(int Count);
// Whether Error (a system error number) says that no descriptor was left.
bool NoDescriptorLeft(int Error);
// Work failed for want of a descriptor: it is done once more with the
// reserve given back to the system meanwhile, and the reserve is taken
// again afterwards (as far as it can be). Answers what Work answers, false
// without a reserve.
bool WithDescriptorReserve(const std::function<bool()> &Work);
// Gives the reserve back for good: what the program does last (its close)
// needs it.
void ReleaseDescriptorReserve();

} // namespace platform
